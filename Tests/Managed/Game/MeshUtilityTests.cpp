// The mesh tools: a mesh written as OBJ text.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/ObjMeshExporter.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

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
        for (const ScriptRef<Mesh>& mesh : meshes) OrvexEngine::Object::DestroyImmediate(mesh);
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // One triangle.
    ScriptRef<Mesh> MakeMesh() {
        auto mesh = New<Mesh>();
        const int32_t count = 3;
        auto vertices = ScriptArrayOf<Vector3>::Create(count);
        auto normals = ScriptArrayOf<Vector3>::Create(count);
        auto uvs = ScriptArrayOf<Vector2>::Create(count);
        for (int32_t i = 0; i < count; ++i) {
            (*vertices)[i] = Vector3(float(i % 2), float(i / 2), 0);
            (*normals)[i] = Vector3(0, 0, -1);
            (*uvs)[i] = Vector2(float(i % 2), float(i / 2));
        }
        auto triangles = ScriptArrayOf<int32_t>::Create(3);
        const int32_t order[] = {0, 2, 1};
        for (int32_t i = 0; i < triangles->GetLength(); ++i) (*triangles)[i] = order[i];
        mesh->set_vertices(vertices);
        mesh->set_normals(normals);
        mesh->set_uv(uvs);
        mesh->set_triangles(triangles);
        meshes.push_back(mesh);
        return mesh;
    }
    ScriptRef<MeshFilter> AddMesh(GameObject& object) {
        ScriptRef<MeshFilter> filter = Handle(object)->AddComponent<MeshFilter>();
        filter->set_sharedMesh(MakeMesh());
        Handle(object)->AddComponent<MeshRenderer>();
        return filter;
    }

    OrvexTest::BehaviourScene scene;
    std::vector<ScriptRef<Mesh>> meshes;
};

TEST_F(MeshUtilityTest, TheObjTextOfOneTriangleCountsItsVerticesFromOne) {
    GameObject& object = scene.Make("tri");
    ScriptRef<MeshFilter> filter = AddMesh(object);
    auto material = New<Material>("Shader \"Test/Plain\" { SubShader { Pass { } } }"_s);
    material->set_name("paint"_s);
    filter->get_renderer()->set_sharedMaterial(material);
    const std::string text = ToUtf8(Game::ObjMeshExporter::MeshToString(filter));
    EXPECT_EQ(text.rfind("g tri\n", 0), 0u) << text;
    EXPECT_NE(text.find("v 1 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("vn 0 0 -1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("usemtl paint\nusemap paint\n"), std::string::npos) << text;
    EXPECT_NE(text.find("f 1/1/1 3/3/3 2/2/2\n"), std::string::npos) << text;
    OrvexEngine::Object::DestroyImmediate(material->get_shader());
    OrvexEngine::Object::DestroyImmediate(material);
}

}}  // namespace ::ORVEX_FILE_ID
