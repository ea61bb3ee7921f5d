// Scripts building and editing meshes through the managed Mesh and MeshFilter: the engine's
// limits and index checks, strips, copies, unreadable meshes, and a script-built mesh drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::MeshTopology;
using OrvexEngine::Vector3;
using ManagedMesh = OrvexEngine::Mesh;
template <class E> using Array = ScriptRef<ScriptArrayOf<E>>;

// The script array is made at its full size and then filled. An empty vector gives an array of
// length 0, not null, which is what set_normals needs to remove the channel.
template <class E> Array<E> ArrayOf(const std::vector<E>& values) {
    Array<E> array = ScriptArrayOf<E>::Create(int32_t(values.size()));
    for (size_t i = 0; i < values.size(); ++i) (*array)[int32_t(i)] = values[i];
    return array;
}
template <class E> std::vector<E> ValuesOf(const Array<E>& array) {
    std::vector<E> values;
    for (int32_t i = 0; i < array->GetLength(); ++i) values.push_back((*array)[i]);
    return values;
}
// Lays the points on a grid seven wide: 8 gives (1, 1, 0). Vertex 0 has x = 0 and vertex 1 has x =
// 1, which the copy test relies on.
Array<Vector3> Positions(int count) {
    Array<Vector3> positions = ScriptArrayOf<Vector3>::Create(count);
    for (int i = 0; i < count; ++i) (*positions)[i] = Vector3{float(i % 7), float(i / 7), 0};
    return positions;
}
// Looks for the text inside the captured messages, so their order and extra messages don't matter.
bool Logged(const LogCapture& log, const std::string& text) {
    return std::any_of(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& m) { return m.message.find(text) != std::string::npos; });
}

class ManagedMeshApi : public DrawingTest {
protected:
    // Hands out a script mesh whose engine mesh is already registered for cleanup, so the tests
    // don't destroy it. A mesh made elsewhere, such as a filter's own copy, has to be registered
    // by the test.
    ScriptRef<ManagedMesh> NewMesh() {
        ScriptRef<ManagedMesh> mesh = New<ManagedMesh>();
        KeepForCleanup(*ScriptingObjectToObject<Mesh>(mesh.Object()));
        return mesh;
    }
};

// Sub-mesh 0 exists before data is set, so it can be asked for its topology, and the empty
// channels come back as arrays of length 0.
TEST_F(ManagedMeshApi, ANewMeshIsReadableWithOneEmptySubMesh) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    EXPECT_TRUE(mesh->get_isReadable());
    EXPECT_EQ(mesh->get_vertexCount(), 0);
    EXPECT_EQ(mesh->get_subMeshCount(), 1);
    EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Triangles);
    EXPECT_EQ(mesh->get_vertices()->GetLength(), 0);
    EXPECT_EQ(mesh->get_tangents()->GetLength(), 0);
    EXPECT_EQ(mesh->get_triangles()->GetLength(), 0);
}

TEST_F(ManagedMeshApi, PositionsUpTo65535PassAndOneMoreIsRefused) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    LogCapture log;
    mesh->set_vertices(Positions(65535));
    EXPECT_EQ(mesh->get_vertexCount(), 65535);
    EXPECT_TRUE(log.Get().empty());
    // The message names 65000, but the count that passes is 65535. The refused array changes
    // nothing, so the earlier 65535 vertices remain.
    mesh->set_vertices(Positions(65536));
    EXPECT_TRUE(Logged(log, "Mesh.vertices is too large. A mesh may not have more than 65000 vertices."));
    EXPECT_EQ(mesh->get_vertexCount(), 65535);
}

