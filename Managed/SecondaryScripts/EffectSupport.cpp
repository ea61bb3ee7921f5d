/*
 * Holds the plain functions that image effects use to make and destroy materials, test device
 * support, size work targets, blur and find camera corner rays. None of them keeps state between
 * calls, so the caller owns each material and texture it passes. The blur leaves its last offset
 * set in the material it was given.
 */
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

namespace SecondaryGame {

ScriptRef<OrvexEngine::Material> CreateEffectMaterial(const ScriptRef<OrvexEngine::Shader>& shader) {
    ORVEX_FRAME();
    // The caller owns the new material and gives it up through DestroyEffectMaterial.
    ScriptRef<OrvexEngine::Material> material = New<OrvexEngine::Material>(shader);
    material->set_hideFlags(OrvexEngine::HideFlags::DontSave);
    // The engine's own test decides whether the object is alive. A dead one is turned into a plain
    // null, so callers can use a simple null test.
    return OrvexEngine::Object::op_Implicit(material) ? material : nullptr;
}

void DestroyEffectMaterial(ScriptRef<OrvexEngine::Material>& material) {
    ORVEX_FRAME();
    // A second call with the same reference stops here, because the first one cleared it. Other
    // copies of the reference are not cleared.
    if (!OrvexEngine::Object::op_Implicit(material)) return;
    OrvexEngine::Object::DestroyImmediate(material);
    material = nullptr;
}

bool DeviceRunsEffectShader(const ScriptRef<OrvexEngine::Shader>& shader) {
    ORVEX_FRAME();
    // The order matters: the shader is asked for its support only after it is known to exist.
    return OrvexEngine::SystemInfo::get_supportsImageEffects() && OrvexEngine::SystemInfo::get_supportsRenderTextures() &&
           OrvexEngine::Object::op_Implicit(shader) && shader->get_isSupported();
}

bool AliveAndEnabled(const ScriptRef<OrvexEngine::Behaviour>& behaviour) {
    return OrvexEngine::Object::op_Implicit(behaviour) && behaviour->get_enabled();
}

// A side of 5 with divisor 2 gives 2, and a side of 3 with divisor 4 gives 0, so a caller that
// needs at least one pixel must raise the result itself. The divisor must not be zero.
int32_t ShrunkSide(int32_t side, float divisor) { return static_cast<int32_t>(static_cast<float>(side) / divisor); }

void BlurDownThenAcross(const ScriptRef<OrvexEngine::Material>& blur, const ScriptRef<OrvexEngine::RenderTexture>& image,
                        const ScriptRef<OrvexEngine::RenderTexture>& work, float down, float across) {
    BlurDownThenAcross(blur, image, work, down, across, -1);
}

void BlurDownThenAcross(const ScriptRef<OrvexEngine::Material>& blur, const ScriptRef<OrvexEngine::RenderTexture>& image,
                        const ScriptRef<OrvexEngine::RenderTexture>& work, float down, float across, int32_t pass) {
    ORVEX_FRAME();
    // The offset is set before each blit because both blits share one material. What `work` held
    // is lost, and it must be a different texture from `image`, since each blit reads one and
    // writes the other.
    blur->SetVector("_Offsets"_s, OrvexEngine::Vector4{0, down, 0, 0});
    OrvexEngine::Graphics::Blit(image, work, blur, pass);
    blur->SetVector("_Offsets"_s, OrvexEngine::Vector4{across, 0, 0, 0});
    OrvexEngine::Graphics::Blit(work, image, blur, pass);
}

void RequestDepthTexture(const ScriptRef<OrvexEngine::Camera>& camera, OrvexEngine::DepthTextureMode flag) {
    ORVEX_FRAME();
    // With flag 1 set and 2 requested the mode becomes 3; asking again changes nothing.
    camera->set_depthTextureMode(
        static_cast<OrvexEngine::DepthTextureMode>(static_cast<int32_t>(camera->get_depthTextureMode()) | static_cast<int32_t>(flag)));
}

FarCornerRays MakeFarCornerRays(const ScriptRef<OrvexEngine::Transform>& view, float nearClip, float farClip, float fieldOfView,
                                float aspect) {
    ORVEX_FRAME();
    using OrvexEngine::Vector3;
    // The factor turns degrees into radians, and half the vertical angle is used because the
    // offsets run from the centre to an edge. An angle of 90 gives a tangent of 1.
    const float t = std::tan(fieldOfView * 0.5f * 0.017453292f);
    FarCornerRays rays;
    rays.toRight = view->get_right() * nearClip * t * aspect;
    rays.toTop = view->get_up() * nearClip * t;
    const Vector3 centre = view->get_forward() * nearClip;
    // The near-plane corner is scaled up to the far plane, so nearClip must not be zero. With near
    // 1, far 100, angle 90 and aspect 1 the corner is 1.732 away and the length is 173.2.
    rays.length = (centre - rays.toRight + rays.toTop).get_magnitude() * farClip / nearClip;
    const Vector3 directions[] = {centre - rays.toRight + rays.toTop, centre + rays.toRight + rays.toTop,
                                  centre + rays.toRight - rays.toTop, centre - rays.toRight - rays.toTop};
    rays.corners = OrvexEngine::Matrix4x4::get_identity();
    for (int32_t row = 0; row < 4; ++row) {
        // The four corners lie equally far from the eye, so the top-left length fits them all.
        const Vector3 ray = directions[row].get_normalized() * rays.length;
        rays.corners.SetRow(row, OrvexEngine::Vector4{ray.x, ray.y, ray.z, 0});
    }
    return rays;
}

}  // namespace SecondaryGame
