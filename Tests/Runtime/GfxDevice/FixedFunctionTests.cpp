/*
 * Checks the shaders that stand in for the fixed-function pipeline, first as text and then as
 * pixels. The generator tests fill a FixedFunctionStateGLES key by hand, turn it into vertex and
 * fragment source for GLSL ES 1.00 (version 200) or 3.00 (version 300), and compare fragments of
 * that text or compile and link it. The drawing tests set lights, fog, stages and alpha test on
 * the shared device, draw a quad with no program of their own, and read the result back. That
 * state outlives a test, so the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionProgramGLES.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionShaderGenerator.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionStateGLES.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;
using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;
using OrvexTest::TestDevice;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Moves on by one character after a match, so overlapping matches count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// An unlit key with `stages` 2-D stages, no fog and no alpha test.
FixedFunctionStateGLES Key(int stages, uint32_t color = 0x01010103u, uint32_t alpha = 0x01010103u) {
    FixedFunctionStateGLES key;
    key.stageCount = (uint8_t)stages;
    key.lightCount = 0;
    key.fogMode = 0;
    key.alphaFunc = 0;
    for (int i = 0; i < stages; ++i) {
        // The default words are equal for colour and alpha and multiply the texture by the vertex
        // colour, which the generator writes as one rgba statement.
        key.colorCombiners[i] = color;
        key.alphaCombiners[i] = alpha;
    }
    return key;
}

TEST(FixedFunctionGenerator, AnUnlitTexturedStageInBothVersions) {
    const FixedFunctionStateGLES key = Key(1);
    const std::string vertex = GenerateFixedFunctionVertexShader(key, 200);
    const std::string fragment = GenerateFixedFunctionFragmentShader(key, 200);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the line.
    EXPECT_EQ(vertex.rfind("    uniform highp mat4 glstate_matrix_mvp;\n", 0), 0u) << vertex;
    EXPECT_TRUE(Contains(vertex, "attribute highp vec4 _glesVertex;\n"));
    EXPECT_TRUE(Contains(vertex, "varying mediump vec2 v_texCoord0;\n"));
    EXPECT_TRUE(Contains(vertex, "    v_texCoord0 = _glesMultiTexCoord0.xy;\n"));
    EXPECT_TRUE(Contains(vertex, "    v_color = vertexColor;\n"));
    EXPECT_TRUE(Contains(fragment, "texture2D(u_sampler0, v_texCoord0)"));
    EXPECT_TRUE(Contains(fragment, "        color = (texture).rgba * (v_color).rgba;\n"));
    EXPECT_TRUE(Contains(fragment, "    gl_FragColor = color;\n"));

    // The same key in GLSL ES 3.00: attribute and varying become in and out, texture2D becomes
    // texture, and the result goes to a declared output, because gl_FragColor no longer exists
    // there.
    const std::string vertex3 = GenerateFixedFunctionVertexShader(key, 300);
    const std::string fragment3 = GenerateFixedFunctionFragmentShader(key, 300);
    EXPECT_EQ(vertex3.rfind("#version 300 es\n", 0), 0u);
    // The matrices live in a uniform block where the device has them (GLSL ES 3.00 only).
    EXPECT_EQ(Contains(vertex3, "uniform _ffTransform {\n     highp mat4 glstate_matrix_mvp;\n};\n"),
              gGraphicsCaps.uniformBuffers);
    EXPECT_TRUE(Contains(vertex3, "in highp vec4 _glesVertex;\n"));
    EXPECT_TRUE(Contains(vertex3, "out lowp vec4 v_color;\n"));
    // The version directive has to be the first line, so it is not enough that the text contains
    // it.
    EXPECT_EQ(fragment3.rfind("#version 300 es\n", 0), 0u);
    EXPECT_TRUE(Contains(fragment3, "= texture(u_sampler0, v_texCoord0);\n"));
    EXPECT_TRUE(Contains(fragment3, "    _glesFragColor = color;\n"));
}

TEST(FixedFunctionGenerator, CombinerWordsBecomeStatements) {
    struct Case {
        uint32_t color, alpha;
        const char* expected;
    };
    // The lerp row shows the operand order: mix(constant, previous, texture.a) weights the first
    // operand by the alpha of the third, so an alpha of 1 gives the previous colour. In the dot3
    // row, two colours of (1, 0.5, 0.5) give 4 * 0.5 * 0.5 = 1. The alpha word 0x01050004 just
    // takes the texture's alpha; it differs from the colour words beside it, which forces separate
    // rgb and alpha statements.
    const Case cases[] = {
        // Equal words: one whole-colour statement.
        {MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrimary, 0, 2), MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrimary, 0, 2),
         "        color = (texture).rgba * (v_color).rgba * float(2.0);\n"},
        // Different words: colour, then alpha.
        {MakeCombiner(kCombineAdd, kCombinerTexture, kCombinerPrevious, 0, 1), 0x01050004u,
         "        color.rgb = ((texture).rgb + (prev).rgb);\n        color.a = (texture).a;\n"},
        {MakeCombiner(kCombineLerp, kCombinerPrevious, kCombinerConstant, kCombinerTexture, 1), 0x01050004u,
         "        color.rgb = mix((_glesTextureEnvColor0).rgb, (prev).rgb, (texture).a);\n"},
        {MakeCombiner(kCombineSource, kCombinerTexture | kCombinerOneMinus, 0, 0, 1), 0x01050004u,
         "        color.rgb = (vec4(1.0) - texture).rgb;\n"},
        {MakeCombiner(kCombineAddSigned, kCombinerTexture, kCombinerPrimary, 0, 4), 0x01050004u,
         "        color.rgb = ((texture).rgb + (v_color).rgb - vec3(0.5)) * float(4.0);\n"},
        {MakeCombiner(kCombineMultiplyAdd, kCombinerTexture, kCombinerPrimary | kCombinerAlpha, kCombinerPrevious, 1), 0x01050004u,
         "        color.rgb = ((texture).rgb * (v_color).aaa + (prev).rgb);\n"},
        {MakeCombiner(kCombineDot3, kCombinerTexture, kCombinerPrimary, 0, 1), MakeCombiner(kCombineDot3, kCombinerTexture, kCombinerPrimary, 0, 1),
         "        color = vec4(vec3(4.0 * dot((texture).rgb - vec3(0.5), (v_color).rgb - vec3(0.5))), (texture).a);\n"},
    };
    for (const Case& c : cases) {
        const std::string fragment = GenerateFixedFunctionFragmentShader(Key(1, c.color, c.alpha), 200);
        EXPECT_TRUE(Contains(fragment, c.expected)) << std::hex << c.color << "\n" << fragment;
    }
    OrvexTest::LogCapture log;
    // An operation the generator does not know becomes opaque white, so the shader stays valid.
    // Both words are bad, but they are equal and share one statement, so only one message is
    // logged.
    const std::string fragment = GenerateFixedFunctionFragmentShader(Key(1, 0x01000500u, 0x01000500u), 200);
    EXPECT_TRUE(Contains(fragment, "        color = vec4(1.0);\n"));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Error: Unsupported combiner operation 5\n");
}

TEST(FixedFunctionGenerator, AlphaTestsLightsAndCubeStages) {
    FixedFunctionStateGLES never = Key(0);
    never.alphaFunc = kFuncNever;
    const std::string discarding = GenerateFixedFunctionFragmentShader(never, 200);
    // With kFuncNever the discard has no condition in front of it.
    EXPECT_TRUE(Contains(discarding, "    gl_FragColor = color;\n        discard;\n}\n"));
    FixedFunctionStateGLES greater = Key(0);
    greater.alphaFunc = kFuncGreater;
    // The shader tests for failure, so the comparison is the reverse of the function: greater
    // passes above the reference and discards at or below it.
    EXPECT_TRUE(Contains(GenerateFixedFunctionFragmentShader(greater, 200), "    if (color.a <=_glesAlphaTestReference)\n        discard;\n"));

    FixedFunctionStateGLES lit = Key(0);
    lit.flags = kFFLighting;
    // The key asks for six lights but the shader takes four: four calls are written, and there are
    // uniforms for light 3 but none for light 4.
    lit.lightCount = 6;
    // One hexadecimal digit for each light.
    lit.lightTypes = 0x222222u;  // point lights
    const std::string vertex = GenerateFixedFunctionVertexShader(lit, 200);
    EXPECT_EQ(Count(vertex, "color += computePointLight(light"), 4u);
    EXPECT_TRUE(Contains(vertex, "uniform vec4 orvex_LightAtten3;\n"));
    EXPECT_FALSE(Contains(vertex, "orvex_LightColor4"));
    EXPECT_TRUE(Contains(vertex, "uniform highp mat4 glstate_matrix_modelview0;\n"));

    FixedFunctionStateGLES cube = Key(1);
    // Bit 0 stands for stage 0. A cube stage needs a three-component direction, so its coordinate
    // goes through the texture matrix and is not cut to xy.
    cube.cubeMask = 1;
    const std::string cubeVertex = GenerateFixedFunctionVertexShader(cube, 200);
    EXPECT_TRUE(Contains(cubeVertex, "uniform highp mat4 glstate_matrix_texture0;\n"));
    EXPECT_TRUE(Contains(cubeVertex, "    v_texCoord0 = vec3(glstate_matrix_texture0 * _glesMultiTexCoord0);\n"));
    EXPECT_TRUE(Contains(GenerateFixedFunctionFragmentShader(cube, 200), "textureCube(u_sampler0, v_texCoord0)"));
}

TEST(FixedFunctionGenerator, EveryKindOfKeyCompilesAndLinks) {
    // The result is not used. This test has no fixture, and the gGL calls below need the device to
    // exist.
    TestDevice();
    struct Case {
        const char* what;
        FixedFunctionStateGLES key;
    };
    std::vector<Case> cases;
    // Each case starts from the same two-stage key and changes only what it names, so a failure
    // points at that feature. To cover a new kind of key, add a case here; both versions then pick
    // it up.
    auto add = [&](const char* what, auto change) {
        FixedFunctionStateGLES key = Key(2, MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrevious, 0, 1), 0x01050004u);
        change(key);
        cases.push_back({what, key});
    };
    add("plain", [](FixedFunctionStateGLES&) {});
    add("spot and point lights with specular and emission colour", [](FixedFunctionStateGLES& k) {
        k.flags = kFFLighting | kFFSpecular | kFFColorMaterialEmission;
        k.lightCount = 3;
        // Three different digits, so the three lights have three different types and their code
        // has to fit together in one shader.
        k.lightTypes = 0x120u;
    });
    add("directional lights with ambient-and-diffuse colour", [](FixedFunctionStateGLES& k) {
        k.flags = kFFLighting | kFFAllLightsDirectional | kFFColorMaterialAmbientDiffuse | kFFNoVertexColor;
        k.lightCount = 2;
        k.lightTypes = 0x11u;
    });
    // The light count stays 0, so the lighting code has to compile with no light to add up.
    add("lighting without lights", [](FixedFunctionStateGLES& k) { k.flags = kFFLighting; });
    for (int fog : {1, 2, 3}) add("fog", [fog](FixedFunctionStateGLES& k) { k.fogMode = (int8_t)fog; });
    // Starts at 1 because 0 is the value Key uses for no alpha test.
    for (int function = 1; function < 8; ++function)
        add("alpha test", [function](FixedFunctionStateGLES& k) { k.alphaFunc = (uint8_t)function; });
    add("sphere map and object linear", [](FixedFunctionStateGLES& k) {
        k.texGen[0] = kTexGenSphereMap;
        k.texGen[1] = kTexGenObject;
        k.texCoordFlags = 0x5;
    });
    add("eye linear, projected", [](FixedFunctionStateGLES& k) {
        k.texGen[0] = kTexGenEyeLinear;
        k.texCoordFlags = 0x3;
    });
    add("cube reflection and cube normal", [](FixedFunctionStateGLES& k) {
        k.cubeMask = 3;
        k.texGen[0] = kTexGenCubeReflect;
        k.texGen[1] = kTexGenCubeNormal;
        k.texCoordFlags = 0x5;
    });
    add("points", [](FixedFunctionStateGLES& k) { k.flags = kFFPoints; });
    // Covers operations with three operands, the inverted and alpha forms of an operand, and the
    // scales 1, 2 and 4, spread over both stages.
    add("three-operand and dot3 combiners", [](FixedFunctionStateGLES& k) {
        k.colorCombiners[0] = MakeCombiner(kCombineLerp, kCombinerTexture, kCombinerPrimary, kCombinerConstant, 1);
        k.alphaCombiners[0] = MakeCombiner(kCombineMultiplyAdd, kCombinerTexture, kCombinerPrimary, kCombinerPrevious, 2);
        k.colorCombiners[1] = MakeCombiner(kCombineDot3RGBA, kCombinerTexture, kCombinerPrevious, 0, 1);
        k.alphaCombiners[1] = MakeCombiner(kCombineMultiplySubtract, kCombinerTexture | kCombinerOneMinus, kCombinerPrimary,
                                           kCombinerConstant | kCombinerAlpha, 4);
    });
    for (int version : {200, 300}) {
        for (const Case& c : cases) {
            // A new capture for each case, so a message is reported with the version and key that
            // caused it.
            OrvexTest::LogCapture log;
            const std::string texts[2] = {GenerateFixedFunctionVertexShader(c.key, version),
                                          GenerateFixedFunctionFragmentShader(c.key, version)};
            const GLenum kinds[2] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
            GLuint shaders[2];
            for (int i = 0; i < 2; ++i) {
                shaders[i] = gGL.CreateShader(kinds[i]);
                // The index i is also the stage passed to the compiler: 0 for vertex and 1 for
                // fragment, in the order of kinds and texts.
                EXPECT_TRUE(CompileGlslShader(shaders[i], i, texts[i].c_str())) << version << " " << c.what << "\n" << texts[i];
            }
            {
                // The block ends the program's life before its shaders are deleted, and before the
                // log is checked. The shaders remain the test's to delete.
                FixedFunctionProgramGLES program(shaders[0], shaders[1]);
                EXPECT_NE(program.GetGLProgram(), 0u) << version << " " << c.what;
            }
            for (GLuint shader : shaders) gGL.DeleteShader(shader);
            // Compiling and linking are not enough: a single logged message fails the case.
            EXPECT_TRUE(log.Get().empty()) << version << " " << c.what << ": " << (log.Get().empty() ? "" : log.Get()[0].message);
        }
    }
}

class FixedFunctionDrawTest : public testing::Test {
protected:
    void SetUp() override {
        Quillet::InitQuillet();
        const float clear[4] = {0, 0, 0, 1};
        OrvexTest::BeginProgramFrame(clear);
        GfxDeviceGLES20& device = TestDevice();
        // The device is shared, so lighting, fog and textures are set to known values and not
        // assumed to be off.
        device.SetFixedFunctionLighting(false, false, 0);
        device.DisableFog();
        // A set without stages: a test that binds no texture of its own draws with the vertex
        // colour alone.
        m_NoStages = device.CreateTextureStageSet(0, nullptr);
        device.SetTextures(m_NoStages, nullptr);
    }
    void TearDown() override {
        GfxDeviceGLES20& device = TestDevice();
        device.DeleteTextureStageSet(m_NoStages);
        device.SetTextures(nullptr, nullptr);
        device.SetFixedFunctionLighting(false, false, 0);
        device.DisableFog();
        // Some tests turn the alpha test on; left on, it would discard pixels in later ones.
        device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
        OrvexTest::EndProgramFrame();
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    void DrawFullQuad(float z = 0.0f) {
        OrvexTest::QuadVertex quad[4];
        OrvexTest::MakeQuad(quad, 0, 0, 1, 1, z);
        OrvexTest::DrawQuad(quad);
    }
    // Text for failure messages, since PixelNear is only asked whether the colour fits.
    static std::string Describe(const std::array<int, 4>& p) {
        return std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + " " + std::to_string(p[3]);
    }
    TextureStageSet* m_NoStages = nullptr;
};

TEST_F(FixedFunctionDrawTest, ATexturedStageModulatesTheVertexColour) {
    GfxDeviceGLES20& device = TestDevice();
    // Red, green, blue and white. The first two texels form the row at low y, so they are the ones
    // read at y = 16.
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureID texture = OrvexTest::MakeTexture(2, 2, texels);
    PropertySheet sheet;
    // The two 0.5 values are one over the width and height; the 2x1 texture further down passes
    // 0.5 and 1.
    sheet.SetTextureFromId(FastPropertyName("_MainTex").index, texture, 2, 2, 0.5f, 0.5f, 1.0f, 1.0f);
    ParserTextureStage stage(FastPropertyName("_MainTex").index);
    stage.SetCombine(MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrimary, 0, 1));
    TextureStageSet* stages = device.CreateTextureStageSet(1, &stage);
    ASSERT_NE(stages, nullptr);
    device.SetTextures(stages, &sheet);
    OrvexTest::QuadVertex quad[4];
    OrvexTest::MakeQuad(quad, 0, 0, 1, 1);
    // Only texels with green in them change: 255 * 0.5 rounds to 128, so green becomes (0, 128, 0)
    // and white (255, 128, 255), while red and blue stay as they were.
    for (OrvexTest::QuadVertex& v : quad) v.color[1] = 0.5f;  // halves green
    OrvexTest::DrawQuad(quad);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255)) << Describe(ReadPixel(16, 16));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 16), 0, 128, 0, 255)) << Describe(ReadPixel(48, 16));
    EXPECT_TRUE(PixelNear(ReadPixel(16, 48), 0, 0, 255, 255)) << Describe(ReadPixel(16, 48));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 48), 255, 128, 255, 255)) << Describe(ReadPixel(48, 48));
    device.DeleteTextureStageSet(stages);
    // Deleting a stage set also clears the caller's pointer.
    EXPECT_EQ(stages, nullptr);
    OrvexTest::DeleteTexture(texture);
}

TEST_F(FixedFunctionDrawTest, ADirectionalLightLightsTheMaterial) {
    GfxDeviceGLES20& device = TestDevice();
    const float black[4] = {0, 0, 0, 1}, red[4] = {1, 0, 0, 1};
    device.SetFixedFunctionLighting(true, false, 0);
    // Only the diffuse colour is not black, and the ambient light below is black too, so the pixel
    // shows the diffuse term alone.
    device.SetMaterial(black, red, black, black, 0.0f);
    device.SetAmbient(black);
    VertexLightDesc light = {};
    light.type = 1;
    light.color[0] = light.color[1] = light.color[2] = light.color[3] = 1.0f;
    // The light shines along -z at 60 degrees from the quad's normal: N.L = 0.5.
    light.position[1] = -0.8660254f;
    // The position holds the direction the light travels in, here of unit length. Half of the red
    // material gives 127.5, read back as 128.
    light.position[2] = -0.5f;
    device.SetLight(0, light);
    // Leaves light 0 as the only one, whatever was set on the device before.
    device.DisableLights(1);
    DrawFullQuad();
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 128, 0, 0, 255)) << Describe(ReadPixel(32, 32));

    light.position[1] = 0.0f;
    light.position[2] = -1.0f;
    // Changing the local description is not enough; the light has to be set again. It now shines
    // straight at the quad, so N.L is 1 and red reaches 255.
    device.SetLight(0, light);
    DrawFullQuad();
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255)) << Describe(ReadPixel(32, 32));
}

TEST_F(FixedFunctionDrawTest, LinearFogBlendsTowardsTheFogColour) {
    GfxDeviceGLES20& device = TestDevice();
    FogParams fog;
    fog.mode = kFogLinear;
    fog.color[1] = fog.color[3] = 1.0f;  // green
    fog.start = 0.0f;
    fog.end = 2.0f;
    device.EnableFog(fog);
    // Clip depth 0.5: the fog factor is 1 - 0.5 / 2 = 0.75.
    DrawFullQuad(-0.5f);
    // White * 0.75 + green * 0.25 gives 0.75 in red and blue, which is 191. Green stays at 255
    // because both colours have it in full.
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 191, 255, 191, 255)) << Describe(ReadPixel(32, 32));
}

TEST_F(FixedFunctionDrawTest, TheAlphaTestDiscardsFailingPixels) {
    GfxDeviceGLES20& device = TestDevice();
    const uint8_t texels[8] = {255, 255, 255, 0, 255, 255, 255, 255};  // left transparent, right opaque
    const TextureID texture = OrvexTest::MakeTexture(2, 1, texels);
    PropertySheet sheet;
    sheet.SetTextureFromId(FastPropertyName("_MainTex").index, texture, 2, 1, 0.5f, 1.0f, 1.0f, 1.0f);
    ParserTextureStage stage(FastPropertyName("_MainTex").index);
    TextureStageSet* stages = device.CreateTextureStageSet(1, &stage);
    device.SetTextures(stages, &sheet);
    BlendStateDesc blend;
    blend.alphaTestFunc = kFuncGreater;
    // Alpha must be above 0.5 to pass: the left texel has 0 and is discarded, the right one has 1
    // and is kept.
    device.SetBlendState(device.CreateBlendState(blend), 0.5f);
    DrawFullQuad();
    // The clear colour has to survive with its alpha of 255. Had the left texel been written, the
    // pixel would be white with alpha 0.
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 0, 0, 255)) << Describe(ReadPixel(16, 32));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 32), 255, 255, 255, 255)) << Describe(ReadPixel(48, 32));
    device.DeleteTextureStageSet(stages);
    OrvexTest::DeleteTexture(texture);
}

TEST_F(FixedFunctionDrawTest, PassesDifferingInTheAlphaTestShareTheVertexShader) {
    GfxDeviceGLES20& device = TestDevice();
    // The counts below are absolute, and programs made by earlier tests would be included in them.
    device.ClearFixedFunctionCaches();
    DrawFullQuad();
    BlendStateDesc blend;
    blend.alphaTestFunc = kFuncLess;
    device.SetBlendState(device.CreateBlendState(blend), 0.5f);
    DrawFullQuad();
    // The alpha test is code in the fragment shader only. The second draw therefore needs a new
    // fragment shader and a new program, but links the vertex shader that is already there.
    EXPECT_EQ(device.GetFixedFunctionProgramCount(), 2u);
    EXPECT_EQ(device.GetFixedFunctionFragmentShaderCount(), 2u);
    EXPECT_EQ(device.GetFixedFunctionVertexShaderCount(), 1u);
    // A state seen before reuses its program.
    device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
    DrawFullQuad();
    EXPECT_EQ(device.GetFixedFunctionProgramCount(), 2u);
    FixedFunctionStateGLES a, b;
    device.BuildFixedFunctionState(a);
    device.BuildFixedFunctionState(b);
    // Neither key orders before the other, which is how an ordered container recognises equal
    // keys. If two keys built from the same state differed, each draw could miss the cache and
    // build another program.
    EXPECT_FALSE(FixedFunctionProgramKeyLess()(a, b) || FixedFunctionProgramKeyLess()(b, a));
}

}}  // namespace ::ORVEX_FILE_ID
