#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/ShellGraphicsSettings.h"
#include "Classes/VideoPlayer.h"
#include "Classes/ShellEngine.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/Media/MoviePlayer.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/MovieClipWriter.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kSide = 8;
// Frame i is (30 i, 255 - 30 i, 0); two frames a second, four seconds.
constexpr int kFrames = 8;

struct Listener final : VideoPlayerDelegate {
    int ready = 0, finished = 0;
    void onPlayerReady() override { ++ready; }
    void onPlayerDidFinishPlayingVideo() override { ++finished; }
};

class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceProfile profile;
        profile.screenWidth = profile.screenHeight = 16;
        profile.osVersion = OSVersion();
        GetDevice().Start(profile, true, 0, 1);
        RecordShellOSVersions();
        m_Main = DisplayManager::Initialize().MainDisplay();
        m_Main->CreateView(true);
        ASSERT_TRUE(m_Main->CreateContext(nullptr));
        ASSERT_TRUE(OrvexMakeContextCurrent(m_Main->surface.context));
        OrvexCheckGLExtensions(OrvexGetContextAPILevel(m_Main->surface.context));
        m_Main->RecreateSurface(RenderingSurfaceParams());
        MovieClipSource clip;
        clip.width = clip.height = kSide;
        clip.framesPerSecond = 2;
        for (int i = 0; i < kFrames; ++i) {
            std::vector<uint8_t> rgb(kSide * kSide * 3);
            for (int p = 0; p < kSide * kSide; ++p) {
                rgb[p * 3] = uint8_t(30 * i);
                rgb[p * 3 + 1] = uint8_t(255 - 30 * i);
            }
            clip.rgbFrames.push_back(rgb);
        }
        ASSERT_TRUE(WriteMovieClip(clip, m_Folder.Join("clip.ovclip")));
        m_URL = "file://" + m_Folder.Join("clip.ovclip");
    }
    void TearDown() override {
        DisplayManager::Shutdown();
        GetDevice().Start(DeviceProfile(), true, 0, 1);
        RecordShellOSVersions();
        GetDevice().Stop();
    }
    // The texture cache comes with 5.0.
    virtual const char* OSVersion() const { return "6.0"; }
    void LoadAndWait(VideoPlayer& player, const std::string& url) {
        player.delegate = &m_Listener;
        ASSERT_TRUE(player.loadVideo(url));
        for (int i = 0; i < 3 && !player.readyToPlay(); ++i) GetDevice().Tick();
        ASSERT_TRUE(player.readyToPlay());
        EXPECT_EQ(m_Listener.ready, 1);
    }
    // The frame index a texture shows, from its centre's red.
    static int FrameShown(uint32_t texture) {
        GLuint framebuffer = 0;
        gGL.GenFramebuffers(1, &framebuffer);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        uint8_t pixel[4] = {0, 0, 0, 0};
        gGL.ReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gGL.DeleteFramebuffers(1, &framebuffer);
        const int frame = (pixel[0] + 15) / 30;
        EXPECT_LE(std::abs(pixel[0] - 30 * frame), 6) << int(pixel[0]);
        EXPECT_LE(std::abs(pixel[1] - (255 - 30 * frame)), 6) << int(pixel[1]);
        return frame;
    }
    DisplayConnection* m_Main = nullptr;
    OrvexTest::TemporaryFolder m_Folder;
    std::string m_URL;
    Listener m_Listener;
};

