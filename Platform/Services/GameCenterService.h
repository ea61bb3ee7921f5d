// The local Game Center stand-in: a local player whose availability, sign-in, age and system
// version are settings; known players with photos; achievements, their descriptions, scores and
// leaderboard titles kept in one file under the application's Library folder. Every request
// completes on the service's worker thread. Nothing leaves the machine.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Device/UserDefaults.h"

// Pixels as 8-bit RGBA rows, top row first.
struct GameCenterImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

struct GameCenterPlayer {
    std::string identifier;
    std::string alias;
    bool isFriend = false;
    GameCenterImage photo;  // empty: the photo request fails
};

struct GameCenterAchievement {
    std::string identifier;
    double percentComplete = 0;
    bool completed = false;
    bool hidden = false;
    int64_t lastReportedDate = 0;  // seconds since 1970-01-01
    bool showsCompletionBanner = false;
};

struct GameCenterAchievementDescription {
    std::string identifier;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int32_t maximumPoints = 0;
    GameCenterImage image;  // kept in memory only; empty: the image request fails
};

struct GameCenterScore {
    std::string category;
    int64_t value = 0;
    int64_t date = 0;  // seconds since 1970-01-01
    std::string formattedValue;
    std::string playerIdentifier;
    int32_t rank = 0;  // 1 is the best; set when loaded
};

// Time scope 0 today, 1 this week, 2 all time; player scope 0 everyone, 1 friends only.
struct GameCenterLeaderboardQuery {
    std::string category;
    int32_t timeScope = 2;
    int32_t playerScope = 0;
    int32_t rangeFrom = 1;
    int32_t rangeLength = 10;
    std::vector<std::string> playerIdentifiers;  // when given: only these players, range ignored
};

struct GameCenterLeaderboardPage {
    std::vector<GameCenterScore> scores;
    bool hasLocalPlayerScore = false;
    GameCenterScore localPlayerScore;
    uint32_t maxRange = 0;  // how many scores the query matches
    std::string title;
};

// Requests a test can make fail.
enum GameCenterRequest : uint32_t {
    kGameCenterLoadFriends = 1u << 0,
    kGameCenterLoadPlayers = 1u << 1,
    kGameCenterLoadDescriptions = 1u << 2,
    kGameCenterLoadAchievements = 1u << 3,
    kGameCenterReportAchievement = 1u << 4,
    kGameCenterResetAchievements = 1u << 5,
    kGameCenterReportScore = 1u << 6,
    kGameCenterLoadScores = 1u << 7,
};

struct GameCenterSettings {
    bool available = true;        // false: the service is missing on this device
    std::string systemVersion;    // empty: the device's OS version
    bool signInSucceeds = true;
    bool underage = false;
    std::string localAlias = "Local Player";
    std::string localIdentifier = "G:0000000001";
    GameCenterImage localPhoto;
    std::vector<GameCenterPlayer> players;  // everyone the service knows besides the local player
    uint32_t failingRequests = 0;           // GameCenterRequest bits
};

struct GameCenterLocalPlayer {
    bool authenticated = false;
    bool underage = false;
    std::string alias;
    std::string identifier;
};

enum class GameCenterViewKind { kAchievements, kLeaderboard };

struct GameCenterViewRequest {
    GameCenterViewKind kind = GameCenterViewKind::kAchievements;
    std::string category;  // leaderboard view; empty: the service's default board
    int32_t timeScope = -1;  // leaderboard view; -1: the service's default
};

inline constexpr char kGameCenterConfigurationFile[] = "GameCenterConfiguration";

class GameCenterService {
public:
    GameCenterService() = default;
    ~GameCenterService();
    GameCenterService(const GameCenterService&) = delete;
    GameCenterService& operator=(const GameCenterService&) = delete;

    // Replaces the settings and signs the local player out; the stored file is read again on
    // the next request.
    void Configure(const GameCenterSettings& settings);
    GameCenterSettings Settings();
    bool Available();
    std::string SystemVersion();
    GameCenterLocalPlayer LocalPlayer();

