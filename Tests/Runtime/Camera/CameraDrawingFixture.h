// The fixtures of the cameras' drawing tests: shader assets over the test device, built-in textures,
// render settings of its own, and the quads, renderers, cameras and lights a test places, all
// destroyed after it; optionally quality settings of its own.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Device/UserDefaults.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/LightVolumeMeshes.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Support/TemporaryFolder.h"

namespace OrvexTest {

// A shader of the given name drawing every pixel green, on both devices.
inline std::string GreenShaderSource(const std::string& name) {
    return "Shader \"" + name + "\" { SubShader { Pass { Cull Off\n"
           "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n#ifdef FRAGMENT\n"
           "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n#endif\n\" }\n"
           "SubProgram \"gles3 \" { \"!!GLES3\n#version 300 es\n#ifdef VERTEX\nin vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n#ifdef FRAGMENT\nout lowp vec4 c;\n"
           "void main() { c = vec4(0.0, 1.0, 0.0, 1.0); }\n#endif\n\" } } } } }";
}

// Begins a frame on the target given (the screen for null), cleared red: red left shows what no
// draw reached.
inline void BeginFrameOverRed(RenderTexture* target) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    RenderTexture::SetActive(target);
    const float red[4] = {1, 0, 0, 1};
    device.Clear(kGfxClearAll, red, 1.0f, 0);
}

// The render texture behind a global texture property; null when it holds none.
inline RenderTexture* GlobalRenderTexture(const char* name) {
    const Quillet::PropertySheet::TextureEntry* entry =
        Quillet::g_GlobalProperties->FindTextureEntry(Quillet::FastPropertyName(name).index);
    Texture* texture = entry != nullptr && entry->texEnv != nullptr ? entry->texEnv->GetTexture() : nullptr;
    return texture != nullptr && texture->IsDerivedFrom(kClassRenderTexture) ? static_cast<RenderTexture*>(texture)
                                                                            : nullptr;
}

class CameraDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        // Unset texture properties sample the built-in white texture.
        InitializeBuiltinTextures();
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        m_Settings = static_cast<RenderSettings*>(Object::Produce(kClassRenderSettings, 0, kMemDefault, kCreateDefault));
        m_Settings->Reset();
        m_Settings->ApplyFog();
        SetManagerPtrInContext(kRenderSettingsIndex, m_Settings);
    }
    void TearDown() override {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
        for (Mesh* mesh : m_Meshes) Object::DestroySingleObject(mesh);
        m_Meshes.clear();
        Renderer::UpdateAllRenderers();
        SetManagerPtrInContext(kRenderSettingsIndex, nullptr);
        Object::DestroySingleObject(m_Settings);
        // Tests make the temporary-buffer pool when they need it; its buffers go while the
        // object table they are found in still stands, not at the program's exit.
        DestroyRenderBufferManager();
    }

    Material* MakeMaterial(const std::string& text) {
        static std::vector<std::pair<std::string, Shader*>> shaders;
        for (auto& [key, shader] : shaders)
            if (key == text) return Material::CreateMaterial(*shader, 0);
        Shader* shader = MakeShader(text);
        EXPECT_TRUE(shader->IsSupported());
        shaders.push_back({text, shader});
        return Material::CreateMaterial(*shader, 0);
    }

    // The light volume meshes where the builtin resources file would hold them, gone with the test.
    void ProduceLightVolumeMeshes() {
        BuiltinResourceManager& builtins = GetBuiltinResourceManager();
        for (const BuiltinResource& row : builtins.GetResources()) {
            const std::string name = row.name;
            if (row.classID != kClassMesh ||
                (name != kIcosahedronMeshResourceName && name != kIcosphereMeshResourceName && name != kPyramidMeshResourceName))
                continue;
            const int id = GetPersistentManager().IDForPathAndPathID(builtins.GetResourcePath(), row.fileID);
            if (Object::IDToPointer(id) != nullptr) continue;
            Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, id, kMemGeometry, kCreateDefault));
            mesh->Reset();
            mesh->FinishLoad(kAwakeFromInstantiate);
            m_Meshes.push_back(mesh);
            BuildLightVolumeMesh(*mesh, name);
        }
    }

    // One quad per normal direction: the left half faces -x, the right half +x (both seen from -z).
    Mesh& MakeQuads(const std::vector<std::pair<float, Vector3f>>& quads) {
        Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
        mesh.Reset();
        mesh.FinishLoad(kAwakeFromInstantiate);
        m_Meshes.push_back(&mesh);
        std::vector<Vector3f> positions, normals;
        std::vector<Vector2f> uvs;
        std::vector<uint16_t> indices;
        for (const auto& [x0, normal] : quads) {
            const uint16_t b = uint16_t(positions.size());
            for (const Vector3f& p : {Vector3f(x0, -1, 0), Vector3f(x0 + 1, -1, 0), Vector3f(x0 + 1, 1, 0), Vector3f(x0, 1, 0)}) {
                positions.push_back(p);
                normals.push_back(normal);
                uvs.push_back(Vector2f(p.x - x0, p.y));
            }
            // Clockwise as the camera sees them: front faces.
            for (uint16_t i : {b, uint16_t(b + 2), uint16_t(b + 1), b, uint16_t(b + 3), uint16_t(b + 2)}) indices.push_back(i);
        }
        mesh.SetVertices(positions.data(), positions.size());
        mesh.SetNormals(normals.data(), normals.size());
        mesh.SetUv(0, uvs.data(), uvs.size());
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

    // A camera looks along its transform's +z (its view matrix flips z for the device): from z = -5
    // toward the quads, with world +x to the right; the 2-unit-high quads fill the middle of the frame.
    Camera& MakeCamera(bool orthographic) {
        GameObject& object = *CreateGameObject("Camera", "Transform", "Camera", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
        Camera& camera = *static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
        camera.SetClearFlags(kClearSolidColor);
        camera.SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(2.0f);
        return camera;
    }

    // A render texture of the given size (and dimension), set up as loaded data would be; the test
    // destroys it.
    static RenderTexture& MakeTargetTexture(int width, int height, int dimension = kTexDim2D) {
        RenderTexture& target = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
        target.Reset();
        if (dimension != kTexDim2D) target.SetDimension(dimension);
        target.SetWidth(width);
        target.SetHeight(height);
        target.FinishLoad(kAwakeFromInstantiate);
        return target;
    }

    Light& MakeLight(int type, const Vector3f& position, const Quaternionf& rotation, const ColorRGBAf& color) {
        GameObject& object = *CreateGameObject("Light", "Transform", "Light", nullptr);
        m_Objects.push_back(&object);
        Transform& transform = *object.GetTransformPtr();
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        Light& light = *static_cast<Light*>(object.QueryComponentExactClassID(kClassLight));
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
    RenderSettings* m_Settings = nullptr;
};

// The same with quality settings of its own in the manager slot (their preferences in a temporary
// folder), "Good" current until a test changes its level.
class CameraQualityTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        GetUserDefaults().Open(m_Folder.Join("UserDefaults"));
        m_Quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        m_Quality->Reset();
        SetManagerPtrInContext(kQualitySettingsIndex, m_Quality);
    }
    void TearDown() override {
        CameraDrawingTest::TearDown();
        SetManagerPtrInContext(kQualitySettingsIndex, nullptr);
        Object::DestroySingleObject(m_Quality);
        GetUserDefaults().Close();
    }
    QualitySetting& Level() { return m_Quality->GetLevels()[size_t(m_Quality->GetQualityLevel())]; }

    TemporaryFolder m_Folder;
    QualitySettings* m_Quality = nullptr;
};

}  // namespace OrvexTest
