/*
 * Checks a cache file's length against its own byte count and the expected one, then loads the
 * record and reports where the pixels start, without copying them.
 */
#include "Runtime/Graphics/SubstanceCacheFile.h"

#include "Platform/ProceduralKit/ProceduralKit.h"

bool ParseSubstanceCacheFile(const uint8_t* data, size_t size, size_t expectedSize, PkGeneratedImage& image,
                             size_t& pixelOffset) {
    if (data == nullptr || size < kSubstanceCacheHeaderSize) return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= uint32_t(data[12 + i]) << (8 * i);
    // The subtraction cannot wrap, as at least 16 bytes are present.
    if (expectedSize == 0 || n != expectedSize || size - kSubstanceCacheHeaderSize != n) return false;
    PkLoadImageRecord(data, image);
    pixelOffset = kSubstanceCacheHeaderSize;
    return true;
}
