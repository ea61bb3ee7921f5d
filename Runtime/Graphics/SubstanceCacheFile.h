// The file that keeps one generated output in the disk cache: the stored image record (12 bytes),
// the pixel byte count n (32-bit, little-endian) at offset 12, and the n bytes of the whole mip
// chain from offset 16.
#pragma once
#include <cstddef>
#include <cstdint>

struct PkGeneratedImage;

constexpr size_t kSubstanceCacheHeaderSize = 16;

// The image record of a file; false, reading nothing, unless the length is n + 16 and n is
// `expectedSize` (the chain the record's size asks for).
bool ParseSubstanceCacheFile(const uint8_t* data, size_t size, size_t expectedSize, PkGeneratedImage& image,
                             size_t& pixelOffset);
