// The mesh tools: a mesh written as OBJ text, child meshes combined into one skinned mesh, and
// child meshes merged into one mesh per material.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/ChildMeshCombiner.h"
#include "Managed/Game/MeshMerger.h"
#include "Managed/Game/ObjMeshExporter.h"
#include "Managed/Game/SkinnedMeshCombiner.h"
#include "Managed/OrvexEngine/BoneWeight.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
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

// Gives a test a scene and remembers the meshes and materials it makes. MakeMesh and MakeMaterial
// enter what they return in the lists; a mesh made by the tested code must be pushed onto `meshes`
// by the test, or TearDown will not destroy it.
class MeshUtilityTest : public testing::Test {
protected:
    void TearDown() override {
        // The scene ends first, so its filters and renderers are gone before the meshes and
        // materials they refer to.
        m_Scene.reset();
        for (const ScriptRef<Mesh>& mesh : meshes) OrvexEngine::Object::DestroyImmediate(mesh);
        for (const ScriptRef<Material>& material : materials) {
            // MakeMaterial builds a shader along with each material. It has to be destroyed before
            // the material, which is the way to reach it.
            OrvexEngine::Object::DestroyImmediate(material->get_shader());
            OrvexEngine::Object::DestroyImmediate(material);
        }
    }
    // The scene hands out native objects; the script calls in these tests need the managed
    // reference to the same object.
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
        // Vertices fill a flat grid two wide: four of them lie at (0,0), (1,0), (0,1) and (1,1).
        // The default order 0, 2, 1 then runs (0,0), (0,1), (1,0), whose cross product points to
        // -z, as the normals do.
        for (int32_t i = 0; i < count; ++i) {
            (*vertices)[i] = Vector3(float(i % 2), float(i / 2), 0);
            (*normals)[i] = Vector3(0, 0, -1);
            if (withUvs) (*uvs)[i] = Vector2(float(i % 2), float(i / 2));
        }
        // An empty order is allowed and leaves the mesh without triangles, which the strip tests
        // start from.
        auto triangles = ScriptArrayOf<int32_t>::Create(int32_t(order.size()));
        for (int32_t i = 0; i < triangles->GetLength(); ++i) (*triangles)[i] = order[size_t(i)];
        // Vertices go in first, since the other channels and the indices are measured against
        // their number.
        mesh->set_vertices(vertices);
        mesh->set_normals(normals);
        if (withUvs) mesh->set_uv(uvs);
        mesh->set_triangles(triangles);
        meshes.push_back(mesh);
        return mesh;
    }
    // Without a mesh argument the object gets a fresh default triangle. The renderer has no
    // material yet; tests reach it through the returned filter's get_renderer().
    ScriptRef<MeshFilter> AddMesh(GameObject& object, ScriptRef<Mesh> mesh = nullptr) {
        ScriptRef<MeshFilter> filter = Handle(object)->AddComponent<MeshFilter>();
        filter->set_sharedMesh(mesh ? mesh : MakeMesh());
        Handle(object)->AddComponent<MeshRenderer>();
        return filter;
    }
    // A block's 24 vertices and 36 indices, each index naming a vertex of its own face.
    ScriptRef<Mesh> MakeBlock() {
        // Face 1, for example, adds 4, 5, 6, 6, 5, 7: two triangles sharing the edge from 5 to 6.
        // The positions are still MakeMesh's flat grid, not a cube, which is enough for checks on
        // counts, indices and weights.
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
    // Tests call this once the filters, meshes and materials are in place, then run one frame and
    // look at the result.
    ScriptRef<Game::SkinnedMeshCombiner> AddCombiner(GameObject& object) {
        return ScriptRef<Game::SkinnedMeshCombiner>::FromObject(
            scene.Add(object, Game::SkinnedMeshCombiner::StaticClass()).GetInstance());
    }

    std::vector<ScriptRef<Mesh>> meshes;
    std::vector<ScriptRef<Material>> materials;

private:
    // Optional so that TearDown can end the scene ahead of the meshes and materials.
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    // A reference into m_Scene, so it must be declared after it: members are initialised in order
    // of declaration, and emplace needs an optional that is already constructed. It dangles once
    // TearDown has reset the scene.
    OrvexTest::BehaviourScene& scene = m_Scene.emplace();
};

