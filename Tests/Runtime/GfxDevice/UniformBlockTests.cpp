// Uniform blocks on the ES 3.0 device: one buffer per distinct block, written only on change, and a
// program's ordinary block members and built-in matrices filled and bound before each draw.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/ConstantBuffersGLES.h"
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;
using OrvexTest::TestDevice;

int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

// The matrix in one block, an ordinary colour (after a member the program does not read) in another.
const char* const kBlockProgram =
    "!!GLES3\n#version 300 es\n"
    "#ifdef VERTEX\nin vec4 _glesVertex;\n"
    "uniform Transform { highp mat4 glstate_matrix_mvp; };\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
    "#ifdef FRAGMENT\nlayout(std140) uniform Tint { lowp vec4 _Unused; lowp vec4 _Color; lowp float _Scale; };\n"
    "out lowp vec4 _glesFragColor;\n"
    "void main() { _glesFragColor = vec4(_Color.rgb * _Scale, _Color.a + _Unused.a); }\n#endif\n";

// Begins a frame cleared to black with the block program set to draw blue, unscaled; the values
// must live until the frame's draws are done.
std::vector<uint8_t> BeginBlueBlockFrame(GpuProgram& program, GpuProgramParameters& params) {
    Quillet::PropertySheet sheet;
    sheet.SetVector(Id("_Color"), Vector4f(0, 0, 1, 1));
    sheet.SetFloat(Id("_Scale"), 1.0f);
    return OrvexTest::BeginProgramFrameWithSheet(program, params, sheet);
}

class UniformBlockTest : public testing::Test {
protected:
    void SetUp() override {
        if (!gGraphicsCaps.uniformBuffers) GTEST_SKIP() << "uniform blocks exist on the ES 3.0 device only";
        Quillet::InitQuillet();
    }
    void TearDown() override {
        if (!gGraphicsCaps.uniformBuffers) return;
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
};

TEST_F(UniformBlockTest, OneBufferPerNameAndSizeWrittenOnlyOnChange) {
    ConstantBuffersGLES buffers;
    buffers.CreateConstantBuffer(7, 32);
    buffers.CreateConstantBuffer(7, 32);
    EXPECT_EQ(buffers.GetBufferCount(), 1u);
    buffers.CreateConstantBuffer(7, 64);
    ASSERT_EQ(buffers.GetBufferCount(), 2u);
    EXPECT_EQ(buffers.FindAndBindConstantBuffer(7, -1, 48), -1);

    const int index = buffers.FindAndBindConstantBuffer(7, 3, 64);
    ASSERT_EQ(index, 1);
    EXPECT_EQ(buffers.GetBindPoint(index), 3);
    EXPECT_EQ(buffers.GetBindPoint(0), -1);
    EXPECT_TRUE(buffers.IsDirty(0));  // new buffers upload their zeros once
    buffers.UpdateBuffers();
    EXPECT_FALSE(buffers.IsDirty(0) || buffers.IsDirty(1));

    const float zero[4] = {0, 0, 0, 0}, value[4] = {1, 2, 3, 4};
    buffers.SetConstant(index, 16, zero, 16);  // equal to what it holds
    EXPECT_FALSE(buffers.IsDirty(index));
    buffers.SetConstant(index, 16, value, 16);
    EXPECT_TRUE(buffers.IsDirty(index));
    EXPECT_EQ(std::memcmp(buffers.GetData(index) + 16, value, 16), 0);
    buffers.SetConstant(index, 60, value, 16);  // past the end: dropped
    EXPECT_EQ(std::memcmp(buffers.GetData(index) + 48, zero, 16), 0);
    buffers.ResetBinds();
    EXPECT_EQ(buffers.GetBindPoint(index), -1);
    buffers.UpdateBuffers();
    EXPECT_FALSE(buffers.IsDirty(index));
}

TEST_F(UniformBlockTest, BlockMembersAndBuiltinMatricesReachTheDraw) {
    CreateGpuProgramOutput output;
    std::unique_ptr<GpuProgram> program(TestDevice().CreateGpuProgram(kBlockProgram, output));
    ASSERT_TRUE(program && program->IsSupported());
    GpuProgramParameters& params = *output.params;
    params.MakeReady();
    ASSERT_EQ(params.GetConstantBuffers().size(), 2u);
    int block = -1;
    const GpuProgramParameters::ValueParameter* color = params.FindParam(Id("_Color"), block);
    ASSERT_NE(color, nullptr);
    ASSERT_GE(block, 0);
    EXPECT_EQ(params.GetConstantBuffers()[block].name, Id("Tint"));
    EXPECT_EQ(color->index, 16);  // its offset in the block
    EXPECT_NE(params.GetBuiltinParams().entries[0].blockId, -1);  // the model-view-projection matrix

    struct Case {
        Vector4f color;
        float scale;
        int r, g, b;
    };
    // The second draw changes the values: the buffer is written again.
    const Case cases[] = {{Vector4f(1, 0, 0, 1), 1.0f, 255, 0, 0}, {Vector4f(0, 1, 1, 1), 0.5f, 0, 128, 128}};
    for (const Case& c : cases) {
        Quillet::PropertySheet sheet;
        sheet.SetVector(Id("_Color"), c.color);
        sheet.SetFloat(Id("_Scale"), c.scale);
        std::vector<uint8_t> values(params.GetValuesSize());
        bool missing = false;
        params.PrepareValues(&sheet, values.data(), values.data(), nullptr, missing);
        const float clear[4] = {0, 0, 0, 1};
        OrvexTest::BeginProgramFrame(clear);
        // The quad covers the left half only through the matrix.
        Matrix4x4f world;
        world.SetScale(Vector3f(0.5f, 1.0f, 1.0f));
        TestDevice().SetWorldMatrix(&world[0]);
        OrvexTest::SetProgram(program.get(), &params, values.data());
        OrvexTest::QuadVertex quad[4];
        OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
        OrvexTest::DrawQuad(quad, false);
        EXPECT_TRUE(PixelNear(ReadPixel(16, 32), c.r, c.g, c.b, 255)) << ReadPixel(16, 32)[0] << " " << ReadPixel(16, 32)[1];
        EXPECT_TRUE(PixelNear(ReadPixel(48, 32), 0, 0, 0, 255));
        OrvexTest::EndProgramFrame();
    }
}

TEST_F(UniformBlockTest, APerObjectPropertyOverridesABlockMemberForOneDraw) {
    CreateGpuProgramOutput output;
    std::unique_ptr<GpuProgram> program(TestDevice().CreateGpuProgram(kBlockProgram, output));
    ASSERT_TRUE(program && program->IsSupported());
    const std::vector<uint8_t> values = BeginBlueBlockFrame(*program, *output.params);
    const float red[4] = {1, 0, 0, 1};
    uint32_t words[4];
    std::memcpy(words, red, sizeof(red));
    const PerObjectProperty properties[] = {{Id("_Color"), 1, 0, 0, 0, 0, 0}};
    TestDevice().SetPerObjectProperties(properties, 1, words, 4);
    OrvexTest::QuadVertex quad[4];
    OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
    OrvexTest::DrawQuad(quad, false);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255));
    OrvexTest::DrawQuad(quad, false);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 0, 255, 255));
    OrvexTest::EndProgramFrame();
}

