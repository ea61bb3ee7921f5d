/*
 * Tests the iPhone screen manager together with the shell functions that feed it. A resolution
 * request and the view size reported through ShellUpdateScreenSize meet in one global screen
 * state, from which the sizes, the orientation and the touch mapping are read back. Requests are
 * turned to suit the orientation, so the order of orientation, request and size update matters in
 * these tests. The fixture gives each test a fresh manager and a default state.
 */
#include <gtest/gtest.h>

#include "Classes/PlatformQueries.h"
#include "Classes/SystemSettings.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

class ScreenManagerIPhoneTest : public testing::Test {
protected:
    void SetUp() override {
        // The state is global and outlives the manager, so it is cleared before the manager is
        // created and again after it is released.
        GetShellScreenState() = ShellScreenState();
        InitScreenManager(&CreateScreenManagerIPhone);
    }
    void TearDown() override {
        ReleaseScreenManager();
        SetAttemptDeviceRotationHook(nullptr);
        GetShellScreenState() = ShellScreenState();
    }
    // The cast holds because SetUp installs the manager through CreateScreenManagerIPhone.
    ScreenManagerIPhone& Manager() { return static_cast<ScreenManagerIPhone&>(GetScreenManager()); }
};

TEST_F(ScreenManagerIPhoneTest, AResolutionRequestTurnsToFitTheRequestedOrientation) {
    const struct {
        int orientation;
        int width, height;
        int storedWidth, storedHeight;
    } cases[] = {{1, 1024, 768, 768, 1024}, {2, 768, 1024, 768, 1024}, {3, 768, 1024, 1024, 768}, {4, 1024, 768, 1024, 768}};
    for (const auto& c : cases) {
        Manager().SetRequestedOrientation(c.orientation);
        Manager().RequestResolution(c.width, c.height, true, -1);
        EXPECT_EQ(GetShellScreenState().requestedWidth, c.storedWidth) << c.orientation;
        EXPECT_EQ(GetShellScreenState().requestedHeight, c.storedHeight) << c.orientation;
    }
    // Minus one for both sides drops the earlier request, so the rendering size falls back to the
    // system's 640x960.
    Manager().RequestResolution(-1, -1, true, -1);  // no request
    unsigned w = 0, h = 0;
    ShellUpdateScreenSize(640, 960, 1);
    ShellGetRenderingSize(&w, &h);
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 960u);
}

// A touch's screen point follows the screen's current size: the system's, or the one requested.
TEST_F(ScreenManagerIPhoneTest, TouchesMapToTheScreensCurrentSize) {
    DeviceView view;
    view.frame = view.bounds = {0, 0, 320, 480};
    float point[2] = {};
    ShellUpdateScreenSize(640, 960, 1);
    // x is 160 / 320 * 640 = 320; y is flipped, (480 - 120) / 480 * 960 = 720.
    TouchToScreenPoint(160, 120, &view, point);
    EXPECT_EQ(point[0], 320.0f);
    EXPECT_EQ(point[1], 720.0f);
    // With 320x480 requested, a point is one pixel, giving 160 and 480 - 120 = 360.
    Manager().RequestResolution(320, 480, true, -1);
    ShellUpdateScreenSize(640, 960, 1);
    TouchToScreenPoint(160, 120, &view, point);
    EXPECT_EQ(point[0], 160.0f);
    EXPECT_EQ(point[1], 360.0f);
    EXPECT_EQ(GetTouchScreenHeight(), 480);
}

// Turned landscape, the view keeps its upright frame in its parent while its own coordinates, in
// which touches arrive, run across the long side.
TEST_F(ScreenManagerIPhoneTest, TouchesOnATurnedViewMapAcrossItsOwnBounds) {
    DeviceView view;
    view.frame = {0, 0, 320, 480};
    view.bounds = {0, 0, 480, 320};
    float point[2] = {};
    ShellUpdateScreenSize(480, 320, 3);
    // By the bounds, x stays 440 and y is 320 - 80 = 240. Scaled by the 320-wide frame, x would be
    // 660, off the 480-pixel screen.
    TouchToScreenPoint(440, 80, &view, point);
    EXPECT_EQ(point[0], 440.0f);
    EXPECT_EQ(point[1], 240.0f);
}

TEST_F(ScreenManagerIPhoneTest, AutoRotationFitsTheRequestToTheCurrentOrientation) {
    ShellUpdateScreenSize(960, 640, 3);
    // 5 is auto-rotation and names no fixed side, so the current orientation, 3, decides and
    // 480x720 is stored as 720x480.
    Manager().SetRequestedOrientation(5);
    Manager().RequestResolution(480, 720, true, -1);
    EXPECT_EQ(GetShellScreenState().requestedWidth, 720);
    EXPECT_EQ(GetShellScreenState().requestedHeight, 480);
}

TEST_F(ScreenManagerIPhoneTest, ANewRequestedOrientationTurnsAPendingRequest) {
    Manager().SetRequestedOrientation(1);
    Manager().RequestResolution(320, 480, true, -1);
    // No new request is made here: the stored one must swap its sides when the orientation
    // changes.
    Manager().SetRequestedOrientation(3);
    EXPECT_EQ(GetShellScreenState().requestedWidth, 480);
    EXPECT_EQ(GetShellScreenState().requestedHeight, 320);
    EXPECT_EQ(ShellRequestedOrientation(), 3);
    EXPECT_EQ(Manager().GetRequestedOrientation(), 3);
}

