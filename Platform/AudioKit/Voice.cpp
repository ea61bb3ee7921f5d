/*
 * Carries out calls on a voice handle by resolving its index and generation to a live slot under
 * the kit's lock, which stays held until the call returns. Most setters check their arguments and
 * then store them in the slot for the mixer to use, so a refused value leaves the slot as it was.
 * Stopping and seeking go on into MixerState, which ends the slot or moves its decoder. A handle
 * whose slot has ended or been reused no longer matches the generation and gets kErrInvalidHandle.
 */
#include "Platform/AudioKit/Voice.h"

#include <cmath>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/MixerState.h"
#include "Platform/AudioKit/WaveParser.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

bool Finite(float v) { return std::isfinite(v); }
// A null vector passes, because it means "leave this part alone" to SetSpatialAttributes.
bool Finite(const Vector* v) { return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z)); }

}}  // namespace ::ORVEX_FILE_ID

// Resolves the handle under the kit's lock, or answers the invalid-handle code.
#define KIT_VOICE(slotName)                                                       \
    if (!m_Mixer) return kErrInvalidHandle;                                       \
    MixerState& state = m_Mixer->State();                                         \
    KitLock::AutoLock guard(state.lock);                                            \
    VoiceSlot* slotName = state.Resolve(m_Index, m_Generation);                   \
    if (!slotName) return kErrInvalidHandle

Result Voice::IsPlaying(bool& playing) const {
    // Set before the handle is resolved, so a dead handle reports false along with its error. A
    // paused voice still has a live slot and counts as playing.
    playing = false;
    KIT_VOICE(slot);
    playing = true;
    return kOk;
}

Result Voice::Stop() const {
    KIT_VOICE(slot);
    // Ending the voice moves the slot's generation on, so every copy of this handle stops
    // resolving.
    state.EndVoice(m_Index);
    return kOk;
}

Result Voice::SetPaused(bool paused) const { KIT_VOICE(slot); slot->paused = paused; return kOk; }
// On an invalid handle paused keeps whatever the caller had in it, unlike the result of IsPlaying.
Result Voice::GetPaused(bool& paused) const { KIT_VOICE(slot); paused = slot->paused; return kOk; }

Result Voice::SetVolume(float volume) const {
    KIT_VOICE(slot);
    if (!ORVEX_FILE_ID::Finite(volume)) return kErrInvalidParam;
    // Negative volumes become 0; there is no upper limit here.
    slot->volume = std::max(0.0f, volume);
    return kOk;
}
Result Voice::GetVolume(float& volume) const { KIT_VOICE(slot); volume = slot->volume; return kOk; }

Result Voice::SetFrequency(float frequency) const {
    KIT_VOICE(slot);
    if (!ORVEX_FILE_ID::Finite(frequency)) return kErrInvalidParam;
    slot->frequency = std::max(0.0f, frequency);   // negative rates are not played backwards
    return kOk;
}
Result Voice::GetFrequency(float& frequency) const { KIT_VOICE(slot); frequency = slot->frequency; return kOk; }

Result Voice::SetPriority(int priority) const {
    KIT_VOICE(slot);
    // A larger number means less important: AllocateVoice takes over the voice with the highest
    // value when no slot is free.
    if (priority < 0 || priority > 256) return kErrInvalidParam;
    slot->priority = priority;
    return kOk;
}
Result Voice::GetPriority(int& priority) const { KIT_VOICE(slot); priority = slot->priority; return kOk; }
Result Voice::SetMute(bool mute) const { KIT_VOICE(slot); slot->mute = mute; return kOk; }
Result Voice::GetMute(bool& mute) const { KIT_VOICE(slot); mute = slot->mute; return kOk; }

Result Voice::SetPan(float pan) const {
    KIT_VOICE(slot);
    if (!ORVEX_FILE_ID::Finite(pan)) return kErrInvalidParam;
    // Out-of-range pans are clamped, so 1.5 is stored as 1, but infinities and NaN were refused
    // above.
    slot->pan = std::clamp(pan, -1.0f, 1.0f);
    return kOk;
}
Result Voice::GetPan(float& pan) const { KIT_VOICE(slot); pan = slot->pan; return kOk; }

