/*
 * Blurs what lies out of focus in a camera's image, with optional bokeh sprites. OnRenderImage
 * computes the focus depth and curves, takes temporary targets, blurs the image at a medium and a
 * low resolution, and composites the result, then repeats the blur for the foreground if wanted.
 * The steps hand over through the target fields and through properties set on the shared
 * materials, so each property must be set just before the blit that reads it. The targets live for
 * one frame: allocateTargets takes them and releaseTargets gives them back.
 */
#include "Managed/SecondaryScripts/LayeredDepthOfField.h"

#include <algorithm>
#include <limits>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/QuadSpriteMeshes.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

using OrvexEngine::FilterMode;
using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

void LayeredDepthOfField::ctor() {
    layerMode = FocusLayerMode::Background;
    workResolution = FocusResolution::Low;
    simpleFocusMode = true;
    focusDistance = 1;
    focusSmoothness = 0.5f;
    manualNearCurve = 1;
    manualFarCurve = 1;
    blurAmount = FocusBlurAmount::Medium;
    blurSpread = 1.75f;
    foregroundSpreadBias = 1.15f;
    bokehSupported = true;
    bokehLayers = BokehLayers::Background;
    bokehSize = 2.4f;
    bokehStrength = 0.15f;
    bokehContrastThreshold = 0.1f;
    bokehLuminanceThreshold = 0.55f;
    bokehDivider = 1;
    nearCurve = 2;
    farCurve = 2;
    focusDepth01 = 0.1f;
    aspectRatio = 1.25f;
    // A blur step is a fraction of the image and not a count of pixels, so the blur looks equally
    // wide at every resolution.
    texelUnit = 1.0f / 512.0f;
}

// Runs at start and again for each image, so a shader swapped at run time takes effect. Each call
// passes the current material in for reuse, and the bokeh material is made only once bokeh is
// wanted and its shader can run.
void LayeredDepthOfField::createMaterials() {
    ORVEX_FRAME();
    blurMaterial = ensureMaterial(blurShader, blurMaterial);
    focusMaterial = ensureMaterial(focusShader, focusMaterial);
    bokehSupported = OrvexEngine::Object::op_Implicit(bokehShader) && bokehShader->get_isSupported();
    if (bokehEnabled && bokehSupported) bokehMaterial = ensureMaterial(bokehShader, bokehMaterial);
}

void LayeredDepthOfField::startHook() {
    createMaterials();
    verifySupport(true);
}

void LayeredDepthOfField::enableHook() {
    ORVEX_FRAME();
    RequestDepthTexture(get_camera(), OrvexEngine::DepthTextureMode::Depth);
}

// The sprite meshes are kept by a static class and not by this component; addBokeh asks for them
// again on each use.
void LayeredDepthOfField::disableHook() { QuadSpriteMeshes::cleanup(); }

// Gives the divisor of the medium targets. For an image 1920 wide, High keeps 1920, while Medium
// and Low use 960.
int32_t LayeredDepthOfField::targetDivider() {
    return workResolution == FocusResolution::Medium || workResolution == FocusResolution::Low ? 2 : 1;
}

// Builds on targetDivider's result: High gives 1 * 2 = 2, Medium stays at 2 and Low gives 2 * 2 =
// 4, so an image 1920 wide gets low targets of 960, 960 and 480.
int32_t LayeredDepthOfField::lowDivider(int32_t divider) {
    return workResolution == FocusResolution::High || workResolution == FocusResolution::Low ? divider * 2 : divider;
}

// Converts a distance from the camera into a fraction of the clip range by projecting a point
// straight ahead. With near 1 and far 101, a distance of 11 puts the point 10 ahead and returns 10
// / 100 = 0.1; the near distance itself returns 0.
float LayeredDepthOfField::focusDepthAt(float worldDistance) {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    ScriptRef<OrvexEngine::Transform> eye = view->get_transform();
    const float near = view->get_nearClipPlane();
    const Vector3 point = eye->get_position() + eye->get_forward() * (worldDistance - near);
    return view->WorldToViewportPoint(point).z / (view->get_farClipPlane() - near);
}

// The layers are bit flags: Both is 3, which contains Background (1) and Foreground (2), so it
// passes for either.
bool LayeredDepthOfField::bokehOn(BokehLayers layer) const {
    return bokehEnabled && (static_cast<int32_t>(bokehLayers) & static_cast<int32_t>(layer)) != 0;
}

