/*
 * Turns script requests into calls on the Game Center service and carries the answers back to
 * managed code. Service completions are posted to the main-thread queue, where they fill managed
 * objects through direct calls or queue a callback for scripts. Sign-ins and friend loads that can
 * be answered without the service call their managed wrapper at once, under a nesting limit. A
 * single shell state holds the user image, the achievement cache and the banner setting, while
 * each leaderboard load has its own request.
 */
#include "Classes/GameCenterShell.h"

#include <functional>
#include <map>
#include <optional>

#include "Classes/GameCenterCalls.h"
#include "Classes/GameCenterImages.h"
#include "Classes/ShellPendingEvents.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/ViewController.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

// One leaderboard load, shared by the holder that managed code keeps and the completion, so that
// either can go first.
struct GameCenterLeaderboardRequest {
    ScriptRef<ScriptObject> target;  // the managed GcLeaderboard, until the load completes
    bool loading = true;
    bool disposed = false;
};

namespace { namespace ORVEX_FILE_ID {

struct ShellState {
    // An instance ID instead of a pointer, so a texture destroyed in the meantime is noticed at
    // the lookup. 0 means none is set.
    int userImageID = 0;
    // Absent until a list has loaded, which is not the same as empty: an empty map means the
    // player has no achievements yet, an absent one makes a progress report load the list first.
    std::optional<std::map<std::string, GameCenterAchievement>> achievementCache;
    bool showsCompletionBanner = false;
};

ShellState& State() {
    static ShellState state;
    return state;
}

GameCenterService& Service() { return GetGameCenterService(); }

// Wraps a completion so that its body runs on the main thread with the values it was given.
template <class... A, class F> std::function<void(A...)> OnMainThread(F body) {
    // Body and values are copied into the posted closure, because the service's arguments and the
    // wrapper itself may be gone when the queue runs it.
    return [body = std::move(body)](A... values) {
        GetMainThreadQueue().Post([body, values...] { body(values...); });
    };
}

ScriptObject* Wrapper(Texture2D* texture) { return ObjectToScriptingObject(texture); }

void SetUserImage(Texture2D* texture) { State().userImageID = texture != nullptr ? texture->GetInstanceID() : 0; }

const char* FriendsOrUsers(bool friends, const char* friendName, const char* userName) {
    return friends ? friendName : userName;
}

void TriggerUsersCallback(bool friends) {
    if (friends) QueueGameCenterCallback("TriggerFriendsCallbackWrapper", 1);
    else QueueGameCenterCallback("TriggerUsersCallbackWrapper", kGameCenterNoValue);
}

// Gives managed code the count first and then each record by index. Where photos are supported,
// records go out without an image, the photos follow as they arrive and the last one queues the
// closing callback. On older systems each record carries a blank image and the callback follows
// the loop.
void ProcessUsers(const std::vector<GameCenterPlayer>& players, bool friends) {
    const int32_t count = static_cast<int32_t>(players.size());
    CallGameCenterPlatformWithInt(FriendsOrUsers(friends, "ClearFriends", "ClearUsers"), count);
    const bool photos = GameCenterSystemAtLeast("5.0");
    // Each request counts its own photos, so overlapping requests finish apart.
    auto remaining = std::make_shared<int32_t>(count);
    for (int32_t i = 0; i < count; ++i) {
        ScriptGcUserProfileData record = ToScriptRecord(players[i], photos ? nullptr : Wrapper(CreateGameCenterBlankImage()));
        int32_t index = i;
        void* arguments[] = {&record, &index};
        CallGameCenterPlatform(FriendsOrUsers(friends, "SetFriends", "SetUser"), arguments);
        if (!photos) continue;
        Service().LoadPhoto(players[i].identifier, OnMainThread<GameCenterImage, bool>([=](GameCenterImage photo, bool) {
            int32_t photoIndex = index;
            void* imageArguments[] = {Wrapper(CreateGameCenterImageTexture(photo)), &photoIndex};
            CallGameCenterPlatform(FriendsOrUsers(friends, "SetFriendImage", "SetUserImage"), imageArguments);
            // Failed photos count too, as they give a blank image; otherwise one failure would
            // hold the callback back for good. With 3 players and photos arriving as 2, 0, 1, the
            // counter goes 2, 1, 0 and the callback follows the third. It needs no lock, since
            // completions run on the main thread.
            if (--*remaining == 0) TriggerUsersCallback(friends);
        }));
    }
    // With photos under way the last one queues the callback, so queuing it here as well would
    // report twice.
    if (count == 0 || !photos) TriggerUsersCallback(friends);
}

// Replaces any earlier cache. If an identifier occurs twice, the later entry wins.
void BuildAchievementCache(const std::vector<GameCenterAchievement>& achievements) {
    auto& cache = State().achievementCache.emplace();
    for (const GameCenterAchievement& achievement : achievements) cache[achievement.identifier] = achievement;
}

// The cache must exist before this is called, as it is dereferenced without a check.
void ReportProgressWithCache(const std::string& identifier, double progress) {
    auto& cache = *State().achievementCache;
    auto cached = cache.find(identifier);
    GameCenterAchievement report;
    if (cached != cache.end()) {
        GameCenterAchievement& achievement = cached->second;
        // Only progress above the cached value is sent. With 40 cached, 60 goes to the service
        // while 40 and 30 are answered with 0, and a cached 100 refuses everything. The negated
        // form also refuses a NaN.
        if (!(achievement.percentComplete < 100.0 && achievement.percentComplete < progress)) {
            QueueGameCenterCallback("ProgressCallbackWrapper", 0);
            return;
        }
        // Raised before the service answers, so a repeat of the same value made in the meantime is
        // refused.
        achievement.percentComplete = progress;
        report = achievement;
    } else {
        report.identifier = identifier;
        report.percentComplete = progress;
        if (GameCenterSystemAtLeast("5.0")) report.showsCompletionBanner = State().showsCompletionBanner;
        cache[identifier] = report;
    }
    Service().ReportAchievement(report, OnMainThread<bool>([](bool error) {
        // The service reports an error and the wrapper takes a success, so the flag is turned
        // round.
        QueueGameCenterCallback("ProgressCallbackWrapper", error ? 0 : 1);
    }));
}

void LogScores(const std::vector<GameCenterScore>& scores) {
    for (size_t i = 0; i < scores.size(); ++i)
        PrintConsole("Nr %d: %s - %s - %lld\n", int(i), scores[i].playerIdentifier.c_str(),
                     scores[i].formattedValue.c_str(), static_cast<long long>(scores[i].date));
}

void FinishLeaderboardLoad(GameCenterLeaderboardRequest& load, const GameCenterLeaderboardPage& page, bool error) {
    // Cleared before the managed calls, so a script that asks from inside one of them already
    // hears that loading is over.
    load.loading = false;
    if (error) {
        PrintConsole("Failed to load scores %s\n", "the service refused the request");
        QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
        return;
    }
    LogScores(page.scores);
    // A disposed object is left untouched, but the callback below is still queued.
    if (!load.disposed) {
        ScriptRef<ScriptArray> scores = ToScriptScoreArray(page.scores);
        // Arrays and strings go into the argument list as the object itself, records and integers
        // as the address of their value.
        void* scoreArguments[] = {scores.Object()};
        CallGameCenterObject(load.target.Get(), "SetScores", scoreArguments);
        if (page.hasLocalPlayerScore) {
            ScriptGcScoreData local = ToScriptRecord(page.localPlayerScore);
            void* localArguments[] = {&local};
            CallGameCenterObject(load.target.Get(), "SetLocalScore", localArguments);
        }
        uint32_t maxRange = page.maxRange;
        void* rangeArguments[] = {&maxRange};
        CallGameCenterObject(load.target.Get(), "SetMaxRange", rangeArguments);
        ScriptRef<ScriptString> title = CreateScriptingStringFromStdString(page.title);
        void* titleArguments[] = {title.Object()};
        CallGameCenterObject(load.target.Get(), "SetTitle", titleArguments);
    }
    QueueGameCenterCallback("LeaderboardCallbackWrapper", 1);
}

const char* ViewControllerName(GameCenterViewKind kind) {
    return kind == GameCenterViewKind::kAchievements ? "GameCenterAchievementsView" : "GameCenterLeaderboardView";
}

// The window is looked up in the device model before it is read, because a queued closure may hold
// a pointer to a window that no longer exists.
bool WindowHoldsController(DeviceWindow* window, const DeviceViewController* controller) {
    if (!GetDevice().Model().HasWindow(window)) return false;
    for (const auto& held : window->controllers)
        if (held.get() == controller) return true;
    return false;
}

// How deep requests answered at once nest through their answers (a script signing in again from
// every refusal it hears of).
int s_AnswerNesting = 0;

// `requests` names what is asked, as "sign in to Game Center because sign-ins".
void AnswerAtOnce(const char* requests, const char* wrapper, int32_t value) {
    // At the limit the request gets an error in the log and no managed answer, which ends the
    // recursion.
    if (CallbackNesting::TooDeep(s_AnswerNesting)) {
        ErrorString(FormatString("Can't %s are being made from their own answers %d levels deep.", requests,
                                 CallbackNesting::kMaxDepth));
        return;
    }
    const CallbackNesting nesting(s_AnswerNesting);
    CallGameCenterPlatformWithInt(wrapper, value);
}

}}  // namespace ::ORVEX_FILE_ID

