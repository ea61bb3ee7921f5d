/*
 * Turns the focus distance into a depth between the camera and its far plane, then uses one
 * material's numbered passes to build a focus mask, a blurred low-resolution frame and the final
 * mix. Enabling requests the camera's depth texture and start prepares the material, which is
 * prepared again for each frame. Within a frame the order matters, because two full-size and two
 * low-resolution temporary textures are reused for different stages, and the material's _FocusTex
 * is rebound as the mask moves between them.
 */
#include "Managed/SecondaryScripts/SimpleDepthOfField.h"

#include <algorithm>
#include <limits>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;

// The curve values and focusDepth01 set here are only starting values: OnRenderImage computes them
// anew for each frame.
void SimpleDepthOfField::ctor() {
    resolutionDivider = 2;
    blurIterations = 2;
    foregroundBlur = true;
    foregroundBlurIterations = 2;
    blurSpread = 1.5f;
    focusDistance = 30;
    focusSmoothness = 1.65f;
    focusDepth01 = 0.2f;
    curveEnd = 1;
    curveWidth = 1;
}

void SimpleDepthOfField::createMaterials() {
    ORVEX_FRAME();
    dofMaterial = ensureMaterial(dofShader, dofMaterial);
}

void SimpleDepthOfField::enableHook() {
    ORVEX_FRAME();
    RequestDepthTexture(get_camera(), OrvexEngine::DepthTextureMode::Depth);
}

void SimpleDepthOfField::startHook() {
    createMaterials();
    verifySupport(true);
}

void SimpleDepthOfField::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    constexpr float unit = 1.0f / 512.0f;
    constexpr float tiny = std::numeric_limits<float>::min();
    // Written back to the field, so an out-of-range setting is corrected for good. The lower bound
    // also keeps the divisions for the low-resolution sizes from dividing by zero.
    resolutionDivider = std::clamp(resolutionDivider, 1, 4);
    blurIterations = std::clamp(blurIterations, 1, 4);

    ScriptRef<OrvexEngine::Camera> view = get_camera();
    ScriptRef<OrvexEngine::Transform> eye = view->get_transform();
    // The z of a viewport point is its distance ahead of the camera in world units, so dividing by
    // the far plane gives a fraction: a focusDistance of 30 with a far plane at 150 gives 0.2.
    focusDepth01 = view->WorldToViewportPoint(eye->get_position() + eye->get_forward() * focusDistance).z / view->get_farClipPlane();
    // For a focus depth of 0.2 this gives a start of 0, an end of 1 and, with the default
    // smoothness of 1.65, a width of 0.33. The width grows in proportion to the focus depth.
    curveStart = std::min(focusDepth01 - tiny, 0.0f);
    curveEnd = std::max(focusDepth01 + tiny, 1.0f);
    curveWidth = focusSmoothness * focusDepth01;

    ScriptRef<RenderTexture> a = RenderTexture::GetTemporary(w, h, 0);
    ScriptRef<RenderTexture> b = RenderTexture::GetTemporary(w, h, 0);
    ScriptRef<RenderTexture> low1 = RenderTexture::GetTemporary(w / resolutionDivider, h / resolutionDivider, 0);
    ScriptRef<RenderTexture> low2 = RenderTexture::GetTemporary(w / resolutionDivider, h / resolutionDivider, 0);
    dofMaterial->SetVector("_CurveParams"_s, OrvexEngine::Vector4{curveStart, focusDepth01, curveEnd, curveWidth});
    dofMaterial->SetTexture("_FocusTex"_s, a);
    if (foregroundBlur) {
        Graphics::Blit(source, a, dofMaterial, kForegroundExtractPass);
        Graphics::Blit(a, low1);
        // Foreground blur uses three quarters of the background's step: with a spread of 1.5 that
        // is about 0.0022 against 0.0029.
        const float step = blurSpread * 0.75f * unit;
        // The across step is divided by the aspect ratio so that the blur covers the same distance
        // on screen both ways. Each round starts from low1 and leaves its result there, with low2
        // as the second buffer. A count of zero or less leaves the shrunken copy unblurred.
        for (int32_t i = 0; i < foregroundBlurIterations; ++i) BlurDownThenAcross(dofMaterial, low1, low2, step, step / aspect, kForegroundBlurPass);
        Graphics::Blit(low1, b, dofMaterial, kForegroundApplyPass);
        // The mask now lives in b, which frees a to be the target of the focus pass below.
        dofMaterial->SetTexture("_FocusTex"_s, b);
    } else {
        RenderTexture::set_active(a);
        // Clears colour to opaque black and leaves depth alone; a temporary texture may otherwise
        // still hold an earlier image.
        OrvexEngine::GL::Clear(false, true, OrvexEngine::Color{0, 0, 0, 1});
    }
    Graphics::Blit(source, a, dofMaterial, kFocusPass);
    dofMaterial->SetTexture("_FocusTex"_s, a);
    // From here the low-resolution pair swaps roles: low2 carries the background and low1 is the
    // second buffer. The foreground held in low1 has already been applied to b, so it may be
    // overwritten.
    Graphics::Blit(source, low2);
    for (int32_t i = 0; i < blurIterations; ++i)
        BlurDownThenAcross(dofMaterial, low2, low1, blurSpread * unit, blurSpread / aspect * unit, kBackgroundBlurPass);
    dofMaterial->SetTexture("_BlurTex"_s, low2);
    // showFocus changes just this last pass; the stages before it run the same either way.
    Graphics::Blit(source, destination, dofMaterial, showFocus ? kFocusViewPass : kFinalPass);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(low1);
    RenderTexture::ReleaseTemporary(low2);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SimpleDepthOfField, SecondaryGame::kSecondaryScriptsImage, "", "SimpleDepthOfField") {
    c.field(ORVEX_FIELD(Public, dofShader)).field(ORVEX_FIELD(Public, dofMaterial)).field(ORVEX_FIELD(Public, resolutionDivider))
     .field(ORVEX_FIELD(Public, blurIterations)).field(ORVEX_FIELD(Public, foregroundBlur))
     .field(ORVEX_FIELD(Public, foregroundBlurIterations)).field(ORVEX_FIELD(Public, blurSpread)).field(ORVEX_FIELD(Public, focusDistance))
     .field(ORVEX_FIELD(Public, focusSmoothness)).field(ORVEX_FIELD(Public, showFocus)).field(ORVEX_FIELD(Public, curveStart))
     .field(ORVEX_FIELD(Public, focusDepth01)).field(ORVEX_FIELD(Public, curveEnd)).field(ORVEX_FIELD(Public, curveWidth))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, enableHook)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start));
}
