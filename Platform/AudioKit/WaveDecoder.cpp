/*
 * Reads uncompressed frames straight from a byte source, for WAV files and for headerless PCM. The
 * two openers work out the data's offset and frame count and share one decoder, which turns frame
 * positions into byte offsets. They take the source over only after their checks pass, so a
 * refused source stays with the caller.
 */
#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Decoder.h"
#include "Platform/AudioKit/WaveParser.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// Plain PCM frames at a byte offset of the source; serves WAV data and raw PCM.
class PcmDecoder final : public Decoder {
public:
    // Does not position the source; StartVoice seeks to frame 0 before a voice pulls its first
    // frame.
    PcmDecoder(std::unique_ptr<ByteSource> source, uint64_t dataOffset, uint64_t dataFrames)
        : m_Source(std::move(source)), m_Offset(dataOffset) { frames = dataFrames; }

    Result Read(void* out, uint32_t count, uint32_t& got) override {
        got = 0;
        const uint64_t frameBytes = static_cast<uint64_t>(channels) * BytesPerSample(format);
        // Stops at the last data frame, so that bytes following the samples are not played.
        const uint64_t want = std::min<uint64_t>(count, frames - std::min(frames, m_Frame));
        uint64_t bytes = 0;
        const Result result = want ? m_Source->Read(out, want * frameBytes, bytes) : kOk;
        got = static_cast<uint32_t>(bytes / frameBytes);
        // Must advance before the seek below, which aims at the first frame not yet delivered.
        // With 4-byte frames, 1022 bytes give 255 frames and the 2 left over are read again.
        m_Frame += got;
        // A part of a frame is read again whole once the rest has come: the next read starts on
        // the frame's first byte.
        if (bytes % frameBytes) m_Source->Seek(m_Offset + m_Frame * frameBytes);
        // Tells data still on its way from the end of the data: FillChunk marks the voice starved,
        // and it plays silence instead of ending.
        if (want && got == 0 && m_Source->Starved()) return kErrNotReady;
        // WAV stores 8-bit samples unsigned; the kit's 8-bit format is signed.
        if (type == kTypeWave && format == kFormatPcm8)
            for (uint64_t i = 0; i < bytes; ++i) static_cast<uint8_t*>(out)[i] ^= 0x80;
        return result;
    }
    Result Seek(uint64_t frame) override {
        const uint64_t frameBytes = static_cast<uint64_t>(channels) * BytesPerSample(format);
        if (frame > frames) return kErrCouldNotSeek;
        const Result result = m_Source->Seek(m_Offset + frame * frameBytes);
        // Moves only on success, so m_Frame stays in step with the source when a seek is refused.
        if (result == kOk) m_Frame = frame;
        return result;
    }

private:
    std::unique_ptr<ByteSource> m_Source;
    uint64_t m_Offset;
    uint64_t m_Frame = 0;
};

}}  // namespace ::ORVEX_FILE_ID

Result OpenWaveDecoder(std::unique_ptr<ByteSource>& source, std::unique_ptr<Decoder>& out) {
    WaveInfo info;
    const Result result = ParseWave(*source, info);
    if (result != kOk) return result;
    auto decoder = std::make_unique<ORVEX_FILE_ID::PcmDecoder>(std::move(source), info.dataOffset, info.frames);
    decoder->type = kTypeWave;
    decoder->format = info.format;
    decoder->channels = info.channels;
    decoder->frequency = info.frequency;
    out = std::move(decoder);
    return kOk;
}

Result OpenRawDecoder(std::unique_ptr<ByteSource>& source, const ClipInfo& info, std::unique_ptr<Decoder>& out) {
    const int bytes = BytesPerSample(info.format);
    if (bytes == 0 || info.channels < 1 || info.channels > 8 || info.defaultFrequency < 1) return kErrFormat;
    const uint64_t frameBytes = static_cast<uint64_t>(info.channels) * bytes;
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo give 2 frames. The size has
    // to be read before the source is moved away below.
    const uint64_t frames = source->Size() / frameBytes;
    auto decoder = std::make_unique<ORVEX_FILE_ID::PcmDecoder>(std::move(source), 0, frames);
    decoder->type = kTypeRaw;
    decoder->format = info.format;
    decoder->channels = info.channels;
    decoder->frequency = info.defaultFrequency;
    out = std::move(decoder);
    return kOk;
}

}  // namespace AudioKit
