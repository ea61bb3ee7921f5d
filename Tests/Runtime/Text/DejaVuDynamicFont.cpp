/*
 * Builds dynamic fonts from the DejaVu files installed on the machine: the bytes of a face are
 * read whole, handed to a new font together with an empty glyph texture, and the font is then
 * loaded.
 */
#include "Tests/Runtime/Text/DejaVuDynamicFont.h"

#include <fstream>
#include <iterator>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

// The face name is appended directly, so the closing slash is needed.
constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

Texture2D* MakeGlyphTexture() {
    Texture2D* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->FinishLoad(kAwakeFromCode);
    return texture;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

// A file that cannot be opened gives an empty vector and no error.
std::vector<uint8_t> ReadDejaVuFace(const std::string& face) {
    std::ifstream file(std::string(ORVEX_FILE_ID::kDejaVuFolder) + face + ".ttf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Font* MakeDejaVuDynamicFont(int instanceID, const std::string& face, int fontSize, int padding, int spacing) {
    Font* font = static_cast<Font*>(Object::Produce(kClassFont, instanceID, kMemFont, kCreateDefault));
    font->Reset();
    font->SetConvertCase(kDynamicFont);
    font->SetFontData(ReadDejaVuFace(face));
    font->SetFontNamesForLoad({"DejaVu Sans"});
    font->SetFontSize(fontSize);
    // Both metrics grow with the size: 16 gives an ascent of 12.16 and a line spacing of 18.56.
    font->SetAscent(float(fontSize) * 0.76f);
    font->SetLineSpacing(float(fontSize) * 1.16f);
    font->SetPixelScale(1.0f);
    font->SetCharacterPadding(padding);
    font->SetCharacterSpacing(spacing);
    font->SetTexture(ORVEX_FILE_ID::MakeGlyphTexture());
    // Loading comes last, once data, sizes and texture are set.
    font->FinishLoad(kAwakeFromCode);
    return font;
}

}  // namespace OrvexTest
