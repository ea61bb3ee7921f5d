// The glyph texture of dynamic fonts: glyphs are packed into square blocks of the texture; a
// full texture is cleared and refilled with this frame's glyphs, and grown when that is not
// enough.
#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/FontFaces.h"
#include "Runtime/Text/RichText.h"
#include "Runtime/Text/TextMesh.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kTextureSideCap = 4096;
// Announcements of rebuilds in progress, over all fonts: only the outermost calls back.
int s_RebuildNesting = 0;

int PowerOfTwoAtLeast(int value) {
    // Values of 1 or less give 1, and 65 gives 128. The bound in the loop stops the shift long
    // before it could overflow.
    int power = 1;
    while (power < value && power < (1 << 24)) power <<= 1;
    return power;
}

int TextureSideLimit() {
    // Without a graphics device there are no capabilities to ask, so the cap alone applies.
    return IsGfxDevice() ? std::min(gGraphicsCaps.textureSizeLimit, kTextureSideCap) : kTextureSideCap;
}

}}  // namespace ::ORVEX_FILE_ID

// Coordinates are relative to the current block, and edges may touch: a cell at x 0 of width 10
// does not collide with one starting at x 10.
bool Font::IsAreaFree(const PackRect& rect) const {
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > m_BlockSize || rect.y + rect.height > m_BlockSize)
        return false;
    for (const PackRect& placed : m_PlacedRects)
        if (rect.x < placed.x + placed.width && placed.x < rect.x + rect.width && rect.y < placed.y + placed.height &&
            placed.y < rect.y + rect.height)
            return false;
    return true;
}

// Starts an empty block whose one candidate corner is its origin. The scan position is an iterator
// into the set, so it has to be taken again after the set is cleared. The block index is left to
// the caller.
void Font::ResetPacking() {
    m_FreePositions.clear();
    m_FreePositions.insert(PackPosition{0, 0});
    m_PlacedRects.clear();
    m_ScanPosition = m_FreePositions.begin();
}

// Tries the known free corners of the current block, from the scan position to the end and then
// once more from the beginning. If none takes the cell, it moves on to the next block and forgets
// the corners of the old one, which gets no more glyphs until the texture is cleared. False means
// the last block is used up or the cell is larger than a block.
bool Font::FindFreePosition(int width, int height, PackPosition& out) {
    // A cell larger than a block fits none of them; trying each would cost a pass per block.
    if (width > m_BlockSize || height > m_BlockSize) {
        // The largest refused side is kept so that growing can tell whether bigger blocks, rather
        // than more of them, are needed.
        m_RefusedCellSide = std::max({m_RefusedCellSide, width, height});
        return false;
    }
    const auto search = [&](std::set<PackPosition>::iterator from) {
        for (auto it = from; it != m_FreePositions.end(); ++it)
            if (IsAreaFree(PackRect{it->x, it->y, width, height})) return it;
        return m_FreePositions.end();
    };
    for (;;) {
        auto found = search(m_ScanPosition);
        if (found == m_FreePositions.end() && m_ScanPosition != m_FreePositions.begin())
            found = search(m_FreePositions.begin());
        if (found != m_FreePositions.end()) {
            // The cell slides left and then up to close gaps beside its neighbours, but not past
            // coordinate 1; only a corner already at 0 lies on the block's edge.
            PackRect cell{found->x, found->y, width, height};
            while (cell.x - 1 >= 1 && IsAreaFree(PackRect{cell.x - 1, cell.y, width, height})) --cell.x;
            while (cell.y - 1 >= 1 && IsAreaFree(PackRect{cell.x, cell.y - 1, width, height})) --cell.y;
            m_PlacedRects.push_back(cell);
            // Erasing yields the next corner, where the following search resumes. The two new
            // corners lie right of and below the cell: a 10 by 12 cell at the origin adds (10, 0)
            // and (0, 12). A corner sorted before the scan position is found by the second pass.
            m_ScanPosition = m_FreePositions.erase(found);
            m_FreePositions.insert(PackPosition{cell.x + width, cell.y});
            m_FreePositions.insert(PackPosition{cell.x, cell.y + height});
            out = PackPosition{cell.x, cell.y};
            return true;
        }
        const int blocks = (m_TexWidth / m_BlockSize) * (m_TexHeight / m_BlockSize);
        if (m_BlockIndex + 1 >= blocks) return false;
        ++m_BlockIndex;
        ResetPacking();
    }
}

