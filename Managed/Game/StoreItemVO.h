// A store record made from a catalogue record: its key, its group (1 to 3) and its price.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class StoreItemVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StoreItemVO);
public:
    ScriptRef<ScriptString> key;
    int32_t group;
    float price;
};

}  // namespace Game
