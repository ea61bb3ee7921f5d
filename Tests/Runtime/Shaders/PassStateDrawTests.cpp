/*
 * Applies pass states to a real GLES 2.0 test device and checks which blend state or pixel colour
 * results. Fill turns a line of pass commands into a PassState by parsing a one-pass shader around
 * it. CollectStateProperties then decides whether the state key is fixed or computed at each draw,
 * and Apply picks or creates the matching device states. The last test goes through Shader and
 * Material instead and reads back a drawn pixel.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/PassState.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

int32_t Id(const char* name) { return FastPropertyName(name).index; }

class PassStateDrawTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::TestDevice();
        InitQuillet();
    }
    // A pass state filled from the only pass of a shader with the given pass commands.
    void Fill(PassState& state, const std::string& commands) {
        const std::string text = "Shader \"D\" { SubShader { Pass { " + commands + " } } }";
        ShaderErrors errors;
        ParserShader* root = ParseShader(text.data(), text.size(), 8, errors);
        ASSERT_NE(root, nullptr);
        PropertyIdList list(kMemShader);
        PropertyNamesSet set;
        // The cast is unchecked. It holds because the text above wraps the commands in an ordinary
        // Pass block. The property list and set are required outputs that these tests ignore.
        state.InitFromParse(static_cast<const ParserPass&>(*root->subShaders[0]->passes[0]).state, list, set);
        // The parse tree can go at once, since the tests work with the filled pass state alone.
        DestroyParsedShader(root);
    }
};

TEST_F(PassStateDrawTest, EachPropertyKeyGetsItsOwnBlendStateAndUnknownKeysUseTheFirst) {
    PassState state;
    Fill(state, "Blend [_DrawSrc] [_DrawDst]");
    PropertySheet defaults;  // no floats: the key is computed at every draw
    PropertyIdList shaderList(kMemShader);
    state.CollectStateProperties(&defaults, shaderList);
    ASSERT_TRUE(state.keyPerDraw);
    // This first entry was made by InitFromParse from the global properties, before any sheet was
    // applied.
    ASSERT_EQ(state.deviceStates.size(), 1u);

    PropertySheet alpha, opaque;
    alpha.SetFloat(Id("_DrawSrc"), 5);
    alpha.SetFloat(Id("_DrawDst"), 10);
    opaque.SetFloat(Id("_DrawSrc"), 1);
    opaque.SetFloat(Id("_DrawDst"), 0);
    GfxDeviceGLES20& device = OrvexTest::TestDevice();
    // The key argument 0 does not select the first entry while keyPerDraw is set: the sheet's
    // values decide, and a new entry is made for factors 5 and 10.
    state.Apply(0, &alpha, nullptr);
    const BlendStateObject* alphaBlend = device.GetCurrentBlendState();
    EXPECT_EQ(alphaBlend->sourceState.colorSource, kBlendSrcAlpha);
    EXPECT_EQ(alphaBlend->sourceState.colorDest, kBlendOneMinusSrcAlpha);
    state.Apply(0, &opaque, nullptr);
    EXPECT_EQ(device.GetCurrentBlendState()->sourceState.colorSource, kBlendOne);
    EXPECT_NE(device.GetCurrentBlendState(), alphaBlend);
    // One entry from the parse plus one each for the alpha and the opaque sheet.
    EXPECT_EQ(state.deviceStates.size(), 3u);
    // Values seen before find their existing entry, so the list stays at three and the device gets
    // the same blend object back.
    state.Apply(0, &alpha, nullptr);
    EXPECT_EQ(state.deviceStates.size(), 3u);
    EXPECT_EQ(device.GetCurrentBlendState(), alphaBlend);

    // With the key fixed by the material, a key nobody prepared draws with the first entry.
    state.keyPerDraw = false;
    state.Apply(12345, &alpha, nullptr);
    EXPECT_EQ(device.GetCurrentBlendState(), state.deviceStates[0].blend);
}

TEST_F(PassStateDrawTest, BlendingTheDeviceCannotDoIsNotSupported) {
    struct Case {
        const char* commands;
        bool supported;
    };
    // The commands hold literals, so support depends on the operation and the device. The expected
    // result for Max is worked out at run time because devices differ there.
    const Case cases[] = {
        {"Blend SrcAlpha OneMinusSrcAlpha", true},
        {"BlendOp RevSub", true},
        {"BlendOp Max", OrvexTest::TestDevice().GetRenderer() == 11 || GetGraphicsCaps().blendMinMaxExt},
        {"BlendOp LogicalOr", false},
        {"BlendOp Add, LogicalOr", true},  // the alpha operation is not checked for logical operations
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        PassState state;
        Fill(state, c.commands);
        EXPECT_EQ(state.IsSupported(), c.supported);
    }
}

// The source contains a VERTEX section, but it sits in a program declared as "fp" and the pass
// declares no "vp". The shader still counts as supported, so the fallback shows up in the drawn
// pixel and not in IsSupported.
TEST_F(PassStateDrawTest, AFragmentProgramWithoutVertexProgramDrawsWithTheErrorShader) {
    OrvexTest::StartShaderAssets();
    Shader* shader = OrvexTest::MakeShader(OrvexTest::WithES3SubPrograms(
        "Shader \"Draw/FragmentOnly\" { SubShader { Pass { Program \"fp\" { SubProgram \"gles \" { \"!!GLES\n"
        "#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n#endif\n\" } } } } }"));
    ASSERT_TRUE(shader->IsSupported());
    Material* material = Material::CreateMaterial(*shader, 0);
    // The error shader's magenta, not the pass's own green.
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::DrawMaterialQuad(*material), 255, 0, 255, 255));
    // The material was created from the shader, so it is destroyed first.
    OrvexTest::DestroyTestObject(material);
    OrvexTest::DestroyTestObject(shader);
}

}}  // namespace ::ORVEX_FILE_ID
