// Transform-feedback skinning against the CPU skinning of the same mesh, for every way the bones
// reach the program, and the sharing and rebuilding of skinning programs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/SkinningKernels.h"
#include "Runtime/GfxDevice/GLES/TransformFeedbackSkinning.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/GLES3VBO.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestDevice;

// Tightly packed, 24 bytes, with the normal at byte 12. The CPU request and the destination's
// channels spell out that offset, so a change of layout has to be made there too.
struct SkinVertex {
    float position[3];
    float normal[3];
};

constexpr int kVertexCount = 6;
constexpr uint32_t kPositionNormal = kGPUSkinPosition | kGPUSkinNormal;

// A strip along x: the left end follows bone 0, the right end bone 1, the middle both.
void MakeMesh(SkinVertex vertices[kVertexCount], BoneInfluence2 skin[kVertexCount]) {
    // Integer division pairs the vertices: x is 0, 0, 1, 1, 2, 2, which gives bone 1 the weights
    // 0, 0.5 and 1. Vertex 2, for example, gets 0.5 from each bone.
    for (int i = 0; i < kVertexCount; ++i) {
        const float x = (float)(i / 2);
        // The normal has unit length and a y part, so the bone that turns about z changes it
        // visibly.
        vertices[i] = {{x, (float)(i % 2), 0.0f}, {0.0f, 0.6f, 0.8f}};
        const float toSecond = x / 2.0f;
        skin[i] = {};
        skin[i].weight[0] = 1.0f - toSecond;
        skin[i].weight[1] = toSecond;
        skin[i].boneIndex[0] = 0;
        skin[i].boneIndex[1] = 1;
    }
}

// Fills exactly two entries, even when the caller's array is longer. Bone 0 only moves, so it
// leaves normals alone; bone 1 also turns by 0.7 radians about z.
void MakeBones(Matrix4x4f bones[2]) {
    bones[0].SetTranslate(Vector3f(0.5f, -1.0f, 2.0f));
    Matrix4x4f rotation;
    rotation.SetIdentity();
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    rotation.Get(0, 0) = c;
    rotation.Get(0, 1) = -s;
    rotation.Get(1, 0) = s;
    rotation.Get(1, 1) = c;
    Matrix4x4f translate;
    translate.SetTranslate(Vector3f(-1.0f, 0.25f, 0.0f));
    // With the translation on the left, a point is turned first and moved afterwards; the other
    // order would turn the offset as well.
    bones[1] = translate * rotation;
}

// Produces the reference for the GPU results. Its blended normals are not brought back to unit
// length, which the comparison has to allow for.
std::vector<SkinVertex> SkinOnCPU(const SkinVertex* vertices, const BoneInfluence2* skin, const Matrix4x4f* bones) {
    std::vector<SkinVertex> out(kVertexCount);
    SkinningRequest request;
    request.bonesPerVertex = 2;
    request.influences = skin;
    request.boneCount = 2;
    request.inVertices = reinterpret_cast<const uint8_t*>(vertices);
    request.inStride = sizeof(SkinVertex);
    request.outVertices = reinterpret_cast<uint8_t*>(out.data());
    request.outStride = sizeof(SkinVertex);
    request.normalOffset = 12;
    request.skinNormals = true;
    request.vertexCount = kVertexCount;
    request.skinMatrices = bones;
    SkinMeshVertices(request);
    return out;
}

// The destination buffer: stream 0 with positions and normals, as the skinned output lays them out.
GLES3VBO* MakeDestination() {
    // Describes the layout without giving any vertex data; the skinning pass fills the buffer. The
    // caller owns the result and frees it with DeleteVBO.
    VertexSubmission submission;
    submission.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    submission.channels[kShaderChannelNormal] = {0, 12, kChannelFormatFloat, 3};
    submission.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal);
    submission.streams[0].stride = sizeof(SkinVertex);
    submission.vertexCount = kVertexCount;
    // The cast relies on an ES 3.0 device, which the fixture ensures by skipping its tests
    // elsewhere.
    GLES3VBO* vbo = static_cast<GLES3VBO*>(TestDevice().CreateVBO());
    vbo->SubmitVertices(submission);
    return vbo;
}

