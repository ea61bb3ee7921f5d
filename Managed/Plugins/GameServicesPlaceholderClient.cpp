/*
 * Implements a client that answers on the spot, without contacting a service or keeping any state.
 * Requests that carry a bool callback go through one shared helper that reports failure, and
 * loading a slot reports failure to its listener. Queries return fixed text or null. The callbacks
 * run inside the request call itself, so a caller must be ready for the answer before the request
 * returns.
 */
#include "Managed/Plugins/GameServicesPlaceholderClient.h"

#include "Managed/Plugins/GameServicesAchievementRecord.h"
#include "Managed/Plugins/GameServicesInvitation.h"
#include "Managed/Plugins/GameServicesSaveListener.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The callback is optional: a null one is skipped, so callers can pass theirs on unchecked. Each
// request calls this once, which gives exactly one answer per callback.
void Refuse(const ScriptRef<GameServices::GameServicesClient::BoolCallback>& callback) {
    if (callback) callback->Invoke(false);
}

}}  // namespace ::ORVEX_FILE_ID

namespace GameServices {

using ORVEX_FILE_ID::Refuse;

// The silent flag is ignored, because both kinds of sign-in are refused.
void GameServicesPlaceholderClient::Authenticate(const ScriptRef<BoolCallback>& callback, bool) { Refuse(callback); }
// The id and the name below are fixed text, returned even though IsAuthenticated is false, so a
// non-null id does not prove a sign-in.
GameServicesClient::Str GameServicesPlaceholderClient::GetUserId() { return "placeholder-user"_s; }
GameServicesClient::Str GameServicesPlaceholderClient::GetUserDisplayName() { return "Placeholder Player"_s; }
// Null for every id, which GameServicesPlatform::ReportProgress takes to mean an unknown
// achievement.
ScriptRef<Api::AchievementRecord> GameServicesPlaceholderClient::GetAchievement(const Str&) { return nullptr; }
void GameServicesPlaceholderClient::UnlockAchievement(const Str&, const ScriptRef<BoolCallback>& callback) { Refuse(callback); }
void GameServicesPlaceholderClient::RevealAchievement(const Str&, const ScriptRef<BoolCallback>& callback) { Refuse(callback); }
void GameServicesPlaceholderClient::IncrementAchievement(const Str&, int32_t, const ScriptRef<BoolCallback>& callback) { Refuse(callback); }
void GameServicesPlaceholderClient::SubmitScore(const Str&, int64_t, const ScriptRef<BoolCallback>& callback) { Refuse(callback); }

// The slot number is handed back unchanged, so a listener serving several slots can tell which
// load failed; the data is null.
void GameServicesPlaceholderClient::LoadSlot(int32_t slot, const ScriptRef<GameServicesSaveListener>& listener) {
    if (listener) listener->OnStateLoaded(false, slot, nullptr);
}

// Each call makes a new list, so what one caller adds is not seen by another.
ScriptRef<System::List<ScriptRef<ScriptObject>>> GameServicesPlaceholderClient::NewList() {
    return New<System::List<ScriptRef<ScriptObject>>>();
}

}  // namespace GameServices

// The strings in braces name the parameters in order and must follow the signatures in the header.
ORVEX_REGISTER(GameServices::GameServicesPlaceholderClient, Plugins::kPluginsImage, "GameServices", "GameServicesPlaceholderClient") {
    c.implements<GameServices::GameServicesClient>()
     .method(ORVEX_METHOD(Public, Authenticate), {"callback", "silent"}).method(ORVEX_METHOD(Public, IsAuthenticated))
     .method(ORVEX_METHOD(Public, SignOut)).method(ORVEX_METHOD(Public, GetUserId)).method(ORVEX_METHOD(Public, GetUserDisplayName))
     .method(ORVEX_METHOD(Public, GetAchievement), {"achievementId"})
     .method(ORVEX_METHOD(Public, UnlockAchievement), {"achievementId", "callback"})
     .method(ORVEX_METHOD(Public, RevealAchievement), {"achievementId", "callback"})
     .method(ORVEX_METHOD(Public, IncrementAchievement), {"achievementId", "steps", "callback"})
     .method(ORVEX_METHOD(Public, ShowAchievementsUI)).method(ORVEX_METHOD(Public, ShowLeaderboardUI), {"leaderboardId"})
     .method(ORVEX_METHOD(Public, SubmitScore), {"leaderboardId", "score", "callback"})
     .method(ORVEX_METHOD(Public, SaveSlot), {"slot", "data", "listener"}).method(ORVEX_METHOD(Public, LoadSlot), {"slot", "listener"})
     .method(ORVEX_METHOD(Public, GetLiveMatchClient)).method(ORVEX_METHOD(Public, GetTurnMatchClient))
     .method(ORVEX_METHOD(Public, SetInvitationHandler), {"handler"}).method(ORVEX_METHOD(Public, SetSaveDataCipher), {"cipher"})
     .method(ORVEX_METHOD(Public, NewList));
}
