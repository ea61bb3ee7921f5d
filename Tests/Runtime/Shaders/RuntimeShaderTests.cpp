// Sub-shader selection, tags, support checks and pruning of runtime shaders built from texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A complete pass text whose only content is the light mode tag, ready to be joined into a
// sub-shader.
std::string LightModePass(const char* mode) { return std::string("Pass { Tags { \"LightMode\" = \"") + mode + "\" } }"; }

// Shaders made through the fixture belong to it and are destroyed in TearDown, so a test must not
// destroy them itself.
class RuntimeShaderTest : public testing::Test {
protected:
    void SetUp() override { StartShaderAssets(); }
    void TearDown() override {
        for (Shader* shader : m_Shaders) DestroyTestObject(shader);
    }
    Shader& Make(const std::string& text) {
        m_Shaders.push_back(MakeShader(text));
        return *m_Shaders.back();
    }
    // The result belongs to its shader, and a reload replaces it. Fetch it again after a reload
    // instead of keeping the reference.
    Quillet::RuntimeShader& Runtime(const std::string& text) { return *Make(text).GetRuntimeShader(); }

    std::vector<Shader*> m_Shaders;
};

TEST_F(RuntimeShaderTest, TheFirstSubShaderWithinTheLevelOfDetailBecomesActive) {
    Shader& shader = Make("Shader \"Lod\" { SubShader { LOD 300 Pass { } } SubShader { LOD 200 Pass { } } "
                          "SubShader { LOD 100 Pass { } } }");
    ASSERT_TRUE(shader.IsSupported());
    EXPECT_EQ(shader.GetActiveSubShaderIndex(), 0);
    // The sub-shaders are tried in order: 300 is above 250, 200 fits, so index 1 is taken.
    shader.SetMaximumLOD(250);
    EXPECT_EQ(shader.GetActiveSubShaderIndex(), 1);
    shader.SetMaximumLOD(50);
    EXPECT_EQ(shader.GetActiveSubShaderIndex(), 0);  // nothing eligible

    // -1 removes the shader's own limit, which lets the global one decide: only the 100 is within
    // 150.
    shader.SetMaximumLOD(-1);
    Shader::SetGlobalMaximumLOD(150);
    EXPECT_EQ(shader.GetActiveSubShaderIndex(), 2);
    // The global limit is static and would also hold back the shaders of later tests.
    Shader::SetGlobalMaximumLOD(INT_MAX);
    EXPECT_EQ(shader.GetActiveSubShaderIndex(), 0);
}

// A level of detail a script gave one shader outlives the reparse of every shader that a context
// loss brings: the new runtime shader took the global limit, and the shader drew its costliest
// sub-shader again.
TEST_F(RuntimeShaderTest, AShadersOwnLevelOfDetailOutlivesTheReloadOfAllShaders) {
    Shader& limited = Make("Shader \"Lod\" { SubShader { LOD 300 Pass { } } SubShader { LOD 200 Pass { } } }");
    Shader& unlimited = Make("Shader \"Lod2\" { SubShader { LOD 300 Pass { } } SubShader { LOD 200 Pass { } } }");
    limited.SetMaximumLOD(250);
    ASSERT_EQ(limited.GetActiveSubShaderIndex(), 1);
    // The second round checks that the limit is carried over from a runtime shader that was itself
    // made by a reload.
    for (int reload = 0; reload < 2; ++reload) {
        Shader::ReloadAllShaders();
        EXPECT_EQ(limited.GetRuntimeShader()->GetMaximumLOD(), 250) << "reload " << reload;
        EXPECT_EQ(limited.GetActiveSubShaderIndex(), 1) << "reload " << reload;
        // The shader without a limit is the control: it has to keep its first sub-shader.
        EXPECT_EQ(unlimited.GetActiveSubShaderIndex(), 0) << "reload " << reload;
    }
    // A limit that was taken back must not return with the reload.
    limited.SetMaximumLOD(-1);
    Shader::ReloadAllShaders();
    EXPECT_EQ(limited.GetActiveSubShaderIndex(), 0);
}

