// Font data from memory: the bytes after a selector byte are either the font file of a dynamic
// font (even selector) or a Font object read with the binary transfer (odd selector; its glyph
// texture then has a width, which data of the older layout is rescaled by). The font is then loaded
// as a loaded asset is, asked for glyphs in two sizes and styles, laid out with and written out.
#include <cstdlib>

#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Text/TextFormatter.h"
#include "Tests/Fuzz/TextFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    OrvexFuzz::StartObjectModel();
    OrvexTest::LogCapture quiet;
    Font* font = OrvexFuzz::MakeFontOver(std::vector<uint8_t>(data + 1, data + size), 14);
    if (data[0] & 1) {
        OrvexFuzz::InputReadTransfer input(data, size);
        const PPtr<Texture> texture = font->GetTexture();
        font->VirtualRedirectTransfer(input.Get());
        if (!input.EndedInside()) std::abort();
        font->SetTexture(texture);
        font->GetTexture2D()->InitTexture(64, 8, kTexFormatAlpha8, 0, 1, 0);
    }
    font->FinishLoad(kAwakeFromCode);
    const uint16_t text[] = {'A', 'g', ' ', 'W', 0xe9, 0x4e2d, 0xd800, 0xffff};
    font->EnsureCharactersInTexture(text, 8, 0, 0, {});
    font->EnsureCharactersInTexture(text, 8, 40, kStyleBoldAndItalic, {});
    TextLayoutSettings layout;
    layout.richText = true;
    layout.maxHeight = 1000.0f;
    layout.wrapWidth = 60.0f;
    std::vector<TextVertex> vertices;
    const UTF16String markup(std::string("A<b>Ag</b> <size=30>W</size>\t<i>x</i>"));
    TextFormatter formatter(markup, *font, layout, vertices);
    formatter.PrepareAndFormat(false);
    for (const uint16_t code : text) font->HasCharacter(code);
    dynamic_array<uint8_t> written(kMemTempAlloc);
    WriteObjectToBuffer(*font, written, 0);
    OrvexFuzz::DestroyFont(font);
    return 0;
}
