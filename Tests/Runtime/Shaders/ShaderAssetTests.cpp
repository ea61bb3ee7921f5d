// The shader asset: parsing into a runtime shader, the error-shader fallback, its stored form
// and the system-wide operations over every loaded shader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/ScriptingDestroy.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/ImmediatePassState.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Holds the one shader and one material that most tests need; a test that makes further objects
// destroys them itself.
class ShaderAssetTest : public testing::Test {
protected:
    void SetUp() override { StartShaderAssets(); }
    void TearDown() override {
        // The material goes before the shader it draws with. Either may still be null here if a
        // test stopped early or never made one.
        DestroyTestObject(m_Material);
        DestroyTestObject(m_Shader);
    }

    Shader* m_Shader = nullptr;
    Material* m_Material = nullptr;
};

TEST_F(ShaderAssetTest, ATextBuildsARuntimeShaderWhosePassDraws) {
    m_Shader = MakeShader(ColorShader("Test/Red", "SubShader { " + ColorPass() + " }"));
    ASSERT_TRUE(m_Shader->IsSupported());
    EXPECT_STREQ(m_Shader->GetName(), "Test/Red");
    EXPECT_EQ(m_Shader->GetScriptClassName(), "Test/Red");
    // The material is given no name of its own; the next line shows that it takes the shader's.
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    EXPECT_STREQ(m_Material->GetName(), "Test/Red");
    // The plain ColorPass draws red, so this pixel proves that the parsed pass ran and not the
    // error shader, which draws magenta.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*m_Material), 255, 0, 0, 255));
}

TEST_F(ShaderAssetTest, AnUnusableTextFallsBackToTheErrorShader) {
    // Without an error shader in place there would be nothing to fall back on, and the checks
    // below would mean little.
    ASSERT_NE(Shader::GetDefault(), nullptr);
    // Must be in place before MakeShader, because the text is parsed inside that call and the
    // warning is logged there.
    ConsoleCapture console;
    m_Shader = MakeShader(ColorShader("Test/Logical", "SubShader { " + ColorPass("BlendOp LogicalCopy") + " }"));
    EXPECT_FALSE(m_Shader->IsSupported());
    // The same pointer, not a copy: a shader that fell back shares the error shader's runtime
    // shader. It still keeps the name from its own text, as the next check shows.
    EXPECT_EQ(m_Shader->GetRuntimeShader(), Shader::GetDefaultRuntimeShader());
    EXPECT_STREQ(m_Shader->GetName(), "Test/Logical");
    EXPECT_NE(console.Text().find("WARNING: Shader Unsupported: 'Test/Logical' - Setting to default shader.\n"),
              std::string::npos);
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*m_Material), 255, 0, 255, 255));

    // A later usable text parses again.
    m_Shader->SetScript(ColorShader("Test/Logical", "SubShader { " + ColorPass() + " }"));
    EXPECT_TRUE(m_Shader->IsSupported());
    // The material was made while the shader stood on the error shader, so it is handed the shader
    // again after the new parse.
    m_Material->SetShader(m_Shader);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*m_Material), 255, 0, 0, 255));
}

TEST_F(ShaderAssetTest, TheErrorShaderComesFromTheBuiltinResources) {
    Shader* error = Shader::GetDefault();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->GetName(), "Hidden/InternalErrorShader");
    // The error shader's own runtime shader is the very one that other shaders share when they
    // fall back.
    EXPECT_EQ(error->GetRuntimeShader(), Shader::GetDefaultRuntimeShader());
    EXPECT_NE(FindBuiltinShaderText(kDiffuseShaderResourceName), nullptr);
    // An unknown resource name answers null and does not fall back on some other text.
    EXPECT_EQ(FindBuiltinShaderText("Nothing.shader"), nullptr);
}

// Finding every shader hands scripts the error shader too. Destroyed, it could not be read again
// from the built-in resources: every later lookup logged an error, and a shader that falls back
// fell back on nothing. A script may destroy it neither at once nor later.
TEST_F(ShaderAssetTest, AScriptCannotDestroyTheErrorShader) {
    Shader* error = Shader::GetDefault();
    ASSERT_NE(error, nullptr);
    const int errorID = error->GetInstanceID();
    SetIsWorldPlaying(true);
    ConsoleCapture console;
    ScriptingDestroyImmediate(error);
    ScriptingDestroy(error, 0.0f);
    // The flag is global, so it is put back before the first ASSERT, which would leave the test at
    // once on failure and carry the playing state into later tests.
    SetIsWorldPlaying(false);
    // The ID must still lead to the same object: neither destroyed nor replaced by a new one.
    ASSERT_EQ(Object::IDToPointer(errorID), error);
    EXPECT_EQ(Shader::GetDefault(), error);
    const std::string refusal = "Destroying the built-in resource Shader 'Hidden/InternalErrorShader' is not permitted";
    const std::string& text = console.Text();
    const size_t first = text.find(refusal);
    ASSERT_NE(first, std::string::npos) << text;
    // Each of the two calls must log its own refusal. The search goes on behind the end of the
    // first match, so one message cannot count for both.
    EXPECT_NE(text.find(refusal, first + refusal.size()), std::string::npos) << text;
    // Beyond surviving, the error shader must still serve: a new unusable text has to fall back on
    // it and draw magenta.
    m_Shader = MakeShader(ColorShader("Test/Logical", "SubShader { " + ColorPass("BlendOp LogicalCopy") + " }"));
    EXPECT_EQ(m_Shader->GetRuntimeShader(), Shader::GetDefaultRuntimeShader());
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*m_Material), 255, 0, 255, 255));
}