// A shader that another names as its fallback is parsed when that other one is, before its own
// turn in the reload comes: the second parse of its turn took the limit as none.
TEST_F(RuntimeShaderTest, AFallbackShadersOwnLevelOfDetailOutlivesTheReloadOfAllShaders) {
    // The first shader below is made before its fallback is registered, so the capture takes the
    // notice that it was not found.
    ConsoleCapture console;
    // Holds the rest of a shader text, closing brace included; only the opening with the name is
    // put in front of it.
    const std::string dependent = "SubShader { LOD 400 Pass { } } Fallback \"Test/LimitedFallback\" }";
    // One shader made before the fallback and one after: one of them comes first in the reload.
    Make("Shader \"Test/BeforeFallback\" { " + dependent);
    Shader& limited = Make("Shader \"Test/LimitedFallback\" { SubShader { LOD 300 Pass { } } "
                           "SubShader { LOD 200 Pass { } } }");
    // Fallbacks are looked up by name through the script mapper, so without this entry the reload
    // would not parse the limited shader on behalf of another.
    TestScriptMapper().AddShader(&limited, "Test/LimitedFallback");
    Make("Shader \"Test/AfterFallback\" { " + dependent);
    limited.SetMaximumLOD(250);
    ASSERT_EQ(limited.GetActiveSubShaderIndex(), 1);
    Shader::ReloadAllShaders();
    EXPECT_EQ(limited.GetRuntimeShader()->GetMaximumLOD(), 250);
    EXPECT_EQ(limited.GetActiveSubShaderIndex(), 1);
}

