#include <cstdlib>
#include <cstring>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/SubstanceCacheFile.h"

// A procedural texture's cache file, judged by the size its own record claims: a file that reads
// is exactly its header and the chain of that size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t expected = 0;
    if (size >= kPkStoredImageSize) {
        PkGeneratedImage stored = {};
        PkLoadImageRecord(data, stored);
        const int mips = stored.mipCount != 0 ? stored.mipCount : CalculateMipMapCount3D(stored.width, stored.height, 1);
        const int chain = ComputeMipchainSize(stored.width, stored.height, kTexFormatRGBA32, mips);
        expected = chain > 0 ? size_t(chain) : 0;
    }
    PkGeneratedImage image = {};
    size_t offset = 0;
    if (!ParseSubstanceCacheFile(data, size, expected, image, offset)) return 0;
    if (offset != 16 || size != expected + 16 || image.pixels != nullptr) std::abort();
    uint32_t n = 0;
    std::memcpy(&n, data + 12, 4);
    if (n != expected) std::abort();
    return 0;
}
