// The internal calls of the mesh filter, the skinned mesh renderer, render textures, the screen,
// the GL matrix stacks and GeometryUtility as managed code reaches them: through their slots.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/MeshClasses.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/MatrixStack.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/MeshSkinData.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using ObjectGetter = ScriptObject*(ScriptObject*);
using ObjectSetter = void(ScriptObject*, ScriptObject*);

using OrvexTest::RaisedMessage;

// Makes an engine mesh outside managed code, running the load steps in order: Reset, then the
// name, then FinishLoad. It gets three vertices and no indices, so a caller that needs triangles
// must set a sub-mesh itself, as the combine test does. The reference is to an object from
// Produce, which the caller has to destroy.
Mesh& NewMesh(const char* name) {
    auto* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh->Reset();
    mesh->SetName(name);
    mesh->FinishLoad(kAwakeFromInstantiate);
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->SetVertices(positions, 3);
    return *mesh;
}

// A managed Mesh before its constructor ran: the test makes the engine mesh as the constructor does.
ScriptRef<OrvexEngine::Mesh> UnconstructedMesh() {
    return ScriptRef<OrvexEngine::Mesh>::FromObject(CreateScriptObject(Orvex::Script::ScriptClassOf<OrvexEngine::Mesh>::Get()).Object());
}

