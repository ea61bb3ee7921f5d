/*
 * Measures, wraps and lays out text as textured quads, for a bitmap font with glyph data or for a
 * dynamic engine font. A font with a replacement hands most calls on to it through Forward, so the
 * work is done by the last font of the chain. Setters that change something end in MarkAsChanged,
 * which drops the cached sprite and refreshes the labels that depend on the font. The text methods
 * first request their characters, then move a pen in whole font pixels and scale to units at the
 * end. Dynamic glyph queries share one record, so its values must be used before the next query.
 */
#include "Managed/UIToolkit/UIFont.h"

#include <cmath>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/BMSymbolEntry.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPremultipliedShader.h"
#include "Managed/UIToolkit/UIReplacementChain.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using UIToolkit::UIFont;

// The one record every dynamic glyph query writes into.
OrvexEngine::CharacterInfo gCharacter;

// Whether the text at index is the sequence.
bool SequenceAt(const ScriptString& text, int32_t index, const ScriptString& sequence) {
    const int32_t length = sequence.GetLength();
    // Keeps the loop inside the text: three characters at index 3 of a text of length 5 would end
    // at 6. An empty sequence would match anywhere, which is why MatchSymbol skips those
    // beforehand.
    if (index + length > text.GetLength()) return false;
    for (int32_t i = 0; i < length; ++i)
        if (text.GetChars()[index + i] != sequence.GetChars()[i]) return false;
    return true;
}

// Six hexadecimal digits at index that encode back to themselves, ignoring case.
bool IsColorCode(const ScriptRef<ScriptString>& text, int32_t index) {
    // The caller must have checked that six characters follow index, or Substring fails. A letter
    // outside the hexadecimal digits cannot survive parsing and encoding, so the comparison
    // rejects it, while "ff8000" is raised to "FF8000" and accepted.
    ScriptRef<ScriptString> digits = System::String::Substring(text, index, 6);
    ScriptRef<ScriptString> encoded = UIToolkit::UITools::ColorToHex(UIToolkit::UITools::ParseHexColor(text, index));
    return System::String::CompareOrdinal(System::String::ToUpper(digits), encoded) == 0;
}

// Stores a new value; false when the field already held it, so nothing needs rebuilding.
template <class T> bool Replace(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

}}  // namespace ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Color;
using OrvexEngine::Color32;
using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Str = ScriptRef<ScriptString>;

// The data, symbol and colour objects are created here because many methods use them without a
// null test.
void UIFont::ctor() {
    mFont = New<BMFontData>();
    mSymbols = New<Symbols>();
    mColors = New<Colors>();
    // The whole texture, until a sprite or set_uvRect narrows it.
    mUVRect = Rect(0, 0, 1, 1);
    mPixelSize = 1;
    mDynamicFontSize = 16;
    // -1 means not worked out yet; get_premultipliedAlpha turns it into 0 or 1.
    mPMA = -1;
}

// The next font to ask, or null when this font answers for itself. Forwarded methods call
// themselves on the result, so a chain of several fonts is walked one step at a time until one
// without a replacement does the work.
ScriptRef<UIFont> UIFont::Forward() { return ForwardAlongChain(this, mReplacement, "UIFont"); }

ScriptRef<BMFontData> UIFont::get_fontData() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_fontData();
    return mFont;
}

int32_t UIFont::get_texWidth() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_texWidth();
    // Without font data the size is 1, which keeps the divisions in Print finite.
    return mFont ? mFont->get_texWidth() : 1;
}

int32_t UIFont::get_texHeight() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_texHeight();
    return mFont ? mFont->get_texHeight() : 1;
}

// Looks only at this font's own list. The text methods that ask have already forwarded, so they
// reach the list of the font that draws.
bool UIFont::get_hasSymbols() { return mSymbols && mSymbols->get_Count() > 0; }

ScriptRef<UIFont::Symbols> UIFont::get_symbols() { return mSymbols; }

ScriptRef<UIAtlas> UIFont::get_atlas() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_atlas();
    return mAtlas;
}

void UIFont::set_atlas(const ScriptRef<UIAtlas>& value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_atlas(value);
    if (mAtlas.Get() == value.Get()) return;
    // When the atlas is taken away its material is kept as the font's own. This must happen before
    // mAtlas changes, because the material is read from the old atlas.
    if (!Object::op_Implicit(value)) {
        if (Object::op_Implicit(mAtlas)) mMat = mAtlas->get_material();
        if (get_sprite()) mUVRect = get_uvRect();
    }
    // The material may now be another one, so the cached answer about its shader no longer holds.
    mPMA = -1;
    mAtlas = value;
    MarkAsChanged();
}

ScriptRef<OrvexEngine::Material> UIFont::get_material() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_material();
    // The atlas comes first, then the font's own material, then that of the engine font. While an
    // atlas is set, mMat has no effect.
    if (Object::op_Implicit(mAtlas)) return mAtlas->get_material();
    if (Object::op_Implicit(mMat)) {
        // An own material on a dynamic font supplies the shader, but the glyphs are in the engine
        // font's texture, so that texture is put on it at each call. If both are the same material
        // there is nothing to copy.
        if (Object::op_Implicit(mDynamicFont)) {
            ScriptRef<OrvexEngine::Material> fontMaterial = mDynamicFont->get_material();
            // An engine font without a material has no glyph texture to show.
            if (Object::op_Implicit(fontMaterial) && fontMaterial.Get() != mMat.Get())
                mMat->set_mainTexture(fontMaterial->get_mainTexture());
        }
        return mMat;
    }
    return Object::op_Implicit(mDynamicFont) ? mDynamicFont->get_material() : ScriptRef<OrvexEngine::Material>();
}

void UIFont::set_material(const ScriptRef<OrvexEngine::Material>& value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_material(value);
    if (mMat.Get() == value.Get()) return;
    // Another material can have another shader, so the premultiplied answer must be worked out
    // again.
    mPMA = -1;
    mMat = value;
    MarkAsChanged();
}

