#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerBrindlecap.h"
#include "Classes/SendMessageQueue.h"
#include "Classes/ShellEngine.h"
#include "Classes/ShellNotifications.h"
#include "Tests/Support/ShellStandInEngine.h"
#include "Classes/UI/ActivityIndicator.h"
#include "Classes/UI/KRRegisterForm.h"
#include "Libraries/RegisterStaticModules.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceReachability.h"
#include "Platform/Device/DeviceWebView.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// The maker SDK's entries as managed code finds them.
template <class Sig> Sig* Entry(const char* name) {
    RegisterStaticModules();
    return reinterpret_cast<Sig*>(FindPluginEntry(name));
}

std::string TakeEntryString(char* text) {
    EXPECT_NE(text, nullptr);
    std::string copy = text != nullptr ? text : "(null)";
    std::free(text);
    return copy;
}

// A key window with a root view on a screen of the given bounds, the application controller,
// and the stand-in engine with its pause and audio calls written down.
class MakerSDKTest : public testing::Test {
protected:
    void SetUp() override {
        GetDevice().Start(DeviceProfile(), true, 0, 1);
        SetScreenBounds(568, 320);
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
        m_Window->keyAndVisible = true;
        m_Root = m_Window->CreateView("root", m_Window->frame, nullptr);
        m_Window->AddSubview(nullptr, m_Root);
        SetDeviceHomeFolder(m_Folder.Join("Home"));
        OpenStandardUserDefaults();
        ShellEngineCalls calls = MakeStandInEngineCalls();
        auto setPause = calls.setPlayerPause;
        calls.setPlayerPause = [this, setPause](int state) {
            m_Engine.push_back("pause " + std::to_string(state));
            setPause(state);
        };
        calls.refreshAudio = [this](bool restart) { m_Engine.push_back(restart ? "audio on" : "audio off"); };
        SetShellEngineCalls(calls);
        m_Controller = std::make_unique<OrvexAppController>();
    }
    void TearDown() override {
        GetMainThreadQueue().Drain();
        m_Controller.reset();
        SetShellEngineCalls(MakeStandInEngineCalls());
        SetDeviceReachability(kReachabilityReachable, true);
        GetDevice().Stop();
        GetUserDefaults().Close();
        SetDeviceHomeFolder(std::string());
        ResetShellNotifications();
    }
    void SetScreenBounds(float width, float height) { GetDevice().Model().MainScreen()->bounds = {0, 0, width, height}; }
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) GetDevice().Tick();
    }

    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::ConsoleCapture m_Console;
    DeviceWindow* m_Window = nullptr;
    DeviceView* m_Root = nullptr;
    std::unique_ptr<OrvexAppController> m_Controller;
    std::vector<std::string> m_Engine;
};

TEST_F(MakerSDKTest, PushTokenIsKeptAsContinuousHexadecimal) {
    EXPECT_EQ(PushIdentifierFromTokenDescription("<0a1b 2c3d>"), "0a1b2c3d");
    auto getPush = Entry<char*()>("_GetPushIdentifier");
    ASSERT_NE(getPush, nullptr);
    EXPECT_EQ(TakeEntryString(getPush()), "");
    m_Controller->DidFailToRegisterForRemoteNotifications(DeviceError());
    EXPECT_EQ(TakeEntryString(getPush()), "");
    const std::vector<uint8_t> token = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
    const std::vector<uint8_t>* posted = nullptr;
    const uint64_t observer = GetNotificationCenter().AddObserver(kOrvexDidRegisterForRemoteNotificationsWithDeviceToken,
        [&](const std::string&, const void* object) { posted = static_cast<const OrvexNotificationInfo*>(object)->deviceToken; });
    GetDevice().SetDelegate(m_Controller.get());
    GetDevice().DeliverPushToken(token);
    GetNotificationCenter().RemoveObserver(observer);
    EXPECT_EQ(TakeEntryString(getPush()), "0a1b2c3d4e5f");
    // The controller's own implementation still ran.
    EXPECT_NE(posted, nullptr);
    EXPECT_EQ(GetShellNotifications().deviceToken, token);
}