// The comparison is exact, with no tolerance. That suits matrices that are only stored and handed
// back; a matrix that had been recomputed could differ in the last bits and fail.
bool SameMatrix(const float* a, const Matrix4x4f& b) {
    for (int i = 0; i < 16; ++i)
        if (a[i] != b.m_Data[i]) return false;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(GraphicsInternalCalls, EveryCallResolvesWithTheSignatureItsCallerUses) { EXPECT_TRUE(ResolveInternalCalls()); }

TEST(GraphicsInternalCalls, MeshFilterHandsOutSharedAndInstantiatedMeshes) {
    using namespace ORVEX_FILE_ID;
    // The component names end at the nullptr. The renderer sits beside the filter because the
    // filter passes its mesh on to it.
    GameObject* holder = CreateGameObject("Filtered", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    auto* filter = static_cast<MeshFilter*>(holder->QueryComponentExactClassID(kClassMeshFilter));
    auto* renderer = static_cast<MeshRenderer*>(holder->QueryComponentExactClassID(kClassMeshRenderer));
    Mesh& shared = NewMesh("Shared");
    ScriptObject* self = ObjectToScriptingObject(filter);
    ASSERT_NE(self, nullptr);
    // The mesh goes in through the internal call and is checked on the engine side, so the test
    // covers the unwrapping of both managed arguments as well as the setter.
    ORVEX_ICALL("OrvexEngine.MeshFilter::set_sharedMesh", ObjectSetter)(self, ObjectToScriptingObject(&shared));
    EXPECT_EQ(filter->GetSharedMesh(), &shared);
    // Nothing in this test gives the renderer a mesh directly. It can only have this one because
    // the filter's setter handed it on.
    EXPECT_EQ(renderer->GetMeshToDraw(), &shared);
    // Comparing wrapper pointers works because asking again for the wrapper of the same engine
    // object gives the same managed object.
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.MeshFilter::get_sharedMesh", ObjectGetter)(self), ObjectToScriptingObject(&shared));

    // The instance belongs to the filter: asked twice, it is the same copy, and the renderer draws it.
    auto getMesh = ORVEX_ICALL("OrvexEngine.MeshFilter::get_mesh", ObjectGetter);
    ScriptObject* instance = getMesh(self);
    Mesh* copy = ScriptingObjectToObject<Mesh>(instance);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &shared);
    // Three vertices are what NewMesh put into the shared mesh, so the copy took over its data and
    // is not just a new empty mesh.
    EXPECT_EQ(copy->GetVertexCount(), 3u);
    EXPECT_EQ(getMesh(self), instance);
    EXPECT_EQ(renderer->GetMeshToDraw(), copy);

    // Setting null drops the filter's reference to the instance. The copy itself lives on, and the
    // test destroys it separately after the holder.
    ORVEX_ICALL("OrvexEngine.MeshFilter::set_mesh", ObjectSetter)(self, nullptr);
    EXPECT_EQ(filter->GetSharedMesh(), nullptr);
    // rfind with position 0 can match only at the very start, so a result of 0 means the message
    // begins with the exception's name. The text after the name is left open. The other exception
    // checks here use the same form.
    EXPECT_EQ(RaisedMessage([&] { getMesh(nullptr); }).rfind("NullReferenceException", 0), 0u);
    DestroyObjectHighLevel(holder);
    DestroyObjectHighLevel(copy);
    DestroyObjectHighLevel(&shared);
}

// Until a corrupt file's game object is checked, an entry storing the mesh renderer's class ID may
// name another component: the filter's finishing step hands its mesh to no such component.
TEST(GraphicsInternalCalls, AMeshFilterFinishingGivesItsMeshOnlyToARealRenderer) {
    using namespace ORVEX_FILE_ID;
    // This object has no real MeshRenderer, so an entry that claims to be one can only be the
    // false entry added below.
    GameObject* holder = CreateGameObject("Misfiled", "Transform", "MeshFilter", nullptr);
    auto* filter = static_cast<MeshFilter*>(holder->QueryComponentExactClassID(kClassMeshFilter));
    // A bare Component has none of a renderer's members. Treating it as a MeshRenderer would read
    // and write memory that isn't there.
    auto* plain = static_cast<Component*>(Object::Produce(kClassComponent, 0, kMemBaseObject, kCreateDefault));
    holder->AddComponentInternal(plain);
    // Only the class ID recorded in the container's entry is changed; the object behind it stays a
    // plain Component. Code that picks by the entry's ID and casts without looking at the object
    // would be misled.
    holder->GetComponentContainerInternal().back().classID = kClassMeshRenderer;
    // Read back as a corrupt file gives it: unchecked until its game object's check.
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(*holder, bytes, 0);
    ReadObjectFromBuffer(*holder, bytes, 0);
    Mesh& shared = NewMesh("Shared");
    // The mesh must be set before FinishLoad, since that step is the one that looks for a renderer
    // to give it to.
    filter->SetSharedMesh(PPtr<Mesh>(&shared));
    filter->FinishLoad(0);
    EXPECT_EQ(filter->GetSharedMesh(), &shared);
    // The lookup by exact class must also turn the entry down, even though the ID stored in it
    // matches the one asked for.
    EXPECT_EQ(holder->QueryComponentExactClassID(kClassMeshRenderer), nullptr);
    // The entry gets its true class ID back before the holder is destroyed, so that the teardown
    // sees a container that agrees with its objects.
    holder->GetComponentContainerInternal().back().classID = kClassComponent;
    DestroyObjectHighLevel(holder);
    DestroyObjectHighLevel(&shared);
}

TEST(GraphicsInternalCalls, SkinnedMeshRendererKeepsBonesBoundsAndChecksWeights) {
    using namespace ORVEX_FILE_ID;
    GameObject* holder = CreateGameObject("Skinned", "Transform", "SkinnedMeshRenderer", nullptr);
    GameObject* bone = CreateGameObject("Bone", "Transform", nullptr);
    // This bone's object is destroyed after the bones are assigned, to show what the renderer does
    // with a reference whose target has gone.
    GameObject* gone = CreateGameObject("Gone", "Transform", nullptr);
    auto* skin = static_cast<SkinnedMeshRenderer*>(holder->QueryComponentExactClassID(kClassSkinnedMeshRenderer));
    ScriptObject* self = ObjectToScriptingObject(skin);
    ASSERT_NE(self, nullptr);

    ScriptingManager* manager = GetScriptingManagerPtr();
    ASSERT_NE(manager, nullptr);
    // The array has the Transform class and three slots. Slot 1 is never filled, so the list holds
    // a live bone, a null and a bone that will be destroyed.
    ScriptRef<ScriptArray> bones = CreateScriptingArray(manager->ClassIDToScriptingClass(kClassTransform), 3);
    SetScriptingArrayElement(bones.Get(), 0, ObjectToScriptingObject(bone->GetTransformPtr()));
    SetScriptingArrayElement(bones.Get(), 2, ObjectToScriptingObject(gone->GetTransformPtr()));
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::set_bones", void(ScriptObject*, ScriptArray*))(self, bones.Get());
    // Destroying the object after set_bones leaves the renderer's list at three entries. The
    // length must hold because vertices refer to bones by position: dropping an entry would shift
    // the ones after it.
    DestroyObjectHighLevel(gone);
    ASSERT_EQ(skin->GetBones().size(), 3u);
    ScriptArray* read = ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::get_bones", ScriptArray*(ScriptObject*))(self);
    // The size is asserted, not just expected, because the element reads below would otherwise run
    // past the end of a shorter array.
    ASSERT_EQ(GetScriptingArraySize(read), 3);
    EXPECT_EQ(read->GetReference(0).Object(), ObjectToScriptingObject(bone->GetTransformPtr()));
    EXPECT_EQ(read->GetReference(1).Object(), nullptr);
    EXPECT_EQ(read->GetReference(2).Object(), nullptr);  // destroyed bones read as null

    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::set_rootBone", ObjectSetter)(self, ObjectToScriptingObject(bone->GetTransformPtr()));
    EXPECT_EQ(skin->GetRootBone().Get(), bone->GetTransformPtr());
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::set_quality", void(ScriptObject*, int32_t))(self, 3);  // stored unchecked
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::get_quality", int32_t(ScriptObject*))(self), 3);

    // The first vector is the centre and the second the extent. All six numbers differ, so a
    // swapped field or axis would show in the comparison.
    AABB bounds(Vector3f(1, 2, 3), Vector3f(4, 5, 6)), readBounds;
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::INTERNAL_set_localBounds", void(ScriptObject*, AABB*))(self, &bounds);
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::INTERNAL_get_localBounds", void(ScriptObject*, AABB*))(self, &readBounds);
    EXPECT_EQ(readBounds.m_Center, bounds.m_Center);
    EXPECT_EQ(readBounds.m_Extent, bounds.m_Extent);

    // Without a mesh there are no blend-shape channels: every index is out of range.
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::SetBlendShapeWeight", void(ScriptObject*, int32_t, float))(self, 0, 50.0f);
    // Had the setter kept the 50, it would come back here. For an index out of range the setter
    // does nothing and the getter gives 0, and neither raises an exception, unlike
    // GetBlendShapeName on a mesh.
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::GetBlendShapeWeight", float(ScriptObject*, int32_t))(self, 0), 0.0f);
    // The renderer passed as self is valid, so the exception comes from the missing target mesh.
    EXPECT_EQ(RaisedMessage([&] {
                  ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::BakeMesh", ObjectSetter)(self, nullptr);
              }).rfind("NullReferenceException", 0),
              0u);
    DestroyObjectHighLevel(holder);
    DestroyObjectHighLevel(bone);
}

TEST(GraphicsInternalCalls, RenderTexturesAreMadeSizedActivatedAndPooled) {
    ScriptRef<OrvexEngine::RenderTexture> managed = New<OrvexEngine::RenderTexture>();
    ScriptObject* self = managed.Object();
    // This call makes the engine texture and ties it to the managed object. The conversion below
    // and every later call on self depend on it having run first.
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_CreateRenderTexture", void(ScriptObject*))(self);
    RenderTexture* texture = ScriptingObjectToObject<RenderTexture>(self);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsScriptOwned());
    // Width and height differ so that a mix-up of the two slots would be caught.
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_SetWidth", void(ScriptObject*, int32_t))(self, 32);
    ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_SetHeight", void(ScriptObject*, int32_t))(self, 16);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_GetWidth", int32_t(ScriptObject*))(self), 32);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.RenderTexture::Internal_GetHeight", int32_t(ScriptObject*))(self), 16);
    auto setDepth = ORVEX_ICALL("OrvexEngine.RenderTexture::set_depth", void(ScriptObject*, int32_t));
    // The depth is given in bits and stored as a format number: -1 and 0 both give 0, 16 gives 1
    // and 24 gives 2. Only the first pair names its type; the braced ones after it take theirs
    // from it.
    for (auto [bits, format] : {std::pair{-1, 0}, {0, 0}, {16, 1}, {24, 2}}) {
        setDepth(self, bits);
        EXPECT_EQ(texture->GetDepthFormat(), format) << bits;
    }

    auto getActive = ORVEX_ICALL("OrvexEngine.RenderTexture::get_active", ScriptObject*());
    auto setActive = ORVEX_ICALL("OrvexEngine.RenderTexture::set_active", void(ScriptObject*));
    // The size and depth are set before this because activating the texture also creates it. No
    // create call is made here, yet IsCreated holds right after.
    setActive(self);
    EXPECT_EQ(getActive(), self);
    EXPECT_TRUE(texture->IsCreated());
    // Null is a valid argument and means that no render texture is active. It also ensures the
    // texture is no longer the active one when it is destroyed at the end.
    setActive(nullptr);
    EXPECT_EQ(getActive(), nullptr);

    auto getTemporary = ORVEX_ICALL("OrvexEngine.RenderTexture::GetTemporary",
                                    ScriptObject*(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t));
    auto releaseTemporary = ORVEX_ICALL("OrvexEngine.RenderTexture::ReleaseTemporary", void(ScriptObject*));
    // Temporary textures come from the render buffer manager, so it has to exist before the first
    // GetTemporary and may go only after the last release.
    CreateRenderBufferManager();
    ScriptObject* first = getTemporary(8, 8, 24, 0, 0, 1);
    RenderTexture* pooled = ScriptingObjectToObject<RenderTexture>(first);
    ASSERT_NE(pooled, nullptr);
    // The 24 bits asked for become format 2, the same mapping as in set_depth above.
    EXPECT_EQ(pooled->GetDepthFormat(), 2);
    releaseTemporary(first);
    // Size, depth and the other arguments are the same as in the first request, so the pool can
    // serve it with the released texture. The managed wrapper is the same too.
    EXPECT_EQ(getTemporary(8, 8, 24, 0, 0, 1), first);  // the released one again
    // The texture was taken out a second time, so it has to be handed back again before the
    // manager is destroyed.
    releaseTemporary(first);
    DestroyRenderBufferManager();
    Object::DestroySingleObject(texture);
}

