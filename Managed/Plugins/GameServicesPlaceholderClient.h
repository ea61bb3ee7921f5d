// A games-service client that does nothing: every request answers false or nothing.
#pragma once
#include "Managed/Plugins/GameServicesClient.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace GameServices {

// Fills every slot of the client interface with an inert answer, so code holding a
// GameServicesClient can run without a real service behind it. Trivial answers are given inline,
// and those that need a callback, a listener or text are in the source file. The class has no
// fields, so no call affects a later one.
class GameServicesPlaceholderClient final : public ScriptObject, public GameServicesClient {
    ORVEX_SCRIPT_CLASS(GameServicesPlaceholderClient);
public:
    void Authenticate(const ScriptRef<BoolCallback>& callback, bool silent) override;
    // GameServicesPlatform asks this before it forwards a request, so with this client its own
    // check would already refuse most of them.
    bool IsAuthenticated() override { return false; }
    void SignOut() override {}
    Str GetUserId() override;
    Str GetUserDisplayName() override;
    ScriptRef<Api::AchievementRecord> GetAchievement(const Str& achievementId) override;
    void UnlockAchievement(const Str& achievementId, const ScriptRef<BoolCallback>& callback) override;
    void RevealAchievement(const Str& achievementId, const ScriptRef<BoolCallback>& callback) override;
    void IncrementAchievement(const Str& achievementId, int32_t steps, const ScriptRef<BoolCallback>& callback) override;
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI(const Str&) override {}
    void SubmitScore(const Str& leaderboardId, int64_t score, const ScriptRef<BoolCallback>& callback) override;
    void SaveSlot(int32_t, const ScriptRef<ScriptArray>&, const ScriptRef<GameServicesSaveListener>&) override {}
    void LoadSlot(int32_t slot, const ScriptRef<GameServicesSaveListener>& listener) override;
    ScriptRef<ScriptObject> GetLiveMatchClient() override { return nullptr; }
    ScriptRef<ScriptObject> GetTurnMatchClient() override { return nullptr; }
    void SetInvitationHandler(const ScriptRef<InvitationHandler>&) override {}
    void SetSaveDataCipher(const ScriptRef<SaveDataCipher>&) override {}
    // Not part of the client interface: only code that holds this concrete class can call it.
    ScriptRef<System::List<ScriptRef<ScriptObject>>> NewList();
};

}  // namespace GameServices