TEST_F(RuntimeShaderTest, EachRenderPathTakesTheFirstSubShaderThatServesItUnlessAnEarlierPathChoseEarlier) {
    // An entry of paths is the sub-shader chosen for that render path, or -1 for none. The mask
    // has bit n set when sub-shader 0 serves path n.
    struct Case {
        std::string body;
        int paths[4];
        int firstMask;
    };
    // In the first row ForwardBase serves path 2, so the mask is 1 << 2 = 4, and path 0 may still
    // take sub-shader 1 because only earlier paths can block it. In the third row path 1 has
    // already chosen sub-shader 0, so path 3 gets nothing from the later PrePassBase. Plain passes
    // serve paths 0 and 2, mask 1 + 4 = 5. The last row also shows that the case of the tag value
    // does not matter.
    const Case cases[] = {
        {"SubShader { " + LightModePass("ForwardBase") + " } SubShader { " + LightModePass("Vertex") + " }",
         {1, -1, 0, -1}, 4},
        {"SubShader { " + LightModePass("Vertex") + LightModePass("ForwardBase") + " }", {0, -1, 0, -1}, 5},
        {"SubShader { " + LightModePass("VertexLM") + " } SubShader { " + LightModePass("PrePassBase") + " }",
         {-1, 0, -1, -1}, 2},
        {"SubShader { Pass { } Pass { } }", {0, -1, 0, -1}, 5},
        {"SubShader { " + LightModePass("vertexlmrgbm") + LightModePass("PrePassFinal") + " }", {-1, 0, -1, 0}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Quillet::RuntimeShader& runtime = Runtime("Shader \"Paths\" { " + c.body + " }");
        for (int path = 0; path < Quillet::kRenderPathCount; ++path) EXPECT_EQ(runtime.GetPathSubShader(path), c.paths[path]);
        EXPECT_EQ(runtime.GetSubShader(0).GetRenderPathMask(), c.firstMask);
    }
}

TEST_F(RuntimeShaderTest, APassWithoutLightModeIsVertexLitWhenItHasLighting) {
    // Lighting On alone makes the untagged pass a vertex-lit one, which narrows its sub-shader to
    // path 0, mask 1.
    const Quillet::RuntimeShader& lit = Runtime("Shader \"Lit\" { SubShader { Pass { Lighting On } } }");
    EXPECT_EQ(lit.GetSubShader(0).GetPass(0)->GetLightMode(), Quillet::kLightModeVertex);
    EXPECT_EQ(lit.GetSubShader(0).GetRenderPathMask(), 1);
    const Quillet::RuntimeShader& unlit = Runtime("Shader \"Unlit\" { SubShader { Pass { } } }");
    EXPECT_EQ(unlit.GetSubShader(0).GetPass(0)->GetLightMode(), Quillet::kLightModeAlways);

    LogCapture log;
    // An unknown mode is reported but does not reject the shader: the pass is treated like an
    // unlit one without a tag.
    const Quillet::RuntimeShader& odd = Runtime("Shader \"Odd\" { SubShader { " + LightModePass("Sideways") + " } }");
    EXPECT_EQ(odd.GetSubShader(0).GetPass(0)->GetLightMode(), Quillet::kLightModeAlways);
    ASSERT_FALSE(log.Get().empty());
    EXPECT_EQ(log.Get()[0].message, "Invalid lightMode: Sideways");
}

TEST_F(RuntimeShaderTest, QueueTagsNameAQueueWithAnOptionalOffset) {
    struct Case {
        const char* text;
        bool understood;
        int queue;
    };
    // The offset is added to the named queue's number, so Transparent-100 is 3000 - 100 = 2900,
    // and the case of the name is ignored. A bare number, a sign without digits and a shortened
    // name are refused.
    const Case cases[] = {{"Geometry+1", true, 2001}, {"Transparent-100", true, 2900}, {"Overlay", true, 4000},
                          {"background", true, 1000}, {"AlphaTest+0", true, 2450}, {"3000", false, 7},
                          {"Geometry+", false, 7},    {"Geo", false, 7}};
    for (const Case& c : cases) {
        // 7 is no queue of the table, so finding it afterwards proves that a refused text leaves
        // the output alone.
        int queue = 7;
        EXPECT_EQ(Quillet::ParseRenderQueueName(c.text, queue), c.understood) << c.text;
        EXPECT_EQ(queue, c.queue) << c.text;
    }

    const Quillet::RuntimeShader& transparent =
        Runtime("Shader \"Queue\" { SubShader { Tags { \"Queue\" = \"transparent+1\" } Pass { } } }");
    EXPECT_EQ(transparent.GetRenderQueue(), 3001);
    EXPECT_EQ(transparent.GetSubShaderQueue(0), 3001);

    LogCapture log;
    const Quillet::RuntimeShader& unknown = Runtime("Shader \"Queue\" { SubShader { Tags { \"Queue\" = \"Foo\" } Pass { } } }");
    // The shader falls back to 2000, while the sub-shader keeps -1, so a queue it did not set can
    // be told from a real one.
    EXPECT_EQ(unknown.GetRenderQueue(), 2000);
    EXPECT_EQ(unknown.GetSubShader(0).GetOwnQueue(), -1);
    ASSERT_FALSE(log.Get().empty());
    EXPECT_EQ(log.Get()[0].message, "Undefined Queue: 'Foo'");
}

TEST_F(RuntimeShaderTest, ShadowTagsAndTheShadowPasses) {
    // The passes are numbered in text order: 0 plain, 1 collector, 2 caster. The two tags are
    // spelled True and true, and both count as set.
    const Quillet::RuntimeShader& runtime =
        Runtime("Shader \"Shadows\" { SubShader { Tags { \"ForceNoShadowCasting\" = \"True\" \"IgnoreProjector\" = "
                "\"true\" } Pass { } " +
                LightModePass("ShadowCollector") + LightModePass("ShadowCaster") + " } }");
    const Quillet::SubShader& subShader = runtime.GetSubShader(0);
    // The tag forbids casting although a caster pass exists; the pass is still found by its index.
    EXPECT_FALSE(subShader.CanCastShadows());
    EXPECT_EQ(subShader.GetShadowCasterPass(), 2);
    EXPECT_EQ(subShader.GetShadowCollectorPass(), 1);
    EXPECT_TRUE(runtime.GetIgnoreProjector());
    EXPECT_TRUE(Quillet::IsShadowPass(*subShader.GetPass(2)));
    EXPECT_FALSE(Quillet::IsShadowPass(*subShader.GetPass(0)));
}

TEST_F(RuntimeShaderTest, AnUnsupportedLightmapPassVanishesAndAnyOtherDropsItsSubShader) {
    ConsoleCapture console;
    // A blend operation the test device does not support, which makes any pass that contains it
    // unsupported.
    const std::string unsupported = "BlendOp LogicalCopy";
    const Quillet::RuntimeShader& rgbm = Runtime(
        "Shader \"Rgbm\" { SubShader { Pass { Tags { \"LightMode\" = \"VertexLMRGBM\" } " + unsupported + " } Pass { } } }");
    ASSERT_EQ(rgbm.GetSubShaderCount(), 1);
    // The lightmap pass alone is removed, and its sub-shader goes on with the plain pass.
    EXPECT_EQ(rgbm.GetSubShader(0).GetPassCount(), 1);
    EXPECT_EQ(rgbm.GetSubShader(0).GetValidPassCount(), 1);

    const Quillet::RuntimeShader& dropped =
        Runtime("Shader \"Dropped\" { SubShader { Pass { " + unsupported + " } } SubShader { LOD 7 Pass { } } }");
    ASSERT_EQ(dropped.GetSubShaderCount(), 1);
    // The survivor moves up to index 0, so its level of detail of 7 is what identifies it.
    EXPECT_EQ(dropped.GetSubShader(0).GetLOD(), 7);
    EXPECT_NE(console.Text().find("WARNING: Shader Unsupported: 'Dropped' - Pass '' shader state not supported\n"),
              std::string::npos);
}

TEST_F(RuntimeShaderTest, AnUnsupportedShadowPassBeforeTheLastPassLeavesEveryDrawingPassInPlace) {
    ConsoleCapture console;
    // In the text the unsupported caster comes first, then a blue pass, then a red one.
    Shader& shader = Make(ColorShader(
        "ShadowFirst", "SubShader { Pass { Tags { \"LightMode\" = \"ShadowCaster\" } BlendOp LogicalCopy } " +
                           FixedColorPass("vec4(0.0, 0.0, 1.0, 1.0)") + ColorPass() + " }"));
    ASSERT_TRUE(shader.IsSupported());
    const Quillet::SubShader& subShader = shader.GetRuntimeShader()->GetSubShader(0);
    // The caster is moved behind the drawing passes instead of being removed: three passes in all,
    // with the first two valid. Drawing code can therefore count up to the valid number without
    // meeting it.
    EXPECT_EQ(subShader.GetPassCount(), 3);
    ASSERT_EQ(subShader.GetValidPassCount(), 2);
    EXPECT_FALSE(Quillet::IsShadowPass(*subShader.GetPass(0)));
    EXPECT_FALSE(Quillet::IsShadowPass(*subShader.GetPass(1)));
    EXPECT_TRUE(Quillet::IsShadowPass(*subShader.GetPass(2)));

    Material* material = Material::CreateMaterial(shader, 0);
    EXPECT_EQ(material->GetPassCount(), 2);
    // Blue before red shows that the drawing passes kept their text order when the caster moved.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*material, 0), 0, 0, 255, 255));
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*material, 1), 255, 0, 0, 255));
    // The fixture tracks only shaders, so the material is destroyed here, before its shader.
    DestroyTestObject(material);
}