TEST(GraphicsInternalCalls, ScreenAnswersFromTheManagerAndRequestsOnlyChanges) {
    // The test makes a screen manager only if there is none, and at the end releases only one it
    // made itself. A manager that was already there stays in place.
    const bool made = TryGetScreenManager() == nullptr;
    if (made) InitScreenManager(nullptr);
    ScreenManager& screen = GetScreenManager();
    screen.SetScreenSize(320, 480);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Screen::get_width", int32_t())(), 320);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Screen::get_height", int32_t())(), 480);
    ScreenResolution resolution;
    // The structure is filled through a pointer, so its layout must match what the internal call
    // writes.
    ORVEX_ICALL("OrvexEngine.Screen::get_currentResolution", void(ScreenResolution*))(&resolution);
    EXPECT_EQ(resolution.width, 320);
    EXPECT_EQ(resolution.height, 480);

    // The setter takes its flag as a 16-bit number while the getter returns a plain bool, so the
    // two signatures have to be written differently.
    auto setFullScreen = ORVEX_ICALL("OrvexEngine.Screen::set_fullScreen", void(int16_t));
    auto getFullScreen = ORVEX_ICALL("OrvexEngine.Screen::get_fullScreen", bool());
    // The checks below need windowed mode as the starting point: only then is 0 no change and a
    // non-zero value a change.
    ASSERT_FALSE(getFullScreen());
    setFullScreen(0);  // unchanged: no request
    // ApplyPendingRequests tells whether there was anything to apply, which makes it the way to
    // see if the setter queued a request.
    EXPECT_FALSE(screen.ApplyPendingRequests());
    // The low byte of 0x100 is zero, so a setter that looked at only 8 bits would take it for
    // false and queue nothing.
    setFullScreen(0x100);  // any non-zero 16-bit value is true, so this one is a change
    EXPECT_TRUE(screen.ApplyPendingRequests());
    if (made) ReleaseScreenManager();
}

