// Frames drawn by cameras through the render manager into the 64x64 back buffer: an unlit quad
// and the camera's culling mask, and a sphere-like pair of quads lit by a directional light, a
// point light and the ambient colour.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

const char* const kUnlitShader = R"(Shader "Test/Unlit" {
Properties { _Color ("Color", Color) = (0, 1, 0, 1) }
SubShader { Pass { Cull Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
void main() { gl_FragColor = _Color; }
#endif
" } } } } })";

// Base pass: ambient plus the main directional light; additive pass: one point light.
const char* const kLitShader = R"(Shader "Test/ForwardLit" {
SubShader {
Pass { Tags { "LIGHTMODE" = "FORWARDBASE" } Cull Off
Program "vp" { SubProgram "gles " { "!!GLES
varying lowp vec3 v_Color;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform vec4 _WorldSpaceLightPos0;
uniform vec4 _LightColor0;
uniform vec4 glstate_lightmodel_ambient;
void main() {
    gl_Position = glstate_matrix_mvp * _glesVertex;
    vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);
    v_Color = glstate_lightmodel_ambient.rgb * 2.0 + _LightColor0.rgb * max(0.0, dot(n, _WorldSpaceLightPos0.xyz));
}
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(v_Color, 1.0); }
#endif
" } } }
Pass { Tags { "LIGHTMODE" = "FORWARDADD" } Cull Off Blend One One ZWrite Off ZTest LEqual
Program "vp" { SubProgram "gles " { "!!GLES
varying lowp vec3 v_Color;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform vec4 _WorldSpaceLightPos0;
uniform vec4 _LightColor0;
void main() {
    gl_Position = glstate_matrix_mvp * _glesVertex;
    vec3 p = (_Object2World * _glesVertex).xyz;
    vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);
    v_Color = _LightColor0.rgb * max(0.0, dot(n, normalize(_WorldSpaceLightPos0.xyz - p)));
}
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(v_Color, 1.0); }
#endif
" } } } } })";

class CameraDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    }
    void TearDown() override {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
        for (Mesh* mesh : m_Meshes) Object::DestroySingleObject(mesh);
        m_Meshes.clear();
        Renderer::UpdateAllRenderers();
    }

    Material* MakeMaterial(const char* text) {
        static std::vector<std::pair<const char*, Shader*>> shaders;
        for (auto& [key, shader] : shaders)
            if (key == text) return Material::CreateMaterial(*shader, 0);
        Shader* shader = MakeShader(text);
        EXPECT_TRUE(shader->IsSupported());
        shaders.push_back({text, shader});
        return Material::CreateMaterial(*shader, 0);
    }

    // One quad per normal direction: the left half faces -x, the right half +x (both seen from +z).
    Mesh& MakeQuads(const std::vector<std::pair<float, Vector3f>>& quads) {
        Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
        mesh.Reset();
        mesh.FinishLoad(kAwakeFromInstantiate);
        m_Meshes.push_back(&mesh);
        std::vector<Vector3f> positions, normals;
        std::vector<uint16_t> indices;
        for (const auto& [x0, normal] : quads) {
            const uint16_t b = uint16_t(positions.size());
            for (const Vector3f& p : {Vector3f(x0, -1, 0), Vector3f(x0 + 1, -1, 0), Vector3f(x0 + 1, 1, 0), Vector3f(x0, 1, 0)}) {
                positions.push_back(p);
                normals.push_back(normal);
            }
            for (uint16_t i : {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)}) indices.push_back(i);
        }
        mesh.SetVertices(positions.data(), positions.size());
        mesh.SetNormals(normals.data(), normals.size());
        mesh.SetSubMeshCount(1);
        mesh.SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
        return mesh;
    }

    MeshRenderer& MakeRenderer(Mesh& mesh, Material* material, const Vector3f& position, int layer = 0) {
        GameObject& object = *CreateGameObject("Drawn", "Transform", "MeshRenderer", nullptr);
        m_Objects.push_back(&object);
        object.SetLayer(layer);
        object.GetTransformPtr()->SetLocalPosition(position);
        auto& renderer = *static_cast<MeshRenderer*>(object.QueryComponentExactClassID(kClassMeshRenderer));
        renderer.SetMaterial(material, 0);
        renderer.SetSharedMesh(&mesh);
        return renderer;
    }

    // Looks down -z from z = 5; the 2-unit-high quads fill the middle of the frame.
    Camera& MakeCamera(bool orthographic) {
        GameObject& object = *CreateGameObject("Camera", "Transform", "Camera", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, 5));
        Camera& camera = *static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
        camera.SetClearFlags(kClearSolidColor);
        camera.SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(2.0f);
        return camera;
    }

    Light& MakeLight(int type, const Vector3f& position, const Quaternionf& rotation, const ColorRGBAf& color) {
        GameObject& object = *CreateGameObject("Light", "Transform", "Light", nullptr);
        m_Objects.push_back(&object);
        Transform& transform = *object.GetTransformPtr();
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        Light& light = *static_cast<Light*>(object.QueryComponentExactClassID(kClassLightID));
        light.SetType(type);
        light.SetColor(color);
        light.TransformChanged();
        return light;
    }

    void RenderFrame() {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderCameras();
        device.EndFrame();
    }

    std::vector<GameObject*> m_Objects;
    std::vector<Mesh*> m_Meshes;
};

TEST_F(CameraDrawingTest, AScreenCameraDrawsAnUnlitMeshAndItsCullingMaskHidesOtherLayers) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    MakeRenderer(mesh, material, Vector3f(1, 0, 0), 8);
    Camera& camera = MakeCamera(true);

    RenderFrame();
    { const float* P = GetGfxDevice().GetProjectionMatrix(); const float* V = GetGfxDevice().GetViewMatrix(); const float* W = GetGfxDevice().GetWorldMatrix();
      for (int i = 0; i < 16; ++i) fprintf(stderr, "M %d: %f %f %f\n", i, P[i], V[i], W[i]); int vp[4]; GetGfxDevice().GetViewport(vp); fprintf(stderr, "VP %d %d %d %d\n", vp[0], vp[1], vp[2], vp[3]); }
    for (int x = 0; x < 64; x += 8) { auto p = ReadPixel(x, 32); fprintf(stderr, "PIX %d: %d %d %d %d\n", x, p[0], p[1], p[2], p[3]); }
    // Ortho size 2 over 64 pixels: x in -2..2 maps to 0..64, the quads cover 16..48.
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(4, 32), 0, 0, 0, 255));

    camera.SetCullingMask(~(1u << 8));
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 0, 0, 255));
}