TEST_F(ManagedMeshApi, IndicesAreCheckedForCountBoundsAndSubMesh) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    mesh->set_vertices(Positions(4));
    // Positions go first because indices are checked against the vertex count: four vertices allow
    // 0 to 3, so 4 is the first one refused. This triangle is what must survive the refused calls.
    mesh->set_triangles(ArrayOf<int32_t>({0, 1, 2}));
    struct Case {
        const char* what;
        std::vector<int32_t> indices;
        MeshTopology topology;
        int32_t subMesh;
        const char* message;
    };
    const Case cases[] = {
        {"seven as triangles", {0, 1, 2, 3, 0, 1, 2}, MeshTopology::Triangles, 0,
         "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3."},
        {"minus one", {0, 1, -1}, MeshTopology::Triangles, 0, "Failed setting triangles. Some indices are referencing out of bounds vertices."},
        {"past the vertices", {0, 1, 4}, MeshTopology::Triangles, 0,
         "Failed setting triangles. Some indices are referencing out of bounds vertices."},
        {"sub-mesh one", {0, 1, 2}, MeshTopology::Triangles, 1, "Failed setting triangles. Submesh index is out of bounds."},
        {"sub-mesh minus one", {0, 1, 2}, MeshTopology::Triangles, -1, "Failed setting triangles. Submesh index is out of bounds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh log for each case keeps an earlier case's message from passing for this one,
        // since two of the texts occur twice.
        LogCapture log;
        mesh->SetIndices(ArrayOf(c.indices), c.topology, c.subMesh);
        EXPECT_TRUE(Logged(log, c.message));
        EXPECT_EQ(ValuesOf(mesh->GetIndices(0)), (std::vector<int32_t>{0, 1, 2}));
    }
    // Seven indices are fine as lines.
    LogCapture log;
    // The multiple-of-3 rule belongs to triangles; for lines even an odd count is taken.
    mesh->SetIndices(ArrayOf<int32_t>({0, 1, 2, 3, 0, 1, 2}), MeshTopology::Lines, 0);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Lines);
    EXPECT_EQ(mesh->GetIndices(0)->GetLength(), 7);
    // Reading lines as triangles gives an empty array and a message, not an exception.
    EXPECT_EQ(mesh->get_triangles()->GetLength(), 0);
    EXPECT_TRUE(Logged(log, "Failed getting triangles. Submesh topology is lines or points."));
    log.Clear();
    // Triangles is only the fallback for a bad index; sub-mesh 0 holds lines at this point.
    EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Triangles);
    EXPECT_TRUE(Logged(log, "Failed getting topology. Submesh index is out of bounds."));
    log.Clear();
    mesh->set_subMeshCount(-1);
    EXPECT_TRUE(Logged(log, "subMeshCount can't be set to negative value"));
    EXPECT_EQ(mesh->get_subMeshCount(), 1);
}

TEST_F(ManagedMeshApi, AStripIsStoredAsTrianglesOfTheSameWinding) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    mesh->set_vertices(Positions(4));
    // A strip of n indices makes n - 2 triangles. The second one, 1 2 3, is stored as 2 1 3, since
    // the winding flips along a strip and must be turned back.
    mesh->SetTriangleStrip(ArrayOf<int32_t>({0, 1, 2, 3}), 0);
    EXPECT_EQ(ValuesOf(mesh->GetTriangles(0)), (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    // Joined again into one strip of the same two triangles (where it starts is the stripifier's).
    Array<int32_t> strip = mesh->GetTriangleStrip(0);
    EXPECT_EQ(strip->GetLength(), 4);
    // Back through the setter, four indices give two triangles, which is six list indices again.
    mesh->SetTriangleStrip(strip, 0);
    EXPECT_EQ(mesh->GetTriangles(0)->GetLength(), 6);
}

TEST_F(ManagedMeshApi, ArraysAreCopiesBothWays) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    Array<Vector3> positions = Positions(3);
    // The mesh takes its own copy here, so the later write of 9 to the script's array must not
    // reach it. In the same way, writing to the array read back leaves vertex 1 at x = 1.
    mesh->set_vertices(positions);
    (*positions)[0] = Vector3{9, 9, 9};
    Array<Vector3> read = mesh->get_vertices();
    EXPECT_EQ(read->operator[](0).x, 0.0f);
    (*read)[1] = Vector3{5, 5, 5};
    EXPECT_EQ(mesh->get_vertices()->operator[](1).x, 1.0f);
    // Normals must match the vertex count; an empty array removes the channel.
    LogCapture log;
    mesh->set_normals(ArrayOf<Vector3>({{0, 0, 1}}));
    EXPECT_TRUE(Logged(log, "Mesh.normals is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array."));
    mesh->set_normals(ArrayOf<Vector3>({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}));
    EXPECT_EQ(mesh->get_normals()->GetLength(), 3);
    mesh->set_normals(ArrayOf<Vector3>({}));
    EXPECT_EQ(mesh->get_normals()->GetLength(), 0);
}

