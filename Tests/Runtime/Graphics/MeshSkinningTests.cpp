/*
 * Runs the CPU deformation of vertices on tiny inputs and compares the results with values worked
 * out by hand. A request points at raw input and output bytes, bone matrices, influences and
 * blend-shape data, and SkinMeshVertices fills the output from it. Blend-shape offsets are applied
 * first, then the bones. The same small setups are reused for odd cases: tangents without normals,
 * weights that are not numbers, and requests without vertices.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Graphics/MeshSkinning.h"

namespace { namespace ORVEX_FILE_ID {

void ExpectNear(const Vector3f& a, const Vector3f& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6f);
    EXPECT_NEAR(a.y, b.y, 1e-6f);
    EXPECT_NEAR(a.z, b.z, 1e-6f);
}

// Vertices lie in a plain byte buffer, so the three floats are copied out with memcpy and not read
// through a cast pointer. The caller must leave 12 bytes after the offset.
Vector3f At(const std::vector<uint8_t>& bytes, size_t offset) {
    Vector3f v;
    std::memcpy(&v, bytes.data() + offset, 12);
    return v;
}

void Put(std::vector<uint8_t>& bytes, size_t offset, const Vector3f& v) { std::memcpy(bytes.data() + offset, &v, 12); }

// Bone 0 stays; bone 1 turns a quarter about z and moves up by 2.
void TwoBones(Matrix4x4f bones[2]) {
    // A default matrix is the identity; the lines below change only the entries that differ from
    // it.
    bones[0] = Matrix4x4f();
    bones[1] = Matrix4x4f();
    // The arguments of Get are row and column. Together with the move this maps (x, y, z) to (-y,
    // x + 2, z).
    bones[1].Get(0, 0) = 0, bones[1].Get(0, 1) = -1, bones[1].Get(1, 0) = 1, bones[1].Get(1, 1) = 0;
    bones[1].Get(1, 3) = 2;
}

// Vertex 0 at (1, 0, 0), normal (1, 0, 0), half on each bone; vertex 1 at (0, 1, 0), normal
// (0, 0, 1), on bone 1 alone. Positions and normals worked out by hand.
TEST(CpuSkinning, TwoBoneMeshGivesHandComputedPositionsAndNormals) {
    Matrix4x4f bones[2];
    TwoBones(bones);
    // Both arrays describe the same weights, once with four slots per vertex and once with two, so
    // the expected results are the same for each layout.
    const BoneInfluence4 four[2] = {{{0.5f, 0.5f, 0, 0}, {0, 1, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}};
    const BoneInfluence2 two[2] = {{{0.5f, 0.5f}, {0, 1}}, {{1, 0}, {1, 0}}};
    struct Layout {
        int stride;
        int bonesPerVertex;
    };
    // Stride 24 takes the vectorised routines, 32 the plain ones.
    for (const Layout layout : {Layout{24, 4}, Layout{32, 4}, Layout{24, 2}, Layout{32, 2}}) {
        // Stride and bone count in one number: 244 is stride 24 with four bones, 322 is stride 32
        // with two.
        SCOPED_TRACE(layout.stride * 10 + layout.bonesPerVertex);
        // The output starts as 0xCD bytes, so a value that was not written cannot pass for a
        // result.
        std::vector<uint8_t> in(size_t(2 * layout.stride), 0), out(in.size(), 0xCD);
        Put(in, 0, Vector3f(1, 0, 0));
        Put(in, 12, Vector3f(1, 0, 0));
        Put(in, size_t(layout.stride), Vector3f(0, 1, 0));
        Put(in, size_t(layout.stride) + 12, Vector3f(0, 0, 1));
        SkinningRequest request;
        request.bonesPerVertex = layout.bonesPerVertex;
        // The pointer is untyped, so its element type has to match bonesPerVertex; nothing else
        // tells the routine how to read it.
        request.influences = layout.bonesPerVertex == 4 ? static_cast<const void*>(four) : static_cast<const void*>(two);
        request.boneCount = 2;
        request.inVertices = in.data();
        request.outVertices = out.data();
        request.inStride = request.outStride = layout.stride;
        request.normalOffset = 12;
        request.skinNormals = true;
        request.vertexCount = 2;
        request.skinMatrices = bones;
        SkinMeshVertices(request);
        // Bone 0 leaves (1, 0, 0) and bone 1 gives (0, 3, 0); half of each adds up to (0.5, 1.5,
        // 0).
        ExpectNear(At(out, 0), Vector3f(0.5f, 1.5f, 0));
        // Normals are turned but not moved: half of (1, 0, 0) plus half of (0, 1, 0).
        ExpectNear(At(out, 12), Vector3f(0.5f, 0.5f, 0));  // not renormalised
        ExpectNear(At(out, size_t(layout.stride)), Vector3f(-1, 2, 0));
        // A turn about z leaves a normal along z as it was.
        ExpectNear(At(out, size_t(layout.stride) + 12), Vector3f(0, 0, 1));
    }
}

TEST(CpuSkinning, TangentsWithoutNormalsSkinPositionsOnly) {
    Matrix4x4f bones[2];
    TwoBones(bones);
    // With one bone per vertex the influences are bare bone indices without weights.
    const int32_t one[1] = {1};
    // 28 bytes are a position of 12 and a tangent of 16.
    std::vector<uint8_t> in(28, 0), out(28, 0);
    Put(in, 0, Vector3f(1, 0, 0));
    Put(in, 12, Vector3f(1, 0, 0));  // the tangent
    SkinningRequest request;
    request.bonesPerVertex = 1;
    request.influences = one;
    request.boneCount = 2;
    request.inVertices = in.data();
    request.outVertices = out.data();
    request.inStride = request.outStride = 28;
    request.tangentOffset = 12;
    request.skinTangents = true;
    request.vertexCount = 1;
    request.skinMatrices = bones;
    SkinMeshVertices(request);
    ExpectNear(At(out, 0), Vector3f(0, 3, 0));
    // Turned by bone 1 the tangent would be (0, 1, 0). It arrives unchanged, and since the output
    // began as zeros it must have been copied from the input.
    ExpectNear(At(out, 12), Vector3f(1, 0, 0));
}

// One vertex at the origin; a channel of two frames at full weights 50 and 100.
struct BlendFixture {
    BlendShapeData data;
    std::vector<uint8_t> in = std::vector<uint8_t>(24, 0);
    std::vector<uint8_t> out = std::vector<uint8_t>(24, 0xCD);
    // The request points at this field, so changing it is enough to set the weight of the next
    // run.
    float weight = 0;
    // Holds pointers to the other members of this fixture, so a copied fixture would still read
    // and write the buffers of the first.
    SkinningRequest request;
    Matrix4x4f bones[2];
    const int32_t secondBone[1] = {1};

    // Frame f owns offset vertex f, and just two offsets are made, so at most two full weights may
    // be passed. With one frame the second offset is unused.
    explicit BlendFixture(std::vector<float> fullWeights) {
        BlendShapeVertex offset;
        offset.vertex = Vector3f(1, 0, 0);
        offset.normal = Vector3f(0, 0, 1);
        data.vertices.push_back(offset);
        offset.vertex = Vector3f(0, 1, 0);
        offset.normal = Vector3f(0, 0, 0);
        data.vertices.push_back(offset);
        for (size_t f = 0; f < fullWeights.size(); ++f) {
            // The first two values are the frame's first offset vertex and the number of offsets
            // it has.
            data.shapes.push_back({uint32_t(f), 1, true, false});
            data.fullWeights.push_back(fullWeights[f]);
        }
        MeshBlendShapeChannel channel;
        channel.frameCount = int32_t(fullWeights.size());
        data.channels.push_back(channel);
        request.inVertices = in.data();
        request.outVertices = out.data();
        request.inStride = request.outStride = 24;
        request.normalOffset = 12;
        request.skinNormals = true;
        request.vertexCount = 1;
        request.blendShapes = &data;
        request.blendShapeWeights = &weight;
        request.blendShapeWeightCount = 1;
    }
    // Every vertex wholly on bone 1 of TwoBones, with boneCount of the matrices handed over.
    void OnSecondBone(int boneCount) {
        // Fills the matrices afresh on each call, so it can be called again with another bone
        // count.
        TwoBones(bones);
        request.bonesPerVertex = 1;
        request.influences = secondBone;
        request.boneCount = boneCount;
        request.skinMatrices = bones;
    }
    // Each run starts again from the unchanged input, so results do not add up from call to call.
    // Only the position is returned; the normal stays in out at byte 12 until the next run.
    Vector3f Deform(float w) {
        weight = w;
        SkinMeshVertices(request);
        return At(out, 0);
    }
};

TEST(BlendShapeDeformation, FramesBlendByTheirFullWeights) {
    BlendFixture two({50, 100});
    // Above the last full weight the result stays at the last frame and does not overshoot.
    ExpectNear(two.Deform(150), Vector3f(0, 1, 0));
    // 75 is halfway from 50 to 100, so each frame counts half.
    ExpectNear(two.Deform(75), Vector3f(0.5f, 0.5f, 0));
    // Belongs to the run at 75, so it must come before the next Deform. The first frame alone has
    // a normal offset, and half of it is left.
    ExpectNear(At(two.out, 12), Vector3f(0, 0, 0.5f));
    // Below the first full weight that frame fades in from nothing: 25 / 50 = 0.5.
    ExpectNear(two.Deform(25), Vector3f(0.5f, 0, 0));
    ExpectNear(two.Deform(0.00005f), Vector3f(0, 0, 0));

    BlendFixture single({100});
    ExpectNear(single.Deform(50), Vector3f(0.5f, 0, 0));
    // A channel with a single frame stops at its full weight too: 200 gives the same as 100.
    ExpectNear(single.Deform(200), Vector3f(1, 0, 0));
}

// A weight that is no number is not above the smallest weight: its channel adds nothing, where
// it made every vertex of the frame no number, which a baked mesh or the cloth then kept.
TEST(BlendShapeDeformation, WeightOfNoNumberAddsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One frame and two frames are both tried, because the second case also has to choose between
    // frames by comparing the weight.
    for (const std::vector<float>& fullWeights : {std::vector<float>{100}, std::vector<float>{50, 100}}) {
        BlendFixture shape(fullWeights);
        // A result that is no number would fail here, since its distance to 0 is not within any
        // tolerance.
        ExpectNear(shape.Deform(nan), Vector3f(0, 0, 0));
        ExpectNear(At(shape.out, 12), Vector3f(0, 0, 0));
        SkinningRequest request = shape.request;
        std::vector<uint8_t> destination(24, 0);
        // Calls the step for a single frame directly, with a buffer of its own, so it has to
        // ignore such a weight by itself and not rely on its caller.
        ApplyBlendShapeFrame(shape.data.shapes[0], shape.data, nan, request, destination.data());
        ExpectNear(At(destination, 0), Vector3f(0, 0, 0));
    }
}

TEST(BlendShapeDeformation, AppliesBeforeTheBones) {
    BlendFixture shape({100});
    // The order shows in the result: with the bones first the origin would move to (0, 2, 0), and
    // the offset would then give (1, 2, 0).
    shape.OnSecondBone(2);
    // (1, 0, 0) from the frame, then turned and moved by bone 1.
    ExpectNear(shape.Deform(100), Vector3f(0, 3, 0));
    ExpectNear(At(shape.out, 12), Vector3f(0, 0, 1));
}

// A mesh without vertices may hand out no buffers; deforming it touches nothing, and buffers it
// does hand out keep every byte, with or without bones and shape weight.
TEST(BlendShapeDeformation, RequestWithoutVerticesNeedsNoBuffers) {
    for (const bool buffers : {false, true}) {
        BlendFixture shape({100});
        shape.request.vertexCount = 0;
        // Both pointers become null while the shape data and the weight pointer stay set, so the
        // vertex count alone has to stop the work.
        if (!buffers) shape.request.inVertices = shape.request.outVertices = nullptr;
        for (const int boneCount : {0, 2}) {
            shape.OnSecondBone(boneCount);
            for (const float weight : {0.0f, 100.0f}) {
                shape.weight = weight;
                SkinMeshVertices(shape.request);
                // The fill byte of the fixture must still be in every place, which shows that
                // nothing was written.
                EXPECT_EQ(shape.out, std::vector<uint8_t>(24, 0xCD)) << buffers << " " << boneCount << " " << weight;
                EXPECT_EQ(shape.in, std::vector<uint8_t>(24, 0)) << buffers << " " << boneCount << " " << weight;
            }
        }
    }
}

TEST(BlendShapeLookups, ByIndexNameAndHash) {
    BlendShapeData data;
    MeshBlendShapeChannel channel;
    channel.name = "blink";
    channel.nameHash = 11;
    data.channels.push_back(channel);
    channel.name = "smile";
    channel.nameHash = 22;
    data.channels.push_back(channel);
    // The same channel is added twice, to see which of two equal names or hashes is found.
    data.channels.push_back(channel);
    // The first match wins: 1 and not 2.
    EXPECT_EQ(GetBlendShapeChannelIndex(data, "smile"), 1);
    EXPECT_EQ(GetBlendShapeChannelIndex(data, "frown"), -1);
    EXPECT_EQ(GetBlendShapeChannelIndexByHash(data, 22), 1);
    EXPECT_EQ(GetBlendShapeChannelIndexByHash(data, 33), -1);
    EXPECT_STREQ(GetBlendShapeChannelName(data, 0), "blink");
    // Index 3 is one past the last channel. The answer is an empty string and not null, so callers
    // can use it directly.
    EXPECT_STREQ(GetBlendShapeChannelName(data, 3), "");
    ClearBlendShapeData(data);
    EXPECT_TRUE(data.channels.empty());
}

}}  // namespace ::ORVEX_FILE_ID
