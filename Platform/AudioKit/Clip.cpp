/*
 * Creates sounds and answers questions about them. CreateClip picks a byte source, opens a decoder
 * on it and then either decodes everything to PCM, keeps the encoded bytes for later, or hands the
 * decoder to the stream worker. The clip joins the mixer's list only once it is complete. Release
 * ends its voices before freeing it, and apart from the user data calls, the methods work under
 * the mixer's lock.
 */
#include "Platform/AudioKit/Clip.h"

#include <algorithm>
#include <cstring>

#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Decoder.h"
#include "Platform/AudioKit/KitMemory.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/MixerState.h"
#include "Platform/AudioKit/WaveParser.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// Caps both the decoded PCM of a sample and the encoded bytes that ReadAll loads.
constexpr uint64_t kMaxPcmBytes = 512ull << 20;
constexpr uint32_t kGrowFrames = 65536;
constexpr uint64_t kFirstFrames = 1u << 18;
constexpr uint32_t kLoopBits = kModeLoopOff | kModeLoopNormal;
constexpr uint32_t kSpaceBits = kMode2D | kMode3D;

// Leaves exactly one loop bit and one space bit set. A mode of 0 becomes loop off and 2D, 0x9.
// When both bits of a pair are given, loop off and 3D win.
uint32_t NormalizedMode(uint32_t mode) {
    if (!(mode & kLoopBits)) mode |= kModeLoopOff;
    if (!(mode & kSpaceBits)) mode |= kMode2D;
    if ((mode & kModeLoopNormal) && (mode & kModeLoopOff)) mode &= ~kModeLoopNormal;
    if ((mode & kMode3D) && (mode & kMode2D)) mode &= ~kMode2D;
    return mode;
}

// Decodes everything into one PCM buffer in the decoder's format. The buffer grows with what
// actually decodes, so a header that claims a huge length allocates nothing up front.
Result DecodeAll(Decoder& decoder, uint8_t*& pcm, uint64_t& bytes, uint64_t& frames) {
    const uint64_t frameBytes = static_cast<uint64_t>(decoder.channels) * BytesPerSample(decoder.format);
    // The limit is in frames: at 4 bytes a frame, 512 MiB allows 134217728. A length known to the
    // decoder can only lower it.
    uint64_t limit = kMaxPcmBytes / frameBytes;
    if (decoder.frames) limit = std::min(limit, decoder.frames);
    uint64_t capacity = std::min<uint64_t>(limit, kFirstFrames);
    pcm = static_cast<uint8_t*>(KitAlloc(capacity * frameBytes, kMemorySampleData));
    if (!pcm) return kErrMemory;
    frames = 0;
    for (;;) {
        if (frames == capacity) {
            if (capacity == limit) break;
            const uint64_t grown = std::min(capacity * 2, limit);
            uint8_t* larger = static_cast<uint8_t*>(KitAlloc(grown * frameBytes, kMemorySampleData));
            // When the buffer cannot grow, what has been decoded so far is kept, so the sound is
            // cut short rather than refused.
            if (!larger) break;
            std::memcpy(larger, pcm, static_cast<size_t>(frames * frameBytes));
            KitFree(pcm, kMemorySampleData);
            pcm = larger;
            capacity = grown;
        }
        const uint32_t ask = static_cast<uint32_t>(std::min<uint64_t>(capacity - frames, kGrowFrames));
        uint32_t got = 0;
        const Result result = decoder.Read(pcm + frames * frameBytes, ask, got);
        // The clamp keeps frames within capacity even if a decoder reports more than it was asked
        // for.
        frames += std::min(got, ask);
        // An error counts as failure only if nothing was decoded. After that it just ends the
        // sound.
        if (result != kOk && frames == 0) {
            KitFree(pcm, kMemorySampleData);
            pcm = nullptr;
            return result;
        }
        if (result != kOk || got < ask) break;
    }
    // Reached with no frames when the first read succeeds but delivers nothing.
    if (frames == 0) {
        KitFree(pcm, kMemorySampleData);
        pcm = nullptr;
        return kErrFileBad;
    }
    bytes = frames * frameBytes;
    return kOk;
}

