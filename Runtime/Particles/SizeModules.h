// Size over lifetime and size by speed: factors on the sizes drawn this frame; the stored sizes
// never change.
#pragma once
#include <cstddef>

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;

class SizeModule : public ParticleSystemModule {
public:
    SizeModule() : ParticleSystemModule(false) {}

    void Update(const ParticleBuffer& particles, float* sizes, size_t first, size_t end) const;

    static const char* GetTypeString() { return "SizeModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve curve;
};

class SizeBySpeedModule : public ParticleSystemModule {
public:
    SizeBySpeedModule() : ParticleSystemModule(false) {}

    void Update(const ParticleBuffer& particles, float* sizes, size_t first, size_t end) const;
    // x stays at most y - 0.001.
    void CheckConsistency();

    static const char* GetTypeString() { return "SizeBySpeedModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve curve;
    SpeedRange range;
};
