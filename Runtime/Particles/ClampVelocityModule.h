// Limits each particle's total speed over its life, as a length or per axis, letting a share of
// the excess decay per update instead of cutting it off.
#pragma once
#include <cstddef>

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

class ClampVelocityModule : public ParticleSystemModule {
public:
    ClampVelocityModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                ParticleBuffer& particles, size_t first, size_t end) const;
    void CheckConsistency();

    static const char* GetTypeString() { return "ClampVelocityModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve x, y, z;
    MinMaxCurve magnitude;
    bool inWorldSpace = false;
    bool separateAxis = false;
    float dampen = 1.0f;
};
