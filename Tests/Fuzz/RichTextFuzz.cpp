// Rich-text markup and layout over arbitrary text: after a settings byte the input is the text as
// 16-bit units; its tags are parsed and checked, then it is laid out with wrapping, alignment and
// a height limit from the settings byte, with a static and with a dynamic font.
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "Runtime/Text/RichText.h"
#include "Runtime/Text/TextFormatter.h"
#include "Tests/Fuzz/TextFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

void CheckTags(const std::vector<RichTextTag>& tags, int length) {
    for (const RichTextTag& tag : tags)
        if (tag.start < 0 || tag.length < 0 || tag.start + tag.length > length) std::abort();
}

void CheckLayout(const TextFormatter& formatter, const std::vector<TextVertex>& vertices) {
    const int count = formatter.GetVertexCount();
    if (count < 0 || size_t(count) > vertices.size() || count > 65536) std::abort();
    for (int i = 0; i < count; ++i) {
        const Vector3f& p = vertices[size_t(i)].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
    }
    for (int material = 0; material < formatter.GetMaterialCount(); ++material)
        for (uint16_t index : formatter.GetIndices(material))
            if (size_t(index) >= vertices.size()) std::abort();
    const Rectf bounds = formatter.GetBounds();
    if (!std::isfinite(bounds.width) || !std::isfinite(bounds.height)) std::abort();
}

void Layout(Font& font, const UTF16String& text, uint8_t settings) {
    TextLayoutSettings layout;
    layout.richText = true;
    layout.wrapWidth = (settings & 3) == 0 ? 0.0f : float((settings & 3) * 40);
    layout.maxHeight = (settings & 4) ? 64.0f : FLT_MAX;
    layout.alignment = (settings >> 3) % 3;
    layout.pixelCorrect = (settings & 32) != 0;
    layout.scale = (settings & 64) ? 1.5f : 1.0f;
    layout.tabSize = 4;
    std::vector<TextVertex> vertices;
    TextFormatter formatter(text, font, layout, vertices);
    formatter.PrepareAndFormat((settings & 128) != 0);
    CheckLayout(formatter, vertices);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (size < 1) return 0;
    OrvexFuzz::StartObjectModel();
    static Font* const fixed = OrvexFuzz::MakeStaticFont();
    // A fresh dynamic font for every input: glyphs asked for in one frame all stay in its texture.
    Font* dynamic = OrvexFuzz::MakeFontOver(OrvexFuzz::SmallTrueTypeFont(), 12);
    dynamic->FinishLoad(kAwakeFromCode);
    OrvexTest::LogCapture quiet;
    std::vector<uint16_t> units((size - 1) / 2);
    for (size_t i = 0; i < units.size(); ++i) units[i] = uint16_t(data[1 + 2 * i] | (data[2 + 2 * i] << 8));
    std::vector<RichTextTag> tags;
    ParseRichTextTags(units.data(), int(units.size()), tags, (data[0] & 64) ? 1.5f : 1.0f);
    CheckTags(tags, int(units.size()));
    const UTF16String text(units.data(), int(units.size()));
    Layout(*fixed, text, data[0]);
    Layout(*dynamic, text, data[0]);
    OrvexFuzz::DestroyFont(dynamic);
    return 0;
}