// A block as large as the device allows (64 KiB here): its values reach the draw, and its buffer
// keeps its whole size when written.
TEST_F(UniformBlockTest, ABlockOfTheLargestSizeTheDeviceTakesReachesTheDraw) {
    GLint largest = 0;
    gGL.GetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &largest);
    if (largest < 65536) GTEST_SKIP() << "the device's blocks are smaller than 64 KiB";
    // 4095 vectors of padding (arrays stay below the program's array limit), then the colour.
    std::string padding;
    for (int i = 0; i < 41; ++i) padding += "lowp vec4 _Padding" + std::to_string(i) + "[99]; ";
    padding += "lowp vec4 _PaddingEnd[36]; ";
    const std::string program =
        "!!GLES3\n#version 300 es\n"
        "#ifdef VERTEX\nin vec4 _glesVertex;\nuniform highp mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nlayout(std140) uniform Large { " + padding + "lowp vec4 _Color; };\n"
        "out lowp vec4 _glesFragColor;\nvoid main() { _glesFragColor = _Color; }\n#endif\n";
    CreateGpuProgramOutput output;
    std::unique_ptr<GpuProgram> large(TestDevice().CreateGpuProgram(program.c_str(), output));
    ASSERT_TRUE(large && large->IsSupported());
    GpuProgramParameters& params = *output.params;
    params.MakeReady();
    ASSERT_EQ(params.GetConstantBuffers().size(), 1u);
    EXPECT_EQ(params.GetConstantBuffers()[0].size, 65536);

    Quillet::PropertySheet sheet;
    sheet.SetVector(Id("_Color"), Vector4f(0, 1, 0, 1));
    const std::vector<uint8_t> values = OrvexTest::BeginProgramFrameWithSheet(*large, params, sheet);
    OrvexTest::QuadVertex quad[4];
    OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
    OrvexTest::DrawQuad(quad, false);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 255, 0, 255));
    OrvexTest::EndProgramFrame();
}

// After a context loss the blocks' buffers are the new context's: the same values as before the
// loss reach the draw, though the copies did not change.
TEST_F(UniformBlockTest, BlockBuffersAreMadeAgainWhenTheContextComesBack) {
    auto drawBlue = [] {
        CreateGpuProgramOutput output;
        std::unique_ptr<GpuProgram> program(TestDevice().CreateGpuProgram(kBlockProgram, output));
        if (!program || !program->IsSupported()) return std::array<int, 4>{};
        const std::vector<uint8_t> values = BeginBlueBlockFrame(*program, *output.params);
        OrvexTest::QuadVertex quad[4];
        OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
        OrvexTest::DrawQuad(quad, false);
        const std::array<int, 4> pixel = ReadPixel(32, 32);
        OrvexTest::EndProgramFrame();
        return pixel;
    };
    EXPECT_TRUE(PixelNear(drawBlue(), 0, 0, 255, 255));
    const size_t buffers = TestDevice().GetConstantBuffers().GetBufferCount();
    ASSERT_TRUE(OrvexTest::DropTestContext());
    EXPECT_EQ(TestDevice().GetConstantBuffers().GetBufferCount(), buffers);
    for (size_t i = 0; i < buffers; ++i) EXPECT_TRUE(TestDevice().GetConstantBuffers().IsDirty((int)i));
    EXPECT_TRUE(PixelNear(drawBlue(), 0, 0, 255, 255));
}

}}  // namespace ::ORVEX_FILE_ID
