/*
 * Connects the engine's social interface to a games-service client. One shared instance holds the
 * client, the alias table and the leaderboard to show. The client is created by the first
 * Authenticate, and until then requests are refused with a log line. Most requests then take the
 * same path: check authentication, log, resolve the id through the alias table, and hand the
 * caller's callback to the client, which answers it. Operations with no counterpart in the client
 * log a warning and complete at once with an empty or false result.
 */
#include "Managed/Plugins/GameServicesPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/Plugins/GameServicesAchievement.h"
#include "Managed/Plugins/GameServicesAchievementRecord.h"
#include "Managed/Plugins/GameServicesClientFactory.h"
#include "Managed/Plugins/GameServicesInvitation.h"
#include "Managed/Plugins/GameServicesLocalUser.h"
#include "Managed/Plugins/GameServicesLogger.h"
#include "Managed/Plugins/GameServicesSaveListener.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using GameServices::GameServicesLogger;

// The logger takes script strings, while the messages here are put together as std::string.
ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }
// For log text only: a null id has no object to convert, so it prints as "(null)".
std::string Id(const ScriptRef<ScriptString>& id) { return id ? id->ToUtf8() : "(null)"; }

// Authentication and the other requests that this platform does not serve.
void Unsupported(const char* operation) {
    // This only logs. Each caller still has to complete its own callback, because the result types
    // differ.
    GameServicesLogger::WarningLine(Text(std::string(operation) + " is not supported by the games-service platform."));
}

}}  // namespace ::ORVEX_FILE_ID

