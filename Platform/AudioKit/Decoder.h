// A decoder turns encoded bytes into interleaved frames in its native PCM format.
#pragma once
#include <cstdint>
#include <memory>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class ByteSource;
class StreamWorker;

class Decoder {
public:
    virtual ~Decoder() = default;
    // Fills up to frames frames; got < frames only at the end of the data.
    virtual Result Read(void* out, uint32_t frames, uint32_t& got) = 0;
    virtual Result Seek(uint64_t frame) = 0;

    int type = kTypeUnknown;
    int format = kFormatNone;
    int channels = 0;
    int frequency = 0;
    uint64_t frames = 0;   // 0 when the length is unknown
};

// Opens the data as the suggested type, else as whatever its first bytes say; kErrFormat when no
// decoder accepts it.
Result OpenDecoder(std::unique_ptr<ByteSource> source, const ClipInfo& info, std::unique_ptr<Decoder>& out);

// One decoder per kind of data.
Result OpenWaveDecoder(std::unique_ptr<ByteSource>& source, std::unique_ptr<Decoder>& out);
Result OpenRawDecoder(std::unique_ptr<ByteSource>& source, const ClipInfo& info, std::unique_ptr<Decoder>& out);
Result OpenVorbisDecoder(std::unique_ptr<ByteSource>& source, std::unique_ptr<Decoder>& out);
Result OpenMpegDecoder(std::unique_ptr<ByteSource>& source, std::unique_ptr<Decoder>& out);
Result OpenTrackerDecoder(std::unique_ptr<ByteSource>& source, int suggestedType, std::unique_ptr<Decoder>& out);
// Frames come from the host's PCM read callback of clip.
Result OpenUserDecoder(Clip* clip, const ClipInfo& info, std::unique_ptr<Decoder>& out);

// Wraps a stream's decoder so that it reads, seeks and closes on the stream thread.
std::unique_ptr<Decoder> OnStreamThread(StreamWorker& worker, std::unique_ptr<Decoder> decoder);

}  // namespace AudioKit