// A skinned renderer asks the graphics device for its skinning state: these tests run on one,
// which outlives every object of theirs.
class SkinnedMeshCombinerTest : public MeshUtilityTest {
protected:
    void SetUp() override {
        MeshUtilityTest::SetUp();
        // Set before the device starts, so that Mesa, where it is the driver, keeps its shader
        // cache in this test's temporary folder and not in the user's.
        setenv("MESA_SHADER_CACHE_DIR", m_ShaderCache.Path().c_str(), 1);
        ASSERT_TRUE(OrvexTest::StartGfxDevice());
        // A failed ASSERT returns from SetUp before this line, yet GoogleTest still runs TearDown,
        // which must not stop a device that did not start.
        m_Started = true;
    }
    void TearDown() override {
        MeshUtilityTest::TearDown();
        if (m_Started) OrvexTest::StopGfxDevice();
    }

private:
    // A member and not a local of SetUp, so that it lasts until TearDown has stopped the device.
    OrvexTest::TemporaryFolder m_ShaderCache;
    bool m_Started = false;
};

// OBJ counts from one and the mesh from zero, so the indices 0, 2, 1 must come out as 1, 3, 2.
// Position, texture coordinate and normal share one number, which gives corners such as 3/3/3.
TEST_F(MeshUtilityTest, TheObjTextOfOneTriangleCountsItsVerticesFromOne) {
    GameObject& object = scene.Make("tri");
    ScriptRef<MeshFilter> filter = AddMesh(object);
    filter->get_renderer()->set_sharedMaterial(MakeMaterial("paint"));
    const std::string text = ToUtf8(Game::ObjMeshExporter::MeshToString(filter));
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the group line.
    EXPECT_EQ(text.rfind("g tri\n", 0), 0u) << text;
    EXPECT_NE(text.find("v 1 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("vn 0 0 -1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("usemtl paint\nusemap paint\n"), std::string::npos) << text;
    EXPECT_NE(text.find("f 1/1/1 3/3/3 2/2/2\n"), std::string::npos) << text;
}

// Both blocks have 24 vertices and 36 indices, so the combined mesh must have 48 and 72. The
// children stay at the root's origin, and their materials differ to show which one the result
// takes.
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
    // The combiner made this mesh, so the test lists it for TearDown.
    meshes.push_back(combined);
    EXPECT_EQ(ToUtf8(combined->get_name()), "pair");
    EXPECT_EQ(combined->get_vertexCount(), 48);
    auto triangles = combined->get_triangles();
    ASSERT_EQ(triangles->GetLength(), 72);
    // The second block's indices follow the first's 36 and are shifted by its 24 vertices: an
    // index 5 becomes 29.
    for (int32_t i = 0; i < 36; ++i) EXPECT_EQ((*triangles)[36 + i], (*triangles)[i] + 24) << i;
    auto weights = combined->get_boneWeights();
    ASSERT_EQ(weights->GetLength(), 48);
    // A vertex hangs with full weight on the bone of the child it came from: 0 to 23 on bone 0, 24
    // to 47 on bone 1.
    for (int32_t v = 0; v < 48; ++v) {
        EXPECT_EQ((*weights)[v].get_boneIndex0(), v < 24 ? 0 : 1) << v;
        EXPECT_EQ((*weights)[v].get_weight0(), 1.0f) << v;
    }
    auto poses = combined->get_bindposes();
    ASSERT_EQ(poses->GetLength(), 2);
    // The second child was never moved from its root, so its bind pose is the identity. The
    // comparison is by bytes: a -0.0 in the matrix would fail it although it equals zero.
    const OrvexEngine::Matrix4x4 pose = (*poses)[1], identity = OrvexEngine::Matrix4x4::get_identity();
    EXPECT_EQ(std::memcmp(&pose, &identity, sizeof pose), 0);
    auto bones = skinned->get_bones();
    ASSERT_EQ(bones->GetLength(), 2);
    // The bones are the children's own transforms, in the order of the filters, so that moving a
    // child moves its part of the skinned mesh.
    EXPECT_EQ(bones->Get(0).Object(), firstFilter->get_transform().Object());
    EXPECT_EQ(bones->Get(1).Object(), secondFilter->get_transform().Object());
    EXPECT_EQ(skinned->get_sharedMaterial().Object(), paint.Object());   // the first filter's
    // The source renderers are off, as the blocks would otherwise be drawn twice.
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
    // Capturing starts before the frame in which the combiner works, so that the mesh's error line
    // is caught.
    OrvexTest::LogCapture log;
    scene.RunFrame();

    ASSERT_TRUE(combiner->meshFilters);
    // The filter without a mesh is counted too. It adds no vertices or indices but still gets a
    // bone, hence three bones at the end.
    ASSERT_EQ(combiner->meshFilters->GetLength(), 3);
    EXPECT_EQ(combiner->meshFilters->Get(0)->get_gameObject().Object(), Handle(root).Object());
    ScriptRef<OrvexEngine::SkinnedMeshRenderer> skinned = Handle(root)->GetComponent<OrvexEngine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skinned);
    ScriptRef<Mesh> combined = skinned->get_sharedMesh();
    ASSERT_TRUE(combined);
    meshes.push_back(combined);
    // Three vertices of its own, four of the child and none from the empty filter; the indices add
    // up likewise to 3 + 6 = 9.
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

