// A spherical reverb in the world: full inside the minimum distance of the listener, fading to
// nothing at the maximum distance.
#pragma once
#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class SpaceReverb {
public:
    Result Release();
    Result SetSpatialAttributes(const Vector* position, float minimum, float maximum);
    Result GetSpatialAttributes(Vector* position, float* minimum, float* maximum) const;
    Result SetSettings(const ReverbSettings& settings);
    Result GetSettings(ReverbSettings& settings) const;
    Result SetActive(bool active);
    Result GetActive(bool& active) const;

private:
    friend struct MixerState;
    friend class Mixer;
    SpaceReverb() = default;

    Mixer* m_Mixer = nullptr;
    Vector m_Position;
    float m_Minimum = 0;
    float m_Maximum = 0;
    ReverbSettings m_Settings{};
    bool m_Active = true;
};

}  // namespace AudioKit