float UIFont::get_pixelSize() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_pixelSize();
    if (Object::op_Implicit(mAtlas)) return mAtlas->get_pixelSize();
    return mPixelSize;
}

void UIFont::set_pixelSize(float value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_pixelSize(value);
    // The getter reads the atlas's value when there is one, so the setter writes there as well; a
    // change then reaches whatever else uses that atlas.
    if (Object::op_Implicit(mAtlas)) return mAtlas->set_pixelSize(value);
    // No number passes the clamp and would scale every pixel-perfect label of the font to none.
    if (std::isnan(value)) return;
    // Clamping before the comparison means that setting 10 twice stores 4 once and refreshes the
    // labels once.
    const float size = Mathf::Clamp(value, 0.25f, 4.0f);
    if (mPixelSize == size) return;
    mPixelSize = size;
    MarkAsChanged();
}

bool UIFont::get_premultipliedAlpha() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_premultipliedAlpha();
    if (Object::op_Implicit(mAtlas)) return mAtlas->get_premultipliedAlpha();
    // The shader is examined on the first call only; set_atlas and set_material put the field back
    // to -1 when they change something.
    if (mPMA == -1) mPMA = ShaderIsPremultiplied(get_material()) ? 1 : 0;
    return mPMA == 1;
}

ScriptRef<OrvexEngine::Texture2D> UIFont::get_texture() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_texture();
    ScriptRef<OrvexEngine::Material> material = get_material();
    if (!Object::op_Implicit(material)) return nullptr;
    ScriptRef<OrvexEngine::Texture> texture = material->get_mainTexture();
    // A main texture of another kind, such as a render texture, fails the cast and gives no
    // result.
    return ScriptRef<OrvexEngine::Texture2D>::FromObject(dynamic_cast<OrvexEngine::Texture2D*>(texture.Get()));
}

Rect UIFont::get_uvRect() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_uvRect();
    // The rectangle is worked out only while mSprite is unset, and get_sprite sets it in this very
    // condition. Later calls return the stored rectangle until MarkAsChanged clears mSprite.
    // Without an atlas or a sprite, the stored rectangle is the answer.
    if (Object::op_Implicit(mAtlas) && !mSprite && get_sprite()) {
        ScriptRef<OrvexEngine::Texture> texture = mAtlas->get_texture();
        if (Object::op_Implicit(texture)) {
            mUVRect = mSprite->outer;
            // An atlas may keep its sprite rectangles in pixels; from here on the rectangle is in
            // texture coordinates in both cases.
            if (mAtlas->get_coordinateMode() == UIAtlas::CoordinateMode::Pixels)
                mUVRect = UIMath::ToTextureRect(mUVRect, texture->get_width(), texture->get_height());
            // The paddings are fractions of the sprite's size and describe border that was cut off
            // around the glyph sheet. Adding them back makes glyph positions, which count from the
            // corner of the full sheet, land correctly. With x 0.2, width 0.4, left padding 0.1
            // and right padding 0.05, the left edge becomes 0.16, the right edge 0.62 and the
            // width 0.46.
            if (mSprite->get_hasPadding()) {
                const Rect r = mUVRect;
                const float left = r.x - mSprite->paddingLeft * r.width;
                const float right = r.x + r.width + mSprite->paddingRight * r.width;
                const float bottom = r.y - mSprite->paddingBottom * r.height;
                const float top = r.y + r.height + mSprite->paddingTop * r.height;
                mUVRect = Rect(left, bottom, right - left, top - bottom);
                // Must follow the widening, since it compares the full rectangle in mUVRect with
                // the sprite's own smaller one.
                TrimToSprite();
            }
        }
    }
    return mUVRect;
}

// Tells the font data which part of the full glyph sheet the sprite really covers, because the
// regained border may hold other sprites of the atlas. Both rectangles are brought to pixels and
// the covered part is given relative to the full one: with the sheet at x 100 and the sprite at x
// 104 and 50 wide, Trim gets 4 and 54 as horizontal limits.
void UIFont::TrimToSprite() {
    ScriptRef<OrvexEngine::Texture> atlasTexture = mAtlas->get_texture();
    ScriptRef<OrvexEngine::Texture2D> texture = get_texture();
    if (!Object::op_Implicit(atlasTexture) || !Object::op_Implicit(texture) || !mSprite) return;
    const Rect full = UIMath::ToPixelRect(mUVRect, texture->get_width(), texture->get_height(), true);
    Rect trim = mSprite->outer;
    // In pixel mode the sprite's rectangle needs no conversion, whereas mUVRect is in texture
    // coordinates by now in either mode.
    if (mAtlas->get_coordinateMode() == UIAtlas::CoordinateMode::TextureCoordinates)
        trim = UIMath::ToPixelRect(trim, atlasTexture->get_width(), atlasTexture->get_height(), true);
    mFont->Trim(Mathf::RoundToInt(trim.x - full.x), Mathf::RoundToInt(trim.y - full.y),
                Mathf::RoundToInt(trim.x + trim.width - full.x), Mathf::RoundToInt(trim.y + trim.height - full.y));
}

void UIFont::set_uvRect(Rect value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_uvRect(value);
    // With a sprite the rectangle is derived from the atlas, so a value set by hand is ignored.
    if (get_sprite() || mUVRect == value) return;
    mUVRect = value;
    MarkAsChanged();
}

Str UIFont::get_spriteName() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_spriteName();
    return mFont->get_spriteName();
}

void UIFont::set_spriteName(const Str& value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_spriteName(value);
    if (System::String::CompareOrdinal(mFont->get_spriteName(), value) == 0) return;
    mFont->set_spriteName(value);
    // Clears the cached sprite too, so the next get_sprite looks up the new name.
    MarkAsChanged();
}

int32_t UIFont::get_spacingX() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_spacingX();
    return mSpacingX;
}

void UIFont::set_spacingX(int32_t value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_spacingX(value);
    if (ORVEX_FILE_ID::Replace(mSpacingX, value)) MarkAsChanged();
}

