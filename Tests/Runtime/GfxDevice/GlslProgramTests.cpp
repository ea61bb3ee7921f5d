/*
 * Compiles small "!!GLES" texts on a live test device and checks the program object, the
 * parameters and channels gathered with it, and the pixels it draws. A draw goes from text to
 * program, then from a property sheet through PrepareValues to a byte buffer, then through
 * SetProgram to a quad or mesh whose pixels are read back. The fixture owns the program and its
 * output, while graphics limits are globals shared by the tests, so a test that changes one puts
 * it back. Later tests cover per-object overrides, runs of draws, and fog variants patched from
 * the same text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES/GlslGpuProgramGLES.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;
using OrvexTest::TestDevice;

// Parameters, sheets and per-object properties are matched by this integer index, not by the
// string, so the tests turn a name into its index before a lookup.
int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

// A textured, tinted program: shared lines, then the two sections.
const char* const kTexturedProgram =
    "!!GLES\n"
    "varying mediump vec2 uv;\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp;\n"
    "#ifdef UNUSED_BRANCH\n"
    "#endif\n"
    "void main() { uv = _glesMultiTexCoord0.xy; gl_Position = glstate_matrix_mvp * _glesVertex; }\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform sampler2D _MainTex;\n"
    "uniform lowp vec4 _Color;\n"
    "void main() { gl_FragColor = texture2D(_MainTex, uv) * _Color; }\n"
    "#endif\n";

// The fixture keeps the program and its creation output alive for the whole test, since the tests
// go on using the parameters and channels in m_Output while they draw.
class GlslProgramTest : public testing::Test {
protected:
    // The device is requested before the property names are set up, and its return value is not
    // needed here. Both steps come before a test turns a name into an index or compiles a program.
    void SetUp() override {
        TestDevice();
        Quillet::InitQuillet();
    }
    // Ownership goes to m_Program and the returned pointer is borrowed. It is null when the device
    // made no program or one of another type, so tests check it before use. A second call in the
    // same test replaces both members, which leaves pointers from the first call dangling.
    GlslGpuProgramGLES* Create(const std::string& text) {
        m_Output = std::make_unique<CreateGpuProgramOutput>();
        GpuProgram* program = TestDevice().CreateGpuProgram(OrvexTest::DeviceProgramText(text), *m_Output);
        m_Program.reset(program);
        return dynamic_cast<GlslGpuProgramGLES*>(program);
    }
    // The current shaders are cleared while the program still exists, then the program and its
    // output are released. The GL error check comes last so that it also catches errors raised by
    // the release itself, not just those from the test body.
    void TearDown() override {
        OrvexTest::ClearShaders();
        m_Program.reset();
        m_Output.reset();
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    std::unique_ptr<CreateGpuProgramOutput> m_Output;
    std::unique_ptr<GpuProgram> m_Program;
};

TEST_F(GlslProgramTest, SectionsCompileAfterTheSharedLinesAndBindTheirChannels) {
    GlslGpuProgramGLES* program = Create(kTexturedProgram);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->IsSupported());
    EXPECT_EQ(program->GetKind(), kGpuProgramKindGLSL);
    EXPECT_TRUE(m_Output->perFogModeParamsEnabled);
    // The ES 3.0 form shares its version line; its varyings are in and out of the sections.
    const std::string shared = OrvexTest::IsES3Device() ? "\n#version 300 es\n" : "\nvarying mediump vec2 uv;\n";
    // With a start position of 0, rfind can match at index 0 alone, so this asks whether the text
    // starts with the shared lines. Both stages must begin with them, because the varying or
    // version line has to reach each compiler.
    EXPECT_EQ(program->GetVertexSource().rfind(shared, 0), 0u);
    EXPECT_EQ(program->GetSourceText().rfind(shared, 0), 0u);
    // The nested conditional sits inside the vertex section. Finding it in the vertex text shows
    // that the section did not stop at the first #endif, which would have cut off main.
    EXPECT_NE(program->GetVertexSource().find("#ifdef UNUSED_BRANCH"), std::string::npos);
    // The attribute is declared in the vertex section alone, so its absence shows that the
    // fragment text does not carry the other stage's lines.
    EXPECT_EQ(program->GetSourceText().find("_glesVertex"), std::string::npos);

    ASSERT_NE(m_Output->params, nullptr);
    GpuProgramParameters& params = *m_Output->params;
    // The gathered parameters are made ready before they are looked up by name.
    params.MakeReady();
    int block = 0;
    EXPECT_NE(params.FindParam(Id("_Color"), block), nullptr);
    ASSERT_EQ(params.GetTextureParams().size(), 1u);
    EXPECT_EQ(params.GetTextureParams()[0].name, Id("_MainTex"));
    // GL reports -1 for a uniform it can't find, so another value means the matrix was recognised
    // and given its built-in slot.
    EXPECT_NE(params.GetBuiltinParams().entries[0].location, -1);  // the model-view-projection matrix

    ASSERT_NE(m_Output->channelAssigns, nullptr);
    const ChannelBindingSet& channels = *m_Output->channelAssigns;
    // Both attributes of the vertex section must be tied to a mesh channel. The mesh test hands
    // this same set to the vertex buffer, and a wrong entry would feed the shader the wrong data.
    EXPECT_EQ(channels.inputSources[1], kShaderChannelVertex);
    EXPECT_EQ(channels.inputSources[5], kShaderChannelTexCoord0);
}

TEST_F(GlslProgramTest, AFailedCompileLeavesTheProgramUnsupported) {
    // The capture is created before the program, since the message is logged while compiling. The
    // fragment stage is valid, so the failure can come from the undeclared name in the vertex
    // stage alone.
    OrvexTest::LogCapture log;
    GlslGpuProgramGLES* program = Create(
        "!!GLES\n#ifdef VERTEX\nvoid main() { gl_Position = undeclared; }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(1.0); }\n#endif\n");
    // A failed compile still yields a program object; the failure shows in IsSupported, not in a
    // null pointer.
    ASSERT_NE(program, nullptr);
    EXPECT_FALSE(program->IsSupported());
    bool reportedText = false;
    // Results are combined with "or", so the expected line may come at any place among other
    // messages, such as the driver's own error text.
    for (const OrvexTest::LoggedMessage& message : log.Get())
        reportedText = reportedText || message.message == "-------- failed compiling vertex program:\n";
    EXPECT_TRUE(reportedText);
}

TEST_F(GlslProgramTest, VertexTexturesFailOnADeviceWithoutVertexTextureUnits) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "looks for the GLSL ES 1.00 lookups, which ES 3.00 texts do not have";
    const int saved = gGraphicsCaps.vertexTextureUnitLimit;
    // A limit of zero makes the vertex lookup unacceptable even where the real device could run
    // it, so the test does not depend on the hardware.
    gGraphicsCaps.vertexTextureUnitLimit = 0;
    OrvexTest::LogCapture log;
    GlslGpuProgramGLES* program = Create(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform sampler2D _Height;\n"
        "void main() { gl_Position = _glesVertex + texture2D(_Height, vec2(0.5)); }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(1.0); }\n#endif\n");
    // Restored right after the compile and before the first ASSERT, because a failed ASSERT leaves
    // the test at once and would let the zero limit leak into later tests.
    gGraphicsCaps.vertexTextureUnitLimit = saved;
    ASSERT_NE(program, nullptr);
    EXPECT_FALSE(program->IsSupported());
    bool reported = false;
    for (const OrvexTest::LoggedMessage& message : log.Get())
        reported = reported || message.message == "GLES20: vprog textures are used, but not supported.\n";
    EXPECT_TRUE(reported);
}

// Checks the sampler count against the device limit: nine textures are declared and eight units
// allowed. The program is refused, yet its parameters are still gathered.
TEST_F(GlslProgramTest, MoreSamplersThanTextureUnitsMarksTheProgramUnsupported) {
    // The sum samples each texture it declares, because a GLSL compiler may drop an unused sampler
    // and the count would then fall below nine. For i = 0 the loop adds the declaration of _T0 and
    // the term " + texture2D(_T0, vec2(0.5))"; the last one is _T8.
    std::string fragment = "#ifdef FRAGMENT\n";
    std::string sum = "vec4(0.0)";
    for (int i = 0; i < 9; ++i) {
        fragment += "uniform sampler2D _T" + std::to_string(i) + ";\n";
        sum += " + texture2D(_T" + std::to_string(i) + ", vec2(0.5))";
    }
    fragment += "void main() { gl_FragColor = " + sum + "; }\n#endif\n";
    const std::string text = "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() { gl_Position = _glesVertex; }\n#endif\n" + fragment;
    const int saved = gGraphicsCaps.textureImageUnitLimit;
    gGraphicsCaps.textureImageUnitLimit = 8;
    OrvexTest::ConsoleCapture console;
    GlslGpuProgramGLES* program = Create(text);
    // The limit matters while the program is created, so it goes back before the checks that can
    // leave the test early.
    gGraphicsCaps.textureImageUnitLimit = saved;
    ASSERT_NE(program, nullptr);
    EXPECT_FALSE(program->IsSupported());
    ASSERT_NE(m_Output->params, nullptr);
    // The list is not cut at the limit: it holds nine entries, not eight, although the program
    // can't be used.
    EXPECT_EQ(m_Output->params->GetTextureParams().size(), 9u);
}

TEST_F(GlslProgramTest, DrawsAMeshWithTheBuiltinMatricesAndATextureFromASheet) {
    GlslGpuProgramGLES* program = Create(kTexturedProgram);
    ASSERT_TRUE(program && program->IsSupported());
    // Four texels: red, green / blue, white (bottom row first).
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // Four different texels make a flipped or swapped uv visible, since each quadrant of the quad
    // then shows its own colour.
    const TextureID texture = OrvexTest::MakeTexture(2, 2, texels);
    Quillet::PropertySheet sheet;
    sheet.SetTextureFromId(Id("_MainTex"), texture, 2, 2, 0.5f, 0.5f, 1.0f, 1.0f);
    // Halving blue proves that the tint is applied: a white texel becomes 255, 255, 128 and a blue
    // one 0, 0, 128, as 255 * 0.5 rounds to 128.
    sheet.SetVector(Id("_Color"), Vector4f(1.0f, 1.0f, 0.5f, 1.0f));
    GpuProgramParameters& params = *m_Output->params;
    std::vector<uint8_t> values(params.GetValuesSize());
    bool missing = false;
    // PrepareValues returns the end of what it wrote. Comparing that with the end of the buffer
    // shows that GetValuesSize and the writer agree; a larger result would mean an overrun.
    EXPECT_EQ(params.PrepareValues(&sheet, values.data(), values.data(), nullptr, missing), values.data() + values.size());

    const float clear[4] = {0, 0, 0, 1};
    OrvexTest::BeginProgramFrame(clear);
    // The quad covers the middle half of the screen: the world matrix moves and scales it.
    Matrix4x4f world;
    // Translate first, then scale, gives p * 0.5 + 0.25, so the unit square lands on 0.25 to 0.75.
    // In the other order the offset would be halved too, and the square would start at 0.125.
    world.SetTranslate(Vector3f(0.25f, 0.25f, 0.0f));
    world.Scale(Vector3f(0.5f, 0.5f, 1.0f));
    TestDevice().SetWorldMatrix(&world[0]);
    OrvexTest::SetProgram(program, &params, values.data());
    // The mesh: positions and uvs in one stream of a device vertex buffer, two indexed triangles.
    struct MeshVertex {
        float x, y, z, u, v;
    };
    const MeshVertex vertices[4] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}};
    // The two triangles share the diagonal from vertex 0 to vertex 2, so four vertices are enough
    // for six indices.
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    VertexSubmission mesh;
    mesh.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    // The uv starts at byte 12, after three 4-byte floats of position. With two more floats the
    // stride is 20 bytes, and the whole buffer is 80.
    mesh.channels[kShaderChannelTexCoord0] = {0, 12, kChannelFormatFloat, 2};
    // The mask has one bit for each channel that the stream carries and must agree with the
    // channel entries above.
    mesh.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelTexCoord0);
    mesh.streams[0].stride = sizeof(MeshVertex);
    mesh.buffer = reinterpret_cast<const uint8_t*>(vertices);
    mesh.bufferSize = sizeof(vertices);
    mesh.vertexCount = 4;
    VBO* vbo = TestDevice().CreateVBO();
    vbo->SubmitVertices(mesh);
    vbo->SubmitIndices({indices, 6, 1u << kPrimitiveTriangles});
    vbo->DrawIndexed(*m_Output->channelAssigns, 0, 6, kPrimitiveTriangles, 0, 4);
    // The buffer came from the device and goes back through it rather than through delete. The
    // draw has been issued by then, so the readback below does not need the buffer.
    TestDevice().DeleteVBO(vbo);

    struct Probe {
        int x, y, r, g, b;
    };
    // The probes fit a 64-pixel square target, where the quad covers pixels 16 to 48. Pixel 24 is
    // at 0.375 of the screen, and (0.375 - 0.25) / 0.5 = 0.25 is the middle of the first texel;
    // pixel 40 gives 0.75, the middle of the second. The last two probes lie outside the quad and
    // must keep the clear colour, which fails if the world matrix is ignored.
    const Probe probes[] = {{24, 24, 255, 0, 0}, {40, 24, 0, 255, 0}, {24, 40, 0, 0, 128},
                            {40, 40, 255, 255, 128}, {8, 8, 0, 0, 0}, {56, 56, 0, 0, 0}};
    for (const Probe& p : probes) {
        const std::array<int, 4> pixel = ReadPixel(p.x, p.y);
        EXPECT_TRUE(PixelNear(pixel, p.r, p.g, p.b, 255))
            << p.x << "," << p.y << ": " << pixel[0] << " " << pixel[1] << " " << pixel[2] << " " << pixel[3];
    }
    OrvexTest::EndProgramFrame();
    OrvexTest::DeleteTexture(texture);
}

// The sheet says blue and the per-object block says red, so the pixel tells which source a draw
// used.
TEST_F(GlslProgramTest, PerObjectPropertiesOverrideTheSheetForOneDraw) {
    GlslGpuProgramGLES* program = Create(kTexturedProgram);
    ASSERT_TRUE(program && program->IsSupported());
    const uint8_t white[4] = {255, 255, 255, 255};
    const TextureID texture = OrvexTest::MakeTexture(1, 1, white);
    Quillet::PropertySheet sheet;
    sheet.SetTextureFromId(Id("_MainTex"), texture, 1, 1, 1.0f, 1.0f, 1.0f, 1.0f);
    sheet.SetVector(Id("_Color"), Vector4f(0.0f, 0.0f, 1.0f, 1.0f));
    const std::vector<uint8_t> values = OrvexTest::BeginProgramFrameWithSheet(*program, *m_Output->params, sheet);
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    uint32_t words[5];
    // The block holds raw 32-bit words, so the float bits are copied as they are; assigning the
    // floats would convert 1.0 to the integer 1.
    std::memcpy(words, red, sizeof(red));
    words[4] = 7;
    // The last field is the first value word. A vector at word 0 needs words 0 to 3 and fits in
    // five; one at word 3 would need words up to 6 and does not. The bad entry follows the good
    // one for the same name, so red must survive it, and a name that the program lacks must do no
    // harm.
    const PerObjectProperty properties[] = {
        {Id("_Color"), 1, 0, 0, 0, 0, 0},
        {Id("_Color"), 1, 0, 0, 0, 0, 3},  // its values would run past the words: skipped
        {Id("_Unknown"), 1, 0, 0, 0, 0, 0},
    };
    TestDevice().SetPerObjectProperties(properties, 3, words, 5);
    OrvexTest::QuadVertex quad[4];
    OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
    OrvexTest::DrawQuad(quad);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255)) << ReadPixel(32, 32)[2];
    // The draw consumed them: the next one takes the sheet's colour again.
    OrvexTest::DrawQuad(quad);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 0, 255, 255)) << ReadPixel(32, 32)[2];
    OrvexTest::EndProgramFrame();
    OrvexTest::DeleteTexture(texture);
}

// A float takes one value word: the last property of a block may be one.
TEST_F(GlslProgramTest, APerObjectFloatAtTheEndOfTheValuesReachesTheDraw) {
    GlslGpuProgramGLES* program = Create(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nuniform lowp vec4 _Color;\nuniform lowp float _Scale;\n"
        "void main() { gl_FragColor = vec4(_Color.rgb * _Scale, 1.0); }\n#endif\n");
    ASSERT_TRUE(program && program->IsSupported());
    Quillet::PropertySheet sheet;
    sheet.SetVector(Id("_Color"), Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
    sheet.SetFloat(Id("_Scale"), 1.0f);
    const std::vector<uint8_t> values = OrvexTest::BeginProgramFrameWithSheet(*program, *m_Output->params, sheet);
    // The colour takes words 0 to 3 and the scale word 4, which exactly fills the block. A range
    // check that counted four words for a float would ask for 4 + 4 = 8, skip the entry and leave
    // the sheet's scale of 1.
    const float tint[5] = {0.0f, 1.0f, 0.0f, 1.0f, 0.5f};
    uint32_t words[5];
    std::memcpy(words, tint, sizeof(tint));
    const PerObjectProperty properties[] = {{Id("_Color"), 1, 0, 0, 0, 0, 0}, {Id("_Scale"), 1, 0, 0, 0, 0, 4}};
    TestDevice().SetPerObjectProperties(properties, 2, words, 5);
    OrvexTest::QuadVertex quad[4];
    OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
    OrvexTest::DrawQuad(quad);
    // Green is 1.0 * 0.5 * 255, about 128. A reading of 255 would mean the colour arrived but the
    // scale did not.
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 128, 0, 255)) << ReadPixel(32, 32)[1];
    OrvexTest::EndProgramFrame();
}

// Draws in a run keep the values set once; values set again for the same program take over.
TEST_F(GlslProgramTest, ARunOfDrawsKeepsItsValuesUntilTheProgramIsSetAgain) {
    GlslGpuProgramGLES* program = Create(kTexturedProgram);
    ASSERT_TRUE(program && program->IsSupported());
    const uint8_t white[4] = {255, 255, 255, 255};
    const TextureID texture = OrvexTest::MakeTexture(1, 1, white);
    GpuProgramParameters& params = *m_Output->params;
    // The sheet is local and gone when the lambda returns, so the draws below work from the
    // prepared bytes. The texture has to outlive them and is deleted after the frame.
    auto valuesFor = [&](const Vector4f& color) {
        Quillet::PropertySheet sheet;
        sheet.SetTextureFromId(Id("_MainTex"), texture, 1, 1, 1.0f, 1.0f, 1.0f, 1.0f);
        sheet.SetVector(Id("_Color"), color);
        std::vector<uint8_t> values(params.GetValuesSize());
        bool missing = false;
        params.PrepareValues(&sheet, values.data(), values.data(), nullptr, missing);
        return values;
    };
    const std::vector<uint8_t> blue = valuesFor(Vector4f(0.0f, 0.0f, 1.0f, 1.0f));
    const std::vector<uint8_t> green = valuesFor(Vector4f(0.0f, 1.0f, 0.0f, 1.0f));

    const float clear[4] = {0, 0, 0, 1};
    OrvexTest::BeginProgramFrame(clear);
    OrvexTest::QuadVertex quad[4];
    OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
    OrvexTest::SetProgram(program, &params, blue.data());
    OrvexTest::DrawQuad(quad);
    // The second draw follows without another SetProgram and paints over the first, so a lost
    // uniform or texture would show in the pixel read next.
    OrvexTest::DrawQuad(quad);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 0, 255, 255)) << ReadPixel(32, 32)[2];
    // The program pointer is the same as before and just the values differ. Skipping this call as
    // redundant because the program is already current would leave the quad blue.
    OrvexTest::SetProgram(program, &params, green.data());
    OrvexTest::DrawQuad(quad);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 255, 0, 255)) << ReadPixel(32, 32)[1];
    OrvexTest::EndProgramFrame();
    OrvexTest::DeleteTexture(texture);
}

TEST_F(GlslProgramTest, AFogVariantDrawsWithTheDevicesFogInBothForms) {
    Quillet::PropertySheet sheet;
    sheet.SetVector(Id("_Color"), Vector4f(1.0f, 0.0f, 0.0f, 1.0f));
    const int savedLimit = gGraphicsCaps.varyingVectorLimit;
    // Room for two more varyings gives the pre-multiplied form, none the per-pixel one.
    for (int varyingLimit : {savedLimit, 1}) {
        gGraphicsCaps.varyingVectorLimit = varyingLimit;
        ShaderErrors errors;
        // Built anew in each pass, so the fog variant is patched under that pass's varying limit
        // and not carried over from the one before.
        Quillet::SubProgram sub(
            OrvexTest::DeviceProgramText(
                "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\n"
                "void main() {\n  gl_Position = glstate_matrix_mvp * _glesVertex;\n}\n#endif\n"
                "#ifdef FRAGMENT\nuniform lowp vec4 _Color;\nvoid main() {\n  gl_FragColor = _Color;\n}\n#endif\n"),
            errors, nullptr);
        ASSERT_TRUE(sub.GetGpuProgram() && sub.GetGpuProgram()->IsSupported());
        // The plain form and the fog form have separate parameter sets, so values prepared for one
        // must not be used with the other.
        EXPECT_NE(sub.GetParams(0), sub.GetParams(kFogLinear));
        // The lowered limit stays in place up to this call, since the form of the patch is chosen
        // here; it is restored before anything is drawn.
        GpuProgramParameters* params = TestDevice().PrepareFogVariant(sub, kFogLinear);
        gGraphicsCaps.varyingVectorLimit = savedLimit;
        ASSERT_EQ(params, sub.GetParams(kFogLinear));
        std::vector<uint8_t> values(params->GetValuesSize());
        bool missing = false;
        params->PrepareValues(&sheet, values.data(), values.data(), nullptr, missing);

        const float clear[4] = {0, 0, 0, 1};
        OrvexTest::BeginProgramFrame(clear);
        FogParams fog;
        fog.mode = kFogLinear;
        fog.color[1] = fog.color[3] = 1.0f;  // green
        fog.start = 0.0f;
        fog.end = 2.0f;
        TestDevice().EnableFog(fog);
        OrvexTest::SetProgram(sub.GetGpuProgram(), params, values.data());
        OrvexTest::QuadVertex quad[4];
        OrvexTest::MakeQuad(quad, 0, 0, 1, 1, -0.5f);  // clip depth 0.5: fog factor 0.75
        OrvexTest::DrawQuad(quad);
        // Linear fog gives (end - depth) / (end - start) = (2 - 0.5) / 2 = 0.75. Red keeps 0.75 *
        // 255, about 191, and the green fog adds 0.25 * 255, about 64. Both forms must agree, as
        // depth is constant over the quad.
        EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 191, 64, 0, 255)) << varyingLimit << ": " << ReadPixel(32, 32)[0] << " "
                                                                   << ReadPixel(32, 32)[1];

        // Without fog the same program draws its own colour with variant 0.
        TestDevice().DisableFog();
        // The buffer is sized from variant 0's own parameters, whose layout may differ from that
        // of the fog variant.
        std::vector<uint8_t> plain(sub.GetParams(0)->GetValuesSize());
        sub.GetParams(0)->PrepareValues(&sheet, plain.data(), plain.data(), nullptr, missing);
        OrvexTest::SetProgram(sub.GetGpuProgram(), sub.GetParams(0), plain.data());
        OrvexTest::DrawQuad(quad);
        EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255)) << ReadPixel(32, 32)[0];
        OrvexTest::EndProgramFrame();
    }
}

// A failed patch has to be remembered: the second request gives the same answer without trying,
// and reporting, again.
TEST_F(GlslProgramTest, AFogVariantThatCannotBePatchedIsNotTriedAgain) {
    // No colour output to patch.
    GlslGpuProgramGLES* program = Create(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() {\n  gl_Position = _glesVertex;\n}\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() {\n  discard;\n}\n#endif\n");
    ASSERT_TRUE(program && program->IsSupported());
    GpuProgramParameters params;
    ChannelBindingSet channels;
    OrvexTest::ConsoleCapture console;
    // Zero means that no variant was made, so the caller is left with the plain program. The
    // request is repeated with the same mode to reach the remembered failure.
    EXPECT_EQ(program->GetFogVariant(kFogExp, params, channels), 0);
    EXPECT_EQ(program->GetFogVariant(kFogExp, params, channels), 0);
    EXPECT_FALSE(program->HasVariant(kFogExp));
    const std::string text = console.Text();
    const std::string line = "failed to patch fog code into shader";
    EXPECT_NE(text.find(line), std::string::npos);
    // When the first and last match are at the same place, the line was printed exactly once. The
    // check before it is needed, because two failed searches would also be equal.
    EXPECT_EQ(text.find(line), text.rfind(line));
}

}}  // namespace ::ORVEX_FILE_ID
