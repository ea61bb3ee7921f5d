// Web views of the device and their delegates. A load asks the delegate, records the URL and
// stays loading until its outcome is scripted: the event file's `web` events or a test call
// FinishDeviceWebLoad, FailDeviceWebLoad or FollowDeviceWebLink. Nothing is fetched or run.
#pragma once
#include <cstdint>
#include <string>

#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceValues.h"

// The platform's navigation types.
enum DeviceWebNavigationType { kDeviceWebLinkClicked = 0, kDeviceWebNavigationOther = 5 };

enum DeviceWebViewDelegateMethod : uint32_t {
    kWebShouldStartLoad = 1u << 0,
    kWebDidStartLoad = 1u << 1,
    kWebDidFinishLoad = 1u << 2,
    kWebDidFailLoad = 1u << 3,
};

// Every method is optional; only those `ImplementedWebViewMethods` reports are called.
class DeviceWebViewDelegate {
public:
    virtual ~DeviceWebViewDelegate() = default;
    virtual uint32_t ImplementedWebViewMethods() const = 0;
    virtual bool ShouldStartLoad(DeviceWebView& webView, const std::string& url, int navigationType) {
        (void)webView, (void)url, (void)navigationType;
        return true;
    }
    virtual void DidStartLoad(DeviceWebView& webView) { (void)webView; }
    virtual void DidFinishLoad(DeviceWebView& webView) { (void)webView; }
    virtual void DidFailLoad(DeviceWebView& webView, const DeviceError& error) { (void)webView, (void)error; }
};

// A web view in the window, a child of `parent` (or of no view: not shown until added).
DeviceWebView* CreateDeviceWebView(DeviceWindow* window, const std::string& name, const DeviceRect& frame, DeviceView* parent);
// Removes its view from the window and forgets it.
void DestroyDeviceWebView(DeviceWebView* webView);

// The platform's error code for a request whose text is no URL.
constexpr int kDeviceBadURLError = -1000;

// The application's request: asks the delegate (navigation type "other"), then starts the
// load. False when the delegate refused it, or when the text is no URL (the delegate then
// hears of a failed load with the bad-URL error).
bool LoadDeviceWebRequest(DeviceWebView& webView, const std::string& url);
// Shows the text as the page, loaded at once.
void LoadDeviceWebHTML(DeviceWebView& webView, const std::string& html);

// The scripted outcomes of the current load, and a link followed in the page (navigation
// type "link clicked").
void FinishDeviceWebLoad(DeviceWebView& webView);
void FailDeviceWebLoad(DeviceWebView& webView, const DeviceError& error);
bool FollowDeviceWebLink(DeviceWebView& webView, const std::string& url);

// The newest web view, or with `loading` the newest one that is loading: what the event
// file's `web` events act on. Null when there is none.
DeviceWebView* FrontDeviceWebView(bool loading);