int32_t UIFont::get_spacingY() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_spacingY();
    return mSpacingY;
}

void UIFont::set_spacingY(int32_t value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_spacingY(value);
    if (ORVEX_FILE_ID::Replace(mSpacingY, value)) MarkAsChanged();
}

// Not forwarded: it tells whether this font itself has an engine font or usable glyph data. Print
// asks only after forwarding.
bool UIFont::get_isValid() { return Object::op_Implicit(mDynamicFont) || (mFont && mFont->get_isValid()); }

int32_t UIFont::get_size() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_size();
    // A dynamic font's size is a setting, a bitmap font's is fixed by its glyph data.
    return get_isDynamic() ? mDynamicFontSize : mFont->get_charSize();
}

ScriptRef<UIAtlasSprite> UIFont::get_sprite() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_sprite();
    // A sprite counts only after a lookup has been made in this session, because mSpriteSet is not
    // saved with the font.
    if (!mSpriteSet) mSprite = nullptr;
    if (!mSprite) {
        if (Object::op_Implicit(mAtlas) && !System::String::IsNullOrEmpty(mFont->get_spriteName())) {
            mSprite = mAtlas->GetSprite(mFont->get_spriteName());
            // Second try with the font's own object name, for a sprite called after the font.
            if (!mSprite) mSprite = mAtlas->GetSprite(get_name());
            mSpriteSet = true;
            // Neither name was found. Erasing the stored name stops later calls from repeating the
            // search, and the font has no sprite until a name is set again.
            if (!mSprite) mFont->set_spriteName(nullptr);
        }
        // Runs whenever no sprite was cached, so that the symbols look up their own sprites again
        // along with the font.
        for (int32_t i = 0; i < mSymbols->get_Count(); ++i)
            if (ScriptRef<BMSymbolEntry> symbol = mSymbols->get_Item(i)) symbol->MarkAsDirty();
    }
    return mSprite;
}

void UIFont::set_replacement(const ScriptRef<UIFont>& value) {
    // A font cannot replace itself; asking for that removes the replacement.
    ScriptRef<UIFont> font = value.Get() == this ? ScriptRef<UIFont>() : value;
    if (mReplacement.Get() == font.Get()) return;
    // If the new replacement points straight back at this font, its link is cut and the direction
    // turns round: with A replaced by B, giving B the replacement A leaves only B to A.
    if (Object::op_Implicit(font) && font->get_replacement().Get() == this) font->set_replacement(nullptr);
    // Longer loops are refused and nothing changes. With A replaced by B and B by C, giving C the
    // replacement A gets past the direct test above, as A points at B, but the walk from A reaches
    // C.
    if (Object::op_Implicit(font) && ReplacementChainReaches(font.Get(), this)) {
        OrvexEngine::Debug::LogError("UIFont: that replacement leads back to this font through its own replacements; it is refused"_s,
                                     ScriptRef<Object>(this));
        return;
    }
    // Marked twice on purpose: labels related through the old replacement can be found only while
    // the link still stands, those related through the new one only after it is set.
    if (Object::op_Implicit(mReplacement)) MarkAsChanged();
    mReplacement = font;
    MarkAsChanged();
}

bool UIFont::get_isDynamic() { return Object::op_Implicit(mDynamicFont); }

ScriptRef<OrvexEngine::Font> UIFont::get_dynamicFont() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_dynamicFont();
    return mDynamicFont;
}

void UIFont::set_dynamicFont(const ScriptRef<OrvexEngine::Font>& value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_dynamicFont(value);
    if (mDynamicFont.Get() == value.Get()) return;
    // The own material may carry the old engine font's glyph texture, put there by get_material,
    // so it is dropped before the font changes.
    if (Object::op_Implicit(mDynamicFont)) set_material(nullptr);
    mDynamicFont = value;
    MarkAsChanged();
}

int32_t UIFont::get_dynamicFontSize() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_dynamicFontSize();
    return mDynamicFontSize;
}

void UIFont::set_dynamicFontSize(int32_t value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_dynamicFontSize(value);
    // A request for 200 is stored as 128, and one for 2 as 4.
    const int32_t size = Mathf::Clamp(value, 4, 128);
    if (mDynamicFontSize == size) return;
    mDynamicFontSize = size;
    MarkAsChanged();
}

OrvexEngine::FontStyle UIFont::get_dynamicFontStyle() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_dynamicFontStyle();
    return mDynamicFontStyle;
}

void UIFont::set_dynamicFontStyle(OrvexEngine::FontStyle value) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->set_dynamicFontStyle(value);
    if (ORVEX_FILE_ID::Replace(mDynamicFontStyle, value)) MarkAsChanged();
}

ScriptRef<OrvexEngine::Texture> UIFont::get_dynamicTexture() {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->get_dynamicTexture();
    if (!Object::op_Implicit(mDynamicFont)) return nullptr;
    ScriptRef<OrvexEngine::Material> material = mDynamicFont->get_material();
    return Object::op_Implicit(material) ? material->get_mainTexture() : ScriptRef<OrvexEngine::Texture>();
}

// Neither this nor References is forwarded, but both walk the replacements through the same
// step as the forwarded calls, which breaks a chain saved in a loop.
void UIFont::MarkAsChanged() {
    if (ScriptRef<UIFont> replacement = Forward()) replacement->MarkAsChanged();
    // Comes before the labels are refreshed, because Print places dynamic glyphs with this offset
    // and size or style may just have changed.
    RecalculateDynamicOffset();
    // Makes get_sprite search again and get_uvRect work out its rectangle anew.
    mSprite = nullptr;
    for (int32_t i = 0; i < mSymbols->get_Count(); ++i)
        if (ScriptRef<BMSymbolEntry> symbol = mSymbols->get_Item(i)) symbol->MarkAsDirty();
    ScriptRef<ScriptArrayOf<ScriptRef<UILabel>>> labels = UITools::FindAllOfType<UILabel>();
    for (int32_t i = 0; labels && i < labels->GetLength(); ++i) {
        ScriptRef<UILabel> label = labels->Get(i);
        // A label is refreshed also when its font reaches this one, or is reached by it, through
        // replacements. Disabled labels are passed over.
        if (label->get_enabled() && IsRelated(label->get_font(), this)) label->RefreshFont();
    }
}

