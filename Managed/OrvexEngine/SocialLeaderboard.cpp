/*
 * Keeps a leaderboard's query settings, which are its ID, scopes and range, beside the results
 * that a load stores through the Set methods. The constructor gives every field a usable starting
 * value, so a new board can be read or printed before anything is loaded. The class does no
 * loading itself. Nothing ties the two halves together: changing a query setting leaves the old
 * results in place.
 */
#include "Managed/OrvexEngine/SocialLeaderboard.h"

#include "Managed/OrvexEngine/SocialScore.h"
#include "Managed/OrvexEngine/SocialTextForms.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine::SocialPlatforms {

void SocialLeaderboard::ctor() {
    m_ID = ScriptString::FromUtf8("unknown_leaderboard");
    // Title and ID start as the same string, but only at this point: a later set_id does not
    // change the title.
    m_Title = m_ID;
    // Needs m_ID to be set already, as the score is created for that board. It starts at 0 so that
    // a reader finds a score rather than null.
    m_LocalUserScore = New<SocialScore>(m_ID, int64_t(0));
    // Empty arrays rather than null let callers loop over the scores and user IDs before a load.
    m_Scores = Scores::Create(0);
    m_UserIDs = StringArray::Create(0);
    m_Loading = false;
    m_MaxRange = 0;
    m_UserScope = LeaderboardUserScope::Global;
    m_Range = Range{1, 10};
    m_TimeScope = LeaderboardTimeScope::AllTime;
}

// Each label also closes the quote or bracket opened by the one before, as in "' Title: '", and
// the last entry adds the final quote itself. An entry put in or taken out must keep these in
// pairs. Only the lengths of the arrays are shown, and a null array counts as 0, since SetScores
// accepts one.
ScriptRef<ScriptString> SocialLeaderboard::ToString() {
    return LabelSocialText({{"ID: '", Text(m_ID)}, {"' Title: '", Text(m_Title)}, {"' Loading: '", Text(m_Loading)},
                            {"' Range: [", Text(m_Range.from)}, {",", Text(m_Range.count)}, {"] MaxRange: '", Text(m_MaxRange)},
                            {"' Scores: '", Text(m_Scores ? m_Scores->GetLength() : 0)},
                            {"' UserScope: '", Text(m_UserScope)}, {"' TimeScope: '", Text(m_TimeScope)},
                            {"' UserFilter: '", Text(m_UserIDs ? m_UserIDs->GetLength() : 0) + "'"}});
}

}  // namespace OrvexEngine::SocialPlatforms

// Results such as scores and title are read-only properties filled through Set methods, while the
// query settings have setters of their own.
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialLeaderboard, kEngineImage, "OrvexEngine.SocialPlatforms", "SocialLeaderboard") {
    using namespace OrvexEngine::SocialPlatforms;
    c.implements<ISocialLeaderboard>()
     .field(ORVEX_FIELD(Private, m_LocalUserScore)).field(ORVEX_FIELD(Private, m_Scores)).field(ORVEX_FIELD(Private, m_Title))
     .field(ORVEX_FIELD(Private, m_UserIDs)).field(ORVEX_FIELD(Private, m_ID)).field(ORVEX_FIELD(Private, m_Loading))
     .field(ORVEX_FIELD(Private, m_MaxRange)).field(ORVEX_FIELD(Private, m_UserScope)).field(ORVEX_FIELD(Private, m_Range))
     .field(ORVEX_FIELD(Private, m_TimeScope))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, SetLocalUserScore), {"score"}).method(ORVEX_METHOD(Public, SetMaxRange), {"maxRange"})
     .method(ORVEX_METHOD(Public, SetScores), {"scores"}).method(ORVEX_METHOD(Public, SetTitle), {"title"})
     .method(ORVEX_METHOD(Public, GetUserFilter))
     .property("localUserScore", ORVEX_METHOD(Public, get_localUserScore), kNoAccessor)
     .property("maxRange", ORVEX_METHOD(Public, get_maxRange), kNoAccessor)
     .property("scores", ORVEX_METHOD(Public, get_scores), kNoAccessor)
     .property("title", ORVEX_METHOD(Public, get_title), kNoAccessor)
     .property("loading", ORVEX_METHOD(Public, get_loading), kNoAccessor)
     .property("id", ORVEX_METHOD(Public, get_id), ORVEX_METHOD(Public, set_id))
     .property("userScope", ORVEX_METHOD(Public, get_userScope), ORVEX_METHOD(Public, set_userScope))
     .property("range", ORVEX_METHOD(Public, get_range), ORVEX_METHOD(Public, set_range))
     .property("timeScope", ORVEX_METHOD(Public, get_timeScope), ORVEX_METHOD(Public, set_timeScope));
}