TEST(GraphicsInternalCalls, GLPushAndPopRestoreTheDeviceMatrices) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    // Starts from empty stacks, so entries left by earlier code cannot affect what the push and
    // pop below act on.
    ResetMatrixStacks();
    Matrix4x4f saved, changed;
    saved.SetTranslate(Vector3f(1, 2, 3));
    changed.SetTranslate(Vector3f(-4, 0, 0));
    device.SetViewMatrix(saved.m_Data);
    device.SetWorldMatrix(saved.m_Data);
    ORVEX_ICALL("OrvexEngine.GL::PushMatrix", void())();
    // These writes go straight to the device and not through the stack, so PopMatrix has to put
    // both the view and the world matrix back itself.
    device.SetViewMatrix(changed.m_Data);
    device.SetWorldMatrix(changed.m_Data);
    ORVEX_ICALL("OrvexEngine.GL::PopMatrix", void())();
    EXPECT_TRUE(SameMatrix(device.GetViewMatrix(), saved));
    EXPECT_TRUE(SameMatrix(device.GetWorldMatrix(), saved));
}

// A box straddling the first plane and wholly behind the second; the count decides which are tested.
TEST(GraphicsInternalCalls, TestPlanesAABBTestsTheGivenPlanes) {
    using namespace ORVEX_FILE_ID;
    // The planes travel in an array of Vector4, and each element is written as a Plane through its
    // address. This holds only while a Plane has the size and layout of a Vector4: the normal's
    // three floats, then the distance.
    ScriptRef<ScriptArray> planes = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonVector4), 2);
    ASSERT_TRUE(planes);
    // The box reaches 1 from the origin along x. Against the first plane its centre is at 0, so
    // its furthest corner is at 0 + 1 = 1, in front. Against the second the centre is at -10 and
    // the furthest corner at -9, so the whole box is behind.
    const Plane inside{Vector3f(1, 0, 0), 0.0f}, behind{Vector3f(1, 0, 0), -10.0f};
    *static_cast<Plane*>(ScriptingArrayElementAddress(planes.Get(), 0, sizeof(Plane))) = inside;
    *static_cast<Plane*>(ScriptingArrayElementAddress(planes.Get(), 1, sizeof(Plane))) = behind;
    AABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    auto test = ORVEX_ICALL("OrvexEngine.GeometryUtility::INTERNAL_CALL_TestPlanesAABB", bool(ScriptArray*, AABB*));
    EXPECT_FALSE(test(planes.Get(), &box));
    // With the second plane gone, the same box passes. The length of the array alone decides how
    // many planes count.
    ScriptRef<ScriptArray> first = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonVector4), 1);
    *static_cast<Plane*>(ScriptingArrayElementAddress(first.Get(), 0, sizeof(Plane))) = inside;
    EXPECT_TRUE(test(first.Get(), &box));
    EXPECT_EQ(RaisedMessage([&] { test(nullptr, &box); }).rfind("NullReferenceException", 0), 0u);
}

