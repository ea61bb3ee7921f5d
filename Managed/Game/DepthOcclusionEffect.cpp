/*
 * Darkens the camera's image by an occlusion estimate computed in a material's passes. Start
 * checks the platform and the shader, and OnEnable asks the camera for the depth texture mode it
 * needs. OnRenderImage then draws occlusion into a reduced target, optionally blurs it across and
 * down at full size, and combines it with the source. The stages hand their result on through the
 * `_SSAO` texture, and the material is created on demand and destroyed on disable.
 */
#include "Managed/Game/DepthOcclusionEffect.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Passes are chosen by index, so these numbers have to match the shader's order: 0 to 2 compute
// occlusion, 3 blurs and 4 combines.
constexpr int32_t kBlurPass = 3;
constexpr int32_t kCombinePass = 4;
constexpr int32_t kPassCount = 5;
constexpr int32_t kDepthFormat = 1;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Vector4;
using namespace ORVEX_FILE_ID;

void DepthOcclusionEffect::ctor() {
    sampleRadius = 0.4f;
    sampleQuality = SampleQuality::Medium;
    occlusionStrength = 1.5f;
    blurWidth = 2;
    downsampleFactor = 2;
    distanceFalloff = 1.0f;
    minimumDepth = 0.01f;
}

// A missing shader gives null rather than a material, so callers must test the result or the
// shader first, as CreateMaterials does.
ScriptRef<OrvexEngine::Material> DepthOcclusionEffect::CreateMaterial(const ScriptRef<OrvexEngine::Shader>& shader) {
    if (!Object::op_Implicit(shader)) return nullptr;
    return ImageEffectUtility::HiddenMaterial(shader);
}

void DepthOcclusionEffect::DestroyMaterial(const ScriptRef<Material>& material) { ImageEffectUtility::DestroyAlive(material); }

void DepthOcclusionEffect::CreateMaterials() {
    // Returns at once when the material exists, which lets OnRenderImage call this every frame. It
    // also leaves the material unset when the shader is missing or unsupported, and Start tests
    // for that.
    if (Object::op_Implicit(occlusionMaterial) || !Object::op_Implicit(occlusionShader) || !occlusionShader->get_isSupported()) return;
    occlusionMaterial = CreateMaterial(occlusionShader);
    // The noise texture is bound only on creation; assigning another one later doesn't reach a
    // material that already exists.
    occlusionMaterial->SetTexture("_RandomTexture"_s, noiseTexture);
}

void DepthOcclusionEffect::Start() {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects() || !OrvexEngine::SystemInfo::SupportsRenderTextureFormat(kDepthFormat)) {
        isSupported = false;
        set_enabled(false);
        return;
    }
    CreateMaterials();
    // A shader with another number of passes can't be trusted to have them at the expected
    // indices, so the effect turns itself off.
    if (!Object::op_Implicit(occlusionMaterial) || occlusionMaterial->get_passCount() != kPassCount) {
        isSupported = false;
        set_enabled(false);
        return;
    }
    isSupported = true;
}

void DepthOcclusionEffect::OnEnable() {
    ScriptRef<OrvexEngine::Camera> lens = get_camera();
    // The bit is ORed in so that modes already requested by others on the same camera stay on.
    lens->set_depthTextureMode(OrvexEngine::DepthTextureMode(int32_t(lens->get_depthTextureMode()) | 2));
}

// The material was made here, so it is released here; CreateMaterials is called again on the next
// rendered image.
void DepthOcclusionEffect::OnDisable() { DestroyMaterial(occlusionMaterial); }

void DepthOcclusionEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    if (!isSupported || !occlusionShader->get_isSupported()) {
        set_enabled(false);
        return;
    }
    CreateMaterials();
    // The limits are written back to the fields, so values set out of range are changed for good.
    // The lower limits also matter to the arithmetic: a factor of at least 1 keeps the division of
    // the size valid, and a falloff of at least 0.2 keeps its reciprocal at 5 or less.
    downsampleFactor = Mathf::Clamp(downsampleFactor, 1, 6);
    sampleRadius = Mathf::Clamp(sampleRadius, 0.05f, 1.0f);
    minimumDepth = Mathf::Clamp(minimumDepth, 0.00001f, 0.5f);
    occlusionStrength = Mathf::Clamp(occlusionStrength, 0.5f, 4.0f);
    distanceFalloff = Mathf::Clamp(distanceFalloff, 0.2f, 2.0f);
    blurWidth = Mathf::Clamp(blurWidth, 0, 4);
    const int32_t width = source->get_width(), height = source->get_height();
    ScriptRef<RenderTexture> occlusion = ImageEffectUtility::Temporary(width / downsampleFactor, height / downsampleFactor);
    ScriptRef<OrvexEngine::Camera> lens = get_camera();
    const float farDistance = lens->get_farClipPlane();
    // Half the height of the far plane, from half the field of view turned into radians. With 60
    // degrees and a far plane at 100 it is tan(30) * 100, about 57.7, and an aspect of 1.5 makes
    // the half width about 86.6.
    const float y = std::tan(lens->get_fieldOfView() * 0.0174532924f * 0.5f) * farDistance;
    occlusionMaterial->SetVector("_FarCorner"_s, Vector4(y * lens->get_aspect(), y, farDistance, 0));
    // Uses the size of the reduced target, the one the noise is sampled for, not the size of the
    // source.
    const OrvexEngine::Vector2 noiseTiling = ImageEffectUtility::Tiling(noiseTexture, static_cast<float>(occlusion->get_width()),
                                                                         static_cast<float>(occlusion->get_height()));
    occlusionMaterial->SetVector("_NoiseScale"_s, Vector4(noiseTiling.x, noiseTiling.y, 0, 0));
    // The shader reads these by component, so the order matters. Falloff goes in as its
    // reciprocal: a setting of 2 is passed as 0.5.
    occlusionMaterial->SetVector("_Params"_s, Vector4(sampleRadius, minimumDepth, 1.0f / distanceFalloff, occlusionStrength));
    const bool blur = blurWidth > 0;
    // Only the occlusion passes compute occlusion: a quality past them would run the blur or the combine.
    const int32_t occlusionPass = Mathf::Clamp(static_cast<int32_t>(sampleQuality), 0, kBlurPass - 1);
    OrvexEngine::Graphics::Blit(blur ? nullptr : source, occlusion, occlusionMaterial, occlusionPass);
    if (blur) {
        ScriptRef<RenderTexture> across = ImageEffectUtility::Temporary(width, height);
        // The offset is in texture coordinates: a blur width of 2 on a 1000 pixel wide image is
        // 0.002. This pass spreads along x only and the next along y only, which together blur in
        // both directions.
        occlusionMaterial->SetVector("_TexelOffsetScale"_s, Vector4(static_cast<float>(blurWidth) / static_cast<float>(width), 0, 0, 0));
        occlusionMaterial->SetTexture("_SSAO"_s, occlusion);
        OrvexEngine::Graphics::Blit(nullptr, across, occlusionMaterial, kBlurPass);
        // Released only after the blit that reads it, and before the next target is requested, so
        // at most two of these temporaries are held at once.
        RenderTexture::ReleaseTemporary(occlusion);
        ScriptRef<RenderTexture> down = ImageEffectUtility::Temporary(width, height);
        occlusionMaterial->SetVector("_TexelOffsetScale"_s, Vector4(0, static_cast<float>(blurWidth) / static_cast<float>(height), 0, 0));
        occlusionMaterial->SetTexture("_SSAO"_s, across);
        OrvexEngine::Graphics::Blit(source, down, occlusionMaterial, kBlurPass);
        RenderTexture::ReleaseTemporary(across);
        // From here `occlusion` names the blurred result, so the combine and the final release
        // below serve both the blurred and the unblurred case, and each temporary is released
        // once.
        occlusion = down;
    }
    occlusionMaterial->SetTexture("_SSAO"_s, occlusion);
    OrvexEngine::Graphics::Blit(source, destination, occlusionMaterial, kCombinePass);
    RenderTexture::ReleaseTemporary(occlusion);
}

}  // namespace Game

// The constants double as pass indices, as OnRenderImage casts the quality straight to a pass: Low
// runs pass 0, Medium 1 and High 2. Renumbering them would select other passes.
ORVEX_REGISTER(Game::DepthOcclusionEffect::SampleQuality, Game::kGameImage, "", "SampleQuality") {
    c.nestedIn<Game::DepthOcclusionEffect>().constant("Low", 0).constant("Medium", 1).constant("High", 2);
}

ORVEX_REGISTER(Game::DepthOcclusionEffect, Game::kGameImage, "", "DepthOcclusionEffect") {
    c.field(ORVEX_FIELD(Public, occlusionShader)).field(ORVEX_FIELD(Private, occlusionMaterial)).field(ORVEX_FIELD(Public, noiseTexture))
     .field(ORVEX_FIELD(Public, sampleRadius)).field(ORVEX_FIELD(Public, sampleQuality)).field(ORVEX_FIELD(Public, occlusionStrength))
     .field(ORVEX_FIELD(Public, blurWidth)).field(ORVEX_FIELD(Public, downsampleFactor)).field(ORVEX_FIELD(Public, distanceFalloff))
     .field(ORVEX_FIELD(Public, minimumDepth)).field(ORVEX_FIELD(Private, isSupported)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, CreateMaterial), {"shader"}).method(ORVEX_STATIC_METHOD(Public, DestroyMaterial), {"material"})
     .method(ORVEX_METHOD(Public, CreateMaterials)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
