// What the device uploads right before a draw: the per-object matrices a program reads and the
// fixed-function values of the built-in block.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestDevice;

// Every uniform feeds gl_Position or the varying colour, so the linker has to keep it. A uniform
// that no output depends on may be dropped; GetUniformLocation then returns -1 and there is no
// value to read back. A matrix added to these tests has to join the product for the same reason.
const char* const kMatrixProgram =
    "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\n"
    "uniform mat4 glstate_matrix_mvp; uniform mat4 glstate_matrix_invtrans_modelview0; uniform mat4 _World2Object;\n"
    "uniform mat4 glstate_matrix_texture1; uniform mat4 glstate_matrix_transpose_modelview0; uniform mat3 _glesNormalMatrix;\n"
    "uniform vec4 orvex_Scale;\nvarying vec4 c;\n"
    "void main() {\n  c = glstate_matrix_invtrans_modelview0 * _World2Object * glstate_matrix_texture1 *\n"
    "      glstate_matrix_transpose_modelview0 * vec4(_glesNormalMatrix * vec3(orvex_Scale), 1.0);\n"
    "  gl_Position = glstate_matrix_mvp * _glesVertex + c;\n}\n#endif\n"
    "#ifdef FRAGMENT\nvarying lowp vec4 c;\nvoid main() {\n  gl_FragColor = c;\n}\n#endif\n";

// The values come back column by column. For a mat3, GL returns nine packed floats, so values[5]
// is column 1, row 2. They fill the upper 3x3 of an identity matrix, whose translation stays zero.
Matrix4x4f ReadMatrix(GLuint program, const char* name, int rows = 4) {
    float values[16] = {};
    gGL.GetUniformfv(program, gGL.GetUniformLocation(program, name), values);
    Matrix4x4f m;
    if (rows == 4) return Matrix4x4f(values);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m.Get(row, column) = values[column * 3 + row];
    return m;
}

// Scales the three axes in place and leaves the translation alone: a position must not move when
// only the axis lengths are normalized.
void ScaleUpper(Matrix4x4f& m, float s) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m.Get(row, column) *= s;
}

class DrawPreparationTest : public testing::Test {
protected:
    void SetUp() override {
        Quillet::InitQuillet();
        const float clear[4] = {0, 0, 0, 1};
        OrvexTest::BeginProgramFrame(clear);
        m_Program.reset(TestDevice().CreateGpuProgram(OrvexTest::DeviceProgramText(kMatrixProgram), m_Output));
        m_Glsl = dynamic_cast<GlslGpuProgramGLES*>(m_Program.get());
        ASSERT_TRUE(m_Glsl && m_Glsl->IsSupported());
        m_Output.params->MakeReady();
    }
    void TearDown() override {
        OrvexTest::EndProgramFrame();
        // The normalization mode belongs to the device that the tests share, so it must not
        // outlive this one.
        TestDevice().SetScaleNormalization(kNormalizationDisabled, false);
        // Released before the error check, so that a GL error raised by deleting the program fails
        // the test too.
        m_Program.reset();
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    // Sets the world and view, draws nothing, and runs the draw-time preparation.
    void Prepare(int normalization) {
        GfxDeviceGLES20& device = TestDevice();
        // With an empty stage set no texture unit is active, so the matrix given to unit 1 below
        // must not reach the program.
        TextureStageSet* none = device.CreateTextureStageSet(0, nullptr);
        device.SetTextures(none, nullptr);
        device.DeleteTextureStageSet(none);
        Matrix4x4f texture;
        texture.SetScale(Vector3f(3.0f, 3.0f, 3.0f));
        device.SetTextureTransform(1, kTexDim2D, kTexGenDisabled, false, &texture[0]);
        Matrix4x4f view;
        view.SetTranslate(Vector3f(0.0f, 0.0f, -5.0f));
        device.SetViewMatrix(&view[0]);
        m_World.SetTranslate(Vector3f(1.0f, 2.0f, 0.0f));
        m_World.Scale(Vector3f(2.0f, 2.0f, 2.0f));
        device.SetWorldMatrix(&m_World[0]);
        // This is the inverse of the world scale of 2 set above. The tests repeat 0.5 when they
        // rescale, so the three values have to change together.
        device.SetInverseScale(0.5f);
        device.SetScaleNormalization(normalization, false);
        m_WorldView = view * m_World;
        std::vector<uint8_t> values(m_Output.params->GetValuesSize() + 16);
        // The program has to be set first: BeforeDrawCall uploads the matrices for the program in
        // use.
        OrvexTest::SetProgram(m_Glsl, m_Output.params, values.data());
        device.BeforeDrawCall(false);
    }
    CreateGpuProgramOutput m_Output;
    std::unique_ptr<GpuProgram> m_Program;
    GlslGpuProgramGLES* m_Glsl = nullptr;
    Matrix4x4f m_World, m_WorldView;
};

TEST_F(DrawPreparationTest, PerObjectMatricesFollowTheNormalizationMode) {
    for (int mode : {kNormalizationScale, kNormalizationFull}) {
        Prepare(mode);
        const GLuint program = m_Glsl->GetGLProgram(0);
        const bool rescale = mode == kNormalizationScale;
        Matrix4x4f scaled = m_WorldView;
        // The axes shrink from length 2 to 1 and the translation stays (1, 2, -5). In full mode
        // they keep length 2, and the inverse has 0.5 on its diagonal.
        if (rescale) ScaleUpper(scaled, 0.5f);
        Matrix4x4f inverse;
        Matrix4x4f::Invert3x4(scaled, inverse);
        Matrix4x4f expectedInvTrans = inverse;
        expectedInvTrans.Transpose();
        EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(program, "glstate_matrix_invtrans_modelview0"), expectedInvTrans, 1e-5f)) << mode;