// A script-made mesh takes positions and a strip, gives the triangles and an equivalent strip
// back, and refuses data access once it is no longer readable.
TEST(GraphicsInternalCalls, ScriptMeshesStoreStripsAsTrianglesAndGuardTheirData) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<OrvexEngine::Mesh> managed = ORVEX_FILE_ID::UnconstructedMesh();
    ScriptObject* self = managed.Object();
    // The managed object has no engine mesh until this call, so it must come before any other call
    // on self.
    ORVEX_ICALL("OrvexEngine.Mesh::Internal_Create", void(ScriptObject*))(self);
    Mesh* mesh = ScriptingObjectToObject<Mesh>(self);
    ASSERT_NE(mesh, nullptr);

    const Vector3f square[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    ScriptRef<ScriptArray> positions = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonVector3), 4);
    // The 12 is the element size in bytes: three packed floats. It has to agree with the array's
    // class, or the addresses of the later elements would be wrong.
    for (int32_t i = 0; i < 4; ++i) *static_cast<Vector3f*>(ScriptingArrayElementAddress(positions.Get(), i, 12)) = square[i];
    // The positions come first because they fix the vertex count, here 4, that the colours and
    // bone weights are measured against.
    ORVEX_ICALL("OrvexEngine.Mesh::set_vertices", void(ScriptObject*, ScriptArray*))(self, positions.Get());
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Mesh::get_vertexCount", int32_t(ScriptObject*))(self), 4);
    ORVEX_ICALL("OrvexEngine.Mesh::set_subMeshCount", void(ScriptObject*, int32_t))(self, 1);

    // Float colours come back as bytes; a channel the mesh lacks reads as an empty array.
    ScriptRef<ScriptArray> colours = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonColor), 4);
    for (int32_t i = 0; i < 4; ++i)
        *static_cast<Vector4f*>(ScriptingArrayElementAddress(colours.Get(), i, 16)) = Vector4f(1.0f, 0.5f, 0.0f, 2.0f);
    ORVEX_ICALL("OrvexEngine.Mesh::set_colors", void(ScriptObject*, ScriptArray*))(self, colours.Get());
    ScriptArray* bytes = ORVEX_ICALL("OrvexEngine.Mesh::get_colors32", ScriptArray*(ScriptObject*))(self);
    ASSERT_EQ(GetScriptingArraySize(bytes), 4);
    // Half intensity is 0.5 * 255 = 127.5, which rounds up to 128. The alpha of 2.0 is above the
    // range and is clamped to 1, giving 255 and not a wrapped byte.
    const ColorRGBA32 first = *static_cast<ColorRGBA32*>(ScriptingArrayElementAddress(bytes, 0, 4));
    EXPECT_EQ(int(first.g), 128);
    EXPECT_EQ(int(first.a), 255);
    EXPECT_EQ(GetScriptingArraySize(ORVEX_ICALL("OrvexEngine.Mesh::get_uv2", ScriptArray*(ScriptObject*))(self)), 0);

    // Bone weights keep their 32-byte records; a count other than the vertex count is refused.
    ScriptClass* boneWeightClass = Orvex::Script::ScriptClassOf<OrvexEngine::BoneWeight>::Get();
    auto setWeights = ORVEX_ICALL("OrvexEngine.Mesh::set_boneWeights", void(ScriptObject*, ScriptArray*));
    ScriptRef<ScriptArray> weights = CreateScriptingArray(boneWeightClass, 4);
    for (int32_t i = 0; i < 4; ++i) {
        auto& w = *static_cast<OrvexEngine::BoneWeight*>(ScriptingArrayElementAddress(weights.Get(), i, 32));
        w.m_Weight0 = 1.0f;
        // Each record gets its own bone index, so a read with the wrong element size or order
        // would give a different number.
        w.m_BoneIndex0 = i;
    }
    setWeights(self, weights.Get());
    ScriptRef<ScriptArray> tooFew = CreateScriptingArray(boneWeightClass, 3);
    // Three weights for four vertices are refused without an exception, and the four set before
    // stay in place, as the read below shows.
    setWeights(self, tooFew.Get());
    ScriptArray* readWeights = ORVEX_ICALL("OrvexEngine.Mesh::get_boneWeights", ScriptArray*(ScriptObject*))(self);
    ASSERT_EQ(GetScriptingArraySize(readWeights), 4);
    EXPECT_EQ(static_cast<OrvexEngine::BoneWeight*>(ScriptingArrayElementAddress(readWeights, 3, 32))->m_BoneIndex0, 3);

    // Returns the owning ScriptRef and not a bare pointer, so the caller keeps the new array
    // referenced while it is in use.
    auto intArray = [](std::initializer_list<int32_t> values) {
        ScriptRef<ScriptArray> array = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonInt32), int32_t(values.size()));
        int32_t i = 0;
        for (int32_t v : values) SetScriptingArrayElement(array.Get(), i++, v);
        return array;
    };
    auto contents = [](ScriptArray* array) {
        std::vector<int32_t> out;
        // A null array is read as an empty one, so a getter that returned null would fail a
        // comparison and not crash the test.
        for (int32_t i = 0; array != nullptr && i < GetScriptingArraySize(array); ++i) out.push_back(GetScriptingArrayElement(array, i));
        return out;
    };
    ScriptRef<ScriptArray> strip = intArray({0, 1, 2, 3});
    ORVEX_ICALL("OrvexEngine.Mesh::SetTriangleStrip", void(ScriptObject*, ScriptArray*, int32_t))(self, strip.Get(), 0);
    // The mesh does not keep the strip as such: it is turned into a triangle list when it is set.
    EXPECT_EQ(mesh->GetSubMesh(0).topology, kMeshTopologyTriangles);
    auto getTriangles = ORVEX_ICALL("OrvexEngine.Mesh::get_triangles", ScriptArray*(ScriptObject*));
    // The strip 0, 1, 2, 3 holds the triangles (0, 1, 2) and (1, 2, 3). Every second triangle of a
    // strip runs the other way round, so its first two corners are swapped, giving (2, 1, 3), to
    // keep both facing the same side.
    EXPECT_EQ(contents(getTriangles(self)), (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    // The strip handed back expands to the same triangles.
    const std::vector<int32_t> back = contents(
        ORVEX_ICALL("OrvexEngine.Mesh::GetTriangleStrip", ScriptArray*(ScriptObject*, int32_t))(self, 0));
    // The returned strip is fed back in and not compared with the first one, since different
    // strips can describe the same triangles.
    ScriptRef<ScriptArray> again = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonInt32), int32_t(back.size()));
    for (size_t i = 0; i < back.size(); ++i) SetScriptingArrayElement(again.Get(), int32_t(i), back[i]);
    ORVEX_ICALL("OrvexEngine.Mesh::SetTriangleStrip", void(ScriptObject*, ScriptArray*, int32_t))(self, again.Get(), 0);
    std::vector<int32_t> expanded = contents(getTriangles(self));
    // Six indices are two triangles. Only the number is checked, because the order may depend on
    // where the returned strip starts. The list is kept for the comparison after the refused call
    // below.
    ASSERT_EQ(expanded.size(), 6u);

    // A negative count is ignored: the mesh keeps its one sub-mesh and the triangles in it.
    ORVEX_ICALL("OrvexEngine.Mesh::set_subMeshCount", void(ScriptObject*, int32_t))(self, -1);
    EXPECT_EQ(mesh->GetSubMeshCount(), 1u);
    mesh->SetIsReadable(false);
    // These three indices differ from what the mesh holds in both number and order, so a write
    // that got through would be seen.
    ScriptRef<ScriptArray> other = intArray({0, 2, 1});
    ORVEX_ICALL("OrvexEngine.Mesh::set_triangles", void(ScriptObject*, ScriptArray*))(self, other.Get());
    // Readability is switched back on before the triangles are fetched, as the check needs the
    // getter to have access too.
    mesh->SetIsReadable(true);
    EXPECT_EQ(contents(getTriangles(self)), expanded);  // the refused call changed nothing
    // The same call with the same array now works, so it was the readable flag that stopped it
    // before and not the data.
    ORVEX_ICALL("OrvexEngine.Mesh::set_triangles", void(ScriptObject*, ScriptArray*))(self, other.Get());
    EXPECT_EQ(contents(getTriangles(self)), (std::vector<int32_t>{0, 2, 1}));

    // Blend-shape channels by index and by name (the first of a name).
    for (const char* name : {"smile", "frown", "smile"}) {
        MeshBlendShapeChannel channel;
        channel.name = name;
        // The channels are added straight to the engine mesh's data. They carry only names, which
        // is all that the count and the two lookups need.
        mesh->GetBlendShapeData().channels.push_back(channel);
    }
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Mesh::get_blendShapeCount", int32_t(ScriptObject*))(self), 3);
    auto shapeName = ORVEX_ICALL("OrvexEngine.Mesh::GetBlendShapeName", ScriptString*(ScriptObject*, int32_t));
    auto shapeIndex = ORVEX_ICALL("OrvexEngine.Mesh::GetBlendShapeIndex", int32_t(ScriptObject*, ScriptString*));
    EXPECT_EQ(ScriptingStringToCpp(shapeName(self, 1)), "frown");
    // With three channels the valid indices are 0 to 2, so 3 is the first one past the end and -1
    // lies just below the start.
    for (int32_t index : {3, -1})
        EXPECT_EQ(RaisedMessage([&] { shapeName(self, index); }), "ArgumentException: Blend shape data index out of range.");
    // The name stands at both 0 and 2, and the lowest index wins.
    EXPECT_EQ(shapeIndex(self, CreateScriptingString("smile").Get()), 0);
    // An unknown name gives -1 and raises nothing, unlike a bad index passed to GetBlendShapeName.
    EXPECT_EQ(shapeIndex(self, CreateScriptingString("wink").Get()), -1);
    mesh->GetBlendShapeData().channels.clear();
    Object::DestroySingleObject(mesh);
}

