/*
 * Filters typed characters for a text input on the same object. Start hands Validate to the input
 * as its callback; Validate then gets the text so far and one new character, and returns that
 * character, a changed case of it, or 0 when the rule in logic does not accept it.
 */
#include "Managed/UIToolkit/UIInputValidator.h"

#include "Managed/UIToolkit/UITextInput.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// These tests cover ASCII only, so accented letters fail every rule that uses them.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
// Holds only for a lower case ASCII letter, as ToLower does for an upper case one; callers test
// first.
char16_t ToUpper(char16_t c) { return static_cast<char16_t>(c - u'a' + u'A'); }
char16_t ToLower(char16_t c) { return static_cast<char16_t>(c - u'A' + u'a'); }

// A personal name: words start upper case and go on lower case; one apostrophe per text and no
// doubled blanks.
char16_t ValidateName(const ScriptRef<ScriptString>& text, char16_t c) {
    const int32_t length = text ? text->GetLength() : 0;
    // Null or empty text acts as if a blank came before: the first letter is raised, and a leading
    // blank or apostrophe is refused.
    const char16_t last = length > 0 ? text->GetChars()[length - 1] : u' ';
    const bool afterBreak = last == u' ' || last == u'\'';
    if (IsLower(c)) return last == u' ' ? ToUpper(c) : c;
    // After an apostrophe either case stands, so "O'" accepts both b and B, while typing mARY
    // gives Mary.
    if (IsUpper(c)) return afterBreak ? c : ToLower(c);
    if (c == u'\'') return !afterBreak && System::String::IndexOf(text, u'\'') < 0 ? c : 0;
    if (c == u' ') return !afterBreak ? c : 0;
    return 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

void UIInputValidator::Start() {
    ScriptRef<UITextInput> input = GetComponent<UITextInput>();
    if (IsAlive(input)) input->validator = BindDelegate<UITextInput::Validator>(this, "Validate");
}

char16_t UIInputValidator::Validate(const ScriptRef<ScriptString>& text, char16_t ch) {
    using namespace ORVEX_FILE_ID;
    // Destroyed, it is still the callback of an input that stays: it passes everything, as when disabled.
    if (logic == Validation::None || !IsAlive(ScriptRef<UIInputValidator>(this)) || !get_enabled()) return ch;
    const bool empty = System::String::IsNullOrEmpty(text);
    switch (logic) {
    case Validation::Integer:
        // A minus sign is accepted only as the first character.
        return IsDigit(ch) || (ch == u'-' && empty) ? ch : 0;
    case Validation::Float:
        if (IsDigit(ch) || (ch == u'-' && empty)) return ch;
        // One point per text: after "1.5" another is refused, though a point may come first.
        return ch == u'.' && (empty || System::String::IndexOf(text, u'.') < 0) ? ch : 0;
    case Validation::Alphanumeric:
        return IsDigit(ch) || IsLower(ch) || IsUpper(ch) ? ch : 0;
    case Validation::Username:
        // Upper case is converted rather than refused, so A enters as a.
        if (IsUpper(ch)) return ToLower(ch);
        return IsDigit(ch) || IsLower(ch) ? ch : 0;
    case Validation::Name:
        return ValidateName(text, ch);
    default:
        // A logic value outside the enum refuses every character.
        return 0;
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIInputValidator::Validation, UIToolkit::kUIToolkitImage, "", "Validation") {
    c.nestedIn<UIToolkit::UIInputValidator>()
     .constant("None", 0).constant("Integer", 1).constant("Float", 2).constant("Alphanumeric", 3)
     .constant("Username", 4).constant("Name", 5);
}
ORVEX_REGISTER(UIToolkit::UIInputValidator, UIToolkit::kUIToolkitImage, "", "UIInputValidator") {
    c.field(ORVEX_FIELD(Public, logic))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, Validate), {"text", "ch"});
}
