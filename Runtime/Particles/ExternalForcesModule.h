// Lets the scene's wind sources blow the particles: the sources are copied into the system's
// state on the main thread before the jobs, and the jobs read only that copy.
#pragma once
#include <cstddef>

#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

class ExternalForcesModule : public ParticleSystemModule {
public:
    ExternalForcesModule() : ParticleSystemModule(false) {}

    // Main thread only.
    void AllocateAndCache(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state) const;
    static void FreeCache(ParticleSystemRunState& state);
    void Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                ParticleBuffer& particles, size_t first, size_t end, float dt) const;

    static const char* GetTypeString() { return "ExternalForcesModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    float multiplier = 1.0f;
};
