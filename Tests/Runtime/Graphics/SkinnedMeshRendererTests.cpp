// Skinned mesh renderers: a two-bone quad deformed by the frame update and drawn into a render
// texture, on the CPU and through transform feedback alike, what scripts may set at run time
// (bones, bone weights, weights) kept away from the skinning jobs and the GPU skin, and
// blend-shape weights driven through the animation binding.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Platform/GL/GLFunctions.h"

#include "Runtime/Core/Objects/AnimationBinding.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/GLES3VBO.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BlendshapePropertyBinding.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

uint32_t NameHash(const std::string& name) {
    return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(name.data()), uInt(name.size())));
}

bool Logged(const LogCapture& log, const std::string& text) {
    for (const LoggedMessage& message : log.Get())
        if (message.message == text) return true;
    return false;
}

// Stream 0 of an ES 3.0 buffer as the GPU holds it: the skinned positions, whichever path wrote them.
std::vector<Vector3f> ReadSkinnedPositions(const VBO& vbo, int vertexCount, int stride) {
    const GLES3VBO& buffer = static_cast<const GLES3VBO&>(vbo);
    const DataBufferGLES30* storage = buffer.GetStreamStorage(0, buffer.GetCurrentSlot(0));
    std::vector<uint8_t> bytes(size_t(vertexCount * stride));
    gGL.BindBuffer(GL_ARRAY_BUFFER, storage->GetName());
    const void* mapped = gGL3.MapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes.size()), GL_MAP_READ_BIT);
    if (mapped != nullptr) std::memcpy(bytes.data(), mapped, bytes.size());
    gGL3.UnmapBuffer(GL_ARRAY_BUFFER);
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    std::vector<Vector3f> positions(static_cast<size_t>(vertexCount));
    for (int v = 0; v < vertexCount; ++v)
        std::memcpy(&positions[size_t(v)], &bytes[size_t(v * stride)], sizeof(Vector3f));
    return positions;
}

class SkinnedMeshRendererTest : public DrawingTest {
protected:
    void TearDown() override {
        if (m_PlayerSettings != nullptr) {
            SetManagerPtrInContext(kPlayerSettingsIndex, m_PreviousPlayerSettings);
            Object::DestroySingleObject(m_PlayerSettings);
        }
        DrawingTest::TearDown();
    }

    // The player setting that lets the frame update skin on the GPU where the device can.
    void SetGPUSkinning(bool enabled) {
        if (m_PlayerSettings == nullptr) {
            m_PlayerSettings =
                static_cast<PlayerSettings*>(Object::Produce(kClassPlayerSettings, 0, kMemManager, kCreateDefault));
            m_PreviousPlayerSettings = GetManagerPtrFromContext(kPlayerSettingsIndex);
            SetManagerPtrInContext(kPlayerSettingsIndex, m_PlayerSettings);
        }
        m_PlayerSettings->gpuSkinning = enabled;
    }

    // A quad over x 0..0.5: its left edge follows bone 0, its right edge bone 1 (bind poses identity).
    Mesh& MakeSkinnedQuad() {
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        const Matrix4x4f identity[2];
        mesh.SetBindposes(identity, 2);
        std::vector<BoneInfluence> weights(4);
        for (int v = 0; v < 4; ++v) {
            weights[size_t(v)].weight[0] = 1.0f;
            weights[size_t(v)].boneIndex[0] = (v == 1 || v == 2) ? 1 : 0;
        }
        EXPECT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
        return mesh;
    }

    // Channels named as given, one frame each at full weight 100, moving vertices 1 and 2 by +0.25 x.
    void AddBlendShapes(Mesh& mesh, const std::vector<std::string>& names) {
        BlendShapeData& data = mesh.GetBlendShapeData();
        for (const std::string& name : names) {
            MeshBlendShape frame;
            frame.firstVertex = uint32_t(data.vertices.size());
            frame.vertexCount = 2;
            for (uint32_t vertex : {1u, 2u}) {
                BlendShapeVertex offset;
                offset.vertex = Vector3f(0.25f, 0, 0);
                offset.index = vertex;
                data.vertices.push_back(offset);
            }
            MeshBlendShapeChannel channel;
            channel.name = name;
            channel.nameHash = NameHash(name);
            channel.frameIndex = int32_t(data.shapes.size());
            channel.frameCount = 1;
            data.shapes.push_back(frame);
            data.fullWeights.push_back(100.0f);
            data.channels.push_back(channel);
        }
        mesh.OnBlendShapesChanged();
    }

