/*
 * Builds the small scenes that drawing tests share and runs frames into an offscreen target. A
 * test makes a mesh, a renderer and a target, calls BeginTargetFrame, hands the channels it
 * returns to DrawRenderer, reads pixels, then calls EndTargetFrame. Meshes and targets are
 * recorded in m_Objects, which TearDown empties by destroying them.
 */
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

#include <algorithm>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// Output is the colour scaled by the normal's z, so the +z normals of MakeQuadMesh give full red.
// Culling, depth testing and depth writing are off, so winding and depth cannot hide a quad.
const char* const kLitShader = R"(Shader "Test/Lit" {
Properties { _Color ("Color", Color) = (1, 0, 0, 1) }
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
uniform mat4 glstate_matrix_mvp;
varying lowp float v_Lit;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Lit = _glesNormal.z; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
varying lowp float v_Lit;
void main() { gl_FragColor = _Color * v_Lit; }
#endif
" } } } } })";

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

// Both arguments are pasted in unescaped. A colour of "texel" produces "gl_FragColor = texel;", so
// it must be a complete GLSL expression without a semicolon.
std::string TexturedShaderText(const std::string& name, const std::string& colour) {
    return "Shader \"" + name + R"(" {
Properties { _MainTex ("Texture", 2D) = "white" {} }
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
varying mediump vec2 v_Uv;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Uv = _glesMultiTexCoord0.xy; }
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
varying mediump vec2 v_Uv;
void main() { lowp vec4 texel = texture2D(_MainTex, v_Uv); gl_FragColor = )" +
           colour + R"(; }
#endif
" } } } } })";
}

// The shader assets must be started before the first shader is made. The static shader is built by
// the first test to get here and shared by later ones, while each test gets its own material.
void DrawingTest::SetUp() {
    StartShaderAssets();
    // One shader for the executable: the shader assets' clean-up destroys it after the last test.
    static Shader* shader = MakeShader(WithES3SubPrograms(ORVEX_FILE_ID::kLitShader));
    ASSERT_TRUE(shader->IsSupported());
    m_Material = Material::CreateMaterial(*shader, 0);
}

// Destroys in reverse order of creation and skips the slots that DestroyKept has set to null.
void DrawingTest::TearDown() {
    // Meshes and targets go before the scene and the shader assets.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if (*it != nullptr) Object::DestroySingleObject(*it);
    m_Objects.clear();
}

// Clears the slot instead of erasing it, so TearDown does not destroy the object a second time. An
// object that was never kept is destroyed all the same.
void DrawingTest::DestroyKept(Object& object) {
    auto found = std::find(m_Objects.begin(), m_Objects.end(), &object);
    if (found != m_Objects.end()) *found = nullptr;
    Object::DestroySingleObject(&object);
}

// Each rectangle gets four vertices of its own, counter-clockwise from (x0, y0), and one submesh
// with two triangles. Indices are 16-bit, which limits a mesh to 16384 rectangles.
Mesh& DrawingTest::MakeQuadMesh(const std::vector<QuadRect>& quads) {
    Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh.Reset();
    mesh.FinishLoad(kAwakeFromInstantiate);
    m_Objects.push_back(&mesh);
    std::vector<Vector3f> positions, normals;
    for (const QuadRect& q : quads)
        for (const Vector3f& p : {Vector3f(q.x0, q.y0, 0), Vector3f(q.x1, q.y0, 0), Vector3f(q.x1, q.y1, 0), Vector3f(q.x0, q.y1, 0)}) {
            positions.push_back(p);
            normals.push_back(Vector3f(0, 0, 1));
        }
    mesh.SetVertices(positions.data(), positions.size());
    mesh.SetNormals(normals.data(), normals.size());
    mesh.SetSubMeshCount(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        // Rectangle 1 starts at vertex 4, so its triangles are 4, 5, 6 and 4, 6, 7.
        const uint16_t b = uint16_t(4 * i);
        const uint16_t triangles[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)};
        mesh.SetIndices(triangles, 6, i, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    }
    return mesh;
}

// The game object is not added to m_Objects, so TearDown does not destroy it.
MeshRenderer& DrawingTest::MakeRenderer(Mesh& mesh, const Vector3f& position) {
    GameObject& object = *CreateGameObject("Drawn", "Transform", "MeshRenderer", nullptr);
    object.GetTransformPtr()->SetLocalPosition(position);
    MeshRenderer& renderer = *static_cast<MeshRenderer*>(object.QueryComponentExactClassID(kClassMeshRenderer));
    renderer.SetMaterial(m_Material, 0);
    renderer.SetSharedMesh(&mesh);
    // Comes after the position is set, because DrawRenderer takes the world matrix and transform
    // type from the renderer.
    renderer.RefreshTransformInfo();
    return renderer;
}

RenderTexture& DrawingTest::MakeTarget() {
    RenderTexture& target = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    target.Reset();
    target.SetWidth(kBackBufferSize);
    target.SetHeight(kBackBufferSize);
    target.FinishLoad(kAwakeFromInstantiate);
    m_Objects.push_back(&target);
    return target;
}

// Opens a device frame that EndTargetFrame must close. The view is the identity and the projection
// maps 0..1 to the target, so x = 0.25 falls at a quarter of its width. The returned channels
// belong to the pass applied here and are what DrawRenderer needs.
const ChannelBindingSet* DrawingTest::BeginTargetFrame(RenderTexture& target) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    RenderTexture::SetActive(&target);
    const float black[4] = {0, 0, 0, 1};
    device.Clear(kGfxClearAll, black, 1.0f, 0);
    const Matrix4x4f identity;
    device.SetViewMatrix(identity.m_Data);
    Matrix4x4f projection;
    projection.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f);
    device.SetProjectionMatrix(projection);
    return m_Material->SetPass(0, 0);
}

void DrawingTest::EndTargetFrame() {
    // The target is released while the device frame is still open.
    RenderTexture::SetActive(nullptr);
    ClearShaders();
    GetGfxDevice().EndFrame();
}

void DrawingTest::DrawRenderer(MeshRenderer& renderer, const ChannelBindingSet* channels) {
    BatchRenderer batch;
    batch.Add(&renderer, 0, channels, renderer.GetWorldMatrix(), renderer.GetTransformType());
    batch.Flush();
}

int DrawingTest::DrawCalls() const { return GetGfxDevice().GetFrameStats().GetDrawStats().calls; }

std::vector<std::array<int, 4>> DrawingTest::ProbeDiagonal() const {
    std::vector<std::array<int, 4>> pixels;
    // Samples (8, 8), (24, 24), (40, 40) and (56, 56), the centres of 16-pixel cells.
    for (int i = 0; i < 4; ++i) pixels.push_back(ReadPixel(8 + 16 * i, 8 + 16 * i));
    return pixels;
}

}  // namespace OrvexTest
