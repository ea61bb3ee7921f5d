// The games service as the engine's social platform: it checks authentication, maps id
// aliases and logs, then hands each request to the platform client. On the device there is no
// client, so authentication fails and every request is refused.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"
#include "Managed/Plugins/GameServicesClient.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"

namespace GameServices {

class GameServicesLocalUser;

class GameServicesPlatform final : public ScriptObject, public OrvexEngine::SocialPlatforms::ISocialService {
    ORVEX_SCRIPT_CLASS(GameServicesPlatform);
public:
    using Str = ScriptRef<ScriptString>;
    using BoolCallback = System::Action<bool>;
    using Social = OrvexEngine::SocialPlatforms::ISocialService;

    static ScriptRef<GameServicesPlatform> get_Instance();
    // Makes the instance the engine's active social platform.
    static ScriptRef<GameServicesPlatform> Activate();
    static bool get_DebugLogEnabled();
    static void set_DebugLogEnabled(bool value);

    // ISocialService, in slot order.
    ScriptRef<OrvexEngine::SocialPlatforms::ISocialLocalUser> get_localUser() override;
    void LoadUsers(const ScriptRef<OrvexEngine::SocialPlatforms::StringArray>& userIds,
                   const ScriptRef<System::Action<ScriptRef<OrvexEngine::SocialPlatforms::UserProfiles>>>& callback) override;
    void ReportProgress(const Str& achievementId, double progress, const ScriptRef<BoolCallback>& callback) override;
    void LoadAchievementDescriptions(
        const ScriptRef<System::Action<ScriptRef<OrvexEngine::SocialPlatforms::AchievementDescriptions>>>& callback) override;
    void LoadAchievements(const ScriptRef<System::Action<ScriptRef<OrvexEngine::SocialPlatforms::Achievements>>>& callback) override;
    ScriptRef<OrvexEngine::SocialPlatforms::IAchievement> CreateAchievement() override;
    void ReportScore(int64_t score, const Str& leaderboardId, const ScriptRef<BoolCallback>& callback) override;
    void LoadScores(const Str& leaderboardId, const ScriptRef<System::Action<ScriptRef<OrvexEngine::SocialPlatforms::Scores>>>& callback) override;
    ScriptRef<OrvexEngine::SocialPlatforms::ISocialLeaderboard> CreateLeaderboard() override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void Authenticate(const ScriptRef<OrvexEngine::SocialPlatforms::ISocialLocalUser>& user, const ScriptRef<BoolCallback>& callback) override;
    void LoadFriends(const ScriptRef<OrvexEngine::SocialPlatforms::ISocialLocalUser>& user, const ScriptRef<BoolCallback>& callback) override;
    void LoadScores(const ScriptRef<OrvexEngine::SocialPlatforms::ISocialLeaderboard>& board, const ScriptRef<BoolCallback>& callback) override;
    bool GetLoading(const ScriptRef<OrvexEngine::SocialPlatforms::ISocialLeaderboard>& board) override;

    void Authenticate(const ScriptRef<BoolCallback>& callback);
    void Authenticate(const ScriptRef<BoolCallback>& callback, bool silent);
    void AddIdAlias(const Str& alias, const Str& id);
    bool IsAuthenticated();
    void SignOut();
    Str GetUserId();
    Str GetUserDisplayName();
    void IncrementAchievement(const Str& achievementId, int32_t steps, const ScriptRef<BoolCallback>& callback);
    void ShowLeaderboardUI(const Str& leaderboardId);
    void SetScreenLeaderboard(const Str& leaderboardId);
    void LoadSlot(int32_t slot, const ScriptRef<GameServicesSaveListener>& listener);
    void SaveSlot(int32_t slot, const ScriptRef<ScriptArray>& data, const ScriptRef<GameServicesSaveListener>& listener);
    void SetSaveDataCipher(const ScriptRef<GameServicesClient::SaveDataCipher>& cipher);
    void SetInvitationHandler(const ScriptRef<GameServicesClient::InvitationHandler>& handler);
    ScriptRef<ScriptObject> get_LiveMatches();
    ScriptRef<ScriptObject> get_TurnMatches();
    // The service id behind an alias; any other id unchanged, null as null.
    Str ResolveIdAlias(const Str& id);

    ScriptRef<GameServicesLocalUser> localUser;
    ScriptRef<GameServicesClient> client;
    ScriptRef<ScriptString> screenLeaderboard;
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptString>>> idAliases;

    static inline ScriptRef<GameServicesPlatform> s_Instance;

private:
    void ctor();
    // False, with an error line and the callback told false, when not authenticated.
    bool Admitted(const char* operation, const ScriptRef<BoolCallback>& callback);
    // False, with an error line, before the first authentication and on the device.
    bool HasClient(const char* operation);
};

}  // namespace GameServices
