// Deterministic data for the vector-kernel tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"

namespace OrvexTest {

// Wraps one seeded generator whose state moves on with each draw, so a test's data depend on the
// seed and on the order of its calls. Adding a draw early in a test changes all the values after
// it.
class KernelTestData {
public:
    explicit KernelTestData(uint32_t seed) : m_Random(seed) {}

    float Float(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }
    uint32_t Word() { return static_cast<uint32_t>(m_Random()); }
    // The distribution includes both ends, hence count - 1. The count must be at least 1, since 0
    // would ask for the invalid range 0 to -1.
    int Index(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }

    Matrix4x4f Matrix() {
        Matrix4x4f m;
        for (int i = 0; i < 16; ++i) m[i] = Float(-2.0f, 2.0f);
        return m;
    }

    // A buffer of `bytes` random floats (bytes is a multiple of 4).
    std::vector<unsigned char> Floats(size_t bytes) {
        std::vector<unsigned char> buffer(bytes);
        for (size_t i = 0; i < bytes; i += 4) {
            const float f = Float(-3.0f, 3.0f);
            // The byte buffer is filled through memcpy, so no float pointer into it is formed.
            // Floats(8) makes two draws, at offsets 0 and 4.
            std::memcpy(&buffer[i], &f, 4);
        }
        return buffer;
    }

private:
    std::mt19937 m_Random;
};

inline float ReadFloat(const unsigned char* p) {
    float f;
    std::memcpy(&f, p, sizeof(f));
    return f;
}

inline Vector3f ReadVector(const unsigned char* p) {
    Vector3f v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// Destination buffers carry this many guard bytes after the records.
constexpr size_t kGuardBytes = 64;
constexpr unsigned char kGuardByte = 0xEE;

// The caller fills the tail with kGuardByte beforehand. A `used` at or past the buffer's size
// leaves nothing to check and gives true.
inline bool GuardIntact(const std::vector<unsigned char>& buffer, size_t used) {
    for (size_t i = used; i < buffer.size(); ++i)
        if (buffer[i] != kGuardByte) return false;
    return true;
}

}  // namespace OrvexTest
