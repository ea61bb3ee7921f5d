// Reloading the device's resources after a context loss, on either device: geometry and a
// textured fixed-function pass draw as before, the generated programs are gone, and the layers
// above are asked for their textures, shaders and render textures in that order.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES/TextureLevelsGLES.h"
#include "Runtime/GfxDevice/GLES30/FramebufferCacheGLES30.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GeometryTestSupport.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;
using OrvexTest::PixelNear;
using OrvexTest::TestDevice;

struct TexturedVertex {
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};
static_assert(sizeof(TexturedVertex) == 24, "test vertex layout");

const uint8_t kTexels[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // red left, blue right

std::vector<uint32_t> s_ReloadedKinds;
// The texture that the layer above the device uploads again, as its textures do after a loss.
TextureID s_ReloadedTexture = 0;
void RecordReload(uint32_t kind) {
    s_ReloadedKinds.push_back(kind);
    if (kind == kReloadTextures && s_ReloadedTexture != 0) OrvexTest::UploadTexture(s_ReloadedTexture, 2, 1, kTexels);
}

// A white quad over the whole target, u running 0..1 from left to right.
void SubmitQuad(VBO& vbo) {
    static const TexturedVertex vertices[4] = {{-1, -1, 0, 255, 255, 255, 255, 0, 0},
                                               {1, -1, 0, 255, 255, 255, 255, 1, 0},
                                               {1, 1, 0, 255, 255, 255, 255, 1, 1},
                                               {-1, 1, 0, 255, 255, 255, 255, 0, 1}};
    VertexSubmission data;
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 4};
    data.channels[kShaderChannelTexCoord0] = {0, 16, kChannelFormatFloat, 2};
    data.streams[0].channelMask =
        (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    data.streams[0].stride = sizeof(TexturedVertex);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices);
    data.bufferSize = sizeof(vertices);
    data.vertexCount = 4;
    vbo.SetStreamMode(0, kStreamModeKept);
    vbo.SubmitVertices(data);
    static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    vbo.SubmitIndices({indices, 6, 1u << kPrimitiveTriangles});
}

class ReloadResourcesTest : public OrvexTest::GeometryDrawTest {
protected:
    void SetUp() override {
        GeometryDrawTest::SetUp();
        m_PreviousReload = GetGraphicsResourceReloadFunction();
        SetGraphicsResourceReloadFunction(&RecordReload);
        s_ReloadedKinds.clear();
        s_ReloadedTexture = 0;
    }
    void TearDown() override {
        SetGraphicsResourceReloadFunction(m_PreviousReload);
        GeometryDrawTest::TearDown();
    }
    // The context came back: the device reloads, the shell registers its framebuffer again and
    // the frame starts over.
    void ReloadAsAfterAContextLoss() {
        TestDevice().EndFrame();
        TestDevice().ReloadResources();
        OrvexTest::RegisterShellFramebuffer();
        GeometryDrawTest::SetUp();
    }
    // The quad through a pass that shows the texture on its own.
    static void DrawTexturedQuad(VBO& vbo, TextureID texture) {
        GfxDeviceGLES20& device = TestDevice();
        PropertySheet sheet;
        sheet.SetTextureFromId(FastPropertyName("_MainTex").index, texture, 2, 1, 0.5f, 1.0f, 1.0f, 1.0f);
        ParserTextureStage stage(FastPropertyName("_MainTex").index);
        TextureStageSet* stages = device.CreateTextureStageSet(1, &stage);
        device.SetTextures(stages, &sheet);
        ChannelBindingSet channels = PositionAndColor();
        channels.Bind(kShaderChannelTexCoord0, 5);
        vbo.DrawIndexed(channels, 0, 6, kPrimitiveTriangles, 0, 4);
        device.DeleteTextureStageSet(stages);
    }

    GraphicsResourceReloadFunction m_PreviousReload = nullptr;
};

