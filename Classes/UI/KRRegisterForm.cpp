#include "Classes/UI/KRRegisterForm.h"

#include <algorithm>
#include <vector>

#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerBrindlecap.h"
#include "Classes/UI/ActivityIndicator.h"
#include "Platform/Device/DeviceApplication.h"
#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

const char* const kRegisterFormContainerName = "KRRegisterForm.container";
const char* const kRegisterFormWebViewName = "KRRegisterForm.webView";

namespace { namespace ORVEX_FILE_ID {

constexpr float kMaxPanelWidth = 900;
constexpr float kMaxPanelHeight = 508;
constexpr float kGrey = 50.0f / 255.0f;
constexpr float kCornerRadius = 10;
constexpr double kSlideSeconds = 0.25;
// The white large spinner.
constexpr int kSpinnerStyle = 0;

// Made on the first open, after the device, so that it goes before the device at exit.
std::vector<std::unique_ptr<KRRegisterForm>>& OpenForms() {
    static std::vector<std::unique_ptr<KRRegisterForm>> forms;
    return forms;
}

DeviceRect MainScreenBounds() {
    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    return screen != nullptr ? screen->bounds : DeviceRect();
}

void SetFrame(DeviceView* view, const DeviceRect& frame) {
    view->frame = frame;
    view->bounds = {0, 0, frame.width, frame.height};
}

void SetPanelLook(DeviceView* view) {
    view->backgroundColor[0] = view->backgroundColor[1] = view->backgroundColor[2] = kGrey;
    view->backgroundColor[3] = 1;
    view->cornerRadius = kCornerRadius;
    view->clipsToBounds = false;
}

// Moves the panel to `y`, and the web view to the same rectangle, over the slide's time.
void Slide(DeviceView* container, DeviceWebView* webView, float y, std::function<void()> completion) {
    AnimateDeviceViews(kSlideSeconds, [container, webView, y] {
        DeviceRect frame = container->frame;
        frame.y = y;
        SetFrame(container, frame);
        SetFrame(webView->view, frame);
    }, std::move(completion));
}

bool IsCloseLink(const std::string& text) {
    DeviceURL url;
    if (!ParseDeviceURL(text, url) || url.scheme != "vyrn" || url.host != "register") return false;
    const std::vector<std::string> components = url.PathComponents();
    return components.size() > 1 && (components[1] == "cancel" || components[1] == "done");
}

}}  // namespace ::ORVEX_FILE_ID

KRRegisterForm::KRRegisterForm() {
    m_Window = GetDevice().Model().KeyWindow();
    if (m_Window == nullptr) {
        ErrorString("The registration form needs a window to show in");
        return;
    }
    PauseOrvex();
    LoadView();
    m_Window->AddSubview(m_Window->subviews.empty() ? nullptr : m_Window->subviews.front(), m_Container);
}

KRRegisterForm::~KRRegisterForm() { ReleaseViews(); }

KRRegisterForm* KRRegisterForm::Open(const std::string& url) {
    using namespace ORVEX_FILE_ID;
    auto made = std::make_unique<KRRegisterForm>();
    if (made->container() == nullptr) return nullptr;
    KRRegisterForm* form = made.get();
    OpenForms().push_back(std::move(made));
    form->LoadWebPage(url);
    form->Show();
    return form;
}

void KRRegisterForm::PauseOrvex() {
    m_OrvexController = OrvexGetAppController();
    if (m_OrvexController != nullptr) BrindlecapPauseOrvex(*m_OrvexController);
}

