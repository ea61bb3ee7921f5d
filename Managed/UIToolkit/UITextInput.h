// Turns a label into an editable text field: selected by the event camera, it takes the on-screen
// keyboard's text (mobile) or typed characters, with a caret, masking, a length limit and a
// validator, keeps a long single line showing its end, and reports the submitted text.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/KeyboardKind.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; class TouchScreenKeyboard; }

namespace UIToolkit {

class UILabel;

class UITextInput : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITextInput);
public:
    using Str = ScriptRef<ScriptString>;

    // (text so far, typed character) → the character to insert, 0 to refuse it.
    class Validator final : public System::TypedDelegate<char16_t, Str, char16_t> {
        ORVEX_SCRIPT_CLASS(Validator);
    };
    class SubmitHandler final : public System::TypedDelegate<void, Str> {
        ORVEX_SCRIPT_CLASS(SubmitHandler);
    };

    static constexpr char16_t kBackspace = 8;

    // The input whose submit is being reported, only while it is.
    static inline ScriptRef<UITextInput> current;

    ScriptRef<UILabel> label;
    Str caret;
    ScriptRef<Validator> validator;
    ScriptRef<OrvexEngine::GameObject> eventReceiver;
    Str functionName;
    ScriptRef<SubmitHandler> onSubmit;

    virtual Str get_text();
    virtual void set_text(const Str& value);
    bool get_selected();
    void set_selected(bool value);
    Str get_defaultText() { return defaultText; }
    void set_defaultText(const Str& value);

    void Init();
    void OnSelect(bool isSelected);
    void OnInput(const Str& input);
    void Update();
    void OnEnable();
    void OnDisable();

protected:
    Str text;
    Str defaultText;
    ScriptRef<OrvexEngine::TouchScreenKeyboard> keyboard;

public:
    int32_t maxChars;
    OrvexEngine::KeyboardKind keyboardType;
    bool isPassword;
    bool autoCorrect;
    bool useLabelTextAtStart;
    OrvexEngine::Color activeColor;
    OrvexEngine::Color defaultColor;

protected:
    UIWidget::Pivot savedPivot;
    float savedPositionX;
    bool needsInit;

    void ctor();
    void UpdateLabel();
    void RestoreLabel();
    void Append(const Str& input);
    // False when a handler destroyed the input.
    bool Submit();

private:
    static bool OnMobile();
    bool CanEdit();
    // Whether the typed character ends the input rather than breaking the line.
    bool SubmitsOnReturn();
    char16_t Validate(char16_t ch);
    void NotifyChanged();
    void PlaceComposition();
};

}  // namespace UIToolkit
