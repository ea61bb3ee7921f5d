#include "Classes/UI/Keyboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/OrvexAppController.h"
#include "Classes/SystemSettings.h"
#include "Classes/TouchTable.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kToolbarHeight = 48.0f;
constexpr float kTextFieldHeight = 30.0f;
constexpr float kTextFieldMargin = 154.0f;
constexpr int kReturnKeyDefault = 0;
constexpr int kReturnKeyDone = 9;
constexpr int kKeyboardTypeCount = 8;
// Nothing sets the hide-input setting.
constexpr bool kHideInputSetting = false;
constexpr bool kHideInputSettingChanged = false;

// Lives until the view hierarchy goes; never torn down at process exit, where the views and
// the notification centre it refers to may already be gone.
KeyboardDelegate* s_Instance = nullptr;

// The platform's assertion handler: the failure is reported and the call refused.
void AssertionFailure(const char* method, const char* message, int line) {
    DebugStringToConsole(FormatString("Assertion failure in %s: %s", method, message).c_str(), 0, "Classes/UI/Keyboard",
                         line, kLogModeAssert);
}

std::unique_ptr<DeviceView> MakeView(const char* name, const DeviceRect& frame) {
    auto view = std::make_unique<DeviceView>();
    view->name = name;
    view->frame = frame;
    view->bounds = {0, 0, frame.width, frame.height};
    return view;
}

// A point in a view's parent into the view's own coordinates: the view's bounds lie turned by
// its transform about its frame's centre.
void IntoView(const DeviceView& view, float& x, float& y) {
    const DeviceTransform& t = view.transform;
    const float determinant = t.a * t.d - t.b * t.c;
    const float px = x - (view.frame.x + view.frame.width / 2 + t.tx);
    const float py = y - (view.frame.y + view.frame.height / 2 + t.ty);
    const float ux = determinant != 0 ? (t.d * px - t.c * py) / determinant : px;
    const float uy = determinant != 0 ? (t.a * py - t.b * px) / determinant : py;
    x = view.bounds.x + view.bounds.width / 2 + ux;
    y = view.bounds.y + view.bounds.height / 2 + uy;
}

// Window coordinates into the main view's, through every turned or moved view above it.
DeviceRect IntoMainView(const DeviceRect& rect) {
    std::vector<const DeviceView*> chain;
    for (const DeviceView* view = OrvexGetMainView(); view != nullptr; view = view->parent) chain.push_back(view);
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    for (auto view = chain.rbegin(); view != chain.rend(); ++view) {
        IntoView(**view, x0, y0);
        IntoView(**view, x1, y1);
    }
    return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

DeviceRect Union(const DeviceRect& a, const DeviceRect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

float MainViewHeight() {
    const DeviceView* view = OrvexGetMainView();
    return view != nullptr ? view->bounds.height : 0.0f;
}

int StatusBarHeight() {
    const DeviceModel& model = GetDevice().Model();
    return model.statusBarHidden ? 0 : model.statusBarHeight;
}

}}  // namespace ::ORVEX_FILE_ID

void KeyboardDelegate::Initialize() {
    using namespace ORVEX_FILE_ID;
    if (s_Instance != nullptr) {
        AssertionFailure("KeyboardDelegate Initialize", "[KeyboardDelegate Initialize] called after creating keyboard", 106);
        return;
    }
    s_Instance = new KeyboardDelegate();
}

KeyboardDelegate& KeyboardDelegate::Instance() {
    if (ORVEX_FILE_ID::s_Instance == nullptr) ORVEX_FILE_ID::s_Instance = new KeyboardDelegate();
    return *ORVEX_FILE_ID::s_Instance;
}

KeyboardDelegate* KeyboardDelegate::Existing() { return ORVEX_FILE_ID::s_Instance; }

void KeyboardDelegate::StartReorientation() {
    KeyboardDelegate* keyboard = Existing();
    if (keyboard != nullptr && keyboard->m_Active) keyboard->m_Rotating = true;
}

// The editor resigns and comes back, so the keyboard is laid out for the new orientation. A
// keyboard hidden during the turn (by a script in the turn's frames) must not keep the turn's
// flag, or the next one would never show its editor.
void KeyboardDelegate::FinishReorientation() {
    KeyboardDelegate* keyboard = Existing();
    if (keyboard == nullptr) return;
    keyboard->m_Rotating = false;
    if (!keyboard->m_Active) return;
    GetDeviceKeyboard().ResignFirstResponder(&keyboard->Input());
    GetDeviceKeyboard().BecomeFirstResponder(&keyboard->Input());
}

