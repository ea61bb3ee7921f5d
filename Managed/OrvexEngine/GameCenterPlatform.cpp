/*
 * Runs Game Center requests for scripts and hands the answers to their callbacks. A request stores
 * its callback in the static slot for its kind and then calls the engine; the answer comes in
 * through a static wrapper that reads the slot. There is one slot per kind, so a second request
 * made before the first is answered replaces its callback. Friends, users and achievement
 * descriptions arrive piecemeal: a Clear call sizes the array, Set calls fill it by index, and a
 * Trigger call delivers it. Achievements and scores arrive as one array of records.
 */
#include "Managed/OrvexEngine/GameCenterPlatform.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GcLeaderboard.h"
#include "Managed/OrvexEngine/SocialAchievement.h"
#include "Managed/OrvexEngine/SocialAchievementDescription.h"
#include "Managed/OrvexEngine/SocialLeaderboard.h"
#include "Managed/OrvexEngine/SocialLocalUser.h"
#include "Managed/OrvexEngine/SocialScore.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

// The class name and the method name are joined as adjacent string literals, so name must itself
// be a literal.
#define ORVEX_GC_ICALL(name, Sig) ORVEX_ICALL("OrvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform::" name, Sig)

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

void Log(const char* text) { OrvexEngine::Debug::Log(ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8(text).Object())); }

ScriptRef<ScriptString> Take(ScriptString* text) { return ScriptRef<ScriptString>::FromObject(text); }

// Scripts may pass no callback, so an empty one is passed over. Returning void lets a request
// refuse and leave in one return statement.
template <class D, class V> void Call(const ScriptRef<D>& callback, const V& value) {
    if (callback) callback->Invoke(value);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine::SocialPlatforms::GameCenter {

// Gives the arrays and the board list empty starting values. It has to come before the first
// write: run later, it would put an empty array in place of one already sized or filled.
void GameCenterPlatform::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        s_AchievementDescriptions = AchievementDescriptions::Create(0);
        s_Friends = UserProfiles::Create(0);
        s_Users = UserProfiles::Create(0);
        m_GcBoards = New<System::List<ScriptRef<GcLeaderboard>>>();
    });
}

// Through the local user's getter: a sign-in whose answer nobody asked for left it unfilled.
bool GameCenterPlatform::VerifyAuthentication() {
    // The getter runs EnsureStaticFields too, so a method that starts with this check can use
    // m_GcBoards without setting it up itself.
    if (get_localUser()->get_authenticated()) return true;
    ORVEX_FILE_ID::Log("Not authenticated, the local user must sign in to Game Center first");
    return false;
}

// Copies the engine's current values into the local user. The object is made once and then updated
// in place, so a script that kept the user it was given sees the new values.
void GameCenterPlatform::PopulateLocalUser() {
    if (!m_LocalUser) m_LocalUser = New<SocialLocalUser>();
    using namespace ORVEX_FILE_ID;
    m_LocalUser->SetAuthenticated(ORVEX_GC_ICALL("Internal_Authenticated", bool())());
    m_LocalUser->SetUserName(Take(ORVEX_GC_ICALL("Internal_UserName", ScriptString*())()));
    m_LocalUser->SetUserID(Take(ORVEX_GC_ICALL("Internal_UserID", ScriptString*())()));
    m_LocalUser->SetUnderage(ORVEX_GC_ICALL("Internal_Underage", bool())());
    m_LocalUser->SetImage(ScriptRef<Texture2D>::FromObject(ORVEX_GC_ICALL("Internal_UserImage", ScriptObject*())()));
}

ScriptRef<ISocialLocalUser> GameCenterPlatform::get_localUser() {
    EnsureStaticFields();
    if (!m_LocalUser) m_LocalUser = New<SocialLocalUser>();
    // The default ID marks a user not filled in yet. Once another ID is there, the stored values
    // are returned as they are and not read from the engine again until a sign-in answer arrives.
    if (ORVEX_GC_ICALL("Internal_Authenticated", bool())() && m_LocalUser->get_id()->Equals(kDefaultUserID)) PopulateLocalUser();
    return ScriptRef<ISocialLocalUser>::FromObject(m_LocalUser.Object());
}