TEST_F(VideoPlayerTest, TheTextureShowsTheFirstFrameLaterThanThePlayersTime) {
    EXPECT_TRUE(VideoPlayer::CanPlayToTexture(m_URL));
    VideoPlayer player;
    EXPECT_FALSE(player.playToTexture());
    LoadAndWait(player, m_URL);
    EXPECT_EQ(player.videoWidth(), kSide);
    EXPECT_FLOAT_EQ(player.durationSeconds(), 4.0f);
    EXPECT_EQ(player.curFrameTexture(), 0u);
    ASSERT_TRUE(player.playToTexture());
    EXPECT_TRUE(player.isPlaying());
    GetDevice().Tick();
    const uint32_t first = player.curFrameTexture();
    ASSERT_NE(first, 0u);
    // 1/60 s in: frame 0 shows from 0, so frame 1 (from 0.5 s) is the first later one.
    EXPECT_EQ(FrameShown(first), 1);
    EXPECT_EQ(player.curFrameTexture(), first);
    for (int i = 0; i < 30; ++i) GetDevice().Tick();
    EXPECT_EQ(FrameShown(player.curFrameTexture()), 2);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    player.resume();
    EXPECT_TRUE(player.isPlaying());
    // Seeks go by whole seconds.
    player.seekTo(2.7f);
    GetDevice().Tick();
    EXPECT_EQ(FrameShown(player.curFrameTexture()), 5);
    for (int i = 0; i < 150 && m_Listener.finished == 0; ++i) GetDevice().Tick();
    EXPECT_EQ(m_Listener.finished, 1);
    player.unloadPlayer();
    EXPECT_FALSE(player.readyToPlay());
    EXPECT_EQ(player.curFrameTexture(), 0u);
}

TEST_F(VideoPlayerTest, ANonFileURLPlaysWithoutFrames) {
    const std::string url = "https://example.com/clip.ovclip";
    EXPECT_FALSE(VideoPlayer::CanPlayToTexture(url));
    VideoPlayer player;
    LoadAndWait(player, url);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(player.playToTexture());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[prepareReader]Error: non-file url. no video to texture.\n");
    GetDevice().Tick();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.curFrameTexture(), 0u);
}

TEST_F(VideoPlayerTest, AFileThatIsNoClipIsNeverReady) {
    VideoPlayer player;
    player.delegate = &m_Listener;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(player.loadVideo("file://" + m_Folder.Join("missing.ovclip")));
    GetDevice().Tick();
    GetDevice().Tick();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[prepareAsset]Error: The file could not be read as a movie."), std::string::npos);
    EXPECT_FALSE(player.readyToPlay());
    EXPECT_FALSE(player.playToTexture());
    EXPECT_FALSE(player.loadVideo("no url"));
}

TEST_F(VideoPlayerTest, AViewGetsThePlayerAndARouteChangeRestartsAPausedPlayer) {
    VideoPlayer player;
    LoadAndWait(player, m_URL);
    DeviceView* view = m_Main->window->CreateView("video", DeviceRect{0, 0, 8, 8}, nullptr);
    VideoPlayerView playerView(view);
    ASSERT_TRUE(player.playToView(&playerView));
    EXPECT_NE(playerView.player, nullptr);
    EXPECT_EQ(player.curFrameTexture(), 0u);  // no reader: into a view only
    ASSERT_TRUE(player.playToTexture());
    player.pause();
    GetNotificationCenter().Post(kMediaAudioRouteChangeNotification);
    EXPECT_TRUE(VideoPlayerAudioRouteChanged());
    EXPECT_FALSE(player.isPlaying());
    player.curFrameTexture();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.setAudioVolume(0.5f));
}

class VideoPlayerWithoutCacheTest : public VideoPlayerTest {
protected:
    const char* OSVersion() const override { return "4.3"; }
};

TEST_F(VideoPlayerWithoutCacheTest, FramesAlternateBetweenTwoTextures) {
    VideoPlayer player;
    LoadAndWait(player, m_URL);
    ASSERT_TRUE(player.playToTexture());
    GetDevice().Tick();
    const uint32_t first = player.curFrameTexture();
    for (int i = 0; i < 30; ++i) GetDevice().Tick();
    const uint32_t second = player.curFrameTexture();
    for (int i = 0; i < 30; ++i) GetDevice().Tick();
    const uint32_t third = player.curFrameTexture();
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(FrameShown(third), 3);
}

}}  // namespace ::ORVEX_FILE_ID
