/*
 * Draws the camera's frame through a material that reads its colour curves from lookup textures.
 * Each OnRenderImage first sees to the materials and textures, then bakes the curves if
 * texturesDirty is set, and only then blits. Later frames reuse the baked texels, so an edited
 * curve shows only after another bake, through refresh or the flag. With useDepth a different
 * material also receives the depth lookups, and with selective the result passes through a
 * temporary texture and a second blit.
 */
#include "Managed/SecondaryScripts/CurveColorEffect.h"

#include <cmath>

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::AnimationCurve;
using OrvexEngine::Texture2D;

// Missing or destroyed lookups are made again; every call keeps them out of saved scenes and clamped.
void EnsureLookup(ScriptRef<Texture2D>& texture, int32_t height) {
    ORVEX_FRAME();
    if (!OrvexEngine::Object::op_Implicit(texture))
        texture = New<Texture2D>(256, height, OrvexEngine::TextureFormat::ARGB32, false);
    texture->set_hideFlags(OrvexEngine::HideFlags::DontSave);
    // With clamping, a lookup close to 0 or 1 cannot blend in the texel from the opposite end of
    // the curve.
    texture->set_wrapMode(OrvexEngine::TextureWrapMode::Clamp);
}

// A grey texel of the curve's value at t, held to 0..1; a missing curve leaves the texel as it was.
void BakeTexel(const ScriptRef<Texture2D>& texture, int32_t x, int32_t y, const ScriptRef<AnimationCurve>& curve, float t) {
    ORVEX_FRAME();
    if (!curve) return;
    // A curve can overshoot between its keys: a value of 1.3 is stored as 1 and one of -0.2 as 0.
    const float v = OrvexEngine::Mathf::Clamp01(curve->Evaluate(t));
    texture->SetPixel(x, y, OrvexEngine::Color{v, v, v, 1});
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;

// The flag starts set, so the first rendered frame bakes the curves before it draws.
void CurveColorEffect::ctor() {
    selectFromColor = OrvexEngine::Color{1, 1, 1, 1};
    selectToColor = OrvexEngine::Color{1, 1, 1, 1};
    texturesDirty = true;
}

// Setting the flag again makes the next OnRenderImage bake, whatever was baked before Start.
void CurveColorEffect::startHook() {
    verifySupport(true);
    texturesDirty = true;
}

// Runs from OnEnable and again on every rendered frame, so useDepth can be switched on at run time
// without enabling the behaviour again. Switching it off withdraws nothing here.
void CurveColorEffect::requestDepth() {
    if (useDepth) RequestDepthTexture(get_camera(), OrvexEngine::DepthTextureMode::Depth);
}

void CurveColorEffect::refresh() { bakeCurves(); }

// Has to run before bakeCurves and before the blits, which use these materials and textures
// without testing them. The colour lookups are four rows high, of which the bake writes rows 0 to
// 2.
void CurveColorEffect::createMaterials() {
    ORVEX_FRAME();
    curveMaterial = ensureMaterial(curveShader, curveMaterial);
    depthCurveMaterial = ensureMaterial(depthCurveShader, depthCurveMaterial);
    selectiveMaterial = ensureMaterial(selectiveShader, selectiveMaterial);
    ORVEX_FILE_ID::EnsureLookup(rgbTexture, 4);
    ORVEX_FILE_ID::EnsureLookup(depthRgbTexture, 4);
    ORVEX_FILE_ID::EnsureLookup(depthMapTexture, 1);
}

// Needs the three textures that createMaterials makes.
void CurveColorEffect::bakeCurves() {
    ORVEX_FRAME();
    // The three main curves are required together: if one is absent, the depth lookups are not
    // baked either. The depth curves are optional one by one, because BakeTexel skips a missing
    // curve.
    if (!redCurve || !greenCurve || !blueCurve) return;
    using ORVEX_FILE_ID::BakeTexel;
    // Single-precision steps: 256 samples, each column once.
    const float step = 1.0f / 255.0f;
    for (float t = 0; t <= 1; t += step) {
        // Turns the curve position into a column: a t of 0.3 gives 76.5 and so column 76.
        const int32_t x = static_cast<int32_t>(std::floor(t * 255));
        BakeTexel(rgbTexture, x, 0, redCurve, t);
        BakeTexel(rgbTexture, x, 1, greenCurve, t);
        BakeTexel(rgbTexture, x, 2, blueCurve, t);
        BakeTexel(depthMapTexture, x, 0, depthCurve, t);
        BakeTexel(depthRgbTexture, x, 0, depthRedCurve, t);
        BakeTexel(depthRgbTexture, x, 1, depthGreenCurve, t);
        BakeTexel(depthRgbTexture, x, 2, depthBlueCurve, t);
    }
    // Applied once after the loop, so a bake costs one Apply for each texture and not one for each
    // texel.
    rgbTexture->Apply();
    depthRgbTexture->Apply();
    depthMapTexture->Apply();
}

void CurveColorEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    if (texturesDirty) {
        bakeCurves();
        // Cleared even when bakeCurves returned early, so curves assigned after that need refresh
        // or the flag.
        texturesDirty = false;
    }
    requestDepth();
    // Without the selective step the first blit goes straight to the destination. With it, the
    // frame needs a place in between, the size of the source, for the second blit to read.
    ScriptRef<RenderTexture> target =
        selective ? RenderTexture::GetTemporary(source->get_width(), source->get_height(), 0) : destination;
    if (useDepth) {
        depthCurveMaterial->SetTexture("_RgbTex"_s, rgbTexture);
        depthCurveMaterial->SetTexture("_ZCurve"_s, depthMapTexture);
        depthCurveMaterial->SetTexture("_RgbDepthTex"_s, depthRgbTexture);
        Graphics::Blit(source, target, depthCurveMaterial);
    } else {
        curveMaterial->SetTexture("_RgbTex"_s, rgbTexture);
        Graphics::Blit(source, target, curveMaterial);
    }
    if (selective) {
        selectiveMaterial->SetColor("_SelectFromColor"_s, selectFromColor);
        selectiveMaterial->SetColor("_SelectToColor"_s, selectToColor);
        Graphics::Blit(target, destination, selectiveMaterial);
        // Released only after the second blit has read it, and only in the branch where it was
        // taken; otherwise target is the caller's own destination.
        RenderTexture::ReleaseTemporary(target);
    }
}

}  // namespace SecondaryGame