// The user argument is not read. The callback goes into its slot before the engine is asked, so
// that an answer given during the call would already find it; the other requests keep the same
// order.
void GameCenterPlatform::Authenticate(const ScriptRef<ISocialLocalUser>&, const ScriptRef<BoolCallback>& callback) {
    EnsureStaticFields();
    s_AuthenticateCallback = callback;
    ORVEX_GC_ICALL("Internal_Authenticate", void())();
}

void GameCenterPlatform::LoadFriends(const ScriptRef<ISocialLocalUser>&, const ScriptRef<BoolCallback>& callback) {
    EnsureStaticFields();
    s_FriendsCallback = callback;
    ORVEX_GC_ICALL("Internal_LoadFriends", void())();
}

void GameCenterPlatform::LoadUsers(const ScriptRef<StringArray>& userIDs, const ScriptRef<ProfilesCallback>& callback) {
    // Without a sign-in the callback is answered at once, before this method returns, with an
    // empty array. The slot is left alone, so a request still waiting keeps its callback.
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, UserProfiles::Create(0));
    s_UsersCallback = callback;
    ORVEX_GC_ICALL("Internal_LoadUsers", void(ScriptObject*))(userIDs.Object());
}

void GameCenterPlatform::LoadAchievementDescriptions(const ScriptRef<DescriptionsCallback>& callback) {
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, AchievementDescriptions::Create(0));
    s_AchievementDescriptionLoaderCallback = callback;
    ORVEX_GC_ICALL("Internal_LoadAchievementDescriptions", void())();
}

void GameCenterPlatform::LoadAchievements(const ScriptRef<AchievementsCallback>& callback) {
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, Achievements::Create(0));
    s_AchievementLoaderCallback = callback;
    ORVEX_GC_ICALL("Internal_LoadAchievements", void())();
}

void GameCenterPlatform::ReportProgress(const ScriptRef<ScriptString>& id, double progress, const ScriptRef<BoolCallback>& callback) {
    // Requests with a yes-or-no answer are refused with false, in the same immediate way.
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, false);
    s_ProgressCallback = callback;
    ORVEX_GC_ICALL("Internal_ReportProgress", void(ScriptString*, double))(id.Get(), progress);
}

void GameCenterPlatform::ReportScore(int64_t score, const ScriptRef<ScriptString>& board, const ScriptRef<BoolCallback>& callback) {
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, false);
    s_ScoreCallback = callback;
    ORVEX_GC_ICALL("Internal_ReportScore", void(int64_t, ScriptString*))(score, board.Get());
}

// Loads by category name, and the answer is an array of scores from ScoreLoaderCallbackWrapper.
// The overload that takes a board object answers with success or failure only, through a slot of
// its own.
void GameCenterPlatform::LoadScores(const ScriptRef<ScriptString>& category, const ScriptRef<ScoresCallback>& callback) {
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, Scores::Create(0));
    s_ScoreLoaderCallback = callback;
    ORVEX_GC_ICALL("Internal_LoadScores", void(ScriptString*))(category.Get());
}

void GameCenterPlatform::LoadScores(const ScriptRef<ISocialLeaderboard>& board, const ScriptRef<BoolCallback>& callback) {
    if (!VerifyAuthentication()) return ORVEX_FILE_ID::Call(callback, false);
    s_LeaderboardCallback = callback;
    // The request and the user filter need the concrete class, not the interface, so a board
    // passed in here has to be a SocialLeaderboard.
    ScriptRef<SocialLeaderboard> leaderboard = script_cast<SocialLeaderboard>(board);
    ScriptRef<GcLeaderboard> request = New<GcLeaderboard>(leaderboard);
    // GetLoading searches this list, so the request is entered before the loading starts.
    m_GcBoards->Add(request);
    ScriptRef<StringArray> filter = leaderboard->GetUserFilter();
    // A filter with entries selects the query by users, which passes the ID, the time scope and
    // the filter but neither range nor user scope. A null or empty filter takes the other one: a
    // range from 1 with count 10 goes out as 1 and 10.
    if (filter && filter->GetLength() > 0)
        request->Internal_LoadScoresWithUsers(leaderboard->get_id(), int32_t(leaderboard->get_timeScope()), filter);
    else
        request->Internal_LoadScores(leaderboard->get_id(), leaderboard->get_range().from, leaderboard->get_range().count,
                                     int32_t(leaderboard->get_userScope()), int32_t(leaderboard->get_timeScope()));
}