void LayeredDepthOfField::OnRenderImage(const Target& source, const Target& destination) {
    ORVEX_FRAME();
    createMaterials();
    if (focusSmoothness < 0) focusSmoothness = 0;
    // Written back to the field, so the later bokeh tests and allocateTargets all see the same
    // answer within this image.
    bokehEnabled = bokehEnabled && bokehSupported;
    const float boost = bokehEnabled ? bokehBlurBoost : 1.0f;
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    const float near = view->get_nearClipPlane();
    const float far = view->get_farClipPlane();
    // Only BackgroundAndForeground, with the value 2, passes.
    bool withForeground = static_cast<int32_t>(layerMode) > 1;
    // Turns a width in world units into a fraction of the clip range: 4 units between near 1 and
    // far 101 become 0.04.
    const float range = focusRange / (far - near);

    const bool targeted = OrvexEngine::Object::op_Implicit(focusTarget);
    const float targetDepth = targeted ? view->WorldToViewportPoint(focusTarget->get_position()).z / far : 0.0f;
    if (simpleFocusMode) {
        focusDepth01 = targeted ? targetDepth : focusDepthAt(focusDistance);
        // The transition widens with the focus depth: a depth of 0.1 and a smoothness of 0.5 give
        // 0.05 on both sides.
        nearCurve = focusDepth01 * focusSmoothness;
        farCurve = nearCurve;
    } else {
        focusDepth01 = targeted ? targetDepth : focusDepthAt(manualFocusDistance);
        nearCurve = manualNearCurve;
        farCurve = manualFarCurve;
    }
    // Without space between the near plane and the focus distance there is no foreground to blur.
    // The added minimum is too small to change an ordinary near distance, so this amounts to a
    // plain greater-than.
    withForeground = withForeground && focusDistance > near + std::numeric_limits<float>::min();

    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    aspectRatio = static_cast<float>(w) / static_cast<float>(h);
    texelUnit = 1.0f / 512.0f;
    focusMaterial->SetFloat("_ForegroundSpread"_s, foregroundSpreadBias);
    // Simple mode holds widths and sends their reciprocals, so 0.05 goes out as 20; the manual
    // curves go out as they are. The range is halved because it is centred on the focus depth.
    const Vector4 curve = simpleFocusMode ? Vector4{1 / nearCurve, 1 / farCurve, range * 0.5f, focusDepth01}
                                          : Vector4{nearCurve, farCurve, range * 0.5f, focusDepth01};
    focusMaterial->SetVector("_FocusCurve"_s, curve);
    // Set afresh for each image, because downsample() leaves the size of its own target in this
    // property.
    focusMaterial->SetVector("_PixelSize"_s, Vector4{1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h), 0, 0});

    const int32_t divider = targetDivider();
    allocateTargets(withForeground, source, divider, lowDivider(divider));
    // The source is input and output at once: the later downsample and composite read what this
    // pass leaves in it, so it has to run first.
    Graphics::Blit(source, source, focusMaterial, kBlurAmountPass);
    downsample(source, mediumTarget);
    // Input and output may be the same target, since blur() always goes through a temporary one in
    // between.
    blur(mediumTarget, mediumTarget, 1, kMediumBlurPass, blurSpread);
    if (bokehOn(BokehLayers::Background)) {
        // This fills lowTarget as well as the bokeh info, so the branch needs no downsample of its
        // own.
        bokehInfoAndLow(bokehContrastThreshold, bokehLuminanceThreshold, 0.95f);
        // The enum's value is the amount: Low (1) makes 2 passes, Medium (2) makes 4 and High (4)
        // makes 6.
        blur(lowTarget, lowTarget, static_cast<int32_t>(blurAmount), kBackgroundBlurPass, blurSpread * boost);
    } else {
        downsample(mediumTarget, lowTarget);
        blur(lowTarget, lowTarget, static_cast<int32_t>(blurAmount), kBackgroundBlurPass, blurSpread);
    }
    blurMaterial->SetTexture("_LowTex"_s, lowTarget);
    blurMaterial->SetTexture("_MediumTex"_s, mediumTarget);
    // There is no source texture because the pass reads the two targets bound just above, which
    // must be fully blurred by now.
    Graphics::Blit(nullptr, defocusTarget, blurMaterial, kCombinePass);
    // The background sprites go into the defocused image before it is composited, so the composite
    // below treats them as part of the blur.
    if (bokehOn(BokehLayers::Background)) addBokeh(bokehInfoTarget, bokehSpriteTarget, defocusTarget);

    focusMaterial->SetTexture("_DefocusTex"_s, defocusTarget);
    focusMaterial->SetTexture("_MediumTex"_s, mediumTarget);
    // This is the last full-image step for a background-only blur. With a foreground the result is
    // kept aside, as the next stage overwrites the source.
    Graphics::Blit(source, withForeground ? foregroundTarget : destination, focusMaterial, showFocus ? kBackgroundViewPass : kBackgroundPass);
    if (withForeground) {
        Graphics::Blit(foregroundTarget, source, focusMaterial, kForegroundAmountPass);
        // From here the medium, low and bokeh targets are reused for the foreground, which is
        // possible only because the background composite no longer needs them.
        downsample(source, mediumTarget);
        blurForeground(mediumTarget, mediumTarget, 1, kForegroundBlurPass, blurSpread);
        if (bokehOn(BokehLayers::Foreground)) {
            // Half the contrast threshold is used here, 0.05 with the default of 0.1.
            bokehInfoAndLow(bokehContrastThreshold * 0.5f, bokehLuminanceThreshold, 0);
            blurForeground(lowTarget, lowTarget, static_cast<int32_t>(blurAmount), kForegroundLowBlurPass, blurSpread * boost);
        } else {
            // Reads the medium target and writes the low one directly, so the first blur pass also
            // does the scaling.
            blurForeground(mediumTarget, lowTarget, static_cast<int32_t>(blurAmount), kForegroundLowBlurPass, blurSpread);
        }
        // Copies the low result up to the medium size; the composite below reads this copy.
        Graphics::Blit(lowTarget, defocusTarget);
        focusMaterial->SetTexture("_ForegroundTex"_s, defocusTarget);
        Graphics::Blit(source, destination, focusMaterial, showFocus ? kForegroundViewPass : kForegroundPass);
        // Drawn after the composite, which would otherwise cover the sprites. Unity passes a null
        // destination for the screen, and the final blit in addBokeh accepts that.
        if (bokehOn(BokehLayers::Foreground)) addBokeh(bokehInfoTarget, bokehSpriteTarget, destination);
    }
    releaseTargets();
}

