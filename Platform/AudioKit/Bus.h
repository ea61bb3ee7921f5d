// A channel group: voices and child buses mix into it, its effect chain processes the sum.
#pragma once
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class Bus {
public:
    // Voices and child buses of a released bus move to the master bus.
    Result Release();
    // Moves child under this bus.
    Result AddBus(Bus* child);
    // Detaches effect from wherever it is and puts it at the head (the output end) of the chain.
    Result AddEffect(Effect* effect);
    Result SetVolume(float volume);
    Result GetVolume(float& volume) const;
    Result SetPaused(bool paused);
    Result GetPaused(bool& paused) const;
    Result SetMute(bool mute);
    Result GetMute(bool& mute) const;
    Result GetParent(Bus*& parent) const;
    int GetEffectCount() const { return static_cast<int>(m_Effects.size()); }

private:
    friend struct MixerState;
    friend class Mixer;
    friend class Effect;
    Bus() = default;

    Mixer* m_Mixer = nullptr;
    std::string m_Name;
    Bus* m_Parent = nullptr;
    std::vector<Bus*> m_Children;
    std::vector<Effect*> m_Effects;
    float m_Volume = 1.0f;
    bool m_Paused = false;
    bool m_Mute = false;
    std::vector<float> m_Buffer;
    uint64_t m_MixedBlock = 0;   // the last block that mixed the bus
    std::vector<Bus*> m_Walk;    // the children as the bus's mix found them
    std::vector<Effect*> m_EffectWalk;   // the chain as the bus's mix found it
};

}  // namespace AudioKit
