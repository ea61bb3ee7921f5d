/*
 * Enabling the object puts the flash, debris, bolts and puff back to their starting state and
 * books two calls by name, one to end the puff and one to switch the object off. In between, each
 * frame redraws the bolts at random. Because the last call deactivates the object, the next
 * activation starts the whole sequence again.
 */
#include "Managed/SecondaryScripts/LightningBurst.h"

#include <cmath>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DebrisHop.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void LightningBurst::ctor() { secondDelay = 2.0f; }

// The parts are reset here because an earlier run leaves them changed: stopPuff leaves the emitter
// disabled, and pieces may have moved from their local origin.
void LightningBurst::startBurst() {
    flash->get_transform()->set_localScale(OrvexEngine::Vector3(1, 1, 1));
    flash->SetActive(true);
    for (int32_t i = 0; i < debris->GetLength(); ++i) {
        ScriptRef<OrvexEngine::GameObject> piece = debris->Get(i);
        piece->get_transform()->set_localPosition(OrvexEngine::Vector3::get_zero());
        piece->SetActive(true);
        piece->GetComponent<DebrisHop>()->set_enabled(true);
    }
    for (int32_t i = 0; i < bolts->GetLength(); ++i) {
        ScriptRef<OrvexEngine::LineRenderer> bolt = bolts->Get(i);
        bolt->get_transform()->set_localPosition(OrvexEngine::Vector3::get_zero());
        bolt->get_gameObject()->SetActive(true);
        bolt->set_enabled(true);
    }
    puff->set_emit(true);
    puff->set_enabled(true);
    puff->get_gameObject()->SetActive(true);
    // Both delays count from the moment of enabling. Invoke looks methods up by name, so renaming
    // stopPuff or deactivate means changing these strings too.
    Invoke("stopPuff"_s, puff->get_maxEnergy());
    Invoke("deactivate"_s, secondDelay);
}

void LightningBurst::flicker() {
    for (int32_t i = 0; i < bolts->GetLength(); ++i) {
        ScriptRef<OrvexEngine::LineRenderer> bolt = bolts->Get(i);
        const float width = OrvexEngine::Random::Range(0.25f, 0.5f);
        bolt->SetWidth(width, width);
        bolt->SetPosition(0, OrvexEngine::Vector3::get_zero());
        OrvexEngine::Vector3 direction = OrvexEngine::Random::get_onUnitSphere();
        // Folding the lower half upward keeps the length at 1: (0.6, -0.8, 0) becomes (0.6, 0.8,
        // 0), so the bolt stays 8 to 12 units long.
        direction.y = std::fabs(direction.y);
        bolt->SetPosition(1, direction * OrvexEngine::Random::Range(8.0f, 12.0f));
    }
}

void LightningBurst::stopPuff() {
    puff->set_emit(false);
    puff->set_enabled(false);
}

void LightningBurst::deactivate() { get_gameObject()->SetActive(false); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LightningBurst, SecondaryGame::kSecondaryScriptsImage, "", "LightningBurst") {
    c.field(ORVEX_FIELD(Public, debris)).field(ORVEX_FIELD(Public, puff)).field(ORVEX_FIELD(Public, bolts))
     .field(ORVEX_FIELD(Public, flash)).field(ORVEX_FIELD(Public, secondDelay))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, startBurst))
     .method(ORVEX_METHOD(Public, flicker)).method(ORVEX_METHOD(Public, stopPuff)).method(ORVEX_METHOD(Public, deactivate))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Update));
}
