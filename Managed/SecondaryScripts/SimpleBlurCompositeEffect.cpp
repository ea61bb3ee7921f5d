/*
 * Shrinks the frame in two steps, blurs the small copy and draws it together with the untouched
 * source into the destination. The materials are prepared at start and again before each frame is
 * drawn, so the drawing code can use them directly. The working textures are temporary: they are
 * taken and given back within one call, and only the materials and settings last between frames.
 */
#include "Managed/SecondaryScripts/SimpleBlurCompositeEffect.h"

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

void SimpleBlurCompositeEffect::ctor() {
    intensity = 0.5f;
    blurSpread = 1;
}

// Passes each current material in and stores the result back, so the fields hold whatever
// ensureMaterial settled on for that shader.
void SimpleBlurCompositeEffect::createMaterials() {
    ORVEX_FRAME();
    compositeMaterial = ensureMaterial(compositeShader, compositeMaterial);
    blurMaterial = ensureMaterial(blurShader, blurMaterial);
}

void SimpleBlurCompositeEffect::startHook() {
    createMaterials();
    verifySupport(false);
}

void SimpleBlurCompositeEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    ScriptRef<RenderTexture> half = RenderTexture::GetTemporary(ShrunkSide(w, 2), ShrunkSide(h, 2), 0);
    ScriptRef<RenderTexture> quarter = RenderTexture::GetTemporary(ShrunkSide(w, 4), ShrunkSide(h, 4), 0);
    ScriptRef<RenderTexture> blurred = RenderTexture::GetTemporary(ShrunkSide(w, 4), ShrunkSide(h, 4), 0);
    // Going through the half size first spreads the reduction over two filtered copies instead of
    // one jump to a quarter.
    Graphics::Blit(source, half);
    Graphics::Blit(half, quarter);
    // Dividing by the quarter copy's own sides turns texels into texture coordinates: with
    // blurSpread 1 and a copy 480 by 270, the steps are 1/270 down and 1/480 across. The composite
    // reads its result from quarter; blurred is just the second buffer.
    BlurDownThenAcross(blurMaterial, quarter, blurred, blurSpread / static_cast<float>(quarter->get_height()),
                       blurSpread / static_cast<float>(quarter->get_width()));
    compositeMaterial->SetTexture("_BlurTex"_s, quarter);
    compositeMaterial->SetFloat("_Intensity"_s, intensity);
    compositeMaterial->SetFloat("_Threshold"_s, threshold);
    Graphics::Blit(source, destination, compositeMaterial);
    // There is no return between taking the textures and this point, so the three are released on
    // each normal pass through the method.
    RenderTexture::ReleaseTemporary(half);
    RenderTexture::ReleaseTemporary(quarter);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SimpleBlurCompositeEffect, SecondaryGame::kSecondaryScriptsImage, "", "SimpleBlurCompositeEffect") {
    c.field(ORVEX_FIELD(Public, blurMaterial)).field(ORVEX_FIELD(Public, compositeMaterial)).field(ORVEX_FIELD(Public, blurShader))
     .field(ORVEX_FIELD(Public, compositeShader)).field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, threshold))
     .field(ORVEX_FIELD(Public, blurSpread))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start));
}
