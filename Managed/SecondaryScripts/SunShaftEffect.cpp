/*
 * Draws light shafts from a sun as a full-screen image effect. startHook prepares the materials,
 * checks support and asks for depth; OnRenderImage then runs an extract pass into a reduced
 * buffer, blurs it back and forth between two temporary buffers and blends the result with the
 * source. Settings reach the passes as properties of one shared material, so each has to be set
 * before the Blit that reads it. OnRenderImage repeats the material and depth set-up in each
 * frame.
 */
#include "Managed/SecondaryScripts/SunShaftEffect.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
void SetRadius(const ScriptRef<OrvexEngine::Material>& material, float radius) {
    material->SetVector("_BlurRadius"_s, OrvexEngine::Vector4{radius, radius, 0, 0});
}
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

void SunShaftEffect::ctor() {
    resolution = SunShaftResolution::Half;
    radialBlurIterations = 2;
    sunColor = OrvexEngine::Color{1, 1, 1, 1};
    shaftBlurRadius = 2.5f;
    shaftIntensity = 1.15f;
    skyAlphaWeight = 0.75f;
    maxRadius = 0.75f;
    useDepthTexture = true;
}

void SunShaftEffect::createMaterials() {
    ORVEX_FRAME();
    shaftsMaterial = ensureMaterial(shaftsShader, shaftsMaterial);
    clearMaterial = ensureMaterial(clearShader, clearMaterial);
}

void SunShaftEffect::requestDepth() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    // Added to the current mode instead of replacing it, so that whatever else was requested on
    // this camera stays on.
    view->set_depthTextureMode(static_cast<OrvexEngine::DepthTextureMode>(static_cast<int32_t>(view->get_depthTextureMode()) |
                                                                        static_cast<int32_t>(OrvexEngine::DepthTextureMode::Depth)));
}

void SunShaftEffect::startHook() {
    createMaterials();
    verifySupport(useDepthTexture);
    if (useDepthTexture) requestDepth();
}

// 0 becomes 1 and 9 becomes 4, while 1 to 4 pass unchanged, so at least one blur round runs.
int32_t SunShaftEffect::clampIterations(int32_t value) { return value < 1 ? 1 : value > 4 ? 4 : value; }

void SunShaftEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    // Repeated here so that switching useDepthTexture on after the start still takes effect.
    if (useDepthTexture) requestDepth();
    // Quarter and any unlisted value divide by 4: a source of 1920 by 1080 gives 480 by 270,
    // against 960 by 540 for Half.
    const int32_t divider = resolution == SunShaftResolution::Half ? 2 : resolution == SunShaftResolution::Full ? 1 : 4;
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    // In viewport space x and y run from 0 to 1 across the view and z is the distance in front of
    // the camera. Without a sun the shafts come from the middle of the view, and the z of 0 still
    // passes the test for a sun behind the camera.
    const Vector3 sun = OrvexEngine::Object::op_Implicit(sunTransform) ? view->WorldToViewportPoint(sunTransform->get_position())
                                                                       : Vector3{0.5f, 0.5f, 0};
    const int32_t w = source->get_width() / divider;
    const int32_t h = source->get_height() / divider;
    // Full-screen passes need no depth buffer, hence the 0. Both buffers are borrowed and go back
    // at the end of the method, so an early return added in between would have to release them
    // too.
    ScriptRef<RenderTexture> b = RenderTexture::GetTemporary(w, h, 0);
    ScriptRef<RenderTexture> a = RenderTexture::GetTemporary(w, h, 0);

    ORVEX_FILE_ID::SetRadius(shaftsMaterial, shaftBlurRadius);
    // The fourth component has no part in the position; it carries maxRadius to the shader.
    const Vector4 sunPosition{sun.x, sun.y, sun.z, maxRadius};
    shaftsMaterial->SetVector("_SunPosition"_s, sunPosition);
    // The shader gets the complement: the default weight of 0.75 arrives as 0.25.
    shaftsMaterial->SetFloat("_SkyWeight"_s, 1 - skyAlphaWeight);
    if (useDepthTexture) {
        Graphics::Blit(source, a, shaftsMaterial, kDepthExtractPass);
    } else {
        // With no depth texture to go by, the pass gets the skybox drawn alone, at the source's
        // full size, as a second texture.
        ScriptRef<RenderTexture> sky = RenderTexture::GetTemporary(source->get_width(), source->get_height(), 0);
        RenderTexture::set_active(sky);
        // This clears whichever target is active, so the sky buffer has to be made active first.
        // The false leaves depth alone, and the camera decides which part of the skybox is seen.
        OrvexEngine::GL::ClearWithSkybox(false, view);
        shaftsMaterial->SetTexture("_SkyTex"_s, sky);
        Graphics::Blit(source, a, shaftsMaterial, kSkyExtractPass);
        // Given back at once, as only the extract pass above reads it.
        RenderTexture::ReleaseTemporary(sky);
    }
    drawFrame(a, clearMaterial);

    // The clamped value is written back, so a setting out of range is changed in the field itself.
    radialBlurIterations = clampIterations(radialBlurIterations);
    // Replaces the radius used for extraction with a much smaller one for the first blur pass: 2.5
    // / 768 is about 0.0033.
    ORVEX_FILE_ID::SetRadius(shaftsMaterial, shaftBlurRadius * (1.0f / 768.0f));
    shaftsMaterial->SetVector("_SunPosition"_s, sunPosition);
    // Each round goes from a to b and back, so the result ends in a whatever the count. The radius
    // is set after each pass for the one that follows: with the default 2 rounds, the four passes
    // use 1, 6, 12 and 18 times the starting radius.
    for (int32_t i = 0; i < radialBlurIterations; ++i) {
        Graphics::Blit(a, b, shaftsMaterial, kRadialBlurPass);
        ORVEX_FILE_ID::SetRadius(shaftsMaterial, shaftBlurRadius * ((2.0f * i + 1) * 6.0f) / 768.0f);
        Graphics::Blit(b, a, shaftsMaterial, kRadialBlurPass);
        ORVEX_FILE_ID::SetRadius(shaftsMaterial, shaftBlurRadius * ((2.0f * i + 2) * 6.0f) / 768.0f);
    }
    // A sun behind the camera adds nothing.
    const Vector4 colour = sun.z >= 0 ? Vector4{sunColor.r * shaftIntensity, sunColor.g * shaftIntensity, sunColor.b * shaftIntensity,
                                                sunColor.a * shaftIntensity}
                                      : Vector4{0, 0, 0, 0};
    // The intensity scales alpha along with the colour: the default white at 1.15 gives 1.15 in
    // all four components. A black colour still goes through the final pass, which has to run in
    // any case to fill the destination.
    shaftsMaterial->SetVector("_SunColor"_s, colour);
    shaftsMaterial->SetTexture("_ShaftTex"_s, a);
    Graphics::Blit(source, destination, shaftsMaterial, blendMode == SunShaftBlendMode::Screen ? kScreenPass : kAddPass);
    // Released only after the final Blit, which reads the shafts from this buffer.
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SunShaftResolution, SecondaryGame::kSecondaryScriptsImage, "", "SunShaftResolution") {
    // OnRenderImage turns these into dividers of 4, 2 and 1, so a higher number means a larger
    // buffer.
    c.constant("Quarter", 0).constant("Half", 1).constant("Full", 2);
}
ORVEX_REGISTER(SecondaryGame::SunShaftBlendMode, SecondaryGame::kSecondaryScriptsImage, "", "SunShaftBlendMode") {
    // OnRenderImage tests for Screen alone; any other value takes the add pass.
    c.constant("Screen", 0).constant("Add", 1);
}
ORVEX_REGISTER(SecondaryGame::SunShaftEffect, SecondaryGame::kSecondaryScriptsImage, "", "SunShaftEffect") {
    // Members are listed by name, so renaming or removing one in the class means changing this
    // list as well.
    c.field(ORVEX_FIELD(Public, sunTransform)).field(ORVEX_FIELD(Public, shaftsShader)).field(ORVEX_FIELD(Public, shaftsMaterial))
     .field(ORVEX_FIELD(Public, clearShader)).field(ORVEX_FIELD(Public, clearMaterial)).field(ORVEX_FIELD(Public, resolution))
     .field(ORVEX_FIELD(Public, blendMode)).field(ORVEX_FIELD(Public, radialBlurIterations)).field(ORVEX_FIELD(Public, sunColor))
     .field(ORVEX_FIELD(Public, shaftBlurRadius)).field(ORVEX_FIELD(Public, shaftIntensity)).field(ORVEX_FIELD(Public, skyAlphaWeight))
     .field(ORVEX_FIELD(Public, maxRadius)).field(ORVEX_FIELD(Public, useDepthTexture))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials))
     .method(ORVEX_METHOD(Private, clampIterations), {"value"}).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start));
}
