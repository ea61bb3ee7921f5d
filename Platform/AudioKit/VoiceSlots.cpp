// Allocating, starting, seeking and ending voice slots.
#include <algorithm>

#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Decoder.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/MixerState.h"
#include "Platform/AudioKit/PcmConversion.h"
#include "Platform/AudioKit/WaveParser.h"

namespace AudioKit {

VoiceSlot* MixerState::Resolve(uint32_t index, uint32_t generation) {
    if (index >= voices.size()) return nullptr;
    VoiceSlot& slot = voices[index];
    return slot.live && slot.generation == generation ? &slot : nullptr;
}

Voice MixerState::HandleOf(uint32_t index) const { return Voice(owner, index, voices[index].generation); }

Result MixerState::AllocateVoice(int priority, uint32_t& index) {
    int victim = -1;
    for (uint32_t i = 0; i < voices.size(); ++i) {
        if (!voices[i].live && !voices[i].reading) { victim = static_cast<int>(i); break; }
    }
    if (victim < 0) {
        // Take over the least important voice that is no more important than the new one.
        for (uint32_t i = 0; i < voices.size(); ++i)
            if (!voices[i].reading && voices[i].priority >= priority && (victim < 0 || voices[i].priority > voices[victim].priority)) victim = static_cast<int>(i);
        if (victim < 0) return kErrTooManyChannels;
        EndVoice(static_cast<uint32_t>(victim));
    }
    index = static_cast<uint32_t>(victim);
    const uint32_t generation = voices[index].generation;
    voices[index] = VoiceSlot{};
    voices[index].generation = generation;
    voices[index].live = true;
    voices[index].bus = master;
    return kOk;
}

namespace { namespace ORVEX_FILE_ID {

void ClearSlot(VoiceSlot& slot) {
    const uint32_t generation = slot.generation;
    slot = VoiceSlot{};
    slot.generation = generation;
}

// Runs call on the voice's decoder; a voice that ended during it answers an invalid handle.
template <class Call>
Result CallDecoder(VoiceSlot& slot, Call call) {
    if (!MixerState::BeginDecoderCall(slot)) return kErrNotReady;   // from the clip's own callback
    Clip* clip = slot.clip;
    const Result result = call();
    return MixerState::EndDecoderCall(slot, clip) ? result : kErrInvalidHandle;
}

}}  // namespace ::ORVEX_FILE_ID

void MixerState::EndVoice(uint32_t index) {
    using namespace ORVEX_FILE_ID;
    VoiceSlot& slot = voices[index];
    if (!slot.live) return;
    if (slot.clip && slot.clip->m_StreamVoice == static_cast<int>(index)) slot.clip->m_StreamVoice = -1;
    if (slot.effect && slot.effect->m_Voice == static_cast<int>(index)) slot.effect->m_Voice = -1;
    slot.live = false;
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    // A call into the voice's decoder still uses the slot; its end clears it.
    if (!slot.reading) ClearSlot(slot);
}

bool MixerState::BeginDecoderCall(VoiceSlot& slot) {
    if (slot.clip->m_Reading > 0) return false;
    ++slot.clip->m_Reading;
    slot.reading = true;
    return true;
}

bool MixerState::EndDecoderCall(VoiceSlot& slot, Clip* clip) {
    using namespace ORVEX_FILE_ID;
    slot.reading = false;
    --clip->m_Reading;
    const bool live = slot.live;
    if (!live) ClearSlot(slot);
    if (clip->m_Released && clip->m_Reading == 0) delete clip;
    return live;
}

namespace { namespace ORVEX_FILE_ID {

// Next chunk of source frames as floats; returns the frame count (0 at the end).
uint32_t FillChunk(VoiceSlot& slot) {
    const int channels = slot.channels;
    if (slot.chunk.size() != static_cast<size_t>(kChunkFrames) * channels) slot.chunk.resize(static_cast<size_t>(kChunkFrames) * channels);
    uint32_t got = 0;
    if (!slot.decoder) {
        const uint64_t left = slot.length - std::min(slot.length, slot.readFrame);
        got = static_cast<uint32_t>(std::min<uint64_t>(left, kChunkFrames));
        const uint64_t frameBytes = static_cast<uint64_t>(channels) * BytesPerSample(slot.format);
        ConvertToFloat(slot.pcm + slot.readFrame * frameBytes, slot.format, static_cast<size_t>(got) * channels, slot.chunk.data());
    } else {
        uint8_t native[kChunkFrames * kMaxSourceChannels * 4];
        const Result result = CallDecoder(slot, [&] { return slot.decoder->Read(native, kChunkFrames, got); });
        if (!slot.live) return 0;   // ended from a callback of the read: the slot is clear
        slot.starved = result == kErrNotReady;
        if (result != kOk) got = 0;
        got = std::min<uint32_t>(got, kChunkFrames);
        ConvertToFloat(native, slot.format, static_cast<size_t>(got) * channels, slot.chunk.data());
    }
    slot.chunkPosition = 0;
    slot.chunkCount = got;
    return got;
}

Result SeekSource(VoiceSlot& slot, uint64_t frame) {
    // A seek the decoder refuses leaves it where it was: the frames already decoded still play.
    if (slot.decoder) {
        const Result result = CallDecoder(slot, [&] { return slot.decoder->Seek(frame); });
        if (result != kOk) return result;
    }
    slot.chunkPosition = slot.chunkCount = 0;
    slot.readFrame = frame;
    return kOk;
}

// One source frame into out; false past the end of the data.
bool PullFrame(VoiceSlot& slot, float* out, uint64_t& frame) {
    if (slot.chunkPosition == slot.chunkCount && FillChunk(slot) == 0) {
        // Data still on its way plays as silence until it arrives.
        if (slot.starved) {
            std::fill(out, out + slot.channels, 0.0f);
            frame = slot.readFrame;
            return true;
        }
        const bool loops = (slot.mode & kModeLoopNormal) && slot.readFrame > 0;
        if (!loops || SeekSource(slot, 0) != kOk || FillChunk(slot) == 0) {
            std::fill(out, out + slot.channels, 0.0f);
            return false;
        }
    }
    frame = slot.readFrame + slot.chunkPosition;
    std::copy_n(slot.chunk.data() + static_cast<size_t>(slot.chunkPosition) * slot.channels, slot.channels, out);
    if (++slot.chunkPosition == slot.chunkCount) slot.readFrame += slot.chunkCount;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

void AdvanceVoice(VoiceSlot& slot) {
    using namespace ORVEX_FILE_ID;
    std::copy_n(slot.next, slot.channels, slot.current);
    slot.currentFrame = slot.nextFrame;
    slot.currentPastEnd = slot.nextPastEnd;
    uint64_t frame = slot.nextFrame;
    slot.nextPastEnd = slot.nextPastEnd || !PullFrame(slot, slot.next, frame);
    slot.nextFrame = frame;
}

Result MixerState::SeekVoice(VoiceSlot& slot, uint64_t frame) {
    using namespace ORVEX_FILE_ID;
    if (slot.effect) return kOk;
    if (slot.length && frame >= slot.length) frame = 0;
    const Result result = SeekSource(slot, frame);
    if (result != kOk) return result;
    slot.fraction = 0;
    slot.currentPastEnd = !PullFrame(slot, slot.current, slot.currentFrame);
    slot.nextFrame = slot.currentFrame;
    slot.nextPastEnd = slot.currentPastEnd || !PullFrame(slot, slot.next, slot.nextFrame);
    return kOk;
}

Result MixerState::StartVoice(uint32_t index) { return SeekVoice(voices[index], 0); }

}  // namespace AudioKit