void KRRegisterForm::LoadView() {
    using namespace ORVEX_FILE_ID;
    m_Container = m_Window->CreateView(kRegisterFormContainerName, DeviceRect(), nullptr);
    m_WebView = CreateDeviceWebView(m_Window, kRegisterFormWebViewName, DeviceRect(), m_Container);
    m_WebView->delegate = this;
    m_WebView->scrollEnabled = false;
    m_WebView->view->hidden = true;

    const DeviceRect bounds = MainScreenBounds();
    const float w = bounds.width, h = bounds.height;
    const float panelWidth = std::min(kMaxPanelWidth, std::max(w, h));
    const float panelHeight = std::min(kMaxPanelHeight, std::min(w, h));
    LogString(FormatString("WIDTH AND HEIGHT ARE %f, %f", panelWidth, panelHeight));
    SetFrame(m_Container, {(std::max(w, h) - panelWidth) * 0.5f, h, panelWidth, panelHeight});

    SetPanelLook(m_WebView->view);
    SetFrame(m_WebView->view, {0, 0, panelWidth, panelHeight});
    const DeviceRect& frame = m_Container->frame;
    LogString(FormatString("PUT THE WEBVIEW AT %f,%f - and - %f x %f", frame.x, frame.y, frame.width, frame.height));

    SetPanelLook(m_Container);
    m_Container->shadowOffset[0] = m_Container->shadowOffset[1] = 5;
    m_Container->shadowRadius = 5;
    m_Container->shadowOpacity = 0.5f;

    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    m_ActivityIndicator = std::make_unique<ActivityIndicator>(m_Window, kSpinnerStyle, screen != nullptr ? screen->scale : 1.0f);
    m_ActivityIndicator->Show(m_Container);
}

void KRRegisterForm::LoadWebPage(const std::string& url) {
    if (m_WebView != nullptr) LoadDeviceWebRequest(*m_WebView, url);
}

void KRRegisterForm::Show() {
    if (m_Container == nullptr) return;
    const float y = (ORVEX_FILE_ID::MainScreenBounds().height - m_Container->frame.height) * 0.5f;
    ORVEX_FILE_ID::Slide(m_Container, m_WebView, y, nullptr);
}

void KRRegisterForm::Close() {
    if (m_Container == nullptr || m_Closing) return;
    m_Closing = true;
    ORVEX_FILE_ID::Slide(m_Container, m_WebView, ORVEX_FILE_ID::MainScreenBounds().width, [this] { CleanUp(); });
}

void KRRegisterForm::CleanUp() {
    using namespace ORVEX_FILE_ID;
    ReleaseViews();
    if (m_OrvexController != nullptr) BrindlecapResumeOrvex(*m_OrvexController);
    m_OrvexController = nullptr;
    // The form itself goes on the next turn, once nothing of it is running.
    GetMainThreadQueue().Post([this] {
        std::erase_if(OpenForms(), [this](const std::unique_ptr<KRRegisterForm>& form) { return form.get() == this; });
    });
}

void KRRegisterForm::ReleaseViews() {
    if (m_Window == nullptr || !GetDevice().Model().HasWindow(m_Window)) {
        m_ActivityIndicator.reset();
        return;
    }
    if (m_ActivityIndicator) m_Window->DestroyView(m_ActivityIndicator->View());
    m_ActivityIndicator.reset();
    DestroyDeviceWebView(m_WebView);
    m_WebView = nullptr;
    m_Window->DestroyView(m_Container);
    m_Container = nullptr;
}

bool KRRegisterForm::ShouldStartLoad(DeviceWebView& webView, const std::string& url, int navigationType) {
    (void)webView, (void)navigationType;
    if (!ORVEX_FILE_ID::IsCloseLink(url)) return true;
    Close();
    return false;
}

void KRRegisterForm::DidFinishLoad(DeviceWebView& webView) {
    webView.view->hidden = false;
    if (!m_ActivityIndicator) return;
    m_ActivityIndicator->StopAnimating();
    m_Window->RemoveFromSuperview(m_ActivityIndicator->View());
}

// The page cannot give the closing link, so the form closes and the engine resumes.
void KRRegisterForm::DidFailLoad(DeviceWebView& webView, const DeviceError& error) {
    ErrorString(FormatString("The registration form's page '%s' could not be loaded (%s): the form closes",
                             webView.url.c_str(), error.localizedDescription.value_or("no description").c_str()));
    Close();
}
