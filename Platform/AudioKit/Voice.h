// A handle to one playing instance of a clip or an effect. A voice that ended or was stopped
// answers kErrInvalidHandle to every call; a default-constructed handle names nothing.
#pragma once
#include <cstdint>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class Bus;

class Voice {
public:
    Voice() = default;
    Voice(Mixer* mixer, uint32_t index, uint32_t generation) : m_Mixer(mixer), m_Index(index), m_Generation(generation) {}

    bool IsNull() const { return m_Mixer == nullptr; }
    explicit operator bool() const { return m_Mixer != nullptr; }
    bool operator==(const Voice& other) const = default;

    Result IsPlaying(bool& playing) const;
    // Ends the voice; waits for a mix (and the callbacks it runs) that is using it.
    Result Stop() const;
    Result SetPaused(bool paused) const;
    Result GetPaused(bool& paused) const;
    Result SetVolume(float volume) const;
    Result GetVolume(float& volume) const;
    Result SetFrequency(float frequency) const;
    Result GetFrequency(float& frequency) const;
    Result SetPriority(int priority) const;
    Result GetPriority(int& priority) const;
    Result SetMute(bool mute) const;
    Result GetMute(bool& mute) const;
    Result SetPan(float pan) const;
    Result GetPan(float& pan) const;
    // Loop bits and 2-D/3-D bits.
    Result SetMode(uint32_t mode) const;
    Result GetMode(uint32_t& mode) const;
    Result SetPosition(unsigned int position, uint32_t unit) const;
    Result GetPosition(unsigned int& position, uint32_t unit) const;
    Result SetSpatialAttributes(const Vector* position, const Vector* velocity) const;
    Result GetSpatialAttributes(Vector* position, Vector* velocity) const;
    Result SetDistanceRange(float minimum, float maximum) const;
    Result GetDistanceRange(float& minimum, float& maximum) const;
    Result SetDopplerLevel(float level) const;
    Result SetConeSettings(float insideAngle, float outsideAngle, float outsideVolume) const;
    Result SetConeOrientation(const Vector& orientation) const;
    // 0 plays as 2-D, 1 fully positioned.
    Result SetSpatialPanLevel(float level) const;
    Result SetSpread(float degrees) const;
    Result SetBus(Bus* bus) const;
    Result GetBus(Bus*& bus) const;
    Result SetUserData(void* data) const;
    Result GetUserData(void*& data) const;
    // The voice stays silent until the mixer clock reaches clock (type kDelayMixerClockStart).
    Result SetStartDelay(int type, uint64_t clock) const;
    Result GetStartDelay(int type, uint64_t& clock) const;
    Result SetReverbSend(const VoiceReverbSend& send) const;
    Result GetReverbSend(VoiceReverbSend& send) const;
    Result GetCurrentClip(Clip*& clip) const;

private:
    Mixer* m_Mixer = nullptr;
    uint32_t m_Index = 0;
    uint32_t m_Generation = 0;
};

}  // namespace AudioKit