// The mesh, its only index list now the given strip.
ScriptRef<Mesh> WithStrip(const ScriptRef<Mesh>& mesh, std::vector<int32_t> strip) {
    auto indices = ScriptArrayOf<int32_t>::Create(int32_t(strip.size()));
    for (int32_t i = 0; i < indices->GetLength(); ++i) (*indices)[i] = strip[size_t(i)];
    // This changes the mesh passed in and returns the same reference, so a call can wrap MakeMesh
    // and the mesh stays on TearDown's list.
    mesh->SetTriangleStrip(indices, 0);
    return mesh;
}

std::vector<int32_t> Values(const ScriptRef<ScriptArrayOf<int32_t>>& array) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < array->GetLength(); ++i) values.push_back((*array)[i]);
    return values;
}

ScriptRef<ScriptArrayOf<Game::MeshPiece>> Pieces(std::vector<Game::MeshPiece> list) {
    auto pieces = ScriptArrayOf<Game::MeshPiece>::Create(int32_t(list.size()));
    for (int32_t i = 0; i < pieces->GetLength(); ++i) (*pieces)[i] = list[size_t(i)];
    return pieces;
}

// Identity rotation and unit scale make the matrix a plain move by `offset`.
Game::MeshPiece PieceAt(const ScriptRef<Mesh>& mesh, Vector3 offset) {
    return Game::MeshPiece{mesh, 0, OrvexEngine::Matrix4x4::TRS(offset, OrvexEngine::Quaternion::get_identity(), Vector3::get_one())};
}

// Each triangle rotated to start at its smallest index: the same triangle with the same winding
// compares equal however a strip started it.
std::multiset<std::array<int32_t, 3>> Triangles(const std::vector<int32_t>& list) {
    // A multiset ignores the order of the triangles but keeps repeats, so a triangle drawn twice
    // differs from one drawn once. Rotating keeps the winding: 2, 1, 0 becomes 0, 2, 1 and stays
    // distinct from 0, 1, 2.
    std::multiset<std::array<int32_t, 3>> triangles;
    for (size_t t = 0; t + 2 < list.size(); t += 3) {
        std::array<int32_t, 3> triangle{list[t], list[t + 1], list[t + 2]};
        std::rotate(triangle.begin(), std::min_element(triangle.begin(), triangle.end()), triangle.end());
        triangles.insert(triangle);
    }
    return triangles;
}

