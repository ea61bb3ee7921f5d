// Reads the header of a RIFF/WAVE file: PCM 8/16/24/32-bit or 32-bit float, 1 to 8 channels.
#pragma once
#include <cstdint>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class ByteSource;

struct WaveInfo {
    int format = kFormatNone;
    int channels = 0;
    int frequency = 0;
    uint64_t dataOffset = 0;   // where the sample frames start
    uint64_t dataBytes = 0;    // whole frames only
    uint64_t frames = 0;
};

// Leaves the source positioned at the first frame. Corrupt input gives kErrFileBad or kErrFormat.
Result ParseWave(ByteSource& source, WaveInfo& info);

int BytesPerSample(int format);

}  // namespace AudioKit