std::vector<SkinVertex> ReadSkinned(const GLES3VBO& vbo) {
    std::vector<SkinVertex> out(kVertexCount);
    // The slot is asked for at the time of reading, so the data comes from the storage that stream
    // 0 uses now.
    const DataBufferGLES30* storage = vbo.GetStreamStorage(0, vbo.GetCurrentSlot(0));
    gGL.BindBuffer(GL_ARRAY_BUFFER, storage->GetName());
    const void* mapped = gGL3.MapBufferRange(GL_ARRAY_BUFFER, 0, sizeof(SkinVertex) * kVertexCount, GL_MAP_READ_BIT);
    // If mapping fails, the vertices stay zero and the comparisons report it, instead of the copy
    // reading through null.
    if (mapped) std::memcpy(out.data(), mapped, sizeof(SkinVertex) * kVertexCount);
    gGL3.UnmapBuffer(GL_ARRAY_BUFFER);
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    return out;
}

// The strip, two bones and what CPU skinning makes of them.
struct TwoBoneMesh {
    SkinVertex vertices[kVertexCount];
    BoneInfluence2 skin[kVertexCount];
    Matrix4x4f bones[2];
    std::vector<SkinVertex> expected;
    TwoBoneMesh() {
        MakeMesh(vertices, skin);
        MakeBones(bones);
        // Has to come last, since it reads the vertices, influences and bones filled above.
        expected = SkinOnCPU(vertices, skin, bones);
    }
};

class GpuSkinningTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs and needs the same
        // condition.
        if (!gGraphicsCaps.gpuSkinningTransformFeedback) GTEST_SKIP() << "transform feedback is the ES 3.0 device's";
        m_Caps = gGraphicsCaps;
    }
    void TearDown() override {
        // After a skip m_Caps was never filled, and restoring it would overwrite the real caps.
        // The tests do not change this flag, so it still gives the answer SetUp saw.
        if (!gGraphicsCaps.gpuSkinningTransformFeedback) return;
        // Covers tests that leave early with changed caps; the GL check after it catches errors
        // that no expectation in the body looked at.
        gGraphicsCaps = m_Caps;
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    // Sets up an info that writes into destination without taking it over: the tests delete the
    // info and the buffer separately. Bones and source data are still to be uploaded before it can
    // run.
    TransformFeedbackSkinningInfo* MakeInfo(GLES3VBO* destination, int bonesPerVertex = 2) {
        GPUSkinningInfo* info = TestDevice().CreateGPUSkinningInfo();
        info->SetVertexCount(kVertexCount);
        info->SetChannelMask(kPositionNormal);
        info->SetStride(sizeof(SkinVertex));
        info->SetBonesPerVertex(bonesPerVertex);
        info->SetDestVBO(destination);
        return static_cast<TransformFeedbackSkinningInfo*>(info);
    }
    // The three ways bones reach the program, each chosen through the device limits. The texture
    // method's bones are read through the vertex program's default (low) sampler precision.
    struct BoneMethodCase {
        const char* what;
        int uniformComponents;
        bool uniformBufferSkinning;
        int kind;
        float tolerance;
    };
    // The first case keeps the device's real limit, and the uniform array wins although uniform
    // blocks are allowed too. 64 components cannot hold the eight bones the program is built for
    // (96 floats even at 12 per bone), so the flag then decides between block and texture.
    std::vector<BoneMethodCase> BoneMethodCases() const {
        return {{"uniform array", m_Caps.vertexUniformComponentLimit, true, kTFMethodUniform, 1e-4f},
                {"uniform block", 64, true, kTFMethodUniformBuffer, 1e-4f},
                {"texture", 64, false, kTFMethodTexture, 2e-3f}};
    }
    // Changes the global caps, so it has to run before the info gets its bones, and the caller has
    // to restore the caps afterwards.
    static void UseBoneMethod(const BoneMethodCase& c) {
        gGraphicsCaps.vertexUniformComponentLimit = c.uniformComponents;
        gGraphicsCaps.uniformBufferSkinning = c.uniformBufferSkinning;
    }
    // For each bone method: a destination and a skinning info with the mesh's source and bones sent.
    template <class Body>
    void ForEachBoneMethod(const TwoBoneMesh& mesh, Body body) {
        for (const BoneMethodCase& c : BoneMethodCases()) {
            UseBoneMethod(c);
            GLES3VBO* destination = MakeDestination();
            TransformFeedbackSkinningInfo* info = MakeInfo(destination);
            // Source data and bones are both in place before body runs, so body can start with a
            // skinning pass.
            TestDevice().UploadSkinSourceData(info, mesh.vertices, mesh.skin, true);
            TestDevice().UploadSkinBonePoses(info, 2, mesh.bones);
            body(*destination, *info, c);
            // The info goes first because it still refers to the destination buffer.
            TestDevice().DeleteGPUSkinningInfo(info);
            TestDevice().DeleteVBO(destination);
            // Puts the real limits back before the next method sets its own, and before the test
            // goes on after the last one.
            gGraphicsCaps = m_Caps;
        }
    }
    // The destination holds the CPU's positions and its normals normalised.
    static void ExpectSkinnedAsOnCPU(const GLES3VBO& destination, const TwoBoneMesh& mesh, const BoneMethodCase& c) {
        const std::vector<SkinVertex> skinned = ReadSkinned(destination);
        for (int v = 0; v < kVertexCount; ++v) {
            const float* n = mesh.expected[v].normal;
            // Blending shortens normals: for the middle vertices, half the original plus half the
            // turned normal has a length of about 0.979. The skinned output has unit length, so
            // the reference is divided by its own length.
            const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(skinned[v].position[k], mesh.expected[v].position[k], c.tolerance)
                    << c.what << " vertex " << v;
                EXPECT_NEAR(skinned[v].normal[k], n[k] / length, c.tolerance) << c.what << " vertex " << v;
            }
        }
    }
    // The device's caps as they were before the test; filled only when the test is not skipped.
    GraphicsCaps m_Caps;
};

TEST_F(GpuSkinningTest, ATwoBoneMeshMatchesCPUSkinningWithEveryBoneMethod) {
    const TwoBoneMesh mesh;
    ForEachBoneMethod(mesh, [&](GLES3VBO& destination, TransformFeedbackSkinningInfo& info, const BoneMethodCase& c) {
        EXPECT_EQ(info.GetMethodKind(), c.kind) << c.what;
        // Two bones were sent, but the count is rounded up to a multiple of 8, so that small
        // changes in bone number do not need another program.
        EXPECT_EQ(info.GetBoneCount(), 8) << c.what;
        // True marks the last pass, which runs the skinning at once, so the result can be read on
        // the next line.
        TestDevice().RunGPUSkinning(&info, true);
        ExpectSkinnedAsOnCPU(destination, mesh, c);
    });
}

