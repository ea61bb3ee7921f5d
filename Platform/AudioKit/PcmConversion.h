// Turns PCM samples of any kit format into floats in [-1, 1).
#pragma once
#include <cstddef>
#include <cstdint>

namespace AudioKit {

// Float samples that are no number (NaN, infinities) become silence.
void ConvertToFloat(const void* data, int format, size_t samples, float* out);
// Silence in place of every sample that is no number, so none reaches a filter's state; true
// when there was one.
bool SilenceNonFinite(float* samples, size_t count);

}  // namespace AudioKit