// A strip flips its winding with each triangle, so the second strip must start at an even position
// to keep its own. Repeated indices fill the gap with triangles of no area. A first strip of four
// needs two of them, 4 + 1 + 1 = 6, and one of three needs three, 3 + 1 + 2 = 6.
TEST_F(MeshUtilityTest, StripsJoinThroughDegenerateTrianglesThatKeepTheNextWinding) {
    struct Case {
        const char* name;
        // Vertices of the first mesh, and so also the shift for the second mesh's indices.
        int32_t firstCount;
        std::vector<int32_t> firstStrip;
        int32_t firstIndexRepeats;   // of the second strip, after the first's last index again
    };
    const Case cases[] = {
        {"even: 4 + 2 + 4", 4, {0, 1, 2, 3}, 1},
        {"odd: 3 + 3 + 4", 3, {0, 1, 2}, 2},
    };
    for (const Case& c : cases) {
        ScriptRef<Mesh> first = WithStrip(MakeMesh(c.firstCount, {}), c.firstStrip);
        ScriptRef<Mesh> second = WithStrip(MakeMesh(4, {}), {0, 1, 2, 3});
        // The mesh keeps a strip as its triangles and hands out a strip it builds from them.
        std::vector<int32_t> expected = Values(first->GetTriangleStrip(0));
        const std::vector<int32_t> secondStrip = Values(second->GetTriangleStrip(0));
        // The cases rest on the first strip's length being even or odd, so a strip handed out with
        // another length has to end the test here.
        ASSERT_EQ(expected.size(), c.firstStrip.size()) << c.name;
        ASSERT_EQ(secondStrip.size(), 4u) << c.name;
        // For strips handed out as they were given, the even case expects 0 1 2 3, 3, 4, 4 5 6 7
        // and the odd one 0 1 2, 2, 3 3, 3 4 5 6.
        expected.push_back(expected.back());
        for (int32_t k = 0; k < c.firstIndexRepeats; ++k) expected.push_back(secondStrip[0] + c.firstCount);
        for (int32_t index : secondStrip) expected.push_back(index + c.firstCount);
        auto pieces = Pieces({PieceAt(first, Vector3::get_zero()), PieceAt(second, Vector3::get_zero())});
        const std::vector<int32_t> joined = Values(Game::MeshMerger::JoinStrips(pieces));
        EXPECT_EQ(joined.size(), 10u) << c.name;
        EXPECT_EQ(joined, expected) << c.name;

        // The merged mesh draws the pieces' own triangles, each winding kept, and nothing between.
        ScriptRef<Mesh> merged = Game::MeshMerger::MergePieces(pieces, true);
        meshes.push_back(merged);
        EXPECT_EQ(merged->get_vertexCount(), c.firstCount + 4) << c.name;
        std::vector<int32_t> own = Values(first->get_triangles());
        for (int32_t index : Values(second->get_triangles())) own.push_back(index + c.firstCount);
        // Compared through Triangles, because triangles taken from a joined strip may start at
        // another corner than the pieces' own.
        EXPECT_EQ(Triangles(Values(merged->get_triangles())), Triangles(own)) << c.name;
    }
}

// The call passes true, as the strip test does, but the second mesh has no indices and therefore
// no strip, so the merge must fall back to triangle lists.
TEST_F(MeshUtilityTest, APieceWithoutAStripMergesEveryPieceAsTriangles) {
    ScriptRef<Mesh> stripped = WithStrip(MakeMesh(4, {}), {0, 1, 2, 3});
    ScriptRef<Mesh> empty = MakeMesh(3, {});
    ScriptRef<Mesh> merged = Game::MeshMerger::MergePieces(
        Pieces({PieceAt(stripped, Vector3::get_zero()), PieceAt(empty, Vector3::get_zero())}), true);
    meshes.push_back(merged);
    EXPECT_EQ(merged->get_vertexCount(), 7);
    // The piece with triangles comes first, so its indices need no shift and can be compared as
    // they are; the empty piece adds three vertices and no triangle.
    EXPECT_EQ(Values(merged->get_triangles()), Values(stripped->GetTriangles(0)));
}

