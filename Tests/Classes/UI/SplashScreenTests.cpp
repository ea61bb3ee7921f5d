/*
 * Checks which launch image the splash screen picks, and how the splash and the activity indicator
 * come and go. The first test calls the naming function alone, with contexts filled by hand. The
 * others start a headless device, put bundle settings and image files in place, and go through the
 * free show and hide functions. What those make is read back through Instance(), so splash and
 * indicator are process-wide state that TearDown has to remove between tests. Start must run first
 * in the fixture tests, because the window handed to the splash comes from the device it starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/PlatformQueries.h"
#include "Classes/UI/ActivityIndicator.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// The name is put together from an OS part, an orientation, a height and a scale, each left out
// where it does not apply. For example, 414x736 at scale 3 with orientation 1 gives -800,
// -Portrait, -736h and @3x, while the tablet without os7 at scale 1 has neither -700 nor @2x.
TEST(LaunchImageName, NamesTheImageForDeviceScreenAndOrientation) {
    LaunchImageContext phone568;
    phone568.screenWidth = 320;
    phone568.screenHeight = 568;
    phone568.scale = 2;
    phone568.os7 = true;
    LaunchImageContext phone736;
    phone736.screenWidth = 414;
    phone736.screenHeight = 736;
    phone736.scale = 3;
    phone736.os7 = true;
    phone736.orientationAware = true;
    phone736.portrait = true;
    LaunchImageContext phone667 = phone736;
    phone667.screenWidth = 375;
    phone667.screenHeight = 667;
    phone667.orientationAware = false;
    LaunchImageContext tablet;
    tablet.phoneIdiom = false;
    tablet.screenWidth = 768;
    tablet.screenHeight = 1024;
    tablet.scale = 2;
    tablet.os7 = true;
    tablet.orientationAware = true;
    tablet.landscapeLeft = tablet.landscapeRight = true;
    // The copy keeps both landscape flags and adds portrait, so here the orientation decides: 3
    // gives Landscape, while 1 and 5 give Portrait.
    LaunchImageContext old = tablet;
    old.os7 = false;
    old.scale = 1;
    old.portrait = true;
    const struct {
        const LaunchImageContext& context;
        int orientation;
        const char* name;
    } cases[] = {
        {phone568, 1, "LaunchImage-700-568h@2x"},
        {phone568, 3, "LaunchImage-700-568h@2x"},  // a phone splash has no orientation part
        {phone736, 1, "LaunchImage-800-Portrait-736h@3x"},
        {phone667, 1, "LaunchImage-800-667h@2x"},  // 667 points use @2x even at scale 3
        {tablet, 3, "LaunchImage-700-Landscape@2x~ipad"},
        {tablet, 1, "LaunchImage-700-Landscape@2x~ipad"},  // only landscape supported
        {old, 3, "LaunchImage-Landscape~ipad"},
        {old, 1, "LaunchImage-Portrait~ipad"},
        {old, 5, "LaunchImage-Portrait~ipad"},
    };
    for (const auto& c : cases) EXPECT_EQ(LaunchImageName(c.context, c.orientation), c.name) << c.name;
}

class SplashScreenTest : public testing::Test {
protected:
    void Start(const char* model, int width, int height, float scale) {
        DeviceProfile profile;
        profile.model = model;
        profile.osVersion = "7.1";
        profile.screenWidth = width;
        profile.screenHeight = height;
        profile.scale = scale;
        GetDevice().Start(profile, true, 0, 1);
        ResetPlatformQueries();
        // Images are looked up in the temporary folder, so a test finds just the files WriteImage
        // has put there.
        SetDeviceBundleFolder(m_Folder.Path());
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
    }
    // The indicator goes before the splash, whose view may be its parent, and the device stops
    // last, since the window comes from its model.
    void TearDown() override {
        OrvexHideActivityIndicator();
        OrvexHideSplashScreen();
        GetBundleInfo().Clear();
        SetDeviceBundleFolder(std::string());
        GetDevice().Stop();
    }
    // Three bytes that are no real image are enough, because the tests compare paths and never
    // pixels.
    void WriteImage(const std::string& name) { ASSERT_TRUE(WriteBytesToFile("png", 3, m_Folder.Join(name))); }

    OrvexTest::TemporaryFolder m_Folder;
    DeviceWindow* m_Window = nullptr;
};

TEST_F(SplashScreenTest, ALandscapeOnlyPhoneShowsItsSplashUpright) {
    Start("iPhone6,1", 320, 568, 2);
    GetBundleInfo().SetList("UISupportedInterfaceOrientations", {"UIInterfaceOrientationLandscapeLeft", "UIInterfaceOrientationLandscapeRight"});
    WriteImage("LaunchImage-700-568h@2x.png");
    // The interface already stands in landscape, yet the splash must not turn: transform.a is the
    // cosine of the angle, which is 1 for no rotation.
    GetDevice().Model().statusBarOrientation = 3;
    OrvexShowSplashScreen(m_Window);
    SplashScreen* splash = SplashScreen::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->ImagePath(), m_Folder.Join("LaunchImage-700-568h@2x.png"));
    EXPECT_FLOAT_EQ(splash->View()->transform.a, 1);  // portrait rotation
    EXPECT_TRUE(m_Window->ShowsInWindow(splash->View()));
    EXPECT_EQ(m_Window->rootViewController, SplashScreenController::Instance()->Record());
    // Each orientation in the bundle's list sets bit 1 << orientation: 1 << 3 is 8 and 1 << 4 is
    // 16.
    EXPECT_EQ(SplashScreenController::Instance()->SupportedInterfaceOrientations(), 8u | 16u);
    EXPECT_TRUE(SplashScreenController::Instance()->ShouldAutorotate());
    OrvexHideSplashScreen();
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_TRUE(m_Window->subviews.empty());
    EXPECT_EQ(m_Window->rootViewController, nullptr);
    OrvexHideSplashScreen();  // removing an absent splash does nothing
}

TEST_F(SplashScreenTest, ATabletHeldInPortraitWithOnlyLandscapePicksLandscapeImages) {
    Start("iPad4,1", 768, 1024, 2);
    GetBundleInfo().SetList("UISupportedInterfaceOrientations", {"UIInterfaceOrientationLandscapeLeft"});
    OrvexShowSplashScreen(m_Window);
    SplashScreen* splash = SplashScreen::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->ImagePath().empty());  // no such file: an empty splash
    WriteImage("LaunchImage-700-Landscape@2x~ipad.png");
    // The file is looked for again here, now that it exists. Orientation 1 is portrait, but the
    // bundle allows only landscape, so the landscape name is still used.
    splash->UpdateOrientation(1);
    EXPECT_EQ(splash->ImagePath(), m_Folder.Join("LaunchImage-700-Landscape@2x~ipad.png"));
    EXPECT_EQ(splash->View()->autoresizingMask, 18);
}

TEST_F(SplashScreenTest, TheActivityIndicatorIsCentredAndShownOnce) {
    Start("iPhone6,1", 320, 568, 2);
    OrvexShowSplashScreen(m_Window);
    DeviceView* splash = SplashScreen::Instance()->View();
    // A negative style means no indicator, so nothing is made.
    OrvexShowActivityIndicator(splash, -1);
    EXPECT_EQ(ActivityIndicator::Instance(), nullptr);
    OrvexShowActivityIndicator(splash, 2);
    ActivityIndicator* indicator = ActivityIndicator::Instance();
    ASSERT_NE(indicator, nullptr);
    OrvexShowActivityIndicator(splash, 0);  // one exists already
    EXPECT_EQ(ActivityIndicator::Instance(), indicator);
    EXPECT_EQ(indicator->Style(), 2);
    EXPECT_TRUE(indicator->Animating());
    EXPECT_EQ(indicator->Parent(), splash);
    // The centre is in points, half of the 320x568 view: 160 and 284. The screen's scale of 2 goes
    // into contentScale instead.
    EXPECT_FLOAT_EQ(indicator->CenterX(), 160);
    EXPECT_FLOAT_EQ(indicator->CenterY(), 284);
    EXPECT_FLOAT_EQ(indicator->View()->contentScale, 2);
    OrvexHideActivityIndicator();
    EXPECT_EQ(ActivityIndicator::Instance(), nullptr);
    EXPECT_TRUE(splash->children.empty());
}

}}  // namespace ::ORVEX_FILE_ID
