/*
 * Walks the chunks of a RIFF/WAVE stream from front to back until it meets the sample data. A
 * format chunk fills in the format, channels and frequency, and the data chunk then turns its byte
 * size into whole frames, so the format has to come first. The read position is counted by hand in
 * step with each read and seek, because it becomes the data offset and is checked against the
 * source's size.
 */
#include "Platform/AudioKit/WaveParser.h"

#include "Platform/AudioKit/ByteSource.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;
// Bounds the walk, so a source made of endless tiny chunks still ends, with kErrFileBad.
constexpr int kMaxChunks = 4096;

// The top byte is cast before its shift because a value of 0x80 or more would not fit a signed
// int. Bytes 80 BB 00 00 give 128 + 187 * 256 = 48000.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
bool Is(const uint8_t* p, const char* id) { return p[0] == id[0] && p[1] == id[1] && p[2] == id[2] && p[3] == id[3]; }

int FormatFor(uint16_t tag, int bits) {
    // Float is accepted at 32 bits alone; a 64-bit float file ends as kErrFormat.
    if (tag == kTagFloat) return bits == 32 ? kFormatFloat : kFormatNone;
    if (tag != kTagPcm) return kFormatNone;
    switch (bits) {
        case 8: return kFormatPcm8;
        case 16: return kFormatPcm16;
        case 24: return kFormatPcm24;
        case 32: return kFormatPcm32;
        default: return kFormatNone;
    }
}

}}  // namespace ::ORVEX_FILE_ID

int BytesPerSample(int format) {
    switch (format) {
        case kFormatPcm8: return 1;
        case kFormatPcm16: return 2;
        case kFormatPcm24: return 3;
        case kFormatPcm32:
        case kFormatFloat: return 4;
        default: return 0;
    }
}

Result ParseWave(ByteSource& source, WaveInfo& info) {
    using namespace ORVEX_FILE_ID;
    // Clears what an earlier parse left. A failure after the format chunk can still leave some
    // fields set, so the result counts only with kOk.
    info = WaveInfo{};
    uint8_t header[12];
    if (!ReadExact(source, header, sizeof header)) return kErrFileBad;
    if (!Is(header, "RIFF") || !Is(header + 8, "WAVE")) return kErrFormat;
    uint64_t position = 12;
    bool haveFormat = false;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        uint8_t chunkHeader[8];
        if (!ReadExact(source, chunkHeader, sizeof chunkHeader)) return kErrFileBad;
        position += 8;
        // Held in 64 bits so that adding the pad byte and the position cannot wrap for sizes near
        // 4 GB.
        const uint64_t size = Le32(chunkHeader + 4);
        if (Is(chunkHeader, "fmt ")) {
            // The fields read below end at byte 16, and 1024 is the size of the buffer.
            if (size < 16 || size > 1024) return kErrFileBad;
            uint8_t fmt[1024];
            if (!ReadExact(source, fmt, size)) return kErrFileBad;
            uint16_t tag = Le16(fmt);
            info.channels = Le16(fmt + 2);
            // Capped at the largest int so the cast cannot turn negative; the range check below
            // then refuses it.
            info.frequency = static_cast<int>(std::min<uint32_t>(Le32(fmt + 4), 0x7FFFFFFF));
            const int bits = Le16(fmt + 14);
            if (tag == kTagExtensible) {
                if (size < 40) return kErrFileBad;
                tag = Le16(fmt + 24);   // first two bytes of the sub-format identifier
            }
            info.format = FormatFor(tag, bits);
            if (info.format == kFormatNone) return kErrFormat;
            // At least one channel, with a known format, also keeps frameBytes above zero for the
            // division in the data branch.
            if (info.channels < 1 || info.channels > kMaxChannels) return kErrFormat;
            if (info.frequency < 1 || info.frequency > kMaxFrequency) return kErrFormat;
            haveFormat = true;
        } else if (Is(chunkHeader, "data")) {
            if (!haveFormat) return kErrFileBad;
            const uint64_t frameBytes = static_cast<uint64_t>(info.channels) * BytesPerSample(info.format);
            uint64_t available = size;
            // A size of 0 is taken as unknown and the chunk's own size stands. Otherwise the claim
            // is cut to what is left: 1000 claimed at position 44 of an 847-byte source leaves
            // 803, which for 16-bit stereo is 200 frames or 800 bytes. The inner min keeps the
            // subtraction from wrapping.
            if (source.Size() != 0) available = std::min(available, source.Size() - std::min(source.Size(), position));
            info.dataOffset = position;
            info.frames = available / frameBytes;
            info.dataBytes = info.frames * frameBytes;
            return kOk;
        } else {
            // Chunks are padded to an even length that their size field leaves out: a size of 5
            // skips 6 bytes.
            const uint64_t skip = size + (size & 1);
            if (source.Size() != 0 && position + skip > source.Size()) return kErrFileBad;
            if (source.Seek(position + skip) != kOk) return kErrFileBad;
        }
        position += size + (size & 1);
        // The format chunk was read rather than skipped, so an odd one still has its pad byte
        // ahead.
        if (Is(chunkHeader, "fmt ") && (size & 1) && source.Seek(position) != kOk) return kErrFileBad;
    }
    return kErrFileBad;
}

}  // namespace AudioKit