// Writes the glyph into the image in memory, then sends the same rectangle to the device if the
// texture is already there. Otherwise the pixels wait for the full upload at the end of
// EnsureCharactersInTexture. Source rows are tight, while destination rows are a texture width
// apart.
void Font::WriteGlyphPixels(Texture2D& texture, const uint8_t* pixels, int x, int y, int width, int height) {
    uint8_t* image = texture.GetRawImageData();
    if (image == nullptr || x + width > texture.GetDataWidth() || y + height > texture.GetDataHeight()) return;
    const int stride = texture.GetDataWidth();
    for (int row = 0; row < height; ++row)
        std::memcpy(image + size_t(y + row) * size_t(stride) + size_t(x), pixels + size_t(row) * size_t(width),
                    size_t(width));
    if (!IsGfxDevice() || !texture.IsUploaded()) return;
    const int colorSpace = GetActiveColorSpace() == 1 ? texture.GetStoredColorSpace() : 0;
    GetGfxDevice().UploadTextureSubData2D(texture.GetUnscaledTextureID(), pixels, size_t(width) * size_t(height), 0,
                                          x, y, width, height, kTexFormatAlpha8, colorSpace);
}

// Renders a glyph, finds it a cell, copies its pixels and records its entry. A false return from
// the cell search leaves no entry behind, so the caller can clear or grow the texture and try the
// same glyph again.
bool Font::PackGlyph(int code, int size, int style) {
    const GlyphBitmap glyph = RenderGlyphBitmap(*this, code, size, style | int(m_DefaultStyle));
    int width = glyph.width, height = glyph.rows;
    // Tight rows; a glyph wider than high is stored transposed.
    std::vector<uint8_t> stored;
    const bool flipped = width > height;
    if (glyph.pixels != nullptr) {
        stored.resize(size_t(width) * size_t(height));
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                // Source rows are a pitch apart, which need not equal the width. For a flipped 3
                // by 2 glyph the first pixel goes to index 2 * 2 + 1 = 5, the last place of the 2
                // by 3 result, and the last pixel goes to index 0.
                const uint8_t value = glyph.pixels[size_t(row) * size_t(glyph.pitch) + size_t(column)];
                if (flipped) stored[size_t(width - 1 - column) * size_t(height) + size_t(height - 1 - row)] = value;
                else stored[size_t(row) * size_t(width) + size_t(column)] = value;
            }
    }
    if (flipped) std::swap(width, height);

    const int padding = m_CharacterPadding, spacing = m_CharacterSpacing;
    // The quad's height is negative, running down from y, so moving y up and lowering the height
    // widens it at both ends. With padding 1, y 10 and height -8 become 11 and -10, covering 1 to
    // 11 instead of 2 to 10.
    Rectf vert = glyph.vert;
    vert.x -= float(padding);
    vert.y += float(padding);
    vert.width += float(2 * padding);
    vert.height -= float(2 * padding);
    PackPosition position{};
    // Spacing is added once per direction and stays outside the quad: a 20 by 30 glyph with
    // padding 1 and spacing 1 takes a 23 by 33 cell but shows 22 by 32 of it.
    if (!FindFreePosition(width + spacing + 2 * padding, height + spacing + 2 * padding, position)) return false;

    // Blocks are numbered along the texture's rows. With blocks of 128 in a texture 256 wide,
    // block 3 has offset 384 and so starts at x 128, y 128.
    const int64_t blockOffset = int64_t(m_BlockSize) * m_BlockIndex;
    const int x = position.x + int(blockOffset % m_TexWidth);
    const int y = position.y + m_BlockSize * int(blockOffset / m_TexWidth);
    Texture2D* texture = GetTexture2D();
    if (texture == nullptr) return false;
    if (!stored.empty()) WriteGlyphPixels(*texture, stored.data(), x + padding, y + padding, width, height);
    const float w = float(m_TexWidth), h = float(m_TexHeight);
    // The texture rectangle also starts at its far edge with a negative height, matching the
    // direction of the quad.
    const Rectf uv(float(x) / w, float(y + height + 2 * padding) / h, float(width + 2 * padding) / w,
                   -float(height + 2 * padding) / h);
    // The style is stored as requested, without the default style added for rendering, because
    // FindGlyph is asked with the requested one.
    AddGlyphEntry(uv, vert, glyph.advance, code, flipped, size, style);
    return true;
}