// The holder keeps the request until Dispose; the completion keeps it until it has run.
struct GameCenterLeaderboardLoad {
    std::shared_ptr<GameCenterLeaderboardRequest> request;
};

bool GameCenterSystemAtLeast(const char* version) {
    return CompareSystemVersions(GetGameCenterService().SystemVersion(), version) >= 0;
}

bool GameCenterEnabled() { return GetGameCenterService().Available() && GameCenterSystemAtLeast("4.1"); }

GameCenterLocalPlayer GameCenterLocalPlayerInfo() {
    if (!GameCenterEnabled()) return {};
    return GetGameCenterService().LocalPlayer();
}

// Answers 0 at once when Game Center isn't enabled and 1 at once when the player is signed in;
// otherwise the service decides. After a successful sign-in the callback is queued only once the
// user image is set, which from 5.0 on means waiting for the photo.
void GameCenterAuthenticate() {
    using namespace ORVEX_FILE_ID;
    constexpr const char* kSignIns = "sign in to Game Center because sign-ins";
    if (!GameCenterEnabled()) return AnswerAtOnce(kSignIns, "AuthenticateCallbackWrapper", 0);
    if (Service().LocalPlayer().authenticated) return AnswerAtOnce(kSignIns, "AuthenticateCallbackWrapper", 1);
    Service().Authenticate(OnMainThread<bool>([](bool authenticated) {
        if (!authenticated) return QueueGameCenterCallback("AuthenticateCallbackWrapper", 0);
        if (!GameCenterSystemAtLeast("5.0")) {
            SetUserImage(CreateGameCenterBlankImage());
            return QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
        }
        Service().LoadPhoto(Service().LocalPlayer().identifier, OnMainThread<GameCenterImage, bool>([](GameCenterImage photo, bool) {
            SetUserImage(CreateGameCenterImageTexture(photo));  // a failed photo gives the blank image
            QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
        }));
    }));
}

