/*
 * Sends textures through their binary form and back, and checks that damaged bytes are refused.
 * Apart from the type tree test, the tests write a valid texture with SerializeTest::WriteToBytes
 * and read the bytes into a fresh object, either unchanged or after WriteInt has overwritten
 * fields at fixed offsets. Those offsets hold only while the texture has no name and the fields
 * keep the order that the type tree test pins down. A refused read has to leave the object empty,
 * not half filled, so that a later upload finds nothing to send.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"
#include "Runtime/Serialize/TypeTreeTransfer.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using Bytes = dynamic_array<uint8_t>;

// Byte offsets of the fields of an unnamed texture's binary form.
enum Texture2DOffset {
    // The empty name leaves just its 4-byte length, so the width starts at 4. Three one-byte flags
    // sit at 20 to 22 and are padded to 24, where the image count begins. The settings take 16
    // bytes from 32, which puts the wrap mode at 44; two more ints follow, then the byte count at
    // 56.
    kWidth2D = 4, kHeight2D = 8, kCompleteSize2D = 12, kFormat2D = 16, kMipMap2D = 20, kImageCount2D = 24,
    kDimension2D = 28, kFilter2D = 32, kWrap2D = 44, kByteCount2D = 56, kData2D = 60
};
// One flag at 20 is padded to 24, and the settings fill 28 to 43 after the data size, so the byte
// count lands at 44.
enum Texture3DOffset { kWidth3D = 4, kDepth3D = 12, kFormat3D = 16, kDataSize3D = 24, kByteCount3D = 44, kData3D = 48 };

// Copies the bytes in the machine's own order, with no demand on alignment. There is no bounds
// check: four bytes must exist from the offset on.
int32_t ReadInt(const Bytes& bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

void WriteInt(Bytes& bytes, size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); }

class TextureReadTest : public OrvexTest::TextureObjectTest {};

// Runs the texture's own Transfer against a TypeTreeTransfer, so the tree records the fields that
// reading and writing visit. The Begin and End calls supply the root node that the fields hang
// from.
template <class T>
void BuildTypeTree(T& texture, TypeTree& tree) {
    TypeTreeTransfer transfer(tree, 0, &texture, sizeof(T));
    transfer.BeginTransfer("Base", T::GetClassStringStatic(), &texture, 0);
    texture.Transfer(transfer);
    transfer.EndTransfer();
}

// "name type" of each top-level field, in order; " |" marks an alignment after the field.
template <class T>
std::string DescribeFields(T& texture) {
    TypeTree tree;
    BuildTypeTree(texture, tree);
    std::string text;
    for (const TypeTree& child : tree.m_Children)
        text += std::string(child.m_Name.c_str()) + " " + child.m_Type.c_str() + (child.m_MetaFlag & 0x4000 ? " |" : "") + "\n";
    return text;
}

// Adding, removing or moving a field changes these strings, and the byte offsets at the top of the
// file have to change with them.
TEST_F(TextureReadTest, TypeTreesDeclareTheSerializedFieldsInOrder) {
    Texture2D* texture = New<Texture2D>(kClassTexture2D);
    EXPECT_EQ(DescribeFields(*texture),
              "m_Name string\nm_Width int\nm_Height int\nm_CompleteImageSize int\nm_TextureFormat int\n"
              "m_MipMap bool\nm_IsReadable bool\nm_ReadAllowed bool |\nm_ImageCount int\n"
              "m_TextureDimension int\nm_TextureSettings GLTextureSettings\nm_LightmapFormat int\n"
              "m_ColorSpace int\nimage data TypelessData |\n");
    Texture3D* volume = New<Texture3D>(kClassTexture3D);
    EXPECT_EQ(DescribeFields(*volume),
              "m_Name string\nm_Width int\nm_Height int\nm_Depth int\nm_Format unsigned int\nm_MipMap bool |\n"
              "m_DataSize unsigned int\nm_TextureSettings GLTextureSettings\nimage data TypelessData |\n");
    TypeTree tree;
    BuildTypeTree(*texture, tree);
    // DescribeFields lists top-level fields only, so a field inside the settings is looked up by
    // its path.
    const TypeTree* filter = FindByPath(tree, "m_TextureSettings.m_WrapMode");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->m_ByteSize, 4);
}

TEST_F(TextureReadTest, Texture2DRoundTripsAndUploadsAfterReading) {
    Texture2D* source = New<Texture2D>(kClassTexture2D);
    // With mips, 4x2 RGBA32 holds levels of 4x2, 2x1 and 1x1 pixels: 32 + 8 + 4 = 44 bytes.
    ASSERT_TRUE(source->InitTexture(4, 2, kTexFormatRGBA32, kTextureInitMipMap));
    uint8_t* data = source->GetRawImageData();
    // Neighbouring bytes differ, so a shifted copy would show. The cast wraps values past 255,
    // which the 44 bytes reach.
    for (int i = 0; i < source->GetCompleteImageSize(); ++i) data[i] = (uint8_t)(i * 7);
    source->SetFilterMode(2);
    const Bytes bytes = SerializeTest::WriteToBytes(*source);
    ASSERT_EQ(ReadInt(bytes, kWidth2D), 4);
    ASSERT_EQ(ReadInt(bytes, kByteCount2D), source->GetCompleteImageSize());

    Texture2D* copy = New<Texture2D>(kClassTexture2D);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(*copy, bytes);
    EXPECT_FALSE(result.corrupt);
    // The read has to consume the stream exactly; stopping short or running on would upset
    // whatever object followed in a file.
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_EQ(copy->GetDataWidth(), 4);
    EXPECT_EQ(copy->GetDataHeight(), 2);
    EXPECT_TRUE(copy->HasMipMap());
    EXPECT_EQ(copy->GetFilterMode(), 2);
    EXPECT_EQ(copy->GetGLWidth(), 4);
    EXPECT_FLOAT_EQ(copy->GetTexelSizeY(), 0.5f);
    ASSERT_TRUE(copy->HasImageData());
    EXPECT_EQ(std::memcmp(copy->GetRawImageData(), data, (size_t)source->GetCompleteImageSize()), 0);
    // Reading only fills memory; the upload happens here, which is why the device texel is checked
    // afterwards.
    copy->FinishLoad(kAwakeFromRead);
    ASSERT_TRUE(copy->IsUploaded());
    // Texel (1, 0) is bytes 4 to 7 of the data: 4 * 7 = 28, then 35, 42 and 49.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(copy->GetTextureID(), 0, 1, 0), (std::array<int, 4>{28, 35, 42, 49}));
    // An equal size shows that the copy still holds its pixels after the upload.
    EXPECT_EQ(SerializeTest::WriteToBytes(*copy).size(), bytes.size());
}

// The valid texture is 4x4 RGBA32 with one level, 64 bytes. Each case breaks one field, so the
// others contradict it: RGB24 would need 48 bytes, a mip chain 64 + 16 + 4 = 84, and two images
// 128.
TEST_F(TextureReadTest, Texture2DReadRefusesDataThatDoesNotMatchItsFields) {
    Texture2D* source = New<Texture2D>(kClassTexture2D);
    ASSERT_TRUE(source->InitTexture(4, 4, kTexFormatRGBA32, 0));
    const Bytes valid = SerializeTest::WriteToBytes(*source);
    const int size = source->GetCompleteImageSize();
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
    };
    const Case cases[] = {
        {"width over 10000", kWidth2D, 10001},
        {"negative height", kHeight2D, -1},
        {"invalid format", kFormat2D, 37},
        {"another format", kFormat2D, kTexFormatRGB24},
        {"stored image size", kCompleteSize2D, size + 4},
        {"mip flag without a chain", kMipMap2D, 1},
        {"two images", kImageCount2D, 2},
        {"negative image count", kImageCount2D, -6},
        {"unknown dimension", kDimension2D, 7},
        {"byte count past the end", kByteCount2D, 0x7FFFFFFF},
        {"short byte count", kByteCount2D, size - 16},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next, and the new log
        // capture does the same for messages.
        Bytes bytes(valid);
        WriteInt(bytes, c.offset, c.value);
        OrvexTest::LogCapture log;
        Texture2D* texture = New<Texture2D>(kClassTexture2D);
        SerializeTest::ReadFromBytes(*texture, bytes);
        EXPECT_FALSE(texture->HasImageData()) << c.what;
        // The size and image count go back to 0 along with the pixels, so no caller can trust a
        // size that has no data behind it.
        EXPECT_EQ(texture->GetDataWidth(), 0) << c.what;
        EXPECT_EQ(texture->GetImageCount(), 0) << c.what;
        ASSERT_FALSE(log.Get().empty()) << c.what;
        EXPECT_EQ(log.Get().front().mode, kLogModeError) << c.what;
        // Finishing the load of a refused texture is still allowed, but must not create a device
        // texture.
        texture->FinishLoad(kAwakeFromRead);
        EXPECT_FALSE(texture->IsUploaded()) << c.what;
    }
    // Images of no bytes cannot carry any image count.
    for (int format : {38, (int)kTexFormatRGBA32}) {
        Bytes bytes(valid);
        WriteInt(bytes, kFormat2D, format);
        WriteInt(bytes, kCompleteSize2D, 0);
        // With 0 bytes per image, any count multiplied by the image size still equals the stored
        // byte count of 0, so comparing sizes cannot catch this count.
        WriteInt(bytes, kImageCount2D, 0x41000001);
        WriteInt(bytes, kByteCount2D, 0);
        // At 4x4, RGBA32 would need 64 bytes and fail on its stored size of 0 instead; a width of
        // 0 makes the empty image consistent.
        if (format == kTexFormatRGBA32) WriteInt(bytes, kWidth2D, 0);
        OrvexTest::LogCapture log;
        Texture2D* texture = New<Texture2D>(kClassTexture2D);
        SerializeTest::ReadFromBytes(*texture, bytes);
        EXPECT_EQ(texture->GetImageCount(), 0) << format;
        EXPECT_FALSE(log.Get().empty()) << format;
    }
}

// Settings out of range are no reason to refuse a texture: filter 9 becomes 2, wrap -4 becomes 0,
// and the pixels stay.
TEST_F(TextureReadTest, SamplingSettingsAreClampedWhenRead) {
    Texture2D* source = New<Texture2D>(kClassTexture2D);
    ASSERT_TRUE(source->InitTexture(2, 2, kTexFormatAlpha8, 0));
    Bytes bytes = SerializeTest::WriteToBytes(*source);
    WriteInt(bytes, kFilter2D, 9);
    WriteInt(bytes, kWrap2D, -4);
    Texture2D* texture = New<Texture2D>(kClassTexture2D);
    SerializeTest::ReadFromBytes(*texture, bytes);
    EXPECT_EQ(texture->GetFilterMode(), 2);
    EXPECT_EQ(texture->GetWrapMode(), 0);
    EXPECT_TRUE(texture->HasImageData());
}

TEST_F(TextureReadTest, CubemapReadNeedsSixSquareFaces) {
    Cubemap* source = New<Cubemap>(kClassCubemap);
    ASSERT_TRUE(source->InitTexture(4, 4, kTexFormatRGBA32, 0, 1, 0));
    ASSERT_EQ(source->GetImageCount(), 6);
    const Bytes valid = SerializeTest::WriteToBytes(*source);
    // The complete image size counts one face, 4 * 4 * 4 = 64 bytes, so the six faces store 384.
    const int face = source->GetCompleteImageSize();

    Cubemap* copy = New<Cubemap>(kClassCubemap);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(*copy, valid).corrupt);
    EXPECT_EQ(copy->GetImageCount(), 6);
    EXPECT_EQ(copy->GetSourceTextures().size(), 6u);
    ASSERT_TRUE(copy->HasImageData());

    // Five faces whose bytes match their count still do not make a cube map.
    Bytes five(valid);
    // The Texture2D offsets are used on a cubemap's bytes, so its leading fields must keep the
    // same layout.
    WriteInt(five, kImageCount2D, 5);
    WriteInt(five, kByteCount2D, face * 5);
    OrvexTest::LogCapture log;
    Cubemap* refused = New<Cubemap>(kClassCubemap);
    SerializeTest::ReadFromBytes(*refused, five);
    EXPECT_FALSE(refused->HasImageData());
    EXPECT_EQ(refused->GetImageCount(), 0);
    // Uploads directly, without FinishLoad, to show that the upload itself copes with a cubemap
    // that has no faces.
    refused->UploadTexture(true);
    EXPECT_FALSE(refused->IsUploaded());
}

TEST_F(TextureReadTest, Texture3DReadChecksItsSizes) {
    Texture3D* source = New<Texture3D>(kClassTexture3D);
    ASSERT_TRUE(source->InitTexture(4, 4, 2, kTexFormatAlpha8, true));
    // Depth halves along with the sides: 4x4x2 gives 32 bytes, 2x2x1 gives 4 and 1x1x1 gives 1, in
    // all 37.
    ASSERT_EQ(source->GetDataSize(), 37u);
    for (uint32_t i = 0; i < 37; ++i) source->GetImageData()[i] = (uint8_t)i;
    const Bytes valid = SerializeTest::WriteToBytes(*source);
    ASSERT_EQ(ReadInt(valid, kByteCount3D), 37);

    Texture3D* copy = New<Texture3D>(kClassTexture3D);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(*copy, valid).corrupt);
    ASSERT_EQ(copy->GetDataSize(), 37u);
    EXPECT_EQ(copy->GetDataDepth(), 2);
    EXPECT_EQ(std::memcmp(copy->GetImageData(), source->GetImageData(), 37), 0);

    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
    };
    // Most cases break a limit on a side, the format or the byte count. Two contradict the data
    // instead: a stored size of 36 against the computed 37, and RGBA32, which needs 4 * 37 = 148
    // bytes.
    const Case cases[] = {
        {"non-power-of-two width", kWidth3D, 3},     {"depth over 1024", kDepth3D, 2048},
        {"compressed format", kFormat3D, kTexFormatDXT1}, {"stored data size", kDataSize3D, 36},
        {"byte count past the end", kByteCount3D, 1 << 30}, {"wider format", kFormat3D, kTexFormatRGBA32},
    };
    for (const Case& c : cases) {
        Bytes bytes(valid);
        WriteInt(bytes, c.offset, c.value);
        OrvexTest::LogCapture log;
        Texture3D* texture = New<Texture3D>(kClassTexture3D);
        SerializeTest::ReadFromBytes(*texture, bytes);
        EXPECT_EQ(texture->GetImageData(), nullptr) << c.what;
        EXPECT_EQ(texture->GetDataSize(), 0u) << c.what;
        EXPECT_FALSE(log.Get().empty()) << c.what;
    }
}

}}  // namespace ::ORVEX_FILE_ID