// Reads the whole source into kit memory (for compressed samples kept in memory).
Result ReadAll(ByteSource& source, uint8_t*& data, uint64_t& size) {
    size = source.Size();
    // A size of 0 means the source cannot tell its length, so there is nothing to allocate by and
    // the file is refused as bad. One over the cap is reported as a memory failure.
    if (size == 0 || size > kMaxPcmBytes) return size ? kErrMemory : kErrFileBad;
    data = static_cast<uint8_t*>(KitAlloc(size, kMemoryStreamFile));
    if (!data) return kErrMemory;
    if (source.Seek(0) != kOk || !ReadExact(source, data, size)) {
        KitFree(data, kMemoryStreamFile);
        data = nullptr;
        return kErrFileBad;
    }
    return kOk;
}

}}  // namespace ::ORVEX_FILE_ID

Clip::~Clip() {
    KitFree(m_Pcm, kMemorySampleData);
    // Encoded bytes that were only pointed at belong to the caller and are left alone.
    if (m_OwnsEncoded) KitFree(m_Encoded, kMemoryStreamFile);
}

// Stays null in out until the clip is complete, so a caller never receives a half-built clip. The
// steps are: choose the kind, find the bytes, open the decoder, copy its facts, then prepare the
// data as the kind needs.
Result Mixer::CreateClip(const char* nameOrData, uint32_t mode, const ClipInfo* infoIn, Clip*& out) {
    using namespace ORVEX_FILE_ID;
    MixerState& state = *m_State;
    KitLock::AutoLock guard(state.lock);
    out = nullptr;
    if (!state.initialized) return kErrNotInitialized;
    const ClipInfo info = infoIn ? *infoIn : ClipInfo{};
    // Frees the clip on every refusal below.
    struct Pending {
        Clip* clip = new Clip();
        ~Pending() { delete clip; }
        Clip* operator->() const { return clip; }
        Clip* get() const { return clip; }
        // Emptying the pointer leaves the destructor nothing to delete, which is how a finished
        // clip survives the return.
        Clip* release() { Clip* c = clip; clip = nullptr; return c; }
    } clip;
    clip->m_Mixer = this;
    clip->m_Info = info;
    clip->m_UserData = info.userData;
    // The stream bit wins when both it and the compressed bit are set.
    clip->m_Kind = (mode & kModeStream) ? Clip::Kind::Stream : (mode & kModeCompressedSample) ? Clip::Kind::Compressed : Clip::Kind::Sample;
    const bool inMemory = (mode & (kModeOpenMemory | kModeOpenMemoryPoint)) != 0;

    // Declared after clip so that a refusal destroys the decoder first, while the encoded bytes it
    // may read from still exist.
    std::unique_ptr<Decoder> decoder;
    Result result = kOk;
    if (mode & kModeOpenUser) {
        // User callbacks supply PCM, so there are no encoded bytes to keep and the sound is
        // decoded as an ordinary sample.
        if (clip->m_Kind == Clip::Kind::Compressed) clip->m_Kind = Clip::Kind::Sample;
        // A user sample is read whole at once, so it needs its length.
        if (clip->m_Kind == Clip::Kind::Sample && info.length == 0) return kErrInvalidParam;
        result = OpenUserDecoder(clip.get(), info, decoder);
    } else {
        std::unique_ptr<ByteSource> source;
        if (inMemory) {
            if (!nameOrData || info.length == 0) return kErrInvalidParam;
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(nameOrData);
            if (clip->m_Kind != Clip::Kind::Sample && (mode & kModeOpenMemory)) {
                // The kit keeps its own copy of data it reads later.
                clip->m_Encoded = static_cast<uint8_t*>(KitAlloc(info.length, kMemoryStreamFile));
                if (!clip->m_Encoded) return kErrMemory;
                std::memcpy(clip->m_Encoded, bytes, info.length);
                clip->m_OwnsEncoded = true;
                bytes = clip->m_Encoded;
            } else if (clip->m_Kind != Clip::Kind::Sample) {
                // The clip keeps the caller's pointer, so that memory must stay valid for as long
                // as the clip uses it.
                clip->m_Encoded = const_cast<uint8_t*>(bytes);
            }
            clip->m_EncodedBytes = info.length;
            source = MakeMemorySource(bytes, info.length);
        } else if (info.fileOpen) {
            result = OpenCallbackSource(nameOrData, info, source);
        } else {
            result = OpenFileSource(nameOrData, (mode & kModeWidePath) != 0, info.fileOffset, info.length, source);
        }
        if (result != kOk) return result;
        // Has to be read before the source is moved into the decoder. It may be 0, which is filled
        // in further down.
        clip->m_RawBytes = source->Size();
        if (clip->m_Kind == Clip::Kind::Compressed && !inMemory) {
            result = ReadAll(*source, clip->m_Encoded, clip->m_EncodedBytes);
            if (result != kOk) return result;
            clip->m_OwnsEncoded = true;
            // Replaces the file or callback source, which closes it; decoding goes on from the
            // copy in memory.
            source = MakeMemorySource(clip->m_Encoded, clip->m_EncodedBytes);
        }
        result = OpenDecoder(std::move(source), info, decoder);
    }
    if (result != kOk) return result;

    clip->m_Type = decoder->type;
    clip->m_Format = decoder->format;
    clip->m_Channels = decoder->channels;
    clip->m_Frequency = decoder->frequency;
    clip->m_DefaultFrequency = static_cast<float>(decoder->frequency);
    // This is the length the decoder announces. For a sample, DecodeAll overwrites it with the
    // frames that really decoded.
    clip->m_Frames = decoder->frames;
    clip->m_Mode = NormalizedMode(mode);
    if (clip->m_Kind == Clip::Kind::Sample) {
        result = DecodeAll(*decoder, clip->m_Pcm, clip->m_PcmBytes, clip->m_Frames);
        if (result != kOk) return result;
    } else if (clip->m_Kind == Clip::Kind::Stream) {
        // A stream keeps this decoder for its playback. For a compressed clip it only supplied the
        // facts above and is dropped on return.
        clip->m_Stream = OnStreamThread(state.streamWorker, std::move(decoder));
    }
    // User sounds and sources of unknown size have no byte count yet. A sample takes its PCM size,
    // the other kinds the length the caller gave.
    if (clip->m_RawBytes == 0) clip->m_RawBytes = clip->m_Kind == Clip::Kind::Sample ? clip->m_PcmBytes : info.length;
    out = clip.release();
    state.clips.push_back(out);
    return kOk;
}