TEST_F(GpuSkinningTest, OneBonePerVertexTakesTheBoneAsItIs) {
    SkinVertex vertices[kVertexCount];
    BoneInfluence2 unused[kVertexCount];
    // Called for the vertices; its weights are not used with one bone per vertex.
    MakeMesh(vertices, unused);
    // With one bone per vertex the skin data is a plain index for each vertex. The last vertex
    // takes bone 0 although it lies at bone 1's end, so an index derived from position would fail.
    int32_t indices[kVertexCount] = {0, 0, 1, 1, 1, 0};
    Matrix4x4f bones[2];
    MakeBones(bones);
    GLES3VBO* destination = MakeDestination();
    TransformFeedbackSkinningInfo* info = MakeInfo(destination, 1);
    // Six floats for position and normal, plus one word for the bone index.
    EXPECT_EQ(info->GetSourceWords(), 6 + 1);
    TestDevice().UploadSkinSourceData(info, vertices, indices, true);
    TestDevice().UploadSkinBonePoses(info, 2, bones);
    TestDevice().RunGPUSkinning(info, true);
    const std::vector<SkinVertex> skinned = ReadSkinned(*destination);
    for (int v = 0; v < kVertexCount; ++v) {
        // The literal 0 stands in for z, which MakeMesh sets to 0 for each vertex.
        const Vector3f p = bones[indices[v]].MultiplyPoint3(Vector3f(vertices[v].position[0], vertices[v].position[1], 0.0f));
        EXPECT_NEAR(skinned[v].position[0], p.x, 1e-4f) << v;
        EXPECT_NEAR(skinned[v].position[1], p.y, 1e-4f) << v;
        EXPECT_NEAR(skinned[v].position[2], p.z, 1e-4f) << v;
    }
    TestDevice().DeleteGPUSkinningInfo(info);
    TestDevice().DeleteVBO(destination);
}

TEST_F(GpuSkinningTest, MeshesWithOneKeyShareAProgramAndARoundedBoneCountRebuildsIt) {
    SkinVertex vertices[kVertexCount];
    BoneInfluence2 skin[kVertexCount];
    MakeMesh(vertices, skin);
    // The influences refer to bones 0 and 1 alone; the other 18 are there to raise the count.
    std::vector<Matrix4x4f> bones(20);
    MakeBones(bones.data());
    GLES3VBO* destinations[2] = {MakeDestination(), MakeDestination()};
    TransformFeedbackSkinningInfo* infos[2] = {MakeInfo(destinations[0]), MakeInfo(destinations[1])};
    // Taken after both infos exist and before any bones are sent, so the difference shows what the
    // uploads add.
    const size_t programsBefore = GetTransformFeedbackProgramCount();
    for (TransformFeedbackSkinningInfo* info : infos) {
        TestDevice().UploadSkinSourceData(info, vertices, skin, true);
        TestDevice().UploadSkinBonePoses(info, 20, bones.data());
    }
    // 20 rounds up to 24.
    EXPECT_EQ(infos[0]->GetBoneCount(), 24);
    EXPECT_EQ(infos[0]->GetProgram(), infos[1]->GetProgram());
    // Two infos with the same settings add one program between them.
    EXPECT_EQ(GetTransformFeedbackProgramCount(), programsBefore + 1);
    // Both queue; the last pass runs them together.
    TestDevice().RunGPUSkinning(infos[0], false);
    // The result counts the whole queue, including the mesh queued just before.
    EXPECT_EQ(infos[1]->SkinMesh(false), 2);
    EXPECT_EQ(FlushTransformFeedbackSkinning(), 2);
    // Exact equality is fair here: both meshes went through the same program with the same input.
    EXPECT_EQ(ReadSkinned(*destinations[0])[5].position[0], ReadSkinned(*destinations[1])[5].position[0]);

    // 16 bones round to 16, 17 to 24: the vertex array and the program follow the new count.
    TestDevice().UploadSkinBonePoses(infos[0], 16, bones.data());
    EXPECT_EQ(infos[0]->GetBoneCount(), 16);
    const TFProgramGLES* program = infos[0]->GetProgram();
    // One bone more than 16 crosses the rounding step, so this upload has to replace the program.
    TestDevice().UploadSkinBonePoses(infos[0], 17, bones.data());
    EXPECT_EQ(infos[0]->GetBoneCount(), 24);
    EXPECT_NE(infos[0]->GetProgram(), program);
    // Back at 24 bones, the info shares the program that the second mesh has used all along.
    EXPECT_EQ(infos[0]->GetProgram(), infos[1]->GetProgram());
    EXPECT_NE(infos[0]->GetVertexArray(), 0u);
    for (int i = 0; i < 2; ++i) {
        TestDevice().DeleteGPUSkinningInfo(infos[i]);
        TestDevice().DeleteVBO(destinations[i]);
    }
}

