/*
 * Checks how a terrain's splat layers and their weight textures are turned into one base map, and
 * which inputs are refused. Most tests follow one path: set up the layers and resolutions, let
 * CreateMissingAlphaTextures supply the weights, recalculate, then compare raw pixels with integer
 * arithmetic. A refusal shows as a logged error and a null base map. Lifetimes are followed
 * through instance IDs, where 0 means that the texture is not registered yet.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A readable RGBA texture of one colour, destroyed with the test.
struct SolidTexture {
    // The colour is given in bytes, but FillTexture takes floats, hence the division by 255.
    SolidTexture(int size, ColorRGBA32 colour, int format = kTexFormatRGBA32) : texture(CreateTerrainTexture()) {
        texture->Resize(size, size, format, false);
        SplatDatabase::FillTexture(*texture, ColorRGBAf(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f));
    }
    // In these tests the terrain data is declared before its SolidTextures, so at the end of a
    // test the textures are destroyed first, while the data may still refer to them.
    ~SolidTexture() { Object::DestroySingleObject(texture); }
    Texture2D* texture;
};

// Points at the four bytes of one pixel, stored row by row: (5, 3) in a map 8 wide starts at byte
// (3 * 8 + 5) * 4 = 116. The pointer leads into the current map, so it is fetched again after each
// recalculation.
const uint8_t* BasemapPixel(SplatDatabase& splats, int x, int y) {
    const Texture2D* basemap = splats.GetBasemap();
    return basemap->GetRawImageData() + (size_t(y) * basemap->GetDataWidth() + x) * 4;
}

TerrainDataPtr FlatTerrain() { return MakeTerrainAsset(0, Vector3f(4, 10, 4), [](int, int) { return 0; }); }

// True when one message both contains the text and shares at least one bit with the mode; a match
// of the text alone is not enough.
bool Logged(const LogCapture& log, const std::string& text, int mode) {
    for (const LoggedMessage& message : log.Get())
        if (message.message.find(text) != std::string::npos && (message.mode & mode) != 0) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(SplatDatabase, NoLayersGiveAWhiteBaseMap) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    splats.SetBaseMapResolution(8);
    EXPECT_TRUE(splats.UpdateBasemapIfDirty());
    // The first update cleared the dirty state, so the second has nothing to do and says so.
    EXPECT_FALSE(splats.UpdateBasemapIfDirty());
    ASSERT_NE(splats.GetBasemap(), nullptr);
    EXPECT_EQ(splats.GetBasemap()->GetDataWidth(), 8);
    EXPECT_TRUE(splats.GetBasemap()->HasMipMap());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BasemapPixel(splats, 5, 3)[i], 255);
}

TEST(SplatDatabase, TheBaseMapBlendsTheLayersByTheirWeights) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    SolidTexture red(16, ColorRGBA32(200, 100, 40, 255)), blue(16, ColorRGBA32(0, 60, 240, 255));
    splats.GetSplatPrototypes().resize(2);
    splats.GetSplatPrototypes()[0].texture = red.texture;
    splats.GetSplatPrototypes()[1].texture = blue.texture;
    splats.SetAlphamapResolution(4);
    splats.SetBaseMapResolution(8);
    // Comes after the layers and the weight resolution are set, since both shape what is made: two
    // layers fit in the four channels of a single texture.
    splats.CreateMissingAlphaTextures(0);
    ASSERT_EQ(splats.GetAlphaTextures().size(), 1u);
    // Layer 0 everywhere at first.
    splats.RecalculateBasemap(true);
    // A full weight is 255 but the shift divides by 256, so colours come out slightly darker: 200
    // * 255 = 51000, and 51000 >> 8 = 199.
    EXPECT_EQ(BasemapPixel(splats, 2, 2)[0], (200 * 255) >> 8);
    EXPECT_EQ(BasemapPixel(splats, 2, 2)[1], (100 * 255) >> 8);
    EXPECT_EQ(BasemapPixel(splats, 2, 2)[2], (40 * 255) >> 8);
    // A blended map has alpha 0 even though the layers' own alpha is 255; the white map made
    // without layers has 255.
    EXPECT_EQ(BasemapPixel(splats, 2, 2)[3], 0);
    // Half of each: the sums of the two weighted texels.
    SplatDatabase::FillTexture(*splats.GetAlphaTexture(0), ColorRGBAf(128 / 255.0f, 127 / 255.0f, 0, 0));
    splats.RecalculateBasemap(false);
    EXPECT_EQ(BasemapPixel(splats, 7, 0)[0], (200 * 128) >> 8);
    // Each product is shifted before the sum: 12800 >> 8 = 50 and 7620 >> 8 = 29, together 79.
    EXPECT_EQ(BasemapPixel(splats, 7, 0)[1], ((100 * 128) >> 8) + ((60 * 127) >> 8));
    EXPECT_EQ(BasemapPixel(splats, 7, 0)[2], ((40 * 128) >> 8) + ((240 * 127) >> 8));
    for (const PPtr<Texture2D>& alpha : splats.GetAlphaTextures()) Object::DestroySingleObject(alpha.Get());
}

TEST(SplatDatabase, AMissingLayerTextureSamplesWhiteAndIsReported) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    splats.GetSplatPrototypes().resize(1);
    splats.SetAlphamapResolution(4);
    splats.SetBaseMapResolution(4);
    splats.CreateMissingAlphaTextures(0);
    LogCapture log;
    splats.RecalculateBasemap(false);
    EXPECT_TRUE(Logged(log, "Terrain splat 0 is null.", kLogModeError));
    // White under a full weight: 255 * 255 = 65025, and 65025 >> 8 = 254.
    EXPECT_EQ(BasemapPixel(splats, 1, 1)[0], 254);
    Object::DestroySingleObject(splats.GetAlphaTexture(0));
}

TEST(SplatDatabase, AZeroResolutionOrTileSizeIsRefusedAndLeavesNoBaseMap) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    SolidTexture layer(8, ColorRGBA32(10, 20, 30, 255));
    splats.GetSplatPrototypes().resize(1);
    splats.GetSplatPrototypes()[0].texture = layer.texture;
    splats.SetAlphamapResolution(4);
    splats.SetBaseMapResolution(4);
    splats.CreateMissingAlphaTextures(0);
    splats.RecalculateBasemap(false);
    // A valid map must exist first, so that the null after the first bad case shows that a refusal
    // also drops the old map.
    ASSERT_NE(splats.GetBasemap(), nullptr);
    struct Case {
        int resolution;
        Vector2f tileSize;
    };
    // Each case has one bad value and keeps the others valid, so the refusal can only come from
    // that value.
    for (const Case& bad : {Case{0, Vector2f(15, 15)}, Case{-3, Vector2f(15, 15)}, Case{4, Vector2f(0, 15)},
                            Case{4, Vector2f(15, 0)}, Case{4, Vector2f(-1, 15)}}) {
        splats.SetBaseMapResolution(bad.resolution);
        splats.GetSplatPrototypes()[0].tileSize = bad.tileSize;
        LogCapture log;
        splats.SetBasemapDirty();
        // The update reports true even when the map is refused, and the dirty state is cleared all
        // the same, so a bad setting is not tried again on every call.
        EXPECT_TRUE(splats.UpdateBasemapIfDirty());
        EXPECT_TRUE(Logged(log, "Terrain base map refused", kLogModeError));
        EXPECT_EQ(splats.GetBasemap(), nullptr);
        EXPECT_FALSE(splats.IsBasemapDirty());
    }
    Object::DestroySingleObject(splats.GetAlphaTexture(0));
}

TEST(SplatDatabase, WeightTexturesAreMadePerFourLayersAndNamedByTheListLength) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    splats.GetSplatPrototypes().resize(5);
    splats.SetAlphamapResolution(4);
    // Five layers need two textures. The list already has its full length with empty entries, so
    // both textures are named after 2, not after their own index.
    splats.GetAlphaTextures().resize(2);
    splats.CreateMissingAlphaTextures(kAwakeFromReadThreaded);
    EXPECT_EQ(splats.GetAlphaTexture(0), nullptr);  // the loading thread's path makes none
    splats.CreateMissingAlphaTextures(0);
    ASSERT_EQ(splats.GetAlphaTextures().size(), 2u);
    for (int k = 0; k < 2; ++k) {
        Texture2D* alpha = splats.GetAlphaTexture(k);
        ASSERT_NE(alpha, nullptr);
        EXPECT_EQ(alpha->GetName(), std::string("SplatAlpha 2"));
        EXPECT_EQ(alpha->GetTextureFormat(), kTexFormatARGB32);
    }
    std::vector<uint8_t> weights;
    splats.GetAlphamaps(weights);
    ASSERT_EQ(weights.size(), 5u * 16);
    // Weights are stored texel by texel with the layers side by side, so texel 9 takes entries 45
    // to 49. Newly made textures give layer 0 the full weight and the others none.
    for (int layer = 0; layer < 5; ++layer) EXPECT_EQ(weights[size_t(9 * 5 + layer)], layer == 0 ? 255 : 0) << layer;
    // Made by the asset, they go with it.
    const int first = splats.GetAlphaTextures()[0].GetInstanceID(), second = splats.GetAlphaTextures()[1].GetInstanceID();
    data.reset();
    EXPECT_EQ(Object::IDToPointer(first), nullptr);
    EXPECT_EQ(Object::IDToPointer(second), nullptr);
}

TEST(SplatDatabase, TheFirstWeightTextureSetsTheResolutionAndALaterMismatchReadsAsZeros) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    // The sizes differ on purpose, and neither matches the resolution of 16 set below. Green in
    // the second texture is layer 4 + 1 = 5, so its 255 would show up in the weights if the
    // texture were read.
    SolidTexture first(8, ColorRGBA32(255, 0, 0, 0), kTexFormatARGB32), second(4, ColorRGBA32(0, 255, 0, 0), kTexFormatARGB32);
    splats.GetSplatPrototypes().resize(6);
    splats.GetAlphaTextures() = {first.texture, second.texture};
    splats.SetAlphamapResolution(16);
    LogCapture log;
    std::vector<uint8_t> weights;
    splats.GetAlphamaps(weights);
    // Reading the weights changed the stored resolution from 16 to the size of the first texture.
    EXPECT_EQ(splats.GetAlphamapResolution(), 8);
    EXPECT_TRUE(Logged(log, "splatdatabase alphamap 0 texture size doesn't match alphamap resolution setting", kLogModeWarning));
    EXPECT_TRUE(Logged(log, "splatdatabase alphamap 1 texture size doesn't match to other alphamap textures.", kLogModeError));
    EXPECT_TRUE(Logged(log, "splatdatabase alphamap 1 is invalid", kLogModeError));
    // Six layers over 8 * 8 texels make 384 bytes; the mismatched texture's layers still have
    // their places, filled with zeros.
    ASSERT_EQ(weights.size(), 6u * 64);
    EXPECT_EQ(weights[0], 255);
    EXPECT_EQ(weights[5], 0);  // layer 5 of the mismatched second texture
}

TEST(SplatDatabase, ABaseMapDestroyedElsewhereIsForgottenNotDestroyedAgain) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    splats.SetBaseMapResolution(4);
    splats.RecalculateBasemap(true);
    Texture2D* basemap = splats.GetBasemap();
    ASSERT_NE(basemap, nullptr);
    EXPECT_NE(basemap->GetInstanceID(), 0);
    EXPECT_EQ(basemap->GetHideFlags(), kTerrainHideFlags);
    // As the object model does at shutdown, before the asset goes.
    Object::DestroySingleObject(basemap);
    EXPECT_EQ(splats.GetBasemap(), nullptr);
    splats.RecalculateBasemap(false);  // made anew, unregistered as on the loading thread
    ASSERT_NE(splats.GetBasemap(), nullptr);
    EXPECT_EQ(splats.GetBasemap()->GetInstanceID(), 0);
    // Uploading registers the map, which gives it a nonzero instance ID.
    splats.UploadBasemap();
    EXPECT_NE(splats.GetBasemap()->GetInstanceID(), 0);
}

TEST(SplatDatabase, WeightsThatWouldNotFitInMemoryRefuseTheBaseMap) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = FlatTerrain();
    SplatDatabase& splats = data->GetSplatDatabase();
    // One byte per layer and texel would come to 300 * 1024 * 1024 = 314572800 bytes.
    splats.GetSplatPrototypes().resize(300);  // as a damaged file may claim, with a large alpha map
    splats.SetAlphamapResolution(1024);
    splats.SetBaseMapResolution(4);
    LogCapture log;
    std::vector<uint8_t> weights;
    // The refusal is a false result with the output left empty, and the base map built from these
    // weights is refused in turn.
    EXPECT_FALSE(splats.GetAlphamaps(weights));
    EXPECT_TRUE(weights.empty());
    splats.RecalculateBasemap(false);
    EXPECT_TRUE(Logged(log, "Terrain base map refused: the layers' weights would not fit in memory", kLogModeError));
    EXPECT_EQ(splats.GetBasemap(), nullptr);
}