bool GameCenterPlatform::GetLoading(const ScriptRef<ISocialLeaderboard>& board) {
    if (!VerifyAuthentication()) return false;
    // Requests are searched in the order they were added, and the first one that holds the board
    // answers. A board that is in none of them gives false, as does a missing sign-in.
    for (int32_t i = 0; i < m_GcBoards->get_Count(); ++i) {
        ScriptRef<GcLeaderboard> request = m_GcBoards->get_Item(i);
        if (request->Contains(board)) return request->Loading();
    }
    return false;
}

ScriptRef<IAchievement> GameCenterPlatform::CreateAchievement() {
    return ScriptRef<IAchievement>::FromObject(New<SocialAchievement>().Object());
}
ScriptRef<ISocialLeaderboard> GameCenterPlatform::CreateLeaderboard() {
    return ScriptRef<ISocialLeaderboard>::FromObject(New<SocialLeaderboard>().Object());
}
void GameCenterPlatform::ShowAchievementsUI() { ORVEX_GC_ICALL("Internal_ShowAchievementsUI", void())(); }
void GameCenterPlatform::ShowLeaderboardUI() { ORVEX_GC_ICALL("Internal_ShowLeaderboardUI", void())(); }

void GameCenterPlatform::ResetAllAchievements(const ScriptRef<BoolCallback>& callback) {
    s_ResetAchievements = callback;
    ORVEX_GC_ICALL("Internal_ResetAllAchievements", void())();
}
void GameCenterPlatform::ShowLeaderboardUI(const ScriptRef<ScriptString>& leaderboardID, LeaderboardTimeScope timeScope) {
    ORVEX_GC_ICALL("Internal_ShowSpecificLeaderboardUI", void(ScriptString*, int32_t))(leaderboardID.Get(), int32_t(timeScope));
}
void GameCenterPlatform::ShowDefaultAchievementCompletionBanner(bool value) {
    ORVEX_GC_ICALL("Internal_ShowDefaultAchievementBanner", void(bool))(value);
}

void GameCenterPlatform::AuthenticateCallbackWrapper(int32_t result) {
    EnsureStaticFields();
    // With no callback stored, the user is not filled in here; get_localUser does it once the
    // engine reports a sign-in.
    if (!s_AuthenticateCallback) return;
    // Comes before the callback, so that it already finds the new name, ID and sign-in state. This
    // happens after a failed sign-in as well.
    PopulateLocalUser();
    // Only 1 counts as success; 0, 2 or -1 reach the script as false.
    s_AuthenticateCallback->Invoke(result == 1);
}

// Takes the static array by reference, so a new one lands in s_Friends or s_Users itself. An array
// of the right length is kept with its old entries: after 3 friends, another 3 overwrite the same
// slots, while 5 get a new array.
void GameCenterPlatform::SizeProfiles(ScriptRef<UserProfiles>& profiles, int32_t size) {
    EnsureStaticFields();
    if (!profiles || profiles->GetLength() != size) profiles = UserProfiles::Create(size);
}

// number counts from 0, so an announced size of 3 accepts 0 to 2. An index outside that is logged
// and dropped, and the other entries are not affected.
void GameCenterPlatform::SetProfile(const ScriptRef<UserProfiles>& profiles, const GcUserProfileData& data, int32_t number) {
    if (!profiles || number < 0 || number >= profiles->GetLength())
        return ORVEX_FILE_ID::Log("Game Center sent a player outside the announced list; it is ignored");
    profiles->Set(number, ScriptRef<IUserProfile>::FromObject(data.ToUserProfile().Object()));
}