// Splits the medium image in two: the bokeh info for the sprites and a low image for the blur.
// Both passes read mediumTarget and neither writes it, and both need the threshold set first.
// Callers check bokehOn() beforehand, as bokehInfoTarget is null while bokeh is off.
void LayeredDepthOfField::bokehInfoAndLow(float contrast, float luminance, float lowered) {
    ORVEX_FRAME();
    focusMaterial->SetVector("_BokehThreshold"_s, Vector4{contrast, luminance, lowered, 0});
    Graphics::Blit(mediumTarget, bokehInfoTarget, focusMaterial, kBokehInfoPass);
    Graphics::Blit(mediumTarget, lowTarget, focusMaterial, kBokehLowPass);
}

void LayeredDepthOfField::allocateTargets(bool withForeground, const Target& source, int32_t divider, int32_t low) {
    ORVEX_FRAME();
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    // Every size comes before the first target: a divider of 0 raises as a script's division does,
    // and targets taken before it would never go back to the pool. The fields are let go first,
    // so a release after the raise gives back none of the previous frame's again.
    for (Target* field : {&foregroundTarget, &mediumTarget, &defocusTarget, &lowTarget, &bokehSpriteTarget, &bokehInfoTarget})
        *field = nullptr;
    // The division drops the remainder, so a width of 1921 halves to 960.
    const int32_t mediumWidth = ScriptDivide(w, divider), mediumHeight = ScriptDivide(h, divider);
    const int32_t lowWidth = ScriptDivide(w, low), lowHeight = ScriptDivide(h, low);
    // A bokeh divider below 1 counts as 1. A huge one can still wrap the product to 0.
    const int32_t bokehLow = low * std::max(bokehDivider, 1);
    const int32_t bokehWidth = bokehEnabled ? ScriptDivide(w, bokehLow) : 0;
    const int32_t bokehHeight = bokehEnabled ? ScriptDivide(h, bokehLow) : 0;
    if (withForeground) foregroundTarget = RenderTexture::GetTemporary(w, h, 0);
    // The medium and defocus targets have equal sizes. The last argument of 0 asks for no depth
    // buffer, which full-image blits do not need.
    mediumTarget = RenderTexture::GetTemporary(mediumWidth, mediumHeight, 0);
    defocusTarget = RenderTexture::GetTemporary(mediumWidth, mediumHeight, 0);
    lowTarget = RenderTexture::GetTemporary(lowWidth, lowHeight, 0);
    if (bokehEnabled) {
        bokehSpriteTarget = RenderTexture::GetTemporary(bokehWidth, bokehHeight, 0);
        bokehInfoTarget = RenderTexture::GetTemporary(bokehWidth, bokehHeight, 0);
        bokehSpriteTarget->set_filterMode(FilterMode::Bilinear);
        bokehInfoTarget->set_filterMode(FilterMode::Bilinear);
        // Temporary textures come from a pool with their old contents, and GL.Clear acts on the
        // active target, so it is selected first.
        RenderTexture::set_active(bokehInfoTarget);
        OrvexEngine::GL::Clear(false, true, OrvexEngine::Color{0, 0, 0, 0});
    }
    // Bilinear filtering smooths the steps between targets of different sizes; the source is
    // included because it is downsampled too.
    source->set_filterMode(FilterMode::Bilinear);
    defocusTarget->set_filterMode(FilterMode::Bilinear);
    mediumTarget->set_filterMode(FilterMode::Bilinear);
    lowTarget->set_filterMode(FilterMode::Bilinear);
    if (OrvexEngine::Object::op_Implicit(foregroundTarget)) foregroundTarget->set_filterMode(FilterMode::Bilinear);
}