// Drops all glyph entries and blanks the texture at the current size. Texture coordinates handed
// out earlier are void afterwards, so a caller that refills must also announce the rebuild. Fonts
// that are not dynamic are left alone and report success.
bool Font::ClearDynamicTexture() {
    using namespace ORVEX_FILE_ID;
    if (!IsDynamic()) return true;
    m_CharacterRects.clear();
    RebuildGlyphLookup();
    // GrowDynamicTexture reads this value, so growing has to come before clearing.
    m_RefusedCellSide = 0;
    const int limit = TextureSideLimit();
    if (m_TexWidth > limit || m_TexHeight > limit) {
        // Set before the line: a script told of it may destroy the font.
        m_TexWidth = m_TexHeight = limit;
        ErrorStringObject("Failed to generate dynamic font texture, because all the needed characters do not fit onto "
                          "a single texture. Try using less text or a smaller font size.",
                          GetInstanceID());
        return false;
    }
    Texture2D* texture = GetTexture2D();
    if (texture == nullptr) return false;
    // The glyph image stays in memory: glyphs are written there and uploaded by rectangle.
    const bool fits = texture->GetDataWidth() == m_TexWidth && texture->GetDataHeight() == m_TexHeight &&
                      texture->GetTextureFormat() == kTexFormatAlpha8 && texture->HasImageData() &&
                      texture->IsUploaded();
    if (!fits && !texture->InitTexture(m_TexWidth, m_TexHeight, kTexFormatAlpha8, 0, 1, 0)) return false;
    // Glyph writes touch only their own rectangles, so old pixels would otherwise show up in
    // padding and gaps.
    std::memset(texture->GetRawImageData(), 0, size_t(m_TexWidth) * size_t(m_TexHeight));
    texture->UploadTexture(true);
    ResetPacking();
    m_BlockIndex = 0;
    // Blocks keep their size or grow, but never exceed the texture's width. A font size of 16 asks
    // for at least 8 * 16 = 128.
    m_BlockSize = std::min(m_TexWidth, std::max(m_BlockSize, PowerOfTwoAtLeast(8 * m_FontSize)));
    return true;
}

// Doubles the texture; while a refused cell still finds no block large enough, the next doubling
// follows at once, so that the texture is cleared and refilled once for all of them (a cell that
// no block up to the size limit can take runs straight into the limit).
void Font::GrowDynamicTexture(int largestSize) {
    using namespace ORVEX_FILE_ID;
    const int limit = TextureSideLimit();
    do {
        // On equal sides the height doubles first: 256 by 256 becomes 256 by 512, then 512 by 512.
        if (m_TexWidth < m_TexHeight) m_TexWidth *= 2;
        else m_TexHeight *= 2;
        // Capping at the width can hold the block back for one step. A largest size of 100 asks
        // for 512, but at 256 by 512 the block stays at 256 and reaches 512 only after the next
        // doubling.
        m_BlockSize = std::min(m_TexWidth, std::max(m_BlockSize, PowerOfTwoAtLeast(4 * largestSize)));
    } while (m_BlockSize < m_RefusedCellSide && m_TexWidth <= limit && m_TexHeight <= limit);
}

// Combines the block sizes that GrowDynamicTexture and ClearDynamicTexture can choose, so its two
// factors must match theirs. Font size 16 and largest size 50 give 128 and 256, so 256 is the
// limit unless blocks are larger already.
int Font::LargestReachableBlock(int largestSize) const {
    using namespace ORVEX_FILE_ID;
    return std::min(TextureSideLimit(),
                    std::max({m_BlockSize, PowerOfTwoAtLeast(4 * largestSize), PowerOfTwoAtLeast(8 * m_FontSize)}));
}

// Puts the requested text first, with -1 for size and style so that the caller's values and tags
// still apply at the same positions. Behind it come the glyphs already used this frame, each with
// its own size and style. It must run before the entries are cleared.
Font::RetryList Font::CollectFrameCharacters(const uint16_t* characters, int count) const {
    RetryList retry;
    retry.characters.assign(characters, characters + count);
    retry.sizes.assign(size_t(count), -1);
    retry.styles.assign(size_t(count), -1);
    const int frame = GetPlayerFrameCount();
    for (const CharacterInfo& info : m_CharacterRects) {
        if (info.lastUsedFrame != frame) continue;
        retry.characters.push_back(uint16_t(info.index + m_AsciiStartOffset));
        retry.sizes.push_back(info.size);
        retry.styles.push_back(info.style);
    }
    return retry;
}

