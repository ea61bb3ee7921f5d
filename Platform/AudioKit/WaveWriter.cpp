/*
 * Writes a 44-byte header with a data size of zero, appends float frames behind it, and goes back
 * on closing to fill in the two sizes. The frame count kept by Write is the source of both sizes,
 * so a file is complete only after Close, which the destructor also calls.
 */
#include "Platform/AudioKit/WaveWriter.h"

#include <cstring>

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// Leaves room for the 36 header bytes added to the data size, so the RIFF size still fits 32 bits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 64;

void Put32(uint8_t* p, uint32_t v) { p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; p[2] = (v >> 16) & 0xFF; p[3] = v >> 24; }
void Put16(uint8_t* p, uint16_t v) { p[0] = v & 0xFF; p[1] = v >> 8; }

// The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44. At 48000 Hz in stereo a
// frame is 8 bytes and the byte rate 384000. Close relies on the sizes lying at offsets 4 and 40.
void Header(uint8_t* h, int rate, int channels, uint64_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, static_cast<uint32_t>(36 + dataBytes));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 3);
    Put16(h + 22, static_cast<uint16_t>(channels));
    Put32(h + 24, static_cast<uint32_t>(rate));
    Put32(h + 28, static_cast<uint32_t>(rate * channels * 4));
    Put16(h + 32, static_cast<uint16_t>(channels * 4));
    Put16(h + 34, 32);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, static_cast<uint32_t>(dataBytes));
}

}}  // namespace ::ORVEX_FILE_ID

bool WaveWriter::Open(const char* path, int sampleRate, int channels) {
    // Finishes a file that is still open, so its sizes are patched before the handle and counters
    // are reused.
    Close();
    m_File = std::fopen(path, "wb");
    if (!m_File) return false;
    m_Channels = channels;
    m_Frames = 0;
    uint8_t header[44];
    ORVEX_FILE_ID::Header(header, sampleRate, channels, 0);
    // The rate is kept in the header already written; Close rewrites only the sizes.
    return std::fwrite(header, 1, sizeof header, m_File) == sizeof header;
}

// Takes frames, not samples: the array must hold frames * channels floats, so 480 stereo frames
// are 3840 bytes.
bool WaveWriter::Write(const float* samples, uint64_t frames) {
    if (!m_File) return false;
    const uint64_t bytes = frames * m_Channels * 4;
    // Checked before anything is written, so a refused block leaves the file and the count as they
    // were.
    if ((m_Frames + frames) * m_Channels * 4 > ORVEX_FILE_ID::kMaxDataBytes) return false;
    if (std::fwrite(samples, 1, static_cast<size_t>(bytes), m_File) != bytes) return false;
    m_Frames += frames;
    return true;
}

void WaveWriter::Close() {
    using namespace ORVEX_FILE_ID;
    if (!m_File) return;
    // After 100 stereo frames this is 800, and the header gets 836 at offset 4 and 800 at offset
    // 40.
    const uint64_t dataBytes = m_Frames * m_Channels * 4;
    uint8_t sizes[4];
    Put32(sizes, static_cast<uint32_t>(36 + dataBytes));
    std::fseek(m_File, 4, SEEK_SET);
    std::fwrite(sizes, 1, 4, m_File);
    Put32(sizes, static_cast<uint32_t>(dataBytes));
    std::fseek(m_File, 40, SEEK_SET);
    std::fwrite(sizes, 1, 4, m_File);
    std::fclose(m_File);
    m_File = nullptr;
}

}  // namespace AudioKit
