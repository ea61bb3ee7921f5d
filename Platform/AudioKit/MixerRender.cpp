// Mixing: voices into buses, buses through their effects into their parents, the environment
// reverb on top, and the mixer clock.
#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/MixerState.h"
#include "Platform/AudioKit/PcmConversion.h"
#include "Platform/AudioKit/SpaceReverb.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265358979f;
constexpr float kSpeedOfSound = 340.0f;
// Source frames one output frame may step over: the frames between are walked one by one, so a
// rate without bound would never finish its block.
constexpr double kMaxStep = 256.0;

Vector Sub(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(const Vector& a) { return std::sqrt(Dot(a, a)); }
Vector Cross(const Vector& a, const Vector& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct Placement {
    float gain = 1;       // distance and cone attenuation
    float pan = 0;        // -1 left to 1 right
    float pitch = 1;      // Doppler factor
};

float DefaultRolloff(float minimum, float scale, float distance) {
    if (distance <= minimum) return 1.0f;
    const float d = minimum + scale * (distance - minimum);
    return d > 0 ? std::min(1.0f, minimum / d) : 1.0f;
}

float ConeGain(const VoiceSlot& slot, const Vector& toListener, float distance) {
    if (slot.coneInside >= 360.0f && slot.coneOutside >= 360.0f) return 1.0f;
    const float orientation = Length(slot.coneOrientation);
    if (orientation <= 0 || distance <= 0) return 1.0f;
    const float cosine = Dot(slot.coneOrientation, toListener) / (orientation * distance);
    if (std::isnan(cosine)) return 1.0f;   // sums overflowed: no direction to weigh
    const float c = std::clamp(cosine, -1.0f, 1.0f);
    const float angle = 2.0f * std::acos(c) * 180.0f / kPi;   // full cone angle that just reaches the listener
    if (angle <= slot.coneInside) return 1.0f;
    if (angle >= slot.coneOutside) return slot.coneOutsideVolume;
    const float t = (angle - slot.coneInside) / std::max(slot.coneOutside - slot.coneInside, 0.0001f);
    return 1.0f + (slot.coneOutsideVolume - 1.0f) * t;
}

}}  // namespace ::ORVEX_FILE_ID

void MixerState::MixOutput(float* out, unsigned int frames) {
    KitLock::AutoLock guard(lock);
    while (frames > 0) {
        const unsigned int block = std::min(frames, dspLength);
        MixBlock(out, block);
        out += static_cast<size_t>(block) * kMixChannels;
        frames -= block;
    }
}

void MixerState::MixBlock(float* out, unsigned int frames) {
    using namespace ORVEX_FILE_ID;
    const size_t samples = static_cast<size_t>(frames) * kMixChannels;
    std::fill(out, out + samples, 0.0f);
    if (!master) return;
    reverbInput.assign(samples, 0.0f);

    // The environment follows the strongest active sphere around the listener.
    environmentWeight = 0;
    const SpaceReverb* strongest = nullptr;
    for (const SpaceReverb* reverb : reverbs) {
        if (!reverb->m_Active) continue;
        const float d = Length(Sub(reverb->m_Position, listener.position));
        float w = d <= reverb->m_Minimum ? 1.0f : d >= reverb->m_Maximum ? 0.0f : (reverb->m_Maximum - d) / (reverb->m_Maximum - reverb->m_Minimum);
        if (w > environmentWeight) { environmentWeight = w; strongest = reverb; }
    }
    if (strongest) {
        const ReverbSettings& r = strongest->m_Settings;
        const float values[14] = {-10000.0f, static_cast<float>(r.room), static_cast<float>(r.roomHighFrequency), r.decayTime,
                                  r.decayHighFrequencyRatio, static_cast<float>(r.reflections), r.reflectionsDelay,
                                  static_cast<float>(r.reverb), r.reverbDelay, r.diffusion, r.density,
                                  r.highFrequencyReference, static_cast<float>(r.roomLowFrequency), r.lowFrequencyReference};
        for (int i = 0; i < 14; ++i)
            if (environment->GetParameter(i) != values[i]) environment->SetParameter(i, values[i]);
    }

    ++block;
    mixing = true;
    MixBus(master, frames);
    mixing = false;
    for (Bus* bus : releasedBuses) delete bus;
    releasedBuses.clear();
    for (Effect* effect : releasedEffects) delete effect;
    releasedEffects.clear();
    std::copy_n(master->m_Buffer.data(), samples, out);
    if (strongest) {
        environment->ProcessFinite(reverbInput.data(), reverbInput.data(), frames, kMixChannels);
        for (size_t i = 0; i < samples; ++i) out[i] += reverbInput[i] * environmentWeight;
    }
    // Voices loud enough that their sum overflows give silence, not samples of no number.
    SilenceNonFinite(out, samples);
    clock.fetch_add(frames);

    for (uint32_t i = 0; i < voices.size(); ++i)
        if (voices[i].live && voices[i].currentPastEnd && !voices[i].effect) EndVoice(i);
}

