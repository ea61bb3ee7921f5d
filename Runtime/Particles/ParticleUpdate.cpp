/*
 * Forwards the player loop's particle steps to the particle systems and the legacy emitters, with
 * a zero delta time when no time manager exists.
 */
#include "Runtime/Particles/ParticleUpdate.h"

#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleSystem.h"

void ParticleSystemBeginUpdateAll() {
    const TimeManager* time = GetTimeManagerPtr();
    ParticleSystem::BeginUpdateAll(time != nullptr ? time->GetDeltaTime() : 0.0f);
}

void ParticleSystemEndUpdateAll() { ParticleSystem::EndUpdateAll(); }

void ParticleEmitterUpdateAll() { UpdateLegacyParticles(); }
