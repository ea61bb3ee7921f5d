// Internal calls of the managed GameCenterPlatform and GcLeaderboard classes. A GcLeaderboard
// keeps its load in its first pointer field.
#include "Classes/GameCenterShell.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingNativeHandle.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// A null array gives an empty list, the same as an array without elements. Order and duplicates
// are kept.
std::vector<std::string> Strings(ScriptArray* array) {
    std::vector<std::string> strings;
    const int32_t count = array != nullptr ? GetScriptingArraySize(array) : 0;
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<ScriptObject> element = array->GetReference(i);
        strings.push_back(ScriptingStringToCpp(static_cast<const ScriptString*>(element.Get())));
    }
    return strings;
}

ScriptString* Text(const std::string& text) { return CreateScriptingStringFromStdString(text).Get(); }

// The new load goes into the object's handle field and the one it replaces goes to dispose, so
// loading twice on one object doesn't leak the first holder. An answer still due for the replaced
// load then writes nothing into the object. On a first load the old handle is null and dispose
// returns at once.
void StartLeaderboardLoad(ScriptObject* self, const GameCenterLeaderboardQuery& query) {
    GameCenterLeaderboardLoad* load = GameCenterLoadLeaderboard(self, query);
    GameCenterDisposeLeaderboard(static_cast<GameCenterLeaderboardLoad*>(ExchangeScriptingNativeHandle(self, load)));
}

}}  // namespace ::ORVEX_FILE_ID

// The macros join string literals while compiling, so the name has to be a literal too:
// ORVEX_LEADERBOARD_CALL("Dispose") gives
// "OrvexEngine.SocialPlatforms.GameCenter.GcLeaderboard::Dispose".
#define ORVEX_GAME_CENTER_CALL(name) "OrvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform::" name
#define ORVEX_LEADERBOARD_CALL(name) "OrvexEngine.SocialPlatforms.GameCenter.GcLeaderboard::" name

ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_Authenticate"), void, ()) { GameCenterAuthenticate(); }
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_Authenticated"), bool, ()) {
    return GameCenterLocalPlayerInfo().authenticated;
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_UserName"), ScriptString*, ()) {
    return ORVEX_FILE_ID::Text(GameCenterLocalPlayerInfo().alias);
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_UserID"), ScriptString*, ()) {
    return ORVEX_FILE_ID::Text(GameCenterLocalPlayerInfo().identifier);
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_Underage"), bool, ()) { return GameCenterLocalPlayerInfo().underage; }
// Reading the image can create one: with no signed-in player or no stored texture, a new blank is
// made and returned.
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_UserImage"), ScriptObject*, ()) {
    return ObjectToScriptingObject(GameCenterUserImage());
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_LoadFriends"), void, ()) { GameCenterLoadFriends(); }
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_LoadAchievementDescriptions"), void, ()) {
    GameCenterLoadAchievementDescriptions();
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_LoadAchievements"), void, ()) { GameCenterLoadAchievements(); }
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ReportProgress"), void, (ScriptString* identifier, double progress)) {
    GameCenterReportProgress(ScriptingStringToCpp(identifier), progress);
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ReportScore"), void, (int64_t score, ScriptString* category)) {
    GameCenterReportScore(score, ScriptingStringToCpp(category));
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_LoadScores"), void, (ScriptString* category)) {
    GameCenterLoadScores(ScriptingStringToCpp(category));
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ShowAchievementsUI"), void, ()) {
    // This view has no board to choose, so the category stays empty and the time scope is -1, as
    // for a leaderboard view without a choice.
    GameCenterShowView({GameCenterViewKind::kAchievements, std::string(), -1});
}
// Without a category the view keeps the service's default board and time scope.
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ShowLeaderboardUI"), void, ()) {
    GameCenterShowView({GameCenterViewKind::kLeaderboard, std::string(), -1});
}
// The false picks the managed user methods instead of the friend ones. An empty or null array asks
// the service nothing and only queues the closing callback.
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_LoadUsers"), void, (ScriptArray* userIDs)) {
    GameCenterLoadUsers(ORVEX_FILE_ID::Strings(userIDs), false);
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ResetAllAchievements"), void, ()) { GameCenterResetAchievements(); }
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ShowDefaultAchievementBanner"), void, (bool value)) {
    GameCenterSetShowsCompletionBanner(value);
}
ORVEX_INTERNAL_CALL(ORVEX_GAME_CENTER_CALL("Internal_ShowSpecificLeaderboardUI"), void,
                    (ScriptString* category, int32_t timeScope)) {
    GameCenterShowView({GameCenterViewKind::kLeaderboard, ScriptingStringToCpp(category), timeScope});
}

// The range travels as a start and a length, not as a start and an end. The player list stays
// empty here, which sets this query apart from the one for named users.
ORVEX_INTERNAL_CALL(ORVEX_LEADERBOARD_CALL("Internal_LoadScores"), void,
                    (ScriptObject* self, ScriptString* category, int32_t from, int32_t count, int32_t playerScope,
                     int32_t timeScope)) {
    GameCenterLeaderboardQuery query;
    query.category = ScriptingStringToCpp(category);
    query.rangeFrom = from;
    query.rangeLength = count;
    query.playerScope = playerScope;
    query.timeScope = timeScope;
    ORVEX_FILE_ID::StartLeaderboardLoad(self, query);
}
// Scripts give no range or player scope for this call, so the query fills them with fixed values:
// a range from 1 with length 10, and scope 0.
ORVEX_INTERNAL_CALL(ORVEX_LEADERBOARD_CALL("Internal_LoadScoresWithUsers"), void,
                    (ScriptObject* self, ScriptString* category, int32_t timeScope, ScriptArray* userIDs)) {
    GameCenterLeaderboardQuery query;
    query.category = ScriptingStringToCpp(category);
    query.timeScope = timeScope;
    query.playerScope = 0;
    query.rangeFrom = 1;
    query.rangeLength = 10;
    query.playerIdentifiers = ORVEX_FILE_ID::Strings(userIDs);
    ORVEX_FILE_ID::StartLeaderboardLoad(self, query);
}
// An object that has never started a load, or was disposed, has a null handle and answers false.
ORVEX_INTERNAL_CALL(ORVEX_LEADERBOARD_CALL("Loading"), bool, (ScriptObject* self)) {
    return GameCenterLeaderboardLoading(static_cast<const GameCenterLeaderboardLoad*>(GetScriptingNativeHandle(self)));
}
// Null is swapped in before the old load is disposed, so a second Dispose finds nothing and the
// holder is deleted only once.
ORVEX_INTERNAL_CALL(ORVEX_LEADERBOARD_CALL("Dispose"), void, (ScriptObject* self)) {
    GameCenterDisposeLeaderboard(static_cast<GameCenterLeaderboardLoad*>(ExchangeScriptingNativeHandle(self, nullptr)));
}
