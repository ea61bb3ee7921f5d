/*
 * Plays the game service locally: requests are queued and run one at a time on a single worker
 * thread, which answers each through its `done` callback. One mutex guards the settings, the
 * sign-in flag, the store, the view state and the queue, and callbacks run after it is released,
 * so they may call the service again. Achievements, descriptions, scores and board titles are read
 * from a user-defaults file on first use after Configure, kept in memory, and written back whole
 * after a change. Most requests check SignedIn() first and answer with an error when it is false,
 * so Authenticate comes before them.
 */
#include "Platform/Services/GameCenterService.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/Services/StateFileText.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int64_t kSecondsPerDay = 86400;

// The device's date at the call, before the work goes to the worker: a headless run's dates are its
// virtual clock's, whenever the worker gets to them.
int64_t DeviceDateSeconds() { return static_cast<int64_t>(GetDeviceClock().CurrentDate()); }

// The store is a user-defaults file of indexed records: "<kind>.<index>.<field>".
std::string Key(const char* kind, size_t index, const char* field) {
    // Key("score", 2, "date") gives "score.2.date". RecordIndices takes the same shape apart, so
    // the two change together.
    return std::string(kind) + "." + std::to_string(index) + "." + field;
}

// Numbers are kept as decimal text; flags come through here as 0 or 1.
void SetInt(UserDefaults& file, const std::string& key, int64_t number) { SetStateText(file, key, std::to_string(number)); }

void SetDouble(UserDefaults& file, const std::string& key, double number) {
    char text[40];
    // Seventeen significant digits bring back the very same double: 33.3 is written as
    // 33.299999999999997 and reads as 33.3 again. Fewer digits could round a progress just under
    // 100 up to 100, which counts as completed.
    std::snprintf(text, sizeof(text), "%.17g", number);
    SetStateText(file, key, text);
}

// A missing line and text that starts with no number both read as 0, and strtoll holds a number
// beyond 64 bits at the nearest end.
int64_t Int(const UserDefaults& file, const std::string& key) {
    const std::string* text = StateText(file, key);
    return text != nullptr ? std::strtoll(text->c_str(), nullptr, 10) : 0;
}

// strtod also accepts the text "nan", which is why LoadedStore tests the stored progress before
// using it.
double Double(const UserDefaults& file, const std::string& key) {
    const std::string* text = StateText(file, key);
    return text != nullptr ? std::strtod(text->c_str(), nullptr) : 0.0;
}

// An absent field reads the same as a stored empty one. Where the difference matters, as for a
// score's value, LoadedStore asks StateText itself.
std::string TextOr(const UserDefaults& file, const std::string& key) {
    const std::string* text = StateText(file, key);
    return text != nullptr ? *text : std::string();
}

// The indices of the records whose `field` is stored, in order. A record whose line was damaged is
// missing from a file that is otherwise read whole; counting up to the first gap would drop every
// record after it, and the next save would drop them from the file too.
std::vector<size_t> RecordIndices(const UserDefaults& file, const char* kind, const char* field) {
    // For "score" and "category" these are "score." and ".category", so "score.12.category" leaves
    // "12" between them.
    const std::string prefix = std::string(kind) + ".", suffix = std::string(".") + field;
    std::vector<size_t> indices;
    for (const std::string& key : file.Keys()) {
        // The length test comes first because prefix and suffix may share a dot: "score.category"
        // starts with "score." and ends with ".category", yet its 14 characters are fewer than the
        // 15 of both, and the length computed for substr below would wrap around.
        if (key.size() <= prefix.size() + suffix.size() || key.compare(0, prefix.size(), prefix) != 0 ||
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0 || StateText(file, key) == nullptr)
            continue;
        const std::string digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
        // Nine digits fit an unsigned long on every platform, so std::stoul cannot throw for a
        // number out of range.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const size_t index = std::stoul(digits);
        // "007" would parse to 7, and Key would then read the fields of record 7, perhaps a second
        // time.
        if (std::to_string(index) == digits) indices.push_back(index);  // only the writer's own numbering
    }
    // Sorted as numbers, which restores the order the records were saved in; as text, 10 would
    // come before 2.
    std::sort(indices.begin(), indices.end());
    return indices;
}