Result Clip::Release() {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    // Voices hold a plain pointer to the clip, so they must end before it is freed.
    for (uint32_t i = 0; i < state.voices.size(); ++i)
        if (state.voices[i].live && state.voices[i].clip == this) state.EndVoice(i);
    state.clips.erase(std::remove(state.clips.begin(), state.clips.end(), this), state.clips.end());
    // From the clip's own stream callback: its decoder is still in the call.
    if (m_Reading > 0) {
        m_Released = true;
        return kOk;
    }
    // The lock belongs to the mixer, so the guard can still release it after the clip is gone.
    delete this;
    return kOk;
}

Result Clip::GetMode(uint32_t& mode) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    mode = m_Mode;
    return kOk;
}

// Changes only the loop and space bits, and a pair with no bit in mode keeps its setting. From
// 0x9, SetMode(0x2) gives 0xA: looping on, still 2D.
Result Clip::SetMode(uint32_t mode) {
    using namespace ORVEX_FILE_ID;
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (mode & kLoopBits) m_Mode = (m_Mode & ~kLoopBits) | ((mode & kModeLoopNormal) ? kModeLoopNormal : kModeLoopOff);
    if (mode & kSpaceBits) m_Mode = (m_Mode & ~kSpaceBits) | ((mode & kMode3D) ? kMode3D : kMode2D);
    return kOk;
}

