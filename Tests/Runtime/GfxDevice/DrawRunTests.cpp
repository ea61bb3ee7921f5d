// Runs of draws that share a pass: the device applies the pass once and each draw only its matrices
// and buffers; draws that cannot share the set-up go the whole way, with the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;
using OrvexTest::TestDevice;

const char* const kGreenProgram =
    "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
    "#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n#endif\n";

constexpr float kSide = 0.25f;
const float kBlack[4] = {0, 0, 0, 1};

class DrawRunTest : public testing::Test {
protected:
    void SetUp() override {
        Quillet::InitQuillet();
        OrvexTest::BeginProgramFrame(kBlack);
        m_Program.reset(TestDevice().CreateGpuProgram(OrvexTest::DeviceProgramText(kGreenProgram), m_Output));
        ASSERT_TRUE(m_Program && m_Program->IsSupported());
        m_Output.params->MakeReady();
        m_Channels.Bind(kShaderChannelVertex, 1);
        TestDevice().ResetFrameStats();
    }
    void TearDown() override {
        StopGLCallRecording();
        OrvexTest::EndProgramFrame();
        for (VBO* vbo : m_Buffers) TestDevice().DeleteVBO(vbo);
        m_Program.reset();
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    void UseProgram() { OrvexTest::SetProgram(m_Program.get(), m_Output.params, nullptr); }
    // A square of side kSide with its corner at the origin, in a buffer of its own, drawn at (x, y).
    RunDraw SquareAt(float x, float y, int topology = kPrimitiveTriangles) {
        const Vector3f corners[4] = {{0, 0, 0}, {kSide, 0, 0}, {kSide, kSide, 0}, {0, kSide, 0}};
        const bool quads = topology == kPrimitiveQuads;
        const std::vector<uint16_t> indices = quads ? std::vector<uint16_t>{0, 1, 2, 3} : std::vector<uint16_t>{0, 1, 2, 0, 2, 3};
        VBO* vbo = TestDevice().CreateVBO();
        m_Buffers.push_back(vbo);
        VertexSubmission vertices;
        vertices.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
        vertices.streams[0].channelMask = 1u << kShaderChannelVertex;
        vertices.streams[0].stride = sizeof(Vector3f);
        vertices.buffer = reinterpret_cast<const uint8_t*>(corners);
        vertices.bufferSize = sizeof(corners);
        vertices.vertexCount = 4;
        vbo->SubmitVertices(vertices);
        vbo->SubmitIndices({indices.data(), uint32_t(indices.size()), 1u << topology});
        RunDraw draw{Matrix4x4f(), vbo, 0, uint32_t(indices.size()), 0, 4, topology, 0};
        draw.worldMatrix.SetTranslate(Vector3f(x, y, 0));
        return draw;
    }
    // The pixel in the middle of a square drawn at (x, y).
    static std::array<int, 4> Middle(float x, float y) {
        const float size = float(OrvexTest::kBackBufferSize);
        return ReadPixel(int((x + kSide / 2) * size), int((y + kSide / 2) * size));
    }

    CreateGpuProgramOutput m_Output;
    std::unique_ptr<GpuProgram> m_Program;
    ChannelBindingSet m_Channels;
    std::vector<VBO*> m_Buffers;
};

TEST_F(DrawRunTest, ARunSetsItsProgramOnceAndEachDrawItsOwnMatrixAndBuffers) {
    UseProgram();
    const RunDraw run[3] = {SquareAt(0.1f, 0.1f), SquareAt(0.6f, 0.1f), SquareAt(0.1f, 0.6f)};
    ClearRecordedGLCalls();
    StartGLCallRecording();
    TestDevice().DrawRun(run, 3, m_Channels);
    StopGLCallRecording();

    EXPECT_LE(CountRecordedGLCalls("UseProgram"), 1u);
    EXPECT_EQ(CountRecordedGLCalls("UniformMatrix4fv"), 3u);
    EXPECT_EQ(CountRecordedGLCalls("DrawElements"), 3u);
    EXPECT_TRUE(PixelNear(Middle(0.1f, 0.1f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.6f, 0.1f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.1f, 0.6f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.6f, 0.6f), 0, 0, 0, 255));
    const GfxDeviceStats::DrawStats& draws = TestDevice().GetFrameStats().GetDrawStats();
    EXPECT_EQ(draws.calls, 3);
    EXPECT_EQ(draws.tris, 6);
}

// The calls of one draw, ordered by name and arguments: within a draw GL takes its matrices and
// buffers in either order, but every call and value must be there.
std::vector<std::vector<std::string>> CallsByDraw(const std::vector<RecordedGLCall>& calls) {
    std::vector<std::vector<std::string>> draws(1);
    for (const RecordedGLCall& call : calls) {
        std::string text = call.name;
        for (double arg : call.args) text += " " + std::to_string(arg);
        draws.back().push_back(text);
        if (text.rfind("DrawElements", 0) == 0) draws.emplace_back();
    }
    for (std::vector<std::string>& draw : draws) std::sort(draw.begin(), draw.end());
    return draws;
}

std::vector<uint8_t> BackBufferPixels() {
    std::vector<uint8_t> rgba(OrvexTest::kBackBufferSize * OrvexTest::kBackBufferSize * 4);
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.ReadPixels(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// A run sets its pass up once and then makes each draw's own calls: they must be the calls of
// drawing each draw by itself, with the same statistics and picture.
TEST_F(DrawRunTest, ARunMakesTheCallsOfItsDrawsDrawnOneByOne) {
    UseProgram();
    std::vector<RunDraw> run;
    for (int i = 0; i < 150; ++i) run.push_back(SquareAt(0.07f * float(i % 11), 0.06f * float(i / 11)));
    GfxDeviceGLES20& device = TestDevice();
    // Once first, so that both sides start from the same state with every vertex array made.
    device.DrawRun(run.data(), run.size(), m_Channels);

    auto record = [&](auto draw) {
        device.Clear(kGfxClearAll, kBlack, 1.0f, 0);
        device.ResetFrameStats();
        ClearRecordedGLCalls();
        StartGLCallRecording();
        draw();
        StopGLCallRecording();
        return CallsByDraw(GetRecordedGLCalls());
    };
    const auto inRun = record([&] { device.DrawRun(run.data(), run.size(), m_Channels); });
    const GfxDeviceStats::DrawStats runStats = device.GetFrameStats().GetDrawStats();
    const std::vector<uint8_t> runPixels = BackBufferPixels();
    const auto oneByOne = record([&] {
        for (const RunDraw& draw : run) {
            device.SetWorldMatrix(draw.worldMatrix.m_Data);
            draw.vbo->DrawIndexed(m_Channels, draw.firstByte, draw.indexCount, draw.topology, draw.firstVertex,
                                  draw.vertexCount);
        }
    });
    const GfxDeviceStats::DrawStats& stats = device.GetFrameStats().GetDrawStats();

    ASSERT_EQ(inRun.size(), run.size() + 1);
    EXPECT_EQ(inRun, oneByOne);
    EXPECT_EQ(runStats.calls, stats.calls);
    EXPECT_EQ(runStats.tris, stats.tris);
    EXPECT_EQ(runStats.verts, stats.verts);
    EXPECT_EQ(runPixels, BackBufferPixels());
    EXPECT_TRUE(PixelNear(Middle(0.0f, 0.0f), 0, 255, 0, 255));
}

// Quads in a run, and a run drawn by fixed-function programs, which follow each draw's vertex
// colours and primitive, draw one by one to the same picture.
TEST_F(DrawRunTest, DrawsThatCannotShareTheSetUpDrawOneByOneToTheSamePicture) {
    UseProgram();
    const RunDraw mixed[3] = {SquareAt(0.1f, 0.1f), SquareAt(0.6f, 0.1f, kPrimitiveQuads), SquareAt(0.1f, 0.6f)};
    TestDevice().DrawRun(mixed, 3, m_Channels);
    EXPECT_TRUE(PixelNear(Middle(0.1f, 0.1f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.6f, 0.1f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.1f, 0.6f), 0, 255, 0, 255));

    TestDevice().Clear(kGfxClearAll, kBlack, 1.0f, 0);
    OrvexTest::ClearShaders();
    GfxDeviceGLES20& device = TestDevice();
    device.SetFixedFunctionLighting(false, false, 0);
    device.DisableFog();
    TextureStageSet* none = device.CreateTextureStageSet(0, nullptr);
    device.SetTextures(none, nullptr);
    device.DeleteTextureStageSet(none);
    const float red[4] = {1, 0, 0, 1};
    device.SetColor(red);
    const RunDraw fixedFunction[2] = {SquareAt(0.6f, 0.6f), SquareAt(0.1f, 0.1f, kPrimitiveQuads)};
    device.DrawRun(fixedFunction, 2, m_Channels);
    EXPECT_TRUE(PixelNear(Middle(0.6f, 0.6f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.1f, 0.1f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Middle(0.6f, 0.1f), 0, 0, 0, 255));
    EXPECT_EQ(device.GetFrameStats().GetDrawStats().calls, 5);
}

}}  // namespace ::ORVEX_FILE_ID