// Serves both the player's store and the game's configuration file, which therefore share one
// record format. The image is not part of a record, so it keeps its default here.
std::vector<GameCenterAchievementDescription> ReadDescriptions(const UserDefaults& file) {
    std::vector<GameCenterAchievementDescription> descriptions;
    for (const size_t i : RecordIndices(file, "description", "id")) {
        GameCenterAchievementDescription d;
        d.identifier = TextOr(file, Key("description", i, "id"));
        d.title = TextOr(file, Key("description", i, "title"));
        d.achievedDescription = TextOr(file, Key("description", i, "achieved"));
        d.unachievedDescription = TextOr(file, Key("description", i, "unachieved"));
        d.hidden = Int(file, Key("description", i, "hidden")) != 0;
        // A stored count beyond 32 bits holds at the nearest end; its low 32 bits read as another number.
        d.maximumPoints = static_cast<int32_t>(std::clamp<int64_t>(Int(file, Key("description", i, "points")), INT32_MIN, INT32_MAX));
        descriptions.push_back(d);
    }
    return descriptions;
}

// Records are numbered from 0 by their place in the list. Callers remove the old keys first: two
// descriptions written over three would otherwise leave "description.2.*" behind, to be read as a
// live record.
void WriteDescriptions(UserDefaults& file, const std::vector<GameCenterAchievementDescription>& descriptions) {
    for (size_t i = 0; i < descriptions.size(); ++i) {
        const GameCenterAchievementDescription& d = descriptions[i];
        SetStateText(file, Key("description", i, "id"), d.identifier);
        SetStateText(file, Key("description", i, "title"), d.title);
        SetStateText(file, Key("description", i, "achieved"), d.achievedDescription);
        SetStateText(file, Key("description", i, "unachieved"), d.unachievedDescription);
        SetInt(file, Key("description", i, "hidden"), d.hidden);
        SetInt(file, Key("description", i, "points"), d.maximumPoints);
    }
}

// Against the scope's start, so a stored date at either end of the range cannot overflow.
bool InTimeScope(int64_t date, int32_t timeScope, int64_t now) {
    // The start itself is outside the scope. With now at 1000000 the day begins after 913600, so a
    // date of 913600 is out and 913601 is in.
    if (timeScope == 0) return date > now - kSecondsPerDay;
    if (timeScope == 1) return date > now - 7 * kSecondsPerDay;
    // Any other scope value takes in all dates.
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// Compares dotted versions number by number and answers -1, 0 or 1. "9.3" comes before "10.0"
// because 9 is less than 10, where a text comparison would say the opposite.
int CompareSystemVersions(const std::string& a, const std::string& b) {
    const char* left = a.c_str();
    const char* right = b.c_str();
    // Runs until both texts end, and strtol reads 0 at the end of the shorter one. So "6" equals
    // "6.0", while "6" against "6.0.1" compares 6 with 6, 0 with 0, then 0 with 1, and gives -1.
    while (*left != '\0' || *right != '\0') {
        char* leftEnd = nullptr;
        char* rightEnd = nullptr;
        const long l = std::strtol(left, &leftEnd, 10);
        const long r = std::strtol(right, &rightEnd, 10);
        if (l != r) return l < r ? -1 : 1;
        // Steps over a dot, stays put at the terminator, and skips one character when strtol could
        // read nothing, or the loop would never end. In "4b2" the first pass reads 4 and stops on
        // the b, the second reads 0 there and skips it, the third reads 2.
        left = *leftEnd == '.' ? leftEnd + 1 : leftEnd + (*leftEnd != '\0' && leftEnd == left);
        right = *rightEnd == '.' ? rightEnd + 1 : rightEnd + (*rightEnd != '\0' && rightEnd == right);
    }
    return 0;
}

GameCenterService::~GameCenterService() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Set under the mutex, so the worker cannot test the flag, miss the change and then sleep
        // through the notification.
        m_Stopping = true;
    }
    m_Changed.notify_all();
    // The worker first runs the tasks still queued, and they use this object, so it is joined
    // before any member is destroyed. Without a Post there was never a thread to join.
    if (m_Worker.joinable()) m_Worker.join();
}

std::string GameCenterService::StorePath() {
    return PathJoin(PathJoin(DeviceLibraryFolder(), "GameCenter"), "GameCenterStore");
}

std::string GameCenterService::GameConfigurationPath() { return PathJoin(DeviceDataFolder(), kGameCenterConfigurationFile); }

