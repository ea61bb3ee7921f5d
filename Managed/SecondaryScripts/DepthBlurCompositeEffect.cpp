/*
 * Builds a processed copy of the frame, shrinks and blurs it, and lets a last material combine the
 * sharp copy, the blurred copy and the untouched source. Enabling asks the camera for its depth
 * texture, and Start makes the materials and checks support. The three working textures are
 * borrowed and given back within each OnRenderImage, so no image is carried from frame to frame.
 */
#include "Managed/SecondaryScripts/DepthBlurCompositeEffect.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;

void DepthBlurCompositeEffect::ctor() {
    intensity = 0.5f;
    blurIterations = 1;
    blurSpread = 1;
}

// Runs at Start and again on every frame; each material is handed to ensureMaterial and replaced
// by what comes back.
void DepthBlurCompositeEffect::createMaterials() {
    ORVEX_FRAME();
    blurMaterial = ensureMaterial(blurShader, blurMaterial);
    depthMaterial = ensureMaterial(depthShader, depthMaterial);
    compositeMaterial = ensureMaterial(compositeShader, compositeMaterial);
}

void DepthBlurCompositeEffect::enableHook() {
    ORVEX_FRAME();
    RequestDepthTexture(get_camera(), OrvexEngine::DepthTextureMode::Depth);
}

void DepthBlurCompositeEffect::startHook() {
    createMaterials();
    verifySupport(true);
}

void DepthBlurCompositeEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    constexpr float unit = 1.0f / 512.0f;
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    // Offsets are fractions of the image, so the sideways one is divided by the aspect to cover
    // the same distance in pixels. At 1920 x 1080 with a spread of 1, both 1/512 of the height and
    // the reduced sideways step come to about 2.1 pixels.
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    ScriptRef<RenderTexture> full = RenderTexture::GetTemporary(w, h, 0);
    ScriptRef<RenderTexture> half = RenderTexture::GetTemporary(w / 2, h / 2, 0);
    ScriptRef<RenderTexture> work = RenderTexture::GetTemporary(w / 2, h / 2, 0);
    Graphics::Blit(source, full, depthMaterial);
    Graphics::Blit(full, half);
    // Each round reads and leaves its result in half, with work as scratch space, so rounds add
    // up. A count of 0 or less skips the blur, and the composite gets the merely shrunken copy.
    for (int32_t i = 0; i < blurIterations; ++i) BlurDownThenAcross(blurMaterial, half, work, blurSpread * unit, blurSpread * unit / aspect);
    compositeMaterial->SetTexture("_FullTex"_s, full);
    compositeMaterial->SetTexture("_HalfTex"_s, half);
    // The distortion's strength and this intensity share one property name.
    compositeMaterial->SetFloat("_Strength"_s, intensity);
    Graphics::Blit(source, destination, compositeMaterial);
    // Released only after the composite blit, which still reads full and half through the
    // material.
    RenderTexture::ReleaseTemporary(full);
    RenderTexture::ReleaseTemporary(half);
    RenderTexture::ReleaseTemporary(work);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::DepthBlurCompositeEffect, SecondaryGame::kSecondaryScriptsImage, "", "DepthBlurCompositeEffect") {
    c.field(ORVEX_FIELD(Public, blurShader)).field(ORVEX_FIELD(Public, blurMaterial)).field(ORVEX_FIELD(Public, depthShader))
     .field(ORVEX_FIELD(Public, depthMaterial)).field(ORVEX_FIELD(Public, compositeShader)).field(ORVEX_FIELD(Public, compositeMaterial))
     .field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, blurIterations)).field(ORVEX_FIELD(Public, blurSpread))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, enableHook)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start));
}