void LayeredDepthOfField::releaseTargets() {
    ORVEX_FRAME();
    // The foreground and bokeh targets are null when their feature is off, hence the test. The
    // fields keep their released targets until allocateTargets clears them, so nothing may use
    // them in between.
    for (const Target& target : {foregroundTarget, defocusTarget, mediumTarget, lowTarget, bokehSpriteTarget, bokehInfoTarget})
        if (OrvexEngine::Object::op_Implicit(target)) RenderTexture::ReleaseTemporary(target);
}

void LayeredDepthOfField::downsample(const Target& from, const Target& to) {
    ORVEX_FRAME();
    // The pixel size is that of the target written, not the one read: a target of 960 by 540 gets
    // 1/960 and 1/540. It stays set on the material afterwards.
    focusMaterial->SetVector("_PixelSize"_s, Vector4{1.0f / static_cast<float>(to->get_width()), 1.0f / static_cast<float>(to->get_height()), 0, 0});
    Graphics::Blit(from, to, focusMaterial, downsamplePass);
}

// The offset stays on the material until the next call, so each blur blit needs its own call
// directly before it.
void LayeredDepthOfField::setOffsets(float x, float y) { blurMaterial->SetVector("_Offsets"_s, Vector4{x, y, 0, 0}); }

// Blurs vertically, horizontally and along both diagonals, each pass reading the previous one's
// output. The passes alternate between temp and to, and their even number leaves the result in to.
// The input is read only by the first pass, before to is written, so from and to may be the same
// target.
void LayeredDepthOfField::blurFourWay(const Target& from, const Target& to, int32_t pass, float spread, const Target& temp) {
    ORVEX_FRAME();
    const float s = spread * texelUnit;
    // Dividing by the aspect ratio makes both steps equally long on screen: at 1024 by 512 with a
    // spread of 2, s is 2/512 of the height and t is 1/512 of the width, 2 pixels each.
    const float t = spread / aspectRatio * texelUnit;
    setOffsets(0, s);
    Graphics::Blit(from, temp, blurMaterial, pass);
    setOffsets(t, 0);
    Graphics::Blit(temp, to, blurMaterial, pass);
    setOffsets(t, s);
    Graphics::Blit(to, temp, blurMaterial, pass);
    setOffsets(t, -s);
    Graphics::Blit(temp, to, blurMaterial, pass);
}

// Chooses the number of passes by amount: up to 1 a vertical and a horizontal one, 2 the four-way
// blur, and above 2 the four-way blur plus one more pair. All routes end in to, and the temporary
// target has that size.
void LayeredDepthOfField::blur(const Target& from, const Target& to, int32_t amount, int32_t pass, float spread) {
    ORVEX_FRAME();
    const float s = spread * texelUnit;
    const float t = spread / aspectRatio * texelUnit;
    Target temp = RenderTexture::GetTemporary(to->get_width(), to->get_height(), 0);
    if (amount > 1) {
        blurFourWay(from, to, pass, spread, temp);
        if (amount > 2) {
            // The extra pair starts from to, where the four-way blur left its result, and not from
            // the original input.
            setOffsets(0, s);
            Graphics::Blit(to, temp, blurMaterial, pass);
            setOffsets(t, 0);
            Graphics::Blit(temp, to, blurMaterial, pass);
        }
    } else {
        setOffsets(0, s);
        Graphics::Blit(from, temp, blurMaterial, pass);
        setOffsets(t, 0);
        Graphics::Blit(temp, to, blurMaterial, pass);
    }
    RenderTexture::ReleaseTemporary(temp);
}