TEST_F(ShaderAssetTest, AWrittenShaderReadsBackBakedWithItsDependencies) {
    m_Shader = MakeShader(ColorShader("Test/Stored", "SubShader { " + ColorPass() + " }"));
    Shader* other = MakeShader(ColorShader("Test/Other", "SubShader { " + ColorPass() + " }"));
    // The text names no other shader, so the dependency is put in by hand to give the stored list
    // an entry.
    m_Shader->GetDependencies().push_back(PPtr<Shader>(other));
    // The shader made from text is not baked, while the one read back below is: the flag tells the
    // two origins apart.
    EXPECT_FALSE(m_Shader->GetShaderIsBaked());
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*m_Shader);

    // Created deferred, so the data can be checked as it was read; FinishLoad below completes the
    // object.
    Shader* read = static_cast<Shader*>(Object::Produce(kClassShader, 0, kMemShader, kCreateDeferred));
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(*read, bytes);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_TRUE(read->GetShaderIsBaked());
    ASSERT_EQ(read->GetDependencies().size(), 1u);
    // The reference is stored without the other shader's content, so that shader has to stay alive
    // until the checks are done.
    EXPECT_EQ(read->GetDependencies()[0].GetInstanceID(), other->GetInstanceID());
    EXPECT_EQ(read->GetScript(), m_Shader->GetScript());
    // Written before FinishLoad, so the comparison covers just what was read. The bytes must agree
    // even though one shader is baked and the other is not.
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(*read);
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // Completes the deferred load; after it the shader must have a usable runtime shader built
    // from the stored text.
    read->FinishLoad(kAwakeFromRead);
    EXPECT_TRUE(read->IsSupported());
    EXPECT_STREQ(read->GetName(), "Test/Stored");
    // The fixture does not know these two, so the test destroys them itself.
    DestroyTestObject(read);
    DestroyTestObject(other);
}

TEST_F(ShaderAssetTest, LightModePassesAreFoundInAnySubShaderIgnoringCase) {
    // The first sub-shader has a plain pass and the second the caster, its tag value written all
    // in lower case. A search that kept to the active sub-shader, or compared case, would miss it.
    m_Shader = MakeShader(ColorShader("Test/Caster", "SubShader { " + ColorPass() + " } SubShader { " +
                                                         ColorPass("Tags { \"LightMode\" = \"shadowcaster\" }") + " }"));
    ASSERT_TRUE(m_Shader->IsSupported());
    const Quillet::RuntimeShader& runtime = *m_Shader->GetRuntimeShader();
    // Confirms that sub-shader 0 is the active one, so the caster found next really comes from
    // outside it.
    EXPECT_EQ(runtime.GetActiveSubShaderIndex(), 0);
    EXPECT_EQ(m_Shader->GetShadowCasterPass(), runtime.GetSubShader(1).GetPass(0));
    // No pass has the collector's light mode, and the answer is null, not the caster or some other
    // pass.
    EXPECT_EQ(m_Shader->GetShadowCollectorPass(), nullptr);
    // For both indexes, 0 and 1, the pass to use is the single caster of sub-shader 1.
    EXPECT_EQ(m_Shader->GetShadowCasterPassToUse(0), runtime.GetSubShader(1).GetPass(0));
    EXPECT_EQ(m_Shader->GetShadowCasterPassToUse(1), runtime.GetSubShader(1).GetPass(0));
}

