/*
 * Plays one movie full screen while the engine is paused. Starting takes two steps: initAndPlay
 * records the settings and marks the movie as current, and a task on the main-thread queue later
 * creates the player, observes it and presents it. Playback end, leaving full screen, a stop
 * request and a failed opening all lead to finish, which takes everything down again.
 */
#include "Classes/MoviePlayerContext.h"

#include "Classes/CancelMovieView.h"
#include "Classes/OrvexVideoViewController.h"
#include "Classes/ShellEngine.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/PresentationAppearance.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Media/MoviePlayer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kDeepPause = 2;

bool s_Playing = false;
// Points to the context without owning it, so finish and the destructor both clear it.
MoviePlayerContext* s_Current = nullptr;

DeviceWindow* FirstWindow() {
    const auto& windows = GetDevice().Model().windows;
    return windows.empty() ? nullptr : windows.front().get();
}

}}  // namespace ::ORVEX_FILE_ID

std::shared_ptr<MoviePlayerContext> MoviePlayerContext::initAndPlay(const std::string& url, const ColorRGBAf& backgroundColor,
                                                                    int movieControlMode, int scalingMode, bool cancelOnTouch) {
    std::shared_ptr<MoviePlayerContext> context(new MoviePlayerContext());
    // Set before the movie is visible, so that callers already see it as playing and a stop
    // request can find the context while the start is still queued.
    ORVEX_FILE_ID::s_Playing = true;
    ORVEX_FILE_ID::s_Current = context.get();
    GetShellEngineCalls().setPlayerPause(ORVEX_FILE_ID::kDeepPause);
    context->backgroundColor = backgroundColor;
    context->movieControlMode = movieControlMode;
    context->scalingMode = scalingMode;
    context->cancelOnTouch = cancelOnTouch;
    // The next run-loop pass, holding the context until then.
    GetMainThreadQueue().Post([context, url] { context->actuallyStartTheMovie(url); });
    return context;
}

MoviePlayerContext::~MoviePlayerContext() {
    if (movieController) finish();
    // The comparison protects a newer context that may have become current in the meantime.
    if (ORVEX_FILE_ID::s_Current == this) ORVEX_FILE_ID::s_Current = nullptr;
}

bool MoviePlayerContext::isPlaying() { return ORVEX_FILE_ID::s_Playing; }
MoviePlayerContext* MoviePlayerContext::currentPlayingContext() { return ORVEX_FILE_ID::s_Current; }

// A context that a newer one has replaced before its turn is skipped as well.
void MoviePlayerContext::actuallyStartTheMovie(const std::string& url) {
    // Stopped before this pass (the application resigned active): the movie is not shown.
    if (ORVEX_FILE_ID::s_Current != this) return;
    ViewController* root = OrvexGetRootViewController();
    DeviceWindow* window = ORVEX_FILE_ID::FirstWindow();
    OrvexVideoViewController::Initialize();
    movieController = OrvexVideoViewController::Create(url, window);
    if (!movieController || movieController->moviePlayer() == nullptr) {
        // A movie that cannot be opened must not leave the engine paused for good.
        movieController.reset();
        // With the controller gone and no player set, this just clears the playing state. It does
        // not lift the pause, which is why the next call does.
        finish();
        ShellSetPaused(false);
        return;
    }
    moviePlayer = movieController->moviePlayer();
    for (int i = 0; i < 4; ++i) moviePlayer->backgroundColor[i] = backgroundColor.GetPtr()[i];
    moviePlayer->controlStyle = movieControlMode;
    moviePlayer->scalingMode = scalingMode;
    NotificationCenter& center = GetNotificationCenter();
    const MediaMoviePlayer* player = moviePlayer;
    // The notification may concern another player, so the sender's address is compared. The
    // observers hold a plain pointer to this context, so they must be removed before it is
    // destroyed.
    auto finished = [this, player](const std::string&, const void* object) {
        if (object == player) moviePlayBackDidFinish();
    };
    m_Observers[0] = center.AddObserver(kMediaMoviePlaybackDidFinishNotification, finished);
    m_Observers[1] = center.AddObserver(kMediaMovieDidExitFullscreenNotification, finished);
    m_Observers[2] = center.AddObserver(kMediaAudioRouteChangeNotification, [this](const std::string&, const void*) { audioRouteChanged(); });
    PresentFullScreenController(root, movieController, window);
    moviePlayer->Play();
    if (cancelOnTouch) auxView = std::make_unique<CancelMovieView>(window, this);
}

void MoviePlayerContext::moviePlayBackDidFinish() {
    finish();
    // Returns the status bar to the application's configured state, or to visible when nothing is
    // configured.
    GetDevice().Model().statusBarHidden = GetBundleInfo().GetBool("UIStatusBarHidden", false);
}

void MoviePlayerContext::audioRouteChanged() {
    // Playback is started again after a route change such as unplugged headphones; after finish
    // there is no player left to start.
    if (moviePlayer != nullptr) moviePlayer->Play();
}

void MoviePlayerContext::stop() { finish(); }

void MoviePlayerContext::StopObservingPlayer() {
    for (uint64_t& token : m_Observers) {
        GetNotificationCenter().RemoveObserver(token);
        token = 0;
    }
}

// May run more than once, since each step tests for what it takes down. The player belongs to the
// controller, so the pointer to it is cleared before the controller is released.
void MoviePlayerContext::finish() {
    if (ORVEX_FILE_ID::s_Current == this) ORVEX_FILE_ID::s_Current = nullptr;
    auxView.reset();
    if (moviePlayer != nullptr) {
        moviePlayer->Pause();
        moviePlayer->Stop();
        StopObservingPlayer();
        moviePlayer = nullptr;
    }
    if (movieController) {
        // The controller is still needed for the dismissal, so the reference is dropped
        // afterwards.
        DismissFullScreenController(OrvexGetRootViewController(), movieController, ORVEX_FILE_ID::FirstWindow());
        movieController.reset();
    }
    ORVEX_FILE_ID::s_Playing = false;
}

void StopCurrentMovie() {
    // When the start is still queued, this clears the current context and the queued pass then
    // shows nothing.
    if (MoviePlayerContext* context = MoviePlayerContext::currentPlayingContext()) context->stop();
}
