/*
 * Serves PCM that a host callback produces, tracking the frame position itself. Reads are cut to
 * the clip's length when one is known, and a length of 0 frames means an open-ended stream. Seeks
 * move the counter and tell the host through its optional position callback.
 */
#include <cstring>

#include "Platform/AudioKit/Decoder.h"
#include "Platform/AudioKit/WaveParser.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// Frames that the host writes through its PCM read callback.
class UserDecoder final : public Decoder {
public:
    UserDecoder(Clip* clip, const ClipInfo& info) : m_Clip(clip), m_Read(info.pcmRead), m_SetPosition(info.pcmSetPosition) {}

    Result Read(void* out, uint32_t count, uint32_t& got) override {
        const uint64_t frameBytes = static_cast<uint64_t>(channels) * BytesPerSample(format);
        uint64_t want = count;
        // The inner min keeps the subtraction from wrapping below zero. With 1000 frames, 900
        // played and 512 asked for, want is 100.
        if (frames) want = std::min<uint64_t>(want, frames - std::min(frames, m_Frame));
        got = 0;
        if (want == 0) return kOk;
        // Silence where the host writes nothing, as when its script fails.
        std::memset(out, 0, static_cast<size_t>(want * frameBytes));
        const Result result = m_Read(m_Clip, out, static_cast<unsigned int>(want * frameBytes));
        // On failure got is still 0 and m_Frame has not moved.
        if (result != kOk) return result;
        got = static_cast<uint32_t>(want);
        m_Frame += want;
        return kOk;
    }
    Result Seek(uint64_t frame) override {
        // Seeking to exactly the end is allowed; the next read then yields 0 frames.
        if (frames && frame > frames) return kErrCouldNotSeek;
        m_Frame = frame;
        if (m_SetPosition) return m_SetPosition(m_Clip, 0, static_cast<unsigned int>(frame), kUnitPcm);
        return kOk;
    }

private:
    Clip* m_Clip;
    PcmReadCallback m_Read;
    PcmSetPositionCallback m_SetPosition;
    uint64_t m_Frame = 0;
};

}}  // namespace ::ORVEX_FILE_ID

Result OpenUserDecoder(Clip* clip, const ClipInfo& info, std::unique_ptr<Decoder>& out) {
    const int bytes = BytesPerSample(info.format);
    if (!info.pcmRead || bytes == 0 || info.channels < 1 || info.channels > 8 || info.defaultFrequency < 1) return kErrInvalidParam;
    auto decoder = std::make_unique<ORVEX_FILE_ID::UserDecoder>(clip, info);
    decoder->type = kTypeRaw;
    decoder->format = info.format;
    decoder->channels = info.channels;
    decoder->frequency = info.defaultFrequency;
    // The length is in bytes: 176400 bytes of 16-bit stereo give 176400 / 4 = 44100 frames. The
    // checks above keep the divisor from being 0.
    decoder->frames = info.length / (static_cast<uint64_t>(info.channels) * bytes);
    out = std::move(decoder);
    return kOk;
}

}  // namespace AudioKit