TEST_F(ShaderAssetTest, UnloadingAndReparsingEveryShaderKeepsTheErrorShader) {
    m_Shader = MakeShader(ColorShader("Test/Reload", "SubShader { " + ColorPass() + " }"));
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    Shader* error = Shader::GetDefault();
    // Kept to compare after each step: the error shader's runtime shader must be neither dropped
    // by the unload nor replaced by the reparse.
    Quillet::RuntimeShader* errorRuntime = error->GetRuntimeShader();
    dynamic_array<int> shaders(kMemShader);
    Shader::UnloadAllShaders(shaders);
    EXPECT_TRUE(m_Shader->IsUnparsed());
    // An unloaded shader has no runtime shader at all, which sets it apart from one that fell back
    // and shares the default.
    EXPECT_EQ(m_Shader->GetRuntimeShader(), nullptr);
    EXPECT_EQ(error->GetRuntimeShader(), errorRuntime);
    // Takes the same list that was passed to the unload, so the two calls belong together as a
    // pair.
    Shader::ReparseAllShaders(shaders);
    EXPECT_TRUE(m_Shader->IsSupported());
    EXPECT_EQ(error->GetRuntimeShader(), errorRuntime);
    // The material was made before the unload and is not given its shader again, yet it must draw
    // red through the newly parsed runtime shader.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*m_Material), 255, 0, 0, 255));
}

TEST_F(ShaderAssetTest, AQueuedFallbackSwitchesTheShaderToTheErrorShaderOnce) {
    Shader::ApplyQueuedFallbacks();  // nothing queued: nothing happens
    m_Shader = MakeShader(ColorShader("Test/Failing", "SubShader { " + ColorPass() + " }"));
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    Shader::QueueFallbackToDefault(m_Shader);
    // Neither the error shader nor null may have any effect in the queue. If the error shader were
    // switched too, the runtime shader that every fallback shares would be at risk.
    Shader::QueueFallbackToDefault(Shader::GetDefault());
    Shader::QueueFallbackToDefault(nullptr);
    // Queueing only makes a note: the shader keeps its own runtime shader until
    // ApplyQueuedFallbacks runs.
    EXPECT_TRUE(m_Shader->IsSupported());
    Shader::ApplyQueuedFallbacks();
    EXPECT_FALSE(m_Shader->IsSupported());
    EXPECT_NE(Shader::GetDefault()->GetRuntimeShader(), nullptr);
    // The material that existed before the switch follows its shader and now draws magenta.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*m_Material), 255, 0, 255, 255));
}

// What a set pass leaves for immediate drawing outlives the runtime shader it came from: a queued
// fallback (or a reparse) deletes that before the script draws.
TEST_F(ShaderAssetTest, TheImmediatePassChannelsOutliveTheirRuntimeShader) {
    m_Shader = MakeShader(ColorShader("Test/Immediate", "SubShader { " + ColorPass() + " }"));
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    const ChannelBindingSet* channels = m_Material->SetPass(0, 0);
    ASSERT_NE(channels, nullptr);
    // Copied by value, because the fallback below deletes the runtime shader and the channels
    // pointer must not be read after that.
    const ChannelBindingSet expected = *channels;
    SetImmediatePassState(m_Shader, channels);
    Shader::QueueFallbackToDefault(m_Shader);
    Shader::ApplyQueuedFallbacks();
    ASSERT_NE(GetImmediatePassChannels(), nullptr);
    // Compares contents, not addresses: the state has to hold its own copy, equal to what the pass
    // gave.
    EXPECT_EQ(*GetImmediatePassChannels(), expected);
    // Clears the state so that later tests do not start with this shader's channels.
    SetImmediatePassState(nullptr, nullptr);
    EXPECT_EQ(GetImmediatePassChannels(), nullptr);
}

// The device forgets the program a set pass left current when that program goes with its runtime
// shader (a queued fallback, a reparse, the shader destroyed): the next draw without a pass of its
// own, an immediate one, applied the freed program's parameters.
TEST_F(ShaderAssetTest, TheDeviceForgetsAProgramDeletedAfterItsPassWasSet) {
    m_Shader = MakeShader(ColorShader("Test/Forgotten", "SubShader { " + ColorPass() + " }"));
    m_Material = Material::CreateMaterial(*m_Shader, 0);
    ASSERT_NE(m_Material->SetPass(0, 0), nullptr);
    GfxDevice& device = GetGfxDevice();
    // Makes sure the set pass left a program current; otherwise the false expected after the
    // fallback would prove nothing.
    ASSERT_TRUE(device.IsShaderActive());
    Shader::QueueFallbackToDefault(m_Shader);
    // Deletes the runtime shader together with its program while that program is still the
    // device's current one.
    Shader::ApplyQueuedFallbacks();
    EXPECT_FALSE(device.IsShaderActive());
    // Draws with no pass set since the program went. No pixel is read back: the draw only has to
    // get through without using the deleted program.
    device.ImmediateBegin(kPrimitiveTriangles);
    for (float x : {0.0f, 1.0f, 0.0f}) device.ImmediateVertex(x, x == 0.0f ? 0.0f : 1.0f, 0.0f);
    device.ImmediateEnd();
}

}}  // namespace ::ORVEX_FILE_ID
