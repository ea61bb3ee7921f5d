/*
 * Turns a label's raw text into laid-out text and then into vertices. Most setters only store a
 * value and raise shouldBeProcessed; ProcessText runs later, when get_processedText or
 * get_relativeSize finds get_hasChanged true. It wraps the text, measures it into size and may
 * rewrite the transform's scale. The last* fields hold the inputs of the latest run, so a field
 * changed without its setter is noticed too. OnFill prints the result through the font and then
 * builds the effect from copies of those vertices.
 */
#include "Managed/UIToolkit/UILabel.h"

#include <cmath>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIPremultipliedShader.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace {
namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

bool SameText(const Str& a, const Str& b) { return ScriptObjectEquals(a.Object(), b.Object()); }

// A null string counts as empty, so MaskedText needs no check of its own.
int32_t Length(const Str& s) { return s ? s->GetLength() : 0; }

bool SameColor(const OrvexEngine::Color& a, const OrvexEngine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Wide enough that only the line limit breaks a line.
constexpr float kNoWrapWidth = 100000.0f;

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace UIToolkit {

using OrvexEngine::Material;
using OrvexEngine::Mathf;
using OrvexEngine::Transform;
namespace String = System::String;

void UILabel::ctor() {
    UIWidget::ctor();
    text = String::get_Empty();
    lastText = String::get_Empty();
    supportEncoding = true;
    effectColor = Color(0, 0, 0, 1);
    symbolStyle = UIFont::SymbolStyle::Uncolored;
    effectDistance = Vector2(1, 1);
    // True means nothing is pending; OnStart acts on false.
    pendingMultiline = true;
    // The snapshot already agrees with text and supportEncoding, so this flag is what makes sure
    // the first ProcessText runs.
    shouldBeProcessed = true;
    lastScale = Vector3(1, 1, 1);
    lastEncoding = true;
}

void UILabel::set_font(const ScriptRef<UIFont>& value) {
    // Compares the reference only: setting the same font again does nothing, even if its contents
    // have changed. RefreshFont goes through null for that reason.
    if (font.Get() == value.Get()) return;
    font = value;
    UIWidget::set_material(IsAlive(font) ? font->get_material() : nullptr);
    changed = true;
    set_hasChanged(true);
    MarkAsChanged();
}

void UILabel::RefreshFont() {
    // The local copy is needed because the first call clears the field.
    ScriptRef<UIFont> current = font;
    set_font(nullptr);
    set_font(current);
}

void UILabel::set_text(const ScriptRef<ScriptString>& value) {
    // Null is stored as the empty string. This path marks the label as changed even when the text
    // was already empty.
    if (String::IsNullOrEmpty(value)) {
        if (!String::IsNullOrEmpty(text)) text = String::get_Empty();
        set_hasChanged(true);
        return;
    }
    if (ORVEX_FILE_ID::SameText(text, value)) return;
    text = value;
    set_hasChanged(true);
    // ProcessText starts from the current scale and, rounding aside, only shrinks it.
    // MakePixelPerfect first restores the font's full scale; without that, a label shrunk for a
    // long text would stay small for a short one.
    if (shrinkToFit) MakePixelPerfect();
}

void UILabel::set_supportEncoding(bool value) {
    if (supportEncoding == value) return;
    supportEncoding = value;
    set_hasChanged(true);
    // Encoding and masking exclude each other: turning one on turns the other off.
    if (value) password = false;
}

void UILabel::set_symbolStyle(UIFont::SymbolStyle value) {
    if (symbolStyle == value) return;
    symbolStyle = value;
    set_hasChanged(true);
}

void UILabel::set_lineWidth(int32_t value) {
    if (lineWidth == value) return;
    lineWidth = value;
    set_hasChanged(true);
    if (shrinkToFit) MakePixelPerfect();
}

void UILabel::set_multiLine(bool value) {
    // Any limit other than 1 counts as multi-line, so passing true to a label limited to 5 lines
    // keeps the 5. Only a limit of 1 becomes 0, which means no limit.
    if (get_multiLine() == value) return;
    maxLineCount = value ? 0 : 1;
    set_hasChanged(true);
    if (value) password = false;
}

void UILabel::set_maxLineCount(int32_t value) {
    if (maxLineCount == value) return;
    maxLineCount = value > 0 ? value : 0;
    set_hasChanged(true);
    // A password stays on one line, so any other limit ends the masking.
    if (maxLineCount != 1) password = false;
}

void UILabel::set_password(bool value) {
    if (password == value) return;
    // Masking forces a single line without encoding. Turning it off later does not bring the
    // earlier settings back.
    if (value) {
        maxLineCount = 1;
        supportEncoding = false;
    }
    password = value;
    set_hasChanged(true);
}

void UILabel::set_showLastPasswordChar(bool value) {
    if (showLastPasswordChar == value) return;
    showLastPasswordChar = value;
    set_hasChanged(true);
}

void UILabel::set_effectStyle(Effect value) {
    if (effectStyle == value) return;
    effectStyle = value;
    set_hasChanged(true);
}

void UILabel::set_effectColor(Color value) {
    if (ORVEX_FILE_ID::SameColor(effectColor, value)) return;
    effectColor = value;
    // Without an effect the colour is not drawn, so nothing needs redoing; set_effectStyle marks
    // the change when an effect is turned on.
    if (effectStyle != Effect::None) set_hasChanged(true);
}

void UILabel::set_effectDistance(Vector2 value) {
    if (effectDistance.x == value.x && effectDistance.y == value.y) return;
    effectDistance = value;
    set_hasChanged(true);
}

void UILabel::set_shrinkToFit(bool value) {
    if (shrinkToFit == value) return;
    shrinkToFit = value;
    set_hasChanged(true);
}

// True if the flag is raised or an input differs from its snapshot. The font, symbolStyle,
// effectColor, effectDistance and shrinkToFit have no snapshot, so a change to them must raise the
// flag.
bool UILabel::get_hasChanged() {
    return shouldBeProcessed || !ORVEX_FILE_ID::SameText(text, lastText) || lineWidth != lastLineWidth ||
           supportEncoding != lastEncoding || maxLineCount != lastMaxLineCount || password != lastPassword ||
           showLastPasswordChar != lastShowLastChar || effectStyle != lastEffect;
}

// The two values are not mirror images: true raises both flags, while false lowers
// shouldBeProcessed and takes the snapshot but leaves changed as it is.
void UILabel::set_hasChanged(bool value) {
    if (value) {
        changed = true;
        shouldBeProcessed = true;
        return;
    }
    shouldBeProcessed = false;
    lastText = text;
    lastLineWidth = lineWidth;
    lastEncoding = supportEncoding;
    lastMaxLineCount = maxLineCount;
    lastPassword = password;
    lastShowLastChar = showLastPasswordChar;
    lastEffect = effectStyle;
}

ScriptRef<ScriptString> UILabel::get_processedText() {
    // The wrap width depends on the scale, so a transform rescaled from outside calls for a new
    // run although no label field changed.
    const Vector3 scale = get_cachedTransform()->get_localScale();
    if (scale.x != lastScale.x || scale.y != lastScale.y || scale.z != lastScale.z) {
        lastScale = scale;
        shouldBeProcessed = true;
    }
    if (get_hasChanged()) ProcessText();
    return processedText;
}

ScriptRef<ScriptString> UILabel::MaskedText() {
    const int32_t count = ORVEX_FILE_ID::Length(text);
    // With the last character shown, "abcd" becomes "***d", otherwise "****". The count test keeps
    // count - 1 from going negative on an empty text.
    if (showLastPasswordChar && count > 0)
        return String::Concat(String::New(kMaskChar, count - 1), String::Substring(text, count - 1));
    return String::New(kMaskChar, count);
}

// Wraps the text for the current scale and measures it; with shrinkToFit it also lowers the scale.
// Widths given to the font and the resulting size are in units of the scale: a lineWidth of 200 at
// scale 20 wraps at 10.
void UILabel::ProcessText() {
    changed = true;
    set_hasChanged(false);
    lastText = text;
    ScriptRef<Transform> t = get_cachedTransform();
    float scale = std::fabs(t->get_localScale().x);
    // Written as a negation so that NaN is caught along with zero. The divisions below need a
    // positive scale, so the transform gets a tiny one and the text is left empty.
    if (!(scale > 0)) {
        size.x = 1;
        t->set_localScale(Vector3(0.01f, 0.01f, 1));
        processedText = String::get_Empty();
        size.y = std::fmax(size.y, 1.0f);
        return;
    }
    // Without a font there is nothing to measure: the text stands as it is.
    if (!IsAlive(font)) {
        processedText = text;
        size = Vector2(1, 1);
        return;
    }
    // In floats: a large line limit times the size is past the int range.
    const float maxHeight = float(maxLineCount) * float(font->get_size());
    // Only shrinkToFit with a line limit repeats the loop, one whole step of scale at a time. With
    // font size 20 and 2 lines, maxHeight is 40: a text that stays 3 units high is 60 at scale 20
    // and stops at 13, where it is 39. Each step wraps again, since a smaller scale leaves more
    // room per line.
    for (;;) {
        if (password) {
            processedText = font->WrapText(MaskedText(), lineWidth / scale, maxLineCount, false, UIFont::SymbolStyle::None);
        } else if (lineWidth > 0) {
            // When shrinking, the line limit is withheld from the font so that the whole text is
            // measured; the height test below can then see the overflow.
            processedText = font->WrapText(text, lineWidth / scale, shrinkToFit ? 0 : maxLineCount, supportEncoding, symbolStyle);
        } else if (!shrinkToFit && maxLineCount > 0) {
            processedText = font->WrapText(text, ORVEX_FILE_ID::kNoWrapWidth, maxLineCount, supportEncoding, symbolStyle);
        } else {
            processedText = text;
        }
        size = String::IsNullOrEmpty(processedText) ? Vector2(1, 1)
                                                    : font->CalculatePrintedSize(processedText, supportEncoding, symbolStyle);
        if (!shrinkToFit) break;
        if (maxLineCount > 0 && size.y * scale > maxHeight) {
            // Past the float's whole-number precision a step down changes nothing and would repeat.
            const float lower = Mathf::Round(scale - 1);
            if (lower < scale) {
                scale = lower;
                if (scale > 1) continue;
            }
        }
        break;
    }
    if (shrinkToFit) {
        if (lineWidth > 0) {
            const float maxW = lineWidth / scale;
            const float fit = size.x * scale > maxW ? (maxW / size.x) * scale : scale;
            scale = std::fmin(fit, scale);
        }
        scale = Mathf::Round(scale);
        t->set_localScale(Vector3(scale, scale, 1));
    }
    // A short text still takes up the full line width: 200 at scale 20 gives at least 10. Rounding
    // can bring the scale to 0, hence the guard on the division.
    size.x = std::fmax(size.x, scale > 0 ? lineWidth / scale : 1.0f);
    size.y = std::fmax(size.y, 1.0f);
}

UIWidget::Vector2 UILabel::get_relativeSize() {
    if (!IsAlive(font)) return Vector2(1, 1);
    if (get_hasChanged()) ProcessText();
    return size;
}

void UILabel::OnStart() {
    // The pending values are moved into the live fields once and then reset to their idle values,
    // so another start does not overwrite later settings.
    if (pendingLineWidth > 0) {
        lineWidth = Mathf::RoundToInt(pendingLineWidth);
        pendingLineWidth = 0;
    }
    if (!pendingMultiline) {
        maxLineCount = 1;
        pendingMultiline = true;
    }
    premultiply = IsAlive(font) && IsAlive(font->get_material()) && ShaderIsPremultiplied(font->get_material());
}

void UILabel::MakePixelPerfect() {
    if (!IsAlive(font)) {
        UIWidget::MakePixelPerfect();
        return;
    }
    const float p = font->get_pixelSize();
    const float scale = font->get_size() * p;
    ScriptRef<Transform> t = get_cachedTransform();
    Vector3 pos = t->get_localPosition();
    // Snaps to whole pixels by rounding up to a quarter pixel and then dropping the quarters. With
    // p = 1, 10.75 gives 43 and then 10, while 10.8 gives 44 and then 11.
    pos.x = float(Mathf::CeilToInt(4 * pos.x / p) >> 2) * p;
    pos.y = float(Mathf::CeilToInt(4 * pos.y / p) >> 2) * p;
    pos.z = Mathf::Round(pos.z);
    t->set_localPosition(pos);
    t->set_localScale(Vector3(scale, scale, 1));
    // Must follow the new scale, which ProcessText reads as its starting point.
    if (shrinkToFit) ProcessText();
}

void UILabel::MarkAsChanged() {
    set_hasChanged(true);
    UIWidget::MarkAsChanged();
}

ScriptRef<Material> UILabel::get_material() {
    // Takes the material from the font on demand when none is alive.
    if (!IsAlive(material)) UIWidget::set_material(IsAlive(font) ? font->get_material() : nullptr);
    return material;
}

void UILabel::OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                     const ScriptRef<UIList<Color32>>& cols) {
    if (!IsAlive(font)) return;
    // The lists may already hold other vertices; the effect must touch only those added from here
    // on.
    const int32_t offset = verts->size;
    Color col = color;
    col.a *= panel->get_alpha();
    if (font->get_premultipliedAlpha()) col = UITools::PremultiplyAlpha(col);
    // Fetched before the width is computed: this call also checks the transform's scale, which
    // get_relativeSize does not, so both use the same layout.
    const ScriptRef<ScriptString> shown = get_processedText();
    // The remainder gives the horizontal place: 0 left, 1 centre, 2 right. A pivot value of 5 is
    // therefore right-aligned.
    const int32_t column = int32_t(pivot) % 3;
    const UIFont::Alignment alignment = column == 0 ? UIFont::Alignment::Left
                                        : column == 2 ? UIFont::Alignment::Right : UIFont::Alignment::Center;
    const int32_t width = column == 0 ? 0 : Mathf::RoundToInt(get_relativeSize().x * font->get_size());
    font->Print(shown, Color32::FromColor(col), verts, uvs, cols, supportEncoding, symbolStyle, alignment, width, premultiply);
    if (effectStyle == Effect::None) return;
    int32_t start = offset;
    int32_t end = verts->size;
    const float unit = UIFont::PixelUnit(font->get_size());
    const float fx = unit * effectDistance.x;
    const float fy = unit * effectDistance.y;
    // The printed vertices become the shadow and their untouched copies follow them. With 40
    // vertices from 0, the shadow is 0 to 39 and the text 40 to 79.
    ApplyShadow(verts, uvs, cols, start, end, fx, -fy);
    if (effectStyle != Effect::Outline) return;
    const float moves[3][2] = {{-fx, fy}, {fx, fy}, {-fx, -fy}};
    for (const auto& move : moves) {
        // start must take the old end before end moves on, so each pass works on the newest clean
        // copies. Those 40 vertices grow to 200 for an outline, with the text in the last 40.
        start = end;
        end = verts->size;
        ApplyShadow(verts, uvs, cols, start, end, move[0], move[1]);
    }
}

void UILabel::ApplyShadow(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                          const ScriptRef<UIList<Color32>>& cols, int32_t start, int32_t end, float x, float y) {
    Color c = effectColor;
    // The effect fades along with the label and its panel: 0.5 for the effect and 0.5 for the
    // label give 0.25 on an opaque panel.
    c.a = effectColor.a * color.a * panel->get_alpha();
    if (font->get_premultipliedAlpha()) c = UITools::PremultiplyAlpha(c);
    const Color32 c32 = Color32::FromColor(c);
    for (int32_t i = start; i < end; ++i) {
        verts->Add((*verts)[i]);
        uvs->Add((*uvs)[i]);
        cols->Add((*cols)[i]);
        // Taken after Add, which may replace the list's storage and would leave an earlier
        // reference pointing into the old array.
        Vector3& v = (*verts)[i];
        v = Vector3(v.x + x, v.y + y, v.z);
        (*cols)[i] = c32;
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UILabel, UIToolkit::kUIToolkitImage, "", "UILabel") {
    using OrvexEngine::SerializeField;
    // SerializeField marks the settings and the pending values. The unmarked fields are derived
    // state that the label works out again while running.
    c.field(ORVEX_FIELD(Private, font)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, text)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, processedText))
     .field(ORVEX_FIELD(Private, lastText))
     .field(ORVEX_FIELD(Private, lineWidth)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, supportEncoding)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, maxLineCount)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, password)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, showLastPasswordChar)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, effectStyle)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, effectColor)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, symbolStyle)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, effectDistance)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, shrinkToFit)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, pendingLineWidth)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, pendingMultiline)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, shouldBeProcessed))
     .field(ORVEX_FIELD(Private, lastScale))
     .field(ORVEX_FIELD(Private, lastLineWidth)).field(ORVEX_FIELD(Private, lastEncoding))
     .field(ORVEX_FIELD(Private, lastMaxLineCount)).field(ORVEX_FIELD(Private, lastPassword))
     .field(ORVEX_FIELD(Private, lastShowLastChar)).field(ORVEX_FIELD(Private, lastEffect))
     .field(ORVEX_FIELD(Private, size))
     .field(ORVEX_FIELD(Private, premultiply))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnFill), {"verts", "uvs", "cols"}).method(ORVEX_METHOD(Public, OnStart))
     .method(ORVEX_METHOD(Public, get_relativeSize)).method(ORVEX_METHOD(Public, MakePixelPerfect))
     .method(ORVEX_METHOD(Public, MarkAsChanged)).method(ORVEX_METHOD(Public, get_material))
     .method(ORVEX_METHOD(Public, get_text)).method(ORVEX_METHOD(Public, set_text), {"value"})
     .method(ORVEX_METHOD(Public, get_font)).method(ORVEX_METHOD(Public, set_font), {"value"})
     .method(ORVEX_METHOD(Public, get_processedText));
}
