// The social-platform API that game code sees: the record interfaces, the platform interface,
// the enumerations and the rank range. Interface members are listed in their slot order.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {
class Texture2D;
}

namespace OrvexEngine::SocialPlatforms {

enum class LeaderboardTimeScope : int32_t { Today = 0, Week = 1, AllTime = 2 };
enum class LeaderboardUserScope : int32_t { Global = 0, FriendsOnly = 1 };
enum class SocialUserState : int32_t { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

struct Range {
    int32_t from;
    int32_t count;
};

class IUserProfile;
class IAchievement;
class IAchievementDescription;
class IScore;
using UserProfiles = ScriptArrayOf<ScriptRef<IUserProfile>>;
using Achievements = ScriptArrayOf<ScriptRef<IAchievement>>;
using AchievementDescriptions = ScriptArrayOf<ScriptRef<IAchievementDescription>>;
using Scores = ScriptArrayOf<ScriptRef<IScore>>;
using StringArray = ScriptArrayOf<ScriptRef<ScriptString>>;
using BoolCallback = System::Action<bool>;

class IUserProfile {
public:
    virtual ~IUserProfile() {}
    virtual ScriptRef<ScriptString> get_userName() = 0;
    virtual ScriptRef<ScriptString> get_id() = 0;
    virtual bool get_isFriend() = 0;
    virtual SocialUserState get_state() = 0;
    virtual ScriptRef<Texture2D> get_image() = 0;
};

class ISocialLocalUser : public IUserProfile {
public:
    virtual void Authenticate(const ScriptRef<BoolCallback>& callback) = 0;
    virtual void LoadFriends(const ScriptRef<BoolCallback>& callback) = 0;
    virtual ScriptRef<UserProfiles> get_friends() = 0;
    virtual bool get_authenticated() = 0;
    virtual bool get_underage() = 0;
};

class IAchievement {
public:
    virtual ~IAchievement() {}
    virtual void ReportProgress(const ScriptRef<BoolCallback>& callback) = 0;
    virtual ScriptRef<ScriptString> get_id() = 0;
    virtual void set_id(const ScriptRef<ScriptString>& value) = 0;
    virtual double get_percentCompleted() = 0;
    virtual void set_percentCompleted(double value) = 0;
    virtual bool get_completed() = 0;
    virtual bool get_hidden() = 0;
    virtual System::DateTime get_lastReportedDate() = 0;
};

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() {}
    virtual ScriptRef<ScriptString> get_id() = 0;
    virtual void set_id(const ScriptRef<ScriptString>& value) = 0;
    virtual ScriptRef<ScriptString> get_title() = 0;
    virtual ScriptRef<ScriptString> get_achievedDescription() = 0;
    virtual ScriptRef<ScriptString> get_unachievedDescription() = 0;
    virtual bool get_hidden() = 0;
    virtual int32_t get_points() = 0;
};

class IScore {
public:
    virtual ~IScore() {}
    virtual void ReportScore(const ScriptRef<BoolCallback>& callback) = 0;
    virtual ScriptRef<ScriptString> get_leaderboardID() = 0;
    virtual void set_leaderboardID(const ScriptRef<ScriptString>& value) = 0;
    virtual int64_t get_value() = 0;
    virtual void set_value(int64_t value) = 0;
    virtual System::DateTime get_date() = 0;
    virtual ScriptRef<ScriptString> get_formattedValue() = 0;
    virtual ScriptRef<ScriptString> get_userID() = 0;
    virtual int32_t get_rank() = 0;
};

class ISocialLeaderboard {
public:
    virtual ~ISocialLeaderboard() {}
    virtual ScriptRef<ScriptString> get_id() = 0;
    virtual void set_id(const ScriptRef<ScriptString>& value) = 0;
    virtual LeaderboardUserScope get_userScope() = 0;
    virtual void set_userScope(LeaderboardUserScope value) = 0;
    virtual Range get_range() = 0;
    virtual void set_range(Range value) = 0;
    virtual LeaderboardTimeScope get_timeScope() = 0;
    virtual void set_timeScope(LeaderboardTimeScope value) = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() {}
    virtual ScriptRef<ISocialLocalUser> get_localUser() = 0;
    virtual void LoadUsers(const ScriptRef<StringArray>& userIDs, const ScriptRef<System::Action<ScriptRef<UserProfiles>>>& callback) = 0;
    virtual void ReportProgress(const ScriptRef<ScriptString>& achievementID, double progress,
                                const ScriptRef<BoolCallback>& callback) = 0;
    virtual void LoadAchievementDescriptions(const ScriptRef<System::Action<ScriptRef<AchievementDescriptions>>>& callback) = 0;
    virtual void LoadAchievements(const ScriptRef<System::Action<ScriptRef<Achievements>>>& callback) = 0;
    virtual ScriptRef<IAchievement> CreateAchievement() = 0;
    virtual void ReportScore(int64_t score, const ScriptRef<ScriptString>& board, const ScriptRef<BoolCallback>& callback) = 0;
    virtual void LoadScores(const ScriptRef<ScriptString>& leaderboardID, const ScriptRef<System::Action<ScriptRef<Scores>>>& callback) = 0;
    virtual ScriptRef<ISocialLeaderboard> CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void Authenticate(const ScriptRef<ISocialLocalUser>& user, const ScriptRef<BoolCallback>& callback) = 0;
    virtual void LoadFriends(const ScriptRef<ISocialLocalUser>& user, const ScriptRef<BoolCallback>& callback) = 0;
    virtual void LoadScores(const ScriptRef<ISocialLeaderboard>& board, const ScriptRef<BoolCallback>& callback) = 0;
    virtual bool GetLoading(const ScriptRef<ISocialLeaderboard>& board) = 0;
};

// The one default id text: profiles, scores and the local-user getter share it.
inline constexpr const char* kDefaultUserID = "0";

}  // namespace OrvexEngine::SocialPlatforms
