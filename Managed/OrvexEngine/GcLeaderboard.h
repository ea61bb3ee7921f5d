// One native leaderboard load for a SocialLeaderboard; the engine fills the leaderboard through
// the four Set methods before the platform's finishing callback.
#pragma once
#include "Managed/OrvexEngine/GameCenterRecords.h"

namespace OrvexEngine::SocialPlatforms {
class SocialLeaderboard;
}

namespace OrvexEngine::SocialPlatforms::GameCenter {

class GcLeaderboard final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GcLeaderboard);
public:
    void Finalize() override;
    void ctor(const ScriptRef<SocialLeaderboard>& board) { m_GenericLeaderboard = board; }
    bool Contains(const ScriptRef<ISocialLeaderboard>& board);
    void SetScores(const ScriptRef<ScriptArrayOf<GcScoreData>>& scoreDatas);
    void SetLocalScore(GcScoreData scoreData);
    void SetMaxRange(uint32_t maxRange);
    void SetTitle(const ScriptRef<ScriptString>& title);
    void Internal_LoadScores(const ScriptRef<ScriptString>& category, int32_t from, int32_t count, int32_t playerScope,
                             int32_t timeScope);
    void Internal_LoadScoresWithUsers(const ScriptRef<ScriptString>& category, int32_t timeScope,
                                      const ScriptRef<StringArray>& userIDs);
    bool Loading();
    void Dispose();

    void* m_InternalLeaderboard;  // the native load, first pointer field
    ScriptRef<SocialLeaderboard> m_GenericLeaderboard;
};

}  // namespace OrvexEngine::SocialPlatforms::GameCenter