namespace GameServices {

using namespace OrvexEngine::SocialPlatforms;
using namespace ORVEX_FILE_ID;

// The local user gets a reference back to this platform. The alias table has to exist from the
// start, since AddIdAlias and ResolveIdAlias use it without a null check. The client is left null
// here, and Authenticate creates it.
void GameServicesPlatform::ctor() {
    localUser = New<GameServicesLocalUser>(ScriptRef<GameServicesPlatform>(this));
    idAliases = New<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptString>>>();
}

// Created on first use and then kept in the static field, so the client, the aliases and the
// chosen leaderboard are shared by all callers.
ScriptRef<GameServicesPlatform> GameServicesPlatform::get_Instance() {
    if (!s_Instance) s_Instance = New<GameServicesPlatform>();
    return s_Instance;
}

ScriptRef<GameServicesPlatform> GameServicesPlatform::Activate() {
    GameServicesLogger::DebugLine("Activating the games-service platform."_s);
    // This get_Instance call also fills s_Instance, which the return below relies on.
    OrvexEngine::SocialHub::set_Active(ScriptRef<ISocialService>::FromObject(get_Instance().Object()));
    // Read back from the hub, so the log names the platform the hub really holds, or "none".
    ScriptRef<ScriptObject> active = ScriptRef<ScriptObject>::FromObject(OrvexEngine::SocialHub::get_Active().Object());
    GameServicesLogger::DebugLine(Text("The active social platform is " + (active ? active->ToString()->ToUtf8() : "none")));
    return s_Instance;
}

// The flag belongs to the logger, so switching it here affects every user of the logger and not
// just this platform.
bool GameServicesPlatform::get_DebugLogEnabled() { return GameServicesLogger::debugLogEnabled; }
void GameServicesPlatform::set_DebugLogEnabled(bool value) { GameServicesLogger::debugLogEnabled = value; }

// The callback is told false in here, so a caller must return right after a refusal and not answer
// again. Methods without a callback pass null, and their refusal shows only in the log.
bool GameServicesPlatform::Admitted(const char* operation, const ScriptRef<BoolCallback>& callback) {
    if (IsAuthenticated()) return true;
    GameServicesLogger::ErrorLine(Text(std::string(operation) + " can only be called after authentication."));
    if (callback) callback->Invoke(false);
    return false;
}

ScriptRef<ISocialLocalUser> GameServicesPlatform::get_localUser() { return ScriptRef<ISocialLocalUser>::FromObject(localUser.Object()); }

void GameServicesPlatform::LoadUsers(const ScriptRef<StringArray>&, const ScriptRef<System::Action<ScriptRef<UserProfiles>>>& callback) {
    Unsupported("LoadUsers");
    // An empty array, not null, so a callback can loop over the result without a check.
    if (callback) callback->Invoke(UserProfiles::Create(0));
}

// Turns one progress number into one of three client requests: reveal, unlock or increment.
// Progress is a fraction, with 1.0 for complete. A value below the threshold reveals, a larger one
// unlocks a standard achievement, and for an incremental one it is converted into the steps still
// to add.
void GameServicesPlatform::ReportProgress(const Str& achievementId, double progress, const ScriptRef<BoolCallback>& callback) {
    if (!Admitted("ReportProgress", callback)) return;
    // No number is neither below the reveal threshold nor above it: it would unlock the achievement.
    if (std::isnan(progress)) {
        GameServicesLogger::ErrorLine(Text("ReportProgress of " + Id(achievementId) + " with a progress that is no number."));
        if (callback) callback->Invoke(false);
        return;
    }
    // Logs the id as the caller gave it; the lines after the alias lookup show the resolved one.
    GameServicesLogger::DebugLine(Text("ReportProgress, id=" + Id(achievementId) + ", progress=" + ToUtf8(System::Double::ToString(progress))));
    // Resolved once, so the reveal, the lookup, the unlock and the increment all use the same
    // service id.
    const Str id = ResolveIdAlias(achievementId);
    // Zero and negative values land here too: 0.0 and -0.5 both reveal. This comes before the
    // lookup because revealing does not depend on the kind of achievement.
    if (progress < 0.000001) {
        GameServicesLogger::DebugLine("Progress below the threshold: revealing the achievement."_s);
        client->RevealAchievement(id, callback);
        return;
    }
    ScriptRef<Api::AchievementRecord> record = client->GetAchievement(id);
    // False for a missing record as well, so the step arithmetic further down is reached only with
    // a record to read.
    const bool incremental = record && record->isIncremental;
    if (!record) {
        GameServicesLogger::WarningLine(Text("Unknown achievement " + Id(id) + "."));
        GameServicesLogger::WarningLine("Treating it as a standard achievement."_s);
    } else {
        GameServicesLogger::DebugLine(Text(std::string("The achievement is ") + (incremental ? "incremental." : "standard.")));
        if (incremental)
            GameServicesLogger::DebugLine(Text("Current steps " + std::to_string(record->currentSteps) + " of " +
                                               std::to_string(record->totalSteps) + "."));
    }
    // A standard achievement has no partial state, so any progress from the threshold up unlocks
    // it: 0.25 has the same effect as 1.0.
    if (!incremental) {
        GameServicesLogger::DebugLine(Text("Progress " + ToUtf8(System::Double::ToString(progress)) + ": unlocking the achievement."));
        client->UnlockAchievement(id, callback);
        return;
    }
    // The client adds steps rather than setting a total, so the target is worked out first and the
    // current count taken off. With progress 0.5 of 20 steps the target is 10, and with 4 steps
    // already made the increment is 6.
    const int32_t target = ScriptFloatToInt32(progress * double(record->totalSteps));
    // A client's step counts may sit anywhere in their range: the difference is taken whole, then capped.
    const int32_t increment = int32_t(std::clamp<int64_t>(int64_t(target) - record->currentSteps, INT32_MIN, INT32_MAX));
    GameServicesLogger::DebugLine(Text("Progress " + ToUtf8(System::Double::ToString(progress)) + ", target " + std::to_string(target) +
                                       ", current " + std::to_string(record->currentSteps) + ", increment " + std::to_string(increment)));
    if (increment >= 1) client->IncrementAchievement(id, increment, callback);
}

void GameServicesPlatform::LoadAchievementDescriptions(const ScriptRef<System::Action<ScriptRef<AchievementDescriptions>>>& callback) {
    Unsupported("LoadAchievementDescriptions");
    if (callback) callback->Invoke(AchievementDescriptions::Create(0));
}

void GameServicesPlatform::LoadAchievements(const ScriptRef<System::Action<ScriptRef<Achievements>>>& callback) {
    Unsupported("LoadAchievements");
    if (callback) callback->Invoke(Achievements::Create(0));
}

// Needs neither a client nor a sign-in, and each call returns a new object.
ScriptRef<IAchievement> GameServicesPlatform::CreateAchievement() {
    return ScriptRef<IAchievement>::FromObject(New<GameServicesAchievement>().Object());
}

void GameServicesPlatform::ReportScore(int64_t score, const Str& leaderboardId, const ScriptRef<BoolCallback>& callback) {
    if (!Admitted("ReportScore", callback)) return;
    GameServicesLogger::DebugLine(Text("ReportScore, score=" + std::to_string(score) + ", board=" + Id(leaderboardId)));
    // The client gets the resolved id and the callback itself, so the answer comes straight from
    // the client.
    client->SubmitScore(ResolveIdAlias(leaderboardId), score, callback);
}

void GameServicesPlatform::LoadScores(const Str&, const ScriptRef<System::Action<ScriptRef<Scores>>>& callback) {
    Unsupported("LoadScores");
    if (callback) callback->Invoke(Scores::Create(0));
}

ScriptRef<ISocialLeaderboard> GameServicesPlatform::CreateLeaderboard() {
    Unsupported("CreateLeaderboard");
    // There is no callback to tell, so null is the caller's only sign that no leaderboard was
    // made.
    return nullptr;
}

void GameServicesPlatform::ShowAchievementsUI() {
    if (!Admitted("ShowAchievementsUI", nullptr)) return;
    GameServicesLogger::DebugLine("Showing the achievements screen."_s);
    client->ShowAchievementsUI();
}

void GameServicesPlatform::ShowLeaderboardUI() {
    if (!Admitted("ShowLeaderboardUI", nullptr)) return;
    GameServicesLogger::DebugLine("Showing the leaderboard screen."_s);
    // Already resolved by SetScreenLeaderboard, so it is not looked up again. It is null if no
    // leaderboard was ever chosen.
    client->ShowLeaderboardUI(screenLeaderboard);
}

// The user argument is ignored: the sign-in is the same non-silent one as in the overload without
// a user.
void GameServicesPlatform::Authenticate(const ScriptRef<ISocialLocalUser>&, const ScriptRef<BoolCallback>& callback) {
    Authenticate(callback, false);
}

void GameServicesPlatform::LoadFriends(const ScriptRef<ISocialLocalUser>&, const ScriptRef<BoolCallback>& callback) {
    Unsupported("LoadFriends");
    if (callback) callback->Invoke(false);
}

// This overload reports through a bool callback, so it answers false where the overload taking an
// id answers with an empty array.
void GameServicesPlatform::LoadScores(const ScriptRef<ISocialLeaderboard>&, const ScriptRef<BoolCallback>& callback) {
    Unsupported("LoadScores");
    if (callback) callback->Invoke(false);
}

// No load is ever started here, so none can be in progress.
bool GameServicesPlatform::GetLoading(const ScriptRef<ISocialLeaderboard>&) { return false; }

void GameServicesPlatform::Authenticate(const ScriptRef<BoolCallback>& callback) { Authenticate(callback, false); }

// The other two overloads end here, and this is the only place that sets the client. A client once
// made is reused by later calls. If the factory returns none, the field stays null and the next
// call asks the factory again.
void GameServicesPlatform::Authenticate(const ScriptRef<BoolCallback>& callback, bool silent) {
    if (!client) {
        GameServicesLogger::DebugLine("Creating the platform client."_s);
        client = GameServicesClientFactory::CreatePlatformClient();
    }
    // The device has no client: the request fails.
    if (!client) {
        GameServicesLogger::ErrorLine("No games-service client on this platform; authentication failed."_s);
        if (callback) callback->Invoke(false);
        return;
    }
    // From here the client owns the answer, and the callback is not called again in this method.
    client->Authenticate(callback, silent);
}

// Setting an alias that already exists replaces its id. Only lookups made afterwards see the
// change.
void GameServicesPlatform::AddIdAlias(const Str& alias, const Str& id) { idAliases->set_Item(alias, id); }

// A missing client counts as not authenticated, so a true result also guarantees that client may
// be used. The request methods rely on this and do not test the pointer again.
bool GameServicesPlatform::IsAuthenticated() { return client && client->IsAuthenticated(); }

void GameServicesPlatform::SignOut() {
    // The client is kept after signing out, so a later Authenticate uses the same one, and a
    // cipher or handler can still be set.
    if (client) client->SignOut();
}

GameServicesPlatform::Str GameServicesPlatform::GetUserId() {
    if (IsAuthenticated()) return client->GetUserId();
    GameServicesLogger::ErrorLine("GetUserId can only be called after authentication."_s);
    // "0" stands for no user, whereas the display name below falls back to empty text. Callers
    // never get null from this branch.
    return "0"_s;
}

GameServicesPlatform::Str GameServicesPlatform::GetUserDisplayName() {
    if (IsAuthenticated()) return client->GetUserDisplayName();
    GameServicesLogger::ErrorLine("GetUserDisplayName can only be called after authentication."_s);
    return ""_s;
}

// The steps are passed on as given; the target calculation of ReportProgress is not applied here.
void GameServicesPlatform::IncrementAchievement(const Str& achievementId, int32_t steps, const ScriptRef<BoolCallback>& callback) {
    if (!Admitted("IncrementAchievement", callback)) return;
    GameServicesLogger::DebugLine(Text("IncrementAchievement, id=" + Id(achievementId) + ", steps=" + std::to_string(steps)));
    client->IncrementAchievement(ResolveIdAlias(achievementId), steps, callback);
}

// Shows the given leaderboard this once and leaves the one chosen with SetScreenLeaderboard as it
// was.
void GameServicesPlatform::ShowLeaderboardUI(const Str& leaderboardId) {
    if (!Admitted("ShowLeaderboardUI", nullptr)) return;
    GameServicesLogger::DebugLine(Text("Showing the leaderboard screen of " + Id(leaderboardId)));
    client->ShowLeaderboardUI(ResolveIdAlias(leaderboardId));
}

void GameServicesPlatform::SetScreenLeaderboard(const Str& leaderboardId) {
    GameServicesLogger::DebugLine(Text("The leaderboard screen shows " + Id(leaderboardId)));
    // The alias is resolved now, not when the screen opens. If "daily" is chosen before it is
    // added as an alias, the screen is later asked for "daily" itself. A null id clears the
    // choice. No sign-in is needed.
    screenLeaderboard = ResolveIdAlias(leaderboardId);
}

// Admitted is not used because the failure goes to a listener, which also needs the slot number
// and null data, and not to a bool callback.
void GameServicesPlatform::LoadSlot(int32_t slot, const ScriptRef<GameServicesSaveListener>& listener) {
    if (IsAuthenticated()) {
        client->LoadSlot(slot, listener);
        return;
    }
    GameServicesLogger::ErrorLine("LoadSlot can only be called after authentication."_s);
    if (listener) listener->OnStateLoaded(false, slot, nullptr);
}

void GameServicesPlatform::SaveSlot(int32_t slot, const ScriptRef<ScriptArray>& data, const ScriptRef<GameServicesSaveListener>& listener) {
    if (IsAuthenticated()) {
        client->SaveSlot(slot, data, listener);
        return;
    }
    GameServicesLogger::ErrorLine("SaveSlot can only be called after authentication."_s);
    // A refused save is reported with the slot number, so the listener knows which data was not
    // stored.
    if (listener) listener->OnStateSaved(false, slot);
}

// A weaker check than Admitted: the client must exist, but the user need not be signed in. Cipher,
// handler and match clients can therefore be reached while a sign-in is still pending or after it
// was refused.
bool GameServicesPlatform::HasClient(const char* operation) {
    if (client) return true;
    GameServicesLogger::ErrorLine(Text(std::string(operation) + " needs a games-service client, and there is none."));
    return false;
}

void GameServicesPlatform::SetSaveDataCipher(const ScriptRef<GameServicesClient::SaveDataCipher>& cipher) {
    // Without a client the cipher is dropped, not kept for later, so Authenticate has to be called
    // first. The invitation handler follows the same order.
    if (HasClient("SetSaveDataCipher")) client->SetSaveDataCipher(cipher);
}

void GameServicesPlatform::SetInvitationHandler(const ScriptRef<GameServicesClient::InvitationHandler>& handler) {
    if (HasClient("SetInvitationHandler")) client->SetInvitationHandler(handler);
}

ScriptRef<ScriptObject> GameServicesPlatform::get_LiveMatches() {
    // Null can mean that this platform has no client or that the client offers no live matches;
    // only the first case writes an error line here.
    return HasClient("LiveMatches") ? client->GetLiveMatchClient() : nullptr;
}

ScriptRef<ScriptObject> GameServicesPlatform::get_TurnMatches() {
    return HasClient("TurnMatches") ? client->GetTurnMatchClient() : nullptr;
}

GameServicesPlatform::Str GameServicesPlatform::ResolveIdAlias(const Str& id) {
    // Null is returned before the table is asked, so it is never used as a key.
    if (!id) return nullptr;
    ScriptRef<ScriptString> mapped;
    // One step only, with no chains: if "a" maps to "b" and "b" maps to "c", then "a" gives "b".
    if (!idAliases->TryGetValue(id, mapped)) return id;
    GameServicesLogger::DebugLine(Text("Mapped the alias " + Id(id) + " to " + Id(mapped)));
    return mapped;
}

}  // namespace GameServices

