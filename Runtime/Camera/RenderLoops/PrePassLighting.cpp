#include "Runtime/Camera/RenderLoops/PrePassLighting.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"
#include "Runtime/Camera/Shadows/ScreenSpaceShadows.h"
#include "Runtime/Camera/Shadows/ShadowMaps.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHiddenMaterialFlags = 13;  // hidden and not saved
constexpr int kLightBufferSizeWithoutLights = 16;

Material* LightingMaterial() {
    static Material* material = nullptr;
    return FindOrMakeMaterial(material, "Hidden/Internal-PrePassLighting");
}

Material* CollectorMaterial() {
    static Material* material = nullptr;
    return FindOrMakeMaterial(material, "Hidden/Internal-PrePassCollectShadows");
}

RenderTexture* TakeLightBuffer(int size, bool hdr) {
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (pool == nullptr) return nullptr;
    GfxDevice& device = GetGfxDevice();
    const int format = hdr ? device.GetDefaultHDRRenderTextureFormat() : device.GetDefaultRenderTextureFormat();
    return RenderTexture::GetCreated(pool->GetTempBuffer(size, size, 0, format, 0, kTempBufferLinear, 1));
}

void ClearColor(bool hdr) {
    const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f}, white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    GetGfxDevice().Clear(1u, hdr ? black : white, 1.0f, 0);
}

// Only pixels a pre-pass object covers take light.
const StencilStateObject* CoveredPixelsStencil() {
    StencilStateDesc desc;
    desc.enabled = 1;
    desc.readMask = 0x80;
    desc.writeMask = 0;
    desc.frontFunc = desc.backFunc = kFuncEqual;
    static const StencilStateObject* state = GetGfxDevice().CreateStencilState(desc);
    return state;
}

}}  // namespace ::ORVEX_FILE_ID

Material* FindOrMakeMaterial(Material*& material, const char* shaderName) {
    if (material != nullptr) return material;
    ScriptMapper* mapper = GetScriptMapperPtr();
    Shader* shader = mapper != nullptr ? mapper->FindShader(shaderName) : nullptr;
    if (shader != nullptr) material = Material::CreateMaterial(*shader, ORVEX_FILE_ID::kHiddenMaterialFlags);
    return material;
}

const StencilStateObject* PrePassDisabledStencil() {
    static const StencilStateObject* state = GetGfxDevice().CreateStencilState(StencilStateDesc());
    return state;
}

