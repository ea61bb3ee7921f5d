// The mesh tools: a mesh written as OBJ text, and child meshes combined into one skinned mesh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Managed/Game/ObjMeshExporter.h"
#include "Managed/Game/SkinnedMeshCombiner.h"
#include "Managed/OrvexEngine/BoneWeight.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/GfxDeviceSetup.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Material;
using OrvexEngine::Mesh;
using OrvexEngine::MeshFilter;
using OrvexEngine::MeshRenderer;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

class MeshUtilityTest : public testing::Test {
protected:
    void TearDown() override {
        m_Scene.reset();
        for (const ScriptRef<Mesh>& mesh : meshes) OrvexEngine::Object::DestroyImmediate(mesh);
        for (const ScriptRef<Material>& material : materials) {
            OrvexEngine::Object::DestroyImmediate(material->get_shader());
            OrvexEngine::Object::DestroyImmediate(material);
        }
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // One triangle by default; `count` vertices with `order` as the triangle indices otherwise,
    // and texture coordinates only when `withUvs`.
    ScriptRef<Mesh> MakeMesh(int32_t count = 3, std::vector<int32_t> order = {0, 2, 1}, bool withUvs = true) {
        auto mesh = New<Mesh>();
        auto vertices = ScriptArrayOf<Vector3>::Create(count);
        auto normals = ScriptArrayOf<Vector3>::Create(count);
        auto uvs = ScriptArrayOf<Vector2>::Create(withUvs ? count : 0);
        for (int32_t i = 0; i < count; ++i) {
            (*vertices)[i] = Vector3(float(i % 2), float(i / 2), 0);
            (*normals)[i] = Vector3(0, 0, -1);
            if (withUvs) (*uvs)[i] = Vector2(float(i % 2), float(i / 2));
        }
        auto triangles = ScriptArrayOf<int32_t>::Create(int32_t(order.size()));
        for (int32_t i = 0; i < triangles->GetLength(); ++i) (*triangles)[i] = order[size_t(i)];
        mesh->set_vertices(vertices);
        mesh->set_normals(normals);
        if (withUvs) mesh->set_uv(uvs);
        mesh->set_triangles(triangles);
        meshes.push_back(mesh);
        return mesh;
    }
    ScriptRef<MeshFilter> AddMesh(GameObject& object, ScriptRef<Mesh> mesh = nullptr) {
        ScriptRef<MeshFilter> filter = Handle(object)->AddComponent<MeshFilter>();
        filter->set_sharedMesh(mesh ? mesh : MakeMesh());
        Handle(object)->AddComponent<MeshRenderer>();
        return filter;
    }
    // A block's 24 vertices and 36 indices, each index naming a vertex of its own face.
    ScriptRef<Mesh> MakeBlock() {
        std::vector<int32_t> order;
        for (int32_t face = 0; face < 6; ++face)
            for (int32_t corner : {0, 1, 2, 2, 1, 3}) order.push_back(face * 4 + corner);
        return MakeMesh(24, order);
    }
    ScriptRef<Material> MakeMaterial(const char* name) {
        auto material = New<Material>("Shader \"Test/Plain\" { SubShader { Pass { } } }"_s);
        material->set_name(ScriptString::FromUtf8(name));
        materials.push_back(material);
        return material;
    }
    ScriptRef<Game::SkinnedMeshCombiner> AddCombiner(GameObject& object) {
        return ScriptRef<Game::SkinnedMeshCombiner>::FromObject(
            scene.Add(object, Game::SkinnedMeshCombiner::StaticClass()).GetInstance());
    }

    std::vector<ScriptRef<Mesh>> meshes;
    std::vector<ScriptRef<Material>> materials;

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene = m_Scene.emplace();
};

// A skinned renderer asks the graphics device for its skinning state: these tests run on one,
// which outlives every object of theirs.
class SkinnedMeshCombinerTest : public MeshUtilityTest {
protected:
    void SetUp() override {
        MeshUtilityTest::SetUp();
        setenv("MESA_SHADER_CACHE_DIR", m_ShaderCache.Path().c_str(), 1);
        ASSERT_TRUE(OrvexTest::StartGfxDevice());
        m_Started = true;
    }
    void TearDown() override {
        MeshUtilityTest::TearDown();
        if (m_Started) OrvexTest::StopGfxDevice();
    }

private:
    OrvexTest::TemporaryFolder m_ShaderCache;
    bool m_Started = false;
};

TEST_F(MeshUtilityTest, TheObjTextOfOneTriangleCountsItsVerticesFromOne) {
    GameObject& object = scene.Make("tri");
    ScriptRef<MeshFilter> filter = AddMesh(object);
    filter->get_renderer()->set_sharedMaterial(MakeMaterial("paint"));
    const std::string text = ToUtf8(Game::ObjMeshExporter::MeshToString(filter));
    EXPECT_EQ(text.rfind("g tri\n", 0), 0u) << text;
    EXPECT_NE(text.find("v 1 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("vn 0 0 -1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("usemtl paint\nusemap paint\n"), std::string::npos) << text;
    EXPECT_NE(text.find("f 1/1/1 3/3/3 2/2/2\n"), std::string::npos) << text;
}

TEST_F(SkinnedMeshCombinerTest, TwoChildBlocksBecomeOneSkinnedMeshWithABonePerChild) {
    GameObject& root = scene.Make("pair");
    GameObject& first = scene.MakeChild("first", root);
    GameObject& second = scene.MakeChild("second", root);
    ScriptRef<MeshFilter> firstFilter = AddMesh(first, MakeBlock());
    ScriptRef<MeshFilter> secondFilter = AddMesh(second, MakeBlock());
    ScriptRef<Material> paint = MakeMaterial("paint");
    firstFilter->get_renderer()->set_sharedMaterial(paint);
    secondFilter->get_renderer()->set_sharedMaterial(MakeMaterial("other"));
    AddCombiner(root);
    scene.RunFrame();

    ScriptRef<OrvexEngine::SkinnedMeshRenderer> skinned = Handle(root)->GetComponent<OrvexEngine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skinned);
    ScriptRef<Mesh> combined = skinned->get_sharedMesh();
    ASSERT_TRUE(combined);
    meshes.push_back(combined);
    EXPECT_EQ(ToUtf8(combined->get_name()), "pair");
    EXPECT_EQ(combined->get_vertexCount(), 48);
    auto triangles = combined->get_triangles();
    ASSERT_EQ(triangles->GetLength(), 72);
    for (int32_t i = 0; i < 36; ++i) EXPECT_EQ((*triangles)[36 + i], (*triangles)[i] + 24) << i;
    auto weights = combined->get_boneWeights();
    ASSERT_EQ(weights->GetLength(), 48);
    for (int32_t v = 0; v < 48; ++v) {
        EXPECT_EQ((*weights)[v].get_boneIndex0(), v < 24 ? 0 : 1) << v;
        EXPECT_EQ((*weights)[v].get_weight0(), 1.0f) << v;
    }
    auto poses = combined->get_bindposes();
    ASSERT_EQ(poses->GetLength(), 2);
    const OrvexEngine::Matrix4x4 pose = (*poses)[1], identity = OrvexEngine::Matrix4x4::get_identity();
    EXPECT_EQ(std::memcmp(&pose, &identity, sizeof pose), 0);
    auto bones = skinned->get_bones();
    ASSERT_EQ(bones->GetLength(), 2);
    EXPECT_EQ(bones->Get(0).Object(), firstFilter->get_transform().Object());
    EXPECT_EQ(bones->Get(1).Object(), secondFilter->get_transform().Object());
    EXPECT_EQ(skinned->get_sharedMaterial().Object(), paint.Object());   // the first filter's
    EXPECT_FALSE(firstFilter->get_renderer()->get_enabled());
    EXPECT_FALSE(secondFilter->get_renderer()->get_enabled());
}

TEST_F(SkinnedMeshCombinerTest, TheCombinerTakesItsOwnMeshFirstAndSumsWhatTheMeshesHave) {
    // Its own mesh, a child's mesh without texture coordinates and a child filter without a mesh.
    GameObject& root = scene.Make("parts");
    ScriptRef<MeshFilter> own = AddMesh(root);
    GameObject& bare = scene.MakeChild("bare", root);
    AddMesh(bare, MakeMesh(4, {0, 1, 2, 2, 1, 3}, false));
    GameObject& empty = scene.MakeChild("empty", root);
    Handle(empty)->AddComponent<MeshFilter>();
    ScriptRef<Game::SkinnedMeshCombiner> combiner = AddCombiner(root);
    OrvexTest::LogCapture log;
    scene.RunFrame();

    ASSERT_TRUE(combiner->meshFilters);
    ASSERT_EQ(combiner->meshFilters->GetLength(), 3);
    EXPECT_EQ(combiner->meshFilters->Get(0)->get_gameObject().Object(), Handle(root).Object());
    ScriptRef<OrvexEngine::SkinnedMeshRenderer> skinned = Handle(root)->GetComponent<OrvexEngine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skinned);
    ScriptRef<Mesh> combined = skinned->get_sharedMesh();
    ASSERT_TRUE(combined);
    meshes.push_back(combined);
    EXPECT_EQ(combined->get_vertexCount(), 7);
    EXPECT_EQ(combined->get_normals()->GetLength(), 7);
    // Three texture coordinates for seven vertices: the mesh refuses them, with its error line.
    EXPECT_EQ(combined->get_uv()->GetLength(), 0);
    EXPECT_TRUE(OrvexTest::Logged(log, "Mesh.uv is out of bounds"));
    EXPECT_FALSE(own->get_renderer()->get_enabled());
    auto triangles = combined->get_triangles();
    ASSERT_EQ(triangles->GetLength(), 9);
    EXPECT_EQ((*triangles)[3], 3);   // the child's first index, after the own mesh's three vertices
    EXPECT_EQ(skinned->get_bones()->GetLength(), 3);
}

}}  // namespace ::ORVEX_FILE_ID
