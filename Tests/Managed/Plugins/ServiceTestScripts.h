// Script classes of the test assembly for the service-binding tests: a behaviour and a static
// hook that write down what they hear, and actions that record their runs.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/GameServicesClient.h"
#include "Managed/Plugins/GameServicesSaveListener.h"
#include "Managed/Plugins/iCloudDocument.h"

namespace TestScripts {

class ServiceRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ServiceRecorder);
public:
    static std::vector<std::string>& Heard();
    // What was heard since the last take.
    static std::vector<std::string> TakeHeard();

    // "<object name>:<text>".
    void HearText(const ScriptRef<ScriptString>& text);
    void HearNothing();
    // "static:<text>".
    static void HearStatic(const ScriptRef<ScriptString>& text);
    static void HearFlag(bool value);
    // "keys a,b" and "documents <count>" with each document's text after it.
    static void HearKeys(const ScriptRef<System::List<ScriptRef<ScriptObject>>>& keys);
    static void HearDocuments(const ScriptRef<Plugins::iCloudDocument::Documents>& documents);
    static void HearIdentity();
    // "action 1", "action 2"; the second also enqueues the first on the dispatcher.
    static void FirstAction();
    static void SecondAction();
    static void ChainedAction();
    // Queue "action 1" on the games-service dispatcher of the first-pass module, or of the helper module.
    static void QueueFirstOnFirstPass();
    static void QueueFirstOnHelper();
    static void FailingAction();
};

// A signed-in games-service client that writes each request down ("unlock X", "increment X 2")
// and answers GetAchievement with `achievement`.
class ServiceTestClient final : public ScriptObject, public GameServices::GameServicesClient {
    ORVEX_SCRIPT_CLASS(ServiceTestClient);
public:
    void Authenticate(const ScriptRef<BoolCallback>& callback, bool silent) override;
    bool IsAuthenticated() override { return true; }
    void SignOut() override;
    Str GetUserId() override;
    Str GetUserDisplayName() override;
    ScriptRef<GameServices::Api::AchievementRecord> GetAchievement(const Str& achievementId) override;
    void UnlockAchievement(const Str& achievementId, const ScriptRef<BoolCallback>& callback) override;
    void RevealAchievement(const Str& achievementId, const ScriptRef<BoolCallback>& callback) override;
    void IncrementAchievement(const Str& achievementId, int32_t steps, const ScriptRef<BoolCallback>& callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const Str& leaderboardId) override;
    void SubmitScore(const Str& leaderboardId, int64_t score, const ScriptRef<BoolCallback>& callback) override;
    void SaveSlot(int32_t slot, const ScriptRef<ScriptArray>& data, const ScriptRef<GameServices::GameServicesSaveListener>& listener) override;
    void LoadSlot(int32_t slot, const ScriptRef<GameServices::GameServicesSaveListener>& listener) override;
    ScriptRef<ScriptObject> GetLiveMatchClient() override { return nullptr; }
    ScriptRef<ScriptObject> GetTurnMatchClient() override { return nullptr; }
    void SetInvitationHandler(const ScriptRef<InvitationHandler>&) override {}
    void SetSaveDataCipher(const ScriptRef<SaveDataCipher>&) override {}

    ScriptRef<GameServices::Api::AchievementRecord> achievement;
};

// A save-slot listener that writes down "loaded <success> <slot>" and "saved <success> <slot>".
class ServiceSaveListener final : public ScriptObject, public GameServices::GameServicesSaveListener {
    ORVEX_SCRIPT_CLASS(ServiceSaveListener);
public:
    void OnStateLoaded(bool success, int32_t slot, const ScriptRef<ScriptArray>& data) override;
    void OnStateSaved(bool success, int32_t slot) override;
};

// The game objects and script assets a test made by adding script components from managed code
// (the shared host, the managers, the helper objects and their scripts): made on construction,
// it destroys on Sweep whatever appeared since, objects first, then the scripts they used, and
// hands back the kept-over-level-loads list, which outlives the memory manager.
class MadeObjectsSweep {
public:
    MadeObjectsSweep();
    void Sweep();

private:
    std::vector<int> m_GameObjects;
    std::vector<int> m_Scripts;
};

}  // namespace TestScripts
