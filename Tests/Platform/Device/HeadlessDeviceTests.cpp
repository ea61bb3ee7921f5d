/*
 * Drives the simulated device tick by tick and checks what reaches the application: delegate
 * calls, input, display-link frames, notifications and queued tasks. The scripted tests start the
 * device, attach a recording delegate and a parsed event script, run a known number of ticks, then
 * compare whole lists of calls, so an extra call or a changed order fails as well. The device, the
 * notification centre and the main-thread queue are shared between tests, so each test stops the
 * device and takes back the observers or tasks it would leave behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Records the calls in the order they arrive. The mask given at construction tells the device
// which methods count as implemented; the others are overridden here all the same, so a call that
// ignores the mask shows up in the list.
class RecordingDelegate : public ApplicationDelegate {
public:
    explicit RecordingDelegate(uint32_t methods) : m_Methods(methods) {}
    uint32_t ImplementedMethods() const override { return m_Methods; }
    bool DidFinishLaunching(const DeviceLaunchOptions&) override { calls.push_back("launch"); return true; }
    void DidBecomeActive() override { calls.push_back("active"); }
    void WillResignActive() override { calls.push_back("resign"); }
    void DidEnterBackground() override { calls.push_back("background"); }
    void WillEnterForeground() override { calls.push_back("foreground"); }
    void DidReceiveMemoryWarning() override { calls.push_back("memory"); }
    void WillTerminate() override { calls.push_back("terminate"); }
    bool OpenURL(const std::string& url, const std::string&, const std::string&) override { calls.push_back("url " + url); return true; }
    std::vector<std::string> calls;

private:
    uint32_t m_Methods;
};

// Restarts the one shared device with a 320x480-point screen at scale 2. The caller must stop it
// again, also between the passes of a loop.
HeadlessDevice& StartDevice() {
    HeadlessDevice& device = GetDevice();
    DeviceProfile profile;
    profile.screenWidth = 320;
    profile.screenHeight = 480;
    profile.scale = 2.0f;
    device.Start(profile, true, 0, 1);
    return device;
}

TEST(HeadlessDevice, BuildsTheMainScreenFromTheProfile) {
    HeadlessDevice& device = StartDevice();
    const DeviceScreen* screen = device.Model().MainScreen();
    ASSERT_NE(screen, nullptr);
    // The bounds stay in points: the scale of 2 is kept beside them and does not turn 320 into
    // 640.
    EXPECT_EQ(screen->bounds.width, 320);
    EXPECT_EQ(screen->bounds.height, 480);
    EXPECT_EQ(screen->scale, 2.0f);
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    DeviceView* root = window->CreateView("root", window->frame, nullptr);
    // Naming a parent links both ways, adding the child to the root's children and setting its
    // parent. No scale is passed, so the child's 2.0 has to come from the screen.
    DeviceView* child = window->CreateView("child", {0, 0, 10, 10}, root);
    EXPECT_EQ(root->children.size(), 1u);
    EXPECT_EQ(child->parent, root);
    EXPECT_EQ(child->contentScale, 2.0f);
    device.Stop();
}

// Observers hear of a screen while it is still listed, both ways; the main screen stays.
TEST(HeadlessDevice, ScreensConnectAndDisconnectWithANotificationEach) {
    HeadlessDevice& device = StartDevice();
    DeviceModel& model = device.Model();
    std::vector<std::pair<std::string, size_t>> heard;  // notification, screens listed then
    const auto record = [&](const std::string& name, const void* screen) {
        // The screen is looked up by address in the model's list. An unlisted one is recorded as
        // 0, which sets a notification sent too early or too late apart from the expected 2.
        const bool listed = std::any_of(model.screens.begin(), model.screens.end(), [screen](const auto& s) { return s.get() == screen; });
        heard.emplace_back(name, listed ? model.screens.size() : 0);
    };
    const uint64_t connected = GetNotificationCenter().AddObserver(kScreenDidConnectNotification, record);
    const uint64_t disconnected = GetNotificationCenter().AddObserver(kScreenDidDisconnectNotification, record);
    // The model takes ownership and hands back a plain pointer, which the test no longer uses once
    // the screen is disconnected.
    DeviceScreen* screen = model.ConnectScreen(std::make_unique<DeviceScreen>());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isMain);
    DeviceWindow* window = model.CreateWindow(screen);
    // The window survives its screen and has its pointer cleared. The two calls after this one,
    // for the main screen and for null, must neither change the list nor notify anybody.
    model.DisconnectScreen(screen);
    model.DisconnectScreen(model.MainScreen());
    model.DisconnectScreen(nullptr);
    GetNotificationCenter().RemoveObserver(connected);
    GetNotificationCenter().RemoveObserver(disconnected);
    // Both counts include the main screen: connecting notifies after the screen is added,
    // disconnecting before it is removed.
    const std::vector<std::pair<std::string, size_t>> expected = {{kScreenDidConnectNotification, 2},
                                                                  {kScreenDidDisconnectNotification, 2}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(model.screens.size(), 1u);
    EXPECT_EQ(window->screen, nullptr);
    device.Stop();
}

TEST(HeadlessDevice, DisplayLinkFiresOnMultiplesOfItsInterval) {
    struct Case { int interval; int ticks; int calls; };
    // Ticks count from 0, so an interval of 3 over 7 ticks fires on ticks 0, 3 and 6, three times.
    // Counting from 1 would give only two. Zero and negative intervals act as 1.
    const Case cases[] = {{1, 6, 6}, {2, 6, 3}, {3, 7, 3}, {0, 4, 4}, {-5, 2, 2}};
    for (const Case& c : cases) {
        HeadlessDevice& device = StartDevice();
        int calls = 0;
        device.CreateDisplayLink([&] { ++calls; }, c.interval);
        for (int i = 0; i < c.ticks; ++i) device.Tick();
        EXPECT_EQ(calls, c.calls) << c.interval;
        // Time moves by a sixtieth of a second per tick, whatever the link's interval: 7 ticks
        // give 7/60.
        EXPECT_DOUBLE_EQ(GetDeviceClock().TimeSinceStartup(), c.ticks / 60.0);
        device.Stop();
    }
}

TEST(HeadlessDevice, DeliversScriptedEventsAtTheirTicksBeforeTheFrame) {
    HeadlessDevice& device = StartDevice();
    RecordingDelegate delegate(kAppDidFinishLaunching | kAppDidBecomeActive | kAppWillResignActive | kAppOpenURL);
    device.SetDelegate(&delegate);
    std::vector<DeviceEvent> events;
    // The leading number is the tick. Life-cycle and URL events go to the delegate, while the
    // touch and the rotation go to the input handler; the rotation also sets the orientation and
    // notifies.
    ASSERT_TRUE(ParseEventScript("0 life launch\n1 touch began 0 5 5\n1 life inactive\n2 url x://y\n2 life memorywarning\n3 rotate 3\n", events));
    device.SetEvents(EventScript(std::move(events)));
    std::vector<std::string> order;
    // Input and frames share one list, so their order within a tick can be checked. Tick 1 gives
    // "input 0" and then "frame", while tick 2 has only delegate events and gives a lone "frame".
    device.SetInputHandler([&](const DeviceEvent& e) { order.push_back("input " + std::to_string((int)e.kind)); });
    device.CreateDisplayLink([&] { order.push_back("frame"); }, 1);
    int rotations = 0;
    const uint64_t token = GetNotificationCenter().AddObserver(kOrientationDidChangeNotification, [&](const std::string&, const void*) { ++rotations; });
    for (int i = 0; i < 4; ++i) device.Tick();
    GetNotificationCenter().RemoveObserver(token);
    // The memory warning is not implemented by the delegate, so it is not called.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launch", "active", "resign", "url x://y"}));
    // Four frames for four ticks: being inactive since tick 1 does not stop the display link.
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "input 0", "frame", "frame", "input 7", "frame"}));
    EXPECT_EQ(rotations, 1);
    EXPECT_EQ(device.Model().deviceOrientation, 3);
    EXPECT_FALSE(device.Active());
    device.Stop();
}

// The application starts its engine when it first becomes active: an activation (or any other
// life-cycle event but the termination) before its launch would start it with nothing set up.
TEST(HeadlessDevice, LifeCycleEventsBeforeTheLaunchAreSetAside) {
    OrvexTest::LogCapture log;
    HeadlessDevice& device = StartDevice();
    RecordingDelegate delegate(kAppDidFinishLaunching | kAppDidBecomeActive | kAppWillResignActive | kAppDidReceiveMemoryWarning);
    device.SetDelegate(&delegate);
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(ParseEventScript("0 life active\n0 life inactive\n1 life memorywarning\n1 life background\n1 life foreground\n"
                                 "2 life launch\n3 life memorywarning\n",
                                 events));
    device.SetEvents(EventScript(std::move(events)));
    // Ticks 0 and 1 cover all five events placed before the launch, and each of them leaves one
    // message in the log.
    for (int i = 0; i < 2; ++i) device.Tick();
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_FALSE(device.Active());
    EXPECT_EQ(log.Get().size(), 5u);
    for (int i = 0; i < 2; ++i) device.Tick();
    // This "active" comes from the launch itself and not from the early activation, which was
    // dropped rather than kept for later.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launch", "active", "memory"}));
    EXPECT_TRUE(device.Active());
    device.Stop();
}

// On the phone an application goes to the background only once inactive, and becomes active
// again only back in the foreground: an event file (or a window minimised while it has focus)
// that skips a step gets it, and a step the application has already taken is not taken twice, so
// nothing is drawn in the background.
TEST(HeadlessDevice, LifeCycleEventsKeepThePhonesOrder) {
    // The calls listed are those after the launch and activation that begin every script, and the
    // flag is the state after the last tick. In the third case, going to the background first adds
    // the missing resign, and the activation on tick 2 first adds the missing foreground. A return
    // to the foreground alone leaves the application inactive, as the fifth case shows.
    const struct {
        const char* events;
        std::vector<std::string> calls;
        bool active;
    } cases[] = {
        {"1 life background\n", {"resign", "background"}, false},
        {"1 life inactive\n1 life background\n", {"resign", "background"}, false},
        {"1 life background\n2 life active\n", {"resign", "background", "foreground", "active"}, true},
        {"1 life background\n2 life foreground\n3 life active\n", {"resign", "background", "foreground", "active"}, true},
        {"1 life background\n1 life background\n2 life foreground\n2 life foreground\n", {"resign", "background", "foreground"}, false},
        {"1 life foreground\n", {}, true},
        {"1 life background\n2 life inactive\n", {"resign", "background"}, false},
    };
    for (const auto& c : cases) {
        HeadlessDevice& device = StartDevice();
        RecordingDelegate delegate(kAppDidFinishLaunching | kAppDidBecomeActive | kAppWillResignActive | kAppDidEnterBackground |
                                   kAppWillEnterForeground);
        device.SetDelegate(&delegate);
        std::vector<DeviceEvent> events;
        ASSERT_TRUE(ParseEventScript(std::string("0 life launch\n") + c.events, events)) << c.events;
        device.SetEvents(EventScript(std::move(events)));
        // Ticks 0 to 3 are enough, since the latest event in the table is on tick 3.
        for (int i = 0; i < 4; ++i) device.Tick();
        std::vector<std::string> expected = {"launch", "active"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(delegate.calls, expected) << c.events;
        EXPECT_EQ(device.Active(), c.active) << c.events;
        device.Stop();
    }
}

TEST(HeadlessDevice, LaunchHappensOnceAndDrainsTheTaskQueueEachTick) {
    HeadlessDevice& device = StartDevice();
    RecordingDelegate delegate(kAppDidFinishLaunching | kAppDidBecomeActive);
    device.SetDelegate(&delegate);
    device.Launch();
    // A second launch must do nothing; otherwise the delegate would hear both calls twice.
    device.Launch();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launch", "active"}));
    int ran = 0;
    // Posting only queues the task, and the next tick runs it. It refers to a local counter, so it
    // must have run before the test returns.
    GetMainThreadQueue().Post([&] { ++ran; });
    device.Tick();
    EXPECT_EQ(ran, 1);
    device.Stop();
}

// The engine is torn down by the termination, so the rest of that tick must not reach it: a frame drawn
// then would use a graphics device that no longer exists.
TEST(HeadlessDevice, TerminationEndsTheWorkOfItsTick) {
    HeadlessDevice& device = StartDevice();
    RecordingDelegate delegate(kAppDidFinishLaunching | kAppDidBecomeActive | kAppWillTerminate | kAppOpenURL);
    device.SetDelegate(&delegate);
    std::vector<DeviceEvent> events;
    // Tick 0 launches and draws the only frame. Tick 1 handles its events in script order up to
    // the termination, so the first URL arrives, while the second URL, the touch, the frame and
    // the queued task do not.
    ASSERT_TRUE(ParseEventScript("0 life launch\n1 url x://before\n1 life terminate\n1 url x://after\n1 touch began 0 5 5\n", events));
    device.SetEvents(EventScript(std::move(events)));
    int inputs = 0, frames = 0, tasks = 0;
    device.SetInputHandler([&](const DeviceEvent&) { ++inputs; });
    device.CreateDisplayLink([&] { ++frames; }, 1);
    device.Tick();
    // Posted between the two ticks, so the task is already waiting when the terminating tick
    // begins and would run if that tick still drained the queue.
    GetMainThreadQueue().Post([&] { ++tasks; });
    device.Tick();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launch", "active", "url x://before", "terminate"}));
    EXPECT_EQ(inputs, 0);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(tasks, 0);
    // The tick still counts, so a capture asked for later is reported as past the run's end.
    EXPECT_EQ(device.TickCount(), 2);
    // Run now, so that the next test starts with an empty queue.
    GetMainThreadQueue().Drain();
    device.Stop();
}

}}  // namespace ::ORVEX_FILE_ID
