/*
 * Converts raw sample data to floats by reading the bytes in the layout the format code names and
 * scaling signed integers by their full negative range. Float input is copied and then passed
 * through the same clean-up that other code can call directly on its own buffers. Nothing here
 * keeps state, so the caller's count must fit both buffers.
 */
#include "Platform/AudioKit/PcmConversion.h"

#include <cmath>
#include <cstring>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

bool SilenceNonFinite(float* samples, size_t count) {
    bool found = false;
    for (size_t i = 0; i < count; ++i) {
        if (std::isfinite(samples[i])) continue;
        samples[i] = 0.0f;
        found = true;
    }
    return found;
}

void ConvertToFloat(const void* data, int format, size_t samples, float* out) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    switch (format) {
        case kFormatPcm8:
            for (size_t i = 0; i < samples; ++i) out[i] = static_cast<int8_t>(p[i]) * (1.0f / 128.0f);
            break;
        case kFormatPcm16:
            for (size_t i = 0; i < samples; ++i) out[i] = static_cast<int16_t>(p[2 * i] | (p[2 * i + 1] << 8)) * (1.0f / 32768.0f);
            break;
        // The three bytes land in the top of a 32-bit word, so the shift back down carries the
        // sign: 00 00 80 becomes -8388608, which scales to -1.0.
        case kFormatPcm24:
            for (size_t i = 0; i < samples; ++i) {
                const int32_t v = static_cast<int32_t>((p[3 * i] << 8) | (p[3 * i + 1] << 16) | (static_cast<uint32_t>(p[3 * i + 2]) << 24)) >> 8;
                out[i] = v * (1.0f / 8388608.0f);
            }
            break;
        case kFormatPcm32:
            for (size_t i = 0; i < samples; ++i) {
                int32_t v;
                std::memcpy(&v, p + 4 * i, 4);
                out[i] = static_cast<float>(v) * (1.0f / 2147483648.0f);
            }
            break;
        case kFormatFloat:
            std::memcpy(out, p, samples * sizeof(float));
            SilenceNonFinite(out, samples);
            break;
        default:
            std::memset(out, 0, samples * sizeof(float));
    }
}

}  // namespace AudioKit