bool UIFont::RecalculateDynamicOffset() {
    if (!Object::op_Implicit(mDynamicFont)) return false;
    // The character must be requested before its measurements can be read.
    mDynamicFont->RequestCharactersInTexture("j"_s, mDynamicFontSize, mDynamicFontStyle);
    mDynamicFont->GetCharacterInfo(u'j', ORVEX_FILE_ID::gCharacter, mDynamicFontSize, mDynamicFontStyle);
    const float offset = static_cast<float>(mDynamicFontSize) + ORVEX_FILE_ID::gCharacter.vert.y + ORVEX_FILE_ID::gCharacter.vert.height;
    if (offset == mDynamicFontOffset) return false;
    mDynamicFontOffset = offset;
    return true;
}

// True when the font is this one or stands further along its chain of replacements; the call
// repeats itself on each link.
bool UIFont::References(const ScriptRef<UIFont>& font) {
    if (!Object::op_Implicit(font)) return false;
    if (font.Get() == this) return true;
    ScriptRef<UIFont> replacement = Forward();
    return replacement && replacement->References(font);
}

bool UIFont::IsRelated(const ScriptRef<UIFont>& a, const ScriptRef<UIFont>& b) {
    if (!Object::op_Implicit(a) || !Object::op_Implicit(b)) return false;
    // A dynamic font that a bitmap font replaces answers for its engine font with the bitmap
    // font's, which is none.
    ScriptRef<OrvexEngine::Font> engineA = a->get_isDynamic() ? a->get_dynamicFont() : nullptr;
    ScriptRef<OrvexEngine::Font> engineB = b->get_isDynamic() ? b->get_dynamicFont() : nullptr;
    if (Object::op_Implicit(engineA) && Object::op_Implicit(engineB)) {
        // Two engine fonts whose first names agree count as related even if they are separate
        // objects. Otherwise the relation must come from the fonts themselves.
        auto namesA = engineA->get_fontNames();
        auto namesB = engineB->get_fontNames();
        if (namesA && namesB && namesA->GetLength() > 0 && namesB->GetLength() > 0 &&
            System::String::CompareOrdinal(namesA->Get(0), namesB->Get(0)) == 0)
            return true;
    }
    // Asked in both directions: if A is replaced by B, a change of either one concerns labels that
    // use the other.
    return a.Get() == b.Get() || a->References(b) || b->References(a);
}

// Must run before the glyphs of a text are queried. Adding characters can make the engine rebuild
// the glyph texture, which moves glyphs that labels already show, so the callback refreshes those
// labels. It is attached for this one request only. Bitmap fonts need none of this.
void UIFont::RequestCharacters(const Str& text) {
    if (!Object::op_Implicit(mDynamicFont)) return;
    mDynamicFont->set_textureRebuildCallback(
        BindDelegate<OrvexEngine::FontTextureRebuildCallback>(this, "OnFontTextureRebuilt"));
    mDynamicFont->RequestCharactersInTexture(text, mDynamicFontSize, mDynamicFontStyle);
    mDynamicFont->set_textureRebuildCallback(nullptr);
}

void UIFont::OnFontTextureRebuilt() { MarkAsChanged(); }

// Finds the symbol whose sequence starts at index. The first match in list order wins, not the
// longest: with a valid ":)" ahead of ":))", the longer one is never reached.
ScriptRef<BMSymbolEntry> UIFont::MatchSymbol(const Str& text, int32_t index) {
    const int32_t left = text->GetLength() - index;
    for (int32_t i = 0; i < mSymbols->get_Count(); ++i) {
        ScriptRef<BMSymbolEntry> symbol = mSymbols->get_Item(i);
        if (!symbol) continue;
        const int32_t length = symbol->get_length();
        // An entry without a sequence would match everywhere, and one longer than the rest of the
        // text cannot match.
        if (length == 0 || length > left) continue;
        // The sprite is checked last, only for a sequence that fits. An entry whose sprite cannot
        // be used is passed over and its characters are treated as plain text.
        if (ORVEX_FILE_ID::SequenceAt(*text, index, *symbol->sequence) && symbol->Validate(mAtlas)) return symbol;
    }
    return nullptr;
}

bool UIFont::MatchesSymbols(bool encoding, SymbolStyle symbolStyle) {
    return encoding && symbolStyle != SymbolStyle::None && get_hasSymbols();
}

Vector2 UIFont::CalculatePrintedSize(const Str& textIn, bool encoding, SymbolStyle symbolStyle) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->CalculatePrintedSize(textIn, encoding, symbolStyle);
    const bool dynamic = get_isDynamic();
    // Empty text measures zero in a bitmap font, but a dynamic font goes on and reports the height
    // of one line.
    if (!dynamic && (!mFont || !mFont->get_isValid() || System::String::IsNullOrEmpty(textIn))) return Vector2(0, 0);
    // Colour codes take no room, so they are removed before measuring.
    Str text = encoding ? UITools::StripColorCodes(textIn) : textIn;
    if (!text) return Vector2(0, 0);
    RequestCharacters(text);
    const bool symbols = !dynamic && MatchesSymbols(encoding, symbolStyle);
    const int32_t size = get_size();
    // Height counts full lines, spacing included: two lines at size 20 with spacing 2 give 44
    // pixels before scaling.
    const int32_t lineHeight = size + mSpacingY;
    int32_t x = 0;
    int32_t maxX = 0;
    int32_t y = 0;
    int32_t previous = 0;
    const int32_t length = text->GetLength();
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = text->GetChars()[i];
        if (c == u'\n') {
            maxX = std::max(maxX, x);
            x = 0;
            y += lineHeight;
            // 0 stands for no left neighbour, so no kerning is applied across a line break.
            previous = 0;
            continue;
        }
        if (c < u' ') {
            previous = 0;
            continue;
        }
        if (!dynamic) {
            if (ScriptRef<BMSymbolEntry> symbol = symbols ? MatchSymbol(text, i) : nullptr) {
                x += mSpacingX + symbol->get_width();
                // The loop itself adds the last step: a symbol of two characters moves i by one
                // here and by one there.
                i += symbol->get_length() - 1;
                previous = 0;
            } else if (ScriptRef<BMGlyph> glyph = mFont->GetGlyph(c)) {
                x += mSpacingX + (previous != 0 ? glyph->advance + glyph->GetKerning(previous) : glyph->advance);
                previous = c;
            }
        } else if (mDynamicFont->GetCharacterInfo(c, ORVEX_FILE_ID::gCharacter, mDynamicFontSize, mDynamicFontStyle)) {
            // The sum is cut to a whole number exactly as in Print, so the measured pen position
            // is the drawn one: spacing 1 and width 7.8 move it by 8.
            x += static_cast<int32_t>(static_cast<float>(mSpacingX) + ORVEX_FILE_ID::gCharacter.width);
        }
    }
    const float unit = PixelUnit(size);
    return Vector2(unit * static_cast<float>(std::max(x, maxX)), unit * static_cast<float>(y + lineHeight));
}

