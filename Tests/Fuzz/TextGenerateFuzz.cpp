// The scripts' text generator and the engine's text-mesh cache over arbitrary settings and text:
// a header of raw settings (wrap mode, anchor, size, style, extents, pivot, wrap width, line
// spacing and tab size as their bytes, so no number and infinities come through) and then the text
// as UTF-8. The text is populated into a box with a dynamic and a static font, then requested from
// the text-mesh cache, asked for its cursor positions and the index at a point, and requested again.
// Large sizes overflow the dynamic font's texture; a script told of the rebuild may destroy the
// font or its texture, populate or dispose of the generator, or use and flush the cache, as the
// header picks.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Text/TextGenerator.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Runtime/Text/TextMeshGenerator.h"
#include "Tests/Fuzz/TextFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

struct Header {
    uint8_t mode;      // bits 0-2 wrap mode (5 to 7 past the last), bits 3-5 the rebuild's action
    int8_t anchor;     // 9 and past 8 too
    uint8_t flags;     // bit 0 rich text, bit 1 pixel correct, bits 2-3 style, bits 4-5 alignment
    uint8_t unused;
    int32_t fontSize;
    float extents[2];
    float pivot[2];
    float wrapWidth;
    float lineSpacing;
    float tabSize;
};

enum RebuildAction {
    kNothing,
    kDestroyFont,
    kDestroyTexture,
    kPopulateAgain,
    kDispose,
    kUseCache,
    kFlushCache,
    kPopulateOther,
};

struct Run {
    Header header;
    std::string text;
    TextGenerator* generator = nullptr;
    TextGenerator other;
    int rebuilds = 0;
};

Run* s_Run = nullptr;

void Populate(TextGenerator& generator, const Run& run, Font* font, const std::string& text) {
    const Header& h = run.header;
    generator.Populate(text, font, ColorRGBA32(255, 200, 100, 255), h.fontSize, (h.flags >> 2) & 3, h.flags & 1,
                       h.mode & 7, h.anchor, Vector2f(h.extents[0], h.extents[1]), Vector2f(h.pivot[0], h.pivot[1]));
}

TextMeshSettings MeshSettings(const Header& h) {
    TextMeshSettings settings;
    settings.anchor = h.anchor;
    settings.alignment = (h.flags >> 4) & 3;
    settings.wrapWidth = h.wrapWidth;
    settings.tabSize = h.tabSize;
    settings.lineSpacing = h.lineSpacing;
    settings.richText = h.flags & 1;
    settings.pixelCorrect = (h.flags & 2) != 0;
    settings.fontSize = h.fontSize;
    settings.fontStyle = (h.flags >> 2) & 3;
    return settings;
}

// What a script that handles the rebuild does; only the first rebuild acts.
void OnRebuilt(Font& font) {
    Run* run = s_Run;
    if (run == nullptr || run->rebuilds++ > 0) return;
    switch ((run->header.mode >> 3) & 7) {
        case kDestroyFont: Object::DestroySingleObject(&font); break;
        case kDestroyTexture:
            if (Texture2D* texture = font.GetTexture2D()) Object::DestroySingleObject(texture);
            break;
        case kPopulateAgain:
            if (run->generator != nullptr) Populate(*run->generator, *run, &font, "<size=40>AA</size> A");
            break;
        case kDispose:
            if (run->generator != nullptr && run->generator->IsPopulating()) run->generator->MarkDisposed();
            break;
        case kUseCache: GetTextMeshGenerator(UTF16String(run->text), &font, MeshSettings(run->header)); break;
        case kFlushCache: FlushTextMeshGenerators(); break;
        case kPopulateOther: Populate(run->other, *run, &font, run->text); break;
        default: break;
    }
}

