// An effect: a built-in processor or a host read callback, chained on a bus or played as a voice.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class Bus;
class EffectProcessor;

// What a read callback receives: the effect it runs for.
struct EffectState {
    Effect* effect = nullptr;
};

class Effect {
public:
    // Stops the voice that plays it and detaches it first. Released from a callback of the block in
    // progress, it is deleted at the block's end, as its own run may be that callback.
    Result Release();
    // Detaches it from its bus or voice.
    Result Remove();
    // A bypassed effect passes its input through unchanged.
    Result SetBypass(bool bypass);
    Result GetBypass(bool& bypass) const;
    // An inactive effect is not processed (its input passes through).
    Result SetActive(bool active);
    Result GetActive(bool& active) const;
    Result SetParameter(int index, float value);
    Result GetParameter(int index, float& value) const;
    Result SetUserData(void* data);
    Result GetUserData(void*& data) const;
    Bus* GetBus() const { return m_Bus; }

private:
    friend struct MixerState;
    friend class Mixer;
    friend class Bus;
    Effect() = default;
    ~Effect();
    void Run(float* buffer, unsigned int frames, int channels, std::vector<float>& scratch);

    Mixer* m_Mixer = nullptr;
    EffectDescription m_Description;
    std::unique_ptr<EffectProcessor> m_Processor;
    EffectState m_State;
    bool m_Bypass = false;
    bool m_Active = true;
    Bus* m_Bus = nullptr;
    int m_Voice = -1;   // the voice slot that plays it, -1 when none
    uint64_t m_RunBlock = 0;   // the last block that ran it
    void* m_UserData = nullptr;
};

}  // namespace AudioKit