Result Voice::SetMode(uint32_t mode) const {
    KIT_VOICE(slot);
    // Loop bits and 2-D/3-D bits are separate groups, and a group with no bit in mode keeps its
    // setting. The old bits are cleared first so that exactly one of the pair remains; if both are
    // passed, looping and 3-D win.
    if (mode & (kModeLoopOff | kModeLoopNormal)) {
        slot->mode &= ~(kModeLoopOff | kModeLoopNormal);
        slot->mode |= (mode & kModeLoopNormal) ? kModeLoopNormal : kModeLoopOff;
    }
    if (mode & (kMode2D | kMode3D)) {
        slot->mode &= ~(kMode2D | kMode3D);
        slot->mode |= (mode & kMode3D) ? kMode3D : kMode2D;
    }
    // This bit is only ever added here; passing a mode without it does not clear it.
    if (mode & kModeCustomRolloff) slot->mode |= kModeCustomRolloff;
    return kOk;
}
Result Voice::GetMode(uint32_t& mode) const { KIT_VOICE(slot); mode = slot->mode; return kOk; }

Result Voice::SetPosition(unsigned int position, uint32_t unit) const {
    KIT_VOICE(slot);
    // Must come before the unit conversions, which read the clip's format.
    if (slot->effect) return kErrUnsupported;
    uint64_t frame = position;
    const Clip* clip = slot->clip;
    // Widened to 64 bits before multiplying, since 100000 ms at 44100 Hz already exceeds 32 bits.
    // For 1500 ms the result is 1500 * 44100 / 1000 = frame 66150.
    if (unit == kUnitMilliseconds) frame = static_cast<uint64_t>(position) * clip->m_Frequency / 1000;
    else if (unit == kUnitPcmBytes) frame = position / std::max(1, clip->m_Channels * BytesPerSample(clip->m_Format));
    else if (unit != kUnitPcm) return kErrInvalidParam;
    // A length of 0 skips the range check. SeekVoice would turn a frame past the end into 0, so
    // the error has to be raised here.
    if (slot->length && frame >= slot->length) return kErrInvalidParam;
    // May call the decoder, and so answers kErrNotReady when made from inside the clip's own
    // callback.
    return state.SeekVoice(*slot, frame);
}

Result Voice::GetPosition(unsigned int& position, uint32_t unit) const {
    KIT_VOICE(slot);
    position = 0;
    if (slot->effect) return kOk;
    // The frame now being played, not readFrame, which follows the decoded chunk and not the
    // playback position.
    const uint64_t frame = slot->currentFrame;
    const Clip* clip = slot->clip;
    uint64_t value = frame;
    if (unit == kUnitMilliseconds) value = clip->m_Frequency ? frame * 1000 / clip->m_Frequency : 0;
    else if (unit != kUnitPcm) return kErrInvalidParam;
    // Saturates at the largest 32-bit value instead of wrapping back to a small position.
    position = static_cast<unsigned int>(std::min<uint64_t>(value, 0xFFFFFFFFu));
    return kOk;
}

Result Voice::SetSpatialAttributes(const Vector* position, const Vector* velocity) const {
    KIT_VOICE(slot);
    // Both vectors are checked before either is stored, so a bad velocity cannot leave a new
    // position behind.
    if (!ORVEX_FILE_ID::Finite(position) || !ORVEX_FILE_ID::Finite(velocity)) return kErrInvalidParam;
    if (position) slot->position = *position;
    if (velocity) slot->velocity = *velocity;
    return kOk;
}

Result Voice::GetSpatialAttributes(Vector* position, Vector* velocity) const {
    KIT_VOICE(slot);
    if (position) *position = slot->position;
    if (velocity) *velocity = slot->velocity;
    return kOk;
}

