// The particle side of sub-emitters: one particle triggering one emission of a sub-emitter,
// and killing a particle with its death sub-emitters.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"

class ParticleBuffer;

// Sub-emitter chains deeper than this add nothing more: a system that names itself, or a ring of
// systems, would otherwise go on without end.
constexpr int kMaxSubEmitterDepth = 32;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;
struct SubEmitterSlot;

// The particle's position and total velocity in world space.
void GetParticleWorldPositionAndVelocity(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                                         const ParticleBuffer& particles, size_t i, Vector3f& position, Vector3f& velocity);

// One emission of `data` over [t0, min(limit, t0 + dt)] caused by particle i: at once into the
// sub-emitter's pending particles, or queued while the jobs run (dropped when the queue is full).
// Emissions at once nested deeper than kMaxSubEmitterDepth are dropped.
// `pair` is the spacing and carried fraction the caller keeps per particle; answers the count.
uint32_t TriggerSubEmitter(float pair[2], const SubEmitterSlot& data, const ParticleSystemMainSettings& settings,
                           ParticleSystemRunState& state, const ParticleBuffer& particles, int kind, int index, size_t i,
                           float t0, float dt, float limit);

// Fires every death sub-emitter once for particle `index`, then removes it as the buffer's
// KillParticle does.
void KillParticle(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state, ParticleBuffer& particles,
                  size_t index, size_t& count);
