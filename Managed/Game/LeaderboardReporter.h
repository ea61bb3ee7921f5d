// Reports scores to the platform's leaderboard named in the configuration's leaderboard section.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class LeaderboardSettingsVO;

class LeaderboardReporter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LeaderboardReporter);
public:
    static inline ScriptRef<LeaderboardReporter> instance;
    ScriptRef<ScriptString> name;
    ScriptRef<LeaderboardSettingsVO> settings;

    void ctor();
    static ScriptRef<LeaderboardReporter> Instance();
    // Only while the local user is signed in.
    void ReportScore(int32_t score);
    void OnScoreReported(bool success);
};

}  // namespace Game