// The slot must have been filled by SetProfile first, as the picture is put on the profile already
// there; a picture for an empty slot is logged and dropped.
void GameCenterPlatform::SetProfileImage(const ScriptRef<UserProfiles>& profiles, const ScriptRef<Texture2D>& texture,
                                         int32_t number) {
    if (!profiles || number < 0 || number >= profiles->GetLength() || !profiles->Get(number))
        return ORVEX_FILE_ID::Log("Game Center sent a player image outside the announced list; it is ignored");
    script_cast<SocialUserProfile>(profiles->Get(number))->SetImage(texture);
}

void GameCenterPlatform::ClearFriends(int32_t size) { SizeProfiles(s_Friends, size); }
void GameCenterPlatform::SetFriends(GcUserProfileData data, int32_t number) { SetProfile(s_Friends, data, number); }
void GameCenterPlatform::SetFriendImage(const ScriptRef<Texture2D>& texture, int32_t number) {
    SetProfileImage(s_Friends, texture, number);
}
void GameCenterPlatform::TriggerFriendsCallbackWrapper(int32_t result) {
    EnsureStaticFields();
    // The list is attached to the local user before the callback runs, whatever the result says,
    // so the callback can read the friends from there.
    if (s_Friends) {
        if (!m_LocalUser) m_LocalUser = New<SocialLocalUser>();
        m_LocalUser->SetFriends(s_Friends);
    }
    ORVEX_FILE_ID::Call(s_FriendsCallback, result == 1);
}
void GameCenterPlatform::FriendsCallbackWrapper(int32_t result) { TriggerFriendsCallbackWrapper(result); }
void GameCenterPlatform::ClearUsers(int32_t size) { SizeProfiles(s_Users, size); }
void GameCenterPlatform::SetUser(GcUserProfileData data, int32_t number) { SetProfile(s_Users, data, number); }
void GameCenterPlatform::SetUserImage(const ScriptRef<Texture2D>& texture, int32_t number) {
    SetProfileImage(s_Users, texture, number);
}
// Passes on the same array the Clear and Set calls worked on. This answer has no result value.
void GameCenterPlatform::TriggerUsersCallbackWrapper() { ORVEX_FILE_ID::Call(s_UsersCallback, s_Users); }

void GameCenterPlatform::ClearAchievementDescriptions(int32_t size) {
    EnsureStaticFields();
    if (!s_AchievementDescriptions || s_AchievementDescriptions->GetLength() != size)
        s_AchievementDescriptions = AchievementDescriptions::Create(size);
}
// number is the zero-based slot in the array that ClearAchievementDescriptions sized beforehand.
void GameCenterPlatform::SetAchievementDescription(GcAchievementDescriptionData data, int32_t number) {
    EnsureStaticFields();
    s_AchievementDescriptions->Set(number, ScriptRef<IAchievementDescription>::FromObject(data.ToAchievementDescription().Object()));
}
void GameCenterPlatform::SetAchievementDescriptionImage(const ScriptRef<Texture2D>& texture, int32_t number) {
    EnsureStaticFields();
    // The description must be in its slot before its image, as with the profiles.
    if (number < 0 || number >= s_AchievementDescriptions->GetLength() || !s_AchievementDescriptions->Get(number))
        return ORVEX_FILE_ID::Log("Game Center sent an achievement image outside the announced list; it is ignored");
    script_cast<SocialAchievementDescription>(s_AchievementDescriptions->Get(number))->SetImage(texture);
}
void GameCenterPlatform::TriggerAchievementDescriptionCallback() {
    EnsureStaticFields();
    if (!s_AchievementDescriptionLoaderCallback || !s_AchievementDescriptions) return;
    // An empty list is logged but still delivered, so the script gets an answer when there is
    // nothing to show.
    if (s_AchievementDescriptions->GetLength() == 0) ORVEX_FILE_ID::Log("No achievement descriptions returned");
    s_AchievementDescriptionLoaderCallback->Invoke(s_AchievementDescriptions);
}