    Transform& MakeBone(const Vector3f& position) {
        GameObject& bone = *CreateGameObject("Bone", "Transform", nullptr);
        bone.GetTransformPtr()->SetLocalPosition(position);
        return *bone.GetTransformPtr();
    }

    SkinnedMeshRenderer& MakeSkinnedRenderer(Mesh& mesh, const std::vector<Transform*>& bones) {
        GameObject& object = *CreateGameObject("Skinned", "Transform", "SkinnedMeshRenderer", nullptr);
        SkinnedMeshRenderer& renderer =
            *static_cast<SkinnedMeshRenderer*>(object.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
        renderer.SetMaterial(m_Material, 0);
        renderer.SetMesh(&mesh);
        dynamic_array<PPtr<Transform>> list(kMemTempAlloc);
        for (Transform* bone : bones) list.push_back(PPtr<Transform>(bone));
        renderer.SetBones(list);
        renderer.RefreshTransformInfo();
        return renderer;
    }

    // Draws the renderer alone; the pixels at x 0.25, 0.625 and 0.875 of the middle row.
    std::vector<std::array<int, 4>> DrawAndProbe(SkinnedMeshRenderer& renderer) {
        RenderTexture& target = m_Target != nullptr ? *m_Target : *(m_Target = &MakeTarget());
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, *channels);
        std::vector<std::array<int, 4>> pixels = {ReadPixel(16, 32), ReadPixel(40, 32), ReadPixel(56, 32)};
        EndTargetFrame();
        return pixels;
    }

    // Draws the renderer alone; the pixels at the centres of an 8x8 grid.
    std::vector<std::array<int, 4>> DrawAndProbeGrid(SkinnedMeshRenderer& renderer) {
        RenderTexture& target = m_Target != nullptr ? *m_Target : *(m_Target = &MakeTarget());
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, *channels);
        std::vector<std::array<int, 4>> pixels;
        for (int y = 4; y < kBackBufferSize; y += 8)
            for (int x = 4; x < kBackBufferSize; x += 8) pixels.push_back(ReadPixel(x, y));
        EndTargetFrame();
        return pixels;
    }

    RenderTexture* m_Target = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    Object* m_PreviousPlayerSettings = nullptr;
};

constexpr int kRed[4] = {255, 0, 0, 255};
constexpr int kBlack[4] = {0, 0, 0, 255};

bool Is(const std::array<int, 4>& pixel, const int (&colour)[4]) {
    return PixelNear(pixel, colour[0], colour[1], colour[2], colour[3]);
}

// A device with half-float vertices for as long as it lives, on which meshes keep compact formats.
struct HalfFloatDevice {
    const bool saved = gGraphicsCaps.halfFloatVertices;
    HalfFloatDevice() { gGraphicsCaps.halfFloatVertices = true; }
    ~HalfFloatDevice() { gGraphicsCaps.halfFloatVertices = saved; }
};

// The mesh laid out as a file's with byte normals and tangents; the floats it had are not narrowed
// into them, so those channels start as 0.
void KeepAsBytes(Mesh& mesh) {
    LogCapture log;
    mesh.SetStreamCompression(2);
    mesh.RelayoutForDevice();
}

TEST_F(SkinnedMeshRendererTest, TheFrameUpdateSkinsVisibleRenderersAndTheDrawUsesTheDeformedVertices) {
    Mesh& mesh = MakeSkinnedQuad();
    Transform& left = MakeBone(Vector3f(0, 0, 0));
    Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {&left, &right});
    renderer.RendererBecameVisible();
    EXPECT_TRUE(renderer.IsInSkinList());
    UpdateAllSkinnedMeshes();

    // The right edge moved from 0.5 to 0.75.
    std::vector<std::array<int, 4>> pixels = DrawAndProbe(renderer);
    EXPECT_TRUE(Is(pixels[0], kRed));
    EXPECT_TRUE(Is(pixels[1], kRed));
    EXPECT_TRUE(Is(pixels[2], kBlack));

    // Skinned in the frame update, not again when drawn: a moved bone shows after the next update.
    right.SetLocalPosition(Vector3f(0.5f, 0, 0));
    EXPECT_TRUE(Is(DrawAndProbe(renderer)[2], kBlack));
    UpdateAllSkinnedMeshes();
    EXPECT_TRUE(Is(DrawAndProbe(renderer)[2], kRed));

    renderer.RendererBecameInvisible();
    EXPECT_FALSE(renderer.IsInSkinList());
}