bool GameCenterService::WriteGameConfiguration(const std::string& path,
                                               const std::vector<GameCenterAchievementDescription>& descriptions) {
    UserDefaults file;
    file.Open(path);
    // The file is to hold the given descriptions alone, so whatever it held before goes first.
    for (const std::string& key : file.Keys()) file.Remove(key);
    ORVEX_FILE_ID::WriteDescriptions(file, descriptions);
    return file.Save();
}

// Starts over under the new settings: sign-in is lost, the store is read from its file at next
// use, and a view still showing is forgotten without its callback being called. Tasks already
// queued are kept and run against the new settings.
void GameCenterService::Configure(const GameCenterSettings& settings) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Settings = settings;
    m_Authenticated = false;
    m_StoreLoaded = false;
    m_Store = Store();
    m_ShownViews.clear();
    m_ViewFinished = nullptr;
    m_ViewShowing = false;
}

GameCenterSettings GameCenterService::Settings() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Settings;
}

bool GameCenterService::Available() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Settings.available;
}

std::string GameCenterService::SystemVersion() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // An empty version in the settings stands for the device's own.
    return m_Settings.systemVersion.empty() ? GetDevice().Profile().osVersion : m_Settings.systemVersion;
}

GameCenterLocalPlayer GameCenterService::LocalPlayer() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    GameCenterLocalPlayer player;
    // SignedIn is called with m_Mutex held, here and in the requests below. The mutex is not
    // recursive, so SignedIn must not lock it.
    player.authenticated = SignedIn();
    // Signed out, the caller gets a default player, without the configured alias or identifier.
    if (!player.authenticated) return player;
    player.underage = m_Settings.underage;
    player.alias = m_Settings.localAlias;
    player.identifier = m_Settings.localIdentifier;
    return player;
}

// The caller holds m_Mutex, and the reference points into m_Store, so it is good only while the
// lock is held; what leaves the service is copied first.
GameCenterService::Store& GameCenterService::LoadedStore() {
    using namespace ORVEX_FILE_ID;
    if (m_StoreLoaded) return m_Store;
    // Set before reading, so the file is read once per Configure even if the read goes badly; from
    // then on the copy in memory counts.
    m_StoreLoaded = true;
    m_Store = Store();
    UserDefaults& file = m_StoreFile;
    const bool whole = file.Open(StorePath());  // a damaged file is logged and its whole entries read
    for (const size_t i : RecordIndices(file, "achievement", "id")) {
        GameCenterAchievement a;
        a.identifier = TextOr(file, Key("achievement", i, "id"));
        a.percentComplete = Double(file, Key("achievement", i, "percent"));
        // NaN compares false with everything, so neither the test for completion nor the rule that
        // progress only rises could work with it. A record left out here is also gone from the
        // file after the next save.
        if (std::isnan(a.percentComplete)) {
            ErrorString("Game Center: the stored progress of the achievement \"" + a.identifier + "\" is no number; it is left out.");
            continue;
        }
        // The flag and a full progress are saved together; either one left by a damaged file still
        // says the achievement was earned, and the service would never hear it again to mend it.
        a.completed = Int(file, Key("achievement", i, "completed")) != 0 || a.percentComplete >= 100.0;
        // With the flag stored as 1 and the percent line lost, the progress read as 0 and is
        // raised to 100 here.
        if (a.completed) a.percentComplete = std::max(a.percentComplete, 100.0);
        a.hidden = Int(file, Key("achievement", i, "hidden")) != 0;
        a.lastReportedDate = Int(file, Key("achievement", i, "date"));
        m_Store.achievements.push_back(a);
    }
    m_Store.descriptions = ReadDescriptions(file);
    // A player the service has not met yet is served the game's own achievements, and a damaged
    // store gets back from them the ones its damage cost.
    if (m_Store.descriptions.empty() || !whole) {
        // Shipped descriptions are matched by identifier and appended, so a description the
        // player's store already holds wins over the shipped one. The added ones reach the
        // player's file with the next save.
        UserDefaults configuration;
        if (configuration.Open(GameConfigurationPath()))
            for (const GameCenterAchievementDescription& shipped : ReadDescriptions(configuration))
                if (std::none_of(m_Store.descriptions.begin(), m_Store.descriptions.end(),
                                 [&](const GameCenterAchievementDescription& d) { return d.identifier == shipped.identifier; }))
                    m_Store.descriptions.push_back(shipped);
    }
    for (const size_t i : RecordIndices(file, "score", "category")) {
        GameCenterScore s;
        s.category = TextOr(file, Key("score", i, "category"));
        s.date = Int(file, Key("score", i, "date"));
        s.formattedValue = TextOr(file, Key("score", i, "formatted"));
        s.playerIdentifier = TextOr(file, Key("score", i, "player"));
        // The formatted text is the value's own digits, saved beside it: a damaged file that lost
        // the value line still holds the best, which would otherwise read 0 and fall to a lower report.
        const std::string* value = StateText(file, Key("score", i, "value"));
        // The value is asked for directly because Int() would turn a lost line into 0, which is
        // also a valid score.
        if (value == nullptr && s.formattedValue.empty()) {
            ErrorString("Game Center: the stored score of the board \"" + s.category + "\" has lost its value; it is left out.");
            continue;
        }
        // With the value line lost and "1200" as the formatted text, the score is still 1200.
        s.value = std::strtoll((value != nullptr ? *value : s.formattedValue).c_str(), nullptr, 10);
        // The reverse repair: a lost formatted text is rebuilt from the value.
        if (s.formattedValue.empty()) s.formattedValue = std::to_string(s.value);
        m_Store.scores.push_back(s);
    }
    for (const size_t i : RecordIndices(file, "leaderboard", "category"))
        m_Store.leaderboardTitles.emplace_back(TextOr(file, Key("leaderboard", i, "category")),
                                               TextOr(file, Key("leaderboard", i, "title")));
    return m_Store;
}

