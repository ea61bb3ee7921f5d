// Restricts what can be typed into a text input: integers, decimal numbers, alphanumerics, user
// names or personal names. Only ASCII letters and digits are recognised.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UIInputValidator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIInputValidator);
public:
    enum class Validation : int32_t { None, Integer, Float, Alphanumeric, Username, Name };

    Validation logic;

    // The character to insert after the text; 0 refuses it.
    char16_t Validate(const ScriptRef<ScriptString>& text, char16_t ch);

private:
    void ctor() {}
    // Becomes the text input's validator on the same object.
    void Start();
};

}  // namespace UIToolkit