// Two one-triangle meshes placed by matrices become one mesh of six vertices and one sub-mesh;
// an element naming something that is not a mesh is left out.
TEST(GraphicsInternalCalls, CombineMeshesReadsTheInstancesByMeshInstanceID) {
    using namespace ORVEX_FILE_ID;
    Mesh& left = NewMesh("Left");
    Mesh& right = NewMesh("Right");
    const uint16_t triangle[3] = {0, 1, 2};
    for (Mesh* mesh : {&left, &right}) {
        mesh->SetSubMeshCount(1);
        // The flag says that the pointer leads to 16-bit indices, so it has to match the array's
        // element type.
        mesh->SetIndices(triangle, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    }
    ScriptRef<ScriptArray> combine =
        CreateScriptingArray(Orvex::Script::ScriptClassOf<OrvexEngine::CombineInstance>::Get(), 3);
    ASSERT_TRUE(combine);
    GameObject* notAMesh = CreateGameObject("NotAMesh", "Transform", nullptr);
    // The third ID belongs to a live object of another class. It resolves to something, so
    // checking for a missing object alone would not be enough to reject it.
    const int ids[3] = {left.GetInstanceID(), right.GetInstanceID(), notAMesh->GetInstanceID()};
    for (int32_t i = 0; i < 3; ++i) {
        auto& element = *static_cast<OrvexEngine::CombineInstance*>(
            ScriptingArrayElementAddress(combine.Get(), i, sizeof(OrvexEngine::CombineInstance)));
        element.m_MeshInstanceID = ids[i];
        Matrix4x4f placed;
        // The elements are moved by 0, 10 and 20 along x, which tells apart the vertices that came
        // from each.
        placed.SetTranslate(Vector3f(10.0f * float(i), 0, 0));
        // Copies the 16 floats as they lie, which relies on the managed matrix having the same
        // size and element order as the engine's.
        std::memcpy(&element.m_Transform, placed.m_Data, sizeof(placed.m_Data));
    }
    ScriptRef<OrvexEngine::Mesh> managed = ORVEX_FILE_ID::UnconstructedMesh();
    ORVEX_ICALL("OrvexEngine.Mesh::Internal_Create", void(ScriptObject*))(managed.Object());
    Mesh* target = ScriptingObjectToObject<Mesh>(managed.Object());
    ASSERT_NE(target, nullptr);
    // The two flags ask for the sub-meshes to be merged into one and for the matrices to be
    // applied. The sub-mesh count and the moved position below each check one of them.
    ORVEX_ICALL("OrvexEngine.Mesh::CombineMeshes", void(ScriptObject*, ScriptArray*, bool, bool))(
        managed.Object(), combine.Get(), true, true);
    // Three vertices from each real mesh make 6. This is asserted because GetVertices below writes
    // into an array with room for exactly that many.
    ASSERT_EQ(target->GetVertexCount(), 6u);
    EXPECT_EQ(target->GetSubMeshCount(), 1u);
    Vector3f positions[6];
    target->GetVertices(positions);
    // Vertex 4 is the second vertex of the right mesh, as the left one takes 0 to 2. It started at
    // (1, 0, 0) and its matrix adds 10, giving 11.
    EXPECT_EQ(positions[4], Vector3f(11, 0, 0));

    // Elements of another class have another size and meaning, so the call must reject the array
    // before it reads instance IDs out of it.
    ScriptRef<ScriptArray> wrong = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonVector3), 1);
    EXPECT_EQ(RaisedMessage([&] {
                  ORVEX_ICALL("OrvexEngine.Mesh::CombineMeshes", void(ScriptObject*, ScriptArray*, bool, bool))(
                      managed.Object(), wrong.Get(), true, true);
              }).rfind("ArgumentException", 0),
              0u);
    Object::DestroySingleObject(target);
    DestroyObjectHighLevel(notAMesh);
    DestroyObjectHighLevel(&left);
    DestroyObjectHighLevel(&right);
}