// Through the file as loaded, not read again: a damaged one is reported once and set aside.
void GameCenterService::SaveStore() {
    using namespace ORVEX_FILE_ID;
    // Callers hold m_Mutex and have gone through LoadedStore() first. An unloaded m_Store is empty
    // and would be written over the player's records.
    UserDefaults& file = m_StoreFile;
    // Indices are positions in the vectors, so old keys cannot be kept: after ResetAchievements
    // the "achievement.*" lines of the earlier save would otherwise come back at the next load.
    for (const std::string& key : file.Keys()) file.Remove(key);
    for (size_t i = 0; i < m_Store.achievements.size(); ++i) {
        const GameCenterAchievement& a = m_Store.achievements[i];
        SetStateText(file, Key("achievement", i, "id"), a.identifier);
        SetDouble(file, Key("achievement", i, "percent"), a.percentComplete);
        SetInt(file, Key("achievement", i, "completed"), a.completed);
        SetInt(file, Key("achievement", i, "hidden"), a.hidden);
        SetInt(file, Key("achievement", i, "date"), a.lastReportedDate);
    }
    WriteDescriptions(file, m_Store.descriptions);
    for (size_t i = 0; i < m_Store.scores.size(); ++i) {
        const GameCenterScore& s = m_Store.scores[i];
        SetStateText(file, Key("score", i, "category"), s.category);
        SetInt(file, Key("score", i, "value"), s.value);
        SetInt(file, Key("score", i, "date"), s.date);
        SetStateText(file, Key("score", i, "formatted"), s.formattedValue);
        SetStateText(file, Key("score", i, "player"), s.playerIdentifier);
    }
    for (size_t i = 0; i < m_Store.leaderboardTitles.size(); ++i) {
        SetStateText(file, Key("leaderboard", i, "category"), m_Store.leaderboardTitles[i].first);
        SetStateText(file, Key("leaderboard", i, "title"), m_Store.leaderboardTitles[i].second);
    }
    file.Save();  // temporary file, then rename
}

// Replaces the whole list and saves on the calling thread, without going through the worker's
// queue.
void GameCenterService::SetAchievementDescriptions(const std::vector<GameCenterAchievementDescription>& descriptions) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadedStore().descriptions = descriptions;
    SaveStore();
}

void GameCenterService::SetLeaderboardTitle(const std::string& category, const std::string& title) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto& titles = LoadedStore().leaderboardTitles;
    auto found = std::find_if(titles.begin(), titles.end(), [&](const auto& entry) { return entry.first == category; });
    // A category keeps one entry: setting its title again rewrites it in place.
    if (found != titles.end()) found->second = title;
    else titles.emplace_back(category, title);
    SaveStore();
}

