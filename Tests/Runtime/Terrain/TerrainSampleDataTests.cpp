// The data folder the builder writes carries the terrain engine's shaders (splats, details, trees), named in the script
// mapper, and a sample terrain asset whose patch errors and heights match its samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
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
    // Each shader as the terrain asks for it, and the name it carries: the first pass's old name leads to
    // the terrain shader.
    std::vector<std::pair<std::string, std::string>> names = {
        {"Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass", "Nature/Terrain/Diffuse"},
        {"Hidden/TerrainEngine/Splatmap/Lightmap-AddPass", "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass"}};
    for (const TerrainShaderText& text : DetailAndTreeShaderTexts()) names.push_back({text.name, text.name});
    for (const auto& [asked, named] : names) {
        SCOPED_TRACE(asked);
        Shader* shader = mapper.FindShader(asked);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->GetName(), named);
    }
    // The player reads a built shader's dependencies from its own list: the splat shader keeps its add
    // pass and its base map's shader there.
    const std::vector<PPtr<Shader>>& stored = mapper.FindShader("Nature/Terrain/Diffuse")->GetDependencies();
    for (const char* dependency : {"Hidden/TerrainEngine/Splatmap/Lightmap-AddPass", "Diffuse"}) {
        SCOPED_TRACE(dependency);
        EXPECT_NE(std::find(stored.begin(), stored.end(), PPtr<Shader>(mapper.FindShader(dependency))), stored.end());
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