Str UIFont::GetEndOfLineThatFits(const Str& text, float maxWidth, bool encoding, SymbolStyle symbolStyle) {
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->GetEndOfLineThatFits(text, maxWidth, encoding, symbolStyle);
    // The width is given in multiples of the font size: 5 at size 20 allows 100 pixels. Below one
    // pixel the text is returned whole.
    const int32_t lineWidth = Mathf::RoundToInt(maxWidth * static_cast<float>(get_size()));
    if (lineWidth < 1) return text;
    RequestCharacters(text);
    const bool dynamic = get_isDynamic();
    const bool symbols = !dynamic && MatchesSymbols(encoding, symbolStyle);
    int32_t remaining = lineWidth;
    int32_t index = text->GetLength();
    ScriptRef<BMGlyph> following;
    // Walks from the end towards the start and takes characters as long as there is room.
    while (index > 0 && remaining > 0) {
        const char16_t c = text->GetChars()[--index];
        int32_t w = mSpacingX;
        if (!dynamic) {
            if (ScriptRef<BMSymbolEntry> symbol = symbols ? MatchSymbol(text, index) : nullptr) {
                w += symbol->get_advance();
            } else if (ScriptRef<BMGlyph> glyph = mFont->GetGlyph(c)) {
                // Going backwards, the right-hand glyph of a pair is known first, so kerning is
                // asked of the glyph that follows, with c as its left neighbour.
                w += glyph->advance + (following ? following->GetKerning(c) : 0);
                following = glyph;
            } else {
                following = nullptr;
                // A character without a glyph is not drawn and takes neither width nor spacing.
                continue;
            }
        } else if (mDynamicFont->GetCharacterInfo(c, ORVEX_FILE_ID::gCharacter, mDynamicFontSize, mDynamicFontStyle)) {
            w += static_cast<int32_t>(ORVEX_FILE_ID::gCharacter.width);
        }
        remaining -= w;
    }
    // The last character taken went over the limit and is given back. With 25 pixels and three
    // characters of 10, the room falls to 15, 5 and -5, so index steps from 0 to 1 and two
    // characters stay. One that ends exactly at 0 fits and is kept.
    if (remaining < 0) ++index;
    return System::String::Substring(text, index);
}

Str UIFont::WrapText(const Str& text, float maxWidth, int32_t maxLineCount) {
    return WrapText(text, maxWidth, maxLineCount, false, SymbolStyle::None);
}

Str UIFont::WrapText(const Str& text, float maxWidth, int32_t maxLineCount, bool encoding) {
    return WrapText(text, maxWidth, maxLineCount, encoding, SymbolStyle::None);
}

