// The interface of a platform client of the games service. The system carries none for the
// device; the placeholder serves inside the editor.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices {

namespace Api { class AchievementRecord; }
namespace Api::Multiplayer { class Invitation; }
class GameServicesSaveListener;

// A pure interface with no ScriptObject base of its own, which is why the factory builds its
// reference from the concrete object. Methods that take a callback or a listener return nothing,
// so their outcome can reach the caller only through that argument.
class GameServicesClient {
public:
    using Str = ScriptRef<ScriptString>;
    using BoolCallback = System::Action<bool>;
    using InvitationHandler = System::Action<ScriptRef<Api::Multiplayer::Invitation>, bool>;
    using SaveDataCipher = System::Func<ScriptRef<ScriptArray>, ScriptRef<ScriptArray>>;

    // Virtual so that deleting through an interface pointer runs the concrete client's destructor.
    virtual ~GameServicesClient() {}
    virtual void Authenticate(const ScriptRef<BoolCallback>& callback, bool silent) = 0;
    virtual bool IsAuthenticated() = 0;
    virtual void SignOut() = 0;
    virtual Str GetUserId() = 0;
    virtual Str GetUserDisplayName() = 0;
    virtual ScriptRef<Api::AchievementRecord> GetAchievement(const Str& achievementId) = 0;
    virtual void UnlockAchievement(const Str& achievementId, const ScriptRef<BoolCallback>& callback) = 0;
    virtual void RevealAchievement(const Str& achievementId, const ScriptRef<BoolCallback>& callback) = 0;
    // Takes a 32-bit step count, while SubmitScore takes a 64-bit score; keep the widths when
    // passing values through.
    virtual void IncrementAchievement(const Str& achievementId, int32_t steps, const ScriptRef<BoolCallback>& callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(const Str& leaderboardId) = 0;
    virtual void SubmitScore(const Str& leaderboardId, int64_t score, const ScriptRef<BoolCallback>& callback) = 0;
    // Slots are addressed by number, and the listener takes the place of the bool callback used by
    // the calls above.
    virtual void SaveSlot(int32_t slot, const ScriptRef<ScriptArray>& data, const ScriptRef<GameServicesSaveListener>& listener) = 0;
    virtual void LoadSlot(int32_t slot, const ScriptRef<GameServicesSaveListener>& listener) = 0;
    // Typed as a plain ScriptObject, as is the turn-based one below, so this interface does not
    // depend on the match client types; a caller has to cast the result.
    virtual ScriptRef<ScriptObject> GetLiveMatchClient() = 0;
    virtual ScriptRef<ScriptObject> GetTurnMatchClient() = 0;
    virtual void SetInvitationHandler(const ScriptRef<InvitationHandler>& handler) = 0;
    // The cipher maps one array to another. A single function is set, with no separate one for the
    // reverse direction.
    virtual void SetSaveDataCipher(const ScriptRef<SaveDataCipher>& cipher) = 0;
};

}  // namespace GameServices
