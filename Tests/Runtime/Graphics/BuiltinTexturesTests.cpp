/*
 * Checks the engine's built-in textures against expected sizes, formats and pixel values, in their
 * CPU copies and, for the plain colours, also read back from the device. The suite builds the
 * textures once and its tests share them, finding them by shader name or through the getter
 * functions. One test destroys the set and builds it again, so each test looks its textures up
 * afresh instead of keeping pointers from another.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GLES/TextureLevelsGLES.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

class BuiltinTexturesTest : public testing::Test {
protected:
    // Runs once for the whole suite: the texture world starts first, then Quillet, and the
    // textures are created last.
    static void SetUpTestSuite() {
        OrvexTest::StartTextureWorld();
        Quillet::InitQuillet();
        InitializeBuiltinTextures();
    }
    static void TearDownTestSuite() { CleanupBuiltinTextures(); }

    // The texture registered under a built-in shader texture name.
    static Texture* Registered(const char* name) {
        // The lookup goes from name to index, from index to texture environment, and from its
        // texture ID to the object. An unknown name or an empty environment gives null, which
        // callers must check.
        int index = -1;
        if (!FindBuiltinTexEnvParam(name, index)) return nullptr;
        Quillet::TexEnv* builtin = Quillet::GetBuiltinTexEnv(index);
        return builtin != nullptr ? TextureIDRegistry::Find(builtin->GetTextureId()) : nullptr;
    }
    static Texture2D* Registered2D(const char* name) { return dynamic_cast<Texture2D*>(Registered(name)); }
    static const uint8_t* Pixel(const Texture2D& texture, int x, int y) {
        // Rows are taken as tightly packed. In a 4 x 4 RGBA32 texture, pixel (3, 3) starts at byte
        // (3 * 4 + 3) * 4 = 60, the last pixel of the 64 bytes.
        return texture.GetRawImageData() + (size_t)(y * texture.GetDataWidth() + x) * GetBytesPerPixel(texture.GetTextureFormat());
    }
};

TEST_F(BuiltinTexturesTest, ColourTexturesHaveTheirSizesAndPixels) {
    struct Case {
        const char* name;
        uint8_t pixel[4];
        bool mipMap;
    };
    // Red is the one entry here with mip maps, and its alpha is 0, not 255. Both spellings of gray
    // must be registered.
    const Case cases[] = {
        {"white", {255, 255, 255, 255}, false}, {"black", {0, 0, 0, 0}, false}, {"red", {255, 0, 0, 0}, true},
        {"gray", {127, 127, 127, 127}, false},  {"grey", {127, 127, 127, 127}, false},
        {"bump", {127, 127, 255, 127}, false},  {"lightmap", {0, 0, 0, 0}, false},
        {"orvex_LightmapThird", {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Texture2D* texture = Registered2D(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->GetDataWidth(), 4) << c.name;
        EXPECT_EQ(texture->GetDataHeight(), 4) << c.name;
        EXPECT_EQ(texture->GetTextureFormat(), kTexFormatRGBA32) << c.name;
        EXPECT_EQ(texture->HasMipMap(), c.mipMap) << c.name;
        EXPECT_EQ(texture->GetAnisoLevel(), 0) << c.name;
        EXPECT_EQ(texture->GetHideFlags(), 13) << c.name;
        EXPECT_EQ(std::memcmp(Pixel(*texture, 3, 3), c.pixel, 4), 0) << c.name;
        // The CPU copy was compared above; this reads the uploaded texel, so a failed or wrong
        // upload shows even when the raw data is right.
        EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 2, 1),
                  (std::array<int, 4>{c.pixel[0], c.pixel[1], c.pixel[2], c.pixel[3]}))
            << c.name;
    }
    EXPECT_EQ(GetWhiteTexture(), Registered2D("white"));
    EXPECT_EQ(GetBlackTextureID(), GetBlackTexture()->GetTextureID());
}

TEST_F(BuiltinTexturesTest, RegistrationStoresTexelSizeVectors) {
    int vector = -1;
    ASSERT_TRUE(FindBuiltinVectorParam("grayscaleRamp_TexelSize", vector));
    const Vector4f& texel = GetGfxDevice().GetBuiltinParamValues().GetVectorParam(vector);
    // The vector holds 1/width, 1/height, width and height, here for a 256 x 2 ramp.
    EXPECT_FLOAT_EQ(texel.x, 1.0f / 256);
    EXPECT_FLOAT_EQ(texel.y, 0.5f);
    EXPECT_FLOAT_EQ(texel.z, 256.0f);
    EXPECT_FLOAT_EQ(texel.w, 2.0f);
}

TEST_F(BuiltinTexturesTest, GreyRampRunsAcrossBothRowsClamped) {
    Texture2D* ramp = Registered2D("greyscaleRamp");
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp, Registered2D("grayscaleRamp"));
    EXPECT_EQ(ramp->GetWrapMode(), 1);
    for (int row = 0; row < 2; ++row) {
        for (int x : {0, 100, 255}) {
            const uint8_t expected[4] = {(uint8_t)x, (uint8_t)x, (uint8_t)x, (uint8_t)x};
            EXPECT_EQ(std::memcmp(Pixel(*ramp, x, row), expected, 4), 0) << x << "," << row;
        }
    }
}

TEST_F(BuiltinTexturesTest, HaloAndAttenuationFalloffs) {
    Texture2D* halo = GetHaloTexture();
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->GetTextureFormat(), kTexFormatAlpha8);
    EXPECT_EQ(halo->GetWrapMode(), 1);
    EXPECT_EQ(*Pixel(*halo, 32, 32), 255);
    // The centre is fully opaque and the corners must reach exactly 0, because clamping repeats
    // the edge pixels outside the texture.
    for (int x : {0, 63})
        for (int y : {0, 63}) EXPECT_EQ(*Pixel(*halo, x, y), 0) << x << "," << y;

    Texture2D* attenuation = GetAttenuationTexture();
    ASSERT_NE(attenuation, nullptr);
    EXPECT_EQ(attenuation->GetDataWidth(), 1024);
    EXPECT_EQ(attenuation->GetDataHeight(), 1);
    // The format depends on what the device supports, so the expected values below come in a
    // 16-bit and an 8-bit column.
    const bool wide = gGraphicsCaps.textureFormats[kTexFormatLuminanceAlpha16];
    EXPECT_EQ(attenuation->GetTextureFormat(), wide ? kTexFormatLuminanceAlpha16 : kTexFormatAlpha8);
    struct Case {
        int column, wide, narrow;
    };
    // Both columns describe one falloff at different precision: at column 512, 4854 / 65535 * 255
    // is about 18.9, which rounds to 19. At the far end 7 becomes 0.
    for (const Case& c : {Case{0, 65535, 255}, Case{512, 4854, 19}, Case{1023, 7, 0}}) {
        int value = 0;
        if (wide) {
            uint16_t stored = 0;
            // Copying the two bytes avoids reading a 16-bit value through a byte pointer.
            std::memcpy(&stored, Pixel(*attenuation, c.column, 0), 2);
            value = stored;
        } else {
            value = *Pixel(*attenuation, c.column, 0);
        }
        EXPECT_EQ(value, wide ? c.wide : c.narrow) << c.column;
    }
}

TEST_F(BuiltinTexturesTest, RandomRotationComesFromTheSeededGenerator) {
    Texture2D* rotation = Registered2D("orvex_RandomRotation16");
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(rotation->GetDataWidth(), 16);
    // The first output of xorshift128 from the state of seed 0.
    uint32_t x = 0, w = 0x714ACB3Fu;
    // With x at 0, t is 0 as well, so w becomes w ^ (w >> 19), which is 0x714AC516.
    const uint32_t t = x ^ (x << 11);
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    uint32_t bits = 0x34000001u;
    float k = 0.0f;
    std::memcpy(&k, &bits, 4);
    // The low 23 bits are scaled to a fraction of a full turn. Here they are 4900118, about 0.584
    // of a turn or 3.67 radians, so the first three bytes are 17, 192 and 63.
    const float angle = (float)(w & 0x7FFFFFu) * k * 6.2831855f;
    // Maps -1..1 to 0..255, rounding to the nearest byte.
    auto q = [](float v) { return (int)(std::min(std::max(v * 0.5f + 0.5f, 0.0f), 1.0f) * 255.0f + 0.5f); };
    const uint8_t* first = Pixel(*rotation, 0, 0);
    EXPECT_EQ(first[0], q(std::cos(angle)));
    EXPECT_EQ(first[1], q(-std::sin(angle)));
    EXPECT_EQ(first[2], q(std::sin(angle)));
    EXPECT_EQ(first[3], first[0]);
    // Every pixel is a rotation: its cosine and sine lie on the unit circle.
    for (int i = 0; i < 256; ++i) {
        const uint8_t* p = Pixel(*rotation, i % 16, i / 16);
        // Undoes the byte mapping. Rounding moves each component slightly, hence the tolerance on
        // the circle.
        const float c = p[0] / 127.5f - 1.0f, s = p[2] / 127.5f - 1.0f;
        EXPECT_NEAR(c * c + s * s, 1.0f, 0.02f) << i;
        // These bytes hold -sin and sin, which mirror each other around 127.5, so they add up to
        // 255 give or take one rounding step.
        EXPECT_NEAR(p[1] + p[2], 255, 1) << i;
    }
}

TEST_F(BuiltinTexturesTest, DefaultTexturesByDimension) {
    const TextureID default2D = GetDefaultTextureID(2);
    ASSERT_NE(default2D, 0);
    // Dimension 5 shares the 2D default, while 0 and 1 have no default and give ID 0.
    EXPECT_EQ(GetDefaultTextureID(5), default2D);
    EXPECT_EQ(GetDefaultTextureID(0), 0);
    EXPECT_EQ(GetDefaultTextureID(1), 0);
    Texture2D* texture = dynamic_cast<Texture2D*>(TextureIDRegistry::Find(default2D));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetDataWidth(), 16);
    EXPECT_EQ(*Pixel(*texture, 15, 15), 128);

    Texture* cube = TextureIDRegistry::Find(GetDefaultTextureID(4));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetDimension(), 4);
    EXPECT_EQ(cube->GetDataWidth(), 1);
    EXPECT_EQ(cube->GetWrapMode(), 1);

    // Without volume textures the volume slot and the dither mask stay empty.
    const bool volumes = HasVolumeTextureSupport();
    // Compared with the capability instead of a fixed answer, so the test holds on devices with
    // and without volume textures.
    EXPECT_EQ(GetDefaultTextureID(3) != 0, volumes);
    int dither = -1;
    ASSERT_TRUE(FindBuiltinTexEnvParam("_DitherMaskLOD", dither));
    EXPECT_EQ(Quillet::GetBuiltinTexEnv(dither)->GetTextureId() != 0, volumes);
}

TEST_F(BuiltinTexturesTest, UnboundEnvironmentsResolveTheDefaultTexture) {
    Quillet::TexEnv unbound(Quillet::kTexDim2D);
    TexEnvData data;
    // The environment was given a dimension but no texture, so the ID written to data must be the
    // default for that dimension.
    unbound.PrepareData(0, -1, nullptr, data);
    EXPECT_EQ(data.textureId, GetDefaultTextureID(2));
    Quillet::TexEnv cube(Quillet::kTexDimCube);
    // Reuses data, so the cube's ID has to replace the 2D one left by the previous call.
    cube.PrepareData(0, -1, nullptr, data);
    EXPECT_EQ(data.textureId, GetDefaultTextureID(4));
}

TEST_F(BuiltinTexturesTest, SecondInitializationDoesNothing) {
    // The ID is taken before the second call, so a set built anew under other IDs would be
    // noticed.
    const TextureID white = GetWhiteTexture()->GetTextureID();
    InitializeBuiltinTextures();
    EXPECT_EQ(GetWhiteTexture()->GetTextureID(), white);
}

TEST_F(BuiltinTexturesTest, CreatingTheTexturesLogsNothingAndTheFalloffConvertsToItsAlpha) {
    // Initialization does nothing while the textures exist, so they must be destroyed first for
    // the creation to run under the log capture. The rebuilt set stays for the suite's teardown.
    CleanupBuiltinTextures();
    {
        OrvexTest::LogCapture log;
        InitializeBuiltinTextures();
        for (const OrvexTest::LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    }
    // A device without native luminance-alpha converts the falloff to its alpha bytes.
    Texture2D& attenuation = *GetAttenuationTexture();
    // The conversion below takes two-byte source pixels, so the test stops here for a one-byte
    // falloff.
    ASSERT_EQ(attenuation.GetTextureFormat(), kTexFormatLuminanceAlpha16);
    WorkBuffer work;
    const uint8_t* alpha = ConvertLevel(kTexFormatLuminanceAlpha16, kTexFormatAlpha8, attenuation.GetRawImageData(), 1024, 1, work);
    ASSERT_NE(alpha, nullptr);
    struct Case {
        int column, alpha;
    };
    // The alpha is the upper byte of the 16-bit value: 4854 is 18 * 256 + 246, giving 18, where
    // the directly built 8-bit texture rounds to 19.
    for (const Case& c : {Case{0, 255}, Case{512, 18}, Case{1023, 0}}) EXPECT_EQ(alpha[c.column], c.alpha) << c.column;
}

}}  // namespace ::ORVEX_FILE_ID