TEST_F(ManagedMeshApi, AfterUploadingAsUnreadableEveryReadIsRefused) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    mesh->set_name(ScriptString::FromUtf8("Sealed"));
    mesh->set_vertices(Positions(3));
    mesh->set_triangles(ArrayOf<int32_t>({0, 1, 2}));
    // The true argument gives up script access. From here on the reads give empty arrays and log
    // the mesh's name, which is why it was named first.
    mesh->UploadMeshData(true);
    EXPECT_FALSE(mesh->get_isReadable());
    LogCapture log;
    EXPECT_EQ(mesh->get_vertices()->GetLength(), 0);
    EXPECT_TRUE(Logged(log, "Not allowed to access vertices on mesh 'Sealed'"));
    EXPECT_EQ(mesh->GetTriangles(0)->GetLength(), 0);
    EXPECT_TRUE(Logged(log, "Not allowed to call GetTriangles() on mesh 'Sealed'"));
    mesh->RecalculateBounds();
    EXPECT_TRUE(Logged(log, "Not allowed to call RecalculateBounds() on mesh 'Sealed'"));
}

TEST_F(ManagedMeshApi, StripsOfAMeshThatGaveItsIndicesUpAreRefused) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    mesh->set_name(ScriptString::FromUtf8("Sealed"));
    mesh->set_vertices(Positions(4));
    mesh->set_triangles(ArrayOf<int32_t>({0, 1, 2, 2, 1, 3}));
    mesh->UploadMeshData(true);
    // Strips skip the readability test; only a device that keeps no copy takes the indices away.
    const bool released = ScriptingObjectToObject<Mesh>(mesh.Object())->GetIndexBuffer().empty();
    LogCapture log;
    mesh->SetTriangleStrip(ArrayOf<int32_t>({0, 1, 2, 3}), 0);
    // Both outcomes are checked through released: the message must appear when the index buffer is
    // gone and must be absent when it remains, in which case the strip is stored and read back
    // with 4 indices.
    EXPECT_EQ(Logged(log, "Not allowed to call SetTriangleStrip() on mesh 'Sealed'"), released);
    EXPECT_EQ(mesh->GetTriangleStrip(0)->GetLength(), released ? 0 : 4);
    EXPECT_EQ(Logged(log, "Not allowed to call GetTriangleStrip() on mesh 'Sealed'"), released);
}

TEST_F(ManagedMeshApi, TheFiltersOwnMeshIsMadeOnceAndNamedAsAnInstance) {
    GameObject& holder = *CreateGameObject("Holder", "Transform", "MeshFilter", nullptr);
    ScriptRef<ManagedMesh> shared = NewMesh();
    shared->set_name(ScriptString::FromUtf8("Rock"));
    shared->set_vertices(Positions(3));
    auto filter = ScriptRef<OrvexEngine::MeshFilter>::FromObject(
        ObjectToScriptingObject(holder.QueryComponentExactClassID(kClassMeshFilter)));
    filter->set_sharedMesh(shared);
    // The first get_mesh copies the shared mesh and the filter holds on to the copy, so the second
    // call returns the same object rather than an instance of the instance.
    ScriptRef<ManagedMesh> own = filter->get_mesh();
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(own));
    EXPECT_NE(own.Object(), shared.Object());
    EXPECT_EQ(own->get_name()->ToUtf8(), "Rock Instance");
    EXPECT_EQ(filter->get_mesh().Object(), own.Object());
    EXPECT_EQ(own->get_vertexCount(), 3);
    // This copy did not come from NewMesh, so it needs its own registration.
    KeepForCleanup(*ScriptingObjectToObject<Mesh>(own.Object()));
    DestroyObjectHighLevel(&holder);
}

TEST_F(ManagedMeshApi, AScriptBuiltMeshDraws) {
    ScriptRef<ManagedMesh> mesh = NewMesh();
    // The quad spans x from 0 to 0.5 and y from 0 to 1, and its two triangles share corners 0 and
    // 2. The pixel at (16, 32) falls inside and is red; the one at (48, 32) falls outside and is
    // black.
    mesh->set_vertices(ArrayOf<Vector3>({{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}, {0, 1, 0}}));
    mesh->set_normals(ArrayOf<Vector3>({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}));
    mesh->set_triangles(ArrayOf<int32_t>({0, 1, 2, 0, 2, 3}));
    MeshRenderer& renderer = MakeRenderer(*ScriptingObjectToObject<Mesh>(mesh.Object()), Vector3f(0, 0, 0));
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    DrawRenderer(renderer, channels);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 32), 0, 0, 0, 255));
    EndTargetFrame();
    // The game object is destroyed only after the frame has ended, since the draw uses its
    // renderer.
    DestroyObjectHighLevel(renderer.GetGameObjectPtr());
}

}}  // namespace ::ORVEX_FILE_ID
