/*
 * For each frame, OnRenderImage renders the source's luminance, shrinks it to one pixel and lets
 * UpdateAdaptation blend that pixel into one of two lasting textures. The apply pass then combines
 * the source with the texture just written. Start switches the effect off where image effects or
 * one of the shaders are unsupported. OnEnable creates the two textures and OnDisable destroys
 * them together with the materials, so the remembered brightness does not outlive a disable.
 */
#include "Managed/Game/AdaptiveContrastEffect.h"

#include <algorithm>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Mathf;
using OrvexEngine::Object;

// Only the array is made here, with two empty slots; OnEnable puts the textures in.
void AdaptiveContrastEffect::ctor() {
    adaptationTextures = AdaptationTextures::Create(2);
    adaptationRate = 0.02f;
    lowerLimit = 0.2f;
    upperLimit = 0.6f;
}

// This getter and the three below hand the helper the material field along with its shader.
// OnDisable destroys what these fields hold, so the passes fetch their material through the getter
// each time and do not read the field.
ScriptRef<OrvexEngine::Material> AdaptiveContrastEffect::get_luminanceMaterial() {
    return ImageEffectUtility::MaterialOf(luminanceMaterial, luminanceShader);
}
ScriptRef<OrvexEngine::Material> AdaptiveContrastEffect::get_reduceMaterial() {
    return ImageEffectUtility::MaterialOf(reduceMaterial, reduceShader);
}
ScriptRef<OrvexEngine::Material> AdaptiveContrastEffect::get_adaptMaterial() { return ImageEffectUtility::MaterialOf(adaptMaterial, adaptShader); }
ScriptRef<OrvexEngine::Material> AdaptiveContrastEffect::get_applyMaterial() { return ImageEffectUtility::MaterialOf(applyMaterial, applyShader); }

void AdaptiveContrastEffect::Start() {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects()) {
        set_enabled(false);
        return;
    }
    // A missing shader counts as unsupported rather than failing the check.
    for (const ScriptRef<Shader>* shader : {&adaptShader, &applyShader, &luminanceShader, &reduceShader})
        if (!Object::op_Implicit(*shader) || !(*shader)->get_isSupported()) {
            // One unusable shader is enough to switch the effect off, since every frame needs all
            // four passes.
            set_enabled(false);
            return;
        }
}

void AdaptiveContrastEffect::OnEnable() {
    for (int32_t i = 0; i < 2; ++i) {
        // A texture that is still alive is kept, and with it the brightness remembered so far.
        if (Object::op_Implicit(adaptationTextures->Get(i))) continue;
        ScriptRef<RenderTexture> texture = New<RenderTexture>(1, 1, 32);
        // The flag keeps the texture out of saved scenes and leaves destroying it to code, which
        // OnDisable does.
        texture->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
        adaptationTextures->Set(i, texture);
    }
}

void AdaptiveContrastEffect::OnDisable() {
    for (int32_t i = 0; i < 2; ++i) {
        ImageEffectUtility::DestroyAlive(adaptationTextures->Get(i));
        // The emptied slot makes the next OnEnable create a fresh texture.
        adaptationTextures->Set(i, nullptr);
    }
    ImageEffectUtility::DestroyAlive(luminanceMaterial);
    ImageEffectUtility::DestroyAlive(reduceMaterial);
    ImageEffectUtility::DestroyAlive(adaptMaterial);
    ImageEffectUtility::DestroyAlive(applyMaterial);
}

void AdaptiveContrastEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ScriptRef<RenderTexture> current = RenderTexture::GetTemporary(source->get_width(), source->get_height());
    OrvexEngine::Graphics::Blit(source, current, get_luminanceMaterial());
    // Halving, averaging, down to the one pixel of the frame's mean.
    while (current->get_width() > 1 || current->get_height() > 1) {
        // Integer halving with a floor of 1 keeps a narrow side valid while the other still
        // shrinks: 4 x 1 becomes 2 x 1, where plain division would give a height of 0. A 1920 x
        // 1080 frame passes 960 x 540, 480 x 270 and so on, and reaches 1 x 1 after ten halvings.
        ScriptRef<RenderTexture> half =
            RenderTexture::GetTemporary(std::max(1, current->get_width() / 2), std::max(1, current->get_height() / 2));
        OrvexEngine::Graphics::Blit(current, half, get_reduceMaterial());
        // Released only after the blit has read it. The smaller texture then takes over as
        // current, so one temporary is held between rounds, and the last one is released at the
        // end of the method.
        RenderTexture::ReleaseTemporary(current);
        current = half;
    }
    // Must run before the apply pass: it moves activeAdaptIndex to the texture it writes, and that
    // index picks the texture bound next.
    UpdateAdaptation(current);
    get_applyMaterial()->SetTexture("_AdaptTex"_s, adaptationTextures->Get(activeAdaptIndex));
    OrvexEngine::Graphics::Blit(source, destination, get_applyMaterial());
    RenderTexture::ReleaseTemporary(current);
}

void AdaptiveContrastEffect::UpdateAdaptation(const ScriptRef<RenderTexture>& measured) {
    const int32_t previous = activeAdaptIndex;
    // The index alternates between 0 and 1. Last frame's texture is read and the other written,
    // because a pass should not read the texture it is rendering into.
    activeAdaptIndex = (activeAdaptIndex + 1) % 2;
    // Raised to 30 times the frame time, the rate holds per thirtieth of a second at any frame rate.
    const float blend = Mathf::Clamp(1.0f - Mathf::Pow(1.0f - adaptationRate, 30.0f * OrvexEngine::Time::get_deltaTime()), 0.01f, 1.0f);
    get_adaptMaterial()->SetTexture("_CurTex"_s, measured);
    // The shader gets the blend and both limits in one vector. With the default rate of 0.02, a
    // frame of 1/30 second gives an exponent of 1 and a blend of 0.02, and 1/15 second gives about
    // 0.04. At 1/120 second the result would be about 0.005, so the lower clamp of 0.01 applies.
    get_adaptMaterial()->SetVector("_AdaptParams"_s, OrvexEngine::Vector4(blend, lowerLimit, upperLimit, 0));
    OrvexEngine::Graphics::Blit(adaptationTextures->Get(previous), adaptationTextures->Get(activeAdaptIndex), get_adaptMaterial());
}

}  // namespace Game

// Start, OnEnable, OnDisable and OnRenderImage are not called by this class itself; they are
// registered by name for the engine to call.
ORVEX_REGISTER(Game::AdaptiveContrastEffect, Game::kGameImage, "", "AdaptiveContrastEffect") {
    c.field(ORVEX_FIELD(Private, adaptationTextures))
     .field(ORVEX_FIELD(Public, luminanceShader)).field(ORVEX_FIELD(Private, luminanceMaterial))
     .field(ORVEX_FIELD(Public, reduceShader)).field(ORVEX_FIELD(Private, reduceMaterial))
     .field(ORVEX_FIELD(Public, adaptShader)).field(ORVEX_FIELD(Private, adaptMaterial))
     .field(ORVEX_FIELD(Public, applyShader)).field(ORVEX_FIELD(Private, applyMaterial))
     .field(ORVEX_FIELD(Public, adaptationRate)).field(ORVEX_FIELD(Public, lowerLimit)).field(ORVEX_FIELD(Public, upperLimit))
     .field(ORVEX_FIELD(Private, activeAdaptIndex)).ctor(ORVEX_METHOD(Public, ctor))
     .property("luminanceMaterial", ORVEX_METHOD(Protected, get_luminanceMaterial), kNoAccessor)
     .property("reduceMaterial", ORVEX_METHOD(Protected, get_reduceMaterial), kNoAccessor)
     .property("adaptMaterial", ORVEX_METHOD(Protected, get_adaptMaterial), kNoAccessor)
     .property("applyMaterial", ORVEX_METHOD(Protected, get_applyMaterial), kNoAccessor)
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Private, UpdateAdaptation), {"measured"});
}
