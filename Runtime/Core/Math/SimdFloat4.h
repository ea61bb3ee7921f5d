// Four-lane float vector for the kernels. The compiler maps it to the processor's vector unit
// (SSE here, NEON on ARM); each lane performs exactly the scalar operation, so with contraction
// off the kernels give the same bits as the scalar maths evaluated in the same order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

typedef float SimdFloat4 __attribute__((vector_size(16)));

inline SimdFloat4 SimdLoad4(const void* p) {
    SimdFloat4 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline void SimdStore4(void* p, SimdFloat4 v) { std::memcpy(p, &v, sizeof(v)); }

// Stores lanes 0 to 2 only, so nothing past a 12-byte field is touched.
inline void SimdStore3(void* p, SimdFloat4 v) { std::memcpy(p, &v, 3 * sizeof(float)); }

inline SimdFloat4 SimdSplat(float s) { return SimdFloat4{s, s, s, s}; }

// Hint only: prefetching never faults, so the address may lie past the end of the data.
inline void SimdPrefetch(const void* p, size_t ahead) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + ahead));
}
