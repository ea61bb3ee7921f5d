/*
 * Applies a curve-driven acceleration to particles in two ways. Update adds force times dt to the
 * velocities step by step; UpdateProcedural adds the whole effect since birth from integrated
 * curves, and CalculateProceduralBounds gives the range of that displacement. Both updates derive
 * a particle's random values from its own seed with the same offset, so it keeps the same values
 * through its life unless randomizePerFrame makes Update draw from the shared generator.
 */
#include "Runtime/Particles/ForceModule.h"

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kForceRandomOffset = 0x12460F3Bu;

Vector3f DrawRandoms(XorShift128& random) {
    // x and y are drawn before the constructor call, since C++ leaves the evaluation order of its
    // arguments open and each axis must keep its own draw.
    const float rx = random.GetFloat(), ry = random.GetFloat();
    return Vector3f(rx, ry, random.GetFloat());
}

}}  // namespace ::ORVEX_FILE_ID

void ForceModule::Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                         ParticleBuffer& particles, size_t first, size_t end, float dt) {
    using namespace ORVEX_FILE_ID;
    Matrix4x4f matrix;
    const bool transform = GetTransformationMatrix(matrix, !settings.moveWithTransform, inWorldSpace, state.localToWorld);
    for (size_t i = first; i < end; ++i) {
        const float t = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        XorShift128 own = ParticleGenerator(particles.randomSeed[i], kForceRandomOffset);
        const Vector3f r = DrawRandoms(randomizePerFrame ? random : own);
        Vector3f force(x.Evaluate(t, r.x), y.Evaluate(t, r.y), z.Evaluate(t, r.z));
        if (transform) force = matrix.MultiplyVector3(force);
        particles.velocity[i] += force * dt;
    }
}

void ForceModule::UpdateProcedural(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                                   ParticleBuffer& particles) const {
    using namespace ORVEX_FILE_ID;
    Matrix4x4f matrix;
    const bool transform = GetTransformationMatrix(matrix, !settings.moveWithTransform, inWorldSpace, state.localToWorld);
    const MinMaxCurveIntegral ix(x, false), iy(y, false), iz(z, false);
    const MinMaxCurveIntegral dx(x, true), dy(y, true), dz(z, true);
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) {
        const float lifetime = particles.startLifetime[i];
        const float a = NormalizedAge(lifetime, particles.lifetime[i]);
        XorShift128 own = ParticleGenerator(particles.randomSeed[i], kForceRandomOffset);
        const Vector3f r = DrawRandoms(own);
        // The integrals run over an age of 0 to 1, so velocity needs one factor of lifetime and
        // position two. With constant force 2, lifetime 4 and age 0.5, dv = 1 * 4 = 4 and dp =
        // 0.25 * 16 = 4, the same as 2 s of that acceleration.
        Vector3f dv = Vector3f(ix.Evaluate(a, r.x), iy.Evaluate(a, r.y), iz.Evaluate(a, r.z)) * lifetime;
        Vector3f dp = Vector3f(dx.Evaluate(a, r.x), dy.Evaluate(a, r.y), dz.Evaluate(a, r.z)) * (lifetime * lifetime);
        if (transform) dv = matrix.MultiplyVector3(dv), dp = matrix.MultiplyVector3(dp);
        // Adds to what is there, so velocity and position must hold their values without this
        // force on entry; a second call on the same data would count it twice.
        particles.velocity[i] += dv;
        particles.position[i] += dp;
    }
}

void ForceModule::CalculateProceduralBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& emitter,
                                            float maxLifetime) const {
    const std::pair<float, float> rx = x.FindMinMaxDoubleIntegrated(), ry = y.FindMinMaxDoubleIntegrated(),
                                  rz = z.FindMinMaxDoubleIntegrated();
    // Displacement grows with the square of the lifetime, so the longest one is used: a range of
    // -0.5 to 1 with lifetime 2 becomes -2 to 4.
    const float t2 = maxLifetime * maxLifetime;
    boundsMin = Vector3f(rx.first, ry.first, rz.first) * t2;
    boundsMax = Vector3f(rx.second, ry.second, rz.second) * t2;
    if (inWorldSpace) InverseTransformOffsetBounds(boundsMin, boundsMax, emitter);
}

template <class TransferFunction>
void ForceModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(x, "x");
    transfer.Transfer(y, "y");
    transfer.Transfer(z, "z");
    transfer.Transfer(inWorldSpace, "inWorldSpace");
    transfer.Transfer(randomizePerFrame, "randomizePerFrame");
    transfer.Align();
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(ForceModule)
