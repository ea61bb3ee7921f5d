/*
 * Feeds small hand-built meshes to CombineMeshes and checks the geometry, skin and log messages
 * that come out. Inputs are filled by FillTriangle, paired with a matrix by Instance, and the
 * result is read back through Channel. Refusals and skipped inputs show up only as log lines, so
 * those tests capture the log and then look at what the target still holds. The last test goes
 * further: its log callback destroys a mesh in the middle of a combine, picked through a shared
 * instance ID that must be set before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshCombiner.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

// One triangle at z = 0 facing +z, with a tangent along +x.
void FillTriangle(Mesh& mesh, bool colors) {
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector3f normals[3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const Vector4f tangents[3] = {{1, 0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0, -1}};
    mesh.SetVertices(positions, 3);
    mesh.SetNormals(normals, 3);
    mesh.SetTangents(tangents, 3);
    // Colours are optional so that a test can combine a mesh that has them with one that has none.
    if (colors) {
        const ColorRGBA32 red[3] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
        mesh.SetColors32(red, 3);
    }
    const uint32_t triangle[3] = {0, 1, 2};
    mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0);
}

// T follows from the getter passed in, so &Mesh::GetNormals gives a vector of Vector3f. The vector
// is sized to the vertex count first, because the getter writes through a bare pointer and is not
// told how much room there is.
template <class T>
std::vector<T> Channel(const Mesh& mesh, void (Mesh::*getter)(T*) const) {
    std::vector<T> values(mesh.GetVertexCount());
    (mesh.*getter)(values.data());
    return values;
}

CombineInstance Instance(Mesh* mesh, const Matrix4x4f& matrix = Matrix4x4f()) {
    CombineInstance instance;
    instance.mesh = mesh;
    instance.transform = matrix;
    return instance;
}

// Only the diagonal is written. The rest, with the 1 in the last corner, comes from the default
// matrix, which has to be the identity for this to be a pure scale.
Matrix4x4f Scaled(float x, float y, float z) {
    Matrix4x4f m;
    m.Get(0, 0) = x;
    m.Get(1, 1) = y;
    m.Get(2, 2) = z;
    return m;
}

TEST(MeshCombining, MirroringMatrixReversesTheWinding) {
    Mesh a(kMemDefault), b(kMemDefault), target(kMemDefault);
    FillTriangle(a, true);
    FillTriangle(b, false);
    // One negative axis makes the matrix a reflection. That turns a triangle's front to the back
    // unless its index order is reversed as well.
    Matrix4x4f mirror = Scaled(-1, 1, 1);
    // Row 1, column 3 is the translation along y.
    mirror.Get(1, 3) = 5;
    const CombineInstance instances[2] = {Instance(&a), Instance(&b, mirror)};
    CombineMeshes(instances, 2, target, true, true);
    ASSERT_EQ(target.GetVertexCount(), 6u);
    std::vector<uint32_t> triangles;
    target.GetTriangles(triangles);
    // The second mesh's indices 0, 1, 2 first move up by the 3 vertices before them to 3, 4, 5,
    // and are then reversed to 5, 4, 3. The first mesh has no mirroring and keeps its order.
    EXPECT_EQ(triangles, (std::vector<uint32_t>{0, 1, 2, 5, 4, 3}));
    // Vertex 4 is the second mesh's (1, 0, 0): x is negated to -1 and y is moved from 0 to 5.
    EXPECT_EQ(Channel(target, &Mesh::GetVertices)[4], Vector3f(-1, 5, 0));
    EXPECT_EQ(Channel(target, &Mesh::GetNormals)[4], Vector3f(0, 0, 1));
    // The tangent's direction is mirrored along x, while its w passes through unchanged.
    EXPECT_EQ(Channel(target, &Mesh::GetTangents)[4], Vector4f(-1, 0, 0, -1));
    // The second mesh had no colours: opaque white.
    EXPECT_EQ(Channel(target, &Mesh::GetColors32)[0], ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(Channel(target, &Mesh::GetColors32)[3], ColorRGBA32(255, 255, 255, 255));
    // The first triangle spans 0 to 1 in x and y, the second -1 to 0 in x and 5 to 6 in y.
    // Together that is -1 to 1 and 0 to 6, with the centre at (0, 3).
    EXPECT_EQ(target.GetBounds().m_Center, Vector3f(0, 3, 0));
}

TEST(MeshCombining, NullAndInvalidInputsAreLeftOutWithAWarning) {
    Mesh a(kMemDefault), b(kMemDefault), target(kMemDefault);
    FillTriangle(a, false);
    FillTriangle(b, false);
    CombineInstance instances[3] = {Instance(&a), Instance(nullptr), Instance(&b)};
    OrvexTest::LogCapture log;
    CombineMeshes(instances, 3, target, false, false);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Combine mesh instance 1 is null.");
    // Without merging, each instance keeps its own sub-mesh, even the null one, whose sub-mesh is
    // empty. Sub-mesh numbers therefore still match instance numbers.
    ASSERT_EQ(target.GetSubMeshCount(), 3u);
    EXPECT_EQ(target.GetSubMesh(1).indexCount, 0u);
    std::vector<uint32_t> indices;
    target.GetIndices(indices, 2);
    // The null instance uses up no vertices, so the third one's start at 3.
    EXPECT_EQ(indices, (std::vector<uint32_t>{3, 4, 5}));

    log.Clear();
    instances[1] = Instance(&b);
    // The mesh has a single sub-mesh, so 4 is out of range.
    instances[1].subMeshIndex = 4;
    CombineMeshes(instances, 3, target, true, false);
    ASSERT_EQ(log.Get().size(), 1u);
    // The meshes here were never named, which leaves nothing between the space and the full stop.
    EXPECT_EQ(log.Get()[0].message, "Submesh index 4 is invalid for mesh .");
    EXPECT_EQ(target.GetVertexCount(), 6u);
    EXPECT_EQ(target.GetTotalIndexCount(), 6u);
}

TEST(MeshCombining, NormalsStayUnitLengthUnderScale) {
    Mesh a(kMemDefault), target(kMemDefault);
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector3f normals[3] = {{0, 0, 1}, Normalize(Vector3f(1, 1, 0)), {1, 0, 0}};
    a.SetVertices(positions, 3);
    a.SetNormals(normals, 3);
    const uint32_t triangle[3] = {0, 1, 2};
    a.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0);
    for (const Matrix4x4f& matrix : {Scaled(2, 2, 2), Scaled(1, 4, 0.5f)}) {
        const CombineInstance instance = Instance(&a, matrix);
        CombineMeshes(&instance, 1, target, true, true);
        for (const Vector3f& n : Channel(target, &Mesh::GetNormals)) EXPECT_NEAR(Magnitude(n), 1.0f, 1e-5f);
    }
    // Under the non-uniform scale the slanted normal leans towards the squashed axis.
    const Vector3f slanted = Channel(target, &Mesh::GetNormals)[1];
    // Normals are divided by the scale, not multiplied: (0.71, 0.71) becomes (0.71, 0.18), or
    // about (0.97, 0.24) at unit length. Multiplying would have made y the larger.
    EXPECT_GT(slanted.x, slanted.y);
}

TEST(MeshCombining, SkinIsCarriedWithBoneIndicesMoved) {
    Mesh a(kMemDefault), b(kMemDefault), target(kMemDefault);
    FillTriangle(a, false);
    FillTriangle(b, false);
    Matrix4x4f poses[2];
    // The translation of 3 marks the second pose, so that it can be recognised in the combined
    // list.
    poses[1].Get(0, 3) = 3;
    a.SetBindposes(poses, 2);
    b.SetBindposes(poses, 2);
    const BoneInfluence skin[3] = {{{1, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {0, 0, 0, 0}}, {{0.5f, 0.5f, 0, 0}, {0, 1, 0, 0}}};
    a.SetBoneWeights(skin, 3);
    b.SetBoneWeights(skin, 3);
    a.GetBoneNameHashes().push_back(7);
    a.GetBoneNameHashes().push_back(8);
    a.SetRootBoneNameHash(7);
    const CombineInstance instances[2] = {Instance(&a), Instance(&b)};
    CombineMeshes(instances, 2, target, true, false);
    ASSERT_EQ(target.GetBoneWeights().size(), 6u);
    // The first mesh brings two bind poses, so the second mesh's bone indices rise by 2, and its
    // bone 1 becomes 3.
    EXPECT_EQ(target.GetBoneWeights()[3].boneIndex[0], 3);
    EXPECT_EQ(target.GetBoneWeights()[5].boneIndex[1], 3);
    ASSERT_EQ(target.GetBindposes().size(), 4u);
    EXPECT_EQ(target.GetBindposes()[3].Get(0, 3), 3.0f);
    // The second mesh has no name hashes, so its two bones are filled with 0. That keeps the list
    // as long as the bind poses.
    EXPECT_EQ(std::vector<uint32_t>(target.GetBoneNameHashes().begin(), target.GetBoneNameHashes().end()),
              (std::vector<uint32_t>{7, 8, 0, 0}));
    EXPECT_EQ(target.GetRootBoneNameHash(), 7u);
}

TEST(MeshCombining, RefusalsLeaveTheTargetUntouched) {
    Mesh a(kMemDefault), target(kMemDefault);
    FillTriangle(a, false);
    FillTriangle(target, false);
    target.SetName("Target");
    OrvexTest::LogCapture log;
    const CombineInstance self[2] = {Instance(&a), Instance(&target)};
    CombineMeshes(self, 2, target, true, true);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Cannot combine into a mesh that is also in the CombineInstances input: Target");
    // Still the three vertices it had before, not the six a combine would give.
    EXPECT_EQ(target.GetVertexCount(), 3u);

    log.Clear();
    a.SetName("Locked");
    a.SetIsReadable(false);
    const CombineInstance locked = Instance(&a);
    CombineMeshes(&locked, 1, target, true, true);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Cannot combine mesh that does not allow access: Locked");
    a.SetIsReadable(true);

    // More than 65,535 vertices would wrap the 16-bit indices.
    log.Clear();
    Mesh big(kMemDefault);
    std::vector<Vector3f> positions(40000);
    big.SetVertices(positions.data(), positions.size());
    const CombineInstance two[2] = {Instance(&big), Instance(&big)};
    CombineMeshes(two, 2, target, true, true);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("80000 vertices"), std::string::npos);
    EXPECT_EQ(target.GetVertexCount(), 3u);

    log.Clear();
    // The input is readable again by now, so the target is the only thing left to refuse.
    target.SetIsReadable(false);
    CombineMeshes(&locked, 1, target, true, true);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Cannot combine into mesh that does not allow access: Target");
}

// The mesh a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

// The ID is set back to 0 before the mesh is destroyed, so any further log line finds nothing to
// do and one mesh is destroyed per case.
void DestroyOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog != 0) Object::DestroySingleObject(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// A null input and an invalid sub-mesh warn, and the triangles of lines log as they are fetched; a
// script told of the line may destroy the target or an input. Nothing destroyed is read, and a
// target left keeps what it held.
TEST(MeshCombining, AnInputOrTargetALogHandlerDestroysStopsTheCombining) {
    OrvexTest::StartTextureWorld();
    enum Doomed { kTarget, kSecond };
    struct Case {
        const char* what;
        int first;  // 0: null, 1: an invalid sub-mesh, 2: lines
        Doomed doomed;
        bool merge;
    };
    const Case cases[] = {{"a null input, the next input", 0, kSecond, true},
                          {"an invalid sub-mesh, the same input", 1, kSecond, true},
                          {"an invalid sub-mesh, the target", 1, kTarget, true},
                          {"lines, the next input", 2, kSecond, true},
                          {"lines, the target", 2, kTarget, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto make = [] {
            auto* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
            FillTriangle(*mesh, false);
            return mesh;
        };
        Mesh* first = make();
        Mesh* second = make();
        Mesh* target = make();
        // The second mesh is listed twice, so once it is destroyed during the first instance, two
        // later entries still point at it.
        CombineInstance instances[3] = {Instance(c.first == 0 ? nullptr : first), Instance(second), Instance(second)};
        if (c.first == 1) instances[0].subMeshIndex = 4;
        if (c.first == 2) {
            const uint32_t line[2] = {0, 1};
            ASSERT_TRUE(first->SetIndices(line, 2, 0, kMeshTopologyLines, 0));
        }
        // Here the mesh being complained about is the one that goes, so nothing more may be read
        // from it after the message.
        if (c.first == 1 && c.doomed == kSecond) instances[0].mesh = second;
        Mesh* doomed = c.doomed == kTarget ? target : second;
        s_DestroyedOnLog = doomed->GetInstanceID();
        {
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&DestroyOnLog, false);
            CombineMeshes(instances, 3, *target, c.merge, true);
            SetScriptLogCallback(nullptr, false);
        }
        // A zero shows that the handler really ran; otherwise the case would pass without testing
        // anything.
        EXPECT_EQ(s_DestroyedOnLog, 0);
        // The target may be read only where it survived. It then still holds its own triangle,
        // since the combine was given up.
        if (c.doomed != kTarget) {
            EXPECT_EQ(target->GetVertexCount(), 3u);
            EXPECT_EQ(target->GetTotalIndexCount(), 3u);
        }
        for (Mesh* mesh : {first, second, target})
            if (mesh != doomed) Object::DestroySingleObject(mesh);
    }
}

}}  // namespace ::ORVEX_FILE_ID