TEST_F(MakerSDKTest, LaunchArgumentsAreEmptyUntilAURLArrivesAndTheBindingHearsOfItLater) {
    auto getLaunch = Entry<char*()>("_GetLaunchArguments");
    ASSERT_NE(getLaunch, nullptr);
    EXPECT_EQ(TakeEntryString(getLaunch()), "");
    bool posted = false;
    const uint64_t observer =
        GetNotificationCenter().AddObserver(kOrvexOnOpenURL, [&](const std::string&, const void*) { posted = true; });
    const size_t queued = GetSendMessageQueue().GetCount();
    EXPECT_TRUE(m_Controller->OpenURL("vyrn://launch/level?id=3", "", ""));
    GetNotificationCenter().RemoveObserver(observer);
    EXPECT_TRUE(posted);
    EXPECT_EQ(TakeEntryString(getLaunch()), "vyrn://launch/level?id=3");
    // Queued for the player loop's delivery, not sent on the spot.
    EXPECT_EQ(GetSendMessageQueue().GetCount(), queued + 1);
}

TEST_F(MakerSDKTest, NetworkReachabilityFollowsTheDevice) {
    auto reachable = Entry<bool()>("_IsNetworkReachable");
    ASSERT_NE(reachable, nullptr);
    struct Case {
        uint32_t flags;
        bool readable;
        bool expected;
    };
    const Case cases[] = {
        {kReachabilityReachable, true, true},
        {kReachabilityReachable | kReachabilityIsWWAN, true, true},
        {kReachabilityReachable | kReachabilityConnectionRequired, true, false},
        {kReachabilityReachable | kReachabilityConnectionRequired | kReachabilityIsWWAN, true, false},
        {0, true, false},
        {kReachabilityReachable, false, false},
    };
    for (const Case& c : cases) {
        SetDeviceReachability(c.flags, c.readable);
        EXPECT_EQ(reachable(), c.expected) << c.flags << " " << c.readable;
    }
    // One object, made on the first read and kept on the controller.
    EXPECT_EQ(&BrindlecapReachability(*m_Controller), &BrindlecapReachability(*m_Controller));
}

TEST_F(MakerSDKTest, ShowNoticeCopiesItsArgumentsAndShowsTheAlertOnTheMainQueue) {
    auto showNotice = Entry<void(const char*, const char*)>("_ShowNotice");
    ASSERT_NE(showNotice, nullptr);
    char* title = strdup("Welcome");
    char* message = strdup("Your reward is waiting");
    showNotice(title, message);
    std::memset(title, 'x', std::strlen(title));
    std::free(title);
    std::free(message);
    std::thread worker([showNotice] { showNotice(nullptr, ""); });
    worker.join();
    EXPECT_TRUE(GetDevice().Model().alerts.empty());
    GetMainThreadQueue().Drain();
    const std::vector<DeviceAlert>& alerts = GetDevice().Model().alerts;
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].title, "Welcome");
    EXPECT_EQ(alerts[0].message, "Your reward is waiting");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(alerts[1].title, "");
    EXPECT_EQ(alerts[1].message, "");
}

TEST_F(MakerSDKTest, DeviceIdentifierIsTheVendorIdentifier) {
    auto getIdentifier = Entry<char*()>("_GetDeviceIdentifier");
    ASSERT_NE(getIdentifier, nullptr);
    const std::string identifier = TakeEntryString(getIdentifier());
    EXPECT_EQ(identifier.size(), 36u);
    EXPECT_EQ(TakeEntryString(getIdentifier()), identifier);
}

TEST_F(MakerSDKTest, FormPanelFitsTheScreenAndSlidesUpOverThePausedEngine) {
    struct Case {
        float w, h;
        DeviceRect start;
        float shownY;
    };
    const Case cases[] = {
        {568, 320, {0, 320, 568, 320}, 0},
        {1024, 768, {62, 768, 900, 508}, 130},
    };
    for (const Case& c : cases) {
        SetScreenBounds(c.w, c.h);
        m_Engine.clear();
        KRRegisterForm form;
        const DeviceRect& frame = form.container()->frame;
        EXPECT_EQ(frame.x, c.start.x);
        EXPECT_EQ(frame.y, c.start.y);
        EXPECT_EQ(frame.width, c.start.width);
        EXPECT_EQ(frame.height, c.start.height);
        EXPECT_EQ(form.container()->parent, m_Root);
        EXPECT_EQ(form.container()->backgroundColor[0], 50.0f / 255.0f);
        EXPECT_EQ(form.container()->shadowOpacity, 0.5f);
        EXPECT_TRUE(form.webView()->view->hidden);
        EXPECT_FALSE(form.webView()->scrollEnabled);
        EXPECT_TRUE(form.activityIndicator()->Animating());
        EXPECT_EQ(form.activityIndicator()->View()->parent, form.container());
        EXPECT_EQ(form.orvexController(), m_Controller.get());
        EXPECT_EQ(m_Engine, (std::vector<std::string>{"audio off", "pause 2"}));
        form.Show();
        EXPECT_EQ(form.container()->frame.y, c.shownY);
        EXPECT_EQ(form.container()->frame.x, c.start.x);
    }
    EXPECT_NE(m_Console.Text().find("WIDTH AND HEIGHT ARE 900.000000, 508.000000"), std::string::npos);
    EXPECT_NE(m_Console.Text().find("PUT THE WEBVIEW AT 62.000000,768.000000 - and - 900.000000 x 508.000000"), std::string::npos);
}

