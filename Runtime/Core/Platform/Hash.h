// The engine's two byte hashes.
#pragma once
#include <cstddef>
#include <cstdint>

// 32-bit MurmurHash2A: blocks, tail and length mixed in, then the final avalanche.
uint32_t MurmurHash2(const void* bytes, size_t length, uint32_t seed);
// 64-bit MurmurHash64A.
uint64_t MurmurHash64A(const void* bytes, size_t length, uint64_t seed);
