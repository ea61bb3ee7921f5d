/*
 * Limits the sum of each particle's own and animated velocity, then stores the result less the
 * animated part, so that the sum meets the limit. Update works either on the length of that sum or
 * on three signed axes, which may first be rotated and scaled into the limits' space. Curve times
 * come from the particle's age and the random numbers from its seed, so nothing is kept between
 * updates.
 */
#include "Runtime/Particles/ClampVelocityModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kClampRandomOffset = 0x13371337u;
constexpr float kRestSpeed = 1e-5f;

float Limit(float speed, float limit, float dampen) {
    // Speed 10 with limit 4 and dampen 0.25 gives 7.5 + 1 = 8.5; dampen 1 lands on the limit at
    // once and 0 changes nothing.
    return speed > limit ? (1.0f - dampen) * speed + dampen * limit : speed;
}

// The limit works on the size alone and the sign is put back, so -10 in the example above becomes
// -8.5.
float LimitSigned(float c, float limit, float dampen) { return std::copysign(Limit(std::fabs(c), limit, dampen), c); }

void ClampConstant(MinMaxCurve& curve) {
    curve.scalar = AtLeast(curve.scalar, 0.0f);
    curve.isOptimized = curve.BuildTwoSegmentCurves();
}

}}  // namespace ::ORVEX_FILE_ID

void ClampVelocityModule::Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                                 ParticleBuffer& particles, size_t first, size_t end) const {
    using namespace ORVEX_FILE_ID;
    if (!separateAxis) {
        for (size_t i = first; i < end; ++i) {
            const Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
            const float s = Magnitude(v);
            const float t = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
            const float limit = magnitude.Evaluate(t, GetParticleRandom(particles.randomSeed[i], kClampRandomOffset));
            // Near rest the division is skipped, because a zero speed would turn the direction
            // into NaN.
            const Vector3f direction = s > kRestSpeed ? v / s : Vector3f();
            particles.velocity[i] = direction * Limit(s, limit, dampen) - particles.animatedVelocity[i];
        }
        return;
    }
    // Into the limits' space and back; only the rotation and scale apply.
    Matrix4x4f into, back;
    const bool transform = GetTransformationMatrix(back, !settings.moveWithTransform, inWorldSpace, state.localToWorld);
    // The inverse is needed only when a transformation applies; otherwise both matrices stay
    // unused.
    if (transform) Matrix4x4f::Invert3x4(back, into);
    for (size_t i = first; i < end; ++i) {
        Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
        if (transform) v = into.MultiplyVector3(v);
        const float t = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        XorShift128 random = ParticleGenerator(particles.randomSeed[i], kClampRandomOffset);
        // Separate declarators are evaluated left to right, which fixes the draws as x, y, z.
        // Drawn inside the constructor call's arguments, they could swap axes.
        const float rx = random.GetFloat(), ry = random.GetFloat(), rz = random.GetFloat();
        v = Vector3f(LimitSigned(v.x, x.Evaluate(t, rx), dampen), LimitSigned(v.y, y.Evaluate(t, ry), dampen),
                     LimitSigned(v.z, z.Evaluate(t, rz), dampen));
        if (transform) v = back.MultiplyVector3(v);
        particles.velocity[i] = v - particles.animatedVelocity[i];
    }
}

void ClampVelocityModule::CheckConsistency() {
    // Within 0 to 1 the damped speed stays between the limit and the old speed.
    dampen = ClampOrLow(dampen, 0.0f, 1.0f);
    for (MinMaxCurve* curve : {&x, &y, &z, &magnitude}) ORVEX_FILE_ID::ClampConstant(*curve);
}

template <class TransferFunction>
void ClampVelocityModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(x, "x");
    transfer.Transfer(y, "y");
    transfer.Transfer(z, "z");
    transfer.Transfer(magnitude, "magnitude");
    transfer.Transfer(separateAxis, "separateAxis");
    transfer.Transfer(inWorldSpace, "inWorldSpace");
    transfer.Align();
    transfer.Transfer(dampen, "dampen");
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(ClampVelocityModule)