void KeyboardDelegate::Destroy() {
    delete ORVEX_FILE_ID::s_Instance;
    ORVEX_FILE_ID::s_Instance = nullptr;
}

KeyboardDelegate::KeyboardDelegate() {
    using namespace ORVEX_FILE_ID;
    m_ViewToolbar = MakeView("KeyboardViewToolbar", {0, 0, 0, kToolbarHeight});
    m_TextViewView = MakeView("KeyboardTextView", {0, 0, 0, 0});
    m_TextViewView->hidden = true;
    m_FieldToolbar = MakeView("KeyboardFieldToolbar", {0, 0, 0, 0});
    m_FieldToolbar->hidden = true;
    SetViewTouchProcessing(m_FieldToolbar.get(), 0);
    m_TextFieldView = MakeView("KeyboardTextField", {0, 0, 0, kTextFieldHeight});
    m_FieldToolbar->children.push_back(m_TextFieldView.get());
    m_TextFieldView->parent = m_FieldToolbar.get();
    GetDeviceKeyboard().SetKeyHandler([this](int key) { OnKey(key); });
    NotificationCenter& center = GetNotificationCenter();
    m_Observers[0] = center.AddObserver(kKeyboardDidShowNotification, [this](const std::string&, const void* info) {
        KeyboardDidShow(static_cast<const DeviceKeyboardInfo*>(info));
    });
    m_Observers[1] = center.AddObserver(kKeyboardWillHideNotification, [this](const std::string&, const void*) { KeyboardWillHide(); });
    m_Observers[2] = center.AddObserver(kKeyboardDidChangeFrameNotification, [this](const std::string&, const void* info) {
        KeyboardDidChangeFrame(static_cast<const DeviceKeyboardInfo*>(info));
    });
}

KeyboardDelegate::~KeyboardDelegate() {
    for (uint64_t token : m_Observers) GetNotificationCenter().RemoveObserver(token);
    GetDeviceKeyboard().SetKeyHandler(nullptr);
    GetDeviceKeyboard().ResignFirstResponder(&m_TextView);
    GetDeviceKeyboard().ResignFirstResponder(&m_TextField);
    ForgetViewTouchProcessing(m_FieldToolbar.get());
    DetachEditView();
}

void KeyboardDelegate::Show(const KeyboardShowRequest& request) {
    using namespace ORVEX_FILE_ID;
    if (m_Active) Hide();
    m_InitialText = request.text != nullptr ? request.text : "";
    m_Multiline = request.multiline;
    DeviceTextInput& input = Input();
    if (!m_Multiline) input.placeholder = request.placeholder != nullptr ? request.placeholder : "";
    input.text = m_InitialText;
    input.keyboardType = request.keyboardType;
    input.autocorrectionType = request.autocorrectionType;
    input.secure = request.secure;
    input.appearance = request.appearance;
    m_KeyboardType = request.keyboardType;
    ShouldHideInput(kHideInputSetting);
    m_Done = false;
    m_Canceled = false;
    m_Active = true;
    GetMainThreadQueue().Post([] {
        if (KeyboardDelegate* keyboard = Existing()) keyboard->ShowUI();
    });
}

// A request hidden again before its turn came shows nothing.
void KeyboardDelegate::ShowUI() {
    if (!m_Active) return;
    DeviceWindow* window = OrvexGetMainWindow();
    DeviceView* main = OrvexGetMainView();
    if (window != nullptr && main != nullptr) window->AddSubview(main, &EditView());
    GetDeviceKeyboard().BecomeFirstResponder(&Input());
}

void KeyboardDelegate::Hide() {
    KeyboardWillHide();
    GetDeviceKeyboard().ResignFirstResponder(&Input());
    DetachEditView();
    m_Done = true;
}

// The main view may have gone with its window: then only the link is dropped.
void KeyboardDelegate::DetachEditView() {
    for (DeviceView* view : {m_TextViewView.get(), m_FieldToolbar.get()}) {
        if (view->parent == nullptr) continue;
        DeviceWindow* window = OrvexGetMainWindow();
        if (window != nullptr && view->parent == OrvexGetMainView()) window->RemoveFromSuperview(view);
        else view->parent = nullptr;
    }
}

void KeyboardDelegate::UpdateInputHidden() {
    using namespace ORVEX_FILE_ID;
    if (kHideInputSettingChanged) ShouldHideInput(kHideInputSetting);
    m_TextField.returnKeyType = m_InputHidden ? kReturnKeyDone : kReturnKeyDefault;
    if (m_Rotating) return;
    if (m_Multiline) m_ViewToolbar->hidden = m_InputHidden;
    EditView().hidden = m_InputHidden;
}