// A signed-out player, or an ID that no longer names a texture, gets a new blank. Its ID replaces
// the stored one, so later calls for a signed-in player return the same texture.
Texture2D* GameCenterUserImage() {
    using namespace ORVEX_FILE_ID;
    if (GameCenterLocalPlayerInfo().authenticated)
        if (auto* image = dynamic_cast<Texture2D*>(Object::IDToPointer(State().userImageID))) return image;
    Texture2D* blank = CreateGameCenterBlankImage();
    SetUserImage(blank);
    return blank;
}

void GameCenterLoadFriends() {
    using namespace ORVEX_FILE_ID;
    if (!GameCenterLocalPlayerInfo().authenticated)
        return AnswerAtOnce("load the friends because friend loads", "FriendsCallbackWrapper", 0);
    // Friends load in two steps, identifiers first and then the players behind them. An empty list
    // ends in the friends callback without a second request.
    Service().LoadFriendIdentifiers(OnMainThread<std::vector<std::string>, bool>(
        [](std::vector<std::string> identifiers, bool) { GameCenterLoadUsers(std::move(identifiers), true); }));
}

void GameCenterLoadUsers(std::vector<std::string> identifiers, bool friends) {
    using namespace ORVEX_FILE_ID;
    if (identifiers.empty()) return TriggerUsersCallback(friends);
    Service().LoadPlayers(std::move(identifiers), OnMainThread<std::vector<GameCenterPlayer>, bool>(
        [friends](std::vector<GameCenterPlayer> players, bool error) {
            if (error || players.empty()) TriggerUsersCallback(friends);
            else ProcessUsers(players, friends);
        }));
}

