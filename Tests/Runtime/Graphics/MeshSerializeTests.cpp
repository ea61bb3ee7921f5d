/*
 * Writes sample meshes to bytes, reads them into fresh meshes and compares the two. The raw form
 * must survive byte for byte, and the compressed form within an error derived from its bit counts.
 * Other tests use the mesh's type tree to find a named field in the bytes, overwrite it, and
 * expect the load to log a reason and leave the mesh empty. The fixture pins the global half-float
 * capability, because the vertex layout depends on it at both write and read time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/CompressedMesh.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/MeshTestSupport.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Meshes here are laid out without half-float vertex support unless a test says otherwise.
class MeshSerializeTest : public testing::Test {
protected:
    // The capability is a process-wide global, so its value is saved before it is overwritten and
    // put back in TearDown.
    void SetUp() override {
        m_HalfFloats = gGraphicsCaps.halfFloatVertices;
        gGraphicsCaps.halfFloatVertices = false;
    }
    // Runs even when a test stops at a failed ASSERT, so a test that turns half floats on cannot
    // leave them on for the next one.
    void TearDown() override { gGraphicsCaps.halfFloatVertices = m_HalfFloats; }

private:
    bool m_HalfFloats = false;
};

// T is deduced from the getter's pointer argument, so one helper serves positions, normals,
// tangents and colours. The getter writes through a bare pointer, so the vector must already hold
// one element per vertex.
template <class T>
std::vector<T> Channel(const Mesh& mesh, void (Mesh::*getter)(T*) const) {
    std::vector<T> values(mesh.GetVertexCount());
    (mesh.*getter)(values.data());
    return values;
}

// GetUv takes the set number as an extra argument, so it does not fit the getter type that Channel
// accepts.
std::vector<Vector2f> Uv(const Mesh& mesh, int set) {
    std::vector<Vector2f> values(mesh.GetVertexCount());
    mesh.GetUv(set, values.data());
    return values;
}

// Compares what must be identical even after lossy compression: sub-meshes, index bytes, bind
// poses, blend shapes and the channel mask. Both meshes need at least one blend-shape channel and
// two full weights, because those elements are indexed without a size check. A failed ASSERT
// leaves only this helper, and the calling test carries on.
void ExpectSameStructure(const Mesh& a, const Mesh& b) {
    ASSERT_EQ(a.GetSubMeshCount(), b.GetSubMeshCount());
    for (size_t i = 0; i < a.GetSubMeshCount(); ++i) {
        EXPECT_EQ(a.GetSubMesh(i).firstByte, b.GetSubMesh(i).firstByte);
        EXPECT_EQ(a.GetSubMesh(i).indexCount, b.GetSubMesh(i).indexCount);
        EXPECT_EQ(a.GetSubMesh(i).topology, b.GetSubMesh(i).topology);
    }
    // The whole buffer is compared as bytes, so index compression has to be lossless and keep the
    // order of the triangles.
    EXPECT_EQ(std::vector<uint8_t>(a.GetIndexBuffer().begin(), a.GetIndexBuffer().end()),
              std::vector<uint8_t>(b.GetIndexBuffer().begin(), b.GetIndexBuffer().end()));
    ASSERT_EQ(a.GetBindposes().size(), b.GetBindposes().size());
    // memcmp asks for the same bits, which is stricter than comparing floats: 0 and -0 would count
    // as different.
    for (size_t i = 0; i < a.GetBindposes().size(); ++i)
        EXPECT_EQ(std::memcmp(&a.GetBindposes()[i], &b.GetBindposes()[i], sizeof(Matrix4x4f)), 0);
    EXPECT_EQ(a.GetBlendShapeData().vertices.size(), b.GetBlendShapeData().vertices.size());
    EXPECT_EQ(a.GetBlendShapeData().channels[0].name, b.GetBlendShapeData().channels[0].name);
    EXPECT_EQ(a.GetBlendShapeData().fullWeights[1], b.GetBlendShapeData().fullWeights[1]);
    EXPECT_EQ(a.GetRootBoneNameHash(), b.GetRootBoneNameHash());
    EXPECT_EQ(a.GetAvailableChannels(), b.GetAvailableChannels());
    EXPECT_EQ(a.GetBounds().m_Center, b.GetBounds().m_Center);
}

TEST_F(MeshSerializeTest, RawMeshReadsBackExactlyAndItsTypeTreeMatches) {
    Mesh mesh(kMemDefault);
    FillSampleMesh(mesh);
    mesh.SetName("Sheet");
    const std::vector<uint8_t> bytes = MeshBytes(mesh);
    TypeTree tree;
    MeshTypeTree(mesh, tree);
    // The tree is walked against the real bytes, so a field written but not described, or
    // described with another size, shows up here. The patch tests below rely on this match to find
    // their offsets.
    EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));
    EXPECT_EQ(tree.m_Version, 8);
    EXPECT_EQ(FindByPath(tree, "m_SubMeshes.Array.data")->m_Version, 2);
    EXPECT_EQ(FindByPath(tree, "m_LocalAABB.m_Center")->m_MetaFlag & 0x200000u, 0x200000u);
    EXPECT_STREQ(FindByPath(tree, "m_Skin.Array.data.boneIndex[3]")->m_Type.c_str(), "int");
    EXPECT_STREQ(FindByPath(tree, "m_BindPose.Array.data.e23")->m_Type.c_str(), "float");

    // An empty compressed block: eleven vectors of 0 items.
    const FieldOffsets offsets(tree, bytes);
    // Starts at 1 so that the 0 expected below can only have come from the bytes.
    uint32_t items = 1;
    std::memcpy(&items, bytes.data() + offsets["m_CompressedMesh.m_Colors.m_NumItems"], 4);
    EXPECT_EQ(items, 0u);
    // Row order: e03, the x translation, is the fourth float.
    float e03 = 0;
    // Adding 64 skips the first pose, sixteen floats of 4 bytes, and 12 more skips e00, e01 and
    // e02 of the second.
    std::memcpy(&e03, bytes.data() + offsets["m_BindPose.Array.data"] + 64 + 12, 4);
    EXPECT_EQ(e03, -1.0f);
    // A name of 5 characters: length, characters, 3 bytes of padding.
    EXPECT_EQ(offsets["m_Shapes.channels.Array.data.nameHash"] - offsets["m_Shapes.channels.Array.data.name"], 12u);

    Mesh back(kMemDefault);
    LogCapture log;
    ReadMesh(back, bytes);
    EXPECT_TRUE(log.Get().empty());
    // Writing the loaded mesh again and comparing the bytes also covers stored fields that
    // ExpectSameStructure does not look at.
    EXPECT_EQ(MeshBytes(back), bytes);
    ExpectSameStructure(mesh, back);
    EXPECT_STREQ(back.GetName(), "Sheet");
}

// Each level's quantisation step bounds the error of every value.
TEST_F(MeshSerializeTest, CompressedMeshReadsBackWithinEachLevelsPrecision) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        Mesh mesh(kMemDefault);
        FillSampleMesh(mesh);
        mesh.SetMeshCompression(uint8_t(level));
        const std::vector<uint8_t> bytes = MeshBytes(mesh);
        TypeTree tree;
        MeshTypeTree(mesh, tree);
        EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));
        const FieldOffsets offsets(tree, bytes);
        // With compression on, the raw index, skin and vertex blocks are written with a count of
        // 0, and their content lives in m_CompressedMesh instead.
        for (const char* raw : {"m_IndexBuffer.Array.size", "m_Skin.Array.size", "m_VertexData.m_VertexCount"}) {
            uint32_t value = 1;
            std::memcpy(&value, bytes.data() + offsets[raw], 4);
            EXPECT_EQ(value, 0u) << raw;
        }

        Mesh back(kMemDefault);
        LogCapture log;
        ReadMesh(back, bytes);
        EXPECT_TRUE(log.Get().empty());
        EXPECT_EQ(back.GetLoadError(), nullptr);
        ExpectSameStructure(mesh, back);
        const MeshCompressionBits bits = GetMeshCompressionBits(level);

        const auto positions = Channel(mesh, &Mesh::GetVertices), positionsBack = Channel(back, &Mesh::GetVertices);
        // One range covers x, y and z together, so the widest axis sets the step for all three.
        // With n bits there are 2^n - 1 steps: a range of 2 at 10 bits would give 2 / 1023, about
        // 0.002. The factor 1.001 leaves room for float rounding.
        float lo = 1e9f, hi = -1e9f;
        for (const Vector3f& p : positions) lo = std::min({lo, p.x, p.y, p.z}), hi = std::max({hi, p.x, p.y, p.z});
        const float step = (hi - lo) / float((1u << bits.positions) - 1) * 1.001f;
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positionsBack[i].x, positions[i].x, step);
            EXPECT_NEAR(positionsBack[i].y, positions[i].y, step);
            EXPECT_NEAR(positionsBack[i].z, positions[i].z, step);
        }
        // uv and uv2 share one range, 0 to 4: 2 extra bits.
        const float uvStep = 4.0f / float((1u << (bits.uv + 2)) - 1) * 1.001f;
        // The 2 extra bits make up for the range of 4, so the step stays about as fine as for a
        // range of 1. At 8 bits, for instance, 4 / 1023 is nearly 1 / 255.
        for (int set = 0; set < 2; ++set) {
            const auto uv = Uv(mesh, set), uvBack = Uv(back, set);
            for (size_t i = 0; i < uv.size(); ++i) {
                EXPECT_NEAR(uvBack[i].x, uv[i].x, uvStep);
                EXPECT_NEAR(uvBack[i].y, uv[i].y, uvStep);
            }
        }
        const auto normals = Channel(mesh, &Mesh::GetNormals), normalsBack = Channel(back, &Mesh::GetNormals);
        const auto tangents = Channel(mesh, &Mesh::GetTangents), tangentsBack = Channel(back, &Mesh::GetTangents);
        // Components run from -1 to 1, a range of 2, hence 2 divided by the number of steps.
        const float normalStep = 2.0f / float((1u << bits.normals) - 1);
        for (size_t i = 0; i < normals.size(); ++i) {
            EXPECT_NEAR(normalsBack[i].x, normals[i].x, normalStep);
            // z gets a fixed tolerance of 0.1 instead of one quantisation step.
            EXPECT_NEAR(normalsBack[i].z, normals[i].z, 0.1f);
            EXPECT_NEAR(tangentsBack[i].y, tangents[i].y, normalStep);
            // w carries the handedness of the tangent frame, so it must come back exactly and not
            // merely close.
            EXPECT_EQ(tangentsBack[i].w, tangents[i].w);
        }
        const auto colors = Channel(mesh, &Mesh::GetColors32);
        // Colours are compared for equality at each level: this data must come through without
        // loss.
        EXPECT_EQ(Channel(back, &Mesh::GetColors32), colors);
        ASSERT_EQ(back.GetBoneWeights().size(), mesh.GetBoneWeights().size());
        for (size_t i = 0; i < colors.size(); ++i) {
            const BoneInfluence& a = mesh.GetBoneWeights()[i];
            const BoneInfluence& b = back.GetBoneWeights()[i];
            // Weights are quantised, yet the four of a vertex must still add up to 1, or skinning
            // would scale the vertex.
            float sum = 0;
            for (int j = 0; j < 4; ++j) sum += b.weight[j];
            EXPECT_NEAR(sum, 1.0f, 1e-6f);
            // One step of the weight quantisation is 1/31, whatever the compression level.
            EXPECT_NEAR(b.weight[0], a.weight[0], 1.0f / 31.0f);
        }
    }
}

TEST_F(MeshSerializeTest, BoneWeightsQuantiseToThirtyFirsts) {
    Mesh mesh(kMemDefault);
    const Vector3f positions[2] = {};
    mesh.SetVertices(positions, 2);
    // A degenerate triangle is enough here; it gives the mesh valid indices that stay within its
    // two vertices.
    const uint16_t indices[3] = {0, 1, 0};
    mesh.SetIndices(indices, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    // Four poses, because the second vertex names bones 0 to 3 and each index has to name a pose.
    Matrix4x4f poses[4];
    mesh.SetBindposes(poses, 4);
    const BoneInfluence skin[2] = {{{1, 0, 0, 0}, {2, 0, 0, 0}}, {{0.25f, 0.25f, 0.25f, 0.25f}, {0, 1, 2, 3}}};
    mesh.SetBoneWeights(skin, 2);
    CompressedMesh compressed;
    compressed.Compress(mesh, 1);
    // Vertex 0 stores one weight, since 31/31 already uses up the total. Vertex 1 stores three,
    // and its fourth is what remains of 31.
    EXPECT_EQ(compressed.m_Weights.GetNumItems(), 1u + 3u);
    // The bone of an implied weight still has to be stored, so vertex 1 has four indices for its
    // three weights.
    EXPECT_EQ(compressed.m_BoneIndices.GetNumItems(), 1u + 4u);

    Mesh back(kMemDefault);
    ASSERT_EQ(compressed.Decompress(back), nullptr);
    const BoneInfluence& first = back.GetBoneWeights()[0];
    EXPECT_EQ(first.weight[0], 1.0f);
    EXPECT_EQ(first.boneIndex[0], 2);
    // Slots after the total is reached come back as zero weight.
    EXPECT_EQ(first.weight[1], 0.0f);
    const BoneInfluence& second = back.GetBoneWeights()[1];
    // 0.25 * 31 = 7.75 is cut to 7 for the first three weights, and the last takes 31 - 3 * 7 =
    // 10. The error gathers in the last weight so that the sum stays exactly 31/31.
    EXPECT_EQ(second.weight[0], 7.0f / 31.0f);
    EXPECT_EQ(second.weight[2], 7.0f / 31.0f);
    EXPECT_EQ(second.weight[3], 10.0f / 31.0f);
    EXPECT_EQ(second.boneIndex[3], 3);
}

TEST_F(MeshSerializeTest, Uv2WithoutUvIsDroppedWithAWarning) {
    Mesh mesh(kMemDefault);
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector2f uv2[3] = {{1, 1}, {1, 1}, {1, 1}};
    mesh.SetVertices(positions, 3);
    // Set 1 is filled while set 0 stays absent, the one combination this test is about.
    mesh.SetUv(1, uv2, 3);
    LogCapture log;
    CompressedMesh compressed;
    compressed.Compress(mesh, 2);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Mesh compression doesn't work on Meshes wich only have a UV1 channel but no UV0 channel. UVs will be "
              "dropped.");
    Mesh back(kMemDefault);
    ASSERT_EQ(compressed.Decompress(back), nullptr);
    // Just the position bit is left: the second uv set is gone and does not come back as set 0.
    EXPECT_EQ(back.GetAvailableChannels(), kChannelMaskPosition);
}

TEST_F(MeshSerializeTest, InMemoryCopiesCarryRawVertices) {
    Mesh mesh(kMemDefault);
    FillSampleMesh(mesh);
    mesh.SetMeshCompression(3);
    Mesh copy(kMemDefault);
    // The flag goes to both the write and the read, because the two must agree on the layout. With
    // it the vertices are stored raw, although the mesh asks for compression level 3.
    ReadMesh(copy, MeshBytes(mesh, TransferSkipOwnerReference), TransferSkipOwnerReference);
    EXPECT_EQ(Channel(copy, &Mesh::GetVertices), Channel(mesh, &Mesh::GetVertices));
    EXPECT_EQ(Channel(copy, &Mesh::GetNormals), Channel(mesh, &Mesh::GetNormals));
    // The setting itself is still carried over, so a later write of the copy without the flag can
    // compress.
    EXPECT_EQ(copy.GetMeshCompression(), 3);
}

// A compressed mesh decodes into full floats; a layout of half floats cannot take them.
TEST_F(MeshSerializeTest, MeshCompressionWithCompactStreamsIsRefusedOnHalfFloatDevices) {
    Mesh mesh(kMemDefault);
    FillSampleMesh(mesh, false);
    mesh.SetMeshCompression(1);
    mesh.SetStreamCompression(1);
    // Written while half floats are off; the capability is switched on just for the read, so the
    // same bytes meet two kinds of device.
    const std::vector<uint8_t> bytes = MeshBytes(mesh);
    gGraphicsCaps.halfFloatVertices = true;
    Mesh back(kMemDefault);
    LogCapture log;
    ReadMesh(back, bytes);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("compact vertex streams"), std::string::npos);
    EXPECT_EQ(back.GetVertexCount(), 0u);
    // With half floats off the same bytes load in full, which shows that the refusal depends on
    // the device and not on the data.
    gGraphicsCaps.halfFloatVertices = false;
    Mesh widened(kMemDefault);
    ReadMesh(widened, bytes);
    EXPECT_EQ(widened.GetVertexCount(), 12u);
}

// Stored meshes whose parts disagree are refused with the reason, and left empty.
TEST_F(MeshSerializeTest, InconsistentStoredMeshesAreRefused) {
    // One damaged field per case: its path in the type tree, the value written over it, a part of
    // the expected message, and the compression level to store the mesh with.
    struct Patch {
        const char* field;
        int32_t value;
        const char* reason;
        int compression;
    };
    // Many values sit just past a limit: vertex index 12 in a mesh of 12 vertices, bone 2 with two
    // bind poses, 33 bits where 32 is the most. The m_CompressedMesh cases need level 2, since at
    // level 0 those blocks are empty and the raw ones are filled.
    const Patch patches[] = {
        {"m_SubMeshes.Array.data.indexCount", 1000, "index range lies outside", 0},
        {"m_SubMeshes.Array.data.firstByte", 3, "index range lies outside", 0},
        {"m_SubMeshes.Array.data.topology", 9, "unknown topology", 0},
        {"m_SubMeshes.Array.data.vertexCount", 100, "vertex range lies outside", 0},
        {"m_SubMeshes.Array.data.indexCount", 9, "index ranges overlap", 0},
        {"m_SubMeshes.Array.data.indexCount", 4, "index ranges overlap or leave gaps", 0},
        {"m_SubMeshes.Array.data.firstByte", 8, "index ranges overlap or leave gaps", 0},
        {"m_IndexBuffer.Array.data", 0x7777, "refers to a vertex", 0},
        {"m_Skin.Array.data.boneIndex[1]", -1, "bone index names no bind pose", 0},
        {"m_Skin.Array.data.boneIndex[0]", 2, "bone index names no bind pose", 0},
        {"m_Shapes.vertices.Array.data.index", 12, "blend-shape vertex index", 0},
        {"m_Shapes.shapes.Array.data.vertexCount", 4, "reaches past the blend-shape vertices", 0},
        {"m_Shapes.shapes.Array.data.vertexCount", 3, "frames share their vertices", 0},
        {"m_Shapes.channels.Array.data.frameCount", 3, "frames lie outside", 0},
        {"m_Shapes.channels.Array.data.frameIndex", -1, "frames lie outside", 0},
        {"m_VertexData.m_Channels.Array.data.dimension", 200, "stride", 0},
        {"m_VertexData.m_VertexCount", 70000, "vertex bytes do not match", 0},
        {"m_CompressedMesh.m_Vertices.m_BitSize", 33, "bit size above 32", 2},
        {"m_CompressedMesh.m_Vertices.m_BitSize", 0, "positions have no bits", 2},
        {"m_CompressedMesh.m_Normals.m_NumItems", 2000, "fewer bytes", 2},
        {"m_CompressedMesh.m_UV.m_NumItems", 26, "uv do not match", 2},
        {"m_CompressedMesh.m_BoneIndices.m_NumItems", 11, "bone weights and bone indices", 2},
        {"m_CompressedMesh.m_Triangles.m_NumItems", 3, "index range lies outside", 2},
    };
    for (const Patch& patch : patches) {
        SCOPED_TRACE(patch.field);
        // Each case builds a new mesh and new bytes, so a single field is wrong at a time and the
        // reason cannot come from an earlier patch.
        Mesh mesh(kMemDefault);
        FillSampleMesh(mesh);
        mesh.SetMeshCompression(uint8_t(patch.compression));
        std::vector<uint8_t> bytes = MeshBytes(mesh);
        TypeTree tree;
        MeshTypeTree(mesh, tree);
        const size_t offset = FieldOffsets(tree, bytes)[patch.field];
        // An offset of size_t(-1) means the path was not found. Stopping here keeps a misspelt
        // path from writing outside the buffer.
        ASSERT_NE(offset, size_t(-1));
        // The write must be as wide as the field. Bit sizes and dimensions take one byte; four
        // bytes would also change the three after it and might cause another error than the
        // expected one.
        if (std::string(patch.field).find("m_BitSize") != std::string::npos ||
            std::string(patch.field).find("dimension") != std::string::npos) {
            bytes[offset] = uint8_t(patch.value);
        } else if (std::string(patch.field) == "m_IndexBuffer.Array.data") {
            // Indices are 16 bits wide here, so a wider write would also change the second index.
            Poke(bytes, offset, uint16_t(patch.value));
        } else {
            Poke(bytes, offset, patch.value);
        }
        Mesh back(kMemDefault);
        LogCapture log;
        ReadMesh(back, bytes);
        ASSERT_FALSE(log.Get().empty());
        // The last message is the one checked, so other messages may come before the refusal.
        const std::string& message = log.Get().back().message;
        EXPECT_NE(message.find("cannot be loaded"), std::string::npos) << message;
        EXPECT_NE(message.find(patch.reason), std::string::npos) << message;
        EXPECT_EQ(back.GetVertexCount(), 0u);
        EXPECT_EQ(back.GetTotalIndexCount(), 0u);
        EXPECT_TRUE(back.GetBoneWeights().empty());
        // An emptied mesh still has one sub-mesh, not zero.
        EXPECT_EQ(back.GetSubMeshCount(), 1u);
    }
}

// Index bytes after the last range may be stored, but they are checked like the ranges: a sub-mesh
// added to the loaded mesh and then moved by an edit of the one before starts on them and draws them.
TEST_F(MeshSerializeTest, IndexBytesAfterTheLastRangeMustReferToVerticesToo) {
    // With 12 vertices, 9 is a valid index, 12 is the first invalid one, and 0x7777 is far
    // outside.
    for (const uint16_t trailing : {uint16_t(9), uint16_t(12), uint16_t(0x7777)}) {
        SCOPED_TRACE(trailing);
        Mesh mesh(kMemDefault);
        FillSampleMesh(mesh, false);
        mesh.SetSubMeshCount(1);
        std::vector<uint8_t> bytes = MeshBytes(mesh);
        TypeTree tree;
        MeshTypeTree(mesh, tree);
        FieldOffsets offsets(tree, bytes);
        // The one sub-mesh keeps the first triangle; the second stays in the buffer after it.
        Poke(bytes, offsets["m_SubMeshes.Array.data.indexCount"], int32_t(3));
        // 8 bytes in is the fifth 16-bit index, the middle corner of the second triangle, which no
        // sub-mesh covers any more.
        Poke(bytes, offsets["m_IndexBuffer.Array.data"] + 8, trailing);
        Mesh back(kMemDefault);
        LogCapture log;
        ReadMesh(back, bytes);
        if (trailing >= 12) {  // the sample's vertex count
            ASSERT_EQ(log.Get().size(), 1u);
            EXPECT_NE(log.Get()[0].message.find("refers to a vertex"), std::string::npos) << log.Get()[0].message;
            EXPECT_EQ(back.GetTotalIndexCount(), 0u);
            continue;
        }
        EXPECT_TRUE(log.Get().empty());
        // The count takes in all six stored indices, including the three outside the sub-mesh.
        ASSERT_EQ(back.GetTotalIndexCount(), 6u);
        back.SetSubMeshCount(2);
        const uint16_t added[3] = {2, 3, 7}, edited[3] = {0, 1, 4};
        ASSERT_TRUE(back.SetIndices(added, 3, 1, kMeshTopologyTriangles, Mesh::kIndices16Bit));
        ASSERT_TRUE(back.SetIndices(edited, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit));
        std::vector<uint32_t> second;
        ASSERT_TRUE(back.GetIndices(second, 1));
        // 9 is the patched fifth index. It stands in the middle, so sub-mesh 1 now starts at the
        // fourth stored index and no longer shows the {2, 3, 7} it was given.
        EXPECT_EQ(second, (std::vector<uint32_t>{1, 9, 4}));
    }
}

TEST_F(MeshSerializeTest, EqualFullWeightsSharedFramesAndWrongSkinCountAreRefused) {
    {
        Mesh mesh(kMemDefault);
        FillSampleMesh(mesh);
        std::vector<uint8_t> bytes = MeshBytes(mesh);
        TypeTree tree;
        MeshTypeTree(mesh, tree);
        const size_t first = FieldOffsets(tree, bytes)["m_Shapes.fullWeights.Array.data"];
        // Four bytes on is the second full weight. At 50 it no longer lies above the first, and
        // blending between two frames divides by the distance between their weights.
        Poke(bytes, first + 4, 50.0f);
        Mesh back(kMemDefault);
        LogCapture log;
        ReadMesh(back, bytes);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("full weights do not rise"), std::string::npos);
    }
    {
        // A second channel over the first one's frames.
        Mesh mesh(kMemDefault);
        FillSampleMesh(mesh);
        BlendShapeData& shapes = mesh.GetBlendShapeData();
        // Copied by value first, because push_back may move the array the original lives in. The
        // copy keeps its frame index and frame count, so both channels claim the same frames.
        MeshBlendShapeChannel copy = shapes.channels[0];
        copy.name = "frown";
        shapes.channels.push_back(copy);
        Mesh back(kMemDefault);
        LogCapture log;
        ReadMesh(back, MeshBytes(mesh));
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("channels share their frames"), std::string::npos);
        // The refusal clears the blend shapes as well, not just the vertices.
        EXPECT_EQ(back.GetBlendShapeCount(), 0);
    }
    {
        // One skin record fewer than vertices.
        Mesh mesh(kMemDefault);
        FillSampleMesh(mesh);
        std::vector<uint8_t> bytes = MeshBytes(mesh);
        TypeTree tree;
        MeshTypeTree(mesh, tree);
        const size_t count = FieldOffsets(tree, bytes)["m_Skin.Array.size"];
        Poke(bytes, count, uint32_t(11));
        // A record is 32 bytes, four float weights and four int bone indices, and starts after the
        // 4-byte count. Removing it along with the lowered count keeps the later fields where the
        // reader expects them, so the count mismatch is the only error.
        bytes.erase(bytes.begin() + long(count + 4), bytes.begin() + long(count + 4 + 32));
        Mesh back(kMemDefault);
        LogCapture log;
        ReadMesh(back, bytes);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("one record per vertex"), std::string::npos);
    }
}

}}  // namespace ::ORVEX_FILE_ID
