// The player's mix as a run wrote it to a 32-bit float WAV file.
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace OrvexTest {

// Reads a RIFF file whole into memory and walks its chunks: the format chunk sets channels and
// rate, and the first data chunk after it fills the samples and ends the walk.
struct Mix {
    int channels = 0;
    uint32_t rate = 0;
    std::vector<float> samples;   // interleaved
};

// Empty (no channels) when the file is not a float WAV.
inline Mix ReadMix(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Checks no bounds itself: the loop condition and the size tests keep its four bytes inside
    // the file.
    auto u32 = [&](size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    };
    Mix mix;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return mix;
    // A 16-byte format chunk at 12 puts the next header at 12 + 8 + 16 = 36.
    for (size_t at = 12; at + 8 <= bytes.size(); at += 8 + u32(at + 4)) {
        const uint32_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) return {};
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            uint16_t format = 0, count = 0;
            std::memcpy(&format, bytes.data() + at + 8, 2);
            std::memcpy(&count, bytes.data() + at + 10, 2);
            if (format != 3) return {};
            mix.channels = count;
            mix.rate = u32(at + 12);
        }
        if (bytes.compare(at, 4, "data") == 0 && mix.channels > 0) {
            // Whole floats only: 10 bytes give 2 samples.
            mix.samples.resize(size / 4);
            std::memcpy(mix.samples.data(), bytes.data() + at + 8, mix.samples.size() * 4);
            return mix;
        }
    }
    // Drops a format already read, so channels stay 0 without sample data.
    return {};
}

}  // namespace OrvexTest
