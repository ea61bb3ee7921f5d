// Scripts setting material values by name and identifier, choosing shaders and passes, copying
// materials and finding shaders, through the managed Material, MaterialPropertyBlock and Shader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MaterialPropertyBlock.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/ImmediatePassState.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/ScriptPropertyBlock.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Color;
using ManagedMaterial = OrvexEngine::Material;
using ManagedShader = OrvexEngine::Shader;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }
// Compares whole messages and ignores any other lines in the log, so unrelated logging does not
// break a test.
bool Logged(const LogCapture& log, const std::string& text) {
    return std::any_of(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& m) { return m.message == text; });
}
void ExpectColor(Color actual, float r, float g, float b, float a, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.r, r, tolerance);
    EXPECT_NEAR(actual.g, g, tolerance);
    EXPECT_NEAR(actual.b, b, tolerance);
    EXPECT_NEAR(actual.a, a, tolerance);
}

class ManagedMaterialApi : public DrawingTest {
protected:
    // Wraps the fixture's own m_Material, so the managed calls and the direct native checks act on
    // the same material.
    ScriptRef<ManagedMaterial> Handle() { return ScriptRef<ManagedMaterial>::FromObject(ObjectToScriptingObject(m_Material)); }
};

TEST_F(ManagedMaterialApi, NameAndIdentifierFormsReachTheSameProperty) {
    ScriptRef<ManagedMaterial> material = Handle();
    // A name keeps its identifier for as long as it is registered, so scripts can look it up once
    // and reuse it. A null name gives -1 instead of raising.
    const int32_t id = ManagedShader::PropertyToID(Text("_Color"));
    EXPECT_EQ(ManagedShader::PropertyToID(Text("_Color")), id);
    EXPECT_EQ(ManagedShader::PropertyToID(nullptr), -1);
    // Two names not seen before get neighbouring identifiers. This holds only while nothing else
    // registers them or adds a name between the two calls.
    const int32_t first = ManagedShader::PropertyToID(Text("_ScriptOnlyFirst"));
    EXPECT_EQ(ManagedShader::PropertyToID(Text("_ScriptOnlySecond")), first + 1);
    // Each call builds a separate string of 300 characters, so equal identifiers mean that long
    // names too are matched by content.
    EXPECT_EQ(ManagedShader::PropertyToID(Text(std::string(300, 'p').c_str())), ManagedShader::PropertyToID(Text(std::string(300, 'p').c_str())));

    // Writes by name and reads by identifier, then the other way round; either form alone could
    // pass with two separate stores. get_color reads the same _Color property.
    material->SetColor(Text("_Color"), Color{0.25f, 0.5f, 0.75f, 1});
    ExpectColor(material->GetColor(id), 0.25f, 0.5f, 0.75f, 1);
    material->SetColor(id, Color{1, 0, 0, 0.5f});
    ExpectColor(material->GetColor(Text("_Color")), 1, 0, 0, 0.5f);
    ExpectColor(material->get_color(), 1, 0, 0, 0.5f);
    // The vector setter goes the colour way and reads back unchanged in gamma space.
    material->SetVector(Text("_Color"), OrvexEngine::Vector4{0.1f, 0.2f, 0.3f, 0.4f});
    ExpectColor(material->GetColor(id), 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_TRUE(material->HasProperty(Text("_Color")));
    EXPECT_FALSE(material->HasProperty(Text("_Undeclared")));
    // Reading a property the shader does not declare gives zero instead of raising.
    EXPECT_EQ(material->GetFloat(Text("_Undeclared")), 0.0f);
    EXPECT_EQ(material->GetTextureOffset(Text("_Undeclared")).x, 0.0f);
}

TEST_F(ManagedMaterialApi, APassOutsideTheListIsLoggedAndRefused) {
    ScriptRef<ManagedMaterial> material = Handle();
    // Named so that the expected log message can be spelled out in full.
    m_Material->SetName("Lit");
    ASSERT_EQ(material->get_passCount(), 1);
    // With one pass the only valid index is 0, so 1 tests the count itself and -1 the lower end.
    // The capture sits inside the loop so that each round starts with an empty log.
    for (int32_t pass : {1, -1}) {
        SCOPED_TRACE(pass);
        LogCapture log;
        EXPECT_FALSE(material->SetPass(pass));
        EXPECT_TRUE(Logged(log, "Trying to access pass " + std::to_string(pass) + ", but material 'Lit' subshader (0) has only 1 valid passes."));
    }
    RenderTexture& target = MakeTarget();
    // The accepted pass is set inside a target frame, and the immediate pass state is read before
    // that frame ends.
    BeginTargetFrame(target);
    EXPECT_TRUE(material->SetPass(0));
    EXPECT_EQ(GetImmediatePassShader(), m_Material->GetShader());
    EXPECT_NE(GetImmediatePassChannels(), nullptr);
    EndTargetFrame();
}

TEST_F(ManagedMaterialApi, WithoutAShaderTheErrorShaderReadsBack) {
    ScriptRef<ManagedMaterial> material = Handle();
    // Kept both to compare with the replacement and to put back at the end.
    ScriptRef<ManagedShader> own = material->get_shader();
    // Setting null does not make the getter return null: the material falls back to a live shader,
    // and the managed read and the native material agree on which.
    material->set_shader(nullptr);
    ScriptRef<ManagedShader> read = material->get_shader();
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(read));
    EXPECT_NE(read.Object(), own.Object());
    EXPECT_EQ(ScriptingObjectToObject<Shader>(read.Object()), m_Material->GetShader());
    material->set_shader(own);
    EXPECT_EQ(material->get_shader().Object(), own.Object());
}