std::vector<GameCenterAchievement> GameCenterService::StoredAchievements() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Returned by value, since the worker may change the store as soon as the lock is released.
    return LoadedStore().achievements;
}

std::vector<GameCenterScore> GameCenterService::StoredScores() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return LoadedStore().scores;
}

// The pointer leads into m_Settings.players and lasts until Configure replaces the settings, so
// callers hold m_Mutex and copy what they need. The local player is found only if listed there
// too.
const GameCenterPlayer* GameCenterService::FindPlayer(const std::string& identifier) const {
    for (const GameCenterPlayer& player : m_Settings.players)
        if (player.identifier == identifier) return &player;
    return nullptr;
}

void GameCenterService::Post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Tasks.push_back(std::move(task));
        // The worker starts with the first task. Testing and starting under the lock keeps two
        // callers from each starting one.
        if (!m_Worker.joinable()) m_Worker = std::thread([this] { WorkerLoop(); });
    }
    // The worker and WaitUntilIdle wait on the same condition, so waking just one waiter could
    // wake the wrong one.
    m_Changed.notify_all();
}

void GameCenterService::WorkerLoop() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_Stopping || !m_Tasks.empty(); });
        // An empty queue after the wait means the service is stopping. While tasks remain the loop
        // goes on, so every queued request still gets its answer.
        if (m_Tasks.empty()) return;
        std::function<void()> task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        // Set under the same lock as the pop, so WaitUntilIdle cannot find an empty queue while
        // its last task is still to run.
        m_Busy = true;
        // Tasks lock m_Mutex themselves, and their callbacks may post more work; running them
        // under the lock would deadlock.
        lock.unlock();
        task();
        lock.lock();
        m_Busy = false;
        m_Changed.notify_all();
    }
}

// Also waits for work that a callback posts, since m_Busy stays set until the callback returns. It
// must not be called from a task or a `done` callback, where it would wait for itself.
void GameCenterService::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Tasks.empty() && !m_Busy; });
}

// The callback runs on the worker thread, here and in the requests below. It is called without a
// test, so it must not be an empty function.
void GameCenterService::Authenticate(std::function<void(bool authenticated)> done) {
    Post([this, done] {
        bool authenticated;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // Assigned either way, so a failed attempt also ends an earlier sign-in.
            m_Authenticated = m_Settings.available && m_Settings.signInSucceeds;
            authenticated = m_Authenticated;
        }
        done(authenticated);
    });
}

void GameCenterService::LoadFriendIdentifiers(std::function<void(std::vector<std::string>, bool)> done) {
    Post([this, done] {
        std::vector<std::string> identifiers;
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // Fails is asked only when the player is signed in. An empty list without an error
            // means that no player is marked as a friend.
            error = !SignedIn() || Fails(kGameCenterLoadFriends);
            if (!error)
                for (const GameCenterPlayer& player : m_Settings.players)
                    if (player.isFriend) identifiers.push_back(player.identifier);
        }
        done(std::move(identifiers), error);
    });
}

void GameCenterService::LoadPlayers(std::vector<std::string> identifiers,
                                    std::function<void(std::vector<GameCenterPlayer>, bool)> done) {
    // Identifiers nobody has are left out without an error, so the answer can be shorter than the
    // request; the caller should match players by identifier, not by position.
    Post([this, identifiers = std::move(identifiers), done] {
        std::vector<GameCenterPlayer> players;
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            error = !SignedIn() || Fails(kGameCenterLoadPlayers);
            if (!error)
                for (const std::string& identifier : identifiers)
                    if (const GameCenterPlayer* player = FindPlayer(identifier)) players.push_back(*player);
        }
        done(std::move(players), error);
    });
}

void GameCenterService::LoadPhoto(std::string playerIdentifier, std::function<void(GameCenterImage, bool)> done) {
    Post([this, playerIdentifier = std::move(playerIdentifier), done] {
        GameCenterImage photo;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // The local player's photo has its own setting and is tried first. Sign-in is not
            // checked here: having no photo is the one error, and an unknown player ends the same
            // way.
            if (playerIdentifier == m_Settings.localIdentifier) photo = m_Settings.localPhoto;
            else if (const GameCenterPlayer* player = FindPlayer(playerIdentifier)) photo = player->photo;
        }
        // Taken before the call, since the photo is moved from there and the order in which
        // arguments are evaluated is not fixed.
        const bool error = photo.Empty();
        done(std::move(photo), error);
    });
}

