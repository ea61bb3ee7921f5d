/*
 * Types out a label's text by showing an ever longer prefix of it. The first update that finds a
 * label captures its wrapped text; later ones wait for the next due time, add one character and
 * set the time for the one after.
 */
#include "Managed/UIToolkit/TypewriterText.h"

#include <algorithm>

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TypewriterText::Update() {
    if (!IsAlive(mLabel)) {
        mLabel = GetComponent<UILabel>();
        if (!IsAlive(mLabel)) return;
        // Encoding and symbols go off before the text is read, matching the arguments given to
        // WrapText, so wrapping and display treat the characters alike.
        mLabel->set_supportEncoding(false);
        mLabel->set_symbolStyle(UIFont::SymbolStyle::None);
        // Dividing by the scale puts the width in the label's local units: 200 at a scale of 20 is
        // 10.
        const float width = float(mLabel->get_lineWidth()) / mLabel->get_cachedTransform()->get_localScale().x;
        // Without a font the label shows its text as it stands.
        ScriptRef<UIFont> font = mLabel->get_font();
        mText = IsAlive(font) ? font->WrapText(mLabel->get_text(), width, mLabel->get_maxLineCount(), false, UIFont::SymbolStyle::None)
                              : mLabel->get_text();
    }
    // An empty text ends here on the first pass.
    if (mOffset >= mText->GetLength()) {
        OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(this));
        return;
    }
    const float now = OrvexEngine::Time::get_time();
    // One update reveals at most one character, so the frame rate caps the typing speed.
    if (mNextChar > now) return;
    // Zero would divide by zero below, and a negative rate would give a negative delay.
    charsPerSecond = std::max(1, charsPerSecond);
    float delay = 1.0f / float(charsPerSecond);
    const char16_t c = mText->GetChars()[mOffset];
    // At 40 characters a second the delay is 0.025 s, or 0.1 s after a full stop.
    if (c == u'.' || c == u'\n' || c == u'!' || c == u'?') delay *= 4.0f;
    mNextChar = now + delay;
    mLabel->set_text(System::String::Substring(mText, 0, ++mOffset));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TypewriterText, UIToolkit::kUIToolkitImage, "", "TypewriterText") {
    c.field(ORVEX_FIELD(Public, charsPerSecond)).field(ORVEX_FIELD(Private, mLabel)).field(ORVEX_FIELD(Private, mText))
     .field(ORVEX_FIELD(Private, mOffset)).field(ORVEX_FIELD(Private, mNextChar))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Update));
}
