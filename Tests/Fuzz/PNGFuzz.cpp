// Decodes fuzzer bytes as a PNG into an image; what decodes must encode and decode again to
// the same pixels. Chunk checksums are recomputed first, so mutations reach past the CRC checks.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/Graphics/PNGDecoder.h"
#include "Runtime/Graphics/PNGEncoder.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Bitwise CRC-32 without a table, low bit first, starting from all ones and inverted at the end.
uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // The subtraction turns the low bit into a mask: 1 gives 0xFFFFFFFF and applies the
        // polynomial, 0 gives 0 and leaves a plain shift.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t ReadBE32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Rewrites checksums in place, starting after the 8-byte signature and stopping at the first chunk
// that doesn't fit whole.
void FixChunkChecksums(std::vector<uint8_t>& png) {
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const size_t length = ReadBE32(&png[at]);
        // The loop condition keeps this subtraction from wrapping, and a huge length is never
        // added to the offset.
        if (length > png.size() - at - 12) break;
        // The checksum covers type and data, not the length field. With length 13 at offset 8, it
        // spans bytes 12 to 28, goes big-endian into 29 to 32, and the next chunk starts at 33.
        const uint32_t crc = Crc32(&png[at + 4], length + 4);
        for (int i = 0; i < 4; ++i) png[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool s_Memory = (ThreadInitializeMemory(), true);
    (void)s_Memory;
    OrvexTest::LogCapture log;
    std::vector<uint8_t> png(data, data + size);
    ORVEX_FILE_ID::FixChunkChecksums(png);
    Image image;
    ImageDecodeToImage target(image);
    if (!DecodePNG(png.data(), png.size(), target)) return 0;
    // The row comparison below counts on four bytes per pixel.
    if (image.GetFormat() != kTexFormatARGB32 || image.IsEmpty()) std::abort();
    dynamic_array<uint8_t> encoded;
    if (!EncodePNG(image, encoded)) std::abort();
    Image again;
    ImageDecodeToImage againTarget(again);
    if (!DecodePNG(encoded.data(), encoded.size(), againTarget)) std::abort();
    if (again.GetWidth() != image.GetWidth() || again.GetHeight() != image.GetHeight()) std::abort();
    for (int y = 0; y < image.GetHeight(); ++y)
        if (std::memcmp(image.GetRowPtr(y), again.GetRowPtr(y), size_t(image.GetWidth()) * 4) != 0) std::abort();
    return 0;
}
