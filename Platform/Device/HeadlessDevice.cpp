/*
 * Runs a simulated phone: events become delegate calls, notifications and input callbacks, and
 * each display refresh gets its share of work. Start comes first, as it sets the profile and
 * clears the life-cycle flags; Launch then opens the way for the other life-cycle events. Tick
 * passes the script's due events through DeliverEvent and goes on to RunTickWork, while the window
 * backend calls DeliverEvent itself before its Tick. Both routes share the same flags, so the life
 * cycle keeps one order whoever sends the events.
 */
#include "Platform/Device/HeadlessDevice.h"

#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/DeviceApplication.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceWebView.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

const char* const kDidFinishLaunchingNotification = "ApplicationDidFinishLaunching";
const char* const kDidBecomeActiveNotification = "ApplicationDidBecomeActive";
const char* const kWillResignActiveNotification = "ApplicationWillResignActive";
const char* const kDidEnterBackgroundNotification = "ApplicationDidEnterBackground";
const char* const kWillEnterForegroundNotification = "ApplicationWillEnterForeground";
const char* const kDidReceiveMemoryWarningNotification = "ApplicationDidReceiveMemoryWarning";
const char* const kWillTerminateNotification = "ApplicationWillTerminate";
const char* const kOrientationDidChangeNotification = "DeviceOrientationDidChange";

namespace { namespace ORVEX_FILE_ID {

// A null delegate counts as implementing nothing, so callers may use the pointer without another
// check once this returns true.
bool Implements(ApplicationDelegate* delegate, uint32_t method) {
    return delegate && (delegate->ImplementedMethods() & method) != 0;
}

// A scripted error's description; none when the script gives no words.
DeviceError ScriptedError(const std::string& description) {
    DeviceError error;
    if (!description.empty()) error.localizedDescription = description;
    return error;
}

}}  // namespace ::ORVEX_FILE_ID

// Leaves the delegate, event script, input handler, tick hooks and service handlers as they were,
// so those can be set before it; a display link made earlier is dropped.
void HeadlessDevice::Start(const DeviceProfile& profile, bool virtualTime, int64_t startTimeSeconds, uint64_t seed) {
    m_Profile = profile;
    m_Model.Clear();
    auto screen = std::make_unique<DeviceScreen>();
    // Bounds are unscaled: a 320 by 480 profile at scale 2 keeps bounds of 320 by 480, while the
    // window backend opens 640 by 960 pixels.
    screen->bounds = {0, 0, static_cast<float>(profile.screenWidth), static_cast<float>(profile.screenHeight)};
    screen->scale = profile.scale;
    screen->isMain = true;
    m_Model.screens.push_back(std::move(screen));
    m_Model.statusBarHeight = profile.statusBarHeight;
    // 1 is portrait, so a first rotation event that also says 1 posts no orientation change.
    m_Model.deviceOrientation = 1;
    GetDeviceClock().Reset(virtualTime, startTimeSeconds, seed);
    m_DisplayLink = DisplayLink();
    m_Tick = 0;
    m_Launched = false;
    m_Active = false;
    m_InBackground = false;
    m_Terminated = false;
}

// The delegate is held as a plain pointer and is not deleted here. Tick hooks and service handlers
// remain, and the tick count and life-cycle flags keep their last values until the next Start.
void HeadlessDevice::Stop() {
    m_DisplayLink = DisplayLink();
    m_Events = EventScript();
    m_InputHandler = nullptr;
    m_Delegate = nullptr;
    ClearDeviceAnimations();
    m_Model.Clear();
}

void HeadlessDevice::CreateDisplayLink(std::function<void()> target, int frameInterval) {
    m_DisplayLink.target = std::move(target);
    m_DisplayLink.active = true;
    SetFrameInterval(frameInterval);
}

// The clamp keeps RunTickWork from dividing by zero, as the interval is the right side of its
// modulo.
void HeadlessDevice::SetFrameInterval(int frameInterval) { m_DisplayLink.frameInterval = frameInterval < 1 ? 1 : frameInterval; }

void HeadlessDevice::Launch(const DeviceLaunchOptions& options) {
    if (m_Launched) return;
    // Set before the delegate is called: a launch asked for again from inside DidFinishLaunching
    // returns at once, and the activation below passes the launch check in DeliverLifeCycle.
    m_Launched = true;
    if (ORVEX_FILE_ID::Implements(m_Delegate, kAppDidFinishLaunching)) m_Delegate->DidFinishLaunching(options);
    GetNotificationCenter().Post(kDidFinishLaunchingNotification);
    DeliverLifeCycle(kDeviceBecomeActive);
}

