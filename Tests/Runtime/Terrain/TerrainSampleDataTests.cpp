// The data folder the builder writes carries the terrain engine's shaders (splats, details, trees), named in the script
// mapper, and a sample terrain asset whose patch errors and heights match its samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/DetailAndTreeShaderTexts.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

TEST(TerrainSampleData, TheTerrainShadersAreMappedAndTheSampleAssetsPatchDataComeFromItsHeights) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    ASSERT_TRUE(BuildDataFolder(data));
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect("mainData", data + "/mainData");
    GetPersistentManager().SetPathRedirect("sharedassets0.assets", data + "/sharedassets0.assets");
    GetPersistentManager().SetPathRedirect("library/orvex default resources", data + "/orvex default resources");
    GetBuiltinResourceManager().InitializeBuiltinResources();
    Object* mapperObject = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("mainData", kScriptMapperIndex + 1));
    ASSERT_NE(mapperObject, nullptr);
    ScriptMapper& mapper = *static_cast<ScriptMapper*>(mapperObject);
    std::vector<std::string> names = {"Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass", "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass"};
    for (const TerrainShaderText& text : DetailAndTreeShaderTexts()) names.push_back(text.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Shader* shader = mapper.FindShader(name);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->GetName(), name);
    }
    Object* object = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("sharedassets0.assets", 700));
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->IsDerivedFrom(kClassTerrainData));
    Heightmap& heightmap = static_cast<TerrainData*>(object)->GetHeightmap();
    EXPECT_EQ(heightmap.Validate(), nullptr);
    ASSERT_EQ(heightmap.GetWidth(), 33);
    const std::vector<float> errors = heightmap.GetPrecomputedError();
    const std::vector<float> bounds = heightmap.GetMinMaxPatchHeights();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_GT(*std::max_element(errors.begin(), errors.end()), 0.0f);
    heightmap.ComputePatchData();
    EXPECT_EQ(heightmap.GetPrecomputedError(), errors);
    EXPECT_EQ(heightmap.GetMinMaxPatchHeights(), bounds);
    // Unloaded with what its loading made (the base map).
    Object::DestroySingleObject(object);
}
