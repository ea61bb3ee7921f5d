/*
 * Collects the particle systems once in Start and turns their emission off; the coroutine later
 * goes through the same array instead of searching again.
 */
#include "Managed/Game/DeferredParticleStart.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void DeferredParticleStart::Start() {
    particleSystems = GetComponents<OrvexEngine::ParticleSystem>();
    for (int32_t i = 0; i < particleSystems->GetLength(); ++i) particleSystems->Get(i)->set_enableEmission(false);
    StartCoroutine(Name<Names::kDeferredParticleCoroutine>());
}

Enumerator DeferredParticleStart::StartLate() {
    // Yielding null resumes in the next frame; without it emission would come back on at once.
    co_yield nullptr;
    for (int32_t i = 0; i < particleSystems->GetLength(); ++i) {
        const ScriptRef<OrvexEngine::ParticleSystem> system = particleSystems->Get(i);
        // Emission goes on before Play, so no system is started while still held back.
        system->set_enableEmission(true);
        system->Play(true);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::DeferredParticleStart, Game::kGameImage, "", "DeferredParticleStart") {
    c.field(ORVEX_FIELD(Public, particleSystems)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, StartLate));
}
