/*
 * Moves submitted text from an input into a text list and lets Return select the input again.
 * OnSubmit and Update share mIgnoreNextEnter: the first sets it, and the second uses it up at the
 * next release of Return. Start caches the input both rely on.
 */
#include "Managed/UIToolkit/ChatInputBox.h"

#include <string>

#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/UIToolkit/UITextInput.h"
#include "Managed/UIToolkit/UITextList.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

namespace String = System::String;

void ChatInputBox::Start() {
    mInput = GetComponent<UITextInput>();
    if (!fillWithSampleLines || !IsAlive(textList)) return;
    for (int32_t i = 0; i < 30; ++i) {
        // Even lines get the FFFFFF colour code and odd ones AAAAAA, each closed by "[-]".
        const std::string prefix = i % 2 == 0 ? "[FFFFFF]" : "[AAAAAA]";
        textList->Add(ScriptString::FromUtf8(prefix + "This is an example paragraph for the text list, testing line " +
                                             std::to_string(i) + "[-]"));
    }
}

// The Return released by the submit itself is let through once.
void ChatInputBox::Update() {
    if (!OrvexEngine::Input::GetKeyUp(OrvexEngine::KeyCode::Return)) return;
    // An input that is already selected is left alone.
    if (!mIgnoreNextEnter && IsAlive(mInput) && !mInput->get_selected()) mInput->set_selected(true);
    mIgnoreNextEnter = false;
}

void ChatInputBox::OnSubmit() {
    if (IsAlive(textList) && IsAlive(mInput)) {
        // Stripping comes before the empty test, so text made of nothing but colour codes is not
        // added, and the input then keeps its text and selection.
        const ScriptRef<ScriptString> text = UITools::StripColorCodes(mInput->get_text());
        if (!String::IsNullOrEmpty(text)) {
            textList->Add(text);
            mInput->set_text(String::get_Empty());
            mInput->set_selected(false);
        }
    }
    // Set even when nothing was added, because the key release that follows a submit arrives
    // either way.
    mIgnoreNextEnter = true;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::ChatInputBox, UIToolkit::kUIToolkitImage, "", "ChatInputBox") {
    c.field(ORVEX_FIELD(Public, textList)).field(ORVEX_FIELD(Public, fillWithSampleLines))
     .field(ORVEX_FIELD(Private, mInput)).field(ORVEX_FIELD(Private, mIgnoreNextEnter))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnSubmit));
}