    // The game's configuration on the service, written to the store.
    void SetAchievementDescriptions(const std::vector<GameCenterAchievementDescription>& descriptions);
    void SetLeaderboardTitle(const std::string& category, const std::string& title);
    std::vector<GameCenterAchievement> StoredAchievements();
    std::vector<GameCenterScore> StoredScores();
    // "<home>/Library/GameCenter/GameCenterStore".
    static std::string StorePath();
    // The game's achievements as the service knows them, shipped in the data folder: served
    // while the store holds no descriptions of its own. False, logged, when it cannot be written.
    static std::string GameConfigurationPath();
    static bool WriteGameConfiguration(const std::string& path, const std::vector<GameCenterAchievementDescription>& descriptions);

    // Completions run on the worker thread; `error` is true when the request failed.
    void Authenticate(std::function<void(bool authenticated)> done);
    void LoadFriendIdentifiers(std::function<void(std::vector<std::string> identifiers, bool error)> done);
    // Unknown identifiers are left out.
    void LoadPlayers(std::vector<std::string> identifiers,
                     std::function<void(std::vector<GameCenterPlayer> players, bool error)> done);
    void LoadPhoto(std::string playerIdentifier, std::function<void(GameCenterImage photo, bool error)> done);
    void LoadAchievementDescriptions(
        std::function<void(std::vector<GameCenterAchievementDescription> descriptions, bool error)> done);
    void LoadDescriptionImage(std::string identifier, std::function<void(GameCenterImage image, bool error)> done);
    void LoadAchievements(std::function<void(std::vector<GameCenterAchievement> achievements, bool error)> done);
    void ReportAchievement(GameCenterAchievement achievement, std::function<void(bool error)> done);
    void ResetAchievements(std::function<void(bool error)> done);
    // The player's best score per category is kept.
    void ReportScore(GameCenterScore score, std::function<void(bool error)> done);
    void LoadScores(GameCenterLeaderboardQuery query,
                    std::function<void(GameCenterLeaderboardPage page, bool error)> done);

    // Standard views: the stand-in records the request; FinishView is the player closing it.
    void ShowView(const GameCenterViewRequest& request, std::function<void()> finished);
    std::vector<GameCenterViewRequest> ShownViews();
    bool ViewIsShowing();
    // Runs the showing view's finish on the worker thread; false when none shows.
    bool FinishView();

    // Blocks until every request made so far has completed.
    void WaitUntilIdle();

private:
    struct Store {
        std::vector<GameCenterAchievement> achievements;
        std::vector<GameCenterAchievementDescription> descriptions;
        std::vector<GameCenterScore> scores;
        std::vector<std::pair<std::string, std::string>> leaderboardTitles;
    };
    void Post(std::function<void()> task);
    void WorkerLoop();
    // Locked callers only.
    Store& LoadedStore();
    void SaveStore();
    bool Fails(GameCenterRequest request) const { return (m_Settings.failingRequests & request) != 0; }
    bool SignedIn() const { return m_Settings.available && m_Authenticated; }
    const GameCenterPlayer* FindPlayer(const std::string& identifier) const;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    GameCenterSettings m_Settings;
    bool m_Authenticated = false;
    bool m_StoreLoaded = false;
    Store m_Store;
    UserDefaults m_StoreFile;
    std::vector<GameCenterViewRequest> m_ShownViews;
    std::function<void()> m_ViewFinished;
    bool m_ViewShowing = false;
    std::deque<std::function<void()>> m_Tasks;
    bool m_Busy = false;
    bool m_Stopping = false;
    std::thread m_Worker;
};

GameCenterService& GetGameCenterService();

// Numeric comparison of dotted versions ("4.10" is above "4.9"); missing parts count as 0.
int CompareSystemVersions(const std::string& a, const std::string& b);
