/*
 * Scales particle sizes by a curve read at the particle's age or at its speed. Both Update methods
 * multiply into the caller's sizes array and leave the buffer untouched, so the array must hold
 * starting sizes beforehand and the effects of both modules combine.
 */
#include "Runtime/Particles/SizeModules.h"

#include <algorithm>

#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleTransfer.h"
#include "Runtime/Particles/RotationModules.h"

namespace { namespace ORVEX_FILE_ID {

// The cast wraps the negative number modulo 2^32, giving 2368504881 here.
constexpr uint32_t kSizeRandomOffset = uint32_t(-1926462415);
constexpr uint32_t kSizeBySpeedRandomOffset = uint32_t(-209354897);

}}  // namespace ::ORVEX_FILE_ID

void SizeModule::Update(const ParticleBuffer& particles, float* sizes, size_t first, size_t end) const {
    for (size_t i = first; i < end; ++i) {
        const float t = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        const float f = curve.Evaluate(t, GetParticleRandom(particles.randomSeed[i], ORVEX_FILE_ID::kSizeRandomOffset));
        // A curve that dips below zero shrinks the particle to nothing rather than turning its
        // size negative.
        sizes[i] *= std::max(f, 0.0f);
    }
}

void SizeBySpeedModule::Update(const ParticleBuffer& particles, float* sizes, size_t first, size_t end) const {
    const std::pair<float, float> map = GetRangeScaleOffset(range.x, range.y);
    for (size_t i = first; i < end; ++i) {
        const float t = SpeedCurveTime(particles, i, map.first, map.second);
        const float f = curve.Evaluate(t, GetParticleRandom(particles.randomSeed[i], ORVEX_FILE_ID::kSizeBySpeedRandomOffset));
        sizes[i] *= std::max(f, 0.0f);
    }
}

// Moves the lower end, unlike the rotation module, which moves the upper: (2, 1) becomes (0.999,
// 1).
void SizeBySpeedModule::CheckConsistency() { range.x = std::min(range.x, range.y - 0.001f); }

template <class TransferFunction>
void SizeModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(curve, "curve");
}

template <class TransferFunction>
void SizeBySpeedModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(curve, "curve");
    transfer.Transfer(range, "range", kRangeMetaFlag);
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(SizeModule)
ORVEX_INSTANTIATE_PARTICLE_TRANSFER(SizeBySpeedModule)
