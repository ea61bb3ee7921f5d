/*
 * These tests drive cube maps and volume textures through creation, upload, cloning and mip
 * rebuilding, and check sizes, pixels and the exact messages logged when a request is refused.
 * Pixel tests fill the CPU copy with one byte value per face or level, so the expected texel or
 * mip value is simply that byte. InitTexture comes first in each test, since later calls work on
 * the storage it sets up. Tests of errors open a LogCapture before the call that should log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

// Compares whole messages, so a message that merely contains the text does not count.
bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
    for (const auto& message : log.Get())
        if (message.message == text) return true;
    return false;
}

class VolumeAndCubeTest : public OrvexTest::TextureObjectTest {};

TEST_F(VolumeAndCubeTest, CubemapFacesMustBeSquarePowersOfTwo) {
    OrvexTest::LogCapture log;
    Cubemap* cube = New<Cubemap>(kClassCubemap);
    EXPECT_FALSE(cube->InitTexture(64, 32, kTexFormatRGBA32, 0, 6, 0));
    EXPECT_TRUE(Logged(log, "Cubemap faces must be square"));
    // 48 x 48 passes the square check, which leaves the power of two check to refuse it.
    EXPECT_FALSE(cube->InitTexture(48, 48, kTexFormatRGBA32, 0, 6, 0));
    EXPECT_TRUE(Logged(log, "Texture has non-power of two size"));
    // The same object can be initialised after refused attempts. The image count argument is 1
    // here, yet the cube map must still report six images.
    ASSERT_TRUE(cube->InitTexture(64, 64, kTexFormatRGBA32, 0, 1, 0));
    EXPECT_EQ(cube->GetImageCount(), 6);
    EXPECT_EQ(cube->GetDimension(), 4);
}

TEST_F(VolumeAndCubeTest, CubemapUploadsItsSixFacesClamped) {
    Cubemap* cube = New<Cubemap>(kClassCubemap);
    ASSERT_TRUE(cube->InitTexture(2, 2, kTexFormatRGBA32, 0, 6, 0));
    for (int face = 0; face < 6; ++face)
        std::memset(cube->GetRawImageData(face), 40 * (face + 1), (size_t)cube->GetCompleteImageSize());
    // Wrap mode 0 is requested before the upload, and mode 1 must be read back after it.
    cube->SetWrapMode(0);
    cube->UpdateImageData();
    ASSERT_TRUE(cube->IsUploaded());
    EXPECT_EQ(cube->GetWrapMode(), 1);
    for (int face = 0; face < 6; ++face) {
        // The fill wrote the same byte to all four channels, so face 2 reads 120 in each. The
        // largest value, 240 for face 5, still fits in a byte.
        const int v = 40 * (face + 1);
        EXPECT_EQ(OrvexTest::ReadCubemapFaceTexel(cube->GetTextureID(), face, 1, 1), (std::array<int, 4>{v, v, v, v})) << face;
    }
}

// A cube map's copy keeps its faces when it is readable, and its size and format without pixels
// when it dropped them at its upload; neither copy reports an error.
TEST_F(VolumeAndCubeTest, ACubemapCopyCarriesWhatTheCubemapKept) {
    for (const bool readable : {true, false}) {
        OrvexTest::LogCapture log;
        Cubemap* cube = New<Cubemap>(kClassCubemap);
        ASSERT_TRUE(cube->InitTexture(2, 2, kTexFormatRGBA32, 0, 6, 0));
        for (int face = 0; face < 6; ++face)
            std::memset(cube->GetRawImageData(face), 30 * (face + 1), (size_t)cube->GetCompleteImageSize());
        // Readability has to be set before UpdateImageData, because the upload is the point where
        // a non-readable cube map drops its pixels.
        cube->SetIsReadable(readable);
        cube->UpdateImageData();
        ASSERT_EQ(cube->HasImageData(), readable);

        Cubemap* clone = static_cast<Cubemap*>(CloneObject(*cube));
        ASSERT_NE(clone, nullptr);
        EXPECT_TRUE(log.Get().empty()) << (log.Get().empty() ? "" : log.Get()[0].message);
        EXPECT_EQ(clone->GetDataWidth(), 2) << readable;
        EXPECT_EQ(clone->GetImageCount(), 6) << readable;
        EXPECT_EQ(clone->GetDimension(), 4) << readable;
        EXPECT_EQ(clone->HasImageData(), readable);
        if (readable) {
            // Face 5 was filled with 30 * 6 = 180. Reading it from the clone's own texture id
            // shows that the copy was uploaded too, not just its CPU data.
            EXPECT_EQ(OrvexTest::ReadCubemapFaceTexel(clone->GetTextureID(), 5, 1, 1), (std::array<int, 4>{180, 180, 180, 180}));
        }
        // The clone comes from CloneObject rather than New, so the test destroys it itself in each
        // round.
        Object::DestroySingleObject(clone);
    }
}

TEST_F(VolumeAndCubeTest, CubemapMipsNeedSixUncompressedFaces) {
    OrvexTest::LogCapture log;
    Cubemap* cube = New<Cubemap>(kClassCubemap);
    ASSERT_TRUE(cube->InitTexture(4, 4, kTexFormatDXT1, kTextureInitMipMap, 6, 0));
    cube->RebuildMipMaps();
    EXPECT_TRUE(Logged(log, "Rebuilding mipmaps of compressed textures is not supported"));
    ASSERT_TRUE(cube->InitTexture(4, 4, kTexFormatRGBA32, kTextureInitMipMap, 6, 0));
    // 64 bytes are exactly the 4 x 4 level at four bytes a pixel. The smaller levels stay
    // unwritten, so their values can only come from the rebuild.
    for (int face = 0; face < 6; ++face) std::memset(cube->GetRawImageData(face), face * 10, 64);
    cube->RebuildMipMaps();
    for (int face = 0; face < 6; ++face) {
        // Skips the first two levels, 64 + 16 = 80 bytes, to reach the 1 x 1 level. Averaging a
        // uniform face must give that face's value again.
        const uint8_t* smallest = cube->GetRawImageData(face) + ComputeMipchainSize(4, 4, kTexFormatRGBA32, 2);
        EXPECT_EQ(smallest[0], face * 10) << face;
    }
}

TEST_F(VolumeAndCubeTest, Texture3DInitChecksInOrder) {
    OrvexTest::LogCapture log;
    Texture3D* volume = New<Texture3D>(kClassTexture3D);
    // Depth 1024 is accepted while 2048 is refused below. This success also sets the state that
    // the failing cases must leave alone.
    EXPECT_TRUE(volume->InitTexture(32, 32, 1024, kTexFormatRGBA32, false));
    EXPECT_EQ(volume->GetDataSize(), 32u * 32u * 1024u * 4u);
    struct Case {
        int width, height, depth, format;
        const char* message;
    };
    // The third case breaks two rules, size and format, and must report the size, which fixes the
    // order of those checks. A width of -4 must give the power of two message rather than the
    // range one.
    const Case cases[] = {
        {32, 32, 2048, kTexFormatRGBA32, "Texture3D has out of range width / height / depth"},
        {32, 32, 32, kTexFormatDXT1, "Invalid texture format for Texture3D"},
        {24, 32, 32, kTexFormatDXT1, "Texture3D has non-power of two size"},
        {-4, 32, 32, kTexFormatRGBA32, "Texture3D has non-power of two size"},
    };
    for (const Case& c : cases) {
        // Clearing for each case lets the count below prove that one refusal logs exactly one
        // message.
        log.Clear();
        EXPECT_FALSE(volume->InitTexture(c.width, c.height, c.depth, c.format, false)) << c.message;
        EXPECT_TRUE(Logged(log, c.message)) << c.message;
        EXPECT_EQ(log.Get().size(), 1u) << c.message;
        EXPECT_EQ(volume->GetDataDepth(), 1024);
    }
}

TEST_F(VolumeAndCubeTest, Texture3DMipChainSizeAndContents) {
    Texture3D* volume = New<Texture3D>(kClassTexture3D);
    ASSERT_TRUE(volume->InitTexture(4, 4, 2, kTexFormatAlpha8, true));
    // One byte per voxel: 4 x 4 x 2 = 32, then 2 x 2 x 1 = 4, then 1. Depth halves along with
    // width and height, and stops at 1.
    EXPECT_EQ(volume->GetDataSize(), 32u + 4u + 1u);
    EXPECT_EQ(volume->CountMipmaps(), 3);
    EXPECT_EQ(volume->GetImageData()[36], 0xCD);
    // Only level 0 is written. Offsets 32 and 36 are the first bytes of levels 1 and 2, so a 90
    // there shows that UpdateImageData(true) rebuilt the chain.
    std::memset(volume->GetImageData(), 90, 32);
    volume->UpdateImageData(true);
    EXPECT_EQ(volume->GetImageData()[32], 90);
    EXPECT_EQ(volume->GetImageData()[36], 90);
    Image slice(4, 4, kTexFormatAlpha8);
    EXPECT_TRUE(volume->ExtractImage(slice, 0));
    EXPECT_EQ(slice.GetPixels()[0], 90);
    // The OpenGL ES 2.0 device has no volume textures: nothing is uploaded.
    EXPECT_EQ(volume->IsUploaded(), HasVolumeTextureSupport());
}

// The OpenGL ES 2.0 device keeps no copy of a volume texture, so its settings go nowhere, silently.
TEST_F(VolumeAndCubeTest, Texture3DSettingsOnADeviceWithoutVolumeTexturesLogNothing) {
    Texture3D* volume = New<Texture3D>(kClassTexture3D);
    ASSERT_TRUE(volume->InitTexture(4, 4, 2, kTexFormatRGBA32, false));
    volume->UpdateImageData(false);
    // Capture starts after creation and upload, so only the three setters can fill the log.
    OrvexTest::LogCapture log;
    volume->SetFilterMode(kTexFilterNearest);
    volume->SetAnisoLevel(4);
    volume->SetWrapMode(kTexWrapClamp);
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

}}  // namespace ::ORVEX_FILE_ID