// The private entries have no caller inside the class. They are listed for the runtime and forward
// to requestDepth, disableHook and startHook.
ORVEX_REGISTER(SecondaryGame::CurveColorEffect, SecondaryGame::kSecondaryScriptsImage, "", "CurveColorEffect") {
    c.field(ORVEX_FIELD(Public, redCurve)).field(ORVEX_FIELD(Public, greenCurve)).field(ORVEX_FIELD(Public, blueCurve))
     .field(ORVEX_FIELD(Public, depthCurve)).field(ORVEX_FIELD(Public, depthRedCurve)).field(ORVEX_FIELD(Public, depthGreenCurve))
     .field(ORVEX_FIELD(Public, depthBlueCurve)).field(ORVEX_FIELD(Public, curveMaterial)).field(ORVEX_FIELD(Public, depthCurveMaterial))
     .field(ORVEX_FIELD(Public, selectiveMaterial)).field(ORVEX_FIELD(Public, rgbTexture)).field(ORVEX_FIELD(Public, depthRgbTexture))
     .field(ORVEX_FIELD(Public, depthMapTexture)).field(ORVEX_FIELD(Public, depthCurveShader)).field(ORVEX_FIELD(Public, curveShader))
     .field(ORVEX_FIELD(Public, selectiveShader)).field(ORVEX_FIELD(Public, useDepth)).field(ORVEX_FIELD(Public, selective))
     .field(ORVEX_FIELD(Public, selectFromColor)).field(ORVEX_FIELD(Public, selectToColor)).field(ORVEX_FIELD(Public, texturesDirty))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, refresh)).method(ORVEX_METHOD(Public, bakeCurves)).method(ORVEX_METHOD(Public, requestDepth))
     .method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, disableHook)).method(ORVEX_METHOD(Public, startHook))
     .method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Start));
}