// Appends finished words to the output and holds the current one back between start and i, so it
// can still move to the next line. With 50 pixels and 10 per character, "abc defg" first yields
// "abc "; the "e" overflows, the space becomes a line break and "defg" is measured afresh on line
// two.
Str UIFont::WrapText(const Str& text, float maxWidth, int32_t maxLineCount, bool encoding, SymbolStyle symbolStyle) {
    using System::String::Substring;
    if (ScriptRef<UIFont> replacement = Forward()) return replacement->WrapText(text, maxWidth, maxLineCount, encoding, symbolStyle);
    const int32_t lineWidth = Mathf::RoundToInt(maxWidth * static_cast<float>(get_size()));
    if (lineWidth < 1) return text;
    auto out = New<System::Text::StringBuilder>();
    // Turns a trailing space into the line break, so it neither hangs at the line's end nor adds
    // to its width.
    auto endLine = [&out] {
        const int32_t n = out->get_Length();
        if (n > 1 && out->get_Chars(n - 1) == u' ') out->set_Chars(n - 1, u'\n');
        else out->Append(u'\n');
    };
    int32_t remaining = lineWidth;
    int32_t previous = 0;
    int32_t start = 0;
    bool lineIsEmpty = true;
    // The line count starts at 1 and only grows, so a maximum of 0 or less is never met and means
    // no limit.
    const bool multiline = maxLineCount != 1;
    int32_t lineCount = 1;
    RequestCharacters(text);
    const bool dynamic = get_isDynamic();
    const bool symbols = !dynamic && MatchesSymbols(encoding, symbolStyle);
    const int32_t length = text->GetLength();
    const char16_t* chars = text->GetChars();
    int32_t i = 0;
    for (; i < length; ++i) {
        const char16_t c = chars[i];
        if (c == u'\n') {
            // No further line is allowed: the held-back word is still appended after the loop, the
            // rest of the text is dropped.
            if (!multiline || lineCount == maxLineCount) break;
            remaining = lineWidth;
            if (start < i) out->Append(Substring(text, start, i - start + 1));
            else out->Append(u'\n');
            lineIsEmpty = true;
            ++lineCount;
            start = i + 1;
            previous = 0;
            continue;
        }
        // A word ends at its first space and goes out together with it. The space is then measured
        // like any other character.
        if (c == u' ' && previous != u' ' && start < i) {
            out->Append(Substring(text, start, i - start + 1));
            lineIsEmpty = false;
            start = i + 1;
            previous = c;
        }
        // Colour codes stay in the output but take no width. "[-]" is three characters, so i skips
        // 2 more; a six-digit code with its brackets is eight, so i skips 7 more.
        if (encoding && c == u'[') {
            if (i + 2 < length && chars[i + 1] == u'-' && chars[i + 2] == u']') {
                i += 2;
                continue;
            }
            if (i + 7 < length && chars[i + 7] == u']' && ORVEX_FILE_ID::IsColorCode(text, i + 1)) {
                i += 7;
                continue;
            }
        }
        ScriptRef<BMSymbolEntry> symbol = symbols ? MatchSymbol(text, i) : nullptr;
        int32_t w = mSpacingX;
        if (symbol) {
            w += symbol->get_advance();
        } else if (dynamic) {
            if (mDynamicFont->GetCharacterInfo(c, ORVEX_FILE_ID::gCharacter, mDynamicFontSize, mDynamicFontStyle))
                w += Mathf::RoundToInt(ORVEX_FILE_ID::gCharacter.width);
        } else {
            ScriptRef<BMGlyph> glyph = mFont->GetGlyph(c);
            if (!glyph) continue;
            w += glyph->advance + (previous != 0 ? glyph->GetKerning(previous) : 0);
        }
        remaining -= w;
        previous = c;
        if (remaining < 0) {
            // Earlier words already fill part of this line, so the current word moves down as a
            // whole. Setting i to start - 1 makes the loop measure it again from its first letter
            // with a full line ahead.
            if (!lineIsEmpty && multiline && lineCount != maxLineCount) {
                while (start < length && chars[start] == u' ') ++start;
                lineIsEmpty = true;
                i = start - 1;
                previous = 0;
                remaining = lineWidth;
                ++lineCount;
                endLine();
                continue;
            }
            // The word alone is wider than the line, or no line is left, so it is cut before the
            // current character. A space just sent out has moved start to i + 1, hence the lower
            // bound of 0 for the length.
            out->Append(Substring(text, start, std::max(0, i - start)));
            if (!multiline || lineCount == maxLineCount) {
                // Makes the final append below find nothing, so the text ends with what fitted.
                start = i;
                break;
            }
            endLine();
            lineIsEmpty = true;
            ++lineCount;
            // A space at the cut disappears into the break. Another character opens the new line,
            // and its width is charged there: "abcdefg" with 10 per character and 50 allowed
            // breaks before "f", leaving 40 for what follows.
            if (c == u' ') {
                start = i + 1;
                remaining = lineWidth;
            } else {
                start = i;
                remaining = lineWidth - w;
            }
            previous = 0;
        }
        if (symbol) {
            i += symbol->get_length() - 1;
            previous = 0;
        }
    }
    // The last word has no space after it to send it out.
    if (start < i) out->Append(Substring(text, start, i - start));
    return out->ToString();
}

// Shifts the vertices from indexOffset to the end of the list, which must belong to one line,
// since all of them get the same pad. x is the pen position at the end of that line. A line wider
// than lineWidth gets no pad instead of a negative one.
void UIFont::Align(const ScriptRef<Vertices>& verts, int32_t indexOffset, Alignment alignment, int32_t x, int32_t lineWidth) {
    const int32_t size = get_size();
    if (alignment == Alignment::Left || size < 1) return;
    const float unit = 1.0f / static_cast<float>(size);
    float pad;
    if (alignment == Alignment::Right) {
        pad = static_cast<float>(std::max(0, Mathf::RoundToInt(static_cast<float>(lineWidth - x)))) * unit;
    } else {
        // With size 20, a width of 100 and a line of 60, the pad is 20 pixels, or 1 unit; aligned
        // right it would be 40 pixels, or 2 units. An odd width adds half a pixel, as its middle
        // lies between two pixels.
        pad = static_cast<float>(std::max(0, Mathf::RoundToInt(static_cast<float>(lineWidth - x) * 0.5f))) * unit;
        if ((lineWidth & 1) == 1) pad += 0.5f * unit;
    }
    for (int32_t i = indexOffset; i < verts->size; ++i) (*verts)[i].x += pad;
}

