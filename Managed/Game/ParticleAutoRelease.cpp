/*
 * Polls the object's particle system in a coroutine and releases the object once the effect has
 * died out. Enabling the object starts the coroutine, so a pooled object that is switched on again
 * gets a new watch.
 */
#include "Managed/Game/ParticleAutoRelease.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

Enumerator ParticleAutoRelease::WaitForParticles() {
    while (true) {
        auto wait = New<OrvexEngine::WaitForSeconds>(kParticleCheckInterval);
        // The wait comes before the check, so an effect that ends after 1.2 seconds is noticed at
        // the third check, at about 1.5.
        co_yield wait;
        const ScriptRef<OrvexEngine::ParticleSystem> particles = get_particleSystem();
        // A particle system that is missing or destroyed counts as finished, and the object is
        // released.
        if (IsLive(particles) && particles->IsAlive(true)) continue;
        if (OnlyDeactivate) get_gameObject()->SetActive(false);
        else OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(get_gameObject()));
        co_return;
    }
}

void ParticleAutoRelease::OnEnable() { StartCoroutine(Name<Names::kWaitForParticlesRoutine>()); }

}  // namespace Game

ORVEX_REGISTER(Game::ParticleAutoRelease, Game::kGameImage, "", "ParticleAutoRelease") {
    c.field(ORVEX_FIELD(Public, OnlyDeactivate))
     .method(ORVEX_METHOD(Public, WaitForParticles)).method(ORVEX_METHOD(Public, OnEnable));
}
