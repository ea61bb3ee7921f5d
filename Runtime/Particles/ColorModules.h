// Colour over lifetime and colour by speed: tints of the colours drawn this frame; the stored
// particle colours never change.
#pragma once
#include <cstddef>

#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;

class ColorModule : public ParticleSystemModule {
public:
    ColorModule() : ParticleSystemModule(false) {}

    void Update(const ParticleBuffer& particles, ColorRGBA32* colors, size_t first, size_t end) const;

    static const char* GetTypeString() { return "ColorModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxGradient gradient;
};

class ColorBySpeedModule : public ParticleSystemModule {
public:
    ColorBySpeedModule() : ParticleSystemModule(false) {}

    void Update(const ParticleBuffer& particles, ColorRGBA32* colors, size_t first, size_t end) const;
    // x stays at most y - 0.001.
    void CheckConsistency();

    static const char* GetTypeString() { return "ColorBySpeedModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxGradient gradient;
    SpeedRange range;
};

// Each channel of c times (g + 1), shifted right by 8: 255 keeps c, 0 clears it.
ColorRGBA32 TintColor(const ColorRGBA32& c, const ColorRGBA32& g);
