#include "Managed/OrvexEngine/SocialScore.h"

#include "Managed/OrvexEngine/SocialPlatformHolder.h"
#include "Managed/OrvexEngine/SocialTextForms.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine::SocialPlatforms {

void SocialScore::ctor(const ScriptRef<ScriptString>& leaderboardID, int64_t value) {
    ctor(leaderboardID, value, ScriptString::FromUtf8(kDefaultUserID), System::DateTime::get_Now(), ScriptString::FromUtf8(""), -1);
}

void SocialScore::ctor(const ScriptRef<ScriptString>& leaderboardID, int64_t value, const ScriptRef<ScriptString>& userID,
                       System::DateTime date, const ScriptRef<ScriptString>& formattedValue, int32_t rank) {
    m_LeaderboardID = leaderboardID;
    m_Value = value;
    m_UserID = userID;
    m_Date = date;
    m_FormattedValue = formattedValue;
    m_Rank = rank;
}

ScriptRef<ScriptString> SocialScore::ToString() {
    return LabelSocialText({{"Rank: '", Text(m_Rank)}, {"' Value: '", Text(m_Value)}, {"' Category: '", Text(m_LeaderboardID)},
                            {"' PlayerID: '", Text(m_UserID)}, {"' Date: '", Text(m_Date) + "'"}});
}

void SocialScore::ReportScore(const ScriptRef<BoolCallback>& callback) {
    SocialPlatformHolder::get_Instance()->ReportScore(m_Value, m_LeaderboardID, callback);
}

}  // namespace OrvexEngine::SocialPlatforms

ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialScore, kEngineImage, "OrvexEngine.SocialPlatforms", "SocialScore") {
    using namespace OrvexEngine::SocialPlatforms;
    c.implements<IScore>()
     .field(ORVEX_FIELD(Private, m_FormattedValue)).field(ORVEX_FIELD(Private, m_UserID))
     .field(ORVEX_FIELD(Private, m_LeaderboardID)).field(ORVEX_FIELD(Private, m_Date)).field(ORVEX_FIELD(Private, m_Rank))
     .field(ORVEX_FIELD(Private, m_Value))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, int64_t)), {"leaderboardID", "value"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, int64_t, const ScriptRef<ScriptString>&,
                                             System::DateTime, const ScriptRef<ScriptString>&, int32_t)),
           {"leaderboardID", "value", "userID", "date", "formattedValue", "rank"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, ReportScore), {"callback"})
     .property("leaderboardID", ORVEX_METHOD(Public, get_leaderboardID), ORVEX_METHOD(Public, set_leaderboardID))
     .property("value", ORVEX_METHOD(Public, get_value), ORVEX_METHOD(Public, set_value))
     .property("date", ORVEX_METHOD(Public, get_date), kNoAccessor)
     .property("formattedValue", ORVEX_METHOD(Public, get_formattedValue), kNoAccessor)
     .property("userID", ORVEX_METHOD(Public, get_userID), kNoAccessor)
     .property("rank", ORVEX_METHOD(Public, get_rank), kNoAccessor);
}
