// An in-application page view with a close button, put straight on the key window. Closing it
// always sets the engine running. Nothing in the game creates one; a script binding can.
#pragma once
#include <string>

#include "Platform/Device/DeviceWebView.h"

class WebViewController final : public DeviceWebViewDelegate {
public:
    // Makes the web view and the button in the key window, not shown yet.
    WebViewController();
    ~WebViewController() override;
    WebViewController(const WebViewController&) = delete;
    WebViewController& operator=(const WebViewController&) = delete;

    // Shows both views and the status bar, and loads the URL.
    void Load(const std::string& url);
    // The close button's action: removes the views, hides the status bar, runs the engine.
    void Action();

    uint32_t ImplementedWebViewMethods() const override { return kWebDidStartLoad | kWebDidFinishLoad | kWebDidFailLoad; }
    void DidStartLoad(DeviceWebView&) override {}
    void DidFinishLoad(DeviceWebView&) override {}
    // Shows the red error text in place of the page.
    void DidFailLoad(DeviceWebView& webView, const DeviceError& error) override;

    DeviceWebView* webView() const { return m_WebView; }
    DeviceView* closeButton() const { return m_CloseButton; }

private:
    DeviceWindow* m_Window = nullptr;
    DeviceWebView* m_WebView = nullptr;
    DeviceView* m_CloseButton = nullptr;
};

// The page shown when a load fails, the description escaped for HTML.
std::string WebViewErrorPage(const std::string& description);