// Walks the text, stepping over tags and taking size and style from the top of the format stack.
// Each character is either found and marked as used this frame or packed anew. It stops with false
// at the first glyph without room; largestSize and added keep what was gathered, also across
// attempts.
bool Font::PlaceCharacters(const uint16_t* characters, int count, int size, int style,
                           const std::vector<RichTextTag>& tags, const RetryList* retry, int& largestSize,
                           bool& added) {
    std::vector<TextFormat> stack(1);
    stack[0].style = style;
    stack[0].size = size;
    size_t tag = 0;
    for (int i = 0; i < count;) {
        while (tag < tags.size() && i >= tags[tag].start) {
            ApplyRichTextTag(stack, tags[tag]);
            // Tag text gets no glyphs: a tag at 0 of length 3 moves straight on to character 3.
            // The loop handles tags that follow one another directly.
            i += tags[tag].length;
            ++tag;
        }
        if (i >= count) break;
        int glyphSize = stack.back().size, glyphStyle = stack.back().style;
        if (retry != nullptr && retry->sizes[size_t(i)] != -1) {
            glyphSize = retry->sizes[size_t(i)];
            glyphStyle = retry->styles[size_t(i)];
        }
        // Size 0 stands for the font's own size, and it is replaced before the largest size is
        // updated.
        if (glyphSize == 0) glyphSize = m_FontSize;
        glyphSize = std::clamp(glyphSize, 0, kMaxFontPixelSize);
        largestSize = std::max(largestSize, glyphSize);
        const int code = characters[i];
        // A glyph that could not be rasterised keeps its empty entry, so it is not tried again.
        if (code >= 32) {
            if (CharacterInfo* present = FindGlyph(code, glyphSize, glyphStyle)) {
                present->lastUsedFrame = GetPlayerFrameCount();
            } else {
                if (!PackGlyph(code, glyphSize, glyphStyle)) return false;
                added = true;
            }
        }
        ++i;
    }
    return true;
}

// Tries the text as it is, then clears and refills at the same size with all of this frame's
// characters, and grows only if that fails too. Each growth doubles a side, so the loop ends with
// everything placed or with ClearDynamicTexture refusing a size over the limit.
bool Font::EnsureCharactersInTexture(const uint16_t* characters, int count, int size, int style,
                                     const std::vector<RichTextTag>& tags) {
    if (!IsDynamic()) return true;
    if (GetTexture2D() == nullptr && !ClearDynamicTexture()) return false;
    int largestSize = 0;
    bool added = false;
    RetryList retry;
    bool rebuilt = false;
    while (!PlaceCharacters(rebuilt ? retry.characters.data() : characters,
                            rebuilt ? int(retry.characters.size()) : count, size, style, tags,
                            rebuilt ? &retry : nullptr, largestSize, added)) {
        if (!rebuilt) {
            // Collected once and reused for later attempts, since after the first clearing the
            // entries hold only what the last attempt managed to place.
            retry = CollectFrameCharacters(characters, count);
            rebuilt = true;
            // A cell larger than any block the texture can reach fits after no refill: the
            // growth runs into the size limit at once.
            if (m_RefusedCellSide > LargestReachableBlock(largestSize)) GrowDynamicTexture(largestSize);
        } else {
            GrowDynamicTexture(largestSize);
        }
        if (!ClearDynamicTexture()) return false;
    }
    Texture2D* texture = GetTexture2D();
    if (added && texture != nullptr && !texture->IsUploaded()) texture->UploadTexture(true);
    // Announced after the loop, when the glyph positions are final, however many refills it took.
    if (rebuilt) AnnounceTextureRebuild();
    return true;
}

void Font::AnnounceTextureRebuild() {
    using namespace ORVEX_FILE_ID;
    // The watch has to exist before the refresh, which may destroy the font.
    const ObjectDestroyWatch self(*this);
    ++s_RebuildNesting;
    FlushTextMeshGenerators();
    RefreshAllTextMeshes();
    // The count belongs to the file rather than the font, so it can be lowered even if the font is
    // gone. A rebuild started inside the refresh sees it above zero and leaves out its own
    // callback.
    --s_RebuildNesting;
    // A script that ran in the refresh may have destroyed the font; there is no one left to tell.
    if (s_RebuildNesting == 0 && !self.Gone())
        if (FontTextureRebuiltCallback callback = GetFontTextureRebuiltCallback()) callback(*this);
}
