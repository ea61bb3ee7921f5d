// The on-screen keyboard: it comes up for the editor that becomes first responder, takes the
// scripted typing, and reports its frame through the keyboard notifications. Its Done and
// Cancel buttons and the return key go to the handler the editor's owner installs.
#pragma once
#include <functional>
#include <string>

#include "Platform/Device/DeviceModel.h"

// A single-line field or a multi-line view the keyboard types into.
struct DeviceTextInput {
    std::string text, placeholder;
    int keyboardType = 0;
    int autocorrectionType = 0;
    int appearance = 0;
    int returnKeyType = 0;
    bool secure = false;
};

// The user info of the keyboard notifications: where the keyboard ends up, in window coordinates.
struct DeviceKeyboardInfo {
    DeviceRect endFrame;
};

extern const char* const kKeyboardDidShowNotification;
extern const char* const kKeyboardWillHideNotification;
extern const char* const kKeyboardDidChangeFrameNotification;

constexpr float kDeviceKeyboardHeight = 216.0f;

class DeviceKeyboard {
public:
    // The keyboard comes up along the bottom of the main screen (did-show).
    void BecomeFirstResponder(DeviceTextInput* input);
    // Only the first responder resigns; the keyboard goes down (will-hide).
    void ResignFirstResponder(DeviceTextInput* input);
    DeviceTextInput* FirstResponder() const { return m_FirstResponder; }
    bool Visible() const { return m_FirstResponder != nullptr; }
    const DeviceRect& Frame() const { return m_Frame; }
    // The platform moving the keyboard (did-change-frame).
    void MoveFrame(const DeviceRect& frame);

    // Scripted typing, appended to the first responder's text; nothing while the keyboard is down.
    void Type(const std::string& text);
    // Keys are the keyboard actions: Done, Cancel and the return key go to the handler; the delete
    // key takes the last character off the first responder's text, as the platform's keyboard does.
    void SetKeyHandler(std::function<void(int key)> handler) { m_KeyHandler = std::move(handler); }
    void PressKey(int key);
    void Reset();

private:
    DeviceTextInput* m_FirstResponder = nullptr;
    DeviceRect m_Frame;
    std::function<void(int key)> m_KeyHandler;
};

DeviceKeyboard& GetDeviceKeyboard();
