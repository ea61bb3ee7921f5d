// The scripted input of a headless run: what `--events FILE` describes, one event per line,
// `<tick> <kind> <args...>`, in non-decreasing tick order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class DeviceEventKind {
    kTouch,       // phase, finger id, x, y (points, top-left origin)
    kKey,         // down or up, key name in `text`
    kAccelerometer,  // x, y, z in g
    kController,  // controller index, button mask, four stick axes
    kText,        // typed text in `text`
    kKeyboard,    // on-screen keyboard key: done, cancel or return
    kLifeCycle,   // life-cycle event; a launch's URL in `text`
    kRotation,    // device orientation 1..4
    kOpenURL,     // URL in `text`
    kPush,        // remote-notification registration answer: token (hexadecimal in `text`) or error
    kNotification,  // local (alert body in `text`) or remote (payload words "key=value" in `words`)
    kWeb,         // the front web view's load finishes, fails (description in `text`) or follows a link (URL in `text`)
    kAd,          // the newest banner (`index` 0) or interstitial (1): an ad loads, fails (description in `text`), is clicked, closed or unloaded
    kContextLoss  // the GL context is lost with every object made in it, before the tick's frame
};

enum DeviceTouchPhase { kDeviceTouchBegan, kDeviceTouchMoved, kDeviceTouchStationary, kDeviceTouchEnded, kDeviceTouchCancelled };
enum DeviceKeyAction { kDeviceKeyDown, kDeviceKeyUp };
// Delete is the window's Backspace; the event file types no deletions.
enum DeviceKeyboardAction { kDeviceKeyboardDone, kDeviceKeyboardCancel, kDeviceKeyboardReturn, kDeviceKeyboardDelete };
enum DevicePushAction { kDevicePushToken, kDevicePushError };
enum DeviceNotificationAction { kDeviceLocalNotification, kDeviceRemoteNotification };
enum DeviceWebAction { kDeviceWebFinish, kDeviceWebFail, kDeviceWebLink };
enum DeviceAdTarget { kDeviceAdBanner, kDeviceAdInterstitial };
// `click` on a banner may be followed by `leave`: the ad's action leaves the application.
enum DeviceAdAction { kDeviceAdLoad, kDeviceAdFail, kDeviceAdClick, kDeviceAdClose, kDeviceAdUnload };
enum DeviceLifeCycle {
    kDeviceLaunch, kDeviceBecomeActive, kDeviceResignActive, kDeviceEnterBackground,
    kDeviceEnterForeground, kDeviceMemoryWarning, kDeviceTerminate
};

struct DeviceEvent {
    int64_t tick = 0;
    DeviceEventKind kind = DeviceEventKind::kTouch;
    int action = 0;      // touch phase, key action, keyboard action, life-cycle event, orientation, push, notification, web or ad action
    int index = 0;       // finger id, controller index, ad target
    uint32_t buttons = 0;
    float values[4] = {0, 0, 0, 0};
    std::string text;
    std::vector<std::string> words;  // a remote notification's payload words
};

// Parses the event file's text. Refuses unknown kinds, bad arguments and ticks that go
// backwards with a logged error naming the line; `events` is left empty then.
bool ParseEventScript(const std::string& text, std::vector<DeviceEvent>& events);
bool LoadEventScript(const std::string& path, std::vector<DeviceEvent>& events);

// Hands out the scripted events tick by tick.
class EventScript {
public:
    EventScript() = default;
    explicit EventScript(std::vector<DeviceEvent> events) : m_Events(std::move(events)) {}

    // The events scripted for ticks up to and including `tick` not yet taken, in file order.
    std::vector<DeviceEvent> TakeUntil(int64_t tick);
    bool Finished() const { return m_Next >= m_Events.size(); }

private:
    std::vector<DeviceEvent> m_Events;
    size_t m_Next = 0;
};
