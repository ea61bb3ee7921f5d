/*
 * Checks how a mesh stores bone weights and what it derives from them: the split of vertex
 * streams, the influence arrays with one, two or four bones, the highest bone index and the box of
 * each bone. Most tests start from the same four vertices and then set weights, since the number
 * of weights is checked against the number of vertices. Cloning is tested with bones that name no
 * bind pose.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

// The positions double as normals, since the tests need the channel to exist and not its
// directions. Each colour byte differs, so a mix-up while the streams are rearranged would show.
void FourVertices(Mesh& mesh) {
    const Vector3f positions[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const ColorRGBA32 colors[4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    ASSERT_TRUE(mesh.SetVertices(positions, 4));
    ASSERT_TRUE(mesh.SetNormals(positions, 4));
    ASSERT_TRUE(mesh.SetColors32(colors, 4));
}

TEST(MeshBoneWeights, SplitTheStreamsWhileSetAndKeepTheVertices) {
    Mesh mesh(kMemDefault);
    FourVertices(mesh);
    EXPECT_EQ(mesh.GetVertexData().GetStream(0).channelMask, kChannelMaskPosition | kChannelMaskNormal | kChannelMaskColor);
    const BoneInfluence skin[4] = {{{0.5f, 0.5f, 0, 0}, {2, 3, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}},
                                   {{0, 0, 0, 0}, {0, 0, 0, 0}}, {{0.25f, 0.75f, 0, 0}, {0, 4, 0, 0}}};
    ASSERT_TRUE(mesh.SetBoneWeights(skin, 4));
    // Setting weights moves the colours to a stream of their own, leaving what skinning rewrites,
    // positions and normals, together in stream 0.
    EXPECT_EQ(mesh.GetVertexData().GetStream(0).channelMask, kChannelMaskPosition | kChannelMaskNormal);
    EXPECT_EQ(mesh.GetVertexData().GetStream(1).channelMask, kChannelMaskColor);
    Vector3f positions[4];
    ColorRGBA32 colors[4];
    mesh.GetVertices(positions);
    mesh.GetColors32(colors);
    // Read back after the split, to show that the vertex data was moved and not dropped.
    EXPECT_EQ(positions[3], Vector3f(1, 1, 0));
    EXPECT_EQ(colors[2], ColorRGBA32(9, 10, 11, 12));

    const BoneInfluence2* two = static_cast<const BoneInfluence2*>(mesh.GetSkinInfluence(2));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two[0].weight[0], 0.5f);
    EXPECT_EQ(two[0].weight[1], 0.5f);
    EXPECT_EQ(two[0].boneIndex[0], 2);
    EXPECT_EQ(two[0].boneIndex[1], 3);
    EXPECT_EQ(two[2].weight[0], 1.0f);  // no weight at all follows the first bone
    // The one-bone form is a plain bone index per vertex. Vertex 0 is split evenly between bones 2
    // and 3, and the tie goes to the first.
    EXPECT_EQ(static_cast<const int32_t*>(mesh.GetSkinInfluence(1))[0], 2);
    // The four-bone form is the stored array itself, so the same pointer comes back.
    EXPECT_EQ(mesh.GetSkinInfluence(4), mesh.GetBoneWeights().data());
    // There is no three-bone form, and asking for it gives null.
    EXPECT_EQ(mesh.GetSkinInfluence(3), nullptr);
    // Bone 4 is named just once, by the second slot of the last vertex, so the search has to look
    // past the first slot.
    EXPECT_EQ(mesh.GetMaxBoneIndex(), 4);

    // Null with a count of 0 removes the skin, and the colours return to stream 0 with their
    // values kept.
    ASSERT_TRUE(mesh.SetBoneWeights(nullptr, 0));
    EXPECT_EQ(mesh.GetVertexData().GetStream(1).channelMask, 0u);
    mesh.GetColors32(colors);
    EXPECT_EQ(colors[2], ColorRGBA32(9, 10, 11, 12));
    EXPECT_EQ(mesh.GetSkinInfluence(4), nullptr);
    // Without weights the answer is 0, the same as for a mesh that uses bone 0 alone.
    EXPECT_EQ(mesh.GetMaxBoneIndex(), 0);
}

TEST(MeshBoneWeights, WrongCountIsRefused) {
    Mesh mesh(kMemDefault);
    FourVertices(mesh);
    // One record fewer than the four vertices.
    const BoneInfluence skin[3] = {};
    OrvexTest::LogCapture log;
    EXPECT_FALSE(mesh.SetBoneWeights(skin, 3));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the Mesh.vertices "
              "array.");
    EXPECT_TRUE(mesh.GetBoneWeights().empty());
}

// A script sets weights before the bind poses they name, or names a bone past them (the renderer
// refuses to skin it): Object.Instantiate of that mesh still gives the same mesh.
TEST(MeshBoneWeights, CopyKeepsWeightsThatNameNoBindPose) {
    OrvexTest::StartTextureWorld();
    // bindPoses may be at most 2, the size of the poses array it is passed with below.
    struct Case {
        const char* what;
        size_t bindPoses;
        int32_t bone;
    } cases[] = {{"no bind poses yet", 0, 1}, {"a bone past the bind poses", 2, 5}, {"a negative bone", 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
        FourVertices(*mesh);
        const Matrix4x4f poses[2];
        mesh->SetBindposes(poses, c.bindPoses);
        const BoneInfluence skin[4] = {{{1, 0, 0, 0}, {c.bone, 0, 0, 0}}, {{1, 0, 0, 0}, {0, 0, 0, 0}},
                                       {{1, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 0, 0, 0}, {0, 0, 0, 0}}};
        ASSERT_TRUE(mesh->SetBoneWeights(skin, 4));
        OrvexTest::LogCapture log;
        // Reading a stored mesh refuses a bone index that names no bind pose; a clone has to
        // accept it and stay silent.
        Mesh* copy = static_cast<Mesh*>(CloneObject(*mesh));
        ASSERT_NE(copy, nullptr);
        // The message is only evaluated when the check fails, so log.Get()[0] is not touched while
        // the log is empty.
        EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        EXPECT_EQ(copy->GetVertexCount(), 4u);
        ASSERT_EQ(copy->GetBoneWeights().size(), 4u);
        EXPECT_EQ(copy->GetBoneWeights()[0].boneIndex[0], c.bone);
        EXPECT_EQ(copy->GetBindposes().size(), c.bindPoses);
        Object::DestroySingleObject(copy);
        Object::DestroySingleObject(mesh);
    }
}

TEST(MeshBoneBounds, CoverBindPoseSpaceWithBlendShapeOffsets) {
    Mesh mesh(kMemDefault);
    FourVertices(mesh);
    Matrix4x4f poses[3];
    // Row 0, column 3 is the x translation, so the space of bone 1 lies 10 further along x.
    poses[1].Get(0, 3) = 10.0f;
    mesh.SetBindposes(poses, 3);
    // Vertex 2 is shared by bones 1 and 0 and counts for both boxes. Vertex 0 belongs to bone 0,
    // and vertices 1 and 3 to bone 1.
    const BoneInfluence skin[4] = {{{1, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}},
                                   {{0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}};
    ASSERT_TRUE(mesh.SetBoneWeights(skin, 4));
    BlendShapeVertex offset;
    offset.vertex = Vector3f(0, 2, 0);
    offset.index = 0;
    mesh.GetBlendShapeData().vertices.push_back(offset);
    mesh.GetBlendShapeData().shapes.push_back({0, 1, false, false});
    mesh.GetBlendShapeData().fullWeights.push_back(100.0f);
    // The shape data was edited directly through a reference, so the mesh has to be told before
    // its bounds take the offset in.
    mesh.OnBlendShapesChanged();
    // The extent is half the size: y runs from 0 to 2, which gives 1.
    EXPECT_EQ(mesh.GetBounds().m_Extent.y, 1.0f);  // the offset reaches y = 2

    const dynamic_array<MinMaxAABB>& boxes = mesh.GetBoneBounds();
    ASSERT_EQ(boxes.size(), 3u);
    // Vertex 0 gives (0, 0, 0) and, with the offset, (0, 2, 0); vertex 2 at (0, 1, 0) lies between
    // them.
    EXPECT_EQ(boxes[0].m_Min, Vector3f(0, 0, 0));
    EXPECT_EQ(boxes[0].m_Max, Vector3f(0, 2, 0));
    // Vertices (1, 0, 0), (0, 1, 0) and (1, 1, 0) moved by 10 in x span 10 to 11 and 0 to 1.
    EXPECT_EQ(boxes[1].m_Min, Vector3f(10, 0, 0));
    EXPECT_EQ(boxes[1].m_Max, Vector3f(11, 1, 0));
    // An unused bone keeps its place in the array with an invalid box, so that boxes and bones
    // share their indices.
    EXPECT_FALSE(boxes[2].IsValid());  // reached by no vertex
}

}}  // namespace ::ORVEX_FILE_ID