// The same pose skinned by CPU jobs and by transform feedback gives the same vertices and pixels,
// for every bone count per vertex, switching paths and counts on one renderer. The ES 2.0 device
// has no GPU skinning: both runs are CPU jobs.
TEST_F(SkinnedMeshRendererTest, ASkinnedMeshDeformsOnTheCPUAndThroughTransformFeedbackWithTheSameResult) {
    const bool gpuDevice = IsES3Device();
    // The right edge follows bone 1 alone with one bone per vertex, else halfway between the bones.
    Mesh& mesh = MakeSkinnedQuad();
    std::vector<BoneInfluence> weights(mesh.GetBoneWeights().begin(), mesh.GetBoneWeights().end());
    for (int v : {1, 2}) {
        weights[size_t(v)].weight[0] = 0.5f;
        weights[size_t(v)].weight[1] = 0.5f;
        weights[size_t(v)].boneIndex[1] = 0;
    }
    ASSERT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
    Transform& left = MakeBone(Vector3f(0, 0.125f, 0));
    Transform& right = MakeBone(Vector3f(0.5f, 0, 0));
    right.SetLocalRotation(Quaternionf(0, 0, std::sin(0.1f), std::cos(0.1f)));
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {&left, &right});
    EXPECT_EQ(renderer.GetGPUSkinning() != nullptr, gpuDevice);
    renderer.RendererBecameVisible();
    const int stride = int(mesh.GetVertexData().GetStream(0).stride);
    for (const int quality : {1, 2, 4}) {
        SCOPED_TRACE(quality);
        renderer.SetQuality(quality);

        SetGPUSkinning(false);
        UpdateAllSkinnedMeshes();
        const std::vector<std::array<int, 4>> onCPU = DrawAndProbeGrid(renderer);
        std::vector<Vector3f> cpuPositions;
        if (gpuDevice) cpuPositions = ReadSkinnedPositions(*renderer.GetSkinnedBuffer(), 4, stride);

        SetGPUSkinning(true);
        SkinningRequest request;
        ASSERT_TRUE(renderer.PrepareGPUSkinning(0, kSkinAllowGPU, request));
        EXPECT_EQ(request.gpu, gpuDevice);
        FreeSkinningRequest(request);
        const int callsBefore = DrawCalls();
        UpdateAllSkinnedMeshes();
        // A GPU skin counts as one draw.
        EXPECT_EQ(DrawCalls() - callsBefore, gpuDevice ? 1 : 0);
        const std::vector<std::array<int, 4>> onGPU = DrawAndProbeGrid(renderer);

        // The pose is visible: the lifted left edge leaves the bottom row black, the right edge moved.
        EXPECT_TRUE(Is(onCPU[0], kBlack));
        EXPECT_TRUE(Is(onCPU[8 * 4 + 1], kRed));
        EXPECT_TRUE(Is(onCPU[8 * 4 + 7], kBlack));
        ASSERT_EQ(onCPU.size(), onGPU.size());
        for (size_t i = 0; i < onCPU.size(); ++i)
            EXPECT_TRUE(PixelNear(onGPU[i], onCPU[i][0], onCPU[i][1], onCPU[i][2], onCPU[i][3])) << "probe " << i;
        if (gpuDevice) {
            const std::vector<Vector3f> gpuPositions = ReadSkinnedPositions(*renderer.GetSkinnedBuffer(), 4, stride);
            for (int v = 0; v < 4; ++v) {
                EXPECT_NEAR(gpuPositions[size_t(v)].x, cpuPositions[size_t(v)].x, 1e-4f) << v;
                EXPECT_NEAR(gpuPositions[size_t(v)].y, cpuPositions[size_t(v)].y, 1e-4f) << v;
                EXPECT_NEAR(gpuPositions[size_t(v)].z, cpuPositions[size_t(v)].z, 1e-4f) << v;
            }
            // Both runs moved the right edge off its bind position.
            EXPECT_GT(std::fabs(cpuPositions[1].x - 0.5f), 0.05f);
        }
    }
    renderer.RendererBecameInvisible();
}

