#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

struct UploadCase {
    const char* name;
    int format;
    std::vector<uint8_t> block;  // repeated over the 8 x 8 level
    std::array<int, 4> expected[4];  // texels (0..3, 5) of the reference image
};

// Hand-built levels of formats the device lacks upload through the software decoder and read back
// through a framebuffer as their reference pixels. DXT, which Mesa has, is taken away from the
// device's format table for its case (levels uploaded compressed cannot be attached to a
// framebuffer).
TEST(CompressedTextureUpload, LevelsReadBackAsTheirReferencePixels) {
    OrvexTest::StartTextureWorld();
    const UploadCase cases[] = {
        // Opaque black and white end points, modulation values 0..3 along each row.
        {"PVRTC 4-bit", kTexFormatPVRTC_RGB4, {0xE4, 0xE4, 0xE4, 0xE4, 0x00, 0x80, 0xFF, 0xFF},
         {{0, 0, 0, 255}, {95, 95, 95, 255}, {159, 159, 159, 255}, {255, 255, 255, 255}}},
        // Individual mode: (136,136,136) with table {2,8} in columns 0-1 and (255,0,0) with
        // {47,183} in columns 2-3; row 1 of the block uses index 1 (+8 / +183).
        {"ETC2", kTexFormatETC2_RGB, {0x8F, 0x80, 0x80, 0x1C, 0x00, 0x00, 0x22, 0x22},
         {{144, 144, 144, 255}, {144, 144, 144, 255}, {255, 183, 183, 255}, {255, 183, 183, 255}}},
        // Red and blue end points, palette entry x in column x.
        {"DXT1", kTexFormatDXT1, {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4},
         {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}}},
    };
    for (const UploadCase& c : cases) {
        OrvexTest::LogCapture log;
        Texture2D* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        texture->Reset();
        ASSERT_TRUE(texture->InitTexture(8, 8, c.format, 0));
        const size_t size = size_t(texture->GetCompleteImageSize());
        ASSERT_EQ(size % c.block.size(), 0u);
        for (size_t at = 0; at < size; at += c.block.size())
            std::memcpy(texture->GetRawImageData() + at, c.block.data(), c.block.size());
        const bool native = gGraphicsCaps.textureFormats[c.format];
        gGraphicsCaps.textureFormats[c.format] = false;
        texture->UpdateImageData();
        gGraphicsCaps.textureFormats[c.format] = native;
        ASSERT_TRUE(texture->IsUploaded()) << c.name;
        for (int x = 0; x < 4; ++x) {
            const std::array<int, 4> texel = OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, x, 5);
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_NEAR(texel[ch], c.expected[x][ch], 2) << c.name << " x " << x << " channel " << ch;
        }
        Object::DestroySingleObject(texture);
    }
}

}}  // namespace ::ORVEX_FILE_ID
