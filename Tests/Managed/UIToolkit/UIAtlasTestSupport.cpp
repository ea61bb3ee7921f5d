#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/UITestAtlas.h"

namespace { namespace ORVEX_FILE_ID {

std::string TexturedShader(const std::string& name) {
    return OrvexTest::WithES3SubPrograms(
        "Shader \"" + name + "\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} }\n"
        "SubShader { Pass { Cull Off ZTest Always ZWrite Off Blend SrcAlpha OneMinusSrcAlpha\n"
        "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
        "#ifdef VERTEX\nattribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
        "uniform mat4 glstate_matrix_mvp; varying vec4 c; varying vec2 uv;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; c = _glesColor; uv = _glesMultiTexCoord0.xy; }\n#endif\n"
        "#ifdef FRAGMENT\nuniform sampler2D _MainTex; varying lowp vec4 c; varying mediump vec2 uv;\n"
        "void main() { gl_FragColor = texture2D(_MainTex, uv) * c; }\n#endif\n\" } } } } }");
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkitTests {

using UIToolkit::UIAtlas;

void UIAtlasTest::SetUp() {
    UIToolkitTest::SetUp();
    m_Built.emplace();
}

void UIAtlasTest::TearDown() {
    UIToolkitTest::TearDown();
    m_Built.reset();
    SetScreenSize(OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize);
}

void UIAtlasTest::SetScreenSize(int width, int height) {
    GetScreenManager().SetScreenSize(static_cast<float>(width), static_cast<float>(height));
    GetRenderManager().SetWindowRect(Rectf(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

ScriptRef<OrvexEngine::Material> UIAtlasTest::MakeMaterial(const std::string& shaderName) {
    Shader* shader = OrvexTest::MakeShader(ORVEX_FILE_ID::TexturedShader(shaderName));
    KeepForCleanup(*shader);
    auto material = New<OrvexEngine::Material>(ScriptRef<OrvexEngine::Shader>::FromObject(ObjectToScriptingObject(shader)));
    KeepForCleanup(*ScriptingObjectToObject<Material>(material.Get()));
    return material;
}

ScriptRef<UIAtlas> UIAtlasTest::MakeAtlas(const char* name) { return MakeObject(name)->AddComponent<UIAtlas>(); }

ScriptRef<UIAtlas> UIAtlasTest::MakeTestAtlas(const std::string& shaderName) {
    ScriptRef<UIAtlas> atlas = MakeAtlas("TestAtlas");
    ScriptRef<OrvexEngine::Material> material = MakeMaterial(shaderName);
    FillUITestAtlas(*atlas, *ScriptingObjectToObject<Material>(material.Get()), *MakeUITestAtlasTexture(*m_Built));
    return atlas;
}

ScriptRef<OrvexEngine::GameObject> UIAtlasTest::MakePanelObject() {
    ScriptRef<OrvexEngine::GameObject> panel = MakeObject("Panel", MakeObject("Root"));
    panel->AddComponent<UIToolkit::UIPanel>();
    return panel;
}

FilledGeometry Fill(UIToolkit::UIWidget& widget) {
    FilledGeometry g{New<UIToolkit::UIList<OrvexEngine::Vector3>>(), New<UIToolkit::UIList<OrvexEngine::Vector2>>(),
                     New<UIToolkit::UIList<OrvexEngine::Color32>>()};
    widget.OnFill(g.verts, g.uvs, g.cols);
    return g;
}

}  // namespace UIToolkitTests
