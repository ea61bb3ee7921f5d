/*
 * Keeps one render texture across frames, blends each new frame into it and copies the result to
 * the destination. OnRenderImage makes the texture when it is missing or has the wrong size, and
 * OnDisable destroys it, so the trail restarts after the effect is enabled again. The blend weight
 * is derived from trailAmount on every frame.
 */
#include "Managed/Game/AccumulationBlurEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void AccumulationBlurEffect::ctor() {
    trailAmount = 0.8f;
    extraSmoothing = false;
}

void AccumulationBlurEffect::Start() {
    // The check comes before the base class's Start, which is skipped when render textures are not
    // supported.
    if (!OrvexEngine::SystemInfo::get_supportsRenderTextures()) {
        set_enabled(false);
        return;
    }
    ShaderImageEffect::Start();
}

void AccumulationBlurEffect::OnDisable() {
    ShaderImageEffect::OnDisable();
    ImageEffectUtility::DestroyAlive(accumulationTexture);
}

void AccumulationBlurEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // A new screen size starts the trail from the current frame, so nothing stale is blended in.
    if (!OrvexEngine::Object::op_Implicit(accumulationTexture) || accumulationTexture->get_width() != source->get_width() ||
        accumulationTexture->get_height() != source->get_height()) {
        // Replacing the reference alone would not destroy the old texture, so this is done
        // explicitly first.
        ImageEffectUtility::DestroyAlive(accumulationTexture);
        accumulationTexture = New<RenderTexture>(source->get_width(), source->get_height(), 0);
        accumulationTexture->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
        OrvexEngine::Graphics::Blit(source, accumulationTexture);
    }
    // Copying the kept image down to a quarter of each side and back softens it: 960 by 640 passes
    // through 240 by 160. This happens before the new frame is blended in, so only the trail is
    // softened.
    if (extraSmoothing) {
        ScriptRef<RenderTexture> small = ImageEffectUtility::Temporary(source->get_width() / 4, source->get_height() / 4);
        OrvexEngine::Graphics::Blit(accumulationTexture, small);
        OrvexEngine::Graphics::Blit(small, accumulationTexture);
        RenderTexture::ReleaseTemporary(small);
    }
    // The clamped value is written back to the public field. The default 0.8 passes 0.2 to the
    // shader, and the upper limit of 0.92 still passes 0.08.
    trailAmount = OrvexEngine::Mathf::Clamp(trailAmount, 0.0f, 0.92f);
    ScriptRef<OrvexEngine::Material> material = get_material();
    material->SetTexture("_MainTex"_s, accumulationTexture);
    material->SetFloat("_AccumOrig"_s, 1.0f - trailAmount);
    // The blend goes into the kept texture, not straight to the destination, because the next
    // frame builds on this result.
    OrvexEngine::Graphics::Blit(source, accumulationTexture, material);
    OrvexEngine::Graphics::Blit(accumulationTexture, destination);
}

}  // namespace Game

ORVEX_REGISTER(Game::AccumulationBlurEffect, Game::kGameImage, "", "AccumulationBlurEffect") {
    c.field(ORVEX_FIELD(Private, accumulationTexture)).field(ORVEX_FIELD(Public, trailAmount)).field(ORVEX_FIELD(Public, extraSmoothing))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