namespace { namespace ORVEX_FILE_ID {

// Over the whole view; each corner carries the world-space point of the far plane behind it as
// its normal.
void DrawFullScreenQuad(const Camera& camera) {
    const float far = camera.GetProjectionFar();
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector3f corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = camera.ViewportToWorldPoint(Vector3f(uv[i][0], uv[i][1], far));
    GfxDevice& device = GetGfxDevice();
    DeviceMatrixScope matrices;
    LoadFullScreenOrtho(-1.0f, 100.0f);
    device.SetWorldMatrix(Matrix4x4f().m_Data);
    device.ImmediateBegin(kPrimitiveQuads);
    for (int i = 0; i < 4; ++i) {
        device.ImmediateNormal(corners[i].x, corners[i].y, corners[i].z);
        device.ImmediateTexCoord(uv[i][0], uv[i][1], 0.0f);
        device.ImmediateVertex(uv[i][0], uv[i][1], 0.1f);
    }
    device.ImmediateEnd();
}

// The map's shadow term over the camera's pixels, blurred when soft; null without the collector.
RenderTexture* CollectShadows(const Camera& camera, const Light& light, RenderTexture& map, int shadowType) {
    Material* collector = CollectorMaterial();
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (collector == nullptr || pool == nullptr) return nullptr;
    RenderTexture* collected =
        RenderTexture::GetCreated(pool->GetTempBuffer(0, 0, 0, GetGfxDevice().GetDefaultRenderTextureFormat(), 0, kTempBufferLinear, 1));
    if (collected == nullptr) return nullptr;
    SelectShadowKeywords(kLightDirectional, shadowType, false, false);
    RenderTexture::SetActive(collected);
    const float clear[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    GetGfxDevice().Clear(1u, clear, 1.0f, 0);
    if (collector->SetPass(0, 0) != nullptr) DrawFullScreenQuad(camera);
    const float far = camera.GetProjectionFar();
    SelectShadowKeywords(kLightDirectional, shadowType, true, true);
    const ShadowSettings& shadows = light.GetShadows();
    if (shadowType == kShadowSoft && SoftShadowsAllowed())
        collected = BlurScreenSpaceShadows(collected, far, shadows.m_Softness, shadows.m_SoftnessFade);
    return collected;
}

// A directional light's shadows collected in screen space; null leaves the light unshadowed.
RenderTexture* RenderDirectionalShadows(RenderLoopContext& context, const ActiveLight& active, const MinMaxAABB& receivers) {
    const QualitySettings* quality = GetQualitySettingsPtr();
    const int qualityShadows = quality != nullptr ? quality->GetCurrent().shadows : 0;
    const Light& light = *active.light;
    int shadowType = light.GetShadows().m_Type;
    if (!active.hasShadows || shadowType == kShadowNone || !receivers.IsValid() || qualityShadows == 0) return nullptr;
    if (qualityShadows == 1) shadowType = kShadowHard;
    SelectShadowKeywords(kLightDirectional, shadowType, false, SoftShadowsAllowed());
    GfxDevice& device = GetGfxDevice();
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    device.SetStencilState(PrePassDisabledStencil(), 0);
    CameraShadowSetup setup = context.m_CullResults->shadowSetup;
    Matrix4x4f matrices[kMaxShadowSplits];
    RenderTexture* map = RenderLightShadowMap(setup, active, receivers, false, matrices);
    if (map == nullptr) return nullptr;
    SetupShadowReceiverParams(context.m_Camera, light, *map, matrices[0], true);
    SetShadowSplitParams(matrices, setup.splits.distances, setup.splits.spheres);
    RenderTexture* collected = CollectShadows(context.m_Camera, light, *map, shadowType);
    GetRenderBufferManager().ReleaseTempBuffer(map);
    return collected;
}

void DrawLight(const Camera& camera, const Light& light, Material& material, bool hdr) {
    static const Quillet::FastPropertyName lightDir("_LightDir"), lightColor("_LightColor"), lightPos("_LightPos");
    const Vector3f& p = light.GetWorldPosition();
    const float range = light.GetRange();
    Quillet::g_GlobalProperties->SetVector(lightPos.index, Vector4f(p.x, p.y, p.z, 1.0f / (range * range)));
    const Vector3f d = light.GetForward();
    const ColorRGBAf& c = light.GetFinalColor();
    Quillet::g_GlobalProperties->SetVector(lightDir.index, Vector4f(d.x, d.y, d.z, 0.0f));
    Quillet::g_GlobalProperties->SetVector(lightColor.index, Vector4f(c.r * 2.0f, c.g * 2.0f, c.b * 2.0f, c.a * 2.0f));
    light.SetLightKeyword();
    const int pass = hdr && material.GetPassCount() > 1 ? 1 : 0;
    if (material.SetPass(pass, 0) == nullptr) return;
    GetGfxDevice().SetStencilState(CoveredPixelsStencil(), 0x80);
    DrawFullScreenQuad(camera);
}

}}  // namespace ::ORVEX_FILE_ID

RenderTexture* RenderPrePassLighting(RenderLoopContext& context, const ActiveLights& lights, RenderSurfaceBase* targetDepth,
                                     RenderTexture* normals, const MinMaxAABB& receiverBounds, RenderTexture*& mainShadow) {
    using namespace ORVEX_FILE_ID;
    Camera& camera = context.m_Camera;
    const bool hdr = camera.UsesHDRThisFrame();
    static const Quillet::FastPropertyName normalsName("_CameraNormalsTexture");
    if (Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetTexture(normalsName.index, normals);
    Material* material = LightingMaterial();
    RenderTexture* buffer = nullptr;
    const MinMaxAABB grown(receiverBounds.m_Min - Vector3f(0.01f, 0.01f, 0.01f), receiverBounds.m_Max + Vector3f(0.01f, 0.01f, 0.01f));
    // Each light covers the whole screen; the main light, first in the list, goes last.
    const size_t first = lights.hasMainLight ? 1 : 0;
    for (size_t k = 0; k < lights.lights.size(); ++k) {
        const ActiveLight& active = lights.lights[k < lights.lights.size() - first ? k + first : 0];
        if (!active.visible || active.light == nullptr || material == nullptr) continue;
        // Spot lights are not lit by the pre-pass yet.
        if (active.type != kLightDirectional && active.type != kLightPoint) continue;
        const bool main = lights.hasMainLight && k + 1 == lights.lights.size();
        RenderTexture* shadows = main ? RenderDirectionalShadows(context, active, grown) : nullptr;
        if (buffer == nullptr) {
            buffer = TakeLightBuffer(0, hdr);
            if (buffer == nullptr) break;
            RenderTexture::SetActive(buffer);
            ClearColor(hdr);
        }
        RenderSurfaceBase* color = buffer->GetColorSurface();
        RenderTexture::SetRenderTargets(1, &color, targetDepth, buffer, 0, -1, 0);
        if (shadows != nullptr) {
            shadows->SetGlobalProperty("_ShadowMapTexture");
            context.AddTemporaryBuffer(shadows);
            mainShadow = shadows;
        } else {
            SetNoShadowKeywords();
        }
        DrawLight(camera, *active.light, *material, hdr);
        SetNoShadowKeywords();
    }
    GetGfxDevice().SetStencilState(PrePassDisabledStencil(), 0);
    SetNoShadowKeywords();
    if (buffer == nullptr) {
        buffer = TakeLightBuffer(kLightBufferSizeWithoutLights, hdr);
        if (buffer == nullptr) return nullptr;
        RenderTexture::SetActive(buffer);
        ClearColor(hdr);
    }
    context.AddTemporaryBuffer(buffer);
    return buffer;
}
