// The concrete legacy emitter: new particles start inside an ellipsoid shell around the emitter,
// spread along its path of the last frame, with a random velocity from a second ellipsoid and
// optional tangential and radial velocity.
#pragma once
#include "Runtime/Particles/ParticleEmitter.h"

class EllipsoidParticleEmitter : public ParticleEmitter {
public:
    explicit EllipsoidParticleEmitter(MemoryLabel label) : ParticleEmitter(label) {}

    int GetClassID() const override { return kClassEllipsoidParticleEmitter; }
    void SetupParticles(dynamic_array<LegacyParticle>& particles, const Vector3f& velocity, const Matrix4x4f& matrix,
                        size_t firstIndex) override;
    void SetupParticle(LegacyParticle& particle, const Vector3f& velocity, const Matrix4x4f& matrix, float dt);
    void CheckConsistency() override;

    Vector3f ellipsoid{1.0f, 1.0f, 1.0f};
    float minEmitterRange = 0.0f;

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(EllipsoidParticleEmitter)

private:
    // The bits of the last start-shell range refused; 0 (the bits of a range of 0) before any.
    uint32_t m_RefusedRangeBits = 0;
};

// The three unit directions of the tangent velocity from a start offset p: around the emitter's
// y axis, in the xz plane from p's x and y, and outward; each zero when too short to normalise.
void EllipsoidTangentDirections(const Vector3f& p, Vector3f out[3]);

// The set-up generator shared by every ellipsoid emitter, seeded with 3 at start and after
// every level load.
XorShift128& GetEllipsoidEmitterRandom();