// LoadScores, Authenticate and ShowLeaderboardUI are overloaded, so a bare name does not say which
// one is meant. The member-pointer types declared first pick the overload for the entries that
// need one, and the lambdas then call it by its argument types.
ORVEX_REGISTER(GameServices::GameServicesPlatform, Plugins::kPluginsImage, "GameServices", "GameServicesPlatform") {
    using namespace OrvexEngine::SocialPlatforms;
    using Platform = GameServices::GameServicesPlatform;
    using Str = Platform::Str;
    using Callback = ScriptRef<Platform::BoolCallback>;
    using LoadById = void (Platform::*)(const Str&, const ScriptRef<System::Action<ScriptRef<Scores>>>&);
    using LoadBoard = void (Platform::*)(const ScriptRef<ISocialLeaderboard>&, const Callback&);
    using AuthenticateUser = void (Platform::*)(const ScriptRef<ISocialLocalUser>&, const Callback&);
    // Admitted and HasClient are not listed, so they stay internal to the C++ side. Properties
    // with kNoAccessor in second place have no setter; only DebugLogEnabled has both.
    c.implements<ISocialService>()
     .field(ORVEX_FIELD(Private, localUser)).field(ORVEX_FIELD(Private, client)).field(ORVEX_FIELD(Private, screenLeaderboard))
     .field(ORVEX_FIELD(Private, idAliases)).field(ORVEX_FIELD(Private, s_Instance))
     .ctor(ORVEX_METHOD(Private, ctor))
     .property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, Activate))
     .property("DebugLogEnabled", ORVEX_STATIC_METHOD(Public, get_DebugLogEnabled), ORVEX_STATIC_METHOD(Public, set_DebugLogEnabled))
     .property("localUser", ORVEX_METHOD(Public, get_localUser), kNoAccessor)
     .method(ORVEX_METHOD(Public, LoadUsers), {"userIds", "callback"})
     .method(ORVEX_METHOD(Public, ReportProgress), {"achievementId", "progress", "callback"})
     .method(ORVEX_METHOD(Public, LoadAchievementDescriptions), {"callback"})
     .method(ORVEX_METHOD(Public, LoadAchievements), {"callback"}).method(ORVEX_METHOD(Public, CreateAchievement))
     .method(ORVEX_METHOD(Public, ReportScore), {"score", "leaderboardId", "callback"})
     .method(::Orvex::Script::MethodSignature<Self, LoadById>::Make(kAccessPublic, "LoadScores",
                 [](Self* self, auto&&... args) { self->Self::LoadScores(static_cast<decltype(args)&&>(args)...); }),
             {"leaderboardId", "callback"})
     .method(ORVEX_METHOD(Public, CreateLeaderboard)).method(ORVEX_OVERLOAD(Public, ShowAchievementsUI, void()))
     .method(ORVEX_OVERLOAD(Public, ShowLeaderboardUI, void()))
     .method(::Orvex::Script::MethodSignature<Self, AuthenticateUser>::Make(kAccessPublic, "Authenticate",
                 [](Self* self, auto&&... args) { self->Self::Authenticate(static_cast<decltype(args)&&>(args)...); }),
             {"user", "callback"})
     .method(ORVEX_METHOD(Public, LoadFriends), {"user", "callback"})
     .method(::Orvex::Script::MethodSignature<Self, LoadBoard>::Make(kAccessPublic, "LoadScores",
                 [](Self* self, auto&&... args) { self->Self::LoadScores(static_cast<decltype(args)&&>(args)...); }),
             {"board", "callback"})
     .method(ORVEX_METHOD(Public, GetLoading), {"board"})
     .method(ORVEX_OVERLOAD(Public, Authenticate, void(const Callback&)), {"callback"})
     .method(ORVEX_OVERLOAD(Public, Authenticate, void(const Callback&, bool)), {"callback", "silent"})
     .method(ORVEX_METHOD(Public, AddIdAlias), {"alias", "id"}).method(ORVEX_METHOD(Public, IsAuthenticated))
     .method(ORVEX_METHOD(Public, SignOut)).method(ORVEX_METHOD(Public, GetUserId)).method(ORVEX_METHOD(Public, GetUserDisplayName))
     .method(ORVEX_METHOD(Public, IncrementAchievement), {"achievementId", "steps", "callback"})
     .method(ORVEX_OVERLOAD(Public, ShowLeaderboardUI, void(const Str&)), {"leaderboardId"})
     .method(ORVEX_METHOD(Public, SetScreenLeaderboard), {"leaderboardId"})
     .method(ORVEX_METHOD(Public, LoadSlot), {"slot", "listener"}).method(ORVEX_METHOD(Public, SaveSlot), {"slot", "data", "listener"})
     .method(ORVEX_METHOD(Public, SetSaveDataCipher), {"cipher"}).method(ORVEX_METHOD(Public, SetInvitationHandler), {"handler"})
     .property("LiveMatches", ORVEX_METHOD(Public, get_LiveMatches), kNoAccessor)
     .property("TurnMatches", ORVEX_METHOD(Public, get_TurnMatches), kNoAccessor)
     .method(ORVEX_METHOD(Public, ResolveIdAlias), {"id"});
}
