// One upgrade level of a weapon: the price of reaching it, the resource path of the weapon's
// prefab at that level and the level's text, and what the store shows of it: the resource path of
// its icon model and its stats.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class WeaponStatVO;

class WeaponLevelVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WeaponLevelVO);
public:
    int32_t cost;
    ScriptRef<ScriptString> resourcePath;
    ScriptRef<ScriptString> label;
    ScriptRef<ScriptString> iconPath;
    ScriptRef<System::List<ScriptRef<WeaponStatVO>>> stats;
};

}  // namespace Game
