/*
 * Builds the glow in three quarter-size textures that the passes hand back and forth, then
 * combines it with the full-size frame. OnRenderImage shrinks the frame, cuts out the bright parts
 * and blurs them into quarter, while quarter2 and quarter3 serve the flare passes as scratch
 * space. Each helper sets its material's inputs right before its blit, since later passes reuse
 * the same materials with other values. The order of steps matters, because a texture read by one
 * pass is overwritten by a later one.
 */
#include "Managed/SecondaryScripts/BloomFlareEffect.h"

#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Offsets are fractions of a 512-texel reference size, whatever the frame's size.
constexpr float kUnit = 0.001953125f;

// Alpha is scaled together with the colour channels.
OrvexEngine::Vector4 Scaled(OrvexEngine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a * factor}; }

void SetOffsets(const ScriptRef<OrvexEngine::Material>& material, float x, float y) {
    material->SetVector("_Offsets"_s, OrvexEngine::Vector4{x, y, 0, 0});
}

// The cut and the scale that stretches what is above it back to 0..1 (infinite for a cut of 1).
OrvexEngine::Vector4 ThresholdVector(float cut) { return {cut, 1 / (1 - cut), 0, 0}; }

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;
using ORVEX_FILE_ID::SetOffsets;

void BloomFlareEffect::ctor() {
    blurSpread = 1.5f;
    bloomBrightParameter = 0.5f;
    intensity = 1;
    threshold = 0.5f;
    blurIterations = 2;
    stretchBlurIterations = 2;
    // Streaks alone, which take effect once lensFlares is on.
    flareMode = 1;
    stretchWidth = 3.5f;
    flareIntensity = 1;
    flareThreshold = 0.3f;
    flareColorA = OrvexEngine::Color{0.4f, 0.4f, 0.8f, 0.75f};
    flareColorB = OrvexEngine::Color{0.4f, 0.8f, 0.8f, 0.75f};
    flareColorC = OrvexEngine::Color{0.8f, 0.4f, 0.8f, 0.75f};
    flareColorD = OrvexEngine::Color{0.8f, 0.4f, 0, 0.75f};
}

// Called by startHook and again for every frame, so a shader assigned in between reaches
// ensureMaterial before anything is drawn with it.
void BloomFlareEffect::createMaterials() {
    ORVEX_FRAME();
    compositeMaterial = ensureMaterial(compositeShader, compositeMaterial);
    ghostMaterial = ensureMaterial(ghostShader, ghostMaterial);
    vignetteMaterial = ensureMaterial(vignetteShader, vignetteMaterial);
    blurMaterial = ensureMaterial(blurShader, blurMaterial);
    addMaterial = ensureMaterial(addShader, addMaterial);
    stretchMaterial = ensureMaterial(stretchShader, stretchMaterial);
    brightPassMaterial = ensureMaterial(brightPassShader, brightPassMaterial);
}

void BloomFlareEffect::startHook() {
    createMaterials();
    verifySupport(false);
}

void BloomFlareEffect::brightPass(float cut, float parameter, const ScriptRef<RenderTexture>& from, const ScriptRef<RenderTexture>& to) {
    ORVEX_FRAME();
    // A cut of 0.5 sends 0.5 and 1 / (1 - 0.5) = 2; the default flare cut of 0.3 sends 0.3 and
    // about 1.43.
    brightPassMaterial->SetVector("_Threshold"_s, ORVEX_FILE_ID::ThresholdVector(cut));
    brightPassMaterial->SetFloat("_BrightBoost"_s, parameter);
    Graphics::Blit(from, to, brightPassMaterial);
}

void BloomFlareEffect::vignette(float amount, const ScriptRef<RenderTexture>& from, const ScriptRef<RenderTexture>& to) {
    ORVEX_FRAME();
    vignetteMaterial->SetFloat("_VignetteAmount"_s, amount);
    Graphics::Blit(from, to, vignetteMaterial);
}

// Depends on the shader blending with what the target already holds: drawStreaks passes the
// texture that carries the bloom, and a plain overwrite would lose it.
void BloomFlareEffect::addInto(float strength, const ScriptRef<RenderTexture>& from, const ScriptRef<RenderTexture>& to) {
    ORVEX_FRAME();
    addMaterial->SetFloat("_Intensity"_s, strength);
    Graphics::Blit(from, to, addMaterial);
}

void BloomFlareEffect::drawGhosts(const ScriptRef<RenderTexture>& from, const ScriptRef<RenderTexture>& to) {
    ORVEX_FRAME();
    using ORVEX_FILE_ID::Scaled;
    // All four ghosts share flareIntensity, so a value of 0 sends four zero vectors.
    ghostMaterial->SetVector("_GhostColorA"_s, Scaled(flareColorA, flareIntensity));
    ghostMaterial->SetVector("_GhostColorB"_s, Scaled(flareColorB, flareIntensity));
    ghostMaterial->SetVector("_GhostColorC"_s, Scaled(flareColorC, flareIntensity));
    ghostMaterial->SetVector("_GhostColorD"_s, Scaled(flareColorD, flareIntensity));
    Graphics::Blit(from, to, ghostMaterial);
}

