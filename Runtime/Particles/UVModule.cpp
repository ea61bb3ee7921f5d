/*
 * Computes each particle's place in the texture sheet as a fraction of all tiles, and keeps the
 * settings behind it in range. Update derives the value afresh from the particle's age and random
 * seed and stores nothing in the particle. It divides by the tile counts, so it relies on the
 * lower bound of 1 that CheckConsistency gives them.
 */
#include "Runtime/Particles/UVModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kFrameRandomOffset = 326370691u;
// The unsigned subtraction wraps around, which is well defined. A different offset from the
// frame's gives the row its own random value.
constexpr uint32_t kRowRandomOffset = kFrameRandomOffset - 1353703356u;

}}  // namespace ::ORVEX_FILE_ID

void UVModule::Update(const ParticleBuffer& particles, float* sheetIndices, size_t from, size_t to) const {
    using namespace ORVEX_FILE_ID;
    // One row's share of the sheet: 4 by 4 tiles give 4 * (1 / 16) = 0.25.
    const float rowShare = float(tilesX) * (1.0f / (float(tilesX) * float(tilesY)));
    for (size_t i = from; i < to; ++i) {
        const float t = NormalizedAge(particles.startLifetime[i], particles.lifetime[i]);
        const float v = cycles * frameOverTime.Evaluate(t, GetParticleRandom(particles.randomSeed[i], kFrameRandomOffset));
        // Drops the completed cycles: 3 cycles at a curve value of 0.5 give 1.5, so the animation
        // stands at 0.5.
        const float frac = v - std::floor(v);
        if (animationType == kWholeSheet) {
            sheetIndices[i] = frac;
            continue;
        }
        // The random row depends only on the seed and tilesY, so a particle stays in its row from
        // frame to frame.
        const float row = randomRow ? std::floor(float(tilesY) * GetParticleRandom(particles.randomSeed[i], kRowRandomOffset))
                                    : std::floor(float(tilesY) * (rowShare * float(rowIndex)));
        // In a 4 by 4 sheet, row 2 starts at 0.5; with frac = 0.5 the index is halfway to 0.75,
        // which is 0.625.
        const float start = rowShare * row;
        sheetIndices[i] = start * (1.0f - frac) + (start + rowShare) * frac;
    }
}

void UVModule::CheckConsistency() {
    animationType = std::clamp(animationType, int32_t(kWholeSheet), int32_t(kSingleRow));
    if (tilesX < 2) tilesX = 1;
    if (tilesY < 2) tilesY = 1;
    // Whole cycles only; NaN and values below 2 run the animation once.
    cycles = std::trunc(cycles);
    if (!(cycles >= 2.0f)) cycles = 1.0f;
    // Needs tilesY already corrected: a rowIndex of 7 with 4 rows becomes 3.
    rowIndex = rowIndex < 0 ? 0 : std::min(rowIndex, tilesY - 1);
    frameOverTime.scalar = ClampOrLow(frameOverTime.scalar, 0.0f, 1.0f);
    frameOverTime.isOptimized = frameOverTime.BuildTwoSegmentCurves();
}

template <class TransferFunction>
void UVModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(frameOverTime, "frameOverTime");
    transfer.Transfer(tilesX, "tilesX");
    transfer.Transfer(tilesY, "tilesY");
    transfer.Transfer(animationType, "animationType");
    transfer.Transfer(rowIndex, "rowIndex");
    transfer.Transfer(cycles, "cycles");
    transfer.Transfer(randomRow, "randomRow");
    transfer.Align();
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(UVModule)
