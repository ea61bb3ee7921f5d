/*
 * Looks up the particle emitter once, in Start, and disables it if it is live; an object without
 * an emitter is left as it is.
 */
#include "Managed/Game/EmitterDisabler.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::EmitterDisabler::Start() {
    if (const ScriptRef<OrvexEngine::ParticleEmitter> emitter = get_particleEmitter(); IsLive(emitter)) emitter->set_enabled(false);
}

ORVEX_REGISTER(Game::EmitterDisabler, Game::kGameImage, "", "EmitterDisabler") { c.method(ORVEX_METHOD(Private, Start)); }