void CheckGenerator(const TextGenerator& generator) {
    if (!generator.IsValid()) {
        if (generator.GetVertexCount() != 0) std::abort();
        return;
    }
    const int count = generator.GetVertexCount();
    if (count < 0 || count % 4 != 0 || size_t(count) > generator.GetVertices().size()) std::abort();
    const int characters = int(generator.GetCharacters().size());
    if (characters < 1 || 4 * characters < count) std::abort();
    for (const UILineInfo& line : generator.GetLines())
        if (line.startCharIndex < 0 || line.startCharIndex >= characters || line.height < 0) std::abort();
}

void CheckMeshGenerator(const TextMeshGenerator& generator, int length, const Header& h) {
    const Rectf rect(h.extents[0], h.extents[1], h.wrapWidth, h.lineSpacing);
    for (const int index : {-1, 0, length / 2, length, 16383, INT32_MAX}) generator.GetCursorPosition(rect, index);
    for (const Vector2f point : {Vector2f(h.pivot[0], h.pivot[1]), Vector2f(NAN, NAN), Vector2f(-1e30f, 1e30f)}) {
        const int index = generator.GetCursorIndexAtPosition(rect, point);
        if (index < 0 || index > length) std::abort();
    }
    const Mesh* mesh = generator.GetMesh();
    if (mesh == nullptr) return;
    const size_t vertices = mesh->GetVertexCount();
    for (size_t subMesh = 0; subMesh < mesh->GetSubMeshCount(); ++subMesh) {
        std::vector<uint32_t> indices;
        mesh->GetTrianglesOfSubmesh(indices, subMesh);
        for (const uint32_t index : indices)
            if (index >= vertices) std::abort();
    }
}

// Populates with the font and asks the cache for the same text twice; the font may be gone after.
void Drive(Run& run, Font* font) {
    run.rebuilds = 0;
    const int fontID = font->GetInstanceID();
    auto* generator = new TextGenerator();
    run.generator = generator;
    Populate(*generator, run, font, run.text);
    run.generator = nullptr;
    CheckGenerator(*generator);
    CheckGenerator(run.other);
    delete generator;
    if (Object::IDToPointer(fontID) != font) return;
    const UTF16String text(run.text);
    const TextMeshSettings settings = MeshSettings(run.header);
    if (TextMeshGenerator* first = GetTextMeshGenerator(text, font, settings)) {
        if (Object::IDToPointer(fontID) != font) return;
        // A rebuild's flush may have taken the first away; the second is then made anew.
        const size_t before = GetTextMeshGeneratorCount();
        TextMeshGenerator* second = GetTextMeshGenerator(text, font, settings);
        if (second == nullptr || (GetTextMeshGeneratorCount() == before && second != first)) std::abort();
        CheckMeshGenerator(*second, text.length(), run.header);
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (size < sizeof(Header)) return 0;
    OrvexFuzz::StartObjectModel();
    OrvexTest::LogCapture quiet;
    Run run;
    std::memcpy(&run.header, data, sizeof(Header));
    run.text.assign(reinterpret_cast<const char*>(data) + sizeof(Header), size - sizeof(Header));
    const FontTextureRebuiltCallback installed = GetFontTextureRebuiltCallback();
    SetFontTextureRebuiltCallback(&OnRebuilt);
    s_Run = &run;
    for (const bool dynamic : {true, false}) {
        Font* font = dynamic ? OrvexFuzz::MakeFontOver(OrvexFuzz::SmallTrueTypeFont(), 14) : OrvexFuzz::MakeStaticFont();
        if (dynamic) font->FinishLoad(kAwakeFromCode);
        const int fontID = font->GetInstanceID();
        Object* texture = font->GetTexture2D();
        const int textureID = texture != nullptr ? texture->GetInstanceID() : 0;
        Drive(run, font);
        FlushTextMeshGenerators();
        if (Object* left = Object::IDToPointer(fontID)) Object::DestroySingleObject(left);
        if (Object* left = Object::IDToPointer(textureID)) Object::DestroySingleObject(left);
    }
    s_Run = nullptr;
    SetFontTextureRebuiltCallback(installed);
    return 0;
}
