// The data folder the builder writes carries the cameras' depth and depth-normals shaders and the
// blits' copy shader, the screen-space shadow blurs and the lens flares' and halos' shaders in the builtin
// resources, named in level 0's script mapper, and the light volumes' meshes.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

TEST(BuiltinCameraShadersData, TheDepthCopyAndShadowBlurShadersAreBuiltinResourcesThatTheScriptMapperFindsByName) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    ASSERT_TRUE(BuildDataFolder(data));
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect("mainData", data + "/mainData");
    GetPersistentManager().SetPathRedirect("library/orvex default resources", data + "/orvex default resources");
    GetBuiltinResourceManager().InitializeBuiltinResources();
    Object* mapper = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("mainData", kScriptMapperIndex + 1));
    ASSERT_NE(mapper, nullptr);
    ASSERT_TRUE(mapper->IsDerivedFrom(kClassScriptMapper));
    const struct {
        const char* resource;
        const char* shaderName;
    } shaders[] = {{"Camera-DepthTexture.shader", "Hidden/Camera-DepthTexture"},
                   {"Camera-DepthNormalTexture.shader", "Hidden/Camera-DepthNormalTexture"},
                   {"Internal-BlitCopy.shader", "Hidden/BlitCopy"},
                   {"Shadow-ScreenBlur.shader", "Hidden/Shadow-ScreenBlur"},
                   {"Shadow-ScreenBlurRotated.shader", "Hidden/Shadow-ScreenBlurRotated"},
                   {"Internal-Flare.shader", "Hidden/Internal-Flare"},
                   {"Internal-Halo.shader", "Hidden/Internal-Halo"},
                   {"Internal-PrePassLighting.shader", "Hidden/Internal-PrePassLighting"},
                   {"Internal-PrePassCollectShadows.shader", "Hidden/Internal-PrePassCollectShadows"},
                   {"Internal-CombineDepthNormals.shader", "Hidden/Internal-CombineDepthNormals"}};
    for (const auto& c : shaders) {
        SCOPED_TRACE(c.resource);
        Object* resource = GetBuiltinResourceManager().GetResource(kClassShader, c.resource);
        ASSERT_NE(resource, nullptr);
        EXPECT_STREQ(resource->GetName(), c.shaderName);
        EXPECT_EQ(static_cast<ScriptMapper*>(mapper)->FindShader(c.shaderName), resource);
    }
    // The light volumes' meshes as well.
    const struct {
        const char* resource;
        uint32_t vertices;
    } meshes[] = {{"icosahedron.fbx", 12}, {"icosphere.fbx", 42}, {"pyramid.fbx", 5}};
    for (const auto& c : meshes) {
        SCOPED_TRACE(c.resource);
        Object* resource = GetBuiltinResourceManager().GetResource(kClassMesh, c.resource);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(static_cast<Mesh*>(resource)->GetVertexCount(), c.vertices);
        Object::DestroySingleObject(resource);
    }
    Object::DestroySingleObject(mapper);
    // The error shader came along as the shaders' fallback: every loaded shader goes.
    dynamic_array<Object*> loaded(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassShader, &loaded, true);
    for (Object* shader : loaded) Object::DestroySingleObject(shader);
    // Its rows hold this persistent manager's instance IDs.
    DestroyBuiltinResourceManager();
    DestroyPersistentManager();
}

}}  // namespace ::ORVEX_FILE_ID
