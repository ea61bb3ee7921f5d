/*
 * Blurs a reduced copy of the camera image and composites it with the original. The source goes
 * through the prepass into a half-size texture and from there to quarter size, where it is
 * blurred; the composite reads the sharp source and the blurred quarter, and a last pass writes
 * the destination. Materials are requested at start and again on each rendered image, and the
 * temporary textures live for one call.
 */
#include "Managed/SecondaryScripts/QuarterBlurCompositeEffect.h"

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

void QuarterBlurCompositeEffect::ctor() {
    compositeIntensity = 0.375f;
    finalMix = 0.2f;
    compositeThreshold = 0.1f;
    blurSpread = 1.5f;
}

// Runs on every rendered image, so whatever is added here is repeated each frame. Each material is
// passed in with its shader and replaced by the result.
void QuarterBlurCompositeEffect::createMaterials() {
    ORVEX_FRAME();
    compositeMaterial = ensureMaterial(compositeShader, compositeMaterial);
    blurMaterial = ensureMaterial(blurShader, blurMaterial);
    prepassMaterial = ensureMaterial(prepassShader, prepassMaterial);
}

void QuarterBlurCompositeEffect::startHook() {
    createMaterials();
    verifySupport(false);
}

void QuarterBlurCompositeEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    // The blur step is a fraction of the image, not a number of its pixels, so the blur keeps its
    // relative width at any resolution.
    constexpr float unit = 1.0f / 512.0f;
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    // The casts matter: 960 by 640 gives 1.5, where integer division would give 1.
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // The last argument asks for no depth buffer; these textures just take full-screen passes.
    ScriptRef<RenderTexture> full = RenderTexture::GetTemporary(w, h, 0);
    ScriptRef<RenderTexture> half = RenderTexture::GetTemporary(ShrunkSide(w, 2), ShrunkSide(h, 2), 0);
    ScriptRef<RenderTexture> quarter = RenderTexture::GetTemporary(ShrunkSide(w, 4), ShrunkSide(h, 4), 0);
    ScriptRef<RenderTexture> blurred = RenderTexture::GetTemporary(ShrunkSide(w, 4), ShrunkSide(h, 4), 0);
    Graphics::Blit(source, half, prepassMaterial, kPrepassPass);
    Graphics::Blit(half, quarter);
    // Dividing the second step by the aspect ratio makes both steps equally long on screen. At 960
    // by 640 and a spread of 1.5 they are about 0.00293 and 0.00195, which is 1.875 source pixels
    // each. The second round starts from the first one's result in quarter, and blurred is the
    // work texture.
    for (int32_t i = 0; i < 2; ++i) BlurDownThenAcross(blurMaterial, quarter, blurred, blurSpread * unit, blurSpread * unit / aspect);
    compositeMaterial->SetFloat("_Intensity"_s, compositeIntensity);
    compositeMaterial->SetFloat("_Threshold"_s, compositeThreshold);
    compositeMaterial->SetTexture("_BlurTex"_s, quarter);
    // Goes to a texture of its own because the final pass has to read the composite while it
    // writes the destination.
    Graphics::Blit(source, full, compositeMaterial);
    // The prepass material also does the final pass, told apart by the pass index.
    prepassMaterial->SetFloat("_FinalMix"_s, finalMix);
    Graphics::Blit(full, destination, prepassMaterial, kFinalPass);
    // Released after the last pass that reads them; an early return added above would have to
    // release them too.
    RenderTexture::ReleaseTemporary(full);
    RenderTexture::ReleaseTemporary(half);
    RenderTexture::ReleaseTemporary(quarter);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::QuarterBlurCompositeEffect, SecondaryGame::kSecondaryScriptsImage, "", "QuarterBlurCompositeEffect") {
    c.field(ORVEX_FIELD(Public, compositeShader)).field(ORVEX_FIELD(Public, compositeMaterial)).field(ORVEX_FIELD(Public, blurShader))
     .field(ORVEX_FIELD(Public, blurMaterial)).field(ORVEX_FIELD(Public, prepassShader)).field(ORVEX_FIELD(Public, prepassMaterial))
     .field(ORVEX_FIELD(Public, compositeIntensity)).field(ORVEX_FIELD(Public, finalMix)).field(ORVEX_FIELD(Public, compositeThreshold))
     .field(ORVEX_FIELD(Public, blurSpread))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start));
}
