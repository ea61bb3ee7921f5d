/*
 * Looks up and stores a glyph's kerning in a flat list of number pairs, and cuts its rectangle to
 * given bounds. Both kerning methods step through the list by two, so codes must stay at even
 * positions.
 */
#include "Managed/UIToolkit/BMGlyph.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

int32_t BMGlyph::GetKerning(int32_t previous) {
    if (!kerning) return 0;
    // A saved list cut off after a code has no amount for it; only whole pairs are read.
    const int32_t count = kerning->get_Count();
    // With the list 65, -1, 86, 2, a previous character of 86 matches at index 2 and returns 2.
    for (int32_t i = 0; i + 1 < count; i += 2)
        if (kerning->get_Item(i) == previous) return kerning->get_Item(i + 1);
    return 0;
}

void BMGlyph::SetKerning(int32_t previous, int32_t amount) {
    if (!kerning) kerning = New<Kerning>();
    for (int32_t i = 0; i + 1 < kerning->get_Count(); i += 2) {
        if (kerning->get_Item(i) == previous) {
            kerning->set_Item(i + 1, amount);
            return;
        }
    }
    // The new pair replaces a half pair at the end, so the list stays in pairs.
    if (kerning->get_Count() % 2 != 0) kerning->RemoveAt(kerning->get_Count() - 1);
    kerning->Add(previous);
    kerning->Add(amount);
}

void BMGlyph::Trim(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
    // The far edges are taken before x, y and the size change, so each side is cut by its own
    // excess. With x 0, width 10 and bounds 2 to 8, the left cut gives x 2 and width 8, and the
    // right cut then gives width 6.
    const int32_t right = x + width;
    const int32_t bottom = y + height;
    if (x < xMin) {
        const int32_t d = xMin - x;
        x += d;
        width -= d;
        // The quad moves right by the columns cut off, so the remaining pixels stay put; advance
        // is untouched.
        offsetX += d;
    }
    if (y < yMin) {
        const int32_t d = yMin - y;
        y += d;
        height -= d;
        offsetY += d;
    }
    if (right > xMax) width -= right - xMax;
    if (bottom > yMax) height -= bottom - yMax;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::BMGlyph, UIToolkit::kUIToolkitImage, "", "BMGlyph") {
    c.attributes(kTypePublic | kTypeSerializable)
     .field(ORVEX_FIELD(Public, kerning)).field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, x))
     .field(ORVEX_FIELD(Public, y)).field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, height))
     .field(ORVEX_FIELD(Public, offsetX)).field(ORVEX_FIELD(Public, offsetY)).field(ORVEX_FIELD(Public, advance))
     .field(ORVEX_FIELD(Public, channel));
}
