/*
 * Exercises textures from creation to upload, reload, copying and pixel access, comparing the
 * pixels in memory with what the device returns. Most tests follow one path: InitTexture sets size
 * and format, the test fills the raw pixels, an update or apply call uploads them, and
 * ReadTextureTexel reads the result. Several tests change global state, such as the anisotropy
 * mode, the master texture limit, the device capabilities or the script log callback, and put it
 * back before they end, because later tests share the same process and device. Failures are
 * recognised by the text of captured log messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

// Searches every captured message for the text as a substring, so earlier messages count too;
// clear the log first where only new ones should.
bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
    for (const auto& message : log.Get())
        if (message.message.find(text) != std::string::npos) return true;
    return false;
}

// Device capabilities a test changes, restored afterwards.
class ScopedNPOTLevel {
public:
    // Create it before InitTexture, which already picks the device size from this capability.
    explicit ScopedNPOTLevel(int level) : m_Saved(gGraphicsCaps.npotTextures) { gGraphicsCaps.npotTextures = level; }
    ~ScopedNPOTLevel() { gGraphicsCaps.npotTextures = m_Saved; }

private:
    int m_Saved;
};

// Inherits the shared device and the clean-up of objects made through New and NewTexture.
class TextureTest : public OrvexTest::TextureObjectTest {
protected:
    // Level k of every image is all colour k.
    static void FillLevels(Texture2D& texture, const uint8_t (*colours)[4]) {
        // The colour table needs an entry for each level, and pixels must be 4 bytes wide. Only
        // image 0 is filled.
        for (int k = 0; k < texture.CountDataMipmaps(); ++k) {
            ImageReference level;
            ASSERT_TRUE(texture.GetWriteImageReference(&level, 0, k));
            for (int y = 0; y < level.GetHeight(); ++y)
                for (int x = 0; x < level.GetWidth(); ++x) std::memcpy(level.GetRowPtr(y) + 4 * x, colours[k], 4);
        }
    }
};

// Six colours cover a full mip chain of up to 32x32.
const uint8_t kLevelColours[][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                                    {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};

TEST(GLTextureSettingsTest, ConsistencyClampsFilterAndWrapOnly) {
    GLTextureSettings settings;
    EXPECT_EQ(settings.m_FilterMode, 1);
    EXPECT_EQ(settings.m_Aniso, 1);
    EXPECT_EQ(settings.m_WrapMode, 0);
    struct Case {
        int filter, wrap, filterAfter, wrapAfter;
    };
    // Filter is held to 0 to 2 and wrap to 0 to 1: 7 and 5 become 2 and 1, -1 and -3 become 0 and
    // 0, and values in range stay.
    for (const Case& c : {Case{7, 5, 2, 1}, Case{-1, -3, 0, 0}, Case{2, 1, 2, 1}}) {
        settings.m_FilterMode = c.filter;
        settings.m_WrapMode = c.wrap;
        // Deliberately extreme values, to show that the check leaves anisotropy and mip bias
        // alone.
        settings.m_Aniso = 77;
        settings.m_MipBias = -3.5f;
        settings.CheckConsistency();
        EXPECT_EQ(settings.m_FilterMode, c.filterAfter);
        EXPECT_EQ(settings.m_WrapMode, c.wrapAfter);
        EXPECT_EQ(settings.m_Aniso, 77);
        EXPECT_EQ(settings.m_MipBias, -3.5f);
    }
}

TEST(GLTextureSettingsTest, AnisotropyFollowsTheGlobalLimits) {
    // These are plain tests without the fixture, so they start the texture world themselves.
    OrvexTest::StartTextureWorld();
    struct Case {
        int mode, filter, aniso, sent;
    };
    // Mode 0 always sends 1 and mode 1 sends the texture's own level, at least 1. Mode 2 raises a
    // level of 3 to 9 and cuts 40 to 16, but a level of 0 or filter 0 still gives 1.
    const Case cases[] = {
        {1, 1, 0, 1}, {2, 1, 0, 1}, {2, 0, 8, 1}, {2, 1, 3, 9}, {2, 2, 40, 16}, {1, 1, 3, 3}, {0, 2, 8, 1},
    };
    for (const Case& c : cases) {
        Texture::SetAnisoLimit(c.mode, false);
        GLTextureSettings settings;
        settings.m_FilterMode = c.filter;
        settings.m_Aniso = c.aniso;
        EXPECT_EQ(settings.GetEffectiveAniso(), c.sent) << c.mode << " " << c.filter << " " << c.aniso;
    }
    // The mode is global, so it goes back to 1 for the tests that follow.
    Texture::SetAnisoLimit(1, false);
}

TEST(GLTextureSettingsTest, OutOfRangeGlobalLimitsAreReportedAndStored) {
    OrvexTest::StartTextureWorld();
    OrvexTest::LogCapture log;
    // Both values are one step outside the range of 1 to 16. They are logged but not clamped, as
    // the reads below show.
    SetGlobalAnisoLimits(0, 17);
    int minAniso = 0, maxAniso = 0;
    GetGlobalAnisoLimits(minAniso, maxAniso);
    EXPECT_EQ(minAniso, 0);
    EXPECT_EQ(maxAniso, 17);
    EXPECT_TRUE(Logged(log, "gUserMinAniso < 1"));
    EXPECT_TRUE(Logged(log, "gUserMaxAniso > 16"));
    // Forced, because the mode may already be 1 and the limits of 1 and 16 have to be applied
    // again regardless.
    Texture::SetAnisoLimit(1, true);
    GetGlobalAnisoLimits(minAniso, maxAniso);
    EXPECT_EQ(minAniso, 1);
    EXPECT_EQ(maxAniso, 16);
}

TEST_F(TextureTest, EachTextureTakesTheNextIDsAndReleasingTwiceIsHarmless) {
    Texture2D* first = NewTexture();
    Texture2D* second = NewTexture();
    EXPECT_GT(first->GetTextureID(), 0);
    // A 2-D texture takes a second ID for its padded copy.
    EXPECT_EQ(second->GetTextureID(), first->GetTextureID() + 2);
    // Without an uploaded padded copy, the unscaled ID is the same as the main one.
    EXPECT_EQ(first->GetUnscaledTextureID(), first->GetTextureID());
    EXPECT_TRUE(first->ReleaseMainThreadResources());
    EXPECT_EQ(first->GetTextureID(), 0);
    // The second release finds the ID already 0 and still reports success.
    EXPECT_TRUE(first->ReleaseMainThreadResources());
    EXPECT_EQ(first->GetUserCount(), 0u);
}

// A property sheet that uses the texture acts as the witness: when the texture's settings are
// applied again, the sheet's changed flag is raised.
TEST_F(TextureTest, SettersReapplyOnlyWhenTheValueChanges) {
    Quillet::InitQuillet();
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0));
    Quillet::PropertySheet* sheet = new Quillet::PropertySheet;
    bool changed = false;
    sheet->SetOwnerChangedFlag(&changed);
    sheet->SetTexture(Quillet::FastPropertyName("_SettingsTex").index, texture);
    struct Step {
        void (*apply)(Texture&);
        bool reapplies;
    };
    // The steps come in pairs with the same value: the first differs from the default and
    // re-applies, the second finds nothing to do. Their order therefore matters.
    const Step steps[] = {
        {[](Texture& t) { t.SetFilterMode(2); }, true},  {[](Texture& t) { t.SetFilterMode(2); }, false},
        {[](Texture& t) { t.SetAnisoLevel(4); }, true},  {[](Texture& t) { t.SetAnisoLevel(4); }, false},
        {[](Texture& t) { t.SetWrapMode(1); }, true},    {[](Texture& t) { t.SetWrapMode(1); }, false},
        {[](Texture& t) { t.SetMipMapBias(0.5f); }, true}, {[](Texture& t) { t.SetMipMapBias(0.5f); }, false},
        {[](Texture& t) { t.SetUsageMode(1); }, true},   {[](Texture& t) { t.SetUsageMode(1); }, false},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        // Cleared before each step, so that a flag raised earlier cannot pass for this one.
        changed = false;
        steps[i].apply(*texture);
        EXPECT_EQ(changed, steps[i].reapplies) << "step " << i;
    }
    EXPECT_EQ(texture->GetFilterMode(), 2);
    EXPECT_EQ(texture->GetWrapMode(), 1);
    // The anisotropy mode re-applies every texture when it changes or is forced.
    changed = false;
    Texture::SetAnisoLimit(Texture::GetAnisoLimit(), false);
    EXPECT_FALSE(changed);
    // The same mode again, but forced, reaches the sheet although nothing changed.
    Texture::SetAnisoLimit(Texture::GetAnisoLimit(), true);
    EXPECT_TRUE(changed);
    // Releasing the sheet drops its use of the texture, which brings the user count back to 0.
    sheet->Release();
    EXPECT_EQ(texture->GetUserCount(), 0u);
}

TEST_F(TextureTest, InitTextureChecksSidesAndFormat) {
    OrvexTest::LogCapture log;
    Texture2D* texture = NewTexture();
    // 10000 is the largest side allowed. This texture is also what each refused call below must
    // leave in place.
    EXPECT_TRUE(texture->InitTexture(10000, 1, kTexFormatAlpha8, 0));
    struct Case {
        int width, height, format;
        const char* message;
    };
    const Case cases[] = {
        {10001, 1, kTexFormatRGBA32, "Texture has out of range width / height"},
        {-1, 4, kTexFormatRGBA32, "Texture has out of range width / height"},
        {4, 10001, kTexFormatRGBA32, "Texture has out of range width / height"},
        {4, 4, 37, "TextureFormat is invalid!"},
    };
    for (const Case& c : cases) {
        // Three cases expect the same message, so without clearing, an earlier one could satisfy a
        // later check.
        log.Clear();
        EXPECT_FALSE(texture->InitTexture(c.width, c.height, c.format, 0)) << c.message;
        EXPECT_TRUE(Logged(log, c.message)) << c.message;
        // Arguments are checked before anything is replaced: the old size and format survive a
        // refused call.
        EXPECT_EQ(texture->GetDataWidth(), 10000);
        EXPECT_EQ(texture->GetTextureFormat(), kTexFormatAlpha8);
    }
}

TEST_F(TextureTest, NewPixelsReadAsCD) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(5, 3, kTexFormatRGB24, kTextureInitMipMap));
    const int bytes = ComputeFullMipchainSize(5, 3, kTexFormatRGB24);
    EXPECT_EQ(texture->GetCompleteImageSize(), bytes);
    const uint8_t* data = texture->GetRawImageData();
    // The check runs over the whole mip chain, so lower levels have to carry the fill byte as well
    // as the top one.
    EXPECT_TRUE(std::all_of(data, data + bytes, [](uint8_t b) { return b == 0xCD; }));
}

TEST_F(TextureTest, UploadedPixelsReadBackFromTheDevice) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0));
    uint8_t* data = texture->GetRawImageData();
    // Each pixel gets its own colour, so a flipped or transposed upload would be noticed. Red
    // reaches 240 and green falls to 15, both within a byte.
    for (int i = 0; i < 16; ++i) {
        data[4 * i + 0] = (uint8_t)(i * 16);
        data[4 * i + 1] = (uint8_t)(255 - i * 16);
        data[4 * i + 2] = (uint8_t)(i * 3);
        data[4 * i + 3] = 255;
    }
    texture->UpdateImageData();
    ASSERT_TRUE(texture->IsUploaded());
    // Given a device ID, the registry finds the texture that owns it.
    EXPECT_EQ(TextureIDRegistry::Find(texture->GetTextureID()), texture);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Device row 0 is the first row in memory: texel (1, 2) is pixel 9, with the colour
            // 144, 111, 27, 255.
            const int i = y * 4 + x;
            const std::array<int, 4> expected = {i * 16, 255 - i * 16, i * 3, 255};
            EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(TextureTest, NonPowerOfTwoTexturesFollowTheDeviceSupport) {
    // Red encodes x and green encodes y, so a texel read back tells which pixel it came from: (99,
    // 59) gives 99 * 2 = 198 and 59 * 4 = 236.
    auto fill = [](Texture2D& texture) {
        ImageReference image;
        ASSERT_TRUE(texture.GetWriteImageReference(&image, 0, 0));
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                uint8_t* p = image.GetRowPtr(y) + 3 * x;
                p[0] = (uint8_t)(x * 2);
                p[1] = (uint8_t)(y * 4);
                p[2] = 77;
            }
        }
    };
    {
        // At level 1 the texture keeps its 100x60 size on the device and is set to clamp; no
        // second copy is needed.
        ScopedNPOTLevel restricted(1);
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(texture->InitTexture(100, 60, kTexFormatRGB24, 0));
        EXPECT_EQ(texture->GetWrapMode(), kTexWrapClamp);
        EXPECT_EQ(texture->GetGLWidth(), 100);
        EXPECT_EQ(texture->GetGLHeight(), 60);
        fill(*texture);
        texture->UpdateImageData();
        EXPECT_EQ(texture->GetUnscaledTextureID(), texture->GetTextureID());
        EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 99, 59), (std::array<int, 4>{198, 236, 77, 255}));
    }
    {
        // At level 0 the sides grow to the next powers of two, 128x64, and the texture is uploaded
        // twice: stretched under its main ID and padded under the unscaled one.
        ScopedNPOTLevel none(0);
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(texture->InitTexture(100, 60, kTexFormatRGB24, 0));
        EXPECT_EQ(texture->GetGLWidth(), 128);
        EXPECT_EQ(texture->GetGLHeight(), 64);
        // Texel size follows the device width of 128, not the data width of 100.
        EXPECT_FLOAT_EQ(texture->GetTexelSizeX(), 1.0f / 128);
        fill(*texture);
        texture->UpdateImageData();
        ASSERT_TRUE(texture->IsUnscaledUploaded());
        const TextureID padded = texture->GetUnscaledTextureID();
        EXPECT_NE(padded, texture->GetTextureID());
        // The padded copy keeps the pixels where they are and repeats the border outwards.
        EXPECT_EQ(OrvexTest::ReadTextureTexel(padded, 0, 10, 20), (std::array<int, 4>{20, 80, 77, 255}));
        EXPECT_EQ(OrvexTest::ReadTextureTexel(padded, 0, 99, 59), (std::array<int, 4>{198, 236, 77, 255}));
        // Texel (127, 63) lies outside the data and repeats its last pixel, (99, 59).
        EXPECT_EQ(OrvexTest::ReadTextureTexel(padded, 0, 127, 63), (std::array<int, 4>{198, 236, 77, 255}));
        // The scaled copy stretches the data over the whole device texture.
        const std::array<int, 4> corner = OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 127, 63);
        // Stretching blends neighbouring pixels, so red and green may be slightly off. Blue is 77
        // everywhere and has to come through exactly.
        EXPECT_NEAR(corner[0], 198, 3);
        EXPECT_NEAR(corner[1], 236, 4);
        EXPECT_EQ(corner[2], 77);
    }
}

TEST_F(TextureTest, MasterTextureLimitSkipsTopLevels) {
    Texture::SetMasterTextureLimit(2, false);
    struct Case {
        int size, expectedLevel;
    };
    // With a limit of 2, the 16x16 texture starts at its level 2. The 2x2 one has only levels 0
    // and 1, so the skip stops at level 1.
    for (const Case& c : {Case{16, 2}, Case{2, 1}}) {
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(texture->InitTexture(c.size, c.size, kTexFormatRGBA32, kTextureInitMipMap));
        FillLevels(*texture, kLevelColours);
        // Uploads the levels as they were filled; rebuilding them from level 0 would make all of
        // them red and hide which one was used.
        texture->UpdateImageDataDontTouchMipmaps();
        const uint8_t* colour = kLevelColours[c.expectedLevel];
        EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 0, 0),
                  (std::array<int, 4>{colour[0], colour[1], colour[2], colour[3]}))
            << c.size;
    }
    // The limit is global and would make later textures lose their top levels.
    Texture::SetMasterTextureLimit(0, false);
    EXPECT_EQ(Texture::GetMasterTextureLimit(), 0);
}

TEST_F(TextureTest, ExtractionPicksTheMipLevelNearestTheDestination) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(8, 8, kTexFormatRGBA32, kTextureInitMipMap));
    FillLevels(*texture, kLevelColours);
    struct Case {
        int size, level;
    };
    // The 8x8 texture has a level of exactly each size asked for, so the colour found names the
    // level used.
    for (const Case& c : {Case{8, 0}, Case{4, 1}, Case{2, 2}, Case{1, 3}}) {
        Image image(c.size, c.size, kTexFormatRGBA32);
        ASSERT_TRUE(texture->ExtractImage(image, 0));
        // Looks at the last pixel, which also shows that the image was filled to its end.
        EXPECT_EQ(std::memcmp(image.GetRowPtr(c.size - 1) + 4 * (c.size - 1), kLevelColours[c.level], 4), 0) << c.size;
    }
    // Level 1 is 4x4 pixels of 4 bytes; the last one, number 15, starts at byte 60.
    uint8_t mip[4 * 4 * 4];
    ASSERT_TRUE(texture->ExtractMipAsRGBA32(1, mip));
    EXPECT_EQ(std::memcmp(mip + 4 * 15, kLevelColours[1], 4), 0);
}

// The blitter converts into none of these destinations (float pixels, or a format it has no view
// of), nor float pixels into RGBA32: extracting fails rather than leaving the caller's pixels
// unwritten under a success (a sprite outline was then traced from uninitialised memory).
TEST_F(TextureTest, ExtractionTheBlitterRefusesFails) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0));
    std::memset(texture->GetRawImageData(), 200, 64);
    for (const int format : {kTexFormatARGBFloat, kTexFormatLuminanceAlpha16, kTexFormatDXT1}) {
        // 16 bytes per pixel is enough for the widest of these formats, four floats. The fill of 7
        // reveals any write.
        std::vector<uint8_t> pixels(4 * 4 * 16, 7);
        ImageReference destination(4, 4, 4 * 16, format, pixels.data());
        EXPECT_FALSE(texture->ExtractImage(destination, 0)) << format;
        EXPECT_EQ(pixels[0], 7) << format;
    }
    // Now the other direction: float pixels as the source, with RGBA32 as the destination.
    Texture2D* floats = NewTexture();
    ASSERT_TRUE(floats->InitTexture(4, 4, kTexFormatARGBFloat, 0));
    std::vector<uint8_t> rgba(4 * 4 * 4, 7);
    EXPECT_FALSE(floats->ExtractMipAsRGBA32(0, rgba.data()));
    Image image(4, 4, kTexFormatRGBA32);
    EXPECT_FALSE(floats->ExtractImage(image, 0));
    EXPECT_EQ(rgba[0], 7);
}

TEST_F(TextureTest, ApplyThatDropsThePixelsKeepsTheDeviceCopy) {
    OrvexTest::LogCapture log;
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0));
    std::memset(texture->GetRawImageData(), 200, 64);
    // The second argument drops the pixels from memory once they have been uploaded.
    texture->Apply(true, true);
    EXPECT_FALSE(texture->HasImageData());
    EXPECT_TRUE(texture->IsDataDiscarded());
    EXPECT_TRUE(texture->IsUploaded());
    EXPECT_FALSE(texture->CheckReadableAndWarn());
    EXPECT_TRUE(Logged(log, "is not readable, the texture memory can not be accessed from scripts"));
    // The device now holds the only copy and there is no file to read it from again, so unloading
    // must not free it; the upload after it must not disturb it either.
    texture->UnloadFromDevice(false);
    EXPECT_TRUE(texture->IsUploaded());
    texture->UploadToDevice();
    EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 1, 1), (std::array<int, 4>{200, 200, 200, 200}));
}

// A texture loaded without its readable flag keeps no pixels after its upload; uploading it again
// reads its file, and settings changed since loading stay.
TEST_F(TextureTest, UnreadableTexturesReadTheirFileAgainToUpload) {
    const char* const kFile = "sharedassets1.assets";
    OrvexTest::TemporaryFolder folder;
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
    // Made directly, not with New, because the test destroys it before loading and TearDown must
    // not destroy it again.
    Texture2D* source = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    source->Reset();
    ASSERT_TRUE(source->InitTexture(2, 2, kTexFormatRGBA32, 0));
    std::memset(source->GetRawImageData(), 90, 16);
    // Set before writing, so that the flag goes into the file with the texture.
    source->SetIsReadable(false);
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*source, kFile, 1));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));
    Object::DestroySingleObject(source);

    Texture2D* texture =
        static_cast<Texture2D*>(LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, 1)));
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsUploaded());
    EXPECT_FALSE(texture->HasImageData());
    // Changed after loading, so it differs from what the file says. The second upload may take
    // pixels from the file but not this setting.
    texture->SetFilterMode(kTexFilterNearest);
    texture->UnloadFromDevice(false);
    // Unlike a texture whose pixels were dropped by Apply, this one can really leave the device,
    // because its file can supply them again.
    EXPECT_FALSE(texture->IsUploaded());
    texture->UploadToDevice();
    EXPECT_TRUE(texture->IsUploaded());
    EXPECT_FALSE(texture->HasImageData());
    EXPECT_EQ(texture->GetFilterMode(), kTexFilterNearest);
    // Asks GL itself, since the getter above would pass even if the new device texture had been
    // given the wrong filter.
    gGL.BindTexture(GL_TEXTURE_2D, TextureIdMap::QueryNativeTexture(texture->GetTextureID()));
    GLint minFilter = 0;
    gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 1, 1), (std::array<int, 4>{90, 90, 90, 90}));
    // The texture goes before the manager it was loaded through.
    Object::DestroySingleObject(texture);
    DestroyPersistentManager();
}

// A copy carries what the texture keeps: a readable texture's pixels, or, for one that dropped its
// pixels at its upload, its size, format and settings without pixels and without an error.
TEST_F(TextureTest, ACopyCarriesTheSizeOfATextureThatKeptNoPixels) {
    for (const bool readable : {true, false}) {
        OrvexTest::LogCapture log;
        Texture2D* source = NewTexture();
        source->SetName("Kept");
        // With mips, 8x4 has four levels: 8x4, 4x2, 2x1 and 1x1. The clone has to report the same
        // number even without pixels.
        ASSERT_TRUE(source->InitTexture(8, 4, kTexFormatRGBA32, kTextureInitMipMap));
        std::memset(source->GetRawImageData(), 120, (size_t)source->GetCompleteImageSize());
        source->SetIsReadable(readable);
        source->SetFilterMode(kTexFilterNearest);
        // The upload is the point where an unreadable texture lets go of its pixels.
        source->UpdateImageData();
        ASSERT_EQ(source->HasImageData(), readable);

        Texture2D* clone = static_cast<Texture2D*>(CloneObject(*source));
        ASSERT_NE(clone, nullptr);
        // Copying a texture that has no pixels is a normal case and must not log anything.
        EXPECT_TRUE(log.Get().empty()) << (log.Get().empty() ? "" : log.Get()[0].message);
        EXPECT_EQ(clone->GetDataWidth(), 8) << readable;
        EXPECT_EQ(clone->GetDataHeight(), 4) << readable;
        EXPECT_EQ(clone->GetGLWidth(), 8) << readable;
        EXPECT_EQ(clone->GetTextureFormat(), kTexFormatRGBA32) << readable;
        EXPECT_EQ(clone->CountDataMipmaps(), 4) << readable;
        EXPECT_EQ(clone->GetFilterMode(), kTexFilterNearest) << readable;
        EXPECT_FLOAT_EQ(clone->GetTexelSizeX(), 1.0f / 8) << readable;
        EXPECT_EQ(clone->HasImageData(), readable);
        // A clone with pixels is uploaded at once; one without has nothing to send and stays off
        // the device.
        EXPECT_EQ(clone->IsUploaded(), readable);
        if (readable) {
            EXPECT_EQ(OrvexTest::ReadTextureTexel(clone->GetTextureID(), 0, 7, 3), (std::array<int, 4>{120, 120, 120, 120}));
        }
        // CloneObject does not go through the fixture's list, so the test destroys the clone
        // itself.
        Object::DestroySingleObject(clone);
    }
}

// FinishLoadOnLoadingThread only queues a texture. The queue is emptied later by a call that
// uploads everything waiting.
TEST_F(TextureTest, LoadingThreadQueueUploadsOnTheMainThread) {
    std::vector<Texture2D*> textures;
    for (int i = 0; i < 3; ++i) {
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(texture->InitTexture(256, 200, kTexFormatRGBA32, 0));
        textures.push_back(texture);
    }
    for (Texture2D* texture : textures) texture->FinishLoadOnLoadingThread();
    // Made outside the fixture's list because it is destroyed while still queued.
    Texture2D* dropped = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    ASSERT_TRUE(dropped->InitTexture(4, 4, kTexFormatRGBA32, 0));
    dropped->FinishLoadOnLoadingThread();
    // Three textures plus this one; the exact count relies on the queue being empty when the test
    // starts.
    EXPECT_EQ(Texture2D::GetPendingUploadCount(), 4u);
    // A texture destroyed before its upload leaves the queue.
    Object::DestroySingleObject(dropped);
    // A destroyed texture left in the queue would be a dangling pointer at the next upload.
    EXPECT_EQ(Texture2D::GetPendingUploadCount(), 3u);
    // The preload manager empties the queue through its loading services.
    ASSERT_EQ(GetLevelLoadingServices().uploadPendingTextures, &Texture2D::UploadPendingTextures);
    GetLevelLoadingServices().uploadPendingTextures();
    EXPECT_EQ(Texture2D::GetPendingUploadCount(), 0u);
    for (Texture2D* texture : textures) EXPECT_TRUE(texture->IsUploaded());
}

TEST_F(TextureTest, ReloadAllUnloadsAndUploadsEveryTexture) {
    Quillet::InitQuillet();
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(2, 2, kTexFormatRGBA32, 0));
    std::memset(texture->GetRawImageData(), 60, 16);
    texture->UpdateImageData();
    Quillet::PropertySheet* sheet = new Quillet::PropertySheet;
    sheet->SetTexture(Quillet::FastPropertyName("_ReloadTex").index, texture);
    // The first flag unloads and the second uploads. Done as two calls, the state in between can
    // be checked: no device texture, and the sheet no longer counted as a user.
    Texture::ReloadAll(true, false, false);
    EXPECT_FALSE(texture->IsUploaded());
    EXPECT_EQ(texture->GetUserCount(), 0u);
    Texture::ReloadAll(false, true, false);
    EXPECT_TRUE(texture->IsUploaded());
    // The pixels were kept in memory, so the second call could send them again.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 1, 1), (std::array<int, 4>{60, 60, 60, 60}));
    sheet->Release();
}

// Keeps the recorded calls where a callback without captures can reach them.
std::vector<std::pair<bool, bool>>& ProceduralReloads() {
    static std::vector<std::pair<bool, bool>> calls;
    return calls;
}

TEST_F(TextureTest, ReloadingEveryTextureAlsoAsksTheProceduralSystem) {
    ProceduralReloads().clear();
    Texture::SetProceduralReload([](bool unload, bool upload) { ProceduralReloads().emplace_back(unload, upload); });
    Texture::ReloadAll(true, false, false);
    Texture::ReloadAll(false, true, false);
    Texture::SetMasterTextureLimit(1, false);
    // The limit changes and a reload is asked for, so unload and upload arrive together as one
    // call. The change to 1 above asks for none and reloads nothing.
    Texture::SetMasterTextureLimit(2, true);
    Texture::SetMasterTextureLimit(2, true);  // unchanged: nothing reloads
    Texture::SetMasterTextureLimit(0, false);
    Texture::SetProceduralReload(nullptr);
    // With the callback removed this call goes unrecorded, which leaves three recorded calls in
    // all.
    Texture::ReloadAll(true, true, false);
    EXPECT_EQ(ProceduralReloads(), (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}));
}

TEST_F(TextureTest, ResizeRefusesCompressedFormatsAndUnreadableTextures) {
    OrvexTest::LogCapture log;
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0));
    EXPECT_FALSE(texture->Resize(8, 8, kTexFormatDXT1, false));
    EXPECT_TRUE(Logged(log, "Can't resize to a compressed texture format"));
    // Another uncompressed format is accepted. 8x2 with mips has the levels 8x2, 4x1, 2x1 and 1x1.
    EXPECT_TRUE(texture->Resize(8, 2, kTexFormatRGB24, true));
    EXPECT_EQ(texture->GetDataWidth(), 8);
    EXPECT_EQ(texture->CountDataMipmaps(), 4);
    texture->SetIsReadable(false);
    // Size and format would be acceptable here; the cleared readable flag alone causes the
    // refusal.
    EXPECT_FALSE(texture->Resize(8, 8, kTexFormatRGB24, false));
    EXPECT_TRUE(Logged(log, "Texture is not readable."));
}

// Stored channels are bytes divided by 255, so a small tolerance is enough to absorb float
// rounding.
void ExpectColour(const ColorRGBAf& colour, float r, float g, float b, float a) {
    EXPECT_NEAR(colour.r, r, 1e-6f);
    EXPECT_NEAR(colour.g, g, 1e-6f);
    EXPECT_NEAR(colour.b, b, 1e-6f);
    EXPECT_NEAR(colour.a, a, 1e-6f);
}

TEST_F(TextureTest, PixelsAreReadAndWrittenWithTheWrapMode) {
    OrvexTest::LogCapture log;
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, kTextureInitMipMap));
    texture->SetWrapMode(kTexWrapRepeat);
    // Repeating turns x = -1 into 3, so the pixel lands at byte 12. Channels are clamped and
    // rounded: 1.2 gives FF, -0.5 gives 00, and 0.5 gives 127.5, stored as 128 or hex 80.
    texture->SetPixel(0, -1, 0, ColorRGBAf(1.2f, -0.5f, 0.5f, 1.0f));
    EXPECT_EQ(std::memcmp(texture->GetRawImageData() + 12, "\xFF\x00\x80\xFF", 4), 0);
    // y = 4 wraps to 0, which is the pixel just written.
    ExpectColour(texture->GetPixel(0, 3, 4), 1.0f, 0.0f, 128 / 255.0f, 1.0f);
    texture->SetWrapMode(kTexWrapClamp);
    // Clamping reaches the same pixel from outside: 7 is cut to 3 and -2 to 0.
    ExpectColour(texture->GetPixel(0, 7, -2), 1.0f, 0.0f, 128 / 255.0f, 1.0f);
    EXPECT_TRUE(log.Get().empty());

    // There is only image 0, so reading image 1 logs and returns white.
    ExpectColour(texture->GetPixel(1, 0, 0), 1, 1, 1, 1);
    EXPECT_TRUE(Logged(log, "GetPixel called on an undefined image (valid values are 0 - 0"));
    texture->SetPixel(1, 0, 0, ColorRGBAf());
    EXPECT_TRUE(Logged(log, "SetPixel called on an undefined image (valid values are 0 - 0"));

    const ColorRGBAf colours[4] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Mip level 1 of a 4x4 texture is 2x2, so the four colours fill it. Channels of 0 and 1
    // survive storage in bytes exactly, which allows the exact comparison below.
    EXPECT_TRUE(texture->SetPixels(0, 0, 2, 2, 4, colours, 1, 0));
    ColorRGBAf read[4];
    EXPECT_TRUE(texture->GetPixels(0, 0, 2, 2, 1, read, 0));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read[i], colours[i]) << i;
    // Levels run from 0 to 2, so level 3 does not exist.
    EXPECT_FALSE(texture->GetPixels(0, 0, 1, 1, 3, read, 0));
    EXPECT_TRUE(Logged(log, "Invalid mip level"));
    // An empty rectangle succeeds before level and image are looked at: neither level 7 nor image
    // 5 exists.
    EXPECT_TRUE(texture->GetPixels(0, 0, 0, 4, 7, read, 5));

    // Drops the pixels, after which reads fall back to white and log.
    texture->Apply(false, true);
    log.Clear();
    ExpectColour(texture->GetPixel(0, 0, 0), 1, 1, 1, 1);
    EXPECT_TRUE(Logged(log, "is not readable, the texture memory can not be accessed from scripts"));
}

// A zero side stores no pixel, whatever the other side and the format: every level is empty.
TEST_F(TextureTest, ATextureWithAZeroSideHasNoPixelsToReadOrWrite) {
    struct Case {
        int width, height, format, flags;
    };
    // Compressed formats are included because they store whole blocks, and rounding a zero side up
    // to a block must not produce any bytes.
    const Case cases[] = {{0, 13, kTexFormatARGB32, 0},
                          {13, 0, kTexFormatRGB565, kTextureInitMipMap},
                          {0, 0, kTexFormatAlpha8, 0},
                          {0, 0, kTexFormatPVRTC_RGB2, kTextureInitMipMap},
                          {0, 8, kTexFormatDXT5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << c.format);
        OrvexTest::LogCapture log;
        Texture2D* texture = NewTexture();
        // Creating an empty texture is allowed; only access to its pixels fails.
        ASSERT_TRUE(texture->InitTexture(c.width, c.height, c.format, c.flags));
        ImageReference level;
        EXPECT_FALSE(texture->GetWriteImageReference(&level, 0, 0));
        // 13x13 is large enough for either non-zero side, so the buffers cannot be the cause of a
        // failure.
        std::vector<ColorRGBAf> colours(13 * 13, ColorRGBAf(1, 0, 0, 1));
        EXPECT_FALSE(texture->SetPixels(0, 0, 1, 13, int(colours.size()), colours.data(), 0, 0));
        EXPECT_FALSE(texture->GetPixels(0, 0, 13, 1, 0, colours.data(), 0));
        // This call returns nothing; it has to come back without writing, even at y = 12, which is
        // within the height of the first case.
        texture->SetPixel(0, 0, 12, ColorRGBAf(1, 0, 0, 1));
        std::vector<uint8_t> rgba(13 * 13 * 4);
        EXPECT_FALSE(texture->ExtractMipAsRGBA32(0, rgba.data()));
        Image image(16, 16, kTexFormatRGBA32);
        EXPECT_FALSE(texture->ExtractImage(image, 0));
        EXPECT_FALSE(log.Get().empty());
    }
}

// The texture a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

void DestroyOnLog(const char*, const char*, int) {
    // The ID is cleared before the object is destroyed, so a line logged during destruction cannot
    // destroy it a second time.
    if (s_DestroyedOnLog != 0) Object::DestroySingleObject(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// A read of the back buffer outside a frame logs and goes on; a script told of the line destroys
// the texture: the read stops there.
TEST_F(TextureTest, AReadPixelsTargetALogHandlerDestroysOutsideAFrameIsNotWritten) {
    Texture2D* target = NewTexture();
    ASSERT_TRUE(target->InitTexture(4, 4, kTexFormatARGB32, 0));
    // The log handler will destroy the texture, so TearDown must not.
    Forget(target);
    s_DestroyedOnLog = target->GetInstanceID();
    OrvexTest::LogCapture log;
    SetScriptLogCallback(&DestroyOnLog, false);
    EXPECT_FALSE(target->ReadPixels(0, 0, 0, 2, 2, 0, 0, true, true));
    // The callback is global and has to be removed before another test logs.
    SetScriptLogCallback(nullptr, false);
    // An ID of 0 proves that the handler ran; otherwise the failed read could have had another
    // cause.
    EXPECT_EQ(s_DestroyedOnLog, 0);
}

TEST_F(TextureTest, ReadPixelsCopiesTheBoundTargetIntoTheTexture) {
    OrvexTest::LogCapture log;
    Texture2D* source = NewTexture();
    ASSERT_TRUE(source->InitTexture(4, 4, kTexFormatRGBA32, 0));
    // Red is ten times the pixel index, so each value read back names its source pixel.
    for (int i = 0; i < 16; ++i) {
        uint8_t* p = source->GetRawImageData() + 4 * i;
        p[0] = (uint8_t)(i * 10);
        p[1] = 20;
        p[2] = 30;
        p[3] = 255;
    }
    source->UpdateImageData();
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    // Stands in for the back buffer: no render texture is active, so ReadPixels takes its pixels
    // from the framebuffer bound here.
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                             TextureIdMap::QueryNativeTexture(source->GetTextureID()), 0);
    ASSERT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);

    Texture2D* target = NewTexture();
    ASSERT_TRUE(target->InitTexture(4, 4, kTexFormatARGB32, 0));
    // Column 4 is just past the right edge of a 4-pixel texture, so there is no room for a single
    // pixel.
    EXPECT_FALSE(target->ReadPixels(0, 0, 0, 2, 2, 4, 0, false, false));
    EXPECT_TRUE(Logged(log, "Trying to read pixels out of bounds"));
    // The rectangle is cut to the room right of and above the destination.
    EXPECT_TRUE(target->ReadPixels(0, 0, 0, 8, 8, 2, 1, false, false));
    EXPECT_TRUE(Logged(log, "ReadPixels was called to read pixels from system frame buffer, while not inside drawing frame."));
    // From (2, 1) only 2x3 pixels fit. Source (0, 0) arrives at (2, 1) and source (1, 2), pixel 9
    // with red 90, at (3, 3).
    ExpectColour(target->GetPixel(0, 2, 1), 0.0f, 20 / 255.0f, 30 / 255.0f, 1.0f);
    ExpectColour(target->GetPixel(0, 3, 3), 90 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f);
    // The first byte still holds the initial fill, since pixels left of and below the destination
    // are not touched.
    EXPECT_EQ(target->GetRawImageData()[0], 0xCD);

    // Reading the back buffer starts at the render window's corner.
    const RenderWindowRect window = GetRenderManager().GetWindowRect();
    GetRenderManager().SetWindowRect(RenderWindowRect{1.0f, 2.0f, 3.0f, 2.0f});
    EXPECT_TRUE(target->ReadPixels(0, 0, 0, 1, 1, 0, 0, false, false));
    GetRenderManager().SetWindowRect(window);
    // The window corner (1, 2) is added to the asked-for (0, 0), so pixel 9 is read again.
    ExpectColour(target->GetPixel(0, 0, 0), 90 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gGL.DeleteFramebuffers(1, &framebuffer);

    Texture2D* wrongFormat = NewTexture();
    // RGBA32 is the format of the source but is not accepted for the target, and the read fails
    // for that reason.
    ASSERT_TRUE(wrongFormat->InitTexture(4, 4, kTexFormatRGBA32, 0));
    EXPECT_FALSE(wrongFormat->ReadPixels(0, 0, 0, 1, 1, 0, 0, false, false));
    EXPECT_TRUE(Logged(log, "Unsupported image format - the texture needs to be ARGB32 or RGB24"));
}

}}  // namespace ::ORVEX_FILE_ID
