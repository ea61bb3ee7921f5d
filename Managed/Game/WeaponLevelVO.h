// One upgrade level of a weapon: the price of reaching it, the resource path of the weapon's
// prefab at that level and the level's text.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class WeaponLevelVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WeaponLevelVO);
public:
    int32_t cost;
    ScriptRef<ScriptString> resourcePath;
    ScriptRef<ScriptString> label;
};

}  // namespace Game