void GameCenterService::LoadAchievementDescriptions(
    std::function<void(std::vector<GameCenterAchievementDescription>, bool)> done) {
    Post([this, done] {
        std::vector<GameCenterAchievementDescription> descriptions;
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            error = !SignedIn() || Fails(kGameCenterLoadDescriptions);
            if (!error) descriptions = LoadedStore().descriptions;
        }
        done(std::move(descriptions), error);
    });
}

void GameCenterService::LoadDescriptionImage(std::string identifier, std::function<void(GameCenterImage, bool)> done) {
    Post([this, identifier = std::move(identifier), done] {
        GameCenterImage image;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // Images are looked up in the descriptions in memory; an unknown identifier and a
            // description without an image both end as an error.
            for (const GameCenterAchievementDescription& d : LoadedStore().descriptions)
                if (d.identifier == identifier) image = d.image;
        }
        const bool error = image.Empty();
        done(std::move(image), error);
    });
}

void GameCenterService::LoadAchievements(std::function<void(std::vector<GameCenterAchievement>, bool)> done) {
    Post([this, done] {
        std::vector<GameCenterAchievement> achievements;
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            error = !SignedIn() || Fails(kGameCenterLoadAchievements);
            if (!error) achievements = LoadedStore().achievements;
        }
        done(std::move(achievements), error);
    });
}

void GameCenterService::ReportAchievement(GameCenterAchievement achievement, std::function<void(bool)> done) {
    achievement.lastReportedDate = ORVEX_FILE_ID::DeviceDateSeconds();
    // The lambda is mutable because the task adjusts its own copy of the report before storing it.
    Post([this, achievement = std::move(achievement), done]() mutable {
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // NaN is refused here because std::clamp would let it through: both of its comparisons
            // are false.
            error = !SignedIn() || Fails(kGameCenterReportAchievement) || std::isnan(achievement.percentComplete);
            if (!error) {
                // A report of 130 is stored as 100 and completed. A report of 45 over a stored 60
                // keeps the 60, but the record still takes the new report's date and hidden flag.
                achievement.percentComplete = std::clamp(achievement.percentComplete, 0.0, 100.0);
                auto& stored = LoadedStore().achievements;
                auto found = std::find_if(stored.begin(), stored.end(), [&](const GameCenterAchievement& a) {
                    return a.identifier == achievement.identifier;
                });
                // Progress only rises: a lower report keeps what the player has earned.
                if (found != stored.end()) achievement.percentComplete = std::max(achievement.percentComplete, found->percentComplete);
                // Worked out from the progress, so whatever flag the caller set is ignored.
                achievement.completed = achievement.percentComplete >= 100.0;
                if (found != stored.end()) *found = achievement;
                else stored.push_back(achievement);
                SaveStore();
            }
        }
        done(error);
    });
}

void GameCenterService::ResetAchievements(std::function<void(bool)> done) {
    Post([this, done] {
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            error = !SignedIn() || Fails(kGameCenterResetAchievements);
            if (!error) {
                // Clears the progress alone; descriptions, scores and titles stay.
                LoadedStore().achievements.clear();
                SaveStore();
            }
        }
        done(error);
    });
}

void GameCenterService::ReportScore(GameCenterScore score, std::function<void(bool)> done) {
    score.date = ORVEX_FILE_ID::DeviceDateSeconds();
    Post([this, score = std::move(score), done]() mutable {
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            error = !SignedIn() || Fails(kGameCenterReportScore);
            if (!error) {
                // A score belongs to the local player, whoever the caller named, and its text is
                // the plain digits LoadedStore falls back on when the value is lost.
                score.playerIdentifier = m_Settings.localIdentifier;
                score.formattedValue = std::to_string(score.value);
                auto& stored = LoadedStore().scores;
                auto found = std::find_if(stored.begin(), stored.end(), [&](const GameCenterScore& s) {
                    return s.category == score.category && s.playerIdentifier == score.playerIdentifier;
                });
                // One score per board and player is kept, the best. Over a stored 500, a report of
                // 450 or 500 leaves the record and its date alone, while 501 replaces both.
                if (found == stored.end()) stored.push_back(score);
                else if (found->value < score.value) *found = score;
                SaveStore();
            }
        }
        done(error);
    });
}

