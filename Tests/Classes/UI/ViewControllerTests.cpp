/*
 * Tests the methods added to a view controller class at run time, and how a controller's answers
 * follow the screen manager, the bundle and the way the device is held. Orientation answers
 * reflect the manager's current settings, so the tests change those and ask the same controller
 * again, while status bar answers are cached. The last two tests drive turns and appearance calls
 * by hand and record what overrides, listeners and observers hear. Device, screen manager, bundle
 * settings and status bar cache are global, so they are set up and cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/PlatformQueries.h"
#include "Classes/UI/OrvexViewControllerBase.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

// A controller class of its own, so that every test adds the methods afresh.
class ViewControllerTest : public testing::Test {
protected:
    void SetUp() override { Start("6.0"); }
    // A test may call this again for another OS version. That replaces the class and the window
    // made by SetUp, so controllers have to be built after the last call.
    void Start(const char* osVersion) {
        DeviceProfile profile;
        profile.osVersion = osVersion;
        GetDevice().Start(profile, true, 0, 1);
        ResetPlatformQueries();
        GetShellScreenState() = ShellScreenState();
        InitScreenManager(&CreateScreenManagerIPhone);
        // With a hook still set from an earlier test, SetAllowedOrientation could turn the device
        // in the middle of a test that only asks for masks.
        SetAttemptDeviceRotationHook(nullptr);
        m_Class = ViewControllerClass();
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
    }
    void TearDown() override {
        ReleaseScreenManager();
        GetBundleInfo().Clear();
        // The cache belongs to no single controller, so without this reset the next test would get
        // the answers of this one's bundle.
        ResetStatusBarMethodCache();
        GetDevice().Stop();
    }
    // The cast holds because Start installs the manager through CreateScreenManagerIPhone.
    ScreenManagerIPhone& Manager() { return static_cast<ScreenManagerIPhone&>(GetScreenManager()); }

    ViewControllerClass m_Class;
    DeviceWindow* m_Window = nullptr;
};

TEST_F(ViewControllerTest, AutoRotationSupportsTheEnabledOrientations) {
    OrvexAddViewControllerMethods(m_Class);
    ViewController controller(m_Class, m_Window->CreateController("c", nullptr));
    // 5 asks for auto-rotation, so the enabled set decides. The manager takes bit 1 << (o - 1) for
    // orientation o, while the controller answers with 1 << o: enabling 1 here reads back as 2.
    Manager().SetRequestedOrientation(5);
    Manager().SetAllowedOrientation(1, 1);
    EXPECT_EQ(controller.SupportedInterfaceOrientations(), 2u);
    EXPECT_TRUE(controller.ShouldAutorotate());
    // Enabling adds to what is already allowed: 4 | 8 are orientations 3 and 4, read back as 8 and
    // 16 beside the earlier 2.
    Manager().SetAllowedOrientation(4 | 8, 1);
    EXPECT_EQ(controller.SupportedInterfaceOrientations(), 2u | 8u | 16u);
    EXPECT_EQ(m_Class.shouldAutorotateToInterfaceOrientation, nullptr);  // OS 6.0 asks the two above
}

TEST_F(ViewControllerTest, AFixedOrientationSupportsOnlyItself) {
    Start("5.1");
    OrvexAddOrientationMethods(m_Class);
    ViewController controller(m_Class, m_Window->CreateController("c", nullptr));
    Manager().SetRequestedOrientation(3);
    // All four are enabled, yet the requested orientation 3 wins and the answer is 1 << 3, which
    // is 8, with no auto-rotation.
    Manager().SetAllowedOrientation(1 | 2 | 4 | 8, 1);
    EXPECT_EQ(controller.SupportedInterfaceOrientations(), 8u);
    EXPECT_FALSE(controller.ShouldAutorotate());
    ASSERT_NE(m_Class.shouldAutorotateToInterfaceOrientation, nullptr);
    for (int o = 1; o <= 4; ++o) EXPECT_EQ(controller.ShouldAutorotateToInterfaceOrientation(o), o == 3) << o;
    Manager().SetRequestedOrientation(5);
    // The second argument 0 disables, so of the four enabled above only orientation 1 is left once
    // auto-rotation is on.
    Manager().SetAllowedOrientation(2 | 4 | 8, 0);
    EXPECT_TRUE(controller.ShouldAutorotateToInterfaceOrientation(1));
    EXPECT_FALSE(controller.ShouldAutorotateToInterfaceOrientation(3));
}

TEST_F(ViewControllerTest, StatusBarAnswersComeFromTheBundle) {
    OrvexAddStatusBarMethods(m_Class);
    ViewController controller(m_Class, m_Window->CreateController("c", nullptr));
    EXPECT_TRUE(controller.PrefersStatusBarHidden());  // absent: hidden
    EXPECT_EQ(controller.PreferredStatusBarStyle(), 0);
    // Both keys are set after the first answers were given, so the old answer for hidden stays
    // until the cache is reset.
    GetBundleInfo().SetString("UIStatusBarHidden", "NO");
    GetBundleInfo().SetString("UIStatusBarStyle", "UIStatusBarStyleBlackTranslucent");
    EXPECT_TRUE(controller.PrefersStatusBarHidden());  // cached once
    ResetStatusBarMethodCache();
    EXPECT_FALSE(controller.PrefersStatusBarHidden());
    EXPECT_EQ(controller.PreferredStatusBarStyle(), 1);
}

TEST_F(ViewControllerTest, TheDeviceTurnsTheRootControllerOnlyWhereItMay) {
    // Notes the callbacks in order. "will" gets the orientation turned to and "did" the one left
    // behind, so a turn from 1 to 3 reads "will 3", "did 1".
    struct Recorder : OrvexViewControllerBase {
        using OrvexViewControllerBase::OrvexViewControllerBase;
        void WillRotateToInterfaceOrientation(int o, double) override { calls.push_back("will " + std::to_string(o)); }
        void DidRotateFromInterfaceOrientation(int o) override { calls.push_back("did " + std::to_string(o)); }
        std::vector<std::string> calls;
    };
    OrvexAddViewControllerMethods(m_Class);
    DeviceView* view = m_Window->CreateView("root", {0, 0, 320, 480}, nullptr);
    Recorder controller(m_Class, m_Window->CreateController("root", view));
    m_Window->rootViewController = controller.Record();
    m_Window->keyAndVisible = true;
    Manager().SetRequestedOrientation(5);
    // Bits 1 and 4 enable orientations 1 and 3. The hook is set only afterwards, so this call
    // turns nothing by itself.
    Manager().SetAllowedOrientation(1 | 4, 1);
    SetAttemptDeviceRotationHook(&OrvexAttemptRotation);

    GetDevice().Model().deviceOrientation = 4;  // landscape right: not enabled
    OrvexAttemptRotation();
    EXPECT_TRUE(controller.calls.empty());
    GetDevice().Model().deviceOrientation = 3;
    OrvexAttemptRotation();
    ASSERT_EQ(controller.calls.size(), 2u);
    EXPECT_EQ(controller.calls[0], "will 3");
    EXPECT_EQ(controller.calls[1], "did 1");
    EXPECT_EQ(controller.InterfaceOrientation(), 3);
    EXPECT_FLOAT_EQ(view->bounds.width, 480);
    // Enabling an orientation makes the platform look again.
    GetDevice().Model().deviceOrientation = 4;
    // Bit 8 enables orientation 4, where the device already lies. No attempt is made by hand here:
    // the hook runs OrvexAttemptRotation from within this call.
    Manager().SetAllowedOrientation(8, 1);
    EXPECT_EQ(controller.InterfaceOrientation(), 4);
}

struct AppearListener : MainViewControllerListener {
    // This mask, not the overrides, decides which calls arrive: ViewWillAppear is overridden below
    // but not named here, so willAppear has to stay 0.
    uint32_t ImplementedListenerMethods() const override { return kListenViewDidAppear; }
    void ViewDidAppear(const void*) override { ++appeared; }
    void ViewWillAppear(const void*) override { ++willAppear; }
    int appeared = 0;
    int willAppear = 0;
};

TEST_F(ViewControllerTest, AListenerHearsOnlyTheNotificationsItImplements) {
    OrvexViewControllerBase controller(m_Class, m_Window->CreateController("c", nullptr));
    std::vector<std::string> posted;
    const uint64_t token = GetNotificationCenter().AddObserver("", [&](const std::string& name, const void*) { posted.push_back(name); });
    AppearListener listener;
    OrvexRegisterMainViewControllerListener(&listener);
    controller.ViewWillAppear(false);
    controller.ViewDidAppear(false);
    controller.ViewWillDisappear(false);
    controller.ViewDidDisappear(false);
    EXPECT_EQ(listener.appeared, 1);
    EXPECT_EQ(listener.willAppear, 0);
    // Unregistering stops the listener only. The next ViewDidAppear still posts its notification,
    // which is why that name is expected twice.
    OrvexUnregisterMainViewControllerListener(&listener);
    controller.ViewDidAppear(false);
    EXPECT_EQ(listener.appeared, 1);
    // The observer writes to a local vector by reference, so it must be removed before the test
    // returns.
    GetNotificationCenter().RemoveObserver(token);
    const std::vector<std::string> expected = {kOrvexMainViewWillAppear, kOrvexMainViewDidAppear, kOrvexMainViewWillDisappear,
                                               kOrvexMainViewDidDisappear, kOrvexMainViewDidAppear};
    EXPECT_EQ(posted, expected);
}

}}  // namespace ::ORVEX_FILE_ID
