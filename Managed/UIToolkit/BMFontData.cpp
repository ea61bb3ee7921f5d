/*
 * Keeps a font's glyphs in a stored list and finds them by character code through a dictionary.
 * The list is the lasting data: it is serialized and the dictionary is not, so GetGlyph rebuilds
 * the dictionary from the list when it is empty. Creating and clearing glyphs changes both
 * together, while counting and trimming use the list alone.
 */
#include "Managed/UIToolkit/BMFontData.h"

#include <string>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

void BMFontData::ctor() {
    mSaved = New<Glyphs>();
    mDict = New<Lookup>();
}

bool BMFontData::get_isValid() { return get_glyphCount() > 0; }

// Counts list entries, null ones included, and works before the lookup exists.
int32_t BMFontData::get_glyphCount() { return mSaved ? mSaved->get_Count() : 0; }

ScriptRef<BMGlyph> BMFontData::GetGlyph(int32_t id, bool createIfMissing) {
    // Either container may be absent here, so both are made before use.
    if (!mSaved) mSaved = New<Glyphs>();
    if (!mDict) mDict = New<Lookup>();
    if (mDict->get_Count() == 0) {
        for (int32_t i = 0; i < mSaved->get_Count(); ++i) {
            ScriptRef<BMGlyph> glyph = mSaved->get_Item(i);
            if (!glyph) continue;
            // A repeated code is a data error; the first one stays so the font keeps printing.
            if (mDict->ContainsKey(glyph->id))
                OrvexEngine::Debug::LogError(ScriptString::FromUtf8("BMFontData: the glyph list holds character " +
                                                                    std::to_string(glyph->id) + " more than once"));
            else
                mDict->Add(glyph->id, glyph);
        }
    }
    ScriptRef<BMGlyph> glyph;
    if (mDict->TryGetValue(id, glyph)) return glyph;
    if (!createIfMissing) return nullptr;
    glyph = New<BMGlyph>();
    glyph->id = id;
    // Added to both: a lookup that already holds entries is not refilled, so a glyph put in the
    // list alone would not be found.
    mSaved->Add(glyph);
    mDict->Add(id, glyph);
    return glyph;
}

void BMFontData::Clear() {
    // Emptying the lookup also lets the next GetGlyph fill it again from the list.
    if (mDict) mDict->Clear();
    if (mSaved) mSaved->Clear();
}

void BMFontData::Trim(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
    // Glyph objects are changed in place, so the lookup, which refers to the same ones, needs no
    // rebuild.
    for (int32_t i = 0; mSaved && i < mSaved->get_Count(); ++i)
        if (ScriptRef<BMGlyph> glyph = mSaved->get_Item(i)) glyph->Trim(xMin, yMin, xMax, yMax);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::BMFontData, UIToolkit::kUIToolkitImage, "", "BMFontData") {
    c.attributes(kTypePublic | kTypeSerializable)
     .field(ORVEX_FIELD(Private, mSpriteName)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mSaved)).fieldAttribute<OrvexEngine::SerializeField>()
     .nonSerialized(ORVEX_FIELD(Private, mDict))
     .field(ORVEX_FIELD(Private, mSize)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mBase)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mWidth)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mHeight)).fieldAttribute<OrvexEngine::SerializeField>()
     .ctor(ORVEX_METHOD(Private, ctor));
}
