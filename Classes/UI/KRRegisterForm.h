// The maker SDK's full-screen web form: a grey panel holding a web view and a spinner, slid up
// over the paused engine and slid away by the page's "vyrn://register/cancel" or
// "vyrn://register/done" link, after which the engine resumes.
#pragma once
#include <memory>
#include <string>

#include "Platform/Device/DeviceWebView.h"

class ActivityIndicator;
class OrvexAppController;

class KRRegisterForm final : public DeviceWebViewDelegate {
public:
    // Pauses the engine, builds the panel below the screen and puts it on the key window.
    KRRegisterForm();
    ~KRRegisterForm() override;
    KRRegisterForm(const KRRegisterForm&) = delete;
    KRRegisterForm& operator=(const KRRegisterForm&) = delete;

    // A form for the URL, loading and sliding up; it goes once it has closed. Null when there
    // is no window to show it in.
    static KRRegisterForm* Open(const std::string& url);

    void LoadWebPage(const std::string& url);
    void Show();
    void Close();
    void CleanUp();

    uint32_t ImplementedWebViewMethods() const override { return kWebShouldStartLoad | kWebDidFinishLoad | kWebDidFailLoad; }
    bool ShouldStartLoad(DeviceWebView& webView, const std::string& url, int navigationType) override;
    void DidFinishLoad(DeviceWebView& webView) override;
    void DidFailLoad(DeviceWebView& webView, const DeviceError& error) override;

    ActivityIndicator* activityIndicator() const { return m_ActivityIndicator.get(); }
    OrvexAppController* orvexController() const { return m_OrvexController; }
    DeviceWebView* webView() const { return m_WebView; }
    DeviceView* container() const { return m_Container; }

private:
    void PauseOrvex();
    void LoadView();
    void ReleaseViews();

    DeviceWindow* m_Window = nullptr;
    std::unique_ptr<ActivityIndicator> m_ActivityIndicator;
    OrvexAppController* m_OrvexController = nullptr;
    DeviceWebView* m_WebView = nullptr;
    DeviceView* m_Container = nullptr;
    bool m_Closing = false;
};

// The views' names in the window.
extern const char* const kRegisterFormContainerName;
extern const char* const kRegisterFormWebViewName;
