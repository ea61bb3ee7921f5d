/*
 * Drives a mesh builder whose layers share its combined arrays, and checks when it rebuilds and
 * what it hands to the mesh, the renderer and the collider. A rebuild gives each layer the index
 * of its first vertex, lets it fill its part and then sets the mesh. Counting layers record that
 * first index on every build, so the length of their list is the number of builds and its entries
 * are the places given. Whether a call of Rebuild does anything depends on the builder's dirty
 * flag, which alwaysRebuild keeps set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshCollider.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/MeshKit/CountedLayer.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformBuilder;
using MeshKit::MeshDeformLayer;
using OrvexEngine::Material;
using Materials = ScriptArrayOf<ScriptRef<Material>>;

// Makes a material from a minimal shader; only its name matters, as the tests use it to follow the
// order of materials.
ScriptRef<Material> NamedMaterial(const char* name) {
    ScriptRef<Material> m = New<Material>(ScriptString::FromUtf8("Shader \"Test/Plain\" { SubShader { Pass { } } }"));
    m->set_name(ScriptString::FromUtf8(name));
    return m;
}

// Each test makes its own builder object and adds counting layers to it. The behaviours run in
// m_Scene, which as a fixture member outlives the locals of a test.
class BuilderTest : public testing::Test {
protected:
    // Keeps the native object beside the builder, because layers and engine components are added
    // to the object and not to the builder.
    struct Built {
        GameObject& object;
        ScriptRef<MeshDeformBuilder> builder;
    };
    Built MakeBuilder(const char* name) {
        GameObject& object = m_Scene.Make(name);
        return {object, AddBehaviour<MeshDeformBuilder>(m_Scene, object)};
    }
    // The order of the calls is the order of the layers in the combined arrays.
    ScriptRef<CountedLayer> AddLayer(GameObject& object, int32_t vertexTotal) {
        ScriptRef<CountedLayer> layer = AddBehaviour<CountedLayer>(m_Scene, object);
        layer->vertexTotal = vertexTotal;
        return layer;
    }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(BuilderTest, LayersFollowEachOtherInTheCombinedArrays) {
    Built b = MakeBuilder("combined");
    ScriptRef<CountedLayer> first = AddLayer(b.object, 4), second = AddLayer(b.object, 6);
    // A base layer never builds and takes no place.
    AddBehaviour<MeshDeformLayer>(m_Scene, b.object);
    b.builder->Rebuild();
    ASSERT_EQ(b.builder->vertices->GetLength(), 10);
    // The first layer has 4 vertices, so the second starts at 4 and the total is 4 + 6 = 10.
    EXPECT_EQ(first->firsts->get_Item(0), 0);
    EXPECT_EQ(second->firsts->get_Item(0), 4);
    // Each layer's vertices land at its first index, and its indices pass unchanged.
    EXPECT_EQ((*b.builder->vertices)[4].x, 4);
    // A layer writes each vertex's combined index into x, so vertex 9 must read 9; a layer written
    // to the wrong place would show up here.
    EXPECT_EQ((*b.builder->vertices)[9].x, 9);
    EXPECT_EQ(b.builder->mesh->get_vertexCount(), 10);
    EXPECT_EQ(b.builder->mesh->get_subMeshCount(), 2);
    // Sub-mesh 1 is the second layer's, and its first index is already 4: the layer counts from
    // its own first vertex in the combined arrays, so the builder must not add an offset again.
    EXPECT_EQ((*b.builder->mesh->GetTriangles(1))[0], 4);
    EXPECT_EQ(b.builder->vertexCount, 10);
    EXPECT_EQ(b.builder->indexCount, 6);
    // The same total reuses the combined arrays.
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = b.builder->vertices;
    b.builder->Rebuild();
    // The array object itself is compared: rebuilding with an unchanged total must not allocate.
    // The second entry in firsts shows that the rebuild did take place.
    EXPECT_EQ(b.builder->vertices.Object(), vertices.Object());
    EXPECT_EQ(second->firsts->get_Count(), 2);
}

TEST_F(BuilderTest, ANewBuilderRebuildsEveryFrame) {
    Built b = MakeBuilder("framed");
    ScriptRef<CountedLayer> layer = AddLayer(b.object, 3);
    // A new builder has alwaysRebuild on, so it builds in each of the two frames and is still
    // dirty afterwards.
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    EXPECT_EQ(layer->firsts->get_Count(), 2);
    EXPECT_TRUE(b.builder->dirty);
}

TEST_F(BuilderTest, SubMeshesAndMaterialsKeepTheLayersOrder) {
    Built b = MakeBuilder("materials");
    ScriptRef<CountedLayer> two = AddLayer(b.object, 3), one = AddLayer(b.object, 3);
    // One layer brings two sub-meshes with an array of materials, the other one sub-mesh with a
    // single material, so both ways of naming materials are joined in one list.
    two->submeshes = 2;
    two->materials = Materials::Create(2);
    two->materials->Set(0, NamedMaterial("a"));
    two->materials->Set(1, NamedMaterial("b"));
    one->material = NamedMaterial("c");
    b.builder->Rebuild();
    EXPECT_EQ(b.builder->mesh->get_subMeshCount(), 3);
    const ScriptRef<Materials> shown = Handle(b.object)->GetComponent<OrvexEngine::MeshRenderer>()->get_sharedMaterials();
    ASSERT_EQ(shown->GetLength(), 3);
    const char* expected[] = {"a", "b", "c"};
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ToUtf8(shown->Get(i)->get_name()), expected[i]);
    // Sub-mesh 2 belongs to the second layer, which starts after the first layer's 3 vertices.
    EXPECT_EQ((*b.builder->mesh->GetTriangles(2))[0], 3);
}

TEST_F(BuilderTest, MoreThan65535VerticesLeaveTheMeshAsItWas) {
    Built b = MakeBuilder("limit");
    ScriptRef<CountedLayer> layer = AddLayer(b.object, 4);
    b.builder->Rebuild();
    // 65535 is the largest total accepted; one more is refused.
    layer->vertexTotal = 65535;
    b.builder->Rebuild();
    EXPECT_EQ(b.builder->mesh->get_vertexCount(), 65535);
    // The capture starts after the accepted rebuild, so the one message expected below comes from
    // the refused one.
    OrvexTest::LogCapture log;
    layer->vertexTotal = 65536;
    b.builder->Rebuild();
    EXPECT_EQ(b.builder->mesh->get_vertexCount(), 65535);
    // The refusal comes before the combined arrays are resized, so the arrays and the mesh still
    // agree with each other.
    EXPECT_EQ(b.builder->vertices->GetLength(), 65535);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("65535"), std::string::npos);
}

TEST_F(BuilderTest, MeshFilterAndRendererAreAddedWhenMissing) {
    Built b = MakeBuilder("bare");
    AddLayer(b.object, 3);
    const ScriptRef<OrvexEngine::GameObject> handle = Handle(b.object);
    EXPECT_FALSE(handle->GetComponent<OrvexEngine::MeshFilter>());
    b.builder->Rebuild();
    const ScriptRef<OrvexEngine::MeshFilter> filter = handle->GetComponent<OrvexEngine::MeshFilter>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->get_sharedMesh().Object(), b.builder->mesh.Object());
    EXPECT_TRUE(handle->GetComponent<OrvexEngine::MeshRenderer>());
    // An object that has its filter already gets a new mesh in it.
    Built other = MakeBuilder("filtered");
    AddLayer(other.object, 3);
    // The filter is added without a mesh; the builder must fill this one and not add a second.
    const ScriptRef<OrvexEngine::MeshFilter> own = Handle(other.object)->AddComponent<OrvexEngine::MeshFilter>();
    other.builder->Rebuild();
    EXPECT_EQ(Handle(other.object)->GetComponents<OrvexEngine::MeshFilter>()->GetLength(), 1);
    EXPECT_EQ(own->get_sharedMesh().Object(), other.builder->mesh.Object());
}

TEST_F(BuilderTest, ANotDueBuilderWaitsForANotification) {
    Built b = MakeBuilder("notified");
    ScriptRef<CountedLayer> layer = AddLayer(b.object, 3);
    // Without alwaysRebuild a rebuild clears the dirty flag, so the second call below returns
    // without building and the layer's count stays at 1.
    b.builder->alwaysRebuild = false;
    b.builder->Rebuild();
    EXPECT_FALSE(b.builder->dirty);
    b.builder->Rebuild();
    EXPECT_EQ(layer->firsts->get_Count(), 1);
    // A shape no layer uses leaves the builder as it was; one a layer uses marks it.
    GameObject& shapeObject = m_Scene.Make("shape");
    const ScriptRef<MeshKit::MeshDeformShape> unused = AddBehaviour<MeshKit::MeshDeformShape>(m_Scene, shapeObject);
    layer->pathShape = AddBehaviour<MeshKit::MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    b.builder->OnShapeChanged(unused);
    EXPECT_FALSE(b.builder->dirty);
    // The flag is now set beforehand, to show that an unrelated shape does not clear it either.
    b.builder->dirty = true;
    b.builder->OnShapeChanged(unused);
    EXPECT_TRUE(b.builder->dirty);
    b.builder->Rebuild();
    b.builder->OnShapeChanged(layer->pathShape);
    EXPECT_TRUE(b.builder->dirty);
    b.builder->Rebuild();
    // Three builds: the first, the one after dirty was set by hand, and the one the layer's own
    // shape asked for.
    EXPECT_EQ(layer->firsts->get_Count(), 3);
}

TEST_F(BuilderTest, ADependentBuilderRebuildsOnceAndPassesNothingOn) {
    Built followed = MakeBuilder("followed"), follower = MakeBuilder("follower");
    ScriptRef<CountedLayer> followedLayer = AddLayer(followed.object, 3), followerLayer = AddLayer(follower.object, 3);
    // Both builders are built once and left not dirty, so every further build counted below is
    // caused by the dependency or by a flag set in the test.
    followed.builder->alwaysRebuild = follower.builder->alwaysRebuild = false;
    followed.builder->Rebuild();
    follower.builder->Rebuild();
    // Each follows the other: the shared flag stops the rebuild coming back.
    followerLayer->followed = followed.builder;
    followedLayer->followed = follower.builder;
    followed.builder->dirty = true;
    followed.builder->Rebuild();
    // The follower was not dirty and still rebuilt, going from 1 to 2. The followed builder also
    // stands at 2 and not 3, although its own layer follows the follower.
    EXPECT_EQ(followerLayer->firsts->get_Count(), 2);
    EXPECT_EQ(followedLayer->firsts->get_Count(), 2);
    // The flag is static and shared by all builders, so it must be down again once the rebuild
    // ends, or later rebuilds would not reach their followers.
    EXPECT_FALSE(MeshDeformBuilder::rebuildingOthers);
    // Without a dependency nothing else rebuilds.
    followerLayer->followed = nullptr;
    followed.builder->dirty = true;
    followed.builder->Rebuild();
    EXPECT_EQ(followerLayer->firsts->get_Count(), 2);
    // The followed builder has built a third time while the other stays at 2.
    EXPECT_EQ(followedLayer->firsts->get_Count(), 3);
}

TEST_F(BuilderTest, FramesTurnOnlyAboutTheVertical) {
    Built b = MakeBuilder("frames");
    // A steep climb: the frame looks along the level direction of travel.
    const ScriptRef<MeshDeformSpline> steep = StraightSpline(Vector3(0, 0, 0), Vector3(0, 10, 1));
    const OrvexEngine::Matrix4x4 m = b.builder->GetFrameMatrix(steep, 0.5f, true);
    // The climb of 10 is left out of the direction, which leaves (0, 0, 1). The position keeps its
    // height: halfway along the spline is (0, 5, 0.5).
    ExpectNear(m.MultiplyVector(Vector3(0, 0, 1)), Vector3(0, 0, 1));
    ExpectNear(m.MultiplyPoint3x4(Vector3(0, 0, 0)), Vector3(0, 5, 0.5f), 1e-4f);
    // A closed loop gives the same frame at its end as at its start.
    const ScriptRef<MeshDeformSpline> loop = Polygon({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4), Vector3(0, 0, 4)});
    const OrvexEngine::Matrix4x4 start = b.builder->GetFrameMatrix(loop, 0, true), end = b.builder->GetFrameMatrix(loop, 1, true);
    for (int32_t i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(start.get_Item(i), end.get_Item(i));
    // The loop's first side runs along x, so the frame's forward axis turns from z to x there.
    ExpectNear(start.MultiplyVector(Vector3(0, 0, 1)), Vector3(1, 0, 0));
}

TEST_F(BuilderTest, DuplicateCopiesTheBuilderAndItsLayers) {
    Built b = MakeBuilder("original");
    ScriptRef<CountedLayer> layer = AddLayer(b.object, 5);
    layer->layerName = "body"_s;
    // Both flags are set away from their defaults, so finding the same values on the copy shows
    // they were carried over.
    b.builder->useColors = true;
    b.builder->alwaysRebuild = false;
    b.builder->Rebuild();
    b.builder->Duplicate();
    const ScriptRef<OrvexEngine::GameObject> copy = OrvexEngine::GameObject::Find("original Copy"_s);
    ASSERT_TRUE(copy);
    // The builder made this object, not m_Scene, so it is handed over to be tracked with the
    // scene's own objects.
    m_Scene.Track(*ScriptingObjectToObject<GameObject>(copy.Object()));
    const ScriptRef<MeshDeformBuilder> copied = copy->GetComponent<MeshDeformBuilder>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->useColors);
    EXPECT_FALSE(copied->alwaysRebuild);
    const auto layers = copy->GetComponents<CountedLayer>();
    ASSERT_EQ(layers->GetLength(), 1);
    EXPECT_EQ(layers->Get(0)->vertexTotal, 5);
    EXPECT_EQ(ToUtf8(layers->Get(0)->layerName), "body");
    // The copy built a mesh and arrays of its own.
    ASSERT_TRUE(copied->mesh);
    // A shared mesh or shared layer arrays would let a rebuild of one object change the other.
    EXPECT_NE(copied->mesh.Object(), b.builder->mesh.Object());
    EXPECT_NE(layers->Get(0)->vertices.Object(), layer->vertices.Object());
    EXPECT_EQ(copied->mesh->get_vertexCount(), 5);
    // The copy has a colour for each of its 5 vertices, as useColors came with it.
    EXPECT_EQ(copied->colors->GetLength(), 5);
}

TEST_F(BuilderTest, HelpOpensOnlyAnAddressThatIsSet) {
    Built b = MakeBuilder("help");
    const ScriptRef<MeshKit::MeshDeformSweepLayer> sweep = AddBehaviour<MeshKit::MeshDeformSweepLayer>(m_Scene, b.object);
    const ScriptRef<MeshKit::MeshDeformLoftLayer> loft = AddBehaviour<MeshKit::MeshDeformLoftLayer>(m_Scene, b.object);
    // The list belongs to the device and not to this test, so it is emptied before use and again
    // at the end.
    std::vector<std::string>& opened = GetDevice().Model().openedURLs;
    opened.clear();
    b.builder->OpenHelp();
    sweep->OpenHelp();
    loft->OpenHelp();
    EXPECT_TRUE(opened.empty());
    MeshKit::MeshDeformHelp::documentationAddress = "https://docs.invalid/kit/"_s;
    b.builder->OpenHelp();
    sweep->OpenHelp();
    loft->OpenHelp();
    // The address is static. It is cleared before the assertions, so that a failing one cannot
    // leave it set for other tests.
    MeshKit::MeshDeformHelp::documentationAddress = nullptr;
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].rfind("https://docs.invalid/kit/", 0), 0u);
    // Each kind of layer opens a page of its own below the common address.
    EXPECT_NE(opened[1], opened[2]);
    opened.clear();
}

// The object's mesh collider takes each built mesh once the builder is asked to update it, and
// keeps what it had before.
TEST_F(BuilderTest, UpdateColliderHandsTheBuiltMeshToTheMeshCollider) {
    // The physics manager has to exist before the collider is added.
    OrvexTest::ScopedPhysicsManager physics;
    Built b = MakeBuilder("collided");
    AddLayer(b.object, 4);
    ScriptRef<OrvexEngine::MeshCollider> collider = Handle(b.object)->AddComponent<OrvexEngine::MeshCollider>();
    // The native collider is fetched as well, so the test sees the mesh the engine holds and not
    // just what the managed side reports.
    auto* engineCollider = static_cast<::MeshCollider*>(b.object.QueryComponentDerived(kClassMeshCollider));
    ASSERT_NE(engineCollider, nullptr);
    b.builder->Rebuild();
    // updateCollider is off at first, so the first rebuild leaves the collider without a mesh.
    EXPECT_EQ(engineCollider->GetSharedMesh(), nullptr);
    b.builder->updateCollider = true;
    b.builder->Rebuild();
    EXPECT_EQ(b.builder->meshCollider.Object(), collider.Object());
    ASSERT_NE(engineCollider->GetSharedMesh(), nullptr);
    // One side is a managed handle and the other a native pointer, so the two meshes are compared
    // by instance ID.
    EXPECT_EQ(engineCollider->GetSharedMesh()->GetInstanceID(), b.builder->mesh->GetInstanceID());
    // The collider is destroyed here because its object lives on in m_Scene until after the local
    // physics manager is gone.
    OrvexEngine::Object::DestroyImmediate(collider);
}

}}  // namespace ::ORVEX_FILE_ID
