/*
 * Opens captures on a simulated camera and checks the preset, frame rate, delivery queue and
 * texture handling that MyAVController chooses. UseCamera starts a device with one camera on a
 * given OS version, and initCapture then takes the camera index, the wanted width, a value left at
 * 0 here, the frame rate and whether frames are readable. The OS version matters throughout, since
 * it decides which presets exist, where the frame rate is set and whether there is a texture
 * cache.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/MyAVController.h"
#include "Classes/ShellEngine.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Media/CaptureDevice.h"
#include "Platform/Media/CaptureSession.h"
#include "Platform/Media/MediaDispatchQueue.h"

namespace { namespace ORVEX_FILE_ID {

// The device with one camera taking frames up to the size, on the OS version.
// A fresh camera: the capture layer keeps a camera's settings while the device lists it.
void UseCamera(int maxWidth, int maxHeight, const std::string& os = "6.0", bool front = false) {
    GetDevice().Start(DeviceProfile(), true, 0, 0);
    // Listing the cameras while the default profile runs lets the capture layer drop the previous
    // camera, so its settings do not carry over.
    MediaVideoCaptureDevices();
    DeviceProfile profile;
    profile.osVersion = os;
    DeviceCamera camera;
    camera.name = "Camera";
    camera.frontFacing = front;
    camera.maxWidth = maxWidth;
    camera.maxHeight = maxHeight;
    profile.cameras.push_back(camera);
    GetDevice().Start(profile, true, 0, 0);
    // The shell keeps its own record of the OS version, which has to follow the new device before
    // a controller is used.
    RecordShellOSVersions();
}

class MyAVControllerTest : public testing::Test {
protected:
    void TearDown() override {
        // Device and recorded version are global, so both go back to the default profile for later
        // tests.
        GetDevice().Start(DeviceProfile(), true, 0, 0);
        RecordShellOSVersions();
    }
};

TEST_F(MyAVControllerTest, ThePresetClosestToTheRequestedWidthThatTheSessionTakesWins) {
    struct Case {
        int maxWidth, maxHeight;
        const char* os;
        int width;
        int expectedWidth;
    };
    // In the last row 1920 is only 20 away from 1900 while 1280 is 620 away, so the larger preset
    // wins.
    const Case cases[] = {
        {1920, 1080, "6.0", 0, 192},      // the first preset taken
        {1920, 1080, "6.0", 700, 640},    // distance 60 beats 220 and 580
        {480, 360, "6.0", 700, 480},      // 640 x 480 is refused
        {1920, 1080, "4.3", 1920, 1280},  // no 1920 x 1080 preset before 5.0
        {1920, 1080, "6.0", 1900, 1920},
    };
    for (const Case& c : cases) {
        UseCamera(c.maxWidth, c.maxHeight, c.os);
        MyAVController controller;
        ASSERT_TRUE(controller.initCapture(0, c.width, 0, 0, true));
        ASSERT_NE(controller.captureSession()->SessionPreset(), nullptr) << c.width;
        EXPECT_EQ(controller.captureSession()->SessionPreset()->width, c.expectedWidth) << c.width << " on " << c.os;
        controller.stop();
    }
}

TEST_F(MyAVControllerTest, TheClosestFrameRateRangeSetsTheCamerasFrameDurations) {
    // The cameras' ranges are 2-30 and 2-60 frames a second; the first stays among equals.
    struct Case {
        int fps;
        double minDuration, maxDuration;
    };
    // The distance is measured to the range, and is 0 inside it. 30 lies in both ranges and 0 is 2
    // below both, so the first wins with 1/30. 45 lies only in 2-60, and 120 is 60 from that range
    // against 90 from the other. The longest duration is 0.5 because both ranges start at 2 frames
    // a second.
    const Case cases[] = {{30, 1.0 / 30, 0.5}, {45, 1.0 / 60, 0.5}, {0, 1.0 / 30, 0.5}, {120, 1.0 / 60, 0.5}};
    for (const Case& c : cases) {
        UseCamera(640, 480, "7.0");
        MyAVController controller;
        ASSERT_TRUE(controller.initCapture(0, 0, 0, c.fps, true));
        EXPECT_DOUBLE_EQ(controller.captureInput()->ActiveMinFrameDuration(), c.minDuration) << c.fps;
        EXPECT_DOUBLE_EQ(controller.captureInput()->ActiveMaxFrameDuration(), c.maxDuration) << c.fps;
        // On 7.0 the rate goes to the camera input, so the output's own duration stays unset.
        EXPECT_EQ(controller.captureOutput()->MinFrameDuration(), 0.0) << c.fps;
        controller.stop();
    }
}

TEST_F(MyAVControllerTest, BeforeActiveFormatsTheOutputTakesTheRateAndNoRateLeavesTheCamerasOwn) {
    UseCamera(640, 480, "6.0");
    MyAVController fifteen;
    ASSERT_TRUE(fifteen.initCapture(0, 0, 0, 15, true));
    EXPECT_DOUBLE_EQ(fifteen.captureOutput()->MinFrameDuration(), 1.0 / 15);
    EXPECT_EQ(fifteen.captureInput()->ActiveMinFrameDuration(), 0.0);
    // At 60 ticks a second, 15 frames a second means one frame every 4 ticks. With no rate given,
    // the camera delivers one every 2 ticks.
    EXPECT_EQ(fifteen.captureSession()->TicksPerFrame(), 4);
    fifteen.stop();
    MyAVController unset;
    ASSERT_TRUE(unset.initCapture(0, 0, 0, 0, true));
    EXPECT_EQ(unset.captureOutput()->MinFrameDuration(), 0.0);
    EXPECT_EQ(unset.captureSession()->TicksPerFrame(), 2);
    unset.stop();
}

TEST_F(MyAVControllerTest, ReadableFramesComeOnTheCameraQueueOthersOnTheMainQueue) {
    UseCamera(640, 480, "6.0", true);
    MyAVController readable;
    ASSERT_TRUE(readable.initCapture(0, 0, 0, 0, true));
    EXPECT_TRUE(readable.m_isFrontFacing);
    ASSERT_NE(readable.captureOutput()->DelegateQueue(), nullptr);
    EXPECT_EQ(readable.captureOutput()->DelegateQueue()->Name(), "cameraQueue");
    // Late frames are dropped rather than queued, so a slow reader gets recent pictures.
    EXPECT_TRUE(readable.captureOutput()->AlwaysDiscardsLateVideoFrames());
    EXPECT_EQ(readable.captureOutput()->PixelFormat(), kMediaPixelFormatBGRA);
    readable.stop();
    MyAVController cached;
    ASSERT_TRUE(cached.initCapture(0, 0, 0, 0, false));
    // A null delegate queue stands for the main queue.
    EXPECT_EQ(cached.captureOutput()->DelegateQueue(), nullptr);
    cached.stop();
    MyAVController missing;
    // The device has a single camera, at index 0, so index 1 makes initCapture fail.
    EXPECT_FALSE(missing.initCapture(1, 0, 0, 0, true)) << "no camera of that index";
}

TEST_F(MyAVControllerTest, WithoutATextureCacheANonReadableCaptureKeepsAskingForItsTexture) {
    UseCamera(640, 480, "4.3");
    ASSERT_FALSE(CanUseCVTextureCache());
    MyAVController controller;
    ASSERT_TRUE(controller.initCapture(0, 0, 0, 0, false));
    controller.start();
    for (int frame = 0; frame < 2; ++frame) {
        // No rate was asked for, so a frame takes two ticks.
        GetDevice().Tick();
        GetDevice().Tick();
        ASSERT_TRUE(controller.m_IsUpdated) << frame;
        EXPECT_EQ(controller.m_Width, 192u);
        EXPECT_TRUE(controller.needInitTexture()) << frame;
        controller.initTexture(nullptr);
        // Without a cache initTexture cannot provide a texture, so the controller still needs one
        // afterwards, in the second round as in the first.
        EXPECT_TRUE(controller.needInitTexture()) << frame;
        controller.updateTexture(5);
        // The flag is cleared by hand, so finding it set in the next round proves that a new frame
        // came.
        controller.m_IsUpdated = false;
    }
    controller.pause();
    // Two ticks were enough for a frame while the session ran, so getting none here is due to the
    // pause.
    GetDevice().Tick();
    GetDevice().Tick();
    EXPECT_FALSE(controller.m_IsUpdated) << "a paused session gives no frames";
    controller.stop();
}

}}  // namespace ::ORVEX_FILE_ID
