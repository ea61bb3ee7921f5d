#include "Managed/UIToolkit/UITextInput.h"

#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICurrentScope.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace {
namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;
using Pivot = UIToolkit::UIWidget::Pivot;

// The tablet platform besides this one that types through the on-screen keyboard.
constexpr int32_t kOtherMobilePlatform = 11;

bool SameText(const Str& a, const Str& b) { return ScriptObjectEquals(a.Object(), b.Object()); }

std::u16string Units(const Str& s) { return s ? std::u16string(s->GetChars(), size_t(s->GetLength())) : std::u16string(); }

Str FromUnits(const std::u16string& units) { return ScriptString::FromUtf16(units.data(), int32_t(units.size())); }

// The first `count` units, one fewer where the cut would fall inside a character of two units:
// half a character cannot be drawn, and the keyboard turns it into a replacement character.
Str WholeCharactersBefore(const Str& s, int32_t count) {
    const char16_t* units = s->GetChars();
    const bool splitsPair = count > 0 && count < s->GetLength() && System::Char::IsSurrogatePair(units[count - 1], units[count]);
    return System::String::Substring(s, 0, splitsPair ? count - 1 : count);
}

// A long single line keeps its end at the field's right edge.
Pivot RightOfRow(Pivot pivot) {
    switch (pivot) {
        case Pivot::Left: return Pivot::Right;
        case Pivot::TopLeft: return Pivot::TopRight;
        case Pivot::BottomLeft: return Pivot::BottomRight;
        default: return pivot;
    }
}

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace UIToolkit {

using OrvexEngine::Input;
using OrvexEngine::KeyCode;
using OrvexEngine::TouchScreenKeyboard;
using OrvexEngine::Vector3;
namespace String = System::String;

void UITextInput::ctor() {
    caret = "|"_s;
    functionName = "OnSubmit"_s;
    text = String::get_Empty();
    defaultText = String::get_Empty();
    activeColor = OrvexEngine::Color(1, 1, 1, 1);
    defaultColor = OrvexEngine::Color(1, 1, 1, 1);
    savedPivot = UIWidget::Pivot::Left;
    needsInit = true;
}

bool UITextInput::OnMobile() {
    const int32_t platform = int32_t(OrvexEngine::Application::get_platform());
    return platform == int32_t(OrvexEngine::PlatformCode::IPhonePlayer) || platform == ORVEX_FILE_ID::kOtherMobilePlatform;
}

bool UITextInput::CanEdit() { return IsAlive(label) && get_enabled() && get_gameObject()->get_activeInHierarchy(); }

UITextInput::Str UITextInput::get_text() {
    Init();
    return text;
}

void UITextInput::set_text(const Str& value) {
    Init();
    text = value ? value : Str(String::get_Empty());
    if (keyboard) keyboard->set_text(text);
    if (!IsAlive(label)) return;
    const bool isSelected = get_selected();
    const Str shown = String::IsNullOrEmpty(text) ? defaultText : text;
    label->set_supportEncoding(false);
    label->set_text(isSelected ? String::Concat(shown, caret) : shown);
    label->set_showLastPasswordChar(isSelected);
    label->set_color(isSelected || !ORVEX_FILE_ID::SameText(shown, defaultText) ? activeColor : defaultColor);
}

bool UITextInput::get_selected() {
    return OrvexEngine::Object::op_Equality(UICamera::get_selectedObject(), get_gameObject());
}

void UITextInput::set_selected(bool value) {
    if (value) UICamera::set_selectedObject(get_gameObject());
    else if (get_selected()) UICamera::set_selectedObject(nullptr);
}

// Set up first, so a default text given before the first use is not replaced by the label's.
void UITextInput::set_defaultText(const Str& value) {
    Init();
    if (IsAlive(label) && ORVEX_FILE_ID::SameText(label->get_text(), defaultText)) label->set_text(value);
    defaultText = value;
}

void UITextInput::Init() {
    if (!needsInit) return;
    needsInit = false;
    if (!IsAlive(label)) label = GetComponentInChildren<UILabel>();
    if (!IsAlive(label)) {
        set_enabled(false);
        return;
    }
    if (useLabelTextAtStart) text = label->get_text();
    defaultText = label->get_text();
    defaultColor = label->get_color();
    label->set_supportEncoding(false);
    label->set_password(isPassword);
    savedPivot = label->get_pivot();
    savedPositionX = label->get_cachedTransform()->get_localPosition().x;
}

// A field switched off while selected still gives its label back when it loses the selection:
// the caret left in the label would otherwise come back as typed text at the next selection.
void UITextInput::OnSelect(bool isSelected) {
    Init();
    if (!IsAlive(label)) return;
    if (isSelected) {
        if (!CanEdit()) return;
        text = !useLabelTextAtStart && ORVEX_FILE_ID::SameText(label->get_text(), defaultText) ? Str(String::get_Empty()) : label->get_text();
        label->set_color(activeColor);
        if (isPassword) label->set_password(true);
        if (OnMobile()) {
            keyboard = isPassword ? TouchScreenKeyboard::Open(text, OrvexEngine::KeyboardKind(0), false, false, true)
                                  : TouchScreenKeyboard::Open(text, keyboardType, autoCorrect);
        } else {
            Input::set_imeCompositionMode(OrvexEngine::IMECompositionMode::On);
            PlaceComposition();
        }
        UpdateLabel();
        return;
    }
    // The one platform keyboard would otherwise keep feeding this field after another took it.
    if (keyboard) {
        keyboard->set_active(false);
        keyboard = nullptr;
    }
    if (!String::IsNullOrEmpty(text)) {
        label->set_text(text);
    } else {
        label->set_text(defaultText);
        label->set_color(defaultColor);
        if (isPassword) label->set_password(false);
    }
    label->set_showLastPasswordChar(false);
    Input::set_imeCompositionMode(OrvexEngine::IMECompositionMode::Off);
    RestoreLabel();
}

void UITextInput::PlaceComposition() {
    ScriptRef<OrvexEngine::Camera> cam = UICamera::currentRenderCamera;
    if (!IsAlive(cam)) return;
    const UIWidget::Vector2 offset = label->get_pivotOffset();
    const Vector3 local(offset.x, offset.y + label->get_relativeSize().y, 0);
    const Vector3 screen = cam->WorldToScreenPoint(label->get_cachedTransform()->TransformPoint(local));
    Input::set_compositionCursorPos(UIWidget::Vector2(screen.x, screen.y));
}

void UITextInput::Update() {
    if (!keyboard) return;
    const Str typed = keyboard->get_text();
    if (!ORVEX_FILE_ID::SameText(typed, text)) {
        text = String::get_Empty();
        const std::u16string units = ORVEX_FILE_ID::Units(typed);
        std::u16string kept;
        for (char16_t ch : units) {
            const char16_t accepted = validator ? validator->Invoke(ORVEX_FILE_ID::FromUnits(kept), ch) : ch;
            if (accepted != 0) kept += accepted;
        }
        text = ORVEX_FILE_ID::FromUnits(kept);
        UpdateLabel();
        if (!ORVEX_FILE_ID::SameText(text, typed)) keyboard->set_text(text);
        NotifyChanged();
    }
    if (keyboard && keyboard->get_done()) {
        keyboard = nullptr;
        if (Submit()) set_selected(false);
    }
}

void UITextInput::OnInput(const Str& input) {
    Init();
    if (get_selected() && CanEdit() && !OnMobile()) Append(input);
}

bool UITextInput::SubmitsOnReturn() {
    ScriptRef<UICamera> cam = UICamera::currentEventCamera;
    if (!IsAlive(cam) || (cam->submitKey != KeyCode::Return && cam->altSubmitKey != KeyCode::Return)) return false;
    return label->get_maxLineCount() == 1 ||
           !(Input::GetKey(KeyCode::RightControl) || Input::GetKey(KeyCode::LeftControl));
}

char16_t UITextInput::Validate(char16_t ch) { return validator ? validator->Invoke(text, ch) : ch; }

void UITextInput::NotifyChanged() {
    SendMessage("OnInputChanged"_s, ScriptRef<ScriptObject>(this), OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

void UITextInput::Append(const Str& input) {
    const std::u16string units = ORVEX_FILE_ID::Units(input);
    for (char16_t ch : units) {
        if (ch == kBackspace) {
            if (!String::IsNullOrEmpty(text)) {
                text = String::Substring(text, 0, text->GetLength() - 1);
                NotifyChanged();
            }
        } else if (ch == u'\r' || ch == u'\n') {
            if (SubmitsOnReturn()) {
                if (Submit()) set_selected(false);
                return;
            }
            const char16_t accepted = Validate(ch);
            if (accepted == 0) continue;
            if (accepted != u'\r' && accepted != u'\n') text = ORVEX_FILE_ID::FromUnits(ORVEX_FILE_ID::Units(text) + accepted);
            else if (label->get_multiLine()) text = String::Concat(text, "\n"_s);
            NotifyChanged();
        } else if (ch >= 32) {
            const char16_t accepted = Validate(ch);
            if (accepted == 0) continue;
            text = ORVEX_FILE_ID::FromUnits(ORVEX_FILE_ID::Units(text) + accepted);
            NotifyChanged();
        }
    }
    UpdateLabel();
}

bool UITextInput::Submit() {
    const ScriptRef<UITextInput> self(this);
    {
        UICurrentScope<UITextInput> announcing(current, this);
        if (onSubmit) onSubmit->Invoke(text);
        if (!IsAlive(eventReceiver) && IsAlive(self)) eventReceiver = get_gameObject();
        if (IsAlive(eventReceiver))
            eventReceiver->SendMessage(functionName, text, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    return IsAlive(self);
}

void UITextInput::UpdateLabel() {
    Init();
    if (maxChars > 0 && text->GetLength() > maxChars) text = ORVEX_FILE_ID::WholeCharactersBefore(text, maxChars);
    if (!IsAlive(label)) return;
    ScriptRef<UIFont> font = label->get_font();
    if (!IsAlive(font)) return;
    const bool isSelected = get_selected();
    Str shown = text;
    if (isSelected) {
        const Str typed = isPassword ? String::New(UILabel::kMaskChar, text->GetLength()) : text;
        shown = String::Concat(typed, Input::get_compositionString(), caret);
    }
    label->set_supportEncoding(false);
    const int32_t lineWidth = label->get_lineWidth();
    // A field without a width never scrolls or wraps.
    if (!label->get_shrinkToFit() && lineWidth > 0) {
        const float width = lineWidth / label->get_cachedTransform()->get_localScale().x;
        if (label->get_maxLineCount() == 1) {
            const Str fit = font->GetEndOfLineThatFits(shown, width, false, UIFont::SymbolStyle::None);
            if (!ORVEX_FILE_ID::SameText(fit, shown)) {
                shown = fit;
                label->set_pivot(ORVEX_FILE_ID::RightOfRow(savedPivot));
                ScriptRef<OrvexEngine::Transform> t = label->get_cachedTransform();
                Vector3 pos = t->get_localPosition();
                pos.x = savedPositionX + lineWidth;
                t->set_localPosition(pos);
            } else {
                RestoreLabel();
            }
        } else {
            shown = font->WrapText(shown, width, 0, false, UIFont::SymbolStyle::None);
        }
    }
    label->set_text(shown);
    label->set_showLastPasswordChar(isSelected);
}

void UITextInput::RestoreLabel() {
    if (!IsAlive(label)) return;
    label->set_pivot(savedPivot);
    ScriptRef<OrvexEngine::Transform> t = label->get_cachedTransform();
    Vector3 pos = t->get_localPosition();
    pos.x = savedPositionX;
    t->set_localPosition(pos);
}

void UITextInput::OnEnable() {
    if (UICamera::IsHovered(get_gameObject())) OnSelect(true);
}

void UITextInput::OnDisable() {
    if (UICamera::IsHovered(get_gameObject())) OnSelect(false);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UITextInput::Validator, UIToolkit::kUIToolkitImage, "", "Validator") {
    c.nestedIn<UIToolkit::UITextInput>();
}
ORVEX_REGISTER(UIToolkit::UITextInput::SubmitHandler, UIToolkit::kUIToolkitImage, "", "SubmitHandler") {
    c.nestedIn<UIToolkit::UITextInput>();
}
ORVEX_REGISTER(UIToolkit::UITextInput, UIToolkit::kUIToolkitImage, "", "UITextInput") {
    c.field(ORVEX_FIELD(Public, current))
     .field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, caret)).field(ORVEX_FIELD(Public, validator))
     .field(ORVEX_FIELD(Public, eventReceiver)).field(ORVEX_FIELD(Public, functionName)).field(ORVEX_FIELD(Public, onSubmit))
     .field(ORVEX_FIELD(Protected, text)).field(ORVEX_FIELD(Protected, defaultText)).field(ORVEX_FIELD(Protected, keyboard))
     .field(ORVEX_FIELD(Public, maxChars)).field(ORVEX_FIELD(Public, keyboardType)).field(ORVEX_FIELD(Public, isPassword))
     .field(ORVEX_FIELD(Public, autoCorrect)).field(ORVEX_FIELD(Public, useLabelTextAtStart))
     .field(ORVEX_FIELD(Public, activeColor)).field(ORVEX_FIELD(Public, defaultColor))
     .field(ORVEX_FIELD(Protected, savedPivot)).field(ORVEX_FIELD(Protected, savedPositionX)).field(ORVEX_FIELD(Protected, needsInit))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, get_text)).method(ORVEX_METHOD(Public, set_text), {"value"})
     .method(ORVEX_METHOD(Public, get_selected)).method(ORVEX_METHOD(Public, set_selected), {"value"})
     .method(ORVEX_METHOD(Public, get_defaultText)).method(ORVEX_METHOD(Public, set_defaultText), {"value"})
     .method(ORVEX_METHOD(Public, Init)).method(ORVEX_METHOD(Public, OnSelect), {"isSelected"})
     .method(ORVEX_METHOD(Public, OnInput), {"input"}).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable));
}
