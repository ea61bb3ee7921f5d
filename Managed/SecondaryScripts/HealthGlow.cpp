/*
 * Start caches the reciprocal of the maximum health, and Update multiplies by it to drive the
 * glow. The blink factor is worked out after the glow is sent, so it takes effect one frame later.
 */
#include "Managed/SecondaryScripts/HealthGlow.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void HealthGlow::ctor() {
    blink = 1;
    inverseMaxHealth = 0.5f;
}

void HealthGlow::Start() { inverseMaxHealth = 1.0f / target->maxHealth; }

void HealthGlow::Update() {
    const float fraction = target->health * inverseMaxHealth;
    // Full health sends 1 × 2 × 1 = 2; at a fraction of 0.4 the glow swings between 0 and 1.6.
    glowMaterial->SetFloat("_GlowAmount"_s, fraction * 2 * blink);
    // PingPong runs from 0 to 2 and back, one cycle in 4 / 6, or about 0.67 s.
    blink = fraction < 0.45f ? OrvexEngine::Mathf::PingPong(OrvexEngine::Time::get_time() * 6, 2) : 1.0f;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::HealthGlow, SecondaryGame::kSecondaryScriptsImage, "", "HealthGlow") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, glowMaterial)).field(ORVEX_FIELD(Public, blink))
     .field(ORVEX_FIELD(Public, inverseMaxHealth))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, Update));
}