TEST_F(RuntimeShaderTest, FallbackSubShadersComeBehindTheOwnAndArePrunedLikeThem) {
    Shader& fallback = Make("Shader \"Test/Fallback\" { SubShader { LOD 11 Pass { BlendOp LogicalCopy } } "
                            "SubShader { LOD 12 Pass { } } }");
    // Registered before the dependent shader is made, because the fallback is resolved while that
    // one is parsed.
    TestScriptMapper().AddShader(&fallback, "Test/Fallback");
    ConsoleCapture console;
    Shader& shader = Make("Shader \"WithFallback\" { SubShader { LOD 10 Pass { } } Fallback \"Test/Fallback\" }");
    const Quillet::RuntimeShader& runtime = *shader.GetRuntimeShader();
    // The own 10 comes first. Of the fallback's two, 11 is dropped as unsupported, which leaves 10
    // and 12.
    ASSERT_EQ(runtime.GetSubShaderCount(), 2);
    EXPECT_EQ(runtime.GetSubShader(0).GetLOD(), 10);
    EXPECT_EQ(runtime.GetSubShader(1).GetLOD(), 12);
    // The pass is shared, not copied. It is at index 0 in the fallback, whose own unsupported
    // sub-shader was dropped as well.
    EXPECT_EQ(runtime.GetSubShader(1).GetPass(0), fallback.GetRuntimeShader()->GetSubShader(0).GetPass(0));
    // The fallback is recorded as a dependency, so the link between the two shaders is kept on the
    // asset too.
    ASSERT_EQ(shader.GetDependencies().size(), 1u);
    EXPECT_EQ(shader.GetDependencies()[0].GetInstanceID(), fallback.GetInstanceID());

    // A fallback that cannot be found gives a message naming both shaders.
    Make("Shader \"Lost\" { SubShader { Pass { } } Fallback \"Test/Nowhere\" }");
    EXPECT_NE(console.Text().find("Shader 'Lost': fallback shader 'Test/Nowhere' not found\n"), std::string::npos);
}

