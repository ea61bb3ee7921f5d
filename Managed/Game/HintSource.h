// Where the game's hints come from: whoever has a hint to show raises the show-hint event with
// its index and record; the head-up display hears it and opens its pop-up.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class HintRecord;

class HintSource final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HintSource);
public:
    ORVEX_STATIC_EVENT(ShowHint, System::Action<int32_t, ScriptRef<HintRecord>>);
};

}  // namespace Game
