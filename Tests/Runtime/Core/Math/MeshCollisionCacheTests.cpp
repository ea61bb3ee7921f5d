/*
 * Drives the collision mesh cache against a recording physics module and compares the exact list
 * of calls it makes. Meshes are either built on demand or cooked first and converted when loading
 * finishes, and each path must end in the matching release call. The fixture installs the recorder
 * as the physics module around each test, so the cache reaches it without being handed it. Handles
 * are made-up numbers, written into the call list to tie each release to the object it frees.
 */
#include "Runtime/Core/Math/MeshCollisionCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"

namespace { namespace ORVEX_FILE_ID {

// Hands out distinct fake handles and records every call.
class RecordingPhysics : public IPhysics {
public:
    MemoryStream* CookMesh(Mesh&, int kind) override {
        // In the tests below kind 0 is the triangle mesh and kind 1 the convex one, so the entries
        // read Cook0 and Cook1.
        calls.push_back("Cook" + std::to_string(kind));
        return reinterpret_cast<MemoryStream*>(NextHandle());
    }
    void* CreateMesh(Mesh&, int kind, const Matrix4x4f& scale, bool scaled) override {
        calls.push_back("Create" + std::to_string(kind));
        EXPECT_FALSE(scaled);
        // Indices 0, 5, 10 and 15 are the diagonal, so this asks for the identity: shared meshes
        // are built unscaled.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(scale[i], (i % 5 == 0) ? 1.0f : 0.0f);
        // The call is recorded even when it fails, which lets a test count the attempts.
        return failCreate ? nullptr : NextHandle();
    }
    void* CreateMeshFromCookedData(int kind, MemoryStream* cooked) override {
        // Does not release the cooked data. That stays the cache's job and shows up as a separate
        // entry.
        calls.push_back("FromCooked" + std::to_string(kind) + ":" + Name(cooked));
        return NextHandle();
    }
    void ReleaseCookedData(MemoryStream* cooked) override { calls.push_back("ReleaseCooked:" + Name(cooked)); }
    void ReleaseTriangleMesh(void* mesh) override { calls.push_back("ReleaseTriangle:" + Name(mesh)); }
    void ReleaseConvexMesh(void* mesh) override { calls.push_back("ReleaseConvex:" + Name(mesh)); }
    // The cache asks for nothing else.
    void SetBodyState(Component&, const BodyState&) override { ADD_FAILURE(); }
    void GetBodyState(Component&, BodyState&) override { ADD_FAILURE(); }
    Vector3f GetVelocity(Component&) override { return Unexpected<Vector3f>(); }
    Vector3f GetGravity() override { return Unexpected<Vector3f>(); }
    void SetCapsuleHeight(Component&, float) override { ADD_FAILURE(); }
    ScriptRef<ScriptObject> CreateScriptCollision(const ContactRecord&) override {
        return Unexpected<ScriptRef<ScriptObject>>();
    }
    PPtr<PhysicMaterial> GetColliderMaterial(Component&) override { return Unexpected<PPtr<PhysicMaterial>>(); }
    PPtr<Mesh> GetMeshColliderMesh(Component&) override { return Unexpected<PPtr<Mesh>>(); }
    bool CookMeshToStream(Mesh&, int, const Matrix4x4f&, bool, MemoryStream&) override { return Unexpected<bool>(); }
    void ReleaseHeightField(PhysicsKit::HeightField&) override { ADD_FAILURE(); }
    PhysicsKit::HeightField* CreateHeightField(const PhysicsKit::HeightFieldDesc&) override {
        return Unexpected<PhysicsKit::HeightField*>();
    }

    static std::string Name(const void* handle) {
        // Gives the address as a decimal number, so the first handle is named 16. It also works
        // after a release, since nothing is dereferenced.
        return std::to_string(reinterpret_cast<const char*>(handle) - reinterpret_cast<const char*>(0));
    }

    std::vector<std::string> calls;
    bool failCreate = false;

private:
    template <class T>
    static T Unexpected() {
        // Fails the test but still returns a default value, so methods with a result can end
        // normally.
        ADD_FAILURE() << "the cache asked the physics module for something else";
        return T();
    }
    // The counter rises before use, so handles run 16, 32, 48 and are never null or repeated
    // within one recorder.
    void* NextHandle() { return reinterpret_cast<char*>(0) + (++m_Next) * 16; }
    int m_Next = 0;
};

class MeshCollisionCacheTest : public testing::Test {
protected:
    // The module pointer is global. googletest builds a new fixture for each test, so the call
    // list starts empty, and the pointer is cleared before the recorder is destroyed.
    void SetUp() override { SetPhysicsModule(&physics); }
    void TearDown() override { SetPhysicsModule(nullptr); }

    // Only the address has meaning. The recorder ignores its mesh argument, and the cache must
    // pass the reference on without reading through it.
    Mesh& AMesh() { return *reinterpret_cast<Mesh*>(&m_MeshStandIn); }

