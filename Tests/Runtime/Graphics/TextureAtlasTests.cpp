/*
 * Packs small textures filled with known bytes into an atlas, then checks the rectangles handed
 * back, the size and format the atlas took, and chosen bytes of its pixels. The fixture's Solid
 * and Blocks make the sources, so a byte read from the atlas tells which source it came from.
 * Rectangles are fractions of the atlas size and stay in the order of the inputs, whatever order
 * the packer places them in. Some tests go through PackTextures, which also takes the flag that
 * makes the atlas unreadable; the others call PackTextureAtlas and look at the pixels it leaves in
 * memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureAtlas.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

class TextureAtlasTest : public OrvexTest::TextureObjectTest {
protected:
    // An ARGB32 texture of one colour (bytes a, r, g, b).
    Texture2D* Solid(int width, int height, uint8_t value) {
        Texture2D* texture = NewTexture();
        EXPECT_TRUE(texture->InitTexture(width, height, kTexFormatARGB32, 0));
        std::memset(texture->GetRawImageData(), value, (size_t)texture->GetCompleteImageSize());
        return texture;
    }
    // A DXT texture whose block i holds the byte value seed + i in every byte.
    Texture2D* Blocks(int format, int size, uint8_t seed) {
        // The cast to uint8_t wraps: a 64x64 texture has 16 x 16 = 256 blocks, so with seed 100
        // block 156 holds 0. Tests therefore compare blocks near the start, where the values still
        // differ.
        Texture2D* texture = NewTexture();
        EXPECT_TRUE(texture->InitTexture(size, size, format, 0));
        const int blockBytes = GetCompressedBlockBytes(format);
        for (int i = 0; i < texture->GetCompleteImageSize() / blockBytes; ++i)
            std::memset(texture->GetRawImageData() + i * blockBytes, (uint8_t)(seed + i), (size_t)blockBytes);
        return texture;
    }
};

void ExpectRect(const TextureAtlasRect& rect, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(rect.x, x);
    EXPECT_FLOAT_EQ(rect.y, y);
    EXPECT_FLOAT_EQ(rect.width, width);
    EXPECT_FLOAT_EQ(rect.height, height);
}

// Assumes four bytes a pixel and rows stored from y 0 up without gaps, so it does not suit a DXT
// atlas. In ARGB32 index 0 of the result is alpha and 1 to 3 are red, green and blue.
const uint8_t* AtlasPixel(const Texture2D& atlas, int x, int y) {
    return atlas.GetRawImageData() + (size_t)(y * atlas.GetDataWidth() + x) * 4;
}

TEST_F(TextureAtlasTest, TwoEqualTexturesGoSideBySide) {
    Texture2D* atlas = NewTexture();
    Texture2D* textures[] = {Solid(64, 64, 50), Solid(64, 64, 200)};
    TextureAtlasRect rects[2];
    ASSERT_TRUE(PackTextures(atlas, 2048, 2, textures, rects, 0, true, false));
    ExpectRect(rects[0], 0.0f, 0.0f, 0.5f, 1.0f);
    ExpectRect(rects[1], 0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(atlas->GetDataWidth(), 128);
    EXPECT_EQ(atlas->GetDataHeight(), 64);
    EXPECT_EQ(atlas->GetTextureFormat(), kTexFormatARGB32);
    // The first texture covers x 0 to 63 and the second 64 to 127, so x 10 must show 50 and x 127
    // must show 200.
    EXPECT_EQ(AtlasPixel(*atlas, 10, 60)[1], 50);
    EXPECT_EQ(AtlasPixel(*atlas, 127, 0)[2], 200);
    EXPECT_TRUE(atlas->IsUploaded());
    // Reads the device copy rather than the pixels in memory; x 70 lies six pixels into the second
    // texture.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(atlas->GetTextureID(), 0, 70, 3), (std::array<int, 4>{200, 200, 200, 200}));
}

TEST_F(TextureAtlasTest, DuplicatesArePackedOnceAndNullsGetEmptyRects) {
    Texture2D* atlas = NewTexture();
    Texture2D* shared = Solid(32, 32, 9);
    Texture2D* textures[] = {shared, nullptr, shared, Solid(16, 16, 1), shared};
    TextureAtlasRect rects[5];
    ASSERT_TRUE(PackTextures(atlas, 512, 5, textures, rects, 0, true, true));
    ExpectRect(rects[1], 0, 0, 0, 0);
    // Inputs 2 and 4 are the same object as input 0, so they must share its rectangle exactly, not
    // just its size.
    for (int i : {2, 4}) ExpectRect(rects[i], rects[0].x, rects[0].y, rects[0].width, rects[0].height);
    EXPECT_FALSE(atlas->IsReadable());
    EXPECT_TRUE(atlas->IsDataDiscarded());
    EXPECT_FALSE(atlas->HasImageData());
}

// An atlas packed to be no longer readable keeps its device copy when the textures reload for a
// new texture limit, as a texture made non-readable by Apply does: it has no pixels left to
// upload again, and went black.
TEST_F(TextureAtlasTest, AnAtlasMadeUnreadableKeepsItsDeviceCopyWhenTexturesReload) {
    Texture2D* atlas = NewTexture();
    Texture2D* textures[] = {Solid(64, 64, 50), Solid(64, 64, 200)};
    TextureAtlasRect rects[2];
    ASSERT_TRUE(PackTextures(atlas, 2048, 2, textures, rects, 0, true, true));
    EXPECT_TRUE(atlas->IsDataDiscarded());
    const int limit = Texture::GetMasterTextureLimit();
    OrvexTest::LogCapture log;
    // Changing the limit makes the textures reload, and the second call puts back the shared limit
    // so that later tests see the value they expect.
    Texture::SetMasterTextureLimit(limit + 1, true);
    Texture::SetMasterTextureLimit(limit, true);
    // The streamed part runs only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    EXPECT_TRUE(atlas->IsUploaded());
    EXPECT_EQ(OrvexTest::ReadTextureTexel(atlas->GetTextureID(), 0, 70, 3), (std::array<int, 4>{200, 200, 200, 200}));
}

TEST_F(TextureAtlasTest, LargestTexturesArePlacedFirst) {
    Texture2D* atlas = NewTexture();
    Texture2D* textures[] = {Solid(8, 8, 1), Solid(32, 32, 2), Solid(16, 16, 3)};
    TextureAtlasRect rects[3];
    ASSERT_TRUE(PackTextureAtlas(atlas, 1024, 3, textures, rects, 0, 0));
    // The 32x32 texture is second in the list yet takes the origin, while its rectangle stays at
    // index 1. The atlas size is not fixed by this test, so the expected fractions are worked out
    // from it.
    ExpectRect(rects[1], 0.0f, 0.0f, 32.0f / atlas->GetDataWidth(), 32.0f / atlas->GetDataHeight());
    EXPECT_EQ(AtlasPixel(*atlas, 0, 0)[0], 2);
}

TEST_F(TextureAtlasTest, PackedRectanglesNeverOverlap) {
    Texture2D* atlas = NewTexture();
    std::vector<Texture2D*> textures;
    // The remainders give 24 different widths from 4 to 63 and heights from 4 to 48, for example
    // 41x27 for i = 1 and 18x5 for i = 2.
    for (int i = 0; i < 24; ++i) textures.push_back(Solid(4 + (i * 37) % 60, 4 + (i * 23) % 45, (uint8_t)i));
    std::vector<TextureAtlasRect> rects(textures.size());
    ASSERT_TRUE(PackTextureAtlas(atlas, 256, (int)textures.size(), textures.data(), rects.data(), 2, 0));
    const float w = (float)atlas->GetDataWidth();
    for (size_t i = 0; i < rects.size(); ++i) {
        const TextureAtlasRect& a = rects[i];
        EXPECT_GE(a.x, 0.0f);
        EXPECT_LE(a.x + a.width, 1.0f + 1e-6f);
        EXPECT_LE(a.y + a.height, 1.0f + 1e-6f);
        // Scaling back to pixels must give the source width, which shows that nothing was shrunk
        // to make the set fit.
        EXPECT_NEAR(a.width * w, (float)textures[i]->GetDataWidth(), 0.01f) << i;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const TextureAtlasRect& b = rects[j];
            // Two rectangles are apart when one ends before the other starts on either axis. The
            // slack of 1e-6 forgives rounding where edges touch; one pixel of a 256-wide atlas is
            // about 0.004, so a real overlap still fails.
            const bool apart = a.x + a.width <= b.x + 1e-6f || b.x + b.width <= a.x + 1e-6f ||
                               a.y + a.height <= b.y + 1e-6f || b.y + b.height <= a.y + 1e-6f;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST_F(TextureAtlasTest, DXTTexturesAreCopiedAsBlocks) {
    {
        Texture2D* atlas = NewTexture();
        Texture2D* textures[] = {Blocks(kTexFormatDXT1, 64, 10), Blocks(kTexFormatDXT1, 64, 100)};
        TextureAtlasRect rects[2];
        ASSERT_TRUE(PackTextureAtlas(atlas, 2048, 2, textures, rects, 0, 0));
        ASSERT_EQ(atlas->GetTextureFormat(), kTexFormatDXT1);
        const uint8_t* data = atlas->GetRawImageData();
        // Block rows of the 128-wide atlas hold 32 blocks of 8 bytes; the second texture starts at block 16.
        EXPECT_EQ(data[0], 10);
        EXPECT_EQ(data[16 * 8], 100);
        // One block row further down, the second texture is at its own block 16, as its rows are
        // 64 / 4 = 16 blocks long.
        EXPECT_EQ(data[32 * 8 + 16 * 8], 100 + 16);
    }
    {
        Texture2D* atlas = NewTexture();
        Texture2D* textures[] = {Blocks(kTexFormatDXT5, 64, 10), Blocks(kTexFormatDXT1, 64, 100)};
        TextureAtlasRect rects[2];
        ASSERT_TRUE(PackTextureAtlas(atlas, 2048, 2, textures, rects, 0, 0));
        ASSERT_EQ(atlas->GetTextureFormat(), kTexFormatDXT5);
        // Blocks of the DXT5 atlas take 16 bytes, so the second texture starts at byte 256. Its
        // DXT1 blocks have no separate alpha part: the first eight bytes become 0xFF, which
        // decodes as opaque, and the eight colour bytes follow unchanged.
        const uint8_t* expanded = atlas->GetRawImageData() + 16 * 16;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(expanded[i], 0xFF) << i;
        EXPECT_EQ(expanded[8], 100);
        EXPECT_EQ(atlas->GetRawImageData()[0], 10);
    }
}

TEST_F(TextureAtlasTest, TexturesAboveTheMaximumAreReduced) {
    {
        Texture2D* atlas = NewTexture();
        Texture2D* textures[] = {Blocks(kTexFormatDXT1, 512, 0)};
        TextureAtlasRect rects[1];
        // Halving 512 to 256 needs new pixels, which copying whole blocks cannot give, so the
        // atlas comes out as ARGB32 instead of DXT1.
        ASSERT_TRUE(PackTextureAtlas(atlas, 256, 1, textures, rects, 0, 0));
        EXPECT_EQ(atlas->GetTextureFormat(), kTexFormatARGB32);
        EXPECT_EQ(atlas->GetDataWidth(), 256);
    }
    {
        Texture2D* atlas = NewTexture();
        Texture2D* big = NewTexture();
        ASSERT_TRUE(big->InitTexture(4096, 4096, kTexFormatAlpha8, 0));
        std::memset(big->GetRawImageData(), 170, (size_t)big->GetCompleteImageSize());
        Texture2D* textures[] = {big};
        TextureAtlasRect rects[1];
        ASSERT_TRUE(PackTextureAtlas(atlas, 1024, 1, textures, rects, 0, 0));
        EXPECT_EQ(atlas->GetDataWidth(), 1024);
        EXPECT_EQ(atlas->GetDataHeight(), 1024);
        ExpectRect(rects[0], 0, 0, 1, 1);
        // The source is reduced four times a side, but being of one value it keeps 170 however it
        // is filtered. The last pixel shows that the whole atlas was filled.
        EXPECT_EQ(AtlasPixel(*atlas, 1023, 1023)[0], 170);
    }
}

TEST_F(TextureAtlasTest, TexturesShrinkAtTheMaximumUntilTheyFit) {
    Texture2D* atlas = NewTexture();
    Texture2D* textures[] = {Solid(8, 8, 1), Solid(8, 8, 2)};
    TextureAtlasRect rects[2];
    ASSERT_TRUE(PackTextureAtlas(atlas, 8, 2, textures, rects, 0, 0));
    EXPECT_EQ(atlas->GetDataWidth(), 8);
    EXPECT_EQ(atlas->GetDataHeight(), 8);
    // 8 -> 6 -> 4: two 4x4 rectangles side by side.
    ExpectRect(rects[0], 0.0f, 0.0f, 0.5f, 0.5f);
    // At 6 the pair would still need 12 pixels across or down in an atlas of 8; at 4 it fits, and
    // 4 / 8 gives 0.5.
    ExpectRect(rects[1], 0.5f, 0.0f, 0.5f, 0.5f);
}

TEST_F(TextureAtlasTest, SmallTexturesThatNeverFitFailAndLeaveTheAtlasAlone) {
    Texture2D* atlas = NewTexture();
    ASSERT_TRUE(atlas->InitTexture(2, 2, kTexFormatRGBA32, 0));
    std::vector<Texture2D*> textures;
    for (int i = 0; i < 5; ++i) textures.push_back(Solid(4, 4, (uint8_t)i));
    std::vector<TextureAtlasRect> rects(5);
    // Five 4x4 textures need 80 pixels and an 8x8 atlas has 64. Unlike the 8x8 pair above,
    // textures this small are not shrunk further, so the call fails. The 2x2 RGBA32 start makes a
    // change to the atlas visible.
    EXPECT_FALSE(PackTextures(atlas, 8, 5, textures.data(), rects.data(), 0, true, false));
    EXPECT_EQ(atlas->GetDataWidth(), 2);
    EXPECT_EQ(atlas->GetTextureFormat(), kTexFormatRGBA32);
}

TEST_F(TextureAtlasTest, ANonPowerOfTwoMaximumBoundsTheAtlas) {
    Texture2D* atlas = NewTexture();
    Texture2D* textures[] = {Solid(60, 40, 1), Solid(60, 40, 2)};
    TextureAtlasRect rects[2];
    ASSERT_TRUE(PackTextureAtlas(atlas, 100, 2, textures, rects, 0, 0));
    EXPECT_EQ(atlas->GetDataWidth(), 100);
    EXPECT_EQ(atlas->GetDataHeight(), 100);
    // Side by side the two would need 120 pixels of 100, so the second goes above the first at y
    // 40, which is 40 / 100.
    EXPECT_FLOAT_EQ(rects[1].y, 0.4f);
    // The second texture covers x 0 to 59 and y 40 to 79, so this is its last pixel.
    EXPECT_EQ(AtlasPixel(*atlas, 59, 79)[0], 2);
}

}}  // namespace ::ORVEX_FILE_ID