void GameCenterLoadAchievementDescriptions() {
    using namespace ORVEX_FILE_ID;
    Service().LoadAchievementDescriptions(OnMainThread<std::vector<GameCenterAchievementDescription>, bool>(
        [](std::vector<GameCenterAchievementDescription> descriptions, bool error) {
            if (error) {
                PrintConsole("Failed to load achievement descriptions %s\n", "the service refused the request");
                QueueGameCenterCallback("ClearAchievementDescriptions", 0);
                return QueueGameCenterCallback("TriggerAchievementDescriptionCallback", kGameCenterNoValue);
            }
            const int32_t count = static_cast<int32_t>(descriptions.size());
            if (count == 0) return QueueGameCenterCallback("TriggerAchievementDescriptionCallback", kGameCenterNoValue);
            // Called directly and not queued, because the records set below have to come after the
            // clear.
            CallGameCenterPlatformWithInt("ClearAchievementDescriptions", count);
            auto remaining = std::make_shared<int32_t>(count);  // this request's own image count
            for (int32_t i = 0; i < count; ++i) {
                ScriptGcAchievementDescriptionData record = ToScriptRecord(descriptions[i]);
                int32_t index = i;
                void* arguments[] = {&record, &index};
                CallGameCenterPlatform("SetAchievementDescription", arguments);
                Service().LoadDescriptionImage(descriptions[i].identifier, OnMainThread<GameCenterImage, bool>(
                    [=](GameCenterImage image, bool imageError) {
                        if (!imageError) {
                            int32_t imageIndex = index;
                            void* imageArguments[] = {Wrapper(CreateGameCenterImageTexture(image)), &imageIndex};
                            CallGameCenterPlatform("SetAchievementDescriptionImage", imageArguments);
                        }
                        // A failed image is not set but still counted. With 3 descriptions and one
                        // failed image, two images are set and the callback is queued once, after
                        // the third answer.
                        if (--*remaining == 0)
                            QueueGameCenterCallback("TriggerAchievementDescriptionCallback", kGameCenterNoValue);
                    }));
            }
        }));
}

void GameCenterLoadAchievements() {
    using namespace ORVEX_FILE_ID;
    Service().LoadAchievements(OnMainThread<std::vector<GameCenterAchievement>, bool>(
        [](std::vector<GameCenterAchievement> achievements, bool error) {
            if (error) {
                PrintConsole("Failed to load achievements %s\n", "the service refused the request");
                // On failure managed code gets an empty array and the cache stays as it was.
                achievements.clear();
            } else {
                BuildAchievementCache(achievements);
                for (size_t i = 0; i < achievements.size(); ++i)
                    PrintConsole("Nr %d: %s - %d - %lld\n", int(i), achievements[i].identifier.c_str(),
                                 int(achievements[i].completed), static_cast<long long>(achievements[i].lastReportedDate));
            }
            ScriptRef<ScriptArray> array = ToScriptAchievementArray(achievements);
            void* arguments[] = {array.Object()};
            CallGameCenterPlatform("AchievementCallbackWrapper", arguments);
        }));
}

void GameCenterReportProgress(const std::string& identifier, double progress) {
    using namespace ORVEX_FILE_ID;
    if (State().achievementCache) return ReportProgressWithCache(identifier, progress);
    Service().LoadAchievements(OnMainThread<std::vector<GameCenterAchievement>, bool>(
        [identifier, progress](std::vector<GameCenterAchievement> achievements, bool error) {
            if (error) return;
            // Two reports made before the list arrives each load it. If the second answer rebuilt
            // the cache, progress recorded by the first, say 50 for one achievement, would fall
            // back to the loaded value.
            if (!State().achievementCache) BuildAchievementCache(achievements);
            ReportProgressWithCache(identifier, progress);
        }));
}

