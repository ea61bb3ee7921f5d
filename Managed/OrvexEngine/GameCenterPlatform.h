// Game Center as the social platform. Each request keeps the caller's callback in a static
// slot; the engine finishes the request by calling the named static methods below (records
// first, then the finishing callback, all on the main thread).
#pragma once
#include "Managed/OrvexEngine/GameCenterRecords.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine::SocialPlatforms {
class SocialLocalUser;
}

namespace OrvexEngine::SocialPlatforms::GameCenter {

// Forward declarations are enough for this and SocialLocalUser because the header names them only
// inside ScriptRef and List types.
class GcLeaderboard;

// The pending callbacks and collected results are static, so every instance shares them. There is
// one slot per kind of request, so only one callback of a kind can be held at a time: whatever is
// stored in a slot next replaces the callback that was waiting there.
class GameCenterPlatform final : public ScriptObject, public ISocialService {
    ORVEX_SCRIPT_CLASS(GameCenterPlatform);
public:
    using ProfilesCallback = System::Action<ScriptRef<UserProfiles>>;
    using DescriptionsCallback = System::Action<ScriptRef<AchievementDescriptions>>;
    using AchievementsCallback = System::Action<ScriptRef<Achievements>>;
    using ScoresCallback = System::Action<ScriptRef<Scores>>;
    using AchievementRecords = ScriptArrayOf<GcAchievementData>;
    using ScoreRecords = ScriptArrayOf<GcScoreData>;

    // ISocialService, in slot order.
    ScriptRef<ISocialLocalUser> get_localUser() override;
    void LoadUsers(const ScriptRef<StringArray>& userIDs, const ScriptRef<ProfilesCallback>& callback) override;
    void ReportProgress(const ScriptRef<ScriptString>& id, double progress, const ScriptRef<BoolCallback>& callback) override;
    void LoadAchievementDescriptions(const ScriptRef<DescriptionsCallback>& callback) override;
    void LoadAchievements(const ScriptRef<AchievementsCallback>& callback) override;
    ScriptRef<IAchievement> CreateAchievement() override;
    void ReportScore(int64_t score, const ScriptRef<ScriptString>& board, const ScriptRef<BoolCallback>& callback) override;
    // This overload hands the scores themselves to the callback. The overload taking a leaderboard
    // reports only a bool, and the two kinds of callback have separate slots.
    void LoadScores(const ScriptRef<ScriptString>& category, const ScriptRef<ScoresCallback>& callback) override;
    ScriptRef<ISocialLeaderboard> CreateLeaderboard() override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void Authenticate(const ScriptRef<ISocialLocalUser>& user, const ScriptRef<BoolCallback>& callback) override;
    void LoadFriends(const ScriptRef<ISocialLocalUser>& user, const ScriptRef<BoolCallback>& callback) override;
    void LoadScores(const ScriptRef<ISocialLeaderboard>& board, const ScriptRef<BoolCallback>& callback) override;
    bool GetLoading(const ScriptRef<ISocialLeaderboard>& board) override;

    static void ResetAllAchievements(const ScriptRef<BoolCallback>& callback);
    // Static, so a particular board can be shown without an instance, unlike the parameterless
    // override of the same name.
    static void ShowLeaderboardUI(const ScriptRef<ScriptString>& leaderboardID, LeaderboardTimeScope timeScope);
    static void ShowDefaultAchievementCompletionBanner(bool value);

    // Called by the engine by name.
    static void AuthenticateCallbackWrapper(int32_t result);
    // Friends arrive piecemeal: the size first, then one call per record, and the finishing
    // callback last. The later calls index the array sized here, so this one has to come before
    // them.
    static void ClearFriends(int32_t size);
    // The record comes by value and number is its position in the friends array, counted from zero
    // like any array index.
    static void SetFriends(GcUserProfileData data, int32_t number);
    // A picture can arrive in its own call as well as in the image field of the record, with
    // number naming the entry it belongs to.
    static void SetFriendImage(const ScriptRef<Texture2D>& texture, int32_t number);
    // The outcome arrives as an int32_t while the friends slot holds a BoolCallback, so it has to
    // become a bool before the caller sees it.
    static void TriggerFriendsCallbackWrapper(int32_t result);
    static void FriendsCallbackWrapper(int32_t result);
    static void ClearUsers(int32_t size);
    static void SetUser(GcUserProfileData data, int32_t number);
    static void SetUserImage(const ScriptRef<Texture2D>& texture, int32_t number);
    // Takes no result, because what a ProfilesCallback receives is the array of profiles gathered
    // by the calls before it.
    static void TriggerUsersCallbackWrapper();
    static void ClearAchievementDescriptions(int32_t size);
    static void SetAchievementDescription(GcAchievementDescriptionData data, int32_t number);
    static void SetAchievementDescriptionImage(const ScriptRef<Texture2D>& texture, int32_t number);
    static void TriggerAchievementDescriptionCallback();
    // Achievements come as one complete array, so there is no sizing or per-record step as there
    // is for friends, users and achievement descriptions.
    static void AchievementCallbackWrapper(const ScriptRef<AchievementRecords>& result);
    static void ProgressCallbackWrapper(bool success);
    static void ScoreCallbackWrapper(bool success);
    static void ScoreLoaderCallbackWrapper(const ScriptRef<ScoreRecords>& result);
    static void LeaderboardCallbackWrapper(bool success);
    static void TriggerResetAchievementCallback(bool result);

    // Static inline members are defined here in the header, once for the whole program, and need
    // no definition in a source file.
    static inline ScriptRef<BoolCallback> s_AuthenticateCallback;
    static inline ScriptRef<BoolCallback> s_FriendsCallback;
    static inline ScriptRef<ProfilesCallback> s_UsersCallback;
    static inline ScriptRef<DescriptionsCallback> s_AchievementDescriptionLoaderCallback;
    static inline ScriptRef<AchievementsCallback> s_AchievementLoaderCallback;
    static inline ScriptRef<BoolCallback> s_ProgressCallback;
    static inline ScriptRef<BoolCallback> s_ScoreCallback;
    static inline ScriptRef<ScoresCallback> s_ScoreLoaderCallback;
    static inline ScriptRef<BoolCallback> s_LeaderboardCallback;
    static inline ScriptRef<BoolCallback> s_ResetAchievements;
    // These three arrays outlive a single engine call: they are filled over several calls and read
    // by the finishing one.
    static inline ScriptRef<AchievementDescriptions> s_AchievementDescriptions;
    static inline ScriptRef<UserProfiles> s_Friends;
    static inline ScriptRef<UserProfiles> s_Users;
    static inline ScriptRef<SocialLocalUser> m_LocalUser;
    static inline ScriptRef<System::List<ScriptRef<GcLeaderboard>>> m_GcBoards;

private:
    static void EnsureStaticFields();
    bool VerifyAuthentication();
    static void PopulateLocalUser();
    // Sizes the array as the engine announced: a new one when absent or of another length.
    static void SizeProfiles(ScriptRef<UserProfiles>& profiles, int32_t size);
    // The array reference is const here because only an element changes, whereas SizeProfiles
    // takes it non-const so that it can put a new array in its place.
    static void SetProfile(const ScriptRef<UserProfiles>& profiles, const GcUserProfileData& data, int32_t number);
    static void SetProfileImage(const ScriptRef<UserProfiles>& profiles, const ScriptRef<Texture2D>& texture, int32_t number);
};

}  // namespace OrvexEngine::SocialPlatforms::GameCenter
