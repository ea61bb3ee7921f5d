#include "Managed/UIToolkit/UITextList.h"

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITextListParagraph.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace UIToolkit {

namespace String = System::String;

void UITextList::ctor() {
    maxEntries = 50;
    supportScrollWheel = true;
    mSeparator = ScriptArrayOf<char16_t>::Create(1);
    (*mSeparator)[0] = u'\n';
    mParagraphs = New<System::List<ScriptRef<Paragraph>>>();
}

bool UITextList::CanShow() { return IsAlive(textLabel) && IsAlive(textLabel->get_font()); }

void UITextList::Clear() {
    mParagraphs->Clear();
    UpdateVisibleText();
}

void UITextList::Add(const Str& text) { Add(text, true); }

// A full list recycles its oldest paragraph; it keeps one at least, whatever the setting says.
void UITextList::Add(const Str& text, bool updateVisible) {
    ScriptRef<Paragraph> ce;
    if (mParagraphs->get_Count() < std::max(1, maxEntries)) {
        ce = New<Paragraph>();
    } else {
        ce = mParagraphs->get_Item(0);
        mParagraphs->RemoveAt(0);
    }
    // A recycled paragraph never shows the lines of the text it held before.
    ce->text = text;
    ce->lines = nullptr;
    mParagraphs->Add(ce);
    if (CanShow()) {
        ScriptRef<UIFont> font = textLabel->get_font();
        const Str wrapped = font->WrapText(text, maxWidth / textLabel->get_cachedTransform()->get_localScale().y,
                                           textLabel->get_maxLineCount(), textLabel->get_supportEncoding(),
                                           textLabel->get_symbolStyle());
        ce->lines = String::Split(wrapped, mSeparator);
        mTotalLines = 0;
        for (int32_t i = 0; i < mParagraphs->get_Count(); ++i) {
            ScriptRef<Paragraph> p = mParagraphs->get_Item(i);
            if (p->lines) mTotalLines += p->lines->GetLength();
        }
    }
    if (updateVisible) UpdateVisibleText();
}

void UITextList::UpdateVisibleText() {
    if (!CanShow()) return;
    const float lineHeight = textLabel->get_cachedTransform()->get_localScale().y;
    // A label of no height gives an endless window, counted as the largest int; the sums below are
    // wide so that it does not overflow them.
    const int64_t maxLines = maxHeight > 0 ? ScriptFloatToInt32(std::floor(maxHeight / lineHeight)) : 100000;
    int64_t offset = OrvexEngine::Mathf::RoundToInt(mScroll);
    // The stored scroll stops at the last full window.
    if (maxLines + offset > mTotalLines) {
        offset = std::max<int64_t>(0, mTotalLines - maxLines);
        mScroll = float(offset);
    }
    if (style == Style::Chat) offset = std::max<int64_t>(0, mTotalLines - maxLines - offset);

    std::u16string final;
    int32_t shown = 0;
    for (int32_t i = 0; i < mParagraphs->get_Count() && shown < maxLines; ++i) {
        ScriptRef<Paragraph> p = mParagraphs->get_Item(i);
        for (int32_t b = 0; p->lines && b < p->lines->GetLength() && shown < maxLines; ++b) {
            if (offset > 0) {
                --offset;
                continue;
            }
            if (!final.empty()) final += u'\n';
            final += ::UnitsOf(p->lines->Get(b));
            ++shown;
        }
    }
    textLabel->set_text(::StringFromUnits(final));
}

void UITextList::Awake() {
    if (!IsAlive(textLabel)) textLabel = GetComponent<UILabel>();
    if (IsAlive(textLabel)) textLabel->set_lineWidth(0);
    ScriptRef<OrvexEngine::Collider> col = get_collider();
    if (!IsAlive(col)) return;
    const OrvexEngine::Vector3 size = col->get_bounds().get_size();
    const OrvexEngine::Vector3 scale = get_transform()->get_lossyScale();
    if (maxHeight <= 0) maxHeight = size.y / scale.y;
    if (maxWidth <= 0) maxWidth = size.x / scale.x;
}

void UITextList::OnSelect(bool selected) { mSelected = selected; }

// One wheel unit moves the window ten lines toward older lines in both styles.
void UITextList::OnScroll(float val) {
    if (!mSelected || !supportScrollWheel) return;
    val *= style == Style::Chat ? 10.0f : -10.0f;
    mScroll = std::max(0.0f, mScroll + val);
    UpdateVisibleText();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UITextList::Style, UIToolkit::kUIToolkitImage, "", "Style") {
    c.nestedIn<UIToolkit::UITextList>().constant("Text", 0).constant("Chat", 1);
}
ORVEX_REGISTER(UIToolkit::UITextList, UIToolkit::kUIToolkitImage, "", "UITextList") {
    using UIToolkit::UITextList;
    c.field(ORVEX_FIELD(Public, textLabel)).field(ORVEX_FIELD(Public, maxWidth)).field(ORVEX_FIELD(Public, maxHeight))
     .field(ORVEX_FIELD(Public, style)).field(ORVEX_FIELD(Public, maxEntries)).field(ORVEX_FIELD(Public, supportScrollWheel))
     .field(ORVEX_FIELD(Private, mSeparator)).field(ORVEX_FIELD(Private, mParagraphs)).field(ORVEX_FIELD(Private, mScroll))
     .field(ORVEX_FIELD(Private, mSelected)).field(ORVEX_FIELD(Private, mTotalLines))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_OVERLOAD(Public, Add, void(const UITextList::Str&)), {"text"})
     .method(ORVEX_OVERLOAD(Public, Add, void(const UITextList::Str&, bool)), {"text", "updateVisible"})
     .method(ORVEX_METHOD(Public, UpdateVisibleText)).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, OnSelect), {"selected"}).method(ORVEX_METHOD(Public, OnScroll), {"val"});
}