        Matrix4x4f world = m_World;
        if (rescale) ScaleUpper(world, 0.5f);
        Matrix4x4f worldToObject;
        // With rescaling the inverse has unit axes and the translation (-1, -2, 0); without it,
        // axes of 0.5 and the translation (-0.5, -1, 0).
        Matrix4x4f::Invert3x4(world, worldToObject);
        EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(program, "_World2Object"), worldToObject, 1e-5f)) << mode;

        Matrix4x4f normal = m_WorldView;
        if (rescale) ScaleUpper(normal, 0.5f);
        // Elements 12 to 14 are the translation in column-major order, which a mat3 lacks. The
        // expected normal matrix is the plain upper 3x3 of the world-view matrix, not its inverse
        // transpose.
        normal[12] = normal[13] = normal[14] = 0.0f;
        EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(program, "_glesNormalMatrix", 3), normal, 1e-5f)) << mode;

        // The projection is read from the device and not rebuilt here. Positions keep the real
        // scale, so this product is not rescaled in either mode.
        const Matrix4x4f mvp = TestDevice().GetBuiltinParamValues().GetMatrixParam(kShaderMatProj) * m_WorldView;
        EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(program, "glstate_matrix_mvp"), mvp, 1e-5f));
        // Works on a copy, because Transpose changes the matrix it is called on.
        Matrix4x4f transposed = m_WorldView;
        EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(program, "glstate_matrix_transpose_modelview0"), transposed.Transpose(), 1e-5f));
        // Unit 1 lies beyond the active units: the identity, whatever its record holds.
        EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(program, "glstate_matrix_texture1"), Matrix4x4f(), 1e-6f));
        float scale[4] = {};
        gGL.GetUniformfv(program, gGL.GetUniformLocation(program, "orvex_Scale"), scale);
        EXPECT_EQ(scale[3], 0.5f);
    }
}

TEST_F(DrawPreparationTest, FixedFunctionValuesAreWrittenToTheBuiltinBlock) {
    GfxDeviceGLES20& device = TestDevice();
    FogParams fog;
    fog.mode = kFogLinear;
    // An empty fog range: a linear factor divided by end - start would divide by zero, so z and w
    // are expected to be exactly 0. The other two follow from the density of 1: x is 1 / sqrt(ln
    // 2) and y is 1 / ln 2.
    fog.start = fog.end = 3.0f;
    fog.density = 1.0f;
    device.EnableFog(fog);
    BlendStateDesc blend;
    blend.alphaTestFunc = kFuncGreater;
    device.SetBlendState(device.CreateBlendState(blend), 0.25f);
    Prepare(kNormalizationDisabled);
    const BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    const Vector4f& params = values.GetVectorParam(kShaderVecFFFogParams);
    EXPECT_FLOAT_EQ(params.x, 1.2011224f);
    EXPECT_FLOAT_EQ(params.y, 1.442695f);
    EXPECT_EQ(params.z, 0.0f);
    EXPECT_EQ(params.w, 0.0f);
    EXPECT_EQ(values.GetVectorParam(kShaderVecFFAlphaTestRef).z, 0.25f);
    // TearDown resets neither fog nor blending, so the test does it.
    device.DisableFog();
    device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
}

TEST_F(DrawPreparationTest, AnUnknownTexGenModeIsReportedAndGetsTheIdentity) {
    GfxDeviceGLES20& device = TestDevice();
    Prepare(kNormalizationDisabled);
    const uint8_t texel[4] = {255, 255, 255, 255};
    const TextureID texture = OrvexTest::MakeTexture(1, 1, texel);
    // Has to come after Prepare, which applies an empty stage set and would turn the units off
    // again.
    device.SetTexture(kShaderFragment, 1, 1, texture, kTexDim2D, 0.0f);  // units 0 and 1 active
    Matrix4x4f matrix;
    matrix.SetScale(Vector3f(3.0f, 3.0f, 3.0f));
    device.SetTextureTransform(1, kTexDim2D, 9, false, &matrix[0]);
    // Capture starts after the mode is set, so the one message expected must come from the draw
    // preparation.
    OrvexTest::LogCapture log;
    device.BeforeDrawCall(false);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Unknown TexGen mode 9");
    EXPECT_TRUE(MatricesNearlyEqual(ReadMatrix(m_Glsl->GetGLProgram(0), "glstate_matrix_texture1"), Matrix4x4f(), 1e-6f));
    // Puts a known mode back on the shared device; otherwise mode 9 would stay on unit 1 after
    // this test.
    device.SetTextureTransform(1, kTexDim2D, kTexGenDisabled, true, &matrix[0]);
    OrvexTest::DeleteTexture(texture);
}

}}  // namespace ::ORVEX_FILE_ID