void GameCenterResetAchievements() {
    ORVEX_FILE_ID::Service().ResetAchievements(ORVEX_FILE_ID::OnMainThread<bool>([](bool error) {
        QueueGameCenterCallback("TriggerResetAchievementCallback", error ? 0 : 1);
    }));
}

// Read only when a report adds an achievement the cache lacks; cached ones keep the flag they
// have.
void GameCenterSetShowsCompletionBanner(bool shows) { ORVEX_FILE_ID::State().showsCompletionBanner = shows; }

void GameCenterReportScore(int64_t value, const std::string& category) {
    GameCenterScore score;
    score.category = category;
    score.value = value;
    ORVEX_FILE_ID::Service().ReportScore(score, ORVEX_FILE_ID::OnMainThread<bool>([](bool error) {
        QueueGameCenterCallback("ScoreCallbackWrapper", error ? 0 : 1);
    }));
}

void GameCenterLoadScores(const std::string& category) {
    using namespace ORVEX_FILE_ID;
    GameCenterLeaderboardQuery query;
    query.category = category;
    query.timeScope = 2;
    query.rangeFrom = 1;
    query.rangeLength = 1;
    Service().LoadScores(query, OnMainThread<GameCenterLeaderboardPage, bool>([](GameCenterLeaderboardPage page, bool error) {
        if (error) {
            PrintConsole("Failed to load scores %s\n", "the service refused the request");
            // Scripts then get an empty array, so the wrapper is called after a failure too.
            page.scores.clear();
        } else {
            LogScores(page.scores);
        }
        ScriptRef<ScriptArray> array = ToScriptScoreArray(page.scores);
        void* arguments[] = {array.Object()};
        CallGameCenterPlatform("ScoreLoaderCallbackWrapper", arguments);
    }));
}

GameCenterLeaderboardLoad* GameCenterLoadLeaderboard(ScriptObject* target, const GameCenterLeaderboardQuery& query) {
    using namespace ORVEX_FILE_ID;
    auto request = std::make_shared<GameCenterLeaderboardRequest>();
    request->target = ScriptRef<ScriptObject>::FromObject(target);
    Service().LoadScores(query, OnMainThread<GameCenterLeaderboardPage, bool>([request](GameCenterLeaderboardPage page, bool error) {
        FinishLeaderboardLoad(*request, page, error);
        // The managed object holds the request through its native handle, so without this the
        // request would keep referring back to that object until Dispose.
        request->target = nullptr;
    }));
    return new GameCenterLeaderboardLoad{request};
}

bool GameCenterLeaderboardLoading(const GameCenterLeaderboardLoad* load) {
    return load != nullptr && load->request->loading;
}

void GameCenterDisposeLeaderboard(GameCenterLeaderboardLoad* load) {
    if (load == nullptr) return;
    // The completion may still share the request and reads this flag when it runs. Deleting the
    // holder gives up only its own share.
    load->request->disposed = true;
    delete load;
}

// Without a key window or root controller the service is still asked, but no controller is created
// and closing has nothing to undo.
void GameCenterShowView(const GameCenterViewRequest& request) {
    using namespace ORVEX_FILE_ID;
    ViewController* root = OrvexGetRootViewController();
    DeviceWindow* window = GetDevice().Model().KeyWindow();
    DeviceViewController* presenter = root != nullptr ? root->Record() : nullptr;
    DeviceViewController* controller = nullptr;
    if (window != nullptr && presenter != nullptr) {
        controller = window->CreateController(ViewControllerName(request.kind), nullptr);
        presenter->presentedController = controller;
    }
    Service().ShowView(request, [window, presenter, controller] {
        GetMainThreadQueue().Post([window, presenter, controller] {
            if (controller == nullptr || !WindowHoldsController(window, controller)) return;
            // The presenter may be gone or show something else by now, so only a link to this
            // controller is cleared, and that before the controller is destroyed.
            if (WindowHoldsController(window, presenter) && presenter->presentedController == controller)
                presenter->presentedController = nullptr;
            window->DestroyController(controller);
        });
    });
}

// Loads under way are not cancelled: an achievement list that arrives later builds a new cache.
void ForgetGameCenterShellState() { ORVEX_FILE_ID::State() = ORVEX_FILE_ID::ShellState(); }