// The active and background flags change before the delegate and observers are told, so a repeat
// of the same step from inside a callback is dropped. From active, a background event gives
// WillResignActive then DidEnterBackground; an activate event after it gives WillEnterForeground
// then DidBecomeActive.
void HeadlessDevice::DeliverLifeCycle(int event) {
    using namespace ORVEX_FILE_ID;
    ApplicationDelegate* d = m_Delegate;
    NotificationCenter& center = GetNotificationCenter();
    // Nothing of the application exists to be activated, sent away or warned before it has
    // launched: such an event of the event file (or a window's focus) is set aside.
    if (!m_Launched && event != kDeviceLaunch && event != kDeviceTerminate) {
        LogString("A life-cycle event before the application's launch is ignored");
        return;
    }
    switch (event) {
        case kDeviceLaunch: Launch(); break;
        // The phone's order: an application leaves the foreground inactive and comes back to it
        // before it is active again; an event that would skip a step takes it first, and one that
        // finds the application already where it leads is dropped.
        case kDeviceBecomeActive:
            if (m_Active) break;
            if (m_InBackground) DeliverLifeCycle(kDeviceEnterForeground);
            m_Active = true;
            if (Implements(d, kAppDidBecomeActive)) d->DidBecomeActive();
            center.Post(kDidBecomeActiveNotification);
            break;
        case kDeviceResignActive:
            if (!m_Active) break;
            m_Active = false;
            if (Implements(d, kAppWillResignActive)) d->WillResignActive();
            center.Post(kWillResignActiveNotification);
            break;
        case kDeviceEnterBackground:
            if (m_InBackground) break;
            if (m_Active) DeliverLifeCycle(kDeviceResignActive);
            m_InBackground = true;
            if (Implements(d, kAppDidEnterBackground)) d->DidEnterBackground();
            center.Post(kDidEnterBackgroundNotification);
            break;
        case kDeviceEnterForeground:
            if (!m_InBackground) break;
            m_InBackground = false;
            if (Implements(d, kAppWillEnterForeground)) d->WillEnterForeground();
            center.Post(kWillEnterForegroundNotification);
            break;
        case kDeviceMemoryWarning:
            if (Implements(d, kAppDidReceiveMemoryWarning)) d->DidReceiveMemoryWarning();
            center.Post(kDidReceiveMemoryWarningNotification);
            break;
        case kDeviceTerminate:
            // Reached from any state without resign or background steps first; the flag stays set
            // until the next Start.
            m_Terminated = true;
            if (Implements(d, kAppWillTerminate)) d->WillTerminate();
            center.Post(kWillTerminateNotification);
            break;
        default: break;
    }
}

void HeadlessDevice::DeliverPushToken(const std::vector<uint8_t>& token) {
    LogString(FormatString("Push token %s", DeviceDataDescription(token).c_str()));
    if (ORVEX_FILE_ID::Implements(m_Delegate, kAppDidRegisterForRemoteNotifications)) m_Delegate->DidRegisterForRemoteNotifications(token);
}

void HeadlessDevice::DeliverPushError(const DeviceError& error) {
    if (ORVEX_FILE_ID::Implements(m_Delegate, kAppDidFailToRegisterForRemoteNotifications))
        m_Delegate->DidFailToRegisterForRemoteNotifications(error);
}

void HeadlessDevice::DeliverLocalNotification(const DeviceLocalNotification& notification) {
    if (ORVEX_FILE_ID::Implements(m_Delegate, kAppDidReceiveLocalNotification)) m_Delegate->DidReceiveLocalNotification(notification);
}

void HeadlessDevice::DeliverRemoteNotification(const DevicePropertyList& payload) {
    if (ORVEX_FILE_ID::Implements(m_Delegate, kAppDidReceiveRemoteNotification)) m_Delegate->DidReceiveRemoteNotification(payload);
}

