#include "Managed/SecondaryScripts/EffectSupport.h"

#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
OrvexEngine::Vector4 Ray(OrvexEngine::Vector3 direction, float length) {
    const OrvexEngine::Vector3 ray = direction.get_normalized() * length;
    return {ray.x, ray.y, ray.z, 0};
}
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

ScriptRef<OrvexEngine::Material> CreateEffectMaterial(const ScriptRef<OrvexEngine::Shader>& shader) {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Material> material = New<OrvexEngine::Material>(shader);
    material->set_hideFlags(OrvexEngine::HideFlags::DontSave);
    return OrvexEngine::Object::op_Implicit(material) ? material : nullptr;
}

void DestroyEffectMaterial(ScriptRef<OrvexEngine::Material>& material) {
    ORVEX_FRAME();
    if (!OrvexEngine::Object::op_Implicit(material)) return;
    OrvexEngine::Object::DestroyImmediate(material);
    material = nullptr;
}

bool DeviceRunsEffectShader(const ScriptRef<OrvexEngine::Shader>& shader) {
    ORVEX_FRAME();
    return OrvexEngine::SystemInfo::get_supportsImageEffects() && OrvexEngine::SystemInfo::get_supportsRenderTextures() &&
           OrvexEngine::Object::op_Implicit(shader) && shader->get_isSupported();
}

bool AliveAndEnabled(const ScriptRef<OrvexEngine::Behaviour>& behaviour) {
    return OrvexEngine::Object::op_Implicit(behaviour) && behaviour->get_enabled();
}

int32_t ShrunkSide(int32_t side, float divisor) { return static_cast<int32_t>(static_cast<float>(side) / divisor); }

void BlurDownThenAcross(const ScriptRef<OrvexEngine::Material>& blur, const ScriptRef<OrvexEngine::RenderTexture>& image,
                        const ScriptRef<OrvexEngine::RenderTexture>& work, float down, float across) {
    BlurDownThenAcross(blur, image, work, down, across, -1);
}

void BlurDownThenAcross(const ScriptRef<OrvexEngine::Material>& blur, const ScriptRef<OrvexEngine::RenderTexture>& image,
                        const ScriptRef<OrvexEngine::RenderTexture>& work, float down, float across, int32_t pass) {
    ORVEX_FRAME();
    blur->SetVector("_Offsets"_s, OrvexEngine::Vector4{0, down, 0, 0});
    OrvexEngine::Graphics::Blit(image, work, blur, pass);
    blur->SetVector("_Offsets"_s, OrvexEngine::Vector4{across, 0, 0, 0});
    OrvexEngine::Graphics::Blit(work, image, blur, pass);
}

FrustumCorners FrustumCornerRays(const ScriptRef<OrvexEngine::Transform>& view, float fieldOfView, float nearClip, float farClip,
                                 float aspect) {
    ORVEX_FRAME();
    const float slope = std::tan(fieldOfView * 0.5f * 0.017453292f);
    FrustumCorners corners{view->get_right() * nearClip * slope * aspect, view->get_up() * nearClip * slope,
                           OrvexEngine::Matrix4x4::get_identity()};
    const OrvexEngine::Vector3 centre = view->get_forward() * nearClip;
    const OrvexEngine::Vector3 right = corners.toRight;
    const OrvexEngine::Vector3 top = corners.toTop;
    const float length = (centre - right + top).get_magnitude() * farClip / nearClip;
    corners.rays.SetRow(0, ORVEX_FILE_ID::Ray(centre - right + top, length));
    corners.rays.SetRow(1, ORVEX_FILE_ID::Ray(centre + right + top, length));
    corners.rays.SetRow(2, ORVEX_FILE_ID::Ray(centre + right - top, length));
    corners.rays.SetRow(3, ORVEX_FILE_ID::Ray(centre - right - top, length));
    return corners;
}

void AddDepthTextureFlag(const ScriptRef<OrvexEngine::Camera>& camera, OrvexEngine::DepthTextureMode flag) {
    ORVEX_FRAME();
    camera->set_depthTextureMode(
        static_cast<OrvexEngine::DepthTextureMode>(static_cast<int32_t>(camera->get_depthTextureMode()) | static_cast<int32_t>(flag)));
}

}  // namespace SecondaryGame