TEST_F(MakerSDKTest, OnlyTheRegisterDoneOrCancelLinkClosesTheFormThenTheEngineResumes) {
    auto openWebView = Entry<void(const char*)>("_OpenWebView");
    ASSERT_NE(openWebView, nullptr);
    openWebView("https://maker.example/register");
    DeviceWebView* webView = FrontDeviceWebView(true);
    ASSERT_NE(webView, nullptr);
    EXPECT_EQ(webView->url, "https://maker.example/register");
    FinishDeviceWebLoad(*webView);
    EXPECT_FALSE(webView->view->hidden);
    for (const char* url : {"vyrn://register/other", "vyrn://other/done", "vyrn://register/x/done"})
        EXPECT_TRUE(FollowDeviceWebLink(*webView, url)) << url;
    EXPECT_FALSE(FollowDeviceWebLink(*webView, "vyrn://register/done"));
    EXPECT_EQ(webView->url, "vyrn://register/x/done");
    DeviceView* container = webView->view->parent;
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->frame.y, 568);  // sliding down, out of the screen
    m_Engine.clear();
    Tick(15);
    EXPECT_EQ(GetDevice().Model().webViews.size(), 1u);  // still sliding
    Tick(1);
    EXPECT_TRUE(GetDevice().Model().webViews.empty());
    EXPECT_EQ(m_Root->children.size(), 0u);
    EXPECT_EQ(m_Engine, (std::vector<std::string>{"audio on", "pause 0"}));
    EXPECT_EQ(GetDevice().Model().statusBarOrientation, 3);
}

TEST_F(MakerSDKTest, APageThatFailsToLoadClosesTheFormAndResumesTheEngine) {
    auto openWebView = Entry<void(const char*)>("_OpenWebView");
    openWebView("https://maker.example/register");
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(ParseEventScript("0 web fail The network is down\n", events));
    GetDevice().SetEvents(EventScript(std::move(events)));
    m_Engine.clear();
    Tick(17);
    EXPECT_TRUE(GetDevice().Model().webViews.empty());
    EXPECT_EQ(m_Engine, (std::vector<std::string>{"audio on", "pause 0"}));
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
    EXPECT_NE(m_Console.Text().find("could not be loaded (The network is down)"), std::string::npos) << m_Console.Text();
    // A missing URL counts as an empty one, which no page loads from.
    openWebView(nullptr);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 2);
    Tick(17);
    EXPECT_TRUE(GetDevice().Model().webViews.empty());
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
}

// Nothing installed the engine's side of the maker SDK's audio stop and restart: its pause left the
// audio system running and its resume restarted nothing.
TEST(ShellAudioRefresh, TheEnginesAudioSystemClosesAndStartsAgain) {
    AudioOutputSettings output;
    output.lockStep = true;
    SetAudioOutputSettings(output);
    auto audio = std::make_unique<AudioManager>(kMemManager);
    SetManagerPtrInContext(kAudioManagerIndex, audio.get());
    ASSERT_TRUE(audio->InitializeAudio());
    ASSERT_TRUE(audio->IsKitStarted());
    SetShellEngineCalls(ShellEngineCalls());
    for (const bool restart : {false, false, true, true}) {
        ShellRefreshAudio(restart);
        EXPECT_EQ(audio->IsKitStarted(), restart) << restart;
    }
    SetShellEngineCalls(MakeStandInEngineCalls());
    SetManagerPtrInContext(kAudioManagerIndex, nullptr);
    audio.reset();
    SetAudioOutputSettings(AudioOutputSettings());
}

}}  // namespace ::ORVEX_FILE_ID