TEST_F(RuntimeShaderTest, UsePassBorrowsThePassesOfThatNameFromTheFirstSubShader) {
    Shader& source = Make("Shader \"Test/Source\" { SubShader { Pass { Name \"Base\" } Pass { Name \"Other\" } "
                          "Pass { Name \"Base\" } } }");
    TestScriptMapper().AddShader(&source, "Test/Source");
    const Quillet::SubShader& first = source.GetRuntimeShader()->GetSubShader(0);
    const Quillet::RuntimeShader& borrower =
        Runtime("Shader \"Borrower\" { SubShader { UsePass \"Test/Source/BASE\" } }");
    ASSERT_EQ(borrower.GetSubShaderCount(), 1);
    // Two passes carry the name, at 0 and 2; both are borrowed in their order and Other is left
    // out.
    ASSERT_EQ(borrower.GetSubShader(0).GetPassCount(), 2);
    EXPECT_EQ(borrower.GetSubShader(0).GetPass(0), first.GetPass(0));
    EXPECT_EQ(borrower.GetSubShader(0).GetPass(1), first.GetPass(2));
    // One reference is held by the source and one by the borrower, so the pass stays alive as long
    // as either of them does.
    EXPECT_EQ(first.GetPass(0)->GetRefCount(), 2);

    // Pass names are stored upper-cased; a lower-case pass part finds nothing and drops the sub-shader.
    const Quillet::RuntimeShader& missing =
        Runtime("Shader \"Missing\" { SubShader { UsePass \"Test/Source/base\" } SubShader { LOD 3 Pass { } } }");
    ASSERT_EQ(missing.GetSubShaderCount(), 1);
    // The level of detail shows that the second sub-shader is the one that remained.
    EXPECT_EQ(missing.GetSubShader(0).GetLOD(), 3);

    ConsoleCapture console;
    // With nothing before the slash there is no shader to borrow from. The only sub-shader is
    // lost, and with it the support of the whole shader.
    Shader& unsplit = Make("Shader \"Unsplit\" { SubShader { UsePass \"/BASE\" } }");
    EXPECT_FALSE(unsplit.IsSupported());
}

}}  // namespace ::ORVEX_FILE_ID
