/*
 * Checks how URLs, notification payloads, property lists and hex data are parsed and printed, then
 * drives a headless device through opened URLs, alerts, web views, view animations and scripted
 * events. The plain tests call the parsers directly and need no device, while those built on the
 * fixture run between a Start and a Stop of the shared device. The delegates defined here write
 * their callbacks into a list of strings, so one comparison checks which calls came, with what
 * arguments and in what order. Scripted lines go through ParseEventScript into an EventScript, and
 * each Tick of the device hands the due ones to the delegates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/DeviceApplication.h"
#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/DeviceValues.h"
#include "Platform/Device/DeviceWebView.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Starts the shared device before a test and opens a window on its main screen, which the web view
// and animation tests need to put their views in. Only tests declared with TEST_F get this;
// GetDevice() is one shared object, so what a test records in the model must end with TearDown.
class DeviceApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceProfile profile;
        profile.screenWidth = 320;
        profile.screenHeight = 480;
        GetDevice().Start(profile, true, 0, 1);
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
    }
    void TearDown() override {
        // Runs what a test left in the main-thread queue while the device is still started.
        // Stopping first would leave that work to run against a stopped device or inside the next
        // test.
        GetMainThreadQueue().Drain();
        GetDevice().Stop();
    }
    DeviceWindow* m_Window = nullptr;
};

TEST(DeviceURL, ReportsSchemeHostAndPathComponents) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        std::vector<std::string> components;
    };
    // The scheme comes back in lower case while the host keeps its case, and user, port, query and
    // fragment show up in neither host nor path. The path's leading slash is a component of its
    // own and empty segments vanish, so /a//b/ gives "/", "a" and "b". Without a path the list is
    // empty, and a mailto address has no host and a single component.
    const Case cases[] = {
        {"vyrn://register/done", "vyrn", "register", {"/", "done"}},
        {"VYRN://register/x/done?a=1#top", "vyrn", "register", {"/", "x", "done"}},
        {"https://user@Example.com:8080/a//b/", "https", "Example.com", {"/", "a", "b"}},
        {"vyrn://register", "vyrn", "register", {}},
        {"mailto:someone@example.com", "mailto", "", {"someone@example.com"}},
    };
    for (const Case& c : cases) {
        DeviceURL url;
        ASSERT_TRUE(ParseDeviceURL(c.text, url)) << c.text;
        // The full text is kept as given: VYRN stays in capitals here although the scheme field is
        // lowered.
        EXPECT_EQ(url.absoluteString, c.text);
        EXPECT_EQ(url.scheme, c.scheme) << c.text;
        EXPECT_EQ(url.host, c.host) << c.text;
        EXPECT_EQ(url.PathComponents(), c.components) << c.text;
    }
    // Refused are empty text, a missing or empty scheme, a scheme that starts with a digit, and a
    // blank or line break in the address.
    for (const char* text : {"", "no scheme here", "1http://x", "http://a b", ":nothing", "http://x\n"}) {
        DeviceURL url;
        EXPECT_FALSE(ParseDeviceURL(text, url)) << text;
    }
}

TEST(DeviceValues, PayloadWordsNestByDotsAndTypeTheirValues) {
    DevicePropertyList payload;
    // Each word is a dotted key path, an equals sign and a value. The three aps words share one
    // dictionary, so the top level ends with two keys, in the order they first appear. The value's
    // text decides its type: false becomes a boolean, while x7 keeps its text.
    ASSERT_TRUE(ParseDevicePayloadWords({"aps.alert.body=Hi", "aps.badge=3", "aps.alert.show-view=false", "level=x7"}, payload));
    ASSERT_EQ(payload.keys, (std::vector<std::string>{"aps", "level"}));
    const DevicePropertyList* alert = payload.Find("aps")->Find("alert");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Find("body")->text, "Hi");
    EXPECT_EQ(alert->Find("show-view")->kind, DevicePropertyList::kBoolean);
    EXPECT_FALSE(alert->Find("show-view")->BoolValue());
    EXPECT_EQ(payload.Find("aps")->Find("badge")->IntegerValue(), 3);
    EXPECT_EQ(payload.Find("level")->Text(), "x7");
    // The equals sign must be there and no part of the key path may be empty, whether at the
    // start, in the middle or at the end.
    for (const char* bad : {"noequals", "=x", "a..b=1", "a.=1"}) EXPECT_FALSE(ParseDevicePayloadWords({bad}, payload)) << bad;
}

// Key parts "k.k.k...=1", that many of them.
std::string NestedWord(int depth) {
    std::string word = "k";
    // Starts at 1 because the word already holds one key: depth 3 gives k.k.k=1 and depth 1 gives
    // k=1.
    for (int i = 1; i < depth; ++i) word += ".k";
    return word + "=1";
}

TEST(DeviceValues, PayloadKeysNestOnlyAsDeepAsTheBound) {
    DevicePropertyList payload;
    ASSERT_TRUE(ParseDevicePayloadWords({NestedWord(kMaxDevicePayloadDepth)}, payload));
    const DevicePropertyList* leaf = &payload;
    // One Find per key part, so after as many steps as the bound the pointer stands on the value
    // itself. A missing level ends the walk with null, which the assertion below reports instead
    // of a crash.
    for (int i = 0; i < kMaxDevicePayloadDepth && leaf != nullptr; ++i) leaf = leaf->Find("k");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->IntegerValue(), 1);
    EXPECT_FALSE(ParseDevicePayloadWords({NestedWord(kMaxDevicePayloadDepth + 1)}, payload));
    // An existing dictionary counts the same as a new one.
    EXPECT_FALSE(ParseDevicePayloadWords({NestedWord(kMaxDevicePayloadDepth), NestedWord(kMaxDevicePayloadDepth + 1)}, payload));
}

TEST(DeviceValues, PropertyListsReadAsThePlatformReadsThem) {
    // A string counts as the number its leading digits make, so the letters after 12 are ignored
    // rather than turning the whole value into 0.
    EXPECT_EQ(DevicePropertyList::String("12abc").IntegerValue(), 12);
    EXPECT_TRUE(DevicePropertyList::String("YES").BoolValue());
    EXPECT_TRUE(DevicePropertyList::String(" true").BoolValue());
    EXPECT_FALSE(DevicePropertyList::String("no").BoolValue());
    EXPECT_FALSE(DevicePropertyList::String("0").BoolValue());
    // An integer need not be 1 to count as true, and a true boolean prints as the digit 1, not as
    // a word.
    EXPECT_TRUE(DevicePropertyList::Integer(2).BoolValue());
    EXPECT_EQ(DevicePropertyList::Boolean(true).Text(), "1");
    EXPECT_EQ(DevicePropertyList::Integer(-4).Text(), "-4");
}

TEST(DeviceValues, DataIsDescribedInGroupsOfFourBytes) {
    // Five bytes print as one group of eight lower-case digits, a blank and the byte left over; no
    // bytes leave just the brackets.
    EXPECT_EQ(DeviceDataDescription({0x0a, 0x1b, 0x2c, 0x3d, 0x4e}), "<0a1b2c3d 4e>");
    EXPECT_EQ(DeviceDataDescription({}), "<>");
    std::vector<uint8_t> bytes;
    // Digits are read in either case, two to a byte, so the three digits of abc are refused
    // although each is valid.
    ASSERT_TRUE(ParseDeviceHexBytes("0A1b", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x0a, 0x1b}));
    EXPECT_FALSE(ParseDeviceHexBytes("abc", bytes));
    EXPECT_FALSE(ParseDeviceHexBytes("zz", bytes));
}

TEST_F(DeviceApplicationTest, OpenedURLsAreRecordedAndNeverReachAShell) {
    OrvexTest::TemporaryFolder folder;
    const std::string marker = folder.Join("opened");
    // Run by a shell, either touch would create the marker file. ${IFS} takes the place of the
    // blank, since a URL with a blank in it does not parse.
    const std::string hostile = "http://example.com/$(touch${IFS}" + marker + ");touch${IFS}" + marker;
    EXPECT_TRUE(DeviceOpenURL(hostile));
    EXPECT_TRUE(DeviceOpenURL("vyrn://register/done"));
    EXPECT_FALSE(DeviceOpenURL("not a url"));
    // Accepted URLs are listed unchanged and in order; the refused one leaves no entry.
    EXPECT_EQ(GetDevice().Model().openedURLs, (std::vector<std::string>{hostile, "vyrn://register/done"}));
    EXPECT_FALSE(IsFileCreated(marker));
}

TEST_F(DeviceApplicationTest, AlertsAndRemoteRegistrationAreRecorded) {
    ShowDeviceAlert({"Title", "Message", {"OK"}});
    // Must be an ASSERT: the next check indexes the first alert, which is not there if nothing was
    // recorded.
    ASSERT_EQ(GetDevice().Model().alerts.size(), 1u);
    EXPECT_EQ(GetDevice().Model().alerts[0].buttons, std::vector<std::string>{"OK"});
    RegisterDeviceForRemoteNotifications(7);
    EXPECT_EQ(GetDevice().Model().remoteNotificationTypes, 7u);
}

// Logs web view callbacks as text and lets a test steer loading through the URL alone: any URL
// containing "refuse" is turned down, all others may load. The number after a "should" entry is
// the navigation type the view passed in.
class RecordingWebDelegate : public DeviceWebViewDelegate {
public:
    uint32_t ImplementedWebViewMethods() const override { return methods; }
    bool ShouldStartLoad(DeviceWebView&, const std::string& url, int navigationType) override {
        calls.push_back("should " + url + " " + std::to_string(navigationType));
        return url.find("refuse") == std::string::npos;
    }
    void DidStartLoad(DeviceWebView&) override { calls.push_back("start"); }
    void DidFinishLoad(DeviceWebView&) override { calls.push_back("finish"); }
    void DidFailLoad(DeviceWebView&, const DeviceError& error) override {
        calls.push_back("fail " + error.localizedDescription.value_or("-"));
    }
    // Handed to the web view as the set of callbacks this delegate has; all four bits are set so
    // that a missing entry in calls means the callback did not come.
    uint32_t methods = kWebShouldStartLoad | kWebDidStartLoad | kWebDidFinishLoad | kWebDidFailLoad;
    std::vector<std::string> calls;
};

TEST_F(DeviceApplicationTest, WebViewLoadsAskTheDelegateAndEndAsScripted) {
    RecordingWebDelegate delegate;
    DeviceWebView* webView = CreateDeviceWebView(m_Window, "page", {0, 0, 100, 100}, nullptr);
    ASSERT_NE(webView, nullptr);
    webView->delegate = &delegate;
    // The delegate is asked and says no, so no start call follows, loading stays false and the URL
    // never enters loadedURLs.
    EXPECT_FALSE(LoadDeviceWebRequest(*webView, "https://example.com/refuse"));
    EXPECT_FALSE(webView->loading);
    EXPECT_TRUE(LoadDeviceWebRequest(*webView, "https://example.com/a"));
    EXPECT_TRUE(webView->loading);
    FinishDeviceWebLoad(*webView);
    // A followed link asks the delegate just as a request does, but with navigation type 0 where a
    // request passes 5.
    EXPECT_TRUE(FollowDeviceWebLink(*webView, "https://example.com/b"));
    FailDeviceWebLoad(*webView, DeviceError{-1009, "offline"});
    FailDeviceWebLoad(*webView, DeviceError());  // nothing loads any more
    // Text that is no URL fails before the delegate is asked: the list below has "fail bad URL"
    // for it and no "should" entry.
    EXPECT_FALSE(LoadDeviceWebRequest(*webView, "no url"));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"should https://example.com/refuse 5", "should https://example.com/a 5",
                                                         "start", "finish", "should https://example.com/b 0", "start",
                                                         "fail offline", "fail bad URL"}));
    EXPECT_EQ(webView->loadedURLs, (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
    LoadDeviceWebHTML(*webView, "<p>x</p>");
    EXPECT_EQ(webView->html, "<p>x</p>");
    EXPECT_EQ(FrontDeviceWebView(false), webView);
    EXPECT_EQ(FrontDeviceWebView(true), nullptr);
    // Has to take the view out of both the device's list of web views and the window's own views;
    // either one left behind would still point at it.
    DestroyDeviceWebView(webView);
    EXPECT_TRUE(GetDevice().Model().webViews.empty());
    EXPECT_TRUE(m_Window->views.empty());
}

TEST_F(DeviceApplicationTest, AnimationsEndAfterTheirTimeOnTheDeviceClock) {
    DeviceView* view = m_Window->CreateView("panel", {0, 480, 10, 10}, nullptr);
    int completions = 0;
    // The change runs at once, so y goes from 480 to 0 before any tick; only the completion waits
    // for the duration.
    AnimateDeviceViews(0.25, [view] { view->frame.y = 0; }, [&completions] { ++completions; });
    EXPECT_EQ(view->frame.y, 0);  // the model holds the end
    // The virtual clock moves 1/60 s per refresh, which makes 0.25 s fifteen of them. The
    // completion is not yet run after fifteen ticks and comes with the sixteenth.
    for (int tick = 0; tick < 15; ++tick) GetDevice().Tick();
    EXPECT_EQ(completions, 0);
    GetDevice().Tick();
    EXPECT_EQ(completions, 1);
    // With animations off the duration no longer counts: one tick is enough for the completion,
    // where 0.25 s took sixteen. An empty change function is accepted too.
    GetDevice().Model().viewAnimationsEnabled = false;
    AnimateDeviceViews(0.25, nullptr, [&completions] { ++completions; });
    GetDevice().Tick();
    EXPECT_EQ(completions, 2);
}

// Logs the launch and notification callbacks as text. Only callbacks whose bit is in
// ImplementedMethods are announced to the device, so a new override here needs its bit there as
// well.
class NotificationDelegate : public ApplicationDelegate {
public:
    uint32_t ImplementedMethods() const override {
        return kAppDidFinishLaunching | kAppDidReceiveLocalNotification | kAppDidReceiveRemoteNotification |
               kAppDidRegisterForRemoteNotifications | kAppDidFailToRegisterForRemoteNotifications;
    }
    bool DidFinishLaunching(const DeviceLaunchOptions& options) override {
        calls.push_back("launch " + options.url);
        return true;
    }
    void DidReceiveLocalNotification(const DeviceLocalNotification& n) override { calls.push_back("local " + n.alertBody); }
    void DidReceiveRemoteNotification(const DevicePropertyList& payload) override { calls.push_back("remote " + payload.Text()); }
    void DidRegisterForRemoteNotifications(const std::vector<uint8_t>& token) override {
        calls.push_back("token " + DeviceDataDescription(token));
    }
    // The description is optional, and "none" in the log tells an error without one from an error
    // whose text is empty.
    void DidFailToRegisterForRemoteNotifications(const DeviceError& error) override {
        calls.push_back("error " + error.localizedDescription.value_or("none"));
    }
    std::vector<std::string> calls;
};

TEST_F(DeviceApplicationTest, ScriptedPushNotificationAndWebEventsReachTheirReceivers) {
    std::vector<DeviceEvent> events;
    // The first number is the tick, and lines of the same tick are delivered in the order written.
    // The words after "push error" or "web fail" are joined into the description; without words
    // there is none.
    ASSERT_TRUE(ParseEventScript("0 life launch vyrn://launch/from-mail\n"
                                 "0 push token 0a1b2c3d\n"
                                 "0 push error\n"
                                 "0 push error Not allowed here\n"
                                 "1 notification local Wake up\n"
                                 "1 notification remote aps.alert=Hi level=3\n"
                                 "2 web link vyrn://register/done\n"
                                 "2 web finish\n"
                                 "3 web fail The network is down\n",
                                 events));
    NotificationDelegate delegate;
    RecordingWebDelegate web;
    DeviceWebView* webView = CreateDeviceWebView(m_Window, "page", {0, 0, 100, 100}, nullptr);
    webView->delegate = &web;
    GetDevice().SetDelegate(&delegate);
    GetDevice().SetEvents(EventScript(std::move(events)));
    // These two calls run ticks 0 and 1, which hold all the launch, push and notification lines;
    // the web lines are still waiting.
    for (int tick = 0; tick < 2; ++tick) GetDevice().Tick();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launch vyrn://launch/from-mail", "token <0a1b2c3d>", "error none",
                                                         "error Not allowed here", "local Wake up",
                                                         "remote { aps = { alert = Hi }; level = 3 }"}));
    GetDevice().Tick();
    GetDevice().Tick();
    EXPECT_EQ(web.calls, (std::vector<std::string>{"should vyrn://register/done 0", "start", "finish"}));
    // The second load ended already: the failure has nothing loading to act on.
    ASSERT_TRUE(LoadDeviceWebRequest(*webView, "https://example.com/"));
    std::vector<DeviceEvent> more;
    // Four ticks, 0 to 3, have run, so the next is tick 4. Setting a new script does not restart
    // the count; if it did, this line would not be due yet.
    ASSERT_TRUE(ParseEventScript("4 web fail The network is down\n", more));
    GetDevice().SetEvents(EventScript(std::move(more)));
    GetDevice().Tick();
    EXPECT_EQ(web.calls.back(), "fail The network is down");
}

TEST(EventScript, RefusesMalformedSystemEvents) {
    // A token is one word of whole bytes, so abc and the split 0a 1b are both refused. Words
    // beyond what an event takes are errors, links must parse as URLs, and of the two life events
    // only launch may carry one.
    for (const char* line : {"0 push token abc", "0 push token", "0 push token 0a 1b", "0 push nothing", "0 notification",
                             "0 notification remote x", "0 notification other", "0 web finish now", "0 web link",
                             "0 web link not-a-url", "0 web reload", "0 life launch not-a-url", "0 life active vyrn://x"}) {
        std::vector<DeviceEvent> events;
        EXPECT_FALSE(ParseEventScript(line, events)) << line;
        EXPECT_TRUE(events.empty());
    }
}

}}  // namespace ::ORVEX_FILE_ID