void MixerState::MixBus(Bus* bus, unsigned int frames) {
    const size_t samples = static_cast<size_t>(frames) * kMixChannels;
    bus->m_MixedBlock = block;
    bus->m_Buffer.assign(samples, 0.0f);
    if (bus->m_Paused) return;
    // The children as they are now: a voice's callback may add, move or release buses.
    bus->m_Walk.assign(bus->m_Children.begin(), bus->m_Children.end());
    for (Bus* child : bus->m_Walk) {
        if (child->m_MixedBlock == block) continue;   // moved here after its mix in this block
        MixBus(child, frames);
        for (size_t i = 0; i < samples; ++i) bus->m_Buffer[i] += child->m_Buffer[i];
    }
    for (uint32_t i = 0; i < voices.size(); ++i)
        if (voices[i].live && voices[i].bus == bus && voices[i].mixedBlock != block) MixVoice(i, bus->m_Buffer.data(), frames);
    RunChain(bus, frames);
    const float gain = bus->m_Mute ? 0.0f : bus->m_Volume;
    if (gain != 1.0f)
        for (size_t i = 0; i < samples; ++i) bus->m_Buffer[i] *= gain;
}

void MixerState::RunChain(Bus* bus, unsigned int frames) {
    // The chain as it is now: an effect's callback may release, move or add effects. One taken
    // off this bus before its turn, or run already in this block, is passed over.
    bus->m_EffectWalk.assign(bus->m_Effects.rbegin(), bus->m_Effects.rend());   // the tail runs first
    for (Effect* effect : bus->m_EffectWalk) {
        if (effect->m_Bus != bus || effect->m_RunBlock == block) continue;
        effect->m_RunBlock = block;
        effect->Run(bus->m_Buffer.data(), frames, kMixChannels, effectScratch);
    }
}