    RecordingPhysics physics;

private:
    int m_MeshStandIn = 0;
};

using Calls = std::vector<std::string>;


TEST_F(MeshCollisionCacheTest, BuildsEachKindOnceAndReleasesIt) {
    MeshCollisionCache cache;
    void* triangles = cache.GetTriangleMesh(AMesh());
    EXPECT_NE(triangles, nullptr);
    // The second request returns the stored handle, as the single Create0 below confirms.
    EXPECT_EQ(cache.GetTriangleMesh(AMesh()), triangles);
    void* convex = cache.GetConvexMesh(AMesh());
    EXPECT_EQ(physics.calls, (Calls{"Create0", "Create1"}));
    cache.Release();
    // Triangle mesh first, then convex, each through its own release call. Afterwards both handles
    // are null.
    EXPECT_EQ(physics.calls, (Calls{"Create0", "Create1", "ReleaseTriangle:" + RecordingPhysics::Name(triangles),
                                    "ReleaseConvex:" + RecordingPhysics::Name(convex)}));
    EXPECT_EQ(cache.GetTriangleMeshHandle(), nullptr);
    EXPECT_EQ(cache.GetConvexMeshHandle(), nullptr);
}

TEST_F(MeshCollisionCacheTest, FailedBuildIsRetriedAndEmptyCacheReleasesNothing) {
    MeshCollisionCache cache;
    physics.failCreate = true;
    EXPECT_EQ(cache.GetConvexMesh(AMesh()), nullptr);
    physics.failCreate = false;
    EXPECT_NE(cache.GetConvexMesh(AMesh()), nullptr);
    // Two entries: a null result is not remembered as an answer, so the next request tries again.
    EXPECT_EQ(physics.calls, (Calls{"Create1", "Create1"}));

    MeshCollisionCache empty;
    physics.calls.clear();
    empty.Release();
    // With nothing built there is nothing to be out of date, so marking has no effect.
    empty.MarkStale();
    EXPECT_FALSE(empty.IsStale());
    EXPECT_TRUE(physics.calls.empty());
}

TEST_F(MeshCollisionCacheTest, BuiltMeshesTurnStaleWhenTheMeshChanges) {
    MeshCollisionCache cache;
    cache.GetTriangleMesh(AMesh());
    EXPECT_FALSE(cache.IsStale());
    cache.MarkStale();
    EXPECT_TRUE(cache.IsStale());
}

TEST_F(MeshCollisionCacheTest, CookedDataBecomesKitMeshesWhenLoadingFinishes) {
    MeshCollisionCache cache;
    // 6 is 4 + 2 and cooks both kinds, while the last test passes 4 and gets the triangle data
    // alone.
    cache.CookOnLoadingThread(AMesh(), 6);
    // Until loading finishes the handles refer to cooked data. The names are taken now because
    // FinishLoad replaces the handles.
    const std::string cookedTriangles = RecordingPhysics::Name(cache.GetTriangleMeshHandle());
    const std::string cookedConvex = RecordingPhysics::Name(cache.GetConvexMeshHandle());
    EXPECT_EQ(physics.calls, (Calls{"Cook0", "Cook1"}));
    // Bit 1 of the mode asks for the conversion and bit 0 keeps the meshes from being stale, so 3
    // does both. Each kind is created from its cooked data, which is then freed before the next
    // kind starts.
    cache.FinishLoad(3);
    EXPECT_FALSE(cache.IsStale());
    EXPECT_EQ(physics.calls, (Calls{"Cook0", "Cook1", "FromCooked0:" + cookedTriangles, "ReleaseCooked:" + cookedTriangles,
                                    "FromCooked1:" + cookedConvex, "ReleaseCooked:" + cookedConvex}));
    // The kit meshes are what the colliders now share, with no further build.
    physics.calls.clear();
    void* triangles = cache.GetTriangleMesh(AMesh());
    EXPECT_TRUE(physics.calls.empty());
    cache.FinishLoad(2);  // a second conversion pass leaves kit meshes alone
    EXPECT_EQ(cache.GetTriangleMeshHandle(), triangles);
    EXPECT_TRUE(cache.IsStale());  // mode bit 0 clear
    cache.Release();
    // After the conversion the handle must go to the triangle mesh release, not the cooked data
    // one.
    EXPECT_EQ(physics.calls.front(), "ReleaseTriangle:" + RecordingPhysics::Name(triangles));
}

TEST_F(MeshCollisionCacheTest, CookedDataReleasedWithoutAConversionIsFreedAsCookedData) {
    MeshCollisionCache cache;
    cache.CookOnLoadingThread(AMesh(), 4);
    const std::string cooked = RecordingPhysics::Name(cache.GetTriangleMeshHandle());
    // Mode 1 lacks the conversion bit, so the handle still refers to cooked data.
    cache.FinishLoad(1);
    cache.Release();
    // The cache has to remember which form a handle has: the same slot is freed as cooked data
    // here and as a kit mesh in the test above.
    EXPECT_EQ(physics.calls, (Calls{"Cook0", "ReleaseCooked:" + cooked}));
}

}}  // namespace ::ORVEX_FILE_ID
