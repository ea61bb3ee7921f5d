// The sub-emitter module: up to two systems per kind that emit on behalf of this system's particles
// while they live (birth), when they collide and when they die.
#pragma once
#include <cstddef>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;
class ParticleSystem;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

class SubModule : public ParticleSystemModule {
public:
    static constexpr int kMaxSubEmitters = 6;
    enum Kind { kBirth = 0, kCollision = 1, kDeath = 2 };

    SubModule() : ParticleSystemModule(false) {}

    // The resolvable references in the order birth, birth1, collision, collision1, death, death1;
    // answers how many were written (the rest of `out` is null).
    int GetSubEmitters(ParticleSystem* out[kMaxSubEmitters]) const;
    // The resolvable references of one kind, first reference first; 0 for any other kind.
    int GetSubEmitterCount(int kind) const;
    // The resolvable references of one kind into out[0..1], first reference first; answers how many.
    int GetSubEmitters(int kind, ParticleSystem* out[2]) const;
    // The birth emissions of one step for particles [from, to): each particle emits on its own
    // clock, from the sub-emitter's start delay after its birth for one cycle of it.
    void Update(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state, ParticleBuffer& particles,
                size_t from, size_t to, float dt) const;

    static const char* GetTypeString() { return "SubModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    PPtr<ParticleSystem> subEmitters[kMaxSubEmitters];
};
