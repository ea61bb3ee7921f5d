// How many particles a step creates: a rate per second of system time or per unit the emitter
// travels, plus up to four bursts at fixed system times.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class EmissionModule : public ParticleSystemModule {
public:
    static constexpr int kMaxBursts = 4;
    enum Type : int32_t { kEmitOverTime = 0, kEmitOverDistance = 1 };

    EmissionModule();

    // One step from system time `previousTime` to `currentTime` (after the loop wrap: a current
    // time below the previous one wrapped). `state` is the spacing factor and carried fraction.
    void ComputeEmissionCount(float state[2], uint32_t& totalCount, uint32_t& rateCount, const Vector3f& emitterVelocity,
                              float previousTime, float currentTime, float stepLength, float duration) const;
    // Particles of the bursts at times in [fromTime, toTime).
    uint32_t CountBurstParticles(float fromTime, float toTime) const;
    void CheckConsistency();

    static const char* GetTypeString() { return "EmissionModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    int32_t m_Type = kEmitOverTime;
    MinMaxCurve rate;
    float burstTimes[kMaxBursts] = {0, 0, 0, 0};
    uint16_t burstCounts[kMaxBursts] = {30, 30, 30, 30};
    uint8_t m_BurstCount = 0;
};

// A non-negative particle amount as a count: truncated, NaN as 0, capped at the largest count.
uint32_t ParticleCountOf(float amount);