void UIFont::Print(const Str& text, Color32 color, const ScriptRef<Vertices>& verts, const ScriptRef<TexCoords>& uvs,
                   const ScriptRef<VertexColors>& cols, bool encoding, SymbolStyle symbolStyle, Alignment alignment,
                   int32_t lineWidth, bool premultiply) {
    if (ScriptRef<UIFont> replacement = Forward())
        return replacement->Print(text, color, verts, uvs, cols, encoding, symbolStyle, alignment, lineWidth, premultiply);
    if (!text) return;
    if (!get_isValid()) {
        OrvexEngine::Debug::LogError("UIFont: the font has neither glyphs nor a dynamic font; nothing is printed"_s,
                                     ScriptRef<Object>(this));
        return;
    }
    const bool dynamic = get_isDynamic();
    // Glyph rectangles are divided by the texture size: a damaged asset with none would give
    // every quad texture coordinates of no number.
    if (!dynamic && (get_texWidth() <= 0 || get_texHeight() <= 0)) {
        OrvexEngine::Debug::LogError("UIFont: the font data's texture size is not positive; nothing is printed"_s,
                                     ScriptRef<Object>(this));
        return;
    }
    // Has to come before the first quad: a rebuilt texture would leave coordinates read earlier
    // pointing at other glyphs.
    RequestCharacters(text);
    // The list works as a stack of colours for nested codes, with the text's own colour at the
    // bottom. It is reused between calls, so it must be emptied first.
    mColors->Clear();
    mColors->Add(Color32::ToColor(color));
    const int32_t size = get_size();
    const float unit = PixelUnit(size);
    // The quads are appended to whatever the lists already hold, and alignment must not move those
    // earlier vertices.
    int32_t indexOffset = verts->size;
    int32_t x = 0;
    int32_t y = 0;
    int32_t previous = 0;
    const int32_t lineHeight = size + mSpacingY;
    // Asked before get_sprite below: the rectangle is worked out only while mSprite is unset, and
    // get_sprite would set it.
    const Rect uv = get_uvRect();
    // Texture coordinates for one pixel of the glyph sheet. If the sheet is 256 wide and covers
    // half the texture, a glyph at x 64 starts 0.125 to the right of the sheet's edge.
    const float invX = uv.width / static_cast<float>(get_texWidth());
    const float invY = uv.height / static_cast<float>(get_texHeight());
    const bool symbols = !dynamic && MatchesSymbols(encoding, symbolStyle) && get_sprite();
    const int32_t length = text->GetLength();
    // Adds four corners, right top first, then right bottom, left bottom and left top. Texture
    // coordinates and colours must follow in that same order, one for each vertex.
    auto quad = [&](float left, float top, float right, float bottom, float s0, float t0, float s1, float t1, Color32 col) {
        verts->Add(Vector3(right, top, 0));
        verts->Add(Vector3(right, bottom, 0));
        verts->Add(Vector3(left, bottom, 0));
        verts->Add(Vector3(left, top, 0));
        uvs->Add(Vector2(s1, t0));
        uvs->Add(Vector2(s1, t1));
        uvs->Add(Vector2(s0, t1));
        uvs->Add(Vector2(s0, t0));
        for (int k = 0; k < 4; ++k) cols->Add(col);
    };
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = text->GetChars()[i];
        if (c == u'\n') {
            // A line's width is known only when it ends, so it is shifted now and the next line's
            // vertices start from here.
            if (alignment != Alignment::Left) {
                Align(verts, indexOffset, alignment, x, lineWidth);
                indexOffset = verts->size;
            }
            x = 0;
            y += lineHeight;
            previous = 0;
            continue;
        }
        if (c < u' ') {
            previous = 0;
            continue;
        }
        if (encoding && c == u'[') {
            // A result above 0 is the length of the code found. The last colour in the list then
            // applies, which after a closing code is an earlier one.
            const int32_t n = UITools::ParseColorCode(text, i, mColors, premultiply);
            if (n > 0) {
                color = Color32::FromColor(mColors->get_Item(mColors->get_Count() - 1));
                i += n - 1;
                continue;
            }
        }
        if (!dynamic) {
            if (ScriptRef<BMSymbolEntry> symbol = symbols ? MatchSymbol(text, i) : nullptr) {
                const float left = unit * static_cast<float>(x + symbol->get_offsetX());
                // The pen counts downwards in pixels while vertices count upwards, hence the minus
                // sign: y 22 with an offset of 3 gives -25 units of scale.
                const float top = -unit * static_cast<float>(y + symbol->get_offsetY());
                const float right = left + unit * static_cast<float>(symbol->get_width());
                const float bottom = top - unit * static_cast<float>(symbol->get_height());
                const Rect r = symbol->get_uvRect();
                x += mSpacingX + symbol->get_advance();
                i += symbol->get_length() - 1;
                previous = 0;
                // A symbol that is not to be tinted keeps its own colours but takes the text's
                // alpha, so it fades along with the text.
                const Color32 col = symbolStyle == SymbolStyle::Colored ? color : Color32(255, 255, 255, color.a);
                quad(left, top, right, bottom, r.x, r.y + r.height, r.x + r.width, r.y, col);
                continue;
            }
            ScriptRef<BMGlyph> glyph = mFont->GetGlyph(c);
            if (!glyph) continue;
            // Kerning moves the pen before the corners are computed, so it shifts this glyph and
            // those after it.
            if (previous != 0) x += glyph->GetKerning(previous);
            // A space only moves the pen; no quad is spent on it.
            if (c == u' ') {
                x += mSpacingX + glyph->advance;
                previous = c;
                continue;
            }
            const float left = unit * static_cast<float>(x + glyph->offsetX);
            const float top = -unit * static_cast<float>(y + glyph->offsetY);
            const float right = left + unit * static_cast<float>(glyph->width);
            const float bottom = top - unit * static_cast<float>(glyph->height);
            const float s0 = uv.x + invX * static_cast<float>(glyph->x);
            // Glyph rows count from the top of the sheet, texture coordinates from the bottom.
            // With a whole texture 256 high, a glyph at y 64 and 32 high runs from 0.75 down to
            // 0.625.
            const float t0 = uv.y + uv.height - invY * static_cast<float>(glyph->y);
            const float s1 = s0 + invX * static_cast<float>(glyph->width);
            const float t1 = t0 - invY * static_cast<float>(glyph->height);
            x += mSpacingX + glyph->advance;
            previous = c;
            Color32 col = color;
            // The glyph is stored in a single channel of the texture, and the vertex colour marks
            // which one. The colour is scaled to at most 0.49 and the chosen channel raised by
            // 0.51, so only that one lies above one half: full white with channel 4 gives red 1.0
            // and 0.49 elsewhere.
            if (glyph->channel != 0 && glyph->channel != 15) {
                Color tinted = Color32::ToColor(color) * 0.49f;
                if (glyph->channel == 1) tinted.b += 0.51f;
                else if (glyph->channel == 2) tinted.g += 0.51f;
                else if (glyph->channel == 4) tinted.r += 0.51f;
                else if (glyph->channel == 8) tinted.a += 0.51f;
                col = Color32::FromColor(tinted);
            }
            quad(left, top, right, bottom, s0, t0, s1, t1, col);
            continue;
        }
        // A character the engine font cannot supply is left out and does not move the pen.
        if (!mDynamicFont->GetCharacterInfo(c, ORVEX_FILE_ID::gCharacter, mDynamicFontSize, mDynamicFontStyle)) continue;
        // These refer into the shared record, so they hold only until the next glyph query.
        const Rect& vert = ORVEX_FILE_ID::gCharacter.vert;
        const Rect& tex = ORVEX_FILE_ID::gCharacter.uv;
        const float left = unit * (static_cast<float>(x) + vert.x);
        const float top = -unit * (static_cast<float>(y) - (vert.y + vert.height) + mDynamicFontOffset);
        const float right = left + unit * vert.width;
        const float bottom = top - unit * vert.height;
        const float s0 = tex.x;
        const float t0 = tex.y;
        const float s1 = tex.x + tex.width;
        const float t1 = tex.y + tex.height;
        x += static_cast<int32_t>(static_cast<float>(mSpacingX) + ORVEX_FILE_ID::gCharacter.width);
        // The corner order differs from that of the bitmap quads: right top, left top, left
        // bottom, right bottom. The texture coordinates below are listed to match it.
        verts->Add(Vector3(right, top, 0));
        verts->Add(Vector3(left, top, 0));
        verts->Add(Vector3(left, bottom, 0));
        verts->Add(Vector3(right, bottom, 0));
        // A flipped glyph lies turned in the texture, so the two axes trade places: along the top
        // edge t changes instead of s.
        if (ORVEX_FILE_ID::gCharacter.flipped) {
            uvs->Add(Vector2(s0, t1));
            uvs->Add(Vector2(s0, t0));
            uvs->Add(Vector2(s1, t0));
            uvs->Add(Vector2(s1, t1));
        } else {
            uvs->Add(Vector2(s1, t0));
            uvs->Add(Vector2(s0, t0));
            uvs->Add(Vector2(s0, t1));
            uvs->Add(Vector2(s1, t1));
        }
        for (int k = 0; k < 4; ++k) cols->Add(color);
    }
    // The last line has no line break to trigger its alignment.
    if (alignment != Alignment::Left && indexOffset < verts->size) Align(verts, indexOffset, alignment, x, lineWidth);
}

