// The sub-emitter module's references: up to two systems per kind (birth, collision, death).
#pragma once
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleSystem;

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

    static const char* GetTypeString() { return "SubModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    PPtr<ParticleSystem> subEmitters[kMaxSubEmitters];
};
