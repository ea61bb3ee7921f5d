/*
 * Parses the input as a wave held in memory and aborts when an accepted result disagrees with
 * itself or the input's size.
 */
#include <cstdlib>

#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/WaveParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace AudioKit;
    std::unique_ptr<ByteSource> source = MakeMemorySource(data, size);
    WaveInfo info;
    if (ParseWave(*source, info) != kOk) return 0;
    // What the parser accepts always describes whole frames inside the input.
    const uint64_t frameBytes = static_cast<uint64_t>(info.channels) * BytesPerSample(info.format);
    // Two channels of two-byte samples make 4-byte frames, so 100 frames need dataBytes of exactly
    // 400.
    if (frameBytes == 0 || info.dataBytes != info.frames * frameBytes || info.dataOffset + info.dataBytes > size) std::abort();
    return 0;
}