TEST_F(SkinnedMeshRendererTest, BakeMeshGivesTheCPUSkinnedVertices) {
    Mesh& mesh = MakeSkinnedQuad();
    Transform& left = MakeBone(Vector3f(0, 0.5f, 0));
    Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {&left, &right});
    Mesh& baked = MakeQuadMesh({{0, 0, 1, 1}});
    renderer.BakeMesh(baked);
    ASSERT_EQ(baked.GetVertexCount(), 4u);
    const auto positions = baked.GetVertexData().GetChannelStrideIterator<Vector3f>(kChannelPosition);
    const Vector3f expected[4] = {Vector3f(0, 0.5f, 0), Vector3f(0.75f, 0, 0), Vector3f(0.75f, 1, 0), Vector3f(0, 1.5f, 0)};
    for (int v = 0; v < 4; ++v) {
        EXPECT_FLOAT_EQ(positions.Get(size_t(v)).x, expected[v].x) << v;
        EXPECT_FLOAT_EQ(positions.Get(size_t(v)).y, expected[v].y) << v;
    }
}

// A mesh stored with compact streams keeps its normals and tangents as bytes on a device with
// half-float vertices: the CPU skin moves the positions and leaves those bytes as they are, never
// writing whole floats over them and past the end of the vertices.
TEST_F(SkinnedMeshRendererTest, CompactNormalsAndTangentsAreLeftAsTheyAreByTheCPUSkin) {
    Mesh& mesh = MakeSkinnedQuad();
    const std::vector<Vector4f> tangents(4, Vector4f(1, 0, 0, 1));
    ASSERT_TRUE(mesh.SetTangents(tangents.data(), tangents.size()));
    const HalfFloatDevice device;
    KeepAsBytes(mesh);
    const VertexData& data = mesh.GetVertexData();
    ASSERT_EQ(data.GetChannel(kChannelNormal).format, kChannelFormatByte);
    const uint8_t normalBytes[4] = {128, 128, 255, 0}, tangentBytes[4] = {255, 128, 128, 255};
    const auto normals = data.GetChannelStrideIterator<uint32_t>(kChannelNormal);
    const auto tangentChannel = data.GetChannelStrideIterator<uint32_t>(kChannelTangent);
    for (size_t v = 0; v < 4; ++v) {
        std::memcpy(normals.At(v), normalBytes, 4);
        std::memcpy(tangentChannel.At(v), tangentBytes, 4);
    }
    Transform& left = MakeBone(Vector3f(0, 0.5f, 0));
    Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {&left, &right});

    SkinningRequest request;
    ASSERT_TRUE(renderer.PrepareSkinning(0, kSkinNoOutputBuffer, request));
    EXPECT_FALSE(request.skinNormals);
    EXPECT_FALSE(request.skinTangents);
    std::vector<uint8_t> out(size_t(request.inStride) * size_t(request.vertexCount));
    request.outVertices = out.data();
    SkinMeshVertices(request);
    FreeSkinningRequest(request);
    for (size_t v = 0; v < 4; ++v) {
        const uint8_t* vertex = out.data() + v * size_t(data.GetStream(0).stride);
        EXPECT_EQ(std::memcmp(vertex + data.GetChannel(kChannelNormal).offset, normalBytes, 4), 0) << v;
        EXPECT_EQ(std::memcmp(vertex + data.GetChannel(kChannelTangent).offset, tangentBytes, 4), 0) << v;
    }
    Vector3f first;
    std::memcpy(&first, out.data(), sizeof(first));
    EXPECT_FLOAT_EQ(first.y, 0.5f);
}

// A target kept in compact formats takes no copy; its own vertices, fewer than the mesh's, are
// not skinned over.
TEST_F(SkinnedMeshRendererTest, BakeMeshLeavesACompactTargetAlone) {
    Mesh& mesh = MakeSkinnedQuad();
    const HalfFloatDevice device;
    KeepAsBytes(mesh);
    Mesh& target = MakeQuadMesh({});
    const Vector3f single(7, 8, 9), up(0, 1, 0);
    ASSERT_TRUE(target.SetVertices(&single, 1));
    ASSERT_TRUE(target.SetNormals(&up, 1));
    KeepAsBytes(target);
    ASSERT_EQ(target.GetVertexData().GetStream(0).stride, mesh.GetVertexData().GetStream(0).stride);
    Transform& left = MakeBone(Vector3f(0, 0.5f, 0));
    Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
    MakeSkinnedRenderer(mesh, {&left, &right}).BakeMesh(target);
    ASSERT_EQ(target.GetVertexCount(), 1u);
    EXPECT_EQ(target.GetVertexData().GetChannelStrideIterator<Vector3f>(kChannelPosition).Get(0), single);
}

