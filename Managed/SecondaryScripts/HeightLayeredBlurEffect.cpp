/*
 * After a start-up that finds shaders, checks support and makes materials, the work happens in
 * OnRenderImage. It runs two rounds, each of which copies the frame into a work texture, blurs it
 * through blurLayer and composites the result. The first round ends by writing back into source,
 * which the second round reads before the final blit to destination. Source is therefore a working
 * buffer as well as the input, and the order of the draws matters. The work textures are borrowed
 * and returned within the call.
 */
#include "Managed/SecondaryScripts/HeightLayeredBlurEffect.h"

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/ImageEffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kQuads = 7;
// Sent as it stands, without the 0.75 factor applied to a collider's extent.
constexpr float kNoReferenceHalfHeight = 0.55f;
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::FilterMode;
using OrvexEngine::GL;
using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// sourceAspect, texelUnit and the camera values are only starting values, since OnRenderImage
// assigns them again for each image.
void HeightLayeredBlurEffect::ctor() {
    resolution = HeightBlurResolution::Full;
    blurSpread = 1.55f;
    intensity = 1.055f;
    heightScaleDivisor = 1;
    sourceAspect = 1.25f;
    texelUnit = 1.0f / 512.0f;
    nearClip = 0.5f;
    farClip = 50;
    fieldOfView = 60;
    cameraAspect = 1.333333f;
}

// The shaders must be looked up first: the support check rejects an unset shader, and the
// materials are built from them.
void HeightLayeredBlurEffect::setUp() {
    findShaders();
    checkSupport();
    createMaterials();
}

void HeightLayeredBlurEffect::findShaders() {
    ORVEX_FRAME();
    // A shader that is already assigned wins; the lookup by name is only the fallback.
    if (!OrvexEngine::Object::op_Implicit(blurShader)) blurShader = OrvexEngine::Shader::Find("SecondaryGame/Height Blur"_s);
    if (!OrvexEngine::Object::op_Implicit(compositeShader))
        compositeShader = OrvexEngine::Shader::Find("SecondaryGame/Height Blur Composite"_s);
}

void HeightLayeredBlurEffect::createMaterials() {
    ORVEX_FRAME();
    // Existing materials are kept, so the call at the head of each image normally costs two tests.
    if (!OrvexEngine::Object::op_Implicit(blurMaterial)) blurMaterial = ImageEffectSupport::materialFor(blurShader, blurMaterial);
    if (!OrvexEngine::Object::op_Implicit(compositeMaterial))
        compositeMaterial = ImageEffectSupport::materialFor(compositeShader, compositeMaterial);
}

// The tests short-circuit, so get_isSupported is called only on a shader that has passed the
// existence test before it.
bool HeightLayeredBlurEffect::isSupported() {
    ORVEX_FRAME();
    // A shader that cannot be found counts as unsupported.
    return ImageEffectSupport::deviceSupports(true) && OrvexEngine::Object::op_Implicit(blurShader) && blurShader->get_isSupported() &&
           OrvexEngine::Object::op_Implicit(compositeShader) && compositeShader->get_isSupported();
}

// isSupported only answers the question; this method also acts on a negative answer by switching
// the behaviour off.
bool HeightLayeredBlurEffect::checkSupport() {
    const bool supported = isSupported();
    if (!supported) set_enabled(false);
    return supported;
}

void HeightLayeredBlurEffect::releaseMaterials() {
    DestroyEffectMaterial(blurMaterial);
    DestroyEffectMaterial(compositeMaterial);
}

// Source may be null, as in the first draw of OnRenderImage, where the pass is given no main
// texture. The destination stays the active render target afterwards.
void HeightLayeredBlurEffect::frustumBlit(const ScriptRef<OrvexEngine::Texture>& source, const Target& destination,
                                          const ScriptRef<OrvexEngine::Material>& material, int32_t pass) {
    ORVEX_FRAME();
    RenderTexture::set_active(destination);
    material->set_mainTexture(source);
    GL::PushMatrix();
    GL::LoadOrtho();
    // The main texture has to be assigned before this call, and the vertices must come after it.
    material->SetPass(pass);
    // The z of each corner is the row of its ray, not a depth.
    GL::Begin(ORVEX_FILE_ID::kQuads);
    GL::TexCoord2(0, 0); GL::Vertex3(0, 0, 3);
    // Bottom right takes row 2; clockwise from the top left the rows are 0, 1, 2, 3, and they must
    // agree with the matrix from MakeFarCornerRays.
    GL::TexCoord2(1, 0); GL::Vertex3(1, 0, 2);
    GL::TexCoord2(1, 1); GL::Vertex3(1, 1, 1);
    GL::TexCoord2(0, 1); GL::Vertex3(0, 1, 0);
    GL::End();
    GL::PopMatrix();
}