TEST_F(CameraDrawingTest, ADisabledCameraDrawsNothingAndCamerasDrawInDepthOrder) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    Camera& first = MakeCamera(true);
    Camera& second = MakeCamera(true);
    second.SetClearFlags(kClearSolidColor);
    second.SetBackgroundColor(ColorRGBAf(0, 0, 1, 1));
    second.SetCullingMask(0);
    // The second camera clears to blue after the first drew, unless it is drawn first.
    second.SetDepth(1.0f);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 0, 255, 255));
    second.SetDepth(-1.0f);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    first.SetEnabled(false);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 0, 255, 255));
}

TEST_F(CameraDrawingTest, ADirectionalAndAPointLightLightTheirSidesAndAmbientTheRest) {
    Material* material = MakeMaterial(kLitShader);
    // Left quad faces -x, right quad faces +x; both tilted toward the camera enough to be drawn (Cull Off).
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    MakeCamera(true);
    // A red directional light shining toward -x lights the +x side: its forward axis is -x.
    MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
    RenderFrame();
    const std::array<int, 4> right = ReadPixel(40, 32), left = ReadPixel(24, 32);
    EXPECT_GT(right[0], 200) << right[0];
    EXPECT_LT(left[0], 80) << left[0];
    // The default ambient (0.2 grey) reaches both sides.
    EXPECT_NEAR(left[1], 51, 6);

    // A blue point light on the left lights the -x side through the additive pass.
    MakeLight(kLightPoint, Vector3f(-3, 0, 0), Quaternionf(), ColorRGBAf(0, 0, 1, 1));
    RenderFrame();
    EXPECT_GT(ReadPixel(24, 32)[2], 120);
    EXPECT_NEAR(ReadPixel(40, 32)[2], 51, 6);
}

}}  // namespace ::ORVEX_FILE_ID
