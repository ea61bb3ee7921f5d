/*
 * Plays a short generated clip on a headless device through MoviePlayerContext and checks how the
 * life of a movie drives the engine's pause value. The tests start a movie with the fixture's
 * Start, tick the device so that the controller and its views appear, then end it by playing it
 * out, touching it, calling StopCurrentMovie or naming a missing file. The pause value reads 2
 * from the start of a movie and returns to 0 only inside a device tick, so it is read before and
 * after that tick.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/CancelMovieView.h"
#include "Classes/MoviePlayerContext.h"
#include "Classes/OrvexVideoViewController.h"
#include "Classes/ShellEngine.h"
#include "Tests/Support/ShellStandInEngine.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexViewControllerBase.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Media/MoviePlayer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/MovieClipWriter.h"

namespace { namespace ORVEX_FILE_ID {

class MoviePlayerContextTest : public testing::Test {
protected:
    void SetUp() override {
        GetDevice().Start(DeviceProfile(), true, 0, 1);
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
        m_Window->frame = m_Window->screen->bounds;
        SetShellEngineCalls(MakeStandInEngineCalls());
        DeviceView* gameView = m_Window->CreateView("game", m_Window->frame, nullptr);
        m_Window->AddSubview(nullptr, gameView);
        GetOrvexViewHierarchy().rootController =
            std::make_unique<OrvexDefaultViewController>(m_Window->CreateController("root", gameView));
        // Six ticks of movie.
        MovieClipSource clip;
        // Three frames at 30 a second last 0.1 seconds, which is six ticks at 60 ticks a second.
        clip.width = clip.height = 4;
        clip.framesPerSecond = 30;
        clip.rgbFrames.assign(3, std::vector<uint8_t>(4 * 4 * 3, 128));
        ASSERT_TRUE(WriteMovieClip(clip, m_Folder.Join("intro.ovclip")));
        m_URL = "file://" + m_Folder.Join("intro.ovclip");
    }
    void TearDown() override {
        // A movie that has just ended gives the engine back during a tick, so one more runs here.
        // The view hierarchy is reset next, while the device whose window made the root controller
        // is still running.
        GetDevice().Tick();
        ResetViewHierarchy();
        GetDevice().Stop();
    }
    static int Pause() { return GetShellEngineCalls().playerPause(); }
    std::shared_ptr<MoviePlayerContext> Start(const std::string& url, bool cancelOnTouch) {
        // The 2 and the 1 come back as the player's controlStyle and scalingMode, and 0.3 as the
        // third background component, in the first test.
        return MoviePlayerContext::initAndPlay(url, ColorRGBAf{0.1f, 0.2f, 0.3f, 1}, 2, 1, cancelOnTouch);
    }
    OrvexTest::TemporaryFolder m_Folder;
    DeviceWindow* m_Window = nullptr;
    std::string m_URL;
};

TEST_F(MoviePlayerContextTest, TheEngineStaysInDeepPauseUntilTheMovieViewHasGone) {
    StopCurrentMovie();  // no movie: nothing happens
    std::shared_ptr<MoviePlayerContext> movie = Start(m_URL, false);
    EXPECT_TRUE(MoviePlayerContext::isPlaying());
    EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), movie.get());
    EXPECT_EQ(Pause(), 2);
    // Starting only makes the movie current and pauses the engine; the controller and player
    // appear in the next tick.
    EXPECT_EQ(movie->controller(), nullptr);
    GetDevice().Tick();
    ASSERT_NE(movie->controller(), nullptr);
    EXPECT_TRUE(m_Window->ShowsInWindow(movie->controller()->Record()->view));
    // The last subview is the frontmost one, so the movie covers the game view.
    EXPECT_EQ(m_Window->subviews.back(), movie->controller()->Record()->view);
    ASSERT_NE(movie->player(), nullptr);
    EXPECT_EQ(movie->player()->controlStyle, 2);
    EXPECT_EQ(movie->player()->scalingMode, 1);
    EXPECT_FLOAT_EQ(movie->player()->backgroundColor[2], 0.3f);
    EXPECT_EQ(movie->cancelView(), nullptr);
    // A headphone route change keeps the movie going.
    movie->player()->Pause();
    // The player was paused by hand just before, so finding it playing again shows that the route
    // change resumed it.
    GetNotificationCenter().Post(kMediaAudioRouteChangeNotification);
    EXPECT_TRUE(movie->player()->Playing());
    // Heard after the context's own observer has finished the movie.
    int pauseAtFinish = -1;
    // pauseAtFinish starts at -1, a value the later check refuses, so a notification that does not
    // arrive fails the test.
    const uint64_t token = GetNotificationCenter().AddObserver(kMediaMoviePlaybackDidFinishNotification, [&](const std::string&, const void*) {
        EXPECT_FALSE(MoviePlayerContext::isPlaying());
        pauseAtFinish = Pause();
    });
    int ticks = 0;
    // The limit of 20 stops the loop if the movie does not finish.
    while (MoviePlayerContext::isPlaying() && ticks < 20) {
        EXPECT_EQ(Pause(), 2);
        GetDevice().Tick();
        ++ticks;
    }
    GetNotificationCenter().RemoveObserver(token);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), nullptr);
    EXPECT_EQ(movie->controller(), nullptr);
    // Finished, but the engine runs only once the movie view has gone, later in that tick.
    EXPECT_EQ(pauseAtFinish, 2);
    EXPECT_EQ(Pause(), 0);
}

TEST_F(MoviePlayerContextTest, WithCancelOnTouchOneTouchEndsTheMovie) {
    std::shared_ptr<MoviePlayerContext> movie = Start(m_URL, true);
    GetDevice().Tick();
    ASSERT_NE(movie->cancelView(), nullptr);
    DeviceView* cancel = movie->cancelView()->View();
    EXPECT_EQ(m_Window->subviews.back(), cancel);
    // An alpha of 0 lets the movie show through the view that takes the touch.
    EXPECT_EQ(cancel->backgroundColor[3], 0);
    movie->cancelView()->TouchesEnded();
    EXPECT_EQ(movie->cancelView(), nullptr);
    EXPECT_FALSE(MoviePlayerContext::isPlaying());
    // Only the game view is left: the touch removes both the movie view and the cancel view at
    // once, ahead of the engine's return in the next tick.
    EXPECT_EQ(m_Window->subviews.size(), 1u);
    EXPECT_EQ(Pause(), 2);
    GetDevice().Tick();
    EXPECT_EQ(Pause(), 0);
}

TEST_F(MoviePlayerContextTest, ResigningActiveStopsTheMovie) {
    std::shared_ptr<MoviePlayerContext> movie = Start(m_URL, false);
    GetDevice().Tick();
    ASSERT_NE(movie->controller(), nullptr);
    // Called directly, with the controller already up. The player goes at once, but the pause
    // value waits for the tick.
    StopCurrentMovie();
    EXPECT_FALSE(MoviePlayerContext::isPlaying());
    EXPECT_EQ(movie->player(), nullptr);
    EXPECT_EQ(Pause(), 2);
    GetDevice().Tick();
    EXPECT_EQ(Pause(), 0);
}

TEST_F(MoviePlayerContextTest, AMovieThatCannotBeOpenedFinishesAndTheEngineResumes) {
    OrvexTest::LogCapture log;
    std::shared_ptr<MoviePlayerContext> movie = Start("file://" + m_Folder.Join("missing.ovclip"), true);
    // This one tick covers the failed opening, the finish and the engine's return. Touch
    // cancelling is on, so a leftover cancel view would show up too.
    GetDevice().Tick();
    EXPECT_FALSE(MoviePlayerContext::isPlaying());
    EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), nullptr);
    EXPECT_EQ(movie->controller(), nullptr);
    EXPECT_EQ(movie->cancelView(), nullptr);
    EXPECT_EQ(Pause(), 0);
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
