#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr const char* kSocialNamespace = "OrvexEngine.SocialPlatforms";
}}  // namespace ::ORVEX_FILE_ID

using namespace OrvexEngine::SocialPlatforms;

ORVEX_REGISTER(LeaderboardTimeScope, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "LeaderboardTimeScope") {
    c.constant("Today", 0).constant("Week", 1).constant("AllTime", 2);
}
ORVEX_REGISTER(LeaderboardUserScope, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "LeaderboardUserScope") {
    c.constant("Global", 0).constant("FriendsOnly", 1);
}
ORVEX_REGISTER(SocialUserState, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "SocialUserState") {
    c.constant("Online", 0).constant("OnlineAndAway", 1).constant("OnlineAndBusy", 2).constant("Offline", 3).constant("Playing", 4);
}
ORVEX_REGISTER(Range, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "Range") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, count));
}
ORVEX_REGISTER(IUserProfile, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "IUserProfile") {
    c.method(ORVEX_INTERFACE_METHOD(get_userName)).method(ORVEX_INTERFACE_METHOD(get_id))
     .method(ORVEX_INTERFACE_METHOD(get_isFriend)).method(ORVEX_INTERFACE_METHOD(get_state))
     .method(ORVEX_INTERFACE_METHOD(get_image));
}
ORVEX_REGISTER(ISocialLocalUser, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "ISocialLocalUser") {
    c.implements<IUserProfile>()
     .method(ORVEX_INTERFACE_METHOD(Authenticate), {"callback"}).method(ORVEX_INTERFACE_METHOD(LoadFriends), {"callback"})
     .method(ORVEX_INTERFACE_METHOD(get_friends)).method(ORVEX_INTERFACE_METHOD(get_authenticated))
     .method(ORVEX_INTERFACE_METHOD(get_underage));
}
ORVEX_REGISTER(IAchievement, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "IAchievement") {
    c.method(ORVEX_INTERFACE_METHOD(ReportProgress), {"callback"}).method(ORVEX_INTERFACE_METHOD(get_id))
     .method(ORVEX_INTERFACE_METHOD(set_id), {"value"}).method(ORVEX_INTERFACE_METHOD(get_percentCompleted))
     .method(ORVEX_INTERFACE_METHOD(set_percentCompleted), {"value"}).method(ORVEX_INTERFACE_METHOD(get_completed))
     .method(ORVEX_INTERFACE_METHOD(get_hidden)).method(ORVEX_INTERFACE_METHOD(get_lastReportedDate));
}
ORVEX_REGISTER(IAchievementDescription, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "IAchievementDescription") {
    c.method(ORVEX_INTERFACE_METHOD(get_id)).method(ORVEX_INTERFACE_METHOD(set_id), {"value"})
     .method(ORVEX_INTERFACE_METHOD(get_title)).method(ORVEX_INTERFACE_METHOD(get_achievedDescription))
     .method(ORVEX_INTERFACE_METHOD(get_unachievedDescription)).method(ORVEX_INTERFACE_METHOD(get_hidden))
     .method(ORVEX_INTERFACE_METHOD(get_points));
}
ORVEX_REGISTER(IScore, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "IScore") {
    c.method(ORVEX_INTERFACE_METHOD(ReportScore), {"callback"}).method(ORVEX_INTERFACE_METHOD(get_leaderboardID))
     .method(ORVEX_INTERFACE_METHOD(set_leaderboardID), {"value"}).method(ORVEX_INTERFACE_METHOD(get_value))
     .method(ORVEX_INTERFACE_METHOD(set_value), {"value"}).method(ORVEX_INTERFACE_METHOD(get_date))
     .method(ORVEX_INTERFACE_METHOD(get_formattedValue)).method(ORVEX_INTERFACE_METHOD(get_userID))
     .method(ORVEX_INTERFACE_METHOD(get_rank));
}
ORVEX_REGISTER(ISocialLeaderboard, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "ISocialLeaderboard") {
    c.method(ORVEX_INTERFACE_METHOD(get_id)).method(ORVEX_INTERFACE_METHOD(set_id), {"value"})
     .method(ORVEX_INTERFACE_METHOD(get_userScope)).method(ORVEX_INTERFACE_METHOD(set_userScope), {"value"})
     .method(ORVEX_INTERFACE_METHOD(get_range)).method(ORVEX_INTERFACE_METHOD(set_range), {"value"})
     .method(ORVEX_INTERFACE_METHOD(get_timeScope)).method(ORVEX_INTERFACE_METHOD(set_timeScope), {"value"});
}
ORVEX_REGISTER(ISocialService, kEngineImage, ORVEX_FILE_ID::kSocialNamespace, "ISocialService") {
    using LoadScoresById = void (ISocialService::*)(const ScriptRef<ScriptString>&, const ScriptRef<System::Action<ScriptRef<Scores>>>&);
    using LoadScoresOfBoard = void (ISocialService::*)(const ScriptRef<ISocialLeaderboard>&, const ScriptRef<BoolCallback>&);
    c.method(ORVEX_INTERFACE_METHOD(get_localUser)).method(ORVEX_INTERFACE_METHOD(LoadUsers), {"userIDs", "callback"})
     .method(ORVEX_INTERFACE_METHOD(ReportProgress), {"achievementID", "progress", "callback"})
     .method(ORVEX_INTERFACE_METHOD(LoadAchievementDescriptions), {"callback"})
     .method(ORVEX_INTERFACE_METHOD(LoadAchievements), {"callback"}).method(ORVEX_INTERFACE_METHOD(CreateAchievement))
     .method(ORVEX_INTERFACE_METHOD(ReportScore), {"score", "board", "callback"})
     .method(::Orvex::Script::MethodSignature<Self, LoadScoresById>::Make(kAccessPublic, "LoadScores",
                 [](Self* self, auto&&... args) { self->LoadScores(static_cast<decltype(args)&&>(args)...); }),
             {"leaderboardID", "callback"})
     .method(ORVEX_INTERFACE_METHOD(CreateLeaderboard)).method(ORVEX_INTERFACE_METHOD(ShowAchievementsUI))
     .method(ORVEX_INTERFACE_METHOD(ShowLeaderboardUI)).method(ORVEX_INTERFACE_METHOD(Authenticate), {"user", "callback"})
     .method(ORVEX_INTERFACE_METHOD(LoadFriends), {"user", "callback"})
     .method(::Orvex::Script::MethodSignature<Self, LoadScoresOfBoard>::Make(kAccessPublic, "LoadScores",
                 [](Self* self, auto&&... args) { self->LoadScores(static_cast<decltype(args)&&>(args)...); }),
             {"board", "callback"})
     .method(ORVEX_INTERFACE_METHOD(GetLoading), {"board"});
}