// The offsets live in the shared blur material, so each blit needs its own call just before it.
void HeightLayeredBlurEffect::setOffsets(float x, float y) { blurMaterial->SetVector("_Offsets"_s, Vector4{x, y, 0, 0}); }

// Blurs along one axis at a time, bouncing between destination and a temporary texture of the same
// size. The number of steps is always even, which is why the result ends in destination.
void HeightLayeredBlurEffect::blurInto(const Target& source, const Target& destination, int32_t iterations, int32_t pass, float spread) {
    ORVEX_FRAME();
    const float down = spread * texelUnit;
    // Dividing by the aspect compensates for a wide picture: with a spread of 1.55 and an aspect
    // of 1.6, down is about 0.0030 and across about 0.0019. Both come from the fixed texelUnit, so
    // they do not vary with the size of the work textures.
    const float across = spread / sourceAspect * texelUnit;
    Target temp = RenderTexture::GetTemporary(destination->get_width(), destination->get_height(), 0);
    const auto step = [&](float x, float y, const Target& from, const Target& to) {
        // The blit replaces the target's old contents, so they need not be preserved. The two
        // textures of a step must differ, or the input would be discarded.
        to->DiscardContents();
        setOffsets(x, y);
        Graphics::Blit(from, to, blurMaterial, pass);
    };
    step(0, down, source, temp);
    step(across, 0, temp, destination);
    // Two or more iterations add one pair of diagonal steps and no more, so 5 gives the same
    // result as 2.
    if (iterations >= 2) {
        step(across, down, destination, temp);
        step(across, -down, temp, destination);
    }
    RenderTexture::ReleaseTemporary(temp);
}

// Takes the picture in b and leaves the blurred layer in b. The lighter blur goes to a, then a is
// blurred more widely into c; a spread of 1.55 gives 1.1625 for the first and 1.55 for the second.
// On return a still holds the lighter blur, which OnRenderImage hands to the composite.
void HeightLayeredBlurEffect::blurLayer(const Target& b, const Target& a, const Target& c, int32_t pass) {
    ORVEX_FRAME();
    blurInto(b, a, 1, pass, blurSpread * 0.75f);
    blurInto(a, c, 2, pass, blurSpread);
    blurMaterial->SetTexture("_BlurTexA"_s, c);
    blurMaterial->SetTexture("_BlurTexB"_s, a);
    // The inputs are the two textures set above, so b can be overwritten without being read in the
    // same draw.
    Graphics::Blit(nullptr, b, blurMaterial, kCombinePass);
}

