/*
 * Models the on-screen keyboard as one text input that has the focus plus a frame, and tells
 * observers of changes through the notification center. Gaining focus computes the frame and
 * posts, losing it posts the last frame, and typed text goes straight into the focused input.
 * State is changed before each post, so observers that query the keyboard see the new state.
 */
#include "Platform/Device/DeviceKeyboard.h"

#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

const char* const kKeyboardDidShowNotification = "KeyboardDidShow";
const char* const kKeyboardWillHideNotification = "KeyboardWillHide";
const char* const kKeyboardDidChangeFrameNotification = "KeyboardDidChangeFrame";

namespace { namespace ORVEX_FILE_ID {

// The keyboard rises from the interface's bottom edge, which a turned interface puts on another
// side of the screen; the frame is in the window's (the portrait screen's) coordinates.
DeviceRect ShownFrame() {
    // The orientation picks the screen edge: 2 the top, 3 the left, 4 the right, and anything else
    // the bottom. On a 320 by 568 screen, a k of 216 would give case 4 an x of 104, a width of 216
    // and a height of 568. Without a main screen both sizes count as zero.
    const DeviceModel& model = GetDevice().Model();
    const DeviceScreen* screen = model.MainScreen();
    const float width = screen != nullptr ? screen->bounds.width : 0.0f;
    const float height = screen != nullptr ? screen->bounds.height : 0.0f;
    const float k = kDeviceKeyboardHeight;
    switch (model.statusBarOrientation) {
        case 2: return {0.0f, 0.0f, width, k};
        case 3: return {0.0f, 0.0f, k, height};
        case 4: return {width - k, 0.0f, k, height};
        default: return {0.0f, height - k, width, k};
    }
}

void Post(const char* name, const DeviceRect& frame) {
    // The info is a local, so observers must copy what they need before Post returns.
    DeviceKeyboardInfo info{frame};
    GetNotificationCenter().Post(name, &info);
}

}}  // namespace ::ORVEX_FILE_ID

void DeviceKeyboard::BecomeFirstResponder(DeviceTextInput* input) {
    // Focusing the same input again posts nothing. Moving straight to another input posts a second
    // show with no hide between.
    if (input == nullptr || input == m_FirstResponder) return;
    m_FirstResponder = input;
    m_Frame = ORVEX_FILE_ID::ShownFrame();
    ORVEX_FILE_ID::Post(kKeyboardDidShowNotification, m_Frame);
}

void DeviceKeyboard::ResignFirstResponder(DeviceTextInput* input) {
    // A late resign from an input that has already lost the focus is ignored, so it cannot hide
    // the keyboard of its successor.
    if (input == nullptr || input != m_FirstResponder) return;
    m_FirstResponder = nullptr;
    ORVEX_FILE_ID::Post(kKeyboardWillHideNotification, m_Frame);
}

void DeviceKeyboard::MoveFrame(const DeviceRect& frame) {
    m_Frame = frame;
    ORVEX_FILE_ID::Post(kKeyboardDidChangeFrameNotification, m_Frame);
}

void DeviceKeyboard::Type(const std::string& text) {
    if (m_FirstResponder != nullptr) m_FirstResponder->text += text;
}

void DeviceKeyboard::PressKey(int key) {
    if (m_FirstResponder == nullptr) return;
    if (key == kDeviceKeyboardDelete) {
        // A whole character goes, never a part of a multi-byte one.
        std::string& text = m_FirstResponder->text;
        // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back to the lead
        // byte. For C3 A9 end goes from 2 to 1 and both bytes are erased; empty text stays empty.
        size_t end = text.size();
        while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
        text.erase(end > 0 ? end - 1 : 0);
        return;
    }
    // Other keys leave the text alone and go to the handler, and without a focused input they are
    // dropped.
    if (m_KeyHandler) m_KeyHandler(key);
}

// Posts no hide notification and leaves the key handler in place.
void DeviceKeyboard::Reset() {
    m_FirstResponder = nullptr;
    m_Frame = DeviceRect();
}

DeviceKeyboard& GetDeviceKeyboard() {
    static DeviceKeyboard keyboard;
    return keyboard;
}
