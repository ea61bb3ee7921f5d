/*
 * Makes materials of one flat tint shader, puts them on objects and reads back the colour they
 * draw, so a test can check what a behaviour wrote to a material. MakeTinted records each material
 * in m_Tinted, GiveTinted builds on it, and TearDown destroys them all before the base fixture is
 * taken down. The references handed out are therefore valid only within one test.
 */
#include "Tests/Managed/SecondaryScripts/TintedDrawingFixture.h"

#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// The fragment program outputs the tint's rgb with alpha fixed at 1, so the tint's own alpha never
// shows in the drawn pixel. The textures and _Blend are declared as properties but do not affect
// the colour.
constexpr const char* kTintedShader = R"(Shader "Test/Tinted" {
Properties {
_TintColor ("Tint", Color) = (0, 0, 0, 0)
_MainTex ("Base", 2D) = "white" {}
_DetailTex ("Detail", 2D) = "white" {}
_Blend ("Blend", Float) = 0
}
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _TintColor;
void main() { gl_FragColor = vec4(_TintColor.rgb, 1.0); }
#endif
" } } } }
})";

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

void TintedDrawingTest::SetUp() { DrawingTest::SetUp(); }

void TintedDrawingTest::TearDown() {
    for (Material* material : m_Tinted) Object::DestroySingleObject(material);
    m_Tinted.clear();
    DrawingTest::TearDown();
}

Material& TintedDrawingTest::MakeTinted() {
    // One shader for the executable: the shader assets' clean-up destroys it after the last test.
    static Shader* shader = MakeShader(WithES3SubPrograms(ORVEX_FILE_ID::kTintedShader));
    // A gtest ASSERT needs a function returning void, so this check can only be an EXPECT.
    EXPECT_TRUE(shader->IsSupported());
    m_Tinted.push_back(Material::CreateMaterial(*shader, 0));
    return *m_Tinted.back();
}

Material& TintedDrawingTest::GiveTinted(GameObject& object) {
    Material& material = MakeTinted();
    // The object must already have a renderer; the material goes into its slot 0.
    static_cast<Renderer*>(object.QueryComponentDerived(kClassRenderer))->SetMaterial(&material, 0);
    return material;
}

std::array<int, 4> TintedDrawingTest::DrawnColour(Material& material) {
    // MakeRenderer takes no material argument, so the fixture's own material is swapped out for
    // this draw and put back before returning.
    Material* own = m_Material;
    m_Material = &material;
    MeshRenderer& quad = MakeRenderer(MakeQuadMesh({{0, 0, 1, 1}}), Vector3f(0, 0, 0));
    RenderTexture& target = MakeTarget();
    DrawRenderer(quad, BeginTargetFrame(target));
    const std::array<int, 4> pixel = ReadPixel(32, 32);
    EndTargetFrame();
    m_Material = own;
    return pixel;
}

}  // namespace OrvexTest
