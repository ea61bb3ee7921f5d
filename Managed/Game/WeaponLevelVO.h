// One upgrade level of a weapon: the price of reaching it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class WeaponLevelVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WeaponLevelVO);
public:
    int32_t cost;
};

}  // namespace Game
