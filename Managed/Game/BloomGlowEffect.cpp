/*
 * Lays a glow over the rendered image. OnRenderImage shrinks the source to a quarter of its width
 * and height, blurs that copy back and forth between two temporary textures, then draws the
 * untouched source and composites the blur on top. Each stage fetches its material through a
 * getter, which hands the stored material and its shader to MaterialOf. Start switches the
 * component off where image effects or a shader are not supported, and OnDisable destroys the
 * materials.
 */
#include "Managed/Game/BloomGlowEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Mathf;
using OrvexEngine::Vector2;

void BloomGlowEffect::ctor() {
    glowStrength = 1.5f;
    glowPassCount = 3;
    spreadPerPass = 0.7f;
    tintColor = Color(1, 1, 1, 0);
}

ScriptRef<OrvexEngine::Material> BloomGlowEffect::get_compositeMaterial() {
    return ImageEffectUtility::MaterialOf(glowCompositeMaterial, glowCompositeShader);
}
ScriptRef<OrvexEngine::Material> BloomGlowEffect::get_blurMaterial() { return ImageEffectUtility::MaterialOf(glowBlurMaterial, glowBlurShader); }
ScriptRef<OrvexEngine::Material> BloomGlowEffect::get_downsampleMaterial() {
    return ImageEffectUtility::MaterialOf(glowDownsampleMaterial, glowDownsampleShader);
}

void BloomGlowEffect::Start() {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects()) {
        set_enabled(false);
        return;
    }
    // Tested before the getters below are used, since the down-sample material depends on this
    // shader.
    if (!OrvexEngine::Object::op_Implicit(glowDownsampleShader)) {
        OrvexEngine::Debug::Log("The glow effect has no down-sample shader and is switched off."_s);
        set_enabled(false);
        return;
    }
    // One unsupported shader out of the three is enough to switch the whole effect off.
    if (!get_blurMaterial()->get_shader()->get_isSupported()) set_enabled(false);
    if (!get_compositeMaterial()->get_shader()->get_isSupported()) set_enabled(false);
    if (!get_downsampleMaterial()->get_shader()->get_isSupported()) set_enabled(false);
}

// The shader references are kept, so the getters still have them to pass to MaterialOf if the
// effect is enabled again.
void BloomGlowEffect::OnDisable() {
    ImageEffectUtility::DestroyAlive(glowCompositeMaterial);
    ImageEffectUtility::DestroyAlive(glowBlurMaterial);
    ImageEffectUtility::DestroyAlive(glowDownsampleMaterial);
}

void BloomGlowEffect::BlurPass(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination, int32_t pass) {
    // The four samples sit on the diagonals and move outwards with each pass: at a spread of 0.7,
    // passes 0, 1 and 2 use offsets of 0.5, 1.2 and 1.9.
    const float o = 0.5f + static_cast<float>(pass) * spreadPerPass;
    ImageEffectUtility::FourTapBlit(source, destination, get_blurMaterial(), Vector2(o, o), Vector2(-o, o), Vector2(o, -o), Vector2(-o, -o));
}

void BloomGlowEffect::QuarterDownsample(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // The tint's colour goes through unchanged, but its alpha is quartered: 1 reaches the shader
    // as 0.25.
    get_downsampleMaterial()->set_color(Color(tintColor.r, tintColor.g, tintColor.b, tintColor.a / 4.0f));
    OrvexEngine::Graphics::Blit(source, destination, get_downsampleMaterial());
}

void BloomGlowEffect::CompositeGlow(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // Strength counts here only up to 1; what lies above that raises the blur's alpha in
    // OnRenderImage instead.
    get_compositeMaterial()->set_color(Color(1, 1, 1, Mathf::Clamp01(glowStrength)));
    OrvexEngine::Graphics::Blit(source, destination, get_compositeMaterial());
}

void BloomGlowEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // The limits are written back to the public fields, so a value set out of range is corrected
    // before this frame uses it.
    glowStrength = Mathf::Clamp(glowStrength, 0.0f, 10.0f);
    glowPassCount = Mathf::Clamp(glowPassCount, 0, 30);
    spreadPerPass = Mathf::Clamp(spreadPerPass, 0.5f, 1.0f);
    // Whole-number division: 1920 by 1080 gives 480 by 270. Both textures have the same size
    // because the blur passes swap their roles.
    ScriptRef<RenderTexture> first = ImageEffectUtility::Temporary(source->get_width() / 4, source->get_height() / 4);
    ScriptRef<RenderTexture> second = ImageEffectUtility::Temporary(source->get_width() / 4, source->get_height() / 4);
    QuarterDownsample(source, first);
    // A strength of 1 or less gives 0, the default 1.5 gives 0.125 and so a blur alpha of 0.375,
    // and 5 or more gives the full 1.
    const float boost = Mathf::Clamp01((glowStrength - 1.0f) / 4.0f);
    get_blurMaterial()->set_color(Color(1, 1, 1, 0.25f + boost));
    // Which texture holds the final blur depends on the number of passes, so the returned one is
    // used and not a fixed one.
    ScriptRef<RenderTexture> result = ImageEffectUtility::PingPong(
        first, second, glowPassCount, [this](const ScriptRef<RenderTexture>& from, const ScriptRef<RenderTexture>& to, int32_t pass) {
            BlurPass(from, to, pass);
        });
    // The plain copy has to come first, as it would otherwise paint over the glow.
    OrvexEngine::Graphics::Blit(source, destination);
    CompositeGlow(result, destination);
    // Released only after compositing, which still reads the blur, and on each frame, since both
    // are requested anew each time.
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(second);
}

}  // namespace Game

ORVEX_REGISTER(Game::BloomGlowEffect, Game::kGameImage, "", "BloomGlowEffect") {
    // The three materials are registered as properties without a setter.
    c.field(ORVEX_FIELD(Public, glowCompositeShader)).field(ORVEX_FIELD(Private, glowCompositeMaterial))
     .field(ORVEX_FIELD(Public, glowBlurShader)).field(ORVEX_FIELD(Private, glowBlurMaterial))
     .field(ORVEX_FIELD(Public, glowDownsampleShader)).field(ORVEX_FIELD(Private, glowDownsampleMaterial))
     .field(ORVEX_FIELD(Public, glowStrength)).field(ORVEX_FIELD(Public, glowPassCount)).field(ORVEX_FIELD(Public, spreadPerPass))
     .field(ORVEX_FIELD(Public, tintColor)).ctor(ORVEX_METHOD(Public, ctor))
     .property("compositeMaterial", ORVEX_METHOD(Protected, get_compositeMaterial), kNoAccessor)
     .property("blurMaterial", ORVEX_METHOD(Protected, get_blurMaterial), kNoAccessor)
     .property("downsampleMaterial", ORVEX_METHOD(Protected, get_downsampleMaterial), kNoAccessor)
     .method(ORVEX_METHOD(Public, BlurPass), {"source", "destination", "pass"})
     .method(ORVEX_METHOD(Public, QuarterDownsample), {"source", "destination"})
     .method(ORVEX_METHOD(Public, CompositeGlow), {"source", "destination"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
