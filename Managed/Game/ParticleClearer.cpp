/*
 * Empties the particle system on the same object when asked, and does nothing if there is none.
 */
#include "Managed/Game/ParticleClearer.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// New instances include the children; a value set later on the field replaces this default.
void Game::ParticleClearer::ctor() { WithChildren = true; }

void Game::ParticleClearer::Clear() {
    if (const ScriptRef<OrvexEngine::ParticleSystem> particles = get_particleSystem(); IsLive(particles)) particles->Clear(WithChildren);
}

ORVEX_REGISTER(Game::ParticleClearer, Game::kGameImage, "", "ParticleClearer") {
    c.field(ORVEX_FIELD(Public, WithChildren)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Clear));
}
