// One achievement of the game data: the service's id and the kind of tracker that follows it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class AchievementDefinition final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AchievementDefinition);
public:
    ScriptRef<ScriptString> id;
    ScriptRef<ScriptString> kind;
};

}  // namespace Game