// A sequence that is already present gets the new sprite instead of a second entry. The symbol
// methods work on this font's own list and are not forwarded to a replacement.
void UIFont::AddSymbol(const Str& sequence, const Str& spriteName) {
    ScriptRef<BMSymbolEntry> symbol = GetSymbol(sequence, true);
    symbol->spriteName = spriteName;
    MarkAsChanged();
}

void UIFont::RemoveSymbol(const Str& sequence) {
    if (ScriptRef<BMSymbolEntry> symbol = GetSymbol(sequence, false)) mSymbols->Remove(symbol);
    // The labels are refreshed even when no entry had that sequence.
    MarkAsChanged();
}

void UIFont::RenameSymbol(const Str& before, const Str& after) {
    if (ScriptRef<BMSymbolEntry> symbol = GetSymbol(before, false)) symbol->sequence = after;
    MarkAsChanged();
}

bool UIFont::UsesSprite(const Str& name) {
    if (System::String::IsNullOrEmpty(name)) return false;
    // The font's sprite name comes from the replacement if there is one, while the symbols below
    // are this font's own.
    if (System::String::CompareOrdinal(name, get_spriteName()) == 0) return true;
    for (int32_t i = 0; i < mSymbols->get_Count(); ++i) {
        ScriptRef<BMSymbolEntry> symbol = mSymbols->get_Item(i);
        if (symbol && System::String::CompareOrdinal(name, symbol->spriteName) == 0) return true;
    }
    return false;
}

ScriptRef<BMSymbolEntry> UIFont::GetSymbol(const Str& sequence, bool createIfMissing) {
    for (int32_t i = 0; i < mSymbols->get_Count(); ++i) {
        ScriptRef<BMSymbolEntry> symbol = mSymbols->get_Item(i);
        if (symbol && System::String::CompareOrdinal(symbol->sequence, sequence) == 0) return symbol;
    }
    if (!createIfMissing) return nullptr;
    auto symbol = New<BMSymbolEntry>();
    symbol->sequence = sequence;
    // The new entry is in the list before the caller sees it, so the caller only fills in the
    // sprite.
    mSymbols->Add(symbol);
    return symbol;
}

}  // namespace UIToolkit

// Names and numbers are paired by hand here, so a reordered enum needs the same change in this
// table.
ORVEX_REGISTER(UIToolkit::UIFont::Alignment, UIToolkit::kUIToolkitImage, "", "Alignment") {
    c.nestedIn<UIToolkit::UIFont>().constant("Left", 0).constant("Center", 1).constant("Right", 2);
}
ORVEX_REGISTER(UIToolkit::UIFont::SymbolStyle, UIToolkit::kUIToolkitImage, "", "SymbolStyle") {
    c.nestedIn<UIToolkit::UIFont>().constant("None", 0).constant("Uncolored", 1).constant("Colored", 2);
}
// Settings are saved with the font; the cached sprite, colour stack, offset and shader answer are
// not, as they can be worked out again. OnFontTextureRebuilt has to stay registered under this
// name, because RequestCharacters binds it by its string.
ORVEX_REGISTER(UIToolkit::UIFont, UIToolkit::kUIToolkitImage, "", "UIFont") {
    c.field(ORVEX_FIELD(Private, mMat)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mFont)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mAtlas)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mReplacement)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mSymbols)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mDynamicFont)).fieldAttribute<OrvexEngine::SerializeField>()
     .nonSerialized(ORVEX_FIELD(Private, mSprite)).nonSerialized(ORVEX_FIELD(Private, mColors))
     .field(ORVEX_FIELD(Private, mUVRect)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mSpacingX)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mSpacingY)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mPixelSize)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mDynamicFontSize)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mDynamicFontStyle)).fieldAttribute<OrvexEngine::SerializeField>()
     .nonSerialized(ORVEX_FIELD(Private, mDynamicFontOffset))
     .nonSerialized(ORVEX_FIELD(Private, mPMA)).nonSerialized(ORVEX_FIELD(Private, mSpriteSet))
     .method(ORVEX_METHOD(Private, OnFontTextureRebuilt))
     .ctor(ORVEX_METHOD(Private, ctor));
}
