// The on-screen keyboard of the shell: one delegate that owns a single-line field on a toolbar
// and a multi-line view, each with Done and Cancel, shown just above the platform keyboard.
// Scripts poll its text and done state. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/DeviceModel.h"

struct KeyboardShowRequest {
    const char* text = nullptr;  // null for none
    const char* placeholder = nullptr;
    int keyboardType = 0;
    int autocorrectionType = 0;  // 0 default, 1 off
    int appearance = 0;
    bool multiline = false;
    bool secure = false;
};

class KeyboardDelegate {
public:
    // Creates the single instance; a second call is an assertion failure.
    static void Initialize();
    // Creates the instance on first use.
    static KeyboardDelegate& Instance();
    // Null before first use.
    static KeyboardDelegate* Existing();
    // Around an interface rotation.
    static void StartReorientation();
    static void FinishReorientation();
    // Drops the instance with the view hierarchy.
    static void Destroy();

    ~KeyboardDelegate();
    KeyboardDelegate(const KeyboardDelegate&) = delete;
    KeyboardDelegate& operator=(const KeyboardDelegate&) = delete;

    void Show(const KeyboardShowRequest& request);
    void Hide();
    void ShowUI();
    void UpdateInputHidden();
    void PositionInput(const DeviceRect& keyboard, float x, float y);
    DeviceRect QueryArea() const;
    std::string GetText() const;
    void SetText(const std::string& text);
    void ShouldHideInput(bool hide);

    void TextInputDone();
    void TextInputCancel();
    bool TextFieldShouldReturn();
    void KeyboardDidShow(const DeviceKeyboardInfo* info);
    void KeyboardWillHide();
    void KeyboardDidChangeFrame(const DeviceKeyboardInfo* info);

    bool active() const { return m_Active; }
    bool done() const { return m_Done; }
    bool canceled() const { return m_Canceled; }
    const DeviceRect& area() const { return m_Area; }
    bool multiline() const { return m_Multiline; }
    const DeviceTextInput& TextViewInput() const { return m_TextView; }
    const DeviceTextInput& TextFieldInput() const { return m_TextField; }
    const DeviceView& TextView() const { return *m_TextViewView; }
    const DeviceView& FieldToolbar() const { return *m_FieldToolbar; }
    const DeviceView& ViewToolbar() const { return *m_ViewToolbar; }
    const DeviceView& TextFieldView() const { return *m_TextFieldView; }

private:
    KeyboardDelegate();
    DeviceTextInput& Input() { return m_Multiline ? m_TextView : m_TextField; }
    const DeviceTextInput& Input() const { return m_Multiline ? m_TextView : m_TextField; }
    DeviceView& EditView() const { return m_Multiline ? *m_TextViewView : *m_FieldToolbar; }
    void DetachEditView();
    void OnKey(int key);

    DeviceTextInput m_TextView, m_TextField;
    std::unique_ptr<DeviceView> m_TextViewView, m_TextFieldView, m_ViewToolbar, m_FieldToolbar;
    DeviceRect m_Area;
    std::string m_InitialText;
    int m_KeyboardType = 0;
    bool m_Multiline = false;
    bool m_Rotating = false;
    bool m_InputHidden = false;
    bool m_Active = false, m_Done = false, m_Canceled = false;
    uint64_t m_Observers[3] = {};
};

// Keyboard types 0 to 7 and appearances 0 and 1 are the platform's; others give 0.
void KeyboardShow(int keyboardType, bool autocorrection, bool multiline, bool secure, int appearance, const char* text,
                  const char* placeholder);
void KeyboardHide();
void KeyboardSetText(const char* text);
void KeyboardGetText(std::string& text);
bool KeyboardIsDone();
