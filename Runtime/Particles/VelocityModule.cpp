/*
 * Adds a curve-driven velocity to particles in one of two ways. Update adds the current velocity
 * to a range of particles for one step, while Start also moves every particle by the distance
 * integrated since its birth. Both derive the same random values from a particle's seed and use
 * the same matrix test, so a particle follows the same curves in either mode.
 * CalculateProceduralBounds bounds the integrated movement.
 */
#include "Runtime/Particles/VelocityModule.h"

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kVelocityRandomOffset = uint32_t(-520366028);

struct AxisRandoms {
    float x, y, z;
};

// Draws one value per axis from a generator seeded by the particle, so repeated calls agree. The
// order x, y, z matters: changing it would change the motion of existing seeds.
AxisRandoms DrawRandoms(uint32_t seed) {
    XorShift128 random = ParticleGenerator(seed, kVelocityRandomOffset);
    const float rx = random.GetFloat(), ry = random.GetFloat();
    return AxisRandoms{rx, ry, random.GetFloat()};
}

}}  // namespace ::ORVEX_FILE_ID

void VelocityModule::Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                            ParticleBuffer& particles, size_t first, size_t end) const {
    Matrix4x4f matrix;
    // The matrix is applied only when this answers true; it is fetched once, as it is the same for
    // all particles of the call.
    const bool transform = GetTransformationMatrix(matrix, !settings.moveWithTransform, inWorldSpace, state.localToWorld);
    for (size_t i = first; i < end; ++i) {
        const float t = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        const ORVEX_FILE_ID::AxisRandoms r = ORVEX_FILE_ID::DrawRandoms(particles.randomSeed[i]);
        Vector3f v(x.Evaluate(t, r.x), y.Evaluate(t, r.y), z.Evaluate(t, r.z));
        if (transform) v = matrix.MultiplyVector3(v);
        // Added, not assigned, so that what is already in the animated velocity stays.
        particles.animatedVelocity[i] += v;
    }
}

void VelocityModule::Start(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                           ParticleBuffer& particles) const {
    Matrix4x4f matrix;
    const bool transform = GetTransformationMatrix(matrix, !settings.moveWithTransform, inWorldSpace, state.localToWorld);
    const MinMaxCurveIntegral ix(x, false), iy(y, false), iz(z, false);
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) {
        const float lifetime = particles.startLifetime[i];
        const float t = NormalizedAge(lifetime, particles.lifetime[i]);
        const ORVEX_FILE_ID::AxisRandoms r = ORVEX_FILE_ID::DrawRandoms(particles.randomSeed[i]);
        Vector3f v(x.Evaluate(t, r.x), y.Evaluate(t, r.y), z.Evaluate(t, r.z));
        // The integral runs over normalised age, so the lifetime turns it into distance: a
        // constant speed of 2 at t = 0.5 integrates to 1, and a lifetime of 5 makes that 5 units,
        // the same as 2 for 2.5 seconds.
        Vector3f d = Vector3f(ix.Evaluate(t, r.x), iy.Evaluate(t, r.y), iz.Evaluate(t, r.z)) * lifetime;
        if (transform) v = matrix.MultiplyVector3(v), d = matrix.MultiplyVector3(d);
        particles.position[i] += d;
        particles.animatedVelocity[i] += v;
    }
}

// Scales the extremes of the integrated curves by the longest lifetime: an x range of -0.5 to 2
// with a lifetime of 4 gives -2 to 8.
void VelocityModule::CalculateProceduralBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& localToWorld,
                                               float maxLifetime) const {
    const std::pair<float, float> rx = x.FindMinMaxIntegrated(), ry = y.FindMinMaxIntegrated(), rz = z.FindMinMaxIntegrated();
    boundsMin = Vector3f(rx.first, ry.first, rz.first) * maxLifetime;
    boundsMax = Vector3f(rx.second, ry.second, rz.second) * maxLifetime;
    // World-space curves give world offsets, which are taken back through the emitter's matrix
    // here.
    if (inWorldSpace) InverseTransformOffsetBounds(boundsMin, boundsMax, localToWorld);
}

template <class TransferFunction>
void VelocityModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(x, "x");
    transfer.Transfer(y, "y");
    transfer.Transfer(z, "z");
    transfer.Transfer(inWorldSpace, "inWorldSpace");
    transfer.Align();
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(VelocityModule)
