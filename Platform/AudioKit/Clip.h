// A sound: a decoded sample, an encoded sample decoded per voice, or a stream (one voice at a time).
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class ByteSource;
class Decoder;
struct MixerState;

class Clip {
public:
    Result Release();
    Result GetMode(uint32_t& mode) const;
    // Loop bits and 2-D/3-D bits become the default of voices that play the clip.
    Result SetMode(uint32_t mode);
    Result GetLength(unsigned int& length, uint32_t unit) const;
    // Any of the pointers may be null.
    Result GetFormat(int* type, int* format, int* channels, int* bits) const;
    Result GetDefaults(float* frequency, int* priority) const;
    Result SetDefaults(float frequency, int priority);
    // Without the kit's lock.
    Result SetUserData(void* data);
    Result GetUserData(void*& data) const;
    // Direct access to a sample's PCM bytes; a range past the end wraps to the start.
    Result Lock(unsigned int offset, unsigned int length, void** first, void** second, unsigned int* firstLength, unsigned int* secondLength);
    Result Unlock(void* first, void* second, unsigned int firstLength, unsigned int secondLength);

private:
    friend struct MixerState;
    friend class Mixer;
    friend class Voice;
    Clip() = default;
    ~Clip();

    enum class Kind { Sample, Compressed, Stream };
    Mixer* m_Mixer = nullptr;
    Kind m_Kind = Kind::Sample;
    uint32_t m_Mode = 0;
    int m_Type = kTypeUnknown;
    int m_Format = kFormatNone;
    int m_Channels = 0;
    int m_Frequency = 0;
    float m_DefaultFrequency = 0;
    int m_Priority = 128;
    uint64_t m_Frames = 0;
    uint64_t m_RawBytes = 0;
    std::atomic<void*> m_UserData{nullptr};
    ClipInfo m_Info;
    // Sample data in m_Format.
    uint8_t* m_Pcm = nullptr;
    uint64_t m_PcmBytes = 0;
    // Encoded bytes kept for per-voice decoders.
    uint8_t* m_Encoded = nullptr;
    uint64_t m_EncodedBytes = 0;
    bool m_OwnsEncoded = false;
    // A stream's decoder and the voice slot that plays it (-1 when none).
    std::unique_ptr<Decoder> m_Stream;
    int m_StreamVoice = -1;
    // Calls into a decoder of the clip in progress; a release during one deletes it at their end.
    int m_Reading = 0;
    bool m_Released = false;
};

}  // namespace AudioKit
