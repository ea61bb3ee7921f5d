// The engine's record of one keyboard request of a script: the parameters it was opened with,
// so that it can be shown again. Creating one shows the keyboard; destroying it does not hide it.
#pragma once
#include <string>

class KeyboardOnScreen {
public:
    KeyboardOnScreen(const std::string& text, int keyboardType, bool autocorrection, bool multiline, bool secure,
                     bool alert, const std::string& placeholder);

    bool IsDone() const;
    std::string GetText() const;
    void SetText(const std::string& text);
    // True shows the keyboard again with an empty editor; false hides it.
    void SetActive(bool active);
    // Level loading hides whatever keyboard is up.
    static void Hide();

private:
    void Show(const char* text) const;

    int m_KeyboardType;
    std::string m_Placeholder;
    bool m_Autocorrection, m_Multiline, m_Secure, m_Alert;
};
