/*
 * Plays webcam textures from the headless device's cameras and follows the frames from the capture
 * into the image buffer and on to drawn pixels. Most tests choose cameras, start a texture and
 * step with RunFrame, which ticks the device and then updates the textures. The ticks run at 60 a
 * second, so a camera at its usual 30 delivers on every second one, and the tests count on that
 * rhythm. The last test drives the capture controller directly, with a texture cache in place of
 * the pixel buffer. Camera pictures have four coloured quarters, so a flip or a wrong scale shows.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/MyAVController.h"
#include "Classes/ShellEngine.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/Media/CaptureSession.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Video/WebCamDevices.h"
#include "Runtime/Video/WebCamTexture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Video/VideoTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;
using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;
using OrvexTest::ScopedNPOTLevel;
using OrvexTest::TestCamera;
using OrvexTest::UseCameras;

// Compares the whole message, where CountLogged looks for a part of it.
bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
    for (const OrvexTest::LoggedMessage& message : log.Get())
        if (message.message == text) return true;
    return false;
}

std::vector<std::string> DeviceNames() {
    std::vector<WebCamDevice> list;
    GetWebCamDevices(list);
    std::vector<std::string> names;
    for (const WebCamDevice& device : list) names.push_back(ScriptingStringToCpp(device.name.Get()));
    return names;
}

using WebCamTextureTest = OrvexTest::VideoTest;

TEST_F(WebCamTextureTest, CamerasOfTheSameNameAreNumbered) {
    UseCameras({TestCamera("Back", false, 640, 480), TestCamera("Back", false, 640, 480),
                TestCamera("Back", false, 640, 480), TestCamera("Front", true, 640, 480)});
    // The third camera gets a suffix on top of a suffix, "Back 1 2" and not "Back 2", as "Back 1"
    // is taken by then.
    EXPECT_EQ(DeviceNames(), (std::vector<std::string>{"Back", "Back 1", "Back 1 2", "Front"}));
    std::vector<WebCamDevice> list;
    GetWebCamDevices(list);
    EXPECT_EQ(list[0].isFrontFacing, 0);
    EXPECT_EQ(list[3].isFrontFacing, 1);
    // An empty name means the first camera. Other names have to match exactly, including case.
    EXPECT_EQ(GetWebCamDeviceIndex(""), 0);
    EXPECT_EQ(GetWebCamDeviceIndex("Back 1"), 1);
    OrvexTest::LogCapture log;
    EXPECT_EQ(GetWebCamDeviceIndex("back"), -1);
    EXPECT_TRUE(Logged(log, "Cannot find webcam device back."));
    DeviceProfile old;
    // The camera is still in the profile; the system version alone empties the list.
    old.osVersion = "3.1";
    old.cameras = {TestCamera("Back", false, 640, 480)};
    GetDevice().Start(old, true, 0, 0);
    EXPECT_TRUE(DeviceNames().empty());
    EXPECT_TRUE(Logged(log, "Video Capture is not available on this device. Make sure you are running iOS 4.0 or newer"));
}

TEST_F(WebCamTextureTest, WithoutACameraPlayFailsWithTheErrorAndStillCountsAsPlaying) {
    UseCameras({});
    OrvexTest::LogCapture log;
    EXPECT_EQ(GetWebCamDeviceIndex(""), -1);
    EXPECT_TRUE(Logged(log, "No available webcams are found. Either there is no webcam connected, or they are all in "
                            "use by other applications (like Skype)."));
    WebCamTexture& texture = MakeWebCam();
    texture.Play();
    // Playing says only that Play was called. Whether a camera delivers is told by IsCaptureOpen,
    // and GetCapture may be null while playing.
    EXPECT_TRUE(texture.IsPlaying());
    EXPECT_FALSE(texture.IsCaptureOpen());
    EXPECT_EQ(texture.GetCapture(), nullptr);
    // The update has to cope with a playing texture that has no capture.
    RunFrame();
    EXPECT_FALSE(texture.DidUpdateThisFrame());
    EXPECT_EQ(texture.GetDataWidth(), 16) << "the base size until a first frame";
}

TEST_F(WebCamTextureTest, FramesReachTheTextureOnlyInFramesWhereTheCameraGaveOne) {
    ScopedNPOTLevel npot(0);
    WebCamTexture& texture = MakeWebCam();
    texture.SetRequestedWidth(700);
    texture.Play();
    ASSERT_TRUE(texture.IsCaptureOpen());
    // Stays true until the first frame has told the size.
    EXPECT_TRUE(texture.GetCapture()->needInitTexture());
    RunFrame();
    EXPECT_TRUE(texture.DidUpdateThisFrame());
    EXPECT_FALSE(texture.GetCapture()->needInitTexture());
    EXPECT_EQ(texture.GetDataWidth(), 640) << "700 is closest to the 640 x 480 preset";
    EXPECT_EQ(texture.GetPaddedWidth(), 1024);
    EXPECT_EQ(texture.GetBufferWidth(), 641);
    EXPECT_EQ(texture.GetBufferHeight(), 481);
    EXPECT_FLOAT_EQ(texture.GetUVScaleX(), 0.625f);
    EXPECT_FLOAT_EQ(texture.GetUVScaleY(), 0.9375f);
    EXPECT_EQ(texture.GetImageBuffer()[0], 255u) << "the first frame only sizes the texture";
    RunFrame();
    EXPECT_FALSE(texture.DidUpdateThisFrame()) << "30 frames a second: none in this tick";
    RunFrame();
    EXPECT_TRUE(texture.DidUpdateThisFrame());
    // The camera's bottom row is row 0: blue at its left; its top row red.
    const uint32_t blue = 0xFF0000FFu, red = 0xFFFF0000u;  // BGRA bytes read as a little-endian word
    EXPECT_EQ(texture.GetImageBuffer()[0], blue);
    // Rows are 641 apart, the spare column included, so row 479 is the image's last and row 480
    // the spare one.
    EXPECT_EQ(texture.GetImageBuffer()[479 * 641], red);
    EXPECT_EQ(texture.GetImageBuffer()[480 * 641], red) << "the spare row repeats the top row";
    EXPECT_EQ(texture.GetImageBuffer()[640], 0xFFFFFFFFu) << "the spare column repeats the last, white one";
    texture.Pause();
    // Four ticks would bring two frames at 30 a second, so their absence is due to the pause and
    // not to the camera's pace.
    for (int i = 0; i < 4; ++i) {
        RunFrame();
        EXPECT_FALSE(texture.DidUpdateThisFrame());
    }
    texture.Play();
    RunFrame();
    RunFrame();
    // Where the camera stands in its rhythm after the pause isn't fixed. The third frame runs only
    // if the second brought nothing.
    EXPECT_TRUE(texture.DidUpdateThisFrame() || (RunFrame(), texture.DidUpdateThisFrame()));
    texture.Stop();
    EXPECT_EQ(texture.GetCapture(), nullptr);
    EXPECT_EQ(texture.GetImageBuffer(), nullptr);
}

TEST_F(WebCamTextureTest, TheNamedCameraOpensAtTheRequestedRate) {
    UseCameras({TestCamera("Back", false, 640, 480), TestCamera("Front", true, 640, 480)});
    WebCamTexture& texture = MakeWebCam();
    texture.SetDeviceName("Front");
    texture.SetRequestedFPS(60.9f);  // truncated to 60
    texture.Play();
    ASSERT_TRUE(texture.IsCaptureOpen());
    EXPECT_TRUE(texture.GetCapture()->m_isFrontFacing);
    // At 30 a second two of these four ticks would stay empty.
    for (int i = 0; i < 4; ++i) {
        RunFrame();
        EXPECT_TRUE(texture.DidUpdateThisFrame()) << "a frame every tick, tick " << i;
    }
    WebCamTexture& missing = MakeWebCam();
    missing.SetDeviceName("Side");
    OrvexTest::LogCapture log;
    // An unknown name doesn't fall back to the first camera.
    missing.Play();
    EXPECT_TRUE(Logged(log, "Cannot find webcam device Side."));
    EXPECT_FALSE(missing.IsCaptureOpen());
    EXPECT_TRUE(missing.IsPlaying());
}

// The requested rate is truncated to whole frames: rates beyond an int's range ask for the
// fastest, a frame every tick; no number, like no rate, leaves the camera's own 30 a second.
TEST_F(WebCamTextureTest, RatesBeyondAnyIntOrNoNumberOpenAtTheNearestRate) {
    const struct {
        float fps;
        int framesIn4Ticks;
    } cases[] = {{1e20f, 4}, {HUGE_VALF, 4}, {std::nanf(""), 2}, {-HUGE_VALF, 2}};
    for (const auto& c : cases) {
        WebCamTexture& texture = MakeWebCam();
        texture.SetRequestedFPS(c.fps);
        texture.Play();
        ASSERT_TRUE(texture.IsCaptureOpen());
        int frames = 0;
        for (int i = 0; i < 4; ++i) {
            RunFrame();
            frames += texture.DidUpdateThisFrame() ? 1 : 0;
        }
        EXPECT_EQ(frames, c.framesIn4Ticks) << c.fps;
        // Ends this capture before the next case opens the camera again.
        Destroy(texture);
    }
}

TEST_F(WebCamTextureTest, FramesLargerThanTheFirstAreClippedToTheBuffer) {
    ScopedNPOTLevel npot(0);
    WebCamTexture& texture = MakeWebCam();
    texture.Play();
    RunFrame();
    ASSERT_EQ(texture.GetDataWidth(), 192) << "no requested width: the first preset the session takes";
    ASSERT_EQ(texture.GetBufferWidth(), 193);
    // Changes the running session without telling the texture, whose buffer is already sized for
    // 192 pixels.
    texture.GetCapture()->captureSession()->SetSessionPreset(MediaPreset1280x720());
    // Two ticks, as only one of them brings a frame at 30 a second.
    RunFrame();
    RunFrame();
    EXPECT_EQ(texture.GetCapture()->m_Width, 1280u);
    EXPECT_EQ(texture.GetDataWidth(), 192) << "the buffer keeps the first frame's size";
    // Row 0 holds the large frame's bottom row: blue up to its middle, 640 pixels on.
    EXPECT_EQ(texture.GetImageBuffer()[0], 0xFF0000FFu);
    // The last image pixel of the row. Had the frame been scaled down instead of clipped, the
    // white right half would show here.
    EXPECT_EQ(texture.GetImageBuffer()[191], 0xFF0000FFu);
}

TEST_F(WebCamTextureTest, RotationFollowsTheScreenAndTheCameraSide) {
    struct Case {
        int orientation;
        bool front;
        int angle;
    };
    // For orientations 3 and 4 the front camera's angle is 180 degrees from the back camera's: 0
    // against 180, and 180 against 0.
    const Case cases[] = {{1, false, 90}, {2, true, 270}, {3, false, 0}, {3, true, 180},
                          {4, false, 180}, {4, true, 0}, {0, false, 0}};
    // Another test may have made the screen manager already; it is shared and not destroyed here.
    if (TryGetScreenManager() == nullptr) InitScreenManager([] { return new ScreenManager(); });
    for (const Case& c : cases) {
        UseCameras({TestCamera(c.front ? "Front" : "Back", c.front, 640, 480)});
        WebCamTexture& texture = MakeWebCam();
        texture.Play();
        // Set after Play, so the angle has to follow the current orientation and not the one at
        // opening.
        GetScreenManager().SetScreenOrientation(c.orientation);
        EXPECT_EQ(texture.GetVideoRotationAngle(), c.angle) << c.orientation << " " << c.front;
        Destroy(texture);
    }
    // The manager outlives this test, so the last case's orientation must not remain.
    GetScreenManager().SetScreenOrientation(1);
}

TEST_F(WebCamTextureTest, ReadableStateCannotChangeWhilePlaying) {
    WebCamTexture& texture = MakeWebCam();
    EXPECT_TRUE(texture.CanSetReadable(true));
    texture.Play();
    OrvexTest::LogCapture log;
    // The same call succeeded before Play, so it is the playing state and not the value that is
    // refused.
    EXPECT_FALSE(texture.CanSetReadable(true));
    EXPECT_TRUE(Logged(log, "Can't change readable state while already playing."));
    EXPECT_EQ(texture.GetBufferTextureFormat(), kTexFormatBGRA32);
    EXPECT_FALSE(texture.IsVideoVerticallyMirrored()) << "frames are copied, not wrapped";
}

// Draws a full-frame quad with the texture set on the sheet; the pixels at the centres of the
// bottom-left, bottom-right, top-left and top-right quarters.
std::vector<std::array<int, 4>> DrawTexturedQuad(const std::function<void(PropertySheet&, int)>& setTexture) {
    InitQuillet();
    const float clear[4] = {0, 0, 0, 1};
    OrvexTest::BeginProgramFrame(clear);
    GfxDeviceGLES20& device = OrvexTest::TestDevice();
    device.SetFixedFunctionLighting(false, false, 0);
    device.DisableFog();
    PropertySheet sheet;
    setTexture(sheet, FastPropertyName("_MainTex").index);
    ParserTextureStage stage(FastPropertyName("_MainTex").index);
    stage.SetCombine(MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrimary, 0, 1));
    TextureStageSet* stages = device.CreateTextureStageSet(1, &stage);
    std::vector<std::array<int, 4>> pixels;
    if (stages != nullptr) {
        device.SetTextures(stages, &sheet);
        OrvexTest::QuadVertex quad[4];
        OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
        OrvexTest::DrawQuad(quad);
        // Read before the frame ends. The points 16 and 48 are the quarter centres of a 64-pixel
        // frame.
        pixels = {ReadPixel(16, 16), ReadPixel(48, 16), ReadPixel(16, 48), ReadPixel(48, 48)};
        // The device lets go of the set and the local sheet before the set is deleted.
        device.SetTextures(nullptr, nullptr);
        device.DeleteTextureStageSet(stages);
    }
    OrvexTest::EndProgramFrame();
    return pixels;
}

bool ShowsQuadrants(const std::vector<std::array<int, 4>>& pixels, const std::array<std::array<int, 3>, 4>& colors) {
    // Catches the empty result of a draw that didn't happen, before the indexing below.
    if (pixels.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (!PixelNear(pixels[i], colors[i][0], colors[i][1], colors[i][2], 255)) return false;
    return true;
}

std::string Describe(const std::vector<std::array<int, 4>>& pixels) {
    std::string text;
    for (const std::array<int, 4>& p : pixels)
        text += "(" + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + ") ";
    return text;
}

constexpr std::array<int, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// A webcam texture on a quad shows the camera's pattern the right way up, inside the padded texture.
TEST_F(WebCamTextureTest, AQuadShowsTheCameraPattern) {
    // At level 0 the 192 x 144 image lies in a 256 x 256 texture, so the quad has to apply the
    // scales 0.75 and 0.5625 or it would show padding. At level 2 the texture has the image's own
    // size.
    for (int npot : {0, 2}) {
        ScopedNPOTLevel level(npot);
        WebCamTexture& texture = MakeWebCam();
        texture.Play();
        for (int i = 0; i < 3; ++i) RunFrame();  // the second camera frame is the first copied
        ASSERT_TRUE(texture.DidUpdateThisFrame());
        const auto pixels = DrawTexturedQuad([&](PropertySheet& sheet, int name) { sheet.SetTexture(name, &texture); });
        // Bottom row first: the copied frame starts with the camera's bottom row, blue and white.
        EXPECT_TRUE(ShowsQuadrants(pixels, {kBlue, kWhite, kRed, kGreen})) << "npot " << npot << ": " << Describe(pixels);
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
        Destroy(texture);
    }
}

// Without a pixel buffer the frames come on the main queue and reach GL through the texture
// cache: the engine texture ID is mapped to the cache texture of the latest frame, whose rows
// keep the camera's top-down order.
TEST_F(WebCamTextureTest, ANonReadableCaptureMapsTheTextureToTheLatestCacheTexture) {
    RecordShellOSVersions();
    ASSERT_TRUE(CanUseCVTextureCache());
    // The cache is made for the main display's context: here the test device's, which the
    // display must not destroy.
    struct MainDisplayOnTestContext {
        MainDisplayOnTestContext() : main(DisplayManager::Initialize().MainDisplay()) {
            if (main != nullptr) main->surface.context = OrvexTest::TestContext();
        }
        ~MainDisplayOnTestContext() {
            if (main != nullptr) main->surface.context = nullptr;
            DisplayManager::Shutdown();
        }
        DisplayConnection* main;
    } display;
    ASSERT_NE(display.main, nullptr);
    // Only a number until updateTexture maps it to a native texture.
    const TextureID id = GfxDevice::IssueTextureId();
    {
        // The inner block ends the controller while the display and its context still exist.
        MyAVController controller;
        ASSERT_TRUE(controller.initCapture(0, 0, 0, 0, false));
        controller.start();
        GetDevice().Tick();
        ASSERT_TRUE(controller.m_IsUpdated);
        ASSERT_TRUE(controller.needInitTexture());
        // The cache is made here, after the first frame has arrived, so that frame has no cache
        // texture and the following update maps nothing.
        controller.initTexture(nullptr);
        ASSERT_FALSE(controller.needInitTexture()) << "the cache stands in for a pixel buffer";
        controller.updateTexture(id);
        EXPECT_EQ(controller.cvTextureCacheTexture, nullptr) << "the first frame came before the cache";
        // At 30 frames a second it takes two ticks to be sure of a new frame.
        GetDevice().Tick();
        GetDevice().Tick();
        controller.updateTexture(id);
        ASSERT_NE(controller.cvTextureCacheTexture, nullptr);
        const uint32_t first = GetGLTextureFromCVTexture(controller.cvTextureCacheTexture);
        EXPECT_EQ(TextureIdMap::QueryNativeTexture(id), first);
        const auto pixels = DrawTexturedQuad([&](PropertySheet& sheet, int name) {
            // Size and scales are given by hand because the ID carries none: texels of 1 / 192 and
            // 1 / 144, and scales of 1, as the cache texture has no padding.
            sheet.SetTextureFromId(name, id, 192, 144, 1.0f / 192, 1.0f / 144, 1.0f, 1.0f);
        });
        // Upside down against AQuadShowsTheCameraPattern: the camera's top row, red and green,
        // comes first in memory and so lands at the bottom.
        EXPECT_TRUE(ShowsQuadrants(pixels, {kRed, kGreen, kBlue, kWhite})) << Describe(pixels);
        GetDevice().Tick();
        GetDevice().Tick();
        controller.updateTexture(id);
        EXPECT_EQ(TextureIdMap::QueryNativeTexture(id), GetGLTextureFromCVTexture(controller.cvTextureCacheTexture))
            << "each frame's texture replaces the last";
        controller.stop();
    }
    // Removes the mapping, which would otherwise outlast the cache texture it names.
    TextureIdMap::RemoveTexture(id);
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
}

}}  // namespace ::ORVEX_FILE_ID