Result Voice::SetDistanceRange(float minimum, float maximum) const {
    KIT_VOICE(slot);
    // The negated comparisons also refuse NaN. Equal distances are accepted, and the finite
    // maximum bounds the minimum as well.
    if (!(minimum >= 0) || !(maximum >= minimum) || !std::isfinite(maximum)) return kErrInvalidParam;
    slot->minDistance = minimum;
    slot->maxDistance = maximum;
    return kOk;
}

Result Voice::GetDistanceRange(float& minimum, float& maximum) const {
    KIT_VOICE(slot);
    minimum = slot->minDistance;
    maximum = slot->maxDistance;
    return kOk;
}

Result Voice::SetDopplerLevel(float level) const {
    KIT_VOICE(slot);
    if (!(level >= 0 && level <= 5)) return kErrInvalidParam;
    slot->dopplerLevel = level;
    return kOk;
}

Result Voice::SetConeSettings(float insideAngle, float outsideAngle, float outsideVolume) const {
    KIT_VOICE(slot);
    // The outer angle may equal the inner one but not be smaller: 90 and 60 is refused, 90 and 90
    // is taken.
    if (!(insideAngle >= 0 && insideAngle <= 360) || !(outsideAngle >= insideAngle && outsideAngle <= 360) ||
        !(outsideVolume >= 0 && outsideVolume <= 1))
        return kErrInvalidParam;
    slot->coneInside = insideAngle;
    slot->coneOutside = outsideAngle;
    slot->coneOutsideVolume = outsideVolume;
    return kOk;
}

Result Voice::SetConeOrientation(const Vector& orientation) const {
    KIT_VOICE(slot);
    if (!ORVEX_FILE_ID::Finite(&orientation)) return kErrInvalidParam;
    // Stored as given, without being normalized.
    slot->coneOrientation = orientation;
    return kOk;
}

Result Voice::SetSpatialPanLevel(float level) const {
    KIT_VOICE(slot);
    if (!(level >= 0 && level <= 1)) return kErrInvalidParam;
    slot->panLevel = level;
    return kOk;
}

Result Voice::SetSpread(float degrees) const {
    KIT_VOICE(slot);
    if (!(degrees >= 0 && degrees <= 360)) return kErrInvalidParam;
    slot->spread = degrees;
    return kOk;
}

Result Voice::SetBus(Bus* bus) const {
    KIT_VOICE(slot);
    // Null routes the voice back to the master bus, the one AllocateVoice gives a new voice.
    slot->bus = bus ? bus : state.master;
    return kOk;
}
Result Voice::GetBus(Bus*& bus) const { KIT_VOICE(slot); bus = slot->bus; return kOk; }
Result Voice::SetUserData(void* data) const { KIT_VOICE(slot); slot->userData = data; return kOk; }
// Cleared before the handle is resolved, so a dead handle yields null and not a stale pointer.
Result Voice::GetUserData(void*& data) const { data = nullptr; KIT_VOICE(slot); data = slot->userData; return kOk; }

Result Voice::SetStartDelay(int type, uint64_t clock) const {
    KIT_VOICE(slot);
    if (type != kDelayMixerClockStart) return kErrInvalidParam;
    // Compared with the mixer clock, so this is an absolute time and not a delay from now.
    slot->startClock = clock;
    return kOk;
}

Result Voice::GetStartDelay(int type, uint64_t& clock) const {
    KIT_VOICE(slot);
    if (type != kDelayMixerClockStart) return kErrInvalidParam;
    clock = slot->startClock;
    return kOk;
}

Result Voice::SetReverbSend(const VoiceReverbSend& send) const { KIT_VOICE(slot); slot->reverbSend = send; return kOk; }
Result Voice::GetReverbSend(VoiceReverbSend& send) const { KIT_VOICE(slot); send = slot->reverbSend; return kOk; }
Result Voice::GetCurrentClip(Clip*& clip) const { clip = nullptr; KIT_VOICE(slot); clip = slot->clip; return kOk; }

#undef KIT_VOICE

}  // namespace AudioKit