Result Clip::GetLength(unsigned int& length, uint32_t unit) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    uint64_t value = 0;
    switch (unit) {
        // Multiplying first keeps the fraction of a second: 66150 frames at 44100 Hz give 1500 ms,
        // where dividing first would give 1000.
        case kUnitMilliseconds: value = m_Frequency ? m_Frames * 1000 / m_Frequency : 0; break;
        case kUnitPcm: value = m_Frames; break;
        case kUnitPcmBytes: value = m_Frames * m_Channels * BytesPerSample(m_Format); break;
        case kUnitRawBytes: value = m_RawBytes; break;
        default: return kErrInvalidParam;
    }
    // Lengths too large for 32 bits are reported as the maximum instead of wrapping round to a
    // small number.
    length = static_cast<unsigned int>(std::min<uint64_t>(value, 0xFFFFFFFFu));
    return kOk;
}

// Each result is optional, and a null pointer skips it.
Result Clip::GetFormat(int* type, int* format, int* channels, int* bits) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (type) *type = m_Type;
    if (format) *format = m_Format;
    if (channels) *channels = m_Channels;
    if (bits) *bits = BytesPerSample(m_Format) * 8;
    return kOk;
}

Result Clip::GetDefaults(float* frequency, int* priority) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (frequency) *frequency = m_DefaultFrequency;
    if (priority) *priority = m_Priority;
    return kOk;
}

Result Clip::SetDefaults(float frequency, int priority) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    // Written as a negated test so that NaN is refused too. Priorities run from 0 to 256, both
    // included.
    if (!(frequency > 0) || priority < 0 || priority > 256) return kErrInvalidParam;
    m_DefaultFrequency = frequency;
    m_Priority = priority;
    return kOk;
}

// Without the kit's lock: the stream thread's callbacks ask for it while a mix waits on them.
Result Clip::SetUserData(void* data) { m_UserData = data; return kOk; }
Result Clip::GetUserData(void*& data) const { data = m_UserData; return kOk; }

// Treats the PCM as a ring and hands out direct pointers into it. With 1000 bytes, offset 900 and
// length 300, the first part is the last 100 bytes and the second is 200 bytes from the start.
Result Clip::Lock(unsigned int offset, unsigned int length, void** first, void** second, unsigned int* firstLength, unsigned int* secondLength) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (!first || !firstLength) return kErrInvalidParam;
    *first = nullptr;
    *firstLength = 0;
    if (second) *second = nullptr;
    if (secondLength) *secondLength = 0;
    if (m_Kind != Kind::Sample || !m_Pcm) return kErrUnsupported;
    if (offset >= m_PcmBytes || length == 0) return kErrInvalidParam;
    // A request longer than the sound is cut to one full turn, so the two parts never overlap.
    const uint64_t total = std::min<uint64_t>(length, m_PcmBytes);
    const uint64_t head = std::min<uint64_t>(total, m_PcmBytes - offset);
    *first = m_Pcm + offset;
    *firstLength = static_cast<unsigned int>(head);
    if (total > head) {
        // A range that wraps needs somewhere to put its second part; one that does not wrap may
        // pass null for both.
        if (!second || !secondLength) return kErrInvalidParam;
        *second = m_Pcm;
        *secondLength = static_cast<unsigned int>(total - head);
    }
    return kOk;
}

// Lock gave out the buffer itself, so changes are already in place and there is nothing to copy
// back.
Result Clip::Unlock(void* first, void*, unsigned int, unsigned int) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (m_Kind != Kind::Sample) return kErrUnsupported;
    return first ? kOk : kErrInvalidParam;
}

}  // namespace AudioKit