TEST_F(ManagedMaterialApi, LinearRenderingConvertsColoursAtTheBoundary) {
    // Linear rendering lasts as long as this object, so it covers the whole test.
    ScopedLinearRendering linear;
    ScriptRef<ManagedMaterial> material = Handle();
    const int32_t id = ManagedShader::PropertyToID(Text("_Color"));
    // The setter converts from gamma to linear: ((0.5 + 0.055) / 1.055) ^ 2.4 is about 0.214.
    // Alpha is not a colour value and stays 0.5. The getter converts back, and the two conversions
    // lose a little, hence the wider tolerance.
    material->SetColor(id, Color{0.5f, 0.5f, 0.5f, 0.5f});
    const Vector4f* stored = m_Material->GetProperties()->FindVector(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->x, 0.214f, 1e-3f);
    EXPECT_EQ(stored->w, 0.5f);
    ExpectColor(material->GetColor(id), 0.5f, 0.5f, 0.5f, 0.5f, 1e-5f);

    ScriptRef<OrvexEngine::MaterialPropertyBlock> block = New<OrvexEngine::MaterialPropertyBlock>();
    // A property block converts when the colour is added, so its stored values match those of a
    // material. They are read from the engine block that belongs to the managed object.
    block->AddColor(id, Color{0.5f, 0.5f, 0.5f, 0.5f});
    const float* added = FindScriptPropertyBlock(block.Object())->GetVector(id);
    ASSERT_NE(added, nullptr);
    EXPECT_NEAR(added[0], 0.214f, 1e-3f);
    EXPECT_EQ(added[3], 0.5f);
}

TEST_F(ManagedMaterialApi, CopiesAreIndependentAndCopyingFromNullIsLogged) {
    ScriptRef<ManagedMaterial> material = Handle();
    material->SetColor(Text("_Color"), Color{0, 1, 0, 1});
    ScriptRef<ManagedMaterial> copy = New<ManagedMaterial>(material);
    // The constructor creates a second native material, which the fixture has to be told about to
    // clean it up.
    KeepForCleanup(*ScriptingObjectToObject<Material>(copy.Object()));
    EXPECT_EQ(copy->get_shader().Object(), material->get_shader().Object());
    // Only the copy turns blue; the original must stay green, which shows that no property storage
    // is shared.
    copy->SetColor(Text("_Color"), Color{0, 0, 1, 1});
    ExpectColor(material->get_color(), 0, 1, 0, 1);
    LogCapture log;
    // A null source is logged and leaves the copy blue; the same call with a real source then
    // turns it green.
    copy->CopyPropertiesFromMaterial(nullptr);
    EXPECT_TRUE(Logged(log, "Trying to copy properties from null material."));
    ExpectColor(copy->get_color(), 0, 0, 1, 1);
    copy->CopyPropertiesFromMaterial(material);
    ExpectColor(copy->get_color(), 0, 1, 0, 1);
}

TEST_F(ManagedMaterialApi, FormerShaderNamesFindTheCurrentShader) {
    Shader* shader = MakeShader("Shader \"Transparent/Diffuse\" { SubShader { Pass { } } }");
    // Only the current name is registered here, so "Alpha/Diffuse" can be found only by
    // translating the former name to the new one.
    TestScriptMapper().AddShader(shader, "Transparent/Diffuse");
    EXPECT_EQ(ManagedShader::Find(Text("Alpha/Diffuse")).Object(), ObjectToScriptingObject(shader));
    EXPECT_EQ(ManagedShader::Find(Text("Transparent/Diffuse")).Object(), ObjectToScriptingObject(shader));
    // Names are matched with case. A failed search gives an object that tests as false, not an
    // exception.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(ManagedShader::Find(Text("transparent/diffuse"))));
    DestroyTestObject(shader);
}

TEST_F(ManagedMaterialApi, APropertyBlockWithoutItsEngineBlockRaises) {
    ScriptRef<OrvexEngine::MaterialPropertyBlock> block = New<OrvexEngine::MaterialPropertyBlock>();
    block->Clear();
    block->AddColor(1, Color{1, 1, 1, 1});
    // One AddColor after Clear makes exactly one property.
    EXPECT_EQ(FindScriptPropertyBlock(block.Object())->GetProperties().size(), 1u);
    // Finalize removes the engine block while the managed object lives on, so the lookup finds
    // nothing and the next call has to raise.
    block->Finalize();
    EXPECT_EQ(FindScriptPropertyBlock(block.Object()), nullptr);
    const std::string raised = RaisedMessage([&] { block->Clear(); });
    // The start of the message and the mention of GetRef are checked apart, leaving the text
    // between them open.
    EXPECT_EQ(raised.rfind("NullReferenceException", 0), 0u);
    EXPECT_NE(raised.find("GetRef"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