// What scripts set at run time never reaches a job or the GPU skin as an index outside the mesh:
// each case is refused with its message on both paths and no deformed vertex is drawn (a buffer
// made before the refusal still holds the mesh as it was loaded).
TEST_F(SkinnedMeshRendererTest, BonesAndWeightsSetAtRunTimeOutsideTheMeshAreRefused) {
    struct Case {
        const char* what;
        int boneCount;     // bone transforms handed to the renderer
        int badBoneIndex;  // written into vertex 1's first influence, or 0 for none
        const char* message;
    };
    const Case cases[] = {
        {"a bone list shorter than the bind poses", 1, 0, nullptr},
        {"an influence naming a bone past the bind poses", 2, 7, "Bone influences do not match bones."},
        {"a negative bone index", 2, -1, "Bone influences do not match bones."},
    };
    for (const bool gpu : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(gpu ? "GPU skinning allowed" : "CPU skinning");
            SetGPUSkinning(gpu);
            Mesh& mesh = MakeSkinnedQuad();
            std::vector<Transform*> bones;
            for (int i = 0; i < c.boneCount; ++i) bones.push_back(&MakeBone(Vector3f(0.25f * i, 0, 0)));
            SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, bones);
            if (c.badBoneIndex != 0) {
                std::vector<BoneInfluence> weights(mesh.GetBoneWeights().begin(), mesh.GetBoneWeights().end());
                weights[1].boneIndex[0] = c.badBoneIndex;
                ASSERT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
            }
            LogCapture log;
            renderer.RendererBecameVisible();
            UpdateAllSkinnedMeshes();
            SkinningRequest request;
            EXPECT_FALSE(renderer.PrepareGPUSkinning(0, kSkinAllowGPU, request));
            std::vector<std::array<int, 4>> pixels = DrawAndProbe(renderer);
            EXPECT_TRUE(Is(pixels[1], kBlack));
            EXPECT_TRUE(Is(pixels[2], kBlack));
            if (c.message != nullptr) {
                EXPECT_TRUE(Logged(log, c.message));
            }
            renderer.RendererBecameInvisible();
        }
    }
}

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsOutsideTheChannelsAreRefused) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    AddBlendShapes(mesh, {"Wide", "Tall"});
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {});
    renderer.SetBlendShapeWeight(0, 0.0f);  // the weights grow to the channel count
    LogCapture log;
    renderer.SetBlendShapeWeight(2, 50.0f);
    renderer.SetBlendShapeWeight(-1, 50.0f);
    EXPECT_TRUE(Logged(log, "Array index (2) is out of bounds (size=2)"));
    EXPECT_TRUE(Logged(log, "Array index (-1) is out of bounds (size=2)"));
    EXPECT_EQ(renderer.GetBlendShapeWeights().size(), 2u);
    EXPECT_EQ(renderer.GetBlendShapeWeight(2), 0.0f);

    // A weight for a channel the new mesh no longer has is never handed to the job.
    renderer.SetBlendShapeWeight(1, 100.0f);
    Mesh& smaller = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    AddBlendShapes(smaller, {"Wide"});
    renderer.SetMesh(&smaller);
    SkinningRequest request;
    ASSERT_TRUE(renderer.PrepareSkinning(0, kSkinNoOutputBuffer, request));
    EXPECT_EQ(request.blendShapeWeightCount, 0);
    FreeSkinningRequest(request);
}

TEST_F(SkinnedMeshRendererTest, AMeshWithBlendShapesOnlyIsDeformedByItsWeights) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    AddBlendShapes(mesh, {"Wide"});
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {});
    renderer.RendererBecameVisible();
    UpdateAllSkinnedMeshes();
    EXPECT_TRUE(Is(DrawAndProbe(renderer)[1], kBlack));
    renderer.SetBlendShapeWeight(0, 100.0f);
    UpdateAllSkinnedMeshes();
    EXPECT_TRUE(Is(DrawAndProbe(renderer)[1], kRed));
    EXPECT_TRUE(Is(DrawAndProbe(renderer)[2], kBlack));
    renderer.RendererBecameInvisible();
}

// The object a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

void DestroyOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog != 0) DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// The frame update prepares every visible renderer before it skins them; one whose influences name
// a bone past its bind poses logs, as does one whose mesh a file laid out in one stream, and a script
// told of the line may destroy a renderer prepared before it, itself, the one after it or a mesh.
// Nothing freed is read, and the renderers left with their meshes are skinned.
TEST_F(SkinnedMeshRendererTest, RenderersDestroyedByALogHandlerDuringTheFrameUpdateAreLeftAndTheRestSkinned) {
    struct Case {
        const char* what;
        int renderer;  // the renderer destroyed, or whose mesh is
        bool mesh;
        bool oneStream;  // the logging mesh in one stream, its influences in range
    };
    // Made visible in order 0, 1, 2, the update takes them the other way round; 1 logs.
    const Case cases[] = {{"a renderer prepared before", 2, false, false},
                          {"the logging renderer", 1, false, false},
                          {"the next renderer", 0, false, false},
                          {"a prepared renderer's mesh", 2, true, false},
                          {"the logging renderer's mesh of one stream", 1, true, true},
                          {"the logging renderer of one stream", 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& left = MakeBone(Vector3f(0, 0, 0));
        Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
        SkinnedMeshRenderer* renderers[3];
        int objectIDs[3];
        for (int i = 0; i < 3; ++i) {
            renderers[i] = &MakeSkinnedRenderer(MakeSkinnedQuad(), {&left, &right});
            objectIDs[i] = renderers[i]->GetGameObject().GetInstanceID();
        }
        Mesh& logging = *renderers[1]->GetCachedMesh();
        if (c.oneStream) {
            const ColorRGBA32 white[4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
            ASSERT_TRUE(logging.SetColors32(white, 4));
            logging.ResizeVertices(4, logging.GetAvailableChannels(), GetSingleStreamAssignment(),
                                   GetVertexFormatTable(kVertexFormatsFull));
            ASSERT_NE(logging.GetVertexData().GetStream(0).channelMask & kChannelMaskColor, 0u);
        } else {
            std::vector<BoneInfluence> weights(logging.GetBoneWeights().begin(), logging.GetBoneWeights().end());
            weights[1].boneIndex[0] = 7;
            ASSERT_TRUE(logging.SetBoneWeights(weights.data(), weights.size()));
        }
        for (SkinnedMeshRenderer* renderer : renderers) renderer->RendererBecameVisible();

        Object* doomed = c.mesh ? static_cast<Object*>(renderers[c.renderer]->GetCachedMesh())
                                : &renderers[c.renderer]->GetGameObject();
        // The fixture does not destroy a mesh the handler destroyed.
        std::replace(m_Objects.begin(), m_Objects.end(), doomed, static_cast<Object*>(nullptr));
        s_DestroyedOnLog = doomed->GetInstanceID();
        {
            LogCapture log;
            SetScriptLogCallback(&DestroyOnLog, false);
            UpdateAllSkinnedMeshes();
            SetScriptLogCallback(nullptr, false);
        }
        EXPECT_EQ(s_DestroyedOnLog, 0);
        // The right edge of each good renderer left with its mesh moved from 0.5 to 0.75 in the
        // update: the draw does not skin it again.
        for (const int i : {0, 2})
            EXPECT_TRUE(i == c.renderer || Is(DrawAndProbe(*renderers[i])[1], kRed)) << i;
        for (const int id : objectIDs)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object);
        DestroyObjectHighLevel(&left.GetGameObject());
        DestroyObjectHighLevel(&right.GetGameObject());
    }
}

// A bake's preparation logs for influences past the bind poses, and for a mesh a file laid out in
// one stream; a script told of the line may destroy the baking renderer or the target. Neither is
// touched once gone, and a renderer left bakes the next target as before.
TEST_F(SkinnedMeshRendererTest, ABakeWhoseRendererOrTargetALogHandlerDestroysStopsThere) {
    struct Case {
        const char* what;
        bool target;     // the target destroyed, else the renderer
        bool oneStream;  // the mesh in one stream, its influences in range
    };
    const Case cases[] = {{"the renderer, influences past the bind poses", false, false},
                          {"the renderer, one stream", false, true},
                          {"the target, one stream", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh& mesh = MakeSkinnedQuad();
        if (c.oneStream) {
            const ColorRGBA32 white[4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
            ASSERT_TRUE(mesh.SetColors32(white, 4));
            mesh.ResizeVertices(4, mesh.GetAvailableChannels(), GetSingleStreamAssignment(),
                                GetVertexFormatTable(kVertexFormatsFull));
        } else {
            std::vector<BoneInfluence> weights(mesh.GetBoneWeights().begin(), mesh.GetBoneWeights().end());
            weights[1].boneIndex[0] = 7;
            ASSERT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
        }
        Transform& left = MakeBone(Vector3f(0, 0, 0));
        Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
        SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {&left, &right});
        const int rendererID = renderer.GetGameObject().GetInstanceID();
        Mesh& target = MakeQuadMesh({{0, 0, 1, 1}});
        Object* doomed = c.target ? static_cast<Object*>(&target) : &renderer.GetGameObject();
        std::replace(m_Objects.begin(), m_Objects.end(), doomed, static_cast<Object*>(nullptr));
        s_DestroyedOnLog = doomed->GetInstanceID();
        {
            LogCapture log;
            SetScriptLogCallback(&DestroyOnLog, false);
            renderer.BakeMesh(target);
            SetScriptLogCallback(nullptr, false);
        }
        EXPECT_EQ(s_DestroyedOnLog, 0);
        // The renderer left skins on: its right edge moves from 0.5 to 0.75.
        if (c.target) {
            renderer.RendererBecameVisible();
            {
                LogCapture log;
                UpdateAllSkinnedMeshes();
            }
            EXPECT_TRUE(Is(DrawAndProbe(renderer)[1], kRed));
            renderer.RendererBecameInvisible();
        }
        if (Object* object = Object::IDToPointer(rendererID)) DestroyObjectHighLevel(object);
        DestroyObjectHighLevel(&left.GetGameObject());
        DestroyObjectHighLevel(&right.GetGameObject());
    }
}

TEST_F(SkinnedMeshRendererTest, WithARootBoneTheRendererStaysLinkedForTheNextUpdatePassWithoutHoldingThisOne) {
    Mesh& mesh = MakeSkinnedQuad();
    Transform& left = MakeBone(Vector3f(0, 0, 0));
    Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {&left, &right});
    renderer.SetRootBone(&left);
    renderer.SetInRendererList(true);
    // Its refresh links it again; the pass ends all the same, and the next one finds it.
    Renderer::UpdateAllRenderers();
    EXPECT_TRUE(renderer.IsInRendererList());
    Renderer::UpdateAllRenderers();
    EXPECT_TRUE(renderer.IsInRendererList());
    renderer.SetRootBone(PPtr<Transform>());
    Renderer::UpdateAllRenderers();
    EXPECT_FALSE(renderer.IsInRendererList());
}

TEST_F(SkinnedMeshRendererTest, TheSerializedFormRoundTripsByteForByte) {
    Mesh& mesh = MakeSkinnedQuad();
    AddBlendShapes(mesh, {"Wide"});
    Transform& left = MakeBone(Vector3f(0, 0, 0));
    Transform& right = MakeBone(Vector3f(0.25f, 0, 0));
    SkinnedMeshRenderer& source = MakeSkinnedRenderer(mesh, {&left, &right});
    source.SetQuality(2);
    source.SetRootBone(&left);
    source.SetBlendShapeWeight(0, 30.0f);
    source.SetLocalBounds(AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6)));
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    SkinnedMeshRenderer& copy = MakeSkinnedRenderer(mesh, {});
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(copy, bytes);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_EQ(copy.GetQuality(), 2);
    EXPECT_EQ(copy.GetBones().size(), 2u);
    EXPECT_EQ(copy.GetRootBone(), PPtr<Transform>(&left));
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy);
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin()));
}