// The first piece has colors and texture coordinates, the second has neither. A channel that one
// piece has must still cover all six vertices, with zeros for the piece that lacks it.
TEST_F(MeshUtilityTest, MergedChannelsFollowEachPieceAndStayZeroWhereAPieceLacksThem) {
    ScriptRef<Mesh> painted = MakeMesh();
    auto colors = ScriptArrayOf<OrvexEngine::Color>::Create(3);
    for (int32_t i = 0; i < 3; ++i) (*colors)[i] = OrvexEngine::Color(1, 0, 0, 1);
    painted->set_colors(colors);
    ScriptRef<Mesh> bare = MakeMesh(3, {0, 2, 1}, false);
    ScriptRef<Mesh> merged = Game::MeshMerger::MergePieces(
        Pieces({PieceAt(painted, Vector3::get_zero()), PieceAt(bare, Vector3(2, 0, 0))}), false);
    meshes.push_back(merged);
    ASSERT_EQ(merged->get_vertexCount(), 6);
    auto vertices = merged->get_vertices();
    EXPECT_EQ((*vertices)[3].x, 2.0f);   // the second piece's vertex (0, 0, 0) moved by its matrix
    // The second piece's normal comes through unchanged, as a move must not alter a direction.
    EXPECT_EQ((*merged->get_normals())[3].z, -1.0f);
    auto mergedColors = merged->get_colors();
    ASSERT_EQ(mergedColors->GetLength(), 6);
    EXPECT_EQ((*mergedColors)[2].r, 1.0f);
    for (int32_t i = 3; i < 6; ++i) {
        const OrvexEngine::Color c = (*mergedColors)[i];
        EXPECT_EQ(c.r + c.g + c.b + c.a, 0.0f) << i;
        EXPECT_EQ((*merged->get_uv())[i].x, 0.0f) << i;
    }
    // The second piece's 0, 2, 1 is shifted by the first's three vertices to 3, 5, 4.
    EXPECT_EQ(Values(merged->get_triangles()), (std::vector<int32_t>{0, 2, 1, 3, 5, 4}));
}

// Called last in the setup of a test: the merge happens by the end of the frame run after it and
// works on the children and materials found then.
ScriptRef<Game::ChildMeshCombiner> AddChildCombiner(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<Game::ChildMeshCombiner>::FromObject(scene.Add(object, Game::ChildMeshCombiner::StaticClass()).GetInstance());
}

TEST_F(MeshUtilityTest, OneMaterialMergesOntoTheCombinersOwnObjectInItsSpace) {
    GameObject& root = scene.Make("group");
    // The root stands away from the origin so that world and local space give different results:
    // the first vertex would have x = 10 in world space and has x = 0 in the root's.
    Handle(root)->get_transform()->set_position(Vector3(10, 0, 0));
    GameObject& first = scene.MakeChild("first", root);
    GameObject& second = scene.MakeChild("second", root);
    Handle(second)->get_transform()->set_localPosition(Vector3(0, 5, 0));
    ScriptRef<Material> paint = MakeMaterial("paint");
    ScriptRef<MeshFilter> firstFilter = AddMesh(first), secondFilter = AddMesh(second);
    firstFilter->get_renderer()->set_sharedMaterial(paint);
    secondFilter->get_renderer()->set_sharedMaterial(paint);
    AddChildCombiner(scene, root);
    scene.RunFrame();

    EXPECT_EQ(Handle(root)->get_transform()->get_childCount(), 2);   // no child of its own
    ScriptRef<MeshFilter> own = Handle(root)->GetComponent<MeshFilter>();
    ASSERT_TRUE(own);
    ScriptRef<Mesh> merged = own->get_sharedMesh();
    ASSERT_TRUE(merged);
    meshes.push_back(merged);
    ASSERT_EQ(merged->get_vertexCount(), 6);
    // Vertex 3 is the second child's first, and its y of 5 is that child's offset within the root.
    EXPECT_EQ((*merged->get_vertices())[3].y, 5.0f);
    EXPECT_EQ((*merged->get_vertices())[0].x, 0.0f);
    EXPECT_EQ(own->get_renderer()->get_sharedMaterial().Object(), paint.Object());
    EXPECT_TRUE(own->get_renderer()->get_enabled());
    EXPECT_FALSE(firstFilter->get_renderer()->get_enabled());
    EXPECT_FALSE(secondFilter->get_renderer()->get_enabled());
}

