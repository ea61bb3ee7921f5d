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
    // Whole coins, as the catalogue record holds them: a float loses a coin past 2^24 and
    // rounds the largest price up past what a 32-bit integer holds.
    int32_t price;
};

}  // namespace Game
