/*
 * Carries out the application's requests by recording them in the device model and logging them,
 * with a window's link opener as the one further step for web URLs. Animation changes take effect
 * immediately, and their completions wait in a shared list keyed by refresh count. That list moves
 * on only when RunDueDeviceAnimationCompletions is called after the clock has advanced.
 */
#include "Platform/Device/DeviceApplication.h"

#include <vector>

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/SDLWindowBackend.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The due time is an absolute refresh count, compared with the clock's Refreshes.
struct PendingCompletion {
    int64_t dueRefresh;
    std::function<void()> completion;
};
std::vector<PendingCompletion> s_Pending;

}}  // namespace ::ORVEX_FILE_ID

bool DeviceOpenURL(const std::string& url) {
    DeviceURL parsed;
    if (!ParseDeviceURL(url, parsed)) return false;
    GetDevice().Model().openedURLs.push_back(url);
    SDLWindowBackend* window = GetActiveWindowBackend();
    // Being opened needs a window, one that opens links, and an http or https scheme; failing any
    // of these, the URL is just logged. Both paths return true, since the URL was recorded.
    if (window == nullptr || !window->OpensLinks() || (parsed.scheme != "http" && parsed.scheme != "https")) {
        LogString(FormatString("Open URL '%s' (recorded)", url.c_str()));
        return true;
    }
    window->OpenLink(url);
    return true;
}

void ShowDeviceAlert(const DeviceAlert& alert) {
    GetDevice().Model().alerts.push_back(alert);
    std::string buttons;
    for (const std::string& button : alert.buttons) buttons += " [" + button + "]";
    LogString(FormatString("Alert '%s': %s%s", alert.title.c_str(), alert.message.c_str(), buttons.c_str()));
}

void RegisterDeviceForRemoteNotifications(uint32_t types) {
    GetDevice().Model().remoteNotificationTypes = types;
    LogString(FormatString("Registered for remote notifications (types %u)", types));
}

void AnimateDeviceViews(double duration, const std::function<void()>& changes, std::function<void()> completion) {
    if (changes) changes();
    if (!completion) return;
    if (!GetDevice().Model().viewAnimationsEnabled || duration <= 0) {
        // Posted rather than called, so the completion does not run inside the caller's own call.
        GetMainThreadQueue().Post(std::move(completion));
        return;
    }
    // Rounds to the nearest refresh: 0.25 s gives 15, 0.01 s gives 1, and 0.005 s gives 0, which
    // is due at the next run.
    const int64_t refreshes = static_cast<int64_t>(duration * kDeviceRefreshRate + 0.5);
    ORVEX_FILE_ID::s_Pending.push_back({GetDeviceClock().Refreshes() + refreshes, std::move(completion)});
}

void RunDueDeviceAnimationCompletions() {
    using namespace ORVEX_FILE_ID;
    const int64_t now = GetDeviceClock().Refreshes();
    // Due completions are moved out before any is called, because one may start another animation
    // and grow s_Pending, which would invalidate the iterator. They run in the order they were
    // added, not by due time.
    std::vector<std::function<void()>> due;
    for (auto it = s_Pending.begin(); it != s_Pending.end();) {
        if (it->dueRefresh > now) { ++it; continue; }
        due.push_back(std::move(it->completion));
        it = s_Pending.erase(it);
    }
    for (const std::function<void()>& completion : due) completion();
}

// The dropped completions are never called.
void ClearDeviceAnimations() { ORVEX_FILE_ID::s_Pending.clear(); }
