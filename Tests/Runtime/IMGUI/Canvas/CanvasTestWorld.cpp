/*
 * Builds the small scenes that the canvas tests run on and takes them down again. SetUp prepares
 * the shader assets and the screen before it makes the shader and two materials from it. A test
 * then creates game objects with MakeObject and hangs canvases, rect transforms and renderers on
 * them. Objects without a parent are noted as roots, and TearDown destroys the scene through those
 * roots before it destroys the materials and the shader the renderers used.
 */
#include "Tests/Runtime/IMGUI/Canvas/CanvasTestWorld.h"

#include <string>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Support/GfxDeviceSetup.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kVertexColorShader = R"SHADER(Shader "Test/UIVertexColor" {
Properties { _MainTex ("Texture", 2D) = "white" {} _Stencil ("Stencil", Float) = 0 }
SubShader { Pass {
    Cull Off ZWrite Off ZTest Always
    Program "vp" { SubProgram "gles " { "!!GLES
varying lowp vec4 color;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
uniform mat4 glstate_matrix_mvp;
void main() {
    color = _glesColor;
    gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = color; }
#endif
" } }
} }
}
)SHADER";

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

Quad MakeUIQuad(float x0, float y0, float x1, float y1, ColorRGBA32 color) {
    Quad quad;
    // The corners run round the quad's edge, so indices 0, 1, 2 and 2, 3, 0 split it into two
    // triangles along the diagonal from corner 0 to corner 2.
    const float corners[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    for (int i = 0; i < 4; ++i) {
        quad[size_t(i)].position = Vector3f(corners[i][0], corners[i][1], 0.0f);
        quad[size_t(i)].color = color;
        quad[size_t(i)].uv = Vector2f(corners[i][0] == x1 ? 1.0f : 0.0f, corners[i][1] == y1 ? 1.0f : 0.0f);
    }
    return quad;
}

void CanvasTest::SetUp() {
    StartShaderAssets();
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    // The size is set for each test, even when the manager already exists, because a test may
    // leave another size behind.
    GetScreenManager().SetScreenSize(float(kBackBufferSize), float(kBackBufferSize));
    m_Shader = MakeShader(WithES3SubPrograms(ORVEX_FILE_ID::kVertexColorShader));
    ASSERT_TRUE(m_Shader->IsSupported());
    Material* a = Material::CreateMaterial(*m_Shader, 0);
    Material* b = Material::CreateMaterial(*m_Shader, 0);
    // Sorting by instance ID lets a test rely on m_Low having the smaller one, whichever of the
    // two was created first.
    m_Low = a->GetInstanceID() < b->GetInstanceID() ? a : b;
    m_High = m_Low == a ? b : a;
}

void CanvasTest::TearDown() {
    for (GameObject* root : m_Roots) DestroyObjectHighLevel(root, true);
    for (Object* object : std::initializer_list<Object*>{m_Low, m_High, m_Shader}) DestroyTestObject(object);
}

GameObject& CanvasTest::MakeObject(const char* name, GameObject* parent) {
    GameObject* object = CreateGameObject(name, "Transform", nullptr);
    if (parent != nullptr)
        TransformOf(*object).SetParent(&TransformOf(*parent), 0);
    else
        m_Roots.push_back(object);
    return *object;
}

Transform& CanvasTest::TransformOf(GameObject& object) { return *object.GetTransformPtr(); }

UI::Canvas& CanvasTest::AddCanvas(GameObject& object, int renderMode) {
    std::string error;
    auto* canvas = static_cast<UI::Canvas*>(AddComponent(object, kClassCanvas, nullptr, &error));
    EXPECT_NE(canvas, nullptr) << error;
    canvas->SetRenderMode(renderMode);
    canvas->UpdateCanvasRect();
    return *canvas;
}

UI::RectTransform& CanvasTest::AddRectTransform(GameObject& object) {
    std::string error;
    auto* rect = static_cast<UI::RectTransform*>(AddComponent(object, kClassRectTransform, nullptr, &error));
    EXPECT_NE(rect, nullptr) << error;
    return *rect;
}

UI::UIRenderer& CanvasTest::AddRenderer(GameObject& object, Material* material, const std::vector<Quad>& quads) {
    std::string error;
    auto* renderer = static_cast<UI::UIRenderer*>(AddComponent(object, kClassUIRenderer, nullptr, &error));
    EXPECT_NE(renderer, nullptr) << error;
    // An overlay canvas on the 64x64 screen sits at (32, 32). Moving its child to the world origin
    // makes the quad coordinates count from the screen's corner.
    TransformOf(object).SetPosition(Vector3f(0.0f, 0.0f, 0.0f));
    std::vector<UI::UIVertex> vertices;
    // Quad n becomes vertices 4n to 4n + 3, so two quads pass a count of 8.
    for (const Quad& quad : quads) vertices.insert(vertices.end(), quad.begin(), quad.end());
    renderer->SetVertices(vertices.data(), uint32_t(vertices.size()));
    renderer->SetMaterial(material, nullptr);
    return *renderer;
}

}  // namespace OrvexTest
