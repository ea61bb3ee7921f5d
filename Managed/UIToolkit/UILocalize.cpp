/*
 * Applies the current language's entry for a key to the object's widget: a label or its text input
 * receives it as text, a sprite as its sprite name. Localize runs from Start, on later enabling,
 * and when OnLanguageChange sees a language other than the one in mLanguage. mStarted keeps
 * OnEnable from localizing before Start has run.
 */
#include "Managed/UIToolkit/UILocalize.h"

#include "Managed/UIToolkit/Localization.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITextInput.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

namespace String = System::String;

void UILocalize::OnLanguageChange(const ScriptRef<Localization>& loc) {
    if (!ScriptObjectEquals(mLanguage.Object(), loc->get_currentLanguage().Object())) Localize();
}

void UILocalize::OnEnable() {
    if (mStarted && IsAlive(Localization::get_instance())) Localize();
}

void UILocalize::Start() {
    mStarted = true;
    if (IsAlive(Localization::get_instance())) Localize();
}

// The label's design-time text is taken as the key only while no language was applied, so it
// stays the key for the component's whole life.
void UILocalize::Localize() {
    // Needs a live Localization; OnEnable and Start test for one before they call.
    ScriptRef<Localization> loc = Localization::get_instance();
    ScriptRef<UIWidget> w = GetComponent<UIWidget>();
    ScriptRef<UILabel> lbl = as_cast<UILabel>(w);
    ScriptRef<UISprite> sp = as_cast<UISprite>(w);
    if (String::IsNullOrEmpty(mLanguage) && String::IsNullOrEmpty(key) && IsAlive(lbl)) key = lbl->get_text();
    const ScriptRef<ScriptString> val = String::IsNullOrEmpty(key) ? ScriptRef<ScriptString>(String::get_Empty()) : loc->Get(key);
    if (IsAlive(lbl)) {
        ScriptRef<UITextInput> input = UITools::FindInParents<UITextInput>(lbl->get_gameObject());
        // The input must refer to this very label. Any other label below the same input is set
        // directly.
        if (IsAlive(input) && input->label.Get() == lbl.Get()) input->set_defaultText(val);
        else lbl->set_text(val);
    } else if (IsAlive(sp)) {
        sp->set_spriteName(val);
        // Comes after the new name, so that the size is fitted to the new sprite.
        sp->MakePixelPerfect();
    }
    // Recorded even when neither a label nor a sprite was found, so the same language is not
    // applied again by OnLanguageChange.
    mLanguage = loc->get_currentLanguage();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UILocalize, UIToolkit::kUIToolkitImage, "", "UILocalize") {
    c.field(ORVEX_FIELD(Public, key)).field(ORVEX_FIELD(Private, mLanguage)).field(ORVEX_FIELD(Private, mStarted))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnLanguageChange), {"loc"}).method(ORVEX_METHOD(Public, Localize))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start));
}