TEST_F(ReloadResourcesTest, AMeshAndATexturedPassDrawAsBeforeWithTheGeneratedProgramsGone) {
    GfxDeviceGLES20& device = TestDevice();
    const TextureID texture = OrvexTest::MakeTexture(2, 1, kTexels);
    s_ReloadedTexture = texture;
    VBO* vbo = device.CreateVBO();
    SubmitQuad(*vbo);
    DrawTexturedQuad(*vbo, texture);
    EXPECT_TRUE(PixelNear(Probe(-0.5f, 0.0f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.0f), 0, 0, 255, 255));
    EXPECT_GT(device.GetFixedFunctionProgramCount(), 0u);

    ReloadAsAfterAContextLoss();
    EXPECT_EQ(s_ReloadedKinds, (std::vector<uint32_t>{kReloadTextures, kReloadShaders, kReloadRenderTextures}));
    EXPECT_EQ(device.GetFixedFunctionProgramCount(), 0u);
    EXPECT_EQ(device.GetFixedFunctionVertexShaderCount(), 0u);
    EXPECT_EQ(device.GetFixedFunctionFragmentShaderCount(), 0u);
    if (OrvexTest::IsES3Device()) {
        // Only the shell's framebuffer, registered again, is left in the cache.
        EXPECT_EQ(static_cast<GfxDeviceGLES30&>(device).GetFramebufferCache().GetFramebufferCount(), 1u);
    }

    // A mesh submits its data again when its storage is reported lost.
    if (vbo->IsVertexStorageLost() || vbo->IsIndexStorageLost()) SubmitQuad(*vbo);
    DrawTexturedQuad(*vbo, texture);
    EXPECT_TRUE(PixelNear(Probe(-0.5f, 0.0f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.0f), 0, 0, 255, 255));
    device.DeleteVBO(vbo);
    OrvexTest::DeleteTexture(texture);
}

// A record of the texture's memory that is still there takes no second registration quietly.
bool HasMemoryRecord(TextureID texture) {
    OrvexTest::LogCapture log;
    RegisterExternalAllocation(TextureAllocationId(texture), 1, nullptr, "probe", 0);
    if (!log.Get().empty()) return true;
    UnregisterExternalAllocation(TextureAllocationId(texture));
    return false;
}

// Through the device's own upload, which keeps the memory records.
void UploadRecorded(TextureID texture) {
    TestDevice().UploadTexture2D(texture, ::kTexDim2D, kTexels, sizeof(kTexels), 2, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
}

TextureID s_ComesBack = 0;
void ReloadOneRecorded(uint32_t kind) {
    if (kind == kReloadTextures) UploadRecorded(s_ComesBack);
}

// The texture that the layer above uploads again keeps one memory record; the one that cannot
// come back (its pixels are gone) keeps none, so deleting it later leaves no record behind, which
// the memory records counted for good once its lost name was forgotten.
TEST_F(ReloadResourcesTest, OnlyTheTexturesThatComeBackKeepTheirMemoryRecords) {
    s_ComesBack = GfxDevice::IssueTextureId();
    const TextureID gone = GfxDevice::IssueTextureId();
    UploadRecorded(s_ComesBack);
    UploadRecorded(gone);
    ASSERT_TRUE(HasMemoryRecord(s_ComesBack));
    ASSERT_TRUE(HasMemoryRecord(gone));

    SetGraphicsResourceReloadFunction(&ReloadOneRecorded);
    ReloadAsAfterAContextLoss();
    EXPECT_TRUE(HasMemoryRecord(s_ComesBack));
    EXPECT_FALSE(HasMemoryRecord(gone));
    OrvexTest::DeleteTexture(gone);
    OrvexTest::DeleteTexture(s_ComesBack);
    EXPECT_FALSE(HasMemoryRecord(gone));
    EXPECT_FALSE(HasMemoryRecord(s_ComesBack));
}

TEST_F(ReloadResourcesTest, WithNothingInstalledOnlyTheDeviceReloads) {
    SetGraphicsResourceReloadFunction(nullptr);
    ReloadAsAfterAContextLoss();
    EXPECT_TRUE(s_ReloadedKinds.empty());
    EXPECT_EQ(TestDevice().GetFixedFunctionProgramCount(), 0u);
    const float green[4] = {0, 1, 0, 1};
    TestDevice().Clear(kGfxClearAll, green, 1.0f, 0);
    EXPECT_TRUE(PixelNear(Probe(0.0f, 0.0f), 0, 255, 0, 255));
}

TEST(GraphicsResourceReload, OnlyTheRequestedKindsReloadInTheirOrder) {
    const GraphicsResourceReloadFunction previous = GetGraphicsResourceReloadFunction();
    SetGraphicsResourceReloadFunction(&RecordReload);
    s_ReloadedKinds.clear();
    ReloadGraphicsResources(kReloadRenderTextures | kReloadTextures);
    EXPECT_EQ(s_ReloadedKinds, (std::vector<uint32_t>{kReloadTextures, kReloadRenderTextures}));
    SetGraphicsResourceReloadFunction(previous);
}

}}  // namespace ::ORVEX_FILE_ID
