// Velocity over lifetime: a per-axis velocity over the particle's normalised age, in local or
// world space, added to the animated velocity of every step (or integrated in procedural mode).
#pragma once
#include <cstddef>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class Matrix4x4f;
class ParticleBuffer;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

class VelocityModule : public ParticleSystemModule {
public:
    VelocityModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                ParticleBuffer& particles, size_t first, size_t end) const;
    // Procedural: moves each particle by the distance its curves carried it since birth.
    void Start(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
               ParticleBuffer& particles) const;
    void CalculateProceduralBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& localToWorld,
                                   float maxLifetime) const;

    static const char* GetTypeString() { return "VelocityModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve x, y, z;
    bool inWorldSpace = false;
};