void KeyboardDelegate::PositionInput(const DeviceRect& keyboard, float x, float y) {
    using namespace ORVEX_FILE_ID;
    if (m_Multiline) {
        const float height = ScreenDpi() > 300.0f ? 75.0f : 100.0f;
        m_TextViewView->frame = {0, y - height, keyboard.width, height};
    } else {
        const float statusBar = float(StatusBarHeight());
        m_FieldToolbar->frame = {0, y - kToolbarHeight - statusBar, keyboard.width, kToolbarHeight};
        m_TextFieldView->frame.width = keyboard.width - kTextFieldMargin;
    }
    m_Area = {x, y, keyboard.width, keyboard.height};
    UpdateInputHidden();
}

DeviceRect KeyboardDelegate::QueryArea() const {
    const DeviceView& edit = EditView();
    return edit.hidden ? m_Area : ORVEX_FILE_ID::Union(m_Area, edit.frame);
}

std::string KeyboardDelegate::GetText() const { return m_Canceled ? m_InitialText : Input().text; }

void KeyboardDelegate::SetText(const std::string& text) { Input().text = text; }

// Only the types with a return key of their own can hide the editor.
void KeyboardDelegate::ShouldHideInput(bool hide) {
    const int t = m_KeyboardType;
    m_InputHidden = hide && (t == 0 || t == 1 || t == 2 || t == 3 || t == 7);
}

void KeyboardDelegate::TextInputDone() { Hide(); }

void KeyboardDelegate::TextInputCancel() {
    m_Canceled = true;
    Hide();
}

bool KeyboardDelegate::TextFieldShouldReturn() {
    Hide();
    return true;
}

void KeyboardDelegate::OnKey(int key) {
    switch (key) {
        case kDeviceKeyboardDone: TextInputDone(); break;
        case kDeviceKeyboardCancel: TextInputCancel(); break;
        case kDeviceKeyboardReturn:
            if (m_Multiline) GetDeviceKeyboard().Type("\n");
            else TextFieldShouldReturn();
            break;
        default: break;
    }
}

void KeyboardDelegate::KeyboardDidShow(const DeviceKeyboardInfo* info) {
    if (info == nullptr || GetDeviceKeyboard().FirstResponder() != &Input()) return;
    const DeviceRect frame = ORVEX_FILE_ID::IntoMainView(info->endFrame);
    PositionInput(frame, frame.x, frame.y);
    m_Active = true;
}

void KeyboardDelegate::KeyboardWillHide() {
    m_Area = DeviceRect();
    EditView().hidden = true;
    m_Active = false;
}

// A keyboard moved off the bottom of the main view is gone without being done.
void KeyboardDelegate::KeyboardDidChangeFrame(const DeviceKeyboardInfo* info) {
    m_Active = true;
    const DeviceRect frame = ORVEX_FILE_ID::IntoMainView(info != nullptr ? info->endFrame : DeviceRect());
    if (frame.y >= ORVEX_FILE_ID::MainViewHeight()) {
        m_Active = false;
        EditView().hidden = true;
        return;
    }
    PositionInput(frame, frame.x, frame.y);
}

void KeyboardShow(int keyboardType, bool autocorrection, bool multiline, bool secure, int appearance, const char* text,
                  const char* placeholder) {
    KeyboardShowRequest request;
    request.text = text;
    request.placeholder = placeholder;
    request.keyboardType = keyboardType >= 0 && keyboardType < ORVEX_FILE_ID::kKeyboardTypeCount ? keyboardType : 0;
    request.autocorrectionType = autocorrection ? 0 : 1;
    request.appearance = appearance == 1 ? 1 : 0;
    request.multiline = multiline;
    request.secure = secure;
    KeyboardDelegate::Instance().Show(request);
}

void KeyboardHide() {
    if (KeyboardDelegate* keyboard = KeyboardDelegate::Existing()) keyboard->Hide();
}

void KeyboardSetText(const char* text) { KeyboardDelegate::Instance().SetText(text != nullptr ? text : ""); }

void KeyboardGetText(std::string& text) { text = KeyboardDelegate::Instance().GetText(); }

bool KeyboardIsDone() {
    const KeyboardDelegate* keyboard = KeyboardDelegate::Existing();
    return keyboard != nullptr && keyboard->done();
}
