// The progress part of the data section: the weapon-slot prices by slot number, and the default and
// the largest number of open slots.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class ProgressSettingsVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ProgressSettingsVO);
public:
    ScriptRef<System::List<int32_t>> slotPrices;
    int32_t defaultSlotCount;
    int32_t maxSlotCount;
};

}  // namespace Game
