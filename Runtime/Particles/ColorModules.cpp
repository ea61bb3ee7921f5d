/*
 * Multiplies particle colours by a gradient colour, looked up by age in one module and by speed in
 * the other. Both build one ModuleColor per pass and tint the caller's colour array in place, so
 * running both modules multiplies their effects. The array is indexed like the particles.
 */
#include "Runtime/Particles/ColorModules.h"

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleTransfer.h"
#include "Runtime/Particles/RotationModules.h"

namespace { namespace ORVEX_FILE_ID {

// The two modules use different offsets on the same particle seed, so their random picks do not go
// in step.
constexpr uint32_t kColorRandomOffset = 0x591BC05Cu;
constexpr uint32_t kColorBySpeedRandomOffset = 0x40EB95E4u;

// The module colour of one particle at curve time t: gradient forms through the tables built
// once per pass, colour forms through the gradient itself.
class ModuleColor {
public:
    // Only a reference is kept, so the gradient must outlive this object. The tables are filled
    // only for gradient forms, and At reads them only for those.
    explicit ModuleColor(const MinMaxGradient& gradient) : m_Gradient(gradient) {
        if (gradient.UsesGradients()) gradient.BuildOptimizedGradients(m_Tables);
    }

    ColorRGBA32 At(float t, uint32_t seed, uint32_t offset) const {
        // Depends on seed and offset alone, so a particle keeps its place between the two
        // gradients from update to update.
        const uint8_t r = ParticleGenerator(seed, offset).GetByte();
        if (m_Gradient.minMaxState == kMinMaxGradient) return EvaluateOptimizedGradient(m_Tables[0], t);
        if (m_Gradient.minMaxState >= kMinMaxTwoGradients)
            return BlendColors(EvaluateOptimizedGradient(m_Tables[1], t), EvaluateOptimizedGradient(m_Tables[0], t), r);
        return m_Gradient.Evaluate(t, r);
    }

private:
    const MinMaxGradient& m_Gradient;
    OptimizedGradient m_Tables[2];
};

}}  // namespace ::ORVEX_FILE_ID

ColorRGBA32 TintColor(const ColorRGBA32& c, const ColorRGBA32& g) {
    // Adding 1 makes 255 neutral: 200 * 256 >> 8 is 200, while 127 gives 200 * 128 >> 8 = 100. A
    // zero factor gives 0, and the largest product, 255 * 256, still shifts down to 255.
    const auto tint = [](uint8_t x, uint8_t y) { return uint8_t((uint32_t(x) * (uint32_t(y) + 1u)) >> 8); };
    return ColorRGBA32(tint(c.r, g.r), tint(c.g, g.g), tint(c.b, g.b), tint(c.a, g.a));
}

void ColorModule::Update(const ParticleBuffer& particles, ColorRGBA32* colors, size_t first, size_t end) const {
    const ORVEX_FILE_ID::ModuleColor color(gradient);
    for (size_t i = first; i < end; ++i) {
        const float age = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        colors[i] = TintColor(colors[i], color.At(age, particles.randomSeed[i], ORVEX_FILE_ID::kColorRandomOffset));
    }
}

void ColorBySpeedModule::Update(const ParticleBuffer& particles, ColorRGBA32* colors, size_t first, size_t end) const {
    // The range is the same for all particles, so its mapping is worked out once before the loop.
    const std::pair<float, float> map = GetRangeScaleOffset(range.x, range.y);
    const ORVEX_FILE_ID::ModuleColor color(gradient);
    for (size_t i = first; i < end; ++i) {
        const float u = SpeedCurveTime(particles, i, map.first, map.second);
        colors[i] = TintColor(colors[i], color.At(u, particles.randomSeed[i], ORVEX_FILE_ID::kColorBySpeedRandomOffset));
    }
}

// Moves the lower end when it comes too close to the upper one or passes it, so a range of 5 to 5
// becomes 4.999 to 5.
void ColorBySpeedModule::CheckConsistency() { range.x = std::min(range.x, range.y - 0.001f); }

template <class TransferFunction>
void ColorModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(gradient, "gradient");
}

template <class TransferFunction>
void ColorBySpeedModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(gradient, "gradient");
    transfer.Transfer(range, "range", kRangeMetaFlag);
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(ColorModule)
ORVEX_INSTANTIATE_PARTICLE_TRANSFER(ColorBySpeedModule)
