// A leaderboard query and what its load brought back.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {

// Fields lack initial values here, so ctor has to run before any getter.
class SocialLeaderboard final : public ScriptObject, public ISocialLeaderboard {
    ORVEX_SCRIPT_CLASS(SocialLeaderboard);
public:
    void ctor();
    ScriptRef<ScriptString> ToString() override;
    // Takes any IScore, not just the SocialScore that the constructor makes.
    void SetLocalUserScore(const ScriptRef<IScore>& score) { m_LocalUserScore = score; }
    void SetMaxRange(uint32_t maxRange) { m_MaxRange = maxRange; }
    // Keeps the reference as given, replacing the earlier scores rather than adding to them.
    void SetScores(const ScriptRef<Scores>& scores) { m_Scores = scores; }
    void SetTitle(const ScriptRef<ScriptString>& title) { m_Title = title; }
    // Hands out the board's own array, not a copy, so writes to its elements show up here.
    ScriptRef<StringArray> GetUserFilter() { return m_UserIDs; }
    ScriptRef<IScore> get_localUserScore() { return m_LocalUserScore; }
    uint32_t get_maxRange() { return m_MaxRange; }
    ScriptRef<Scores> get_scores() { return m_Scores; }
    ScriptRef<ScriptString> get_title() { return m_Title; }
    bool get_loading() { return m_Loading; }
    ScriptRef<ScriptString> get_id() override { return m_ID; }
    // Leaves the title, the scores and the local user's score as they were, so they may still
    // belong to the former ID.
    void set_id(const ScriptRef<ScriptString>& value) override { m_ID = value; }
    LeaderboardUserScope get_userScope() override { return m_UserScope; }
    void set_userScope(LeaderboardUserScope value) override { m_UserScope = value; }
    Range get_range() override { return m_Range; }
    // Not compared with m_MaxRange; the two are held independently.
    void set_range(Range value) override { m_Range = value; }
    LeaderboardTimeScope get_timeScope() override { return m_TimeScope; }
    void set_timeScope(LeaderboardTimeScope value) override { m_TimeScope = value; }

    // Held apart from m_Scores, so setting one does not update the other.
    ScriptRef<IScore> m_LocalUserScore;
    ScriptRef<Scores> m_Scores;
    ScriptRef<ScriptString> m_Title;
    ScriptRef<StringArray> m_UserIDs;
    ScriptRef<ScriptString> m_ID;
    bool m_Loading;
    // Comes in through SetMaxRange and is 0 until then.
    uint32_t m_MaxRange;
    LeaderboardUserScope m_UserScope;
    Range m_Range;
    LeaderboardTimeScope m_TimeScope;
};

}  // namespace OrvexEngine::SocialPlatforms