void HeightLayeredBlurEffect::OnRenderImage(const Target& source, const Target& destination) {
    ORVEX_FRAME();
    // Disabling destroyed the materials and start-up runs once: an effect enabled again makes them here.
    createMaterials();
    const int32_t w = source->get_width();
    const int32_t h = source->get_height();
    // The casts avoid integer division: 1280 by 720 would otherwise give 1 instead of about 1.78.
    sourceAspect = static_cast<float>(w) / static_cast<float>(h);
    texelUnit = 1.0f / 512.0f;
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    nearClip = view->get_nearClipPlane();
    farClip = view->get_farClipPlane();
    fieldOfView = view->get_fieldOfView();
    cameraAspect = view->get_aspect();

    ScriptRef<OrvexEngine::Transform> eye = view->get_transform();
    const FarCornerRays rays = MakeFarCornerRays(eye, nearClip, farClip, fieldOfView, cameraAspect);
    compositeMaterial->SetMatrix("_FrustumCornersWS"_s, rays.corners);
    const Vector3 eyePosition = eye->get_position();
    compositeMaterial->SetVector("_CameraWS"_s, Vector4{eyePosition.x, eyePosition.y, eyePosition.z, 0});

    const bool referenced = OrvexEngine::Object::op_Implicit(reference);
    ScriptRef<OrvexEngine::Transform> anchor = referenced ? reference->get_transform() : eye;
    // A reference without a collider has no half height of its own: it gets the stand-in's.
    ScriptRef<OrvexEngine::Collider> collider = referenced ? reference->get_collider() : nullptr;
    // Extents are half sizes, so a collider 2 units high has an extent of 1 and sends 0.75.
    const float halfHeight = OrvexEngine::Object::op_Implicit(collider) ? collider->get_bounds().get_extents().y * 0.75f
                                                                        : ORVEX_FILE_ID::kNoReferenceHalfHeight;
    // An anchor at height 2 with a local y scale of 1 and a divisor of 1 sends 1.75, 1, 1 and the
    // half height. heightScaleDivisor must not be zero.
    compositeMaterial->SetVector("_HeightReference"_s,
                                 Vector4{anchor->get_position().y - 0.25f, anchor->get_localScale().y / heightScaleDivisor, 1, halfHeight});
    compositeMaterial->SetFloat("_Intensity"_s, intensity);
    compositeMaterial->SetVector("_PixelSize"_s, Vector4{1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h), 0, 0});

    const int32_t resolutionValue = static_cast<int32_t>(resolution);
    // Integer division rounds sizes down: a 1280 by 720 frame at Third gives a and b 426 by 240,
    // and c 213 by 120.
    const int32_t d = resolutionValue <= 2 ? 1 : resolutionValue == 3 ? 2 : 3;
    Target full = RenderTexture::GetTemporary(w, h, 0);
    Target a = RenderTexture::GetTemporary(w / d, h / d, 0);
    Target b = RenderTexture::GetTemporary(w / d, h / d, 0);
    Target c = RenderTexture::GetTemporary(w / (2 * d), h / (2 * d), 0);
    // The blits run between textures of different sizes, and bilinear filtering interpolates where
    // texels do not line up.
    for (const Target& target : {source, full, c, a, b}) target->set_filterMode(FilterMode::Bilinear);

    // This draws into source itself and has to precede the copy, so that b picks up what the pass
    // wrote.
    frustumBlit(nullptr, source, compositeMaterial, kAboveReferencePass);
    b->DiscardContents();
    Graphics::Blit(source, b, compositeMaterial, kCopyPass);
    blurLayer(b, a, c, 0);
    compositeMaterial->SetTexture("_FirstLayer"_s, b);
    // This sets the composite material's property; blurLayer set one of the same name on the blur
    // material.
    compositeMaterial->SetTexture("_BlurTexB"_s, a);
    full->DiscardContents();
    // The mix goes to full because source is being read; the next draw carries it back into source
    // through the pass for the lower layer.
    Graphics::Blit(source, full, compositeMaterial, alternateComposite ? kAlternateMixPass : kMixPass);
    frustumBlit(full, source, compositeMaterial, kBelowReferencePass);

    // The second round reuses a, b and c, so the first layer must already be mixed into the frame
    // by now.
    Graphics::Blit(source, b, compositeMaterial, kCopyPass);
    blurLayer(b, a, c, 1);
    // A null destination is accepted: only the discard is skipped, and the final blit still
    // receives it.
    if (destination != nullptr) destination->DiscardContents();
    compositeMaterial->SetTexture("_SecondLayer"_s, b);
    compositeMaterial->SetTexture("_BlurTexB"_s, a);
    Graphics::Blit(source, destination, compositeMaterial, alternateComposite ? kAlternateFinalPass : kFinalPass);
    // Each texture borrowed above is returned here once the final blit has read it; blurInto
    // returns its own.
    RenderTexture::ReleaseTemporary(full);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
}

}  // namespace SecondaryGame

// The values start at 2, matching the header's enum and the thresholds used to choose the divisor.
ORVEX_REGISTER(SecondaryGame::HeightBlurResolution, SecondaryGame::kSecondaryScriptsImage, "", "HeightBlurResolution") {
    c.constant("Full", 2).constant("Half", 3).constant("Third", 4);
}
ORVEX_REGISTER(SecondaryGame::HeightBlurOption, SecondaryGame::kSecondaryScriptsImage, "", "HeightBlurOption") {
    c.constant("Off", 0).constant("On", 1);
}
// The names listed after a method follow the order of its parameters, so a change of signature has
// to be repeated here.
ORVEX_REGISTER(SecondaryGame::HeightLayeredBlurEffect, SecondaryGame::kSecondaryScriptsImage, "", "HeightLayeredBlurEffect") {
    c.field(ORVEX_FIELD(Public, reference)).field(ORVEX_FIELD(Public, blurShader)).field(ORVEX_FIELD(Public, blurMaterial))
     .field(ORVEX_FIELD(Public, compositeShader)).field(ORVEX_FIELD(Public, compositeMaterial)).field(ORVEX_FIELD(Public, resolution))
     .field(ORVEX_FIELD(Public, blurSpread)).field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, heightScaleDivisor))
     .field(ORVEX_FIELD(Public, alternateComposite)).field(ORVEX_FIELD(Public, sourceAspect)).field(ORVEX_FIELD(Public, texelUnit))
     .field(ORVEX_FIELD(Public, nearClip)).field(ORVEX_FIELD(Public, farClip)).field(ORVEX_FIELD(Public, fieldOfView))
     .field(ORVEX_FIELD(Public, cameraAspect))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, setUp)).method(ORVEX_METHOD(Public, findShaders))
     .method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, isSupported)).method(ORVEX_METHOD(Public, checkSupport))
     .method(ORVEX_METHOD(Public, releaseMaterials)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, blurInto), {"source", "destination", "iterations", "pass", "spread"})
     .method(ORVEX_METHOD(Public, frustumBlit), {"source", "destination", "material", "pass"}).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable));
}