void LayeredDepthOfField::blurForeground(const Target& from, const Target& to, int32_t amount, int32_t pass, float spread) {
    ORVEX_FRAME();
    // Each blit replaces the main texture with the previous step's output, so the foreground
    // passes get the input through a separate slot. It must be bound again for each call.
    blurMaterial->SetTexture("_BlurSourceTex"_s, from);
    blur(from, to, amount, pass, spread);
}

// Draws the bokeh sprites into a cleared target of their own and then blends that over
// finalTarget. Without a bokeh material it leaves everything untouched. The matrix stack and the
// filter mode of the info target are changed for the drawing and put back before the end.
void LayeredDepthOfField::addBokeh(const Target& bokehInfo, const Target& spriteTarget, const Target& finalTarget) {
    ORVEX_FRAME();
    if (!OrvexEngine::Object::op_Implicit(bokehMaterial)) return;
    SpriteMeshArray meshes = QuadSpriteMeshes::getMeshes(spriteTarget->get_width(), spriteTarget->get_height());
    // The blits before this left another target active. Clearing matters because the same sprite
    // target serves the background and then the foreground, whose image would otherwise show the
    // earlier sprites again.
    RenderTexture::set_active(spriteTarget);
    OrvexEngine::GL::Clear(false, true, OrvexEngine::Color{0, 0, 0, 0});
    // The sprite meshes are in clip space.
    OrvexEngine::GL::PushMatrix();
    OrvexEngine::GL::LoadIdentity();
    // Point filtering gives a sprite the value of a single info texel and not a mix with its
    // neighbours.
    bokehInfo->set_filterMode(FilterMode::Point);
    const float infoWidth = static_cast<float>(bokehInfo->get_width());
    const float aspect = infoWidth / static_cast<float>(bokehInfo->get_height());
    // Clip space is 2 wide, so 2 / infoWidth is one texel of the info target, about 0.0042 at a
    // width of 480. That is the smallest size, and the blur's own spread is added so that sprites
    // grow with the blur.
    const float size = 2 / infoWidth + bokehSize * blurSpread * bokehBlurBoost * texelUnit;
    bokehMaterial->SetTexture("_BokehInfoTex"_s, bokehInfo);
    bokehMaterial->SetTexture("_MainTex"_s, bokehShape);
    // Clip space spans 2 in both directions whatever the image's shape, so the height is scaled by
    // the aspect ratio to keep sprites square on screen.
    bokehMaterial->SetVector("_SpriteScale"_s, Vector4{size, size * aspect, 0.5f, 0.5f * aspect});
    bokehMaterial->SetFloat("_Intensity"_s, bokehStrength);
    // DrawMeshNow draws with the pass activated last, so this follows the property changes and
    // precedes the loop.
    bokehMaterial->SetPass(0);
    for (int32_t i = 0; i < meshes->GetLength(); ++i) {
        ScriptRef<OrvexEngine::Mesh> mesh = meshes->Get(i);
        if (OrvexEngine::Object::op_Implicit(mesh)) Graphics::DrawMeshNow(mesh, OrvexEngine::Matrix4x4::get_identity());
    }
    OrvexEngine::GL::PopMatrix();
    Graphics::Blit(spriteTarget, finalTarget, focusMaterial, kBokehCompositePass);
    bokehInfo->set_filterMode(FilterMode::Bilinear);
}

}  // namespace SecondaryGame

