// A per-axis acceleration over the particle's normalised age, in local or world space, with
// fresh random values per update when asked: stepped into the velocities, or integrated twice
// in procedural mode and for procedural bounds.
#pragma once
#include <cstddef>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class Matrix4x4f;
class ParticleBuffer;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

class ForceModule : public ParticleSystemModule {
public:
    ForceModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                ParticleBuffer& particles, size_t first, size_t end, float dt);
    void UpdateProcedural(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                          ParticleBuffer& particles) const;
    void CalculateProceduralBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& emitter,
                                   float maxLifetime) const;

    static const char* GetTypeString() { return "ForceModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve x, y, z;
    bool inWorldSpace = false;
    bool randomizePerFrame = false;
    XorShift128 random;  // only with randomizePerFrame; never reseeded
};
