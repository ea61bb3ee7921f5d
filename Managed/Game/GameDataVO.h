// The data section of the game configuration: its name, the weapon records, the progress part and
// the achievements the game follows.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class AchievementDefinition;
class WeaponDataVO;
class ProgressSettingsVO;

class GameDataVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameDataVO);
public:
    ScriptRef<ScriptString> name;
    ScriptRef<System::List<ScriptRef<WeaponDataVO>>> weapons;
    ScriptRef<ProgressSettingsVO> progress;
    ScriptRef<System::List<ScriptRef<AchievementDefinition>>> achievements;
};

}  // namespace Game