// OnRenderImage compares this value with 1 to decide on the foreground, so a new mode above 1
// would switch it on.
ORVEX_REGISTER(SecondaryGame::FocusLayerMode, SecondaryGame::kSecondaryScriptsImage, "", "FocusLayerMode") {
    c.constant("Background", 1).constant("BackgroundAndForeground", 2);
}
ORVEX_REGISTER(SecondaryGame::FocusResolution, SecondaryGame::kSecondaryScriptsImage, "", "FocusResolution") {
    c.constant("High", 2).constant("Medium", 3).constant("Low", 4);
}
// These values are used directly as blur amounts, where anything above 2 adds the extra pair of
// passes.
ORVEX_REGISTER(SecondaryGame::FocusBlurAmount, SecondaryGame::kSecondaryScriptsImage, "", "FocusBlurAmount") {
    c.constant("Low", 1).constant("Medium", 2).constant("High", 4);
}
// The values must stay separate bits, with Both as their sum, for the mask in bokehOn() to work.
ORVEX_REGISTER(SecondaryGame::BokehLayers, SecondaryGame::kSecondaryScriptsImage, "", "BokehLayers") {
    c.constant("Background", 1).constant("Foreground", 2).constant("Both", 3);
}
ORVEX_REGISTER(SecondaryGame::LayeredDepthOfField, SecondaryGame::kSecondaryScriptsImage, "", "LayeredDepthOfField") {
    c.field(ORVEX_FIELD(Public, layerMode)).field(ORVEX_FIELD(Public, workResolution)).field(ORVEX_FIELD(Public, simpleFocusMode))
     .field(ORVEX_FIELD(Public, focusDistance)).field(ORVEX_FIELD(Public, focusSmoothness)).field(ORVEX_FIELD(Public, manualFocusDistance))
     .field(ORVEX_FIELD(Public, manualNearCurve)).field(ORVEX_FIELD(Public, manualFarCurve)).field(ORVEX_FIELD(Public, focusTarget))
     .field(ORVEX_FIELD(Public, focusRange)).field(ORVEX_FIELD(Public, blurAmount)).field(ORVEX_FIELD(Public, blurSpread))
     .field(ORVEX_FIELD(Public, foregroundSpreadBias)).field(ORVEX_FIELD(Public, showFocus)).field(ORVEX_FIELD(Public, bokehEnabled))
     .field(ORVEX_FIELD(Public, bokehSupported)).field(ORVEX_FIELD(Public, bokehLayers)).field(ORVEX_FIELD(Public, bokehShape))
     .field(ORVEX_FIELD(Public, bokehSize)).field(ORVEX_FIELD(Public, bokehStrength)).field(ORVEX_FIELD(Public, bokehContrastThreshold))
     .field(ORVEX_FIELD(Public, bokehLuminanceThreshold)).field(ORVEX_FIELD(Public, bokehDivider)).field(ORVEX_FIELD(Public, blurShader))
     .field(ORVEX_FIELD(Public, focusShader)).field(ORVEX_FIELD(Public, bokehShader)).field(ORVEX_FIELD(Public, blurMaterial))
     .field(ORVEX_FIELD(Public, focusMaterial)).field(ORVEX_FIELD(Public, bokehMaterial)).field(ORVEX_FIELD(Public, nearCurve))
     .field(ORVEX_FIELD(Public, farCurve)).field(ORVEX_FIELD(Public, focusDepth01)).field(ORVEX_FIELD(Public, aspectRatio))
     .field(ORVEX_FIELD(Public, texelUnit)).field(ORVEX_FIELD(Public, foregroundTarget)).field(ORVEX_FIELD(Public, mediumTarget))
     .field(ORVEX_FIELD(Public, defocusTarget)).field(ORVEX_FIELD(Public, lowTarget)).field(ORVEX_FIELD(Public, bokehSpriteTarget))
     .field(ORVEX_FIELD(Public, bokehInfoTarget)).field(ORVEX_FIELD(Public, downsamplePass)).field(ORVEX_FIELD(Public, bokehBlurBoost))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, allocateTargets), {"withForeground", "source", "divider", "lowDivider"})
     .method(ORVEX_METHOD(Public, releaseTargets))
     .method(ORVEX_METHOD(Public, addBokeh), {"bokehInfo", "spriteTarget", "finalTarget"})
     .method(ORVEX_METHOD(Public, downsample), {"from", "to"})
     .method(ORVEX_METHOD(Public, blurFourWay), {"from", "to", "pass", "spread", "temp"})
     .method(ORVEX_METHOD(Public, blurForeground), {"from", "to", "amount", "pass", "spread"})
     .method(ORVEX_METHOD(Public, blur), {"from", "to", "amount", "pass", "spread"})
     .method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, lowDivider), {"divider"}).method(ORVEX_METHOD(Public, targetDivider))
     .method(ORVEX_METHOD(Public, focusDepthAt), {"worldDistance"}).method(ORVEX_METHOD(Public, enableHook))
     .method(ORVEX_METHOD(Public, disableHook)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Start));
}
