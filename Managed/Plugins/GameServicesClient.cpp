/*
 * Publishes the client interface's methods and their parameter names to the script runtime; no
 * client behaviour is implemented here. The header only forward-declares the achievement record,
 * invitation and save listener, so their headers are included here, ahead of the registration that
 * names methods using them.
 */
#include "Managed/Plugins/GameServicesClient.h"

#include "Managed/Plugins/GameServicesAchievementRecord.h"
#include "Managed/Plugins/GameServicesInvitation.h"
#include "Managed/Plugins/GameServicesSaveListener.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// The entries follow the order of the virtual functions in the header. A method added, renamed or
// given other parameters there needs the same change here, since names are listed by hand.
ORVEX_REGISTER(GameServices::GameServicesClient, Plugins::kPluginsImage, "GameServices", "GameServicesClient") {
    c.method(ORVEX_INTERFACE_METHOD(Authenticate), {"callback", "silent"}).method(ORVEX_INTERFACE_METHOD(IsAuthenticated))
     .method(ORVEX_INTERFACE_METHOD(SignOut)).method(ORVEX_INTERFACE_METHOD(GetUserId))
     .method(ORVEX_INTERFACE_METHOD(GetUserDisplayName)).method(ORVEX_INTERFACE_METHOD(GetAchievement), {"achievementId"})
     .method(ORVEX_INTERFACE_METHOD(UnlockAchievement), {"achievementId", "callback"})
     .method(ORVEX_INTERFACE_METHOD(RevealAchievement), {"achievementId", "callback"})
     .method(ORVEX_INTERFACE_METHOD(IncrementAchievement), {"achievementId", "steps", "callback"})
     .method(ORVEX_INTERFACE_METHOD(ShowAchievementsUI)).method(ORVEX_INTERFACE_METHOD(ShowLeaderboardUI), {"leaderboardId"})
     .method(ORVEX_INTERFACE_METHOD(SubmitScore), {"leaderboardId", "score", "callback"})
     .method(ORVEX_INTERFACE_METHOD(SaveSlot), {"slot", "data", "listener"}).method(ORVEX_INTERFACE_METHOD(LoadSlot), {"slot", "listener"})
     .method(ORVEX_INTERFACE_METHOD(GetLiveMatchClient)).method(ORVEX_INTERFACE_METHOD(GetTurnMatchClient))
     .method(ORVEX_INTERFACE_METHOD(SetInvitationHandler), {"handler"}).method(ORVEX_INTERFACE_METHOD(SetSaveDataCipher), {"cipher"});
}