// The mesh has one sub-mesh and the renderer two materials, so the same triangle belongs to both
// groups and must come out once under each material.
TEST_F(MeshUtilityTest, TwoMaterialsOnAOneSubMeshMeshMergeIntoAChildEach) {
    GameObject& root = scene.Make("group");
    GameObject& part = scene.MakeChild("part", root);
    ScriptRef<MeshFilter> filter = AddMesh(part);
    auto both = ScriptArrayOf<ScriptRef<Material>>::Create(2);
    both->Set(0, MakeMaterial("paint"));
    both->Set(1, MakeMaterial("gloss"));
    filter->get_renderer()->set_sharedMaterials(both);
    AddChildCombiner(scene, root);
    scene.RunFrame();

    ScriptRef<OrvexEngine::Transform> transform = Handle(root)->get_transform();
    // The source part and one new child for each of the two materials; the root itself gets no
    // filter.
    ASSERT_EQ(transform->get_childCount(), 3);
    EXPECT_FALSE(Handle(root)->GetComponent<MeshFilter>());
    // Child 0 is the source part, so the merged child i carries material i - 1.
    for (int32_t i = 1; i < 3; ++i) {
        ScriptRef<OrvexEngine::Transform> child = transform->GetChild(i);
        ScriptRef<MeshFilter> merged = child->GetComponent<MeshFilter>();
        ASSERT_TRUE(merged) << i;
        meshes.push_back(merged->get_sharedMesh());
        EXPECT_EQ(merged->get_sharedMesh()->get_vertexCount(), 3) << i;
        EXPECT_EQ(Triangles(Values(merged->get_sharedMesh()->get_triangles())), Triangles({0, 2, 1})) << i;
        EXPECT_EQ(merged->get_renderer()->get_sharedMaterial().Object(), both->Get(i - 1).Object()) << i;
    }
    EXPECT_FALSE(filter->get_renderer()->get_enabled());
}

// Either mesh of 40000 vertices fits sixteen-bit indices, which reach 65535, but the two together
// have 80000. The small group beside them shows that one refused group does not hold up the
// others.
TEST_F(MeshUtilityTest, AGroupTooBigForSixteenBitIndicesStaysUnmergedAndDrawn) {
    GameObject& root = scene.Make("group");
    ScriptRef<Material> big = MakeMaterial("big"), small = MakeMaterial("small");
    std::vector<ScriptRef<MeshFilter>> bigFilters;
    for (const char* name : {"first", "second"}) {
        ScriptRef<MeshFilter> filter = AddMesh(scene.MakeChild(name, root), MakeMesh(40000));
        filter->get_renderer()->set_sharedMaterial(big);
        bigFilters.push_back(filter);
    }
    ScriptRef<MeshFilter> smallFilter = AddMesh(scene.MakeChild("third", root));
    smallFilter->get_renderer()->set_sharedMaterial(small);
    AddChildCombiner(scene, root);
    OrvexTest::LogCapture log;
    scene.RunFrame();

    EXPECT_TRUE(OrvexTest::Logged(log, "80000 vertices"));
    // These renderers have to stay on, since no merged mesh replaces them.
    for (const ScriptRef<MeshFilter>& filter : bigFilters) EXPECT_TRUE(filter->get_renderer()->get_enabled());
    EXPECT_FALSE(smallFilter->get_renderer()->get_enabled());
    ScriptRef<OrvexEngine::Transform> transform = Handle(root)->get_transform();
    // Three source children and one merged child, which comes last, at index 3.
    ASSERT_EQ(transform->get_childCount(), 4);
    ScriptRef<MeshFilter> merged = transform->GetChild(3)->GetComponent<MeshFilter>();
    ASSERT_TRUE(merged);
    meshes.push_back(merged->get_sharedMesh());
    EXPECT_EQ(merged->get_sharedMesh()->get_vertexCount(), 3);
    EXPECT_EQ(merged->get_renderer()->get_sharedMaterial().Object(), small.Object());
}

}}  // namespace ::ORVEX_FILE_ID
