/*
 * Places a web view and a close button on the device's key window and takes them off again. The
 * constructor makes both, Load attaches them and starts the request, and Action detaches them
 * without destroying them, so Load may follow again. The destructor destroys them. Without a key
 * window the view pointers stay null, which Load and Action check. The web view reports failures
 * back to this object as its delegate.
 */
#include "Classes/WebViewController.h"

#include "Classes/ShellEngine.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// Read as x, y, width and height, the page ends at 16 + 432 = 448, exactly where the button
// starts. Change both frames together.
const DeviceRect kWebViewFrame = {0, 16, 320, 432};
const DeviceRect kCloseButtonFrame = {0, 448, 320, 32};
// Running (the engine's player pause states are 0 running, 2 paused).
constexpr int kPlayerRunning = 0;

// Each source character is handled once, so the ampersand of an inserted escape is not escaped
// again. Other bytes pass unchanged, which keeps UTF-8 text whole.
std::string EscapeHTML(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}}  // namespace ::ORVEX_FILE_ID

std::string WebViewErrorPage(const std::string& description) {
    // Escaping makes markup characters in the description show as text instead of altering the
    // page.
    return "<html><center><font size=+5 color='red'>An error occurred:<br>" + ORVEX_FILE_ID::EscapeHTML(description) +
           "</font></center></html>";
}

WebViewController::WebViewController() {
    using namespace ORVEX_FILE_ID;
    m_Window = GetDevice().Model().KeyWindow();
    if (m_Window == nullptr) {
        ErrorString("The web view controller needs a window to show in");
        return;
    }
    m_WebView = CreateDeviceWebView(m_Window, "WebViewController.webView", kWebViewFrame, nullptr);
    m_WebView->view->backgroundColor[0] = m_WebView->view->backgroundColor[1] = m_WebView->view->backgroundColor[2] = 1;
    m_WebView->view->backgroundColor[3] = 1;
    m_WebView->scalesPageToFit = true;
    m_WebView->delegate = this;
    m_CloseButton = m_Window->CreateView("WebViewController.closeButton", kCloseButtonFrame, nullptr);
    m_CloseButton->title = "Close";
}

WebViewController::~WebViewController() {
    // The window may have gone before the controller. HasWindow checks the stored pointer against
    // the device's windows before anything is called through it.
    if (m_Window == nullptr || !GetDevice().Model().HasWindow(m_Window)) return;
    DestroyDeviceWebView(m_WebView);
    m_Window->DestroyView(m_CloseButton);
}

void WebViewController::Load(const std::string& url) {
    if (m_WebView == nullptr) return;
    m_Window->AddSubview(nullptr, m_WebView->view);
    m_Window->AddSubview(nullptr, m_CloseButton);
    GetDevice().Model().statusBarHidden = false;
    LoadDeviceWebRequest(*m_WebView, url);
}

void WebViewController::Action() {
    if (m_WebView != nullptr) {
        m_Window->RemoveFromSuperview(m_WebView->view);
        m_Window->RemoveFromSuperview(m_CloseButton);
    }
    // This and the resume below run even when there is no web view, so the engine is not left
    // paused.
    GetDevice().Model().statusBarHidden = true;
    const ShellEngineCalls& calls = GetShellEngineCalls();
    if (calls.setPlayerPause) calls.setPlayerPause(ORVEX_FILE_ID::kPlayerRunning);
}

void WebViewController::DidFailLoad(DeviceWebView& webView, const DeviceError& error) {
    // An error without a description still shows the heading, followed by nothing.
    LoadDeviceWebHTML(webView, WebViewErrorPage(error.localizedDescription.value_or(std::string())));
}
