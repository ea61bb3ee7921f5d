/*
 * Writes the text to PlayerPrefs whenever it is set through set_text, submitted, or still present
 * when the application quits. Start loads the stored text, and SaveText is the one place that
 * writes.
 */
#include "Managed/UIToolkit/UISavedTextInput.h"

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::PlayerPrefs;

UISavedTextInput::Str UISavedTextInput::get_text() { return UITextInput::get_text(); }

void UISavedTextInput::set_text(const Str& value) {
    UITextInput::set_text(value);
    SaveText(value);
}

void UISavedTextInput::SaveText(const Str& value) {
    if (System::String::IsNullOrEmpty(preferenceKey)) return;
    PlayerPrefs::SetString(preferenceKey, value);
    PlayerPrefs::Save();
}

void UISavedTextInput::Start() {
    // This assigns the whole callback, so a handler set before Start is replaced.
    onSubmit = BindDelegate<SubmitHandler>(this, "SaveText");
    // HasKey tells a stored empty text from none at all: without a stored one the input keeps its
    // initial text.
    if (!System::String::IsNullOrEmpty(preferenceKey) && PlayerPrefs::HasKey(preferenceKey))
        set_text(PlayerPrefs::GetString(preferenceKey));
}

void UISavedTextInput::OnApplicationQuit() { SaveText(get_text()); }

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UISavedTextInput, UIToolkit::kUIToolkitImage, "", "UISavedTextInput") {
    c.field(ORVEX_FIELD(Public, preferenceKey)).ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, get_text)).method(ORVEX_METHOD(Public, set_text), {"value"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnApplicationQuit))
     .method(ORVEX_METHOD(Private, SaveText), {"value"});
}
