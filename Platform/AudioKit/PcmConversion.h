// Turns PCM samples of any kit format into floats in [-1, 1).
#pragma once
#include <cstddef>
#include <cstdint>

namespace AudioKit {

void ConvertToFloat(const void* data, int format, size_t samples, float* out);

}  // namespace AudioKit