// Blend-shape property binding

TEST_F(SkinnedMeshRendererTest, BlendShapeAttributesBindByChannelNameHash) {
    IAnimationBinding* binding = GetAnimationBindingRegistry().Find(kClassSkinnedMeshRenderer, kBlendShapeBindingSlot);
    ASSERT_NE(binding, nullptr);
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    AddBlendShapes(mesh, {"Smile", "Blink", "Blink", ""});
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {});

    struct Case {
        const char* attribute;
        bool objectCurve;
        bool parsed;
        int boundIndex;  // -1: does not bind
    };
    const Case cases[] = {
        {"blendShape.Blink", false, true, 1},   // the first channel of that name
        {"blendShape.Smile", false, true, 0},
        {"BlendShape.Smile", false, false, -1}, // the prefix is matched exactly
        {"blendShape.Smile", true, false, -1},  // object curves are refused
        {"blendShape.Frown", false, true, -1},
        {"blendShape.", false, true, 3},        // hash 0 binds the channel whose hash is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        uint32_t attribute = 0xFFFFFFFFu;
        ASSERT_EQ(binding->GenerateBinding(c.attribute, c.objectCurve, attribute), c.parsed);
        if (!c.parsed) continue;
        const int kind = binding->BindTarget(renderer, attribute);
        if (c.boundIndex < 0) {
            EXPECT_EQ(kind, -1);
            continue;
        }
        EXPECT_EQ(kind, kBlendShapeValueType);
        EXPECT_EQ(attribute, uint32_t(c.boundIndex));
    }

    // Reads and writes go through the renderer's weights.
    BoundCurve bound;
    bound.target = &renderer;
    bound.attribute = 1;
    binding->SetFloatValue(bound, 40.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(1), 40.0f);
    EXPECT_EQ(binding->GetFloatValue(bound), 40.0f);
    LogCapture log;
    bound.attribute = 4;
    binding->SetFloatValue(bound, 1.0f);
    EXPECT_TRUE(Logged(log, "Array index (4) is out of bounds (size=4)"));

    // Without a mesh nothing binds.
    renderer.SetMesh(PPtr<Mesh>());
    uint32_t attribute = NameHash("Smile");
    EXPECT_EQ(binding->BindTarget(renderer, attribute), -1);
}