void MixerState::MixVoice(uint32_t index, float* out, unsigned int frames) {
    using namespace ORVEX_FILE_ID;
    VoiceSlot& slot = voices[index];
    slot.mixedBlock = block;
    if (slot.paused) return;
    // A callback may end the voice, and a voice played from it may take the slot.
    const uint32_t generation = slot.generation;
    auto ended = [&] { return !slot.live || slot.generation != generation; };
    const uint64_t now = clock.load();
    unsigned int first = 0;
    if (slot.startClock > now) {
        if (slot.startClock - now >= frames) return;
        first = static_cast<unsigned int>(slot.startClock - now);
    }

    Placement place;
    place.pan = slot.pan;
    if (slot.mode & kMode3D) {
        const Vector toSource = Sub(slot.position, listener.position);
        const float distance = Length(toSource);
        float gain = 1.0f;
        if ((slot.mode & kModeCustomRolloff) && rolloffCallback) {
            gain = rolloffCallback(HandleOf(index), distance);
            if (ended()) return;
        } else {
            gain = DefaultRolloff(slot.minDistance, rolloffScale, distance);
        }
        gain = std::clamp(std::isfinite(gain) ? gain : 0.0f, 0.0f, 1.0f);
        gain *= ConeGain(slot, Sub(listener.position, slot.position), distance);
        const Vector right = Cross(listener.up, listener.forward);
        const float rightLength = Length(right);
        float pan3D = distance > 0 && rightLength > 0 ? Dot(toSource, right) / (distance * rightLength) : 0.0f;
        if (std::isnan(pan3D)) pan3D = 0.0f;   // sums overflowed: centred, not a NaN in both ears
        pan3D *= std::clamp(1.0f - slot.spread / 180.0f, -1.0f, 1.0f);
        const float level = std::clamp(slot.panLevel, 0.0f, 1.0f);
        place.pan = slot.pan + (pan3D - slot.pan) * level;
        place.gain = 1.0f + (gain - 1.0f) * level;
        if (distance > 0 && dopplerScale > 0 && slot.dopplerLevel > 0) {
            const float c = kSpeedOfSound * distanceFactor;
            const float scale = dopplerScale * slot.dopplerLevel;
            const float listenerToward = Dot(listener.velocity, toSource) / distance * scale;
            const float sourceToward = -Dot(slot.velocity, toSource) / distance * scale;
            const float shift = (c + listenerToward) / std::max(c - sourceToward, 0.001f);
            // Speeds whose sums overflow give no number, which would stall the voice and mix as NaN.
            place.pitch = std::isnan(shift) ? 1.0f : std::clamp(shift, 0.1f, 10.0f);
        }
    }
    const float volume = slot.mute ? 0.0f : slot.volume * place.gain;
    const float pan = std::clamp(place.pan, -1.0f, 1.0f);
    float left, right;
    if (slot.channels == 1) {
        const float angle = (pan + 1.0f) * kPi * 0.25f;   // equal power
        left = std::cos(angle);
        right = std::sin(angle);
    } else {
        left = std::min(1.0f, 1.0f - pan);
        right = std::min(1.0f, 1.0f + pan);
    }
    left *= volume;
    right *= volume;
    const float send = slot.reverbSend.room <= -10000 ? 0.0f : MillibelsToGain(static_cast<float>(slot.reverbSend.room)) * volume;

    if (slot.effect) {
        // An effect played as a voice makes its signal from silence.
        mixScratch.assign(static_cast<size_t>(frames) * kMixChannels, 0.0f);
        slot.effect->m_RunBlock = block;
        slot.effect->Run(mixScratch.data(), frames, kMixChannels, effectScratch);
        if (ended()) return;   // ended in its own run: it ends at once
        for (unsigned int i = first; i < frames; ++i) {
            out[2 * i] += mixScratch[2 * i] * left;
            out[2 * i + 1] += mixScratch[2 * i + 1] * right;
            reverbInput[2 * i] += mixScratch[2 * i] * send;
            reverbInput[2 * i + 1] += mixScratch[2 * i + 1] * send;
        }
        return;
    }

    const double step = std::clamp(static_cast<double>(slot.frequency) * place.pitch / sampleRate, 0.0, kMaxStep);
    const int channels = slot.channels;
    // A stream callback may end the voice in the middle of the block.
    for (unsigned int i = first; i < frames && slot.live && !slot.currentPastEnd; ++i) {
        const float t = static_cast<float>(slot.fraction);
        float l, r;
        if (channels == 1) {
            l = r = slot.current[0] + (slot.next[0] - slot.current[0]) * t;
        } else {
            l = r = 0.0f;
            for (int c = 0; c < channels; ++c) {
                const float v = slot.current[c] + (slot.next[c] - slot.current[c]) * t;
                if (c % 2 == 0) l += v;
                else r += v;
            }
            const float fold = 2.0f / static_cast<float>(channels + (channels & 1));
            if (channels > 2) { l *= fold; r *= fold; }
        }
        out[2 * i] += l * left;
        out[2 * i + 1] += r * right;
        reverbInput[2 * i] += l * send;
        reverbInput[2 * i + 1] += r * send;
        slot.fraction += step;
        while (slot.fraction >= 1.0 && slot.live && !slot.currentPastEnd) {
            slot.fraction -= 1.0;
            AdvanceVoice(slot);
        }
    }
}

}  // namespace AudioKit