// The skinned renderer sends its source vertices once; after a context loss the skin still runs
// from them, with programs, arrays and buffers of the new context, whatever way its bones take.
TEST_F(GpuSkinningTest, SkinningGoesOnAfterTheContextComesBack) {
    const TwoBoneMesh mesh;
    ForEachBoneMethod(mesh, [&](GLES3VBO& destination, TransformFeedbackSkinningInfo& info, const BoneMethodCase& c) {
        // A full pass first, so that programs, arrays and buffers exist when the context is
        // dropped.
        TestDevice().RunGPUSkinning(&info, true);
        EXPECT_TRUE(OrvexTest::DropTestContext());
        // The program cache has to be emptied with the context, or later lookups would return
        // names that the new context does not know.
        EXPECT_EQ(GetTransformFeedbackProgramCount(), 0u);
        // Sends the bones again but not the vertices, so the pass below depends on source data
        // kept from the first upload.
        TestDevice().UploadSkinBonePoses(&info, 2, mesh.bones);
        EXPECT_EQ(info.GetMethodKind(), c.kind) << c.what;
        TestDevice().RunGPUSkinning(&info, true);
        ExpectSkinnedAsOnCPU(destination, mesh, c);
    });
}

// A mesh whose bone count drops (its renderer given fewer bones) still skins as on the CPU, with
// every method and every buffer or texture the method takes in turn.
TEST_F(GpuSkinningTest, FewerBonesAfterMoreSkinAsOnTheCPU) {
    const TwoBoneMesh mesh;
    std::vector<Matrix4x4f> many(20);
    // The two bones in use are the same in both sets, so the expected result holds for either
    // count.
    many[0] = mesh.bones[0];
    many[1] = mesh.bones[1];
    ForEachBoneMethod(mesh, [&](GLES3VBO& destination, TransformFeedbackSkinningInfo& info, const BoneMethodCase& c) {
        // Repeated so that storage sized for 24 bones is in place wherever the method alternates
        // between several buffers or textures.
        for (int run = 0; run < 3; ++run) {
            TestDevice().UploadSkinBonePoses(&info, 20, many.data());
            TestDevice().RunGPUSkinning(&info, true);
        }
        EXPECT_EQ(info.GetMethodKind(), c.kind) << c.what;
        for (int run = 0; run < 3; ++run) {
            // Drops from 24 bones to 8. Each run is compared, not just the last, because a
            // leftover from the larger set could show up in one run and not in the next.
            TestDevice().UploadSkinBonePoses(&info, 2, mesh.bones);
            EXPECT_EQ(info.GetBoneCount(), 8) << c.what;
            TestDevice().RunGPUSkinning(&info, true);
            // Adds the run number to any failure reported by the comparison below.
            SCOPED_TRACE(run);
            ExpectSkinnedAsOnCPU(destination, mesh, c);
        }
    });
}

// Stands outside the fixture because it also has to run on the devices where the fixture skips.
TEST(GpuSkinning, OnlyADeviceWithTransformFeedbackMakesSkinningInfos) {
    GPUSkinningInfo* info = TestDevice().CreateGPUSkinningInfo();
    EXPECT_EQ(info != nullptr, gGraphicsCaps.gpuSkinningTransformFeedback);
    EXPECT_EQ(info != nullptr, OrvexTest::IsES3Device());
    // On a device without transform feedback info is null, so the delete call is also exercised
    // with null.
    TestDevice().DeleteGPUSkinningInfo(info);
}

}}  // namespace ::ORVEX_FILE_ID
