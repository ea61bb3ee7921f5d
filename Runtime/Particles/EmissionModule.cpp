/*
 * Works out how many particles one step emits, from a rate over time or distance plus timed
 * bursts. ComputeEmissionCount turns the step into a fractional amount, Accumulate splits off the
 * whole particles and keeps the rest in the caller's state, and CountBurstParticles adds the
 * bursts. The same state must be passed from step to step, or slow rates would never reach a whole
 * particle.
 */
#include "Runtime/Particles/EmissionModule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kMinimumAmount = 1e-4f;
constexpr float kBurstAtEndReach = 1e-4f;

// Spacing and carried fraction of one amount; answers the whole particles. An amount of no
// number or beyond the largest count carries nothing, so later steps count as their rate says.
uint32_t Accumulate(float state[2], float amount) {
    // With amount 2.5 and a carried 0.75, the spacing is 1 / 2.5 = 0.4, the sum 3.25 gives 3
    // particles, and 0.25 is carried on.
    state[0] = amount >= kMinimumAmount ? 1.0f / amount : 1.0f;
    const float sum = amount + state[1];
    const uint32_t n = ParticleCountOf(sum);
    const float carried = sum - float(n);
    state[1] = carried >= 0.0f && carried < 1.0f ? carried : 0.0f;
    return n;
}

}}  // namespace ::ORVEX_FILE_ID

uint32_t ParticleCountOf(float amount) {
    // The negated test sends NaN here too. The cap below, 4294967040, is the largest float under
    // 2^32; converting a larger one to uint32_t would be undefined.
    if (!(amount > 0.0f)) return 0;
    if (amount >= 4294967040.0f) return 0xFFFFFF00u;
    return uint32_t(amount);
}

EmissionModule::EmissionModule() : ParticleSystemModule(true) {}

void EmissionModule::ComputeEmissionCount(float state[2], uint32_t& totalCount, uint32_t& rateCount,
                                          const Vector3f& emitterVelocity, float previousTime, float currentTime,
                                          float stepLength, float duration) const {
    using namespace ORVEX_FILE_ID;
    // The upper constant or curve of the random forms.
    auto rateAt = [this](float t) { return std::max(rate.Evaluate(t, 1.0f), 0.0f); };
    if (m_Type != kEmitOverTime) {
        // Distance mode counts no bursts: the total equals the rate count.
        const float amount = Magnitude(emitterVelocity) * rateAt(currentTime / duration) * stepLength;
        rateCount = Accumulate(state, amount);
        totalCount = rateCount;
        return;
    }
    const float t0 = std::max(previousTime, 0.0f), t1 = std::max(currentTime, 0.0f);
    const bool wrapped = t1 < t0;
    // A wrapped step has two parts: with duration 5, going from 4.8 to 0.1 counts 0.1 s at the new
    // loop's rate and 0.2 s at the rate of the loop's end.
    const float amount = wrapped ? t1 * rateAt(t1 / duration) + (duration - t0) * rateAt(1.0f)
                                 : (t1 - t0) * rateAt(t1 / duration);
    rateCount = Accumulate(state, amount);
    // The small reach past the duration lets a burst set exactly at the loop's end fire, as the
    // upper bound of a window is excluded.
    const uint32_t bursts = wrapped ? CountBurstParticles(0.0f, t1) + CountBurstParticles(t0, duration + kBurstAtEndReach)
                                    : CountBurstParticles(t0, t1);
    // A rate near the largest count must not wrap the total round to a few particles.
    totalCount = rateCount + std::min(bursts, UINT32_MAX - rateCount);
}

uint32_t EmissionModule::CountBurstParticles(float fromTime, float toTime) const {
    uint32_t sum = 0;
    for (int i = 0; i < std::min<int>(m_BurstCount, kMaxBursts); ++i)
        if (fromTime <= burstTimes[i] && burstTimes[i] < toTime) sum += burstCounts[i];
    return sum;
}

void EmissionModule::CheckConsistency() {
    rate.scalar = AtLeast(rate.scalar, 0.0f);
    rate.isOptimized = rate.BuildTwoSegmentCurves();
    m_BurstCount = std::min<uint8_t>(m_BurstCount, kMaxBursts);
    for (int i = 0; i < m_BurstCount; ++i) burstTimes[i] = std::max(burstTimes[i], 0.0f);
}

template <class TransferFunction>
void EmissionModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(m_Type, "m_Type");
    transfer.Transfer(rate, "rate");
    static const char* const kCountNames[kMaxBursts] = {"cnt0", "cnt1", "cnt2", "cnt3"};
    static const char* const kTimeNames[kMaxBursts] = {"time0", "time1", "time2", "time3"};
    // The four slots go through whatever m_BurstCount says, so the stored layout does not depend
    // on it.
    for (int i = 0; i < kMaxBursts; ++i) transfer.Transfer(burstCounts[i], kCountNames[i]);
    for (int i = 0; i < kMaxBursts; ++i) transfer.Transfer(burstTimes[i], kTimeNames[i]);
    transfer.Transfer(m_BurstCount, "m_BurstCount");
    transfer.Align();
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(EmissionModule)
