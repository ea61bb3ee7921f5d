// What the application asks of the system: opening a URL, showing an alert, registering for
// remote notifications, animating views. The device records and logs each request; nothing
// leaves the process headless, and no URL ever reaches a shell. In a window, http and https
// URLs also go to the desktop's handler of links, run as a program with the URL as its argument.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Device/DeviceModel.h"

// Records the URL in the model's opened URLs; false (nothing recorded) when the text is no URL.
// In a window an http or https URL is then opened with the desktop's handler; other schemes are
// only recorded.
bool DeviceOpenURL(const std::string& url);
void ShowDeviceAlert(const DeviceAlert& alert);
// Types: 1 badge, 2 sound, 4 alert. The answer (a token or an error) is scripted: the event
// file's `push` events, or HeadlessDevice's DeliverPushToken and DeliverPushError.
void RegisterDeviceForRemoteNotifications(uint32_t types);

// Applies `changes` at once (the model holds where views end up), then calls `completion` on
// the main thread once `duration` seconds of device time have passed; at once, on the next
// main-thread turn, when view animations are off.
void AnimateDeviceViews(double duration, const std::function<void()>& changes, std::function<void()> completion);
// The completions whose time has come; the device runs this every tick.
void RunDueDeviceAnimationCompletions();
// Forgets pending completions (the device's stop).
void ClearDeviceAnimations();