// Streaks, and with any mode but 1 the ghosts of the streaks, added into `quarter`.
void BloomFlareEffect::drawStreaks(const ScriptRef<RenderTexture>& quarter, const ScriptRef<RenderTexture>& quarter2,
                                   const ScriptRef<RenderTexture>& quarter3, float aspect) {
    // On entry quarter3 holds the last vertical blur pass of OnRenderImage, and the streaks are
    // cut from that, not from the finished bloom in quarter.
    ORVEX_FRAME();
    using ORVEX_FILE_ID::kUnit;
    stretchMaterial->SetVector("_Threshold"_s, ORVEX_FILE_ID::ThresholdVector(flareThreshold));
    // The tint is weighted by its own alpha, then by the intensity: the default 0.4, 0.4, 0.8 at
    // alpha 0.75 becomes 0.3, 0.3, 0.6.
    stretchMaterial->SetVector("_TintColor"_s, ORVEX_FILE_ID::Scaled(flareColorA, flareColorA.a) * flareIntensity);
    Graphics::Blit(quarter3, quarter2, stretchMaterial, kStretchThresholdPass);
    Graphics::Blit(quarter2, quarter3, stretchMaterial, kStretchTintPass);
    // Dividing by the aspect makes a horizontal offset cover as many pixels as the same vertical
    // one, so streaks keep their look on wider frames.
    SetOffsets(stretchMaterial, blurSpread * 1 / aspect * kUnit, 0);
    // Three passes widen the streak by doubling, 3.5, 7 and 14 by default, and swap the two
    // textures each time, which leaves the result in quarter2.
    stretchMaterial->SetFloat("_StretchWidth"_s, stretchWidth);
    Graphics::Blit(quarter3, quarter2, stretchMaterial, kStretchPass);
    stretchMaterial->SetFloat("_StretchWidth"_s, stretchWidth * 2);
    Graphics::Blit(quarter2, quarter3, stretchMaterial, kStretchPass);
    stretchMaterial->SetFloat("_StretchWidth"_s, stretchWidth * 4);
    Graphics::Blit(quarter3, quarter2, stretchMaterial, kStretchPass);
    // Each round blurs sideways twice, there and back, so the streaks are in quarter2 again after
    // any number of rounds, including none.
    for (int32_t i = 0; i < stretchBlurIterations; ++i) {
        SetOffsets(blurMaterial, stretchWidth * 2 / aspect * kUnit, 0);
        Graphics::Blit(quarter2, quarter3, blurMaterial);
        SetOffsets(blurMaterial, stretchWidth * 2 / aspect * kUnit, 0);
        Graphics::Blit(quarter3, quarter2, blurMaterial);
    }
    if (flareMode == 1) {
        addInto(1, quarter2, quarter);
        return;
    }
    // The streaks are darkened by the vignette into quarter3 first, because drawGhosts needs a
    // source other than its target quarter2.
    vignette(1, quarter2, quarter3);
    drawGhosts(quarter3, quarter2);
    addInto(1, quarter2, quarter);
}

void BloomFlareEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    using ORVEX_FILE_ID::kUnit;
    createMaterials();
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    // A frame of 1920 by 1080 gives 960 by 540 here and 480 by 270 for the quarters, none with a
    // depth buffer. Each temporary taken must be released once in this method.
    ScriptRef<RenderTexture> half = RenderTexture::GetTemporary(w / 2, h / 2, 0);
    ScriptRef<RenderTexture> quarter = RenderTexture::GetTemporary(w / 4, h / 4, 0);
    ScriptRef<RenderTexture> quarter2 = RenderTexture::GetTemporary(w / 4, h / 4, 0);
    ScriptRef<RenderTexture> quarter3 = RenderTexture::GetTemporary(w / 4, h / 4, 0);
    // The factors force a float division: 1920 by 1080 gives about 1.78, where integers would give
    // 1.
    const float aspect = (1.0f * w) / (1.0f * h);

    Graphics::Blit(source, half, compositeMaterial, kDownsamplePass);
    Graphics::Blit(half, quarter, compositeMaterial, kDownsamplePass);
    // Not read again, so it goes back to the pool before the remaining passes.
    RenderTexture::ReleaseTemporary(half);

    brightPass(threshold, bloomBrightParameter, quarter, quarter2);
    // At least one round is needed, since the loop is what replaces the plain downsampled frame in
    // quarter with the blurred bright parts. The raised value stays in the field.
    if (blurIterations < 1) blurIterations = 1;
    // Grows with the number of rounds and is the same in each: 2 rounds at 1.5 give 3, a vertical
    // offset of 3 / 512.
    const float spread = blurIterations * 1.0f * blurSpread;
    for (int32_t i = 0; i < blurIterations; ++i) {
        SetOffsets(blurMaterial, 0, spread * kUnit);
        // The first round starts from the bright parts, later ones from the round before. quarter2
        // is never written here, so the flares below can still read the unblurred bright parts.
        Graphics::Blit(i == 0 ? quarter2 : quarter, quarter3, blurMaterial);
        SetOffsets(blurMaterial, spread / aspect * kUnit, 0);
        // The next blit overwrites the whole texture, so its old contents need not be loaded. This
        // has to come after the vertical pass, which reads them from the second round on.
        quarter->DiscardContents();
        Graphics::Blit(quarter3, quarter, blurMaterial);
    }

    if (lensFlares) {
        if (flareMode == 0) {
            // Cuts the already extracted bright parts a second time, with no boost, so ghosts come
            // from what passes both cuts.
            brightPass(flareThreshold, 0, quarter2, quarter3);
            // An offset of two texels of the quarter texture, 2 / 270 for a height of 270, and not
            // one based on the 512 reference.
            SetOffsets(blurMaterial, 0, 2 / (1.0f * quarter->get_height()));
            Graphics::Blit(quarter3, quarter2, blurMaterial);
            SetOffsets(blurMaterial, 2 / (1.0f * quarter->get_width()), 0);
            Graphics::Blit(quarter2, quarter3, blurMaterial);
            vignette(0.975f, quarter3, quarter2);
            // Draws onto the finished bloom, so the ghost shader has to blend for the bloom to
            // survive.
            drawGhosts(quarter2, quarter);
        } else {
            drawStreaks(quarter, quarter2, quarter3, aspect);
        }
    }

    compositeMaterial->SetFloat("_Intensity"_s, intensity);
    // The blit itself feeds quarter to the shader, so the full-size frame goes in as a second
    // texture.
    compositeMaterial->SetTexture("_ColorBuffer"_s, source);
    // Tells the engine that keeping the contents of quarter is intended, so it does not warn about
    // a restore.
    quarter->MarkRestoreExpected();
    Graphics::Blit(quarter, destination, compositeMaterial, compositePass);
    // These can go only now: quarter is the source of the final blit.
    RenderTexture::ReleaseTemporary(quarter);
    RenderTexture::ReleaseTemporary(quarter2);
    RenderTexture::ReleaseTemporary(quarter3);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::BloomFlareEffect, SecondaryGame::kSecondaryScriptsImage, "", "BloomFlareEffect") {
    c.field(ORVEX_FIELD(Public, ghostShader)).field(ORVEX_FIELD(Public, ghostMaterial))
     .field(ORVEX_FIELD(Public, vignetteShader)).field(ORVEX_FIELD(Public, vignetteMaterial))
     .field(ORVEX_FIELD(Public, blurShader)).field(ORVEX_FIELD(Public, blurMaterial))
     .field(ORVEX_FIELD(Public, addShader)).field(ORVEX_FIELD(Public, addMaterial))
     .field(ORVEX_FIELD(Public, compositeShader)).field(ORVEX_FIELD(Public, compositeMaterial))
     .field(ORVEX_FIELD(Public, stretchShader)).field(ORVEX_FIELD(Public, stretchMaterial))
     .field(ORVEX_FIELD(Public, brightPassShader)).field(ORVEX_FIELD(Public, brightPassMaterial))
     .field(ORVEX_FIELD(Public, compositePass)).field(ORVEX_FIELD(Public, blurSpread)).field(ORVEX_FIELD(Public, bloomBrightParameter))
     .field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, threshold)).field(ORVEX_FIELD(Public, blurIterations))
     .field(ORVEX_FIELD(Public, lensFlares)).field(ORVEX_FIELD(Public, stretchBlurIterations)).field(ORVEX_FIELD(Public, flareMode))
     .field(ORVEX_FIELD(Public, stretchWidth)).field(ORVEX_FIELD(Public, flareIntensity)).field(ORVEX_FIELD(Public, flareThreshold))
     .field(ORVEX_FIELD(Public, flareColorA)).field(ORVEX_FIELD(Public, flareColorB)).field(ORVEX_FIELD(Public, flareColorC))
     .field(ORVEX_FIELD(Public, flareColorD))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, brightPass), {"cut", "parameter", "from", "to"})
     .method(ORVEX_METHOD(Private, vignette), {"amount", "from", "to"})
     .method(ORVEX_METHOD(Private, addInto), {"strength", "from", "to"})
     .method(ORVEX_METHOD(Private, drawGhosts), {"from", "to"})
     .method(ORVEX_METHOD(Private, Start));
}
