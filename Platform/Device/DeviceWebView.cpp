/*
 * Keeps the device model's list of web views and drives each one through a load without fetching
 * anything. StartLoad serves both application requests and followed links, and leaves the view
 * loading until FinishDeviceWebLoad or FailDeviceWebLoad ends it. Delegates are called
 * synchronously and may change or destroy the view, so state is settled before a call and the view
 * is not touched after it unless it is first found to exist.
 */
#include "Platform/Device/DeviceWebView.h"

#include <algorithm>
#include <memory>

#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

bool Implements(const DeviceWebView& webView, uint32_t method) {
    return webView.delegate != nullptr && (webView.delegate->ImplementedWebViewMethods() & method) != 0;
}

// The delegate may destroy the web view in any call; the caller checks before going on.
bool StillExists(const DeviceWebView* webView) {
    // Only addresses are compared and the argument is never dereferenced, so a pointer to an
    // already destroyed web view may be passed.
    const auto& webViews = GetDevice().Model().webViews;
    return std::any_of(webViews.begin(), webViews.end(), [webView](const auto& w) { return w.get() == webView; });
}

bool StartLoad(DeviceWebView& webView, const std::string& url, int navigationType) {
    DeviceURL parsed;
    if (!ParseDeviceURL(url, parsed)) {
        // As the platform does, the load fails at once with its bad-URL error.
        ErrorString(FormatString("Web view '%s': '%s' is no URL", webView.view->name.c_str(), url.c_str()));
        if (Implements(webView, kWebDidFailLoad)) webView.delegate->DidFailLoad(webView, DeviceError{kDeviceBadURLError, "bad URL"});
        return false;
    }
    // The delegate is asked before anything is recorded, so a refusal leaves the current page, its
    // URL and its loading state as they were.
    if (Implements(webView, kWebShouldStartLoad) && !webView.delegate->ShouldStartLoad(webView, url, navigationType)) return false;
    if (!StillExists(&webView)) return false;
    webView.url = url;
    // A view shows either a URL or given HTML, so setting one clears the other; LoadDeviceWebHTML
    // does the reverse.
    webView.html.clear();
    webView.loadedURLs.push_back(url);
    webView.loading = true;
    LogString(FormatString("Web view '%s' loads '%s'", webView.view->name.c_str(), url.c_str()));
    // Comes last because the delegate may destroy the view here, or finish the load, which already
    // counts as loading.
    if (Implements(webView, kWebDidStartLoad)) webView.delegate->DidStartLoad(webView);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

DeviceWebView* CreateDeviceWebView(DeviceWindow* window, const std::string& name, const DeviceRect& frame, DeviceView* parent) {
    if (window == nullptr) return nullptr;
    auto webView = std::make_unique<DeviceWebView>();
    webView->window = window;
    webView->view = window->CreateView(name, frame, parent);
    GetDevice().Model().webViews.push_back(std::move(webView));
    return GetDevice().Model().webViews.back().get();
}

void DestroyDeviceWebView(DeviceWebView* webView) {
    if (webView == nullptr || !ORVEX_FILE_ID::StillExists(webView)) return;
    // The view must go while the web view object still exists, since the window and view pointers
    // are read from it; the erase below frees that object.
    webView->window->DestroyView(webView->view);
    std::erase_if(GetDevice().Model().webViews, [webView](const auto& w) { return w.get() == webView; });
}

bool LoadDeviceWebRequest(DeviceWebView& webView, const std::string& url) {
    return ORVEX_FILE_ID::StartLoad(webView, url, kDeviceWebNavigationOther);
}

// Involves no delegate and adds nothing to loadedURLs. Clearing the loading flag also drops a load
// in progress: a later finish or failure is then ignored.
void LoadDeviceWebHTML(DeviceWebView& webView, const std::string& html) {
    webView.url.clear();
    webView.html = html;
    webView.loading = false;
}

void FinishDeviceWebLoad(DeviceWebView& webView) {
    if (!webView.loading) return;
    // Cleared before the delegate hears of it, so a new load started inside DidFinishLoad keeps
    // its own loading flag.
    webView.loading = false;
    if (ORVEX_FILE_ID::Implements(webView, kWebDidFinishLoad)) webView.delegate->DidFinishLoad(webView);
}

void FailDeviceWebLoad(DeviceWebView& webView, const DeviceError& error) {
    if (!webView.loading) return;
    webView.loading = false;
    LogString(FormatString("Web view '%s' failed to load '%s': %s", webView.view->name.c_str(), webView.url.c_str(),
                           error.localizedDescription.value_or("no description").c_str()));
    if (ORVEX_FILE_ID::Implements(webView, kWebDidFailLoad)) webView.delegate->DidFailLoad(webView, error);
}

bool FollowDeviceWebLink(DeviceWebView& webView, const std::string& url) {
    return ORVEX_FILE_ID::StartLoad(webView, url, kDeviceWebLinkClicked);
}

DeviceWebView* FrontDeviceWebView(bool loading) {
    const auto& webViews = GetDevice().Model().webViews;
    // New web views are appended, so searching from the back meets the newest first.
    for (auto it = webViews.rbegin(); it != webViews.rend(); ++it)
        if (!loading || (*it)->loading) return it->get();
    return nullptr;
}
