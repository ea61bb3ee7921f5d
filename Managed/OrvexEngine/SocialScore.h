// One score on a leaderboard.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {

class SocialScore final : public ScriptObject, public IScore {
    ORVEX_SCRIPT_CLASS(SocialScore);
public:
    void ctor(const ScriptRef<ScriptString>& leaderboardID, int64_t value);
    void ctor(const ScriptRef<ScriptString>& leaderboardID, int64_t value, const ScriptRef<ScriptString>& userID,
              System::DateTime date, const ScriptRef<ScriptString>& formattedValue, int32_t rank);
    ScriptRef<ScriptString> ToString() override;
    void ReportScore(const ScriptRef<BoolCallback>& callback) override;
    ScriptRef<ScriptString> get_leaderboardID() override { return m_LeaderboardID; }
    void set_leaderboardID(const ScriptRef<ScriptString>& value) override { m_LeaderboardID = value; }
    int64_t get_value() override { return m_Value; }
    void set_value(int64_t value) override { m_Value = value; }
    System::DateTime get_date() override { return m_Date; }
    ScriptRef<ScriptString> get_formattedValue() override { return m_FormattedValue; }
    ScriptRef<ScriptString> get_userID() override { return m_UserID; }
    int32_t get_rank() override { return m_Rank; }

    ScriptRef<ScriptString> m_FormattedValue;
    ScriptRef<ScriptString> m_UserID;
    ScriptRef<ScriptString> m_LeaderboardID;
    System::DateTime m_Date;
    int32_t m_Rank;
    int64_t m_Value;
};

}  // namespace OrvexEngine::SocialPlatforms
