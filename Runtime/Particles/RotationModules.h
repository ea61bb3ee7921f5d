// Rotation over lifetime and rotation by speed: both add to the particles' rotational speed,
// which the initial module clears at the start of every step.
#pragma once
#include <cstddef>

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;

class RotationModule : public ParticleSystemModule {
public:
    RotationModule() : ParticleSystemModule(false) {}

    void Update(ParticleBuffer& particles, size_t first, size_t end) const;
    // Procedural: the rotation the speed has produced from birth to each particle's age.
    void UpdateProcedural(ParticleBuffer& particles) const;

    static const char* GetTypeString() { return "RotationModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve curve;
};

class RotationBySpeedModule : public ParticleSystemModule {
public:
    RotationBySpeedModule() : ParticleSystemModule(false) {}

    void Update(ParticleBuffer& particles, size_t first, size_t end) const;
    // The range is never empty or reversed: y stays at least x + 0.001.
    void CheckConsistency();

    static const char* GetTypeString() { return "RotationBySpeedModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve curve;
    SpeedRange range;
};

// The speed of particle i mapped by (scale, offset) onto [0, 1]; NaN and negatives give 0.
float SpeedCurveTime(const ParticleBuffer& particles, size_t i, float scale, float offset);
