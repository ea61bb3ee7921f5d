/*
 * Adds curve-driven spin to particles, reading the curve by age in one module and by speed in the
 * other. Both Update methods accumulate into rotationalSpeed over [first, end), so their
 * contributions add up, and they return early when the buffer does not use rotational speed.
 * UpdateProcedural instead adds the integrated curve straight to rotation.
 */
#include "Runtime/Particles/RotationModules.h"

#include <algorithm>

#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

// Each module mixes its own offset into the particle's seed, so the two curves do not share one
// random value. Update and UpdateProcedural must use the same offset to agree on a particle's
// curve.
constexpr uint32_t kRotationRandomOffset = 0x6AED452Eu;
constexpr uint32_t kRotationBySpeedRandomOffset = 0xDEC4AEA1u;

}}  // namespace ::ORVEX_FILE_ID

float SpeedCurveTime(const ParticleBuffer& particles, size_t i, float scale, float offset) {
    const float u = Magnitude(particles.velocity[i] + particles.animatedVelocity[i]) * scale + offset;
    // A NaN fails this comparison and takes the zero branch; a test for u < 0 would let it
    // through.
    return u >= 0.0f ? std::min(u, 1.0f) : 0.0f;
}

void RotationModule::Update(ParticleBuffer& particles, size_t first, size_t end) const {
    if (!particles.UsesRotationalSpeed()) return;
    for (size_t i = first; i < end; ++i) {
        const float a = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        particles.rotationalSpeed[i] +=
            curve.Evaluate(a, GetParticleRandom(particles.randomSeed[i], ORVEX_FILE_ID::kRotationRandomOffset));
    }
}

void RotationModule::UpdateProcedural(ParticleBuffer& particles) const {
    const MinMaxCurveIntegral integral(curve, false);
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) {
        const float lifetime = particles.startLifetime[i];
        const float a = NormalizedAge(lifetime, particles.lifetime[i]);
        const float r = GetParticleRandom(particles.randomSeed[i], ORVEX_FILE_ID::kRotationRandomOffset);
        // The integral runs over normalised age, so the lifetime converts it to seconds: a
        // constant 2 at age 0.5 of a 4 s lifetime gives 4 * 1 = 4.
        particles.rotation[i] += lifetime * integral.Evaluate(a, r);
    }
}

void RotationBySpeedModule::Update(ParticleBuffer& particles, size_t first, size_t end) const {
    if (!particles.UsesRotationalSpeed()) return;
    const std::pair<float, float> map = GetRangeScaleOffset(range.x, range.y);
    for (size_t i = first; i < end; ++i) {
        const float u = SpeedCurveTime(particles, i, map.first, map.second);
        particles.rotationalSpeed[i] +=
            curve.Evaluate(u, GetParticleRandom(particles.randomSeed[i], ORVEX_FILE_ID::kRotationBySpeedRandomOffset));
    }
}

// Only the upper end moves: (2, 1) becomes (2, 2.001).
void RotationBySpeedModule::CheckConsistency() { range.y = std::max(range.y, range.x + 0.001f); }

template <class TransferFunction>
void RotationModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(curve, "curve");
}

template <class TransferFunction>
void RotationBySpeedModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(curve, "curve");
    transfer.Transfer(range, "range", kRangeMetaFlag);
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(RotationModule)
ORVEX_INSTANTIATE_PARTICLE_TRANSFER(RotationBySpeedModule)