// The records come in one array and are turned into achievement objects one by one, keeping their
// order. With no callback stored the work is skipped.
void GameCenterPlatform::AchievementCallbackWrapper(const ScriptRef<AchievementRecords>& result) {
    if (!s_AchievementLoaderCallback) return;
    // A null result counts as 0 records, so the script gets an empty array here and not null.
    const int32_t count = result ? result->GetLength() : 0;
    if (count == 0) ORVEX_FILE_ID::Log("No achievements returned");
    ScriptRef<Achievements> achievements = Achievements::Create(count);
    for (int32_t i = 0; i < count; ++i)
        achievements->Set(i, ScriptRef<IAchievement>::FromObject((*result)[i].ToAchievement().Object()));
    s_AchievementLoaderCallback->Invoke(achievements);
}

// These four answers carry a plain flag that goes to the script unchanged; each reads the slot its
// own request filled.
void GameCenterPlatform::ProgressCallbackWrapper(bool success) { ORVEX_FILE_ID::Call(s_ProgressCallback, success); }
void GameCenterPlatform::ScoreCallbackWrapper(bool success) { ORVEX_FILE_ID::Call(s_ScoreCallback, success); }
void GameCenterPlatform::LeaderboardCallbackWrapper(bool success) { ORVEX_FILE_ID::Call(s_LeaderboardCallback, success); }
void GameCenterPlatform::TriggerResetAchievementCallback(bool result) { ORVEX_FILE_ID::Call(s_ResetAchievements, result); }

// Answers the LoadScores that takes a category. It converts scores as AchievementCallbackWrapper
// does achievements, null again becoming an empty array, but logs nothing for an empty result.
void GameCenterPlatform::ScoreLoaderCallbackWrapper(const ScriptRef<ScoreRecords>& result) {
    if (!s_ScoreLoaderCallback) return;
    const int32_t count = result ? result->GetLength() : 0;
    ScriptRef<Scores> scores = Scores::Create(count);
    for (int32_t i = 0; i < count; ++i) scores->Set(i, ScriptRef<IScore>::FromObject((*result)[i].ToScore().Object()));
    s_ScoreLoaderCallback->Invoke(scores);
}

}  // namespace OrvexEngine::SocialPlatforms::GameCenter

