// The leaderboard section of the game configuration: the leaderboard the scores go to.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class LeaderboardSettingsVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LeaderboardSettingsVO);
public:
    ScriptRef<ScriptString> leaderboardId;
};

}  // namespace Game