void GameCenterService::LoadScores(GameCenterLeaderboardQuery query,
                                   std::function<void(GameCenterLeaderboardPage, bool)> done) {
    Post([this, query = std::move(query), done, now = ORVEX_FILE_ID::DeviceDateSeconds()] {
        GameCenterLeaderboardPage page;
        bool error;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            error = !SignedIn() || Fails(kGameCenterLoadScores);
            if (!error) {
                std::vector<GameCenterScore> matching;
                for (const GameCenterScore& s : LoadedStore().scores) {
                    if (s.category != query.category || !ORVEX_FILE_ID::InTimeScope(s.date, query.timeScope, now)) continue;
                    const GameCenterPlayer* player = FindPlayer(s.playerIdentifier);
                    const bool isLocal = s.playerIdentifier == m_Settings.localIdentifier;
                    // Scope 1 is friends only. The local player always counts, and a score whose
                    // player is not in the settings is dropped.
                    if (query.playerScope == 1 && !isLocal && (player == nullptr || !player->isFriend)) continue;
                    matching.push_back(s);
                }
                // Stable, so equal scores keep the order they have in the store.
                std::stable_sort(matching.begin(), matching.end(),
                                 [](const GameCenterScore& a, const GameCenterScore& b) { return a.value > b.value; });
                // Ranks start at 1 and equal scores do not share one: 900, 700, 700 get 1, 2, 3.
                // They are set before the range is cut, so a page keeps its true ranks.
                for (size_t i = 0; i < matching.size(); ++i) matching[i].rank = static_cast<int32_t>(i + 1);
                // Counts all matching scores, not just those on the page.
                page.maxRange = static_cast<uint32_t>(matching.size());
                for (const GameCenterScore& s : matching) {
                    // Reported even when the local player's rank lies outside the wanted range.
                    if (s.playerIdentifier == m_Settings.localIdentifier) {
                        page.hasLocalPlayerScore = true;
                        page.localPlayerScore = s;
                    }
                    // Named players override the range. Otherwise rangeFrom 3 with rangeLength 2
                    // takes ranks 3 and 4; the sum is made in 64 bits, so a start near the 32-bit
                    // limit cannot wrap.
                    const bool wanted =
                        query.playerIdentifiers.empty()
                            ? s.rank >= query.rangeFrom && s.rank < int64_t(query.rangeFrom) + query.rangeLength
                            : std::find(query.playerIdentifiers.begin(), query.playerIdentifiers.end(),
                                        s.playerIdentifier) != query.playerIdentifiers.end();
                    if (wanted) page.scores.push_back(s);
                }
                for (const auto& entry : LoadedStore().leaderboardTitles)
                    if (entry.first == query.category) page.title = entry.second;
            }
        }
        done(std::move(page), error);
    });
}

// Shows nothing itself: the request is recorded for ShownViews, and the view counts as showing
// until FinishView or Configure.
void GameCenterService::ShowView(const GameCenterViewRequest& request, std::function<void()> finished) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ShownViews.push_back(request);
    m_ViewFinished = std::move(finished);
    m_ViewShowing = true;
}

std::vector<GameCenterViewRequest> GameCenterService::ShownViews() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_ShownViews;
}

bool GameCenterService::ViewIsShowing() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_ViewShowing;
}

bool GameCenterService::FinishView() {
    std::function<void()> finished;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_ViewShowing) return false;
        m_ViewShowing = false;
        // Taken out under the lock, together with the flag, so a second FinishView answers false
        // and the callback cannot run twice.
        finished = std::move(m_ViewFinished);
        m_ViewFinished = nullptr;
    }
    // Outside the lock, because Post takes the same mutex. The callback then runs on the worker
    // like any other answer; an empty one is not posted, as calling it would throw.
    if (finished) Post(std::move(finished));
    return true;
}

// Its completions reach the main thread through the main queue, which waits for the worker
// before each drain: a completion arrives on the tick after its request however the threads run.
GameCenterService& GetGameCenterService() {
    // The initializer of a function-local static runs once even when threads race to it, so the
    // settler is registered once. `made` is static as well, which lets the lambda use it without a
    // capture.
    static GameCenterService& service = [] () -> GameCenterService& {
        static GameCenterService made;
        GetMainThreadQueue().AddSettler([] { made.WaitUntilIdle(); });
        return made;
    }();
    return service;
}
