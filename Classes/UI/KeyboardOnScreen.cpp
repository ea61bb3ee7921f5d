#include "Classes/UI/KeyboardOnScreen.h"

#include "Classes/UI/Keyboard.h"

KeyboardOnScreen::KeyboardOnScreen(const std::string& text, int keyboardType, bool autocorrection, bool multiline,
                                   bool secure, bool alert, const std::string& placeholder)
    : m_KeyboardType(keyboardType), m_Placeholder(placeholder), m_Autocorrection(autocorrection), m_Multiline(multiline),
      m_Secure(secure), m_Alert(alert) {
    Show(text.c_str());
}

void KeyboardOnScreen::Show(const char* text) const {
    KeyboardShow(m_KeyboardType, m_Autocorrection, m_Multiline, m_Secure, m_Alert ? 1 : 0, text, m_Placeholder.c_str());
}

bool KeyboardOnScreen::IsDone() const { return KeyboardIsDone(); }

std::string KeyboardOnScreen::GetText() const {
    std::string text;
    KeyboardGetText(text);
    return text;
}

void KeyboardOnScreen::SetText(const std::string& text) { KeyboardSetText(text.c_str()); }

void KeyboardOnScreen::SetActive(bool active) {
    if (active) Show(nullptr);
    else KeyboardHide();
}

void KeyboardOnScreen::Hide() { KeyboardHide(); }
