// Fuzzer bytes: format, width - 1, height - 1, destination padding, then the level data (cut or
// zero-padded to the level's size, as a texture read guarantees).
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int format = data[0] % 64;
    const int width = 1 + data[1] % 64;
    const int height = 1 + data[2] % 64;
    // Destinations of at least the level's size, rounded up to whole blocks as the device asks.
    const int destWidth = ((width + 3) & ~3) + (data[3] & 3);
    const int destHeight = ((height + 3) & ~3) + ((data[3] >> 2) & 3);
    const int levelBytes = ComputeTextureSize(width, height, format);
    std::vector<uint8_t> level(size_t(std::max(levelBytes, 0)));
    std::copy_n(data + 4, std::min(level.size(), size - 4), level.begin());
    const size_t destBytes = size_t(destWidth) * size_t(std::max(height, destHeight)) * 4;
    std::vector<uint8_t> destination(destBytes + 1, 0xEE);
    DecompressNativeTextureFormat(format, width, height, level.data(), destWidth, destHeight, destination.data());
    if (destination[destBytes] != 0xEE) std::abort();  // wrote past the destination
    return 0;
}