TEST_F(SkinnedMeshRendererTest, BlendShapePropertyPathsNameChannelsOfTheMesh) {
    const BlendshapePropertyBinding& binding = *static_cast<BlendshapePropertyBinding*>(
        GetAnimationBindingRegistry().Find(kClassSkinnedMeshRenderer, kBlendShapeBindingSlot));
    Mesh& two = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    AddBlendShapes(two, {"A", "B"});
    Mesh& three = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    AddBlendShapes(three, {"A", "B", "C"});
    SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(two, {});
    EXPECT_EQ(binding.PropertyPathToAttribute(renderer, "m_BlendShapeWeights.Array.data[2]"), "");
    renderer.SetMesh(&three);
    EXPECT_EQ(binding.PropertyPathToAttribute(renderer, "m_BlendShapeWeights.Array.data[2]"), "blendShape.C");
    EXPECT_EQ(binding.PropertyPathToAttribute(renderer, "m_Materials.Array.data[0]"), "");
    EXPECT_EQ(binding.PropertyPathToAttribute(three, "m_BlendShapeWeights.Array.data[0]"), "");
    EXPECT_EQ(binding.AttributeToPropertyPath(12), "m_BlendShapeWeights.Array.data[12]");
}

// Blend shapes deform the vertices on the CPU, so a mesh that is not readable keeps them, as one
// with bone weights does, whether or not it keeps its indices.
TEST_F(SkinnedMeshRendererTest, AnUnreadableMeshWithBlendShapesOnlyKeepsItsVerticesAndIsDeformed) {
    for (const bool keepIndices : {false, true}) {
        SCOPED_TRACE(keepIndices);
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        AddBlendShapes(mesh, {"Wide"});
        mesh.SetKeepIndices(keepIndices);
        mesh.UploadMeshData(true);
        EXPECT_NE(mesh.GetVertexData().GetDataPtr(), nullptr);
        SkinnedMeshRenderer& renderer = MakeSkinnedRenderer(mesh, {});
        renderer.SetBlendShapeWeight(0, 100.0f);
        renderer.RendererBecameVisible();
        UpdateAllSkinnedMeshes();
        const std::vector<std::array<int, 4>> pixels = DrawAndProbe(renderer);
        EXPECT_TRUE(Is(pixels[1], kRed));
        EXPECT_TRUE(Is(pixels[2], kBlack));
        renderer.RendererBecameInvisible();
    }
}

// Loading needs no device (the data builder and logic-only runs have none): skinning stays on the CPU.
TEST_F(SkinnedMeshRendererTest, ARendererLoadsAndGoesWithoutAGraphicsDevice) {
    Mesh& mesh = MakeSkinnedQuad();
    GfxDevice* device = &GetGfxDevice();
    SetGfxDevice(nullptr);
    {
        LogCapture log;
        GameObject& object = *CreateGameObject("Headless", "Transform", "SkinnedMeshRenderer", nullptr);
        auto& renderer = *static_cast<SkinnedMeshRenderer*>(object.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
        renderer.SetMesh(&mesh);
        DestroyObjectHighLevel(&object);
        EXPECT_TRUE(log.Get().empty());
    }
    SetGfxDevice(device);
}

}}  // namespace ::ORVEX_FILE_ID