TEST_F(ScreenManagerIPhoneTest, TheViewSizeDecidesBetweenPortraitAndLandscape) {
    const struct {
        unsigned w, h;
        int given, current;
    } cases[] = {{960, 640, 1, 3}, {960, 640, 2, 4}, {640, 960, 3, 2}, {640, 960, 4, 1}, {640, 960, 1, 1}, {960, 640, 4, 4}, {640, 640, 3, 3}};
    for (const auto& c : cases) {
        ShellUpdateScreenSize(c.w, c.h, c.given);
        EXPECT_EQ(Manager().GetScreenOrientation(), c.current) << c.w << "x" << c.h << " " << c.given;
    }
}

TEST_F(ScreenManagerIPhoneTest, TheCurrentSizeIsTheRequestWhereGivenElseTheSystemSize) {
    Manager().SetRequestedOrientation(1);
    ShellUpdateScreenSize(640, 960, 1);
    EXPECT_EQ(Manager().GetWidth(), 640);
    EXPECT_EQ(Manager().GetHeight(), 960);
    Manager().RequestResolution(320, 480, true, -1);
    ShellUpdateScreenSize(960, 640, 1);  // the view turned: the request follows
    EXPECT_EQ(Manager().GetWidth(), 480);
    EXPECT_EQ(Manager().GetHeight(), 320);
    unsigned w = 0, h = 0;
    ShellGetSystemSize(&w, &h);
    EXPECT_EQ(w, 960u);
    EXPECT_EQ(h, 640u);
    // The current resolution is read from the rendering size, not from the 480x320 request still
    // in force.
    ShellSetRenderingSize(100, 50);
    EXPECT_EQ(Manager().GetCurrentResolution().width, 100);
    EXPECT_EQ(Manager().GetCurrentResolution().refreshRate, 60);
}

TEST_F(ScreenManagerIPhoneTest, SleepTimeoutFollowsTheIdleTimer) {
    Manager().SetSleepTimeout(-1);
    EXPECT_FALSE(GetScreenCanDarken());
    EXPECT_EQ(Manager().GetSleepTimeout(), -1);
    // The 30 is not kept: it lets the screen darken again, and the getter then reports 15. Callers
    // cannot expect to read back what they set.
    Manager().SetSleepTimeout(30);
    EXPECT_TRUE(GetScreenCanDarken());
    EXPECT_EQ(Manager().GetSleepTimeout(), 15);
}

TEST_F(ScreenManagerIPhoneTest, SettingTheOrientationOnlyReportsTheMisuse) {
    ShellUpdateScreenSize(640, 960, 1);
    OrvexTest::ConsoleCapture console;
    // The call prints its message and leaves the orientation at 1.
    Manager().SetScreenOrientation(3);
    EXPECT_EQ(Manager().GetScreenOrientation(), 1);
    EXPECT_NE(console.Text().find("DO NOT CALL ScreenManagerIPhone::SetScreenOrientation"), std::string::npos);
}

TEST_F(ScreenManagerIPhoneTest, TheShellsRequestIsLoggedAndIsAFullScreenRequest) {
    Manager().SetRequestedOrientation(1);
    OrvexTest::ConsoleCapture console;
    ShellRequestResolution(480, 320);
    EXPECT_NE(console.Text().find("Requesting Resolution: 480x320"), std::string::npos);
    EXPECT_EQ(GetShellScreenState().requestedWidth, 320);
    EXPECT_EQ(GetShellScreenState().requestedHeight, 480);
    // The shell state holds the turned 320x480, so the two records differ on purpose; code that
    // needs the fitted size must read the shell state.
    EXPECT_EQ(Manager().RequestedWidth(), 480);  // the base keeps the request as given
}

TEST_F(ScreenManagerIPhoneTest, EnabledOrientationBitsComeFromTheManager) {
    // The argument is a bit, not an orientation number: 4 is the bit of orientation 3, and 1 | 4
    // leaves bit 2 off.
    Manager().SetAllowedOrientation(1 | 4, 1);
    EXPECT_TRUE(ShellIsOrientationEnabled(1));
    EXPECT_FALSE(ShellIsOrientationEnabled(2));
    EXPECT_TRUE(ShellIsOrientationEnabled(4));
}

TEST_F(ScreenManagerIPhoneTest, DotsPerInchComeFromTheDevice) {
    DeviceProfile profile;
    profile.model = "iPad3,1";
    profile.scale = 2.0f;
    GetDevice().Start(profile, true, 0, 1);
    // Both resets come after Start so that the model and the dots per inch are read from this
    // profile.
    ResetPlatformQueries();
    ResetSystemSettings();
    EXPECT_FLOAT_EQ(Manager().GetDPI(), 260.0f);
    GetDevice().Stop();
    ResetSystemSettings();
}

}}  // namespace ::ORVEX_FILE_ID