// Registers the private wrappers along with the public API, so that they can be found by name too.
// The LoadById and LoadBoard pointer types tell the two LoadScores overloads apart; each lambda
// passes its arguments on, and their types choose the overload. Writing Self:: makes that a direct
// call, without virtual dispatch.
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GameCenterPlatform, kEngineImage,
               "OrvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform") {
    using namespace OrvexEngine::SocialPlatforms;
    using Platform = GameCenter::GameCenterPlatform;
    using LoadById = void (Platform::*)(const ScriptRef<ScriptString>&, const ScriptRef<Platform::ScoresCallback>&);
    using LoadBoard = void (Platform::*)(const ScriptRef<ISocialLeaderboard>&, const ScriptRef<BoolCallback>&);
    c.implements<ISocialService>()
     .field(ORVEX_FIELD(Private, s_AuthenticateCallback)).field(ORVEX_FIELD(Private, s_FriendsCallback))
     .field(ORVEX_FIELD(Private, s_UsersCallback)).field(ORVEX_FIELD(Private, s_AchievementDescriptionLoaderCallback))
     .field(ORVEX_FIELD(Private, s_AchievementLoaderCallback)).field(ORVEX_FIELD(Private, s_ProgressCallback))
     .field(ORVEX_FIELD(Private, s_ScoreCallback)).field(ORVEX_FIELD(Private, s_ScoreLoaderCallback))
     .field(ORVEX_FIELD(Private, s_LeaderboardCallback)).field(ORVEX_FIELD(Private, s_ResetAchievements))
     .field(ORVEX_FIELD(Private, s_AchievementDescriptions)).field(ORVEX_FIELD(Private, s_Friends))
     .field(ORVEX_FIELD(Private, s_Users)).field(ORVEX_FIELD(Private, m_LocalUser)).field(ORVEX_FIELD(Private, m_GcBoards))
     .property("localUser", ORVEX_METHOD(Public, get_localUser), kNoAccessor)
     .method(ORVEX_METHOD(Public, LoadUsers), {"userIds", "callback"})
     .method(ORVEX_METHOD(Public, ReportProgress), {"id", "progress", "callback"})
     .method(ORVEX_METHOD(Public, LoadAchievementDescriptions), {"callback"})
     .method(ORVEX_METHOD(Public, LoadAchievements), {"callback"})
     .method(ORVEX_METHOD(Public, CreateAchievement))
     .method(ORVEX_METHOD(Public, ReportScore), {"score", "board", "callback"})
     .method(::Orvex::Script::MethodSignature<Self, LoadById>::Make(kAccessPublic, "LoadScores",
                 [](Self* self, auto&&... args) { self->Self::LoadScores(static_cast<decltype(args)&&>(args)...); }),
             {"category", "callback"})
     .method(ORVEX_METHOD(Public, CreateLeaderboard))
     .method(ORVEX_OVERLOAD(Public, ShowAchievementsUI, void()))
     .method(ORVEX_OVERLOAD(Public, ShowLeaderboardUI, void()))
     .method(ORVEX_METHOD(Public, Authenticate), {"user", "callback"})
     .method(ORVEX_METHOD(Public, LoadFriends), {"user", "callback"})
     .method(::Orvex::Script::MethodSignature<Self, LoadBoard>::Make(kAccessPublic, "LoadScores",
                 [](Self* self, auto&&... args) { self->Self::LoadScores(static_cast<decltype(args)&&>(args)...); }),
             {"board", "callback"})
     .method(ORVEX_METHOD(Public, GetLoading), {"board"})
     .method(ORVEX_STATIC_METHOD(Public, ResetAllAchievements), {"callback"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ShowLeaderboardUI, void(const ScriptRef<ScriptString>&, LeaderboardTimeScope)),
             {"leaderboardID", "timeScope"})
     .method(ORVEX_STATIC_METHOD(Public, ShowDefaultAchievementCompletionBanner), {"value"})
     .method(ORVEX_STATIC_METHOD(Private, AuthenticateCallbackWrapper), {"result"})
     .method(ORVEX_STATIC_METHOD(Private, ClearFriends), {"size"})
     .method(ORVEX_STATIC_METHOD(Private, SetFriends), {"data", "number"})
     .method(ORVEX_STATIC_METHOD(Private, SetFriendImage), {"texture", "number"})
     .method(ORVEX_STATIC_METHOD(Private, TriggerFriendsCallbackWrapper), {"result"})
     .method(ORVEX_STATIC_METHOD(Private, FriendsCallbackWrapper), {"result"})
     .method(ORVEX_STATIC_METHOD(Private, ClearUsers), {"size"})
     .method(ORVEX_STATIC_METHOD(Private, SetUser), {"data", "number"})
     .method(ORVEX_STATIC_METHOD(Private, SetUserImage), {"texture", "number"})
     .method(ORVEX_STATIC_METHOD(Private, TriggerUsersCallbackWrapper))
     .method(ORVEX_STATIC_METHOD(Private, ClearAchievementDescriptions), {"size"})
     .method(ORVEX_STATIC_METHOD(Private, SetAchievementDescription), {"data", "number"})
     .method(ORVEX_STATIC_METHOD(Private, SetAchievementDescriptionImage), {"texture", "number"})
     .method(ORVEX_STATIC_METHOD(Private, TriggerAchievementDescriptionCallback))
     .method(ORVEX_STATIC_METHOD(Private, AchievementCallbackWrapper), {"result"})
     .method(ORVEX_STATIC_METHOD(Private, ProgressCallbackWrapper), {"success"})
     .method(ORVEX_STATIC_METHOD(Private, ScoreCallbackWrapper), {"success"})
     .method(ORVEX_STATIC_METHOD(Private, ScoreLoaderCallbackWrapper), {"result"})
     .method(ORVEX_STATIC_METHOD(Private, LeaderboardCallbackWrapper), {"success"})
     .method(ORVEX_STATIC_METHOD(Private, TriggerResetAchievementCallback), {"result"});
}