// Named actions are tested first and the rest fall to the last branch: a push that is not an error
// is a token, a notification that is not local is remote, and a web event that is neither finish
// nor fail follows a link.
void HeadlessDevice::DeliverScriptedSystemEvent(const DeviceEvent& event) {
    switch (event.kind) {
        case DeviceEventKind::kPush: {
            if (event.action == kDevicePushError) {
                DeliverPushError(ORVEX_FILE_ID::ScriptedError(event.text));
                break;
            }
            std::vector<uint8_t> token;
            ParseDeviceHexBytes(event.text, token);
            DeliverPushToken(token);
            break;
        }
        case DeviceEventKind::kNotification: {
            if (event.action == kDeviceLocalNotification) {
                DeviceLocalNotification notification;
                notification.alertBody = event.text;
                DeliverLocalNotification(notification);
                break;
            }
            DevicePropertyList payload;
            ParseDevicePayloadWords(event.words, payload);
            DeliverRemoteNotification(payload);
            break;
        }
        case DeviceEventKind::kWeb: {
            DeviceWebView* webView = FrontDeviceWebView(event.action != kDeviceWebLink);
            if (webView == nullptr) {
                LogString("Scripted web event without a web view to take it: ignored");
                break;
            }
            if (event.action == kDeviceWebFinish) {
                FinishDeviceWebLoad(*webView);
            } else if (event.action == kDeviceWebFail) {
                FailDeviceWebLoad(*webView, ORVEX_FILE_ID::ScriptedError(event.text));
            } else {
                FollowDeviceWebLink(*webView, event.text);
            }
            break;
        }
        default: break;
    }
}

// Holds one handler per kind, so setting a kind again replaces its handler. An empty function
// switches the kind off: DeliverServiceEvent passes over it and logs the event as ignored.
void HeadlessDevice::SetServiceEventHandler(DeviceEventKind kind, std::function<void(const DeviceEvent&)> handler) {
    for (auto& entry : m_ServiceHandlers) {
        if (entry.first == kind) { entry.second = std::move(handler); return; }
    }
    m_ServiceHandlers.emplace_back(kind, std::move(handler));
}

void HeadlessDevice::DeliverServiceEvent(const DeviceEvent& event) {
    for (const auto& entry : m_ServiceHandlers) {
        if (entry.first == event.kind && entry.second) { entry.second(event); return; }
    }
    LogString("Scripted service event without a service to take it: ignored");
}

void HeadlessDevice::DeliverEvent(const DeviceEvent& event) {
    using namespace ORVEX_FILE_ID;
    // Handled apart from the other life-cycle events because DeliverLifeCycle takes only a number,
    // and the launch URL in the event's text would be lost.
    if (event.kind == DeviceEventKind::kLifeCycle && event.action == kDeviceLaunch) {
        DeviceLaunchOptions options;
        options.url = event.text;
        Launch(options);
    } else if (event.kind == DeviceEventKind::kLifeCycle) {
        DeliverLifeCycle(event.action);
    } else if (event.kind == DeviceEventKind::kOpenURL) {
        LogString(FormatString("Open URL '%s'", event.text.c_str()));
        if (Implements(m_Delegate, kAppOpenURL)) m_Delegate->OpenURL(event.text, std::string(), std::string());
    } else if (event.kind == DeviceEventKind::kPush || event.kind == DeviceEventKind::kNotification ||
               event.kind == DeviceEventKind::kWeb) {
        DeliverScriptedSystemEvent(event);
    } else if (event.kind == DeviceEventKind::kAd || event.kind == DeviceEventKind::kContextLoss) {
        DeliverServiceEvent(event);
    } else {
        // The model turns before the input handler runs, so the handler already finds the new
        // orientation there. From 1, an event with 3 stores 3 and posts; a second 3 posts nothing
        // but still reaches the handler.
        if (event.kind == DeviceEventKind::kRotation && event.action != m_Model.deviceOrientation) {
            m_Model.deviceOrientation = event.action;
            GetNotificationCenter().Post(kOrientationDidChangeNotification);
        }
        if (m_InputHandler) m_InputHandler(event);
    }
}

int64_t HeadlessDevice::Tick() {
    const int64_t tick = m_Tick;
    for (const DeviceEvent& event : m_Events.TakeUntil(tick)) {
        // The process ends with the termination: the engine is torn down and runs nothing more.
        if (m_Terminated) break;
        DeliverEvent(event);
    }
    if (!m_Terminated) RunTickWork(tick);
    // The clock and the count move on even after termination. The first tick after Start returns 0
    // and leaves TickCount() at 1.
    GetDeviceClock().AdvanceRefresh();
    ++m_Tick;
    return tick;
}

// The order lets a later step use what an earlier one did in the same tick: a task posted by a
// hook runs in the drain, and the display link comes last, after both.
void HeadlessDevice::RunTickWork(int64_t tick) {
    for (const std::function<void()>& hook : m_TickHooks) hook();
    RunDueDeviceAnimationCompletions();
    GetMainThreadQueue().Drain();
    // The phase follows the tick count, not the moment the link was made: with interval 3, a link
    // created during tick 4 is first called on tick 6, then on 9.
    if (m_DisplayLink.active && m_DisplayLink.target && tick % m_DisplayLink.frameInterval == 0) m_DisplayLink.target();
}

HeadlessDevice& GetDevice() {
    static HeadlessDevice device;
    return device;
}
