/*
 * Holds the settings of one reverb zone and hands them out under the mixer's lock, which each
 * method takes first. Distances and positions that make no sense are refused with an error, while
 * reverb settings are pulled into range and accepted. Release takes the zone off the mixer's list
 * and destroys it, so its pointer must not be used afterwards.
 */
#include "Platform/AudioKit/SpaceReverb.h"

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/MixerState.h"

namespace AudioKit {

Result SpaceReverb::Release() {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    // The list entry goes before the object does, so the list never holds a dangling pointer. The
    // guard refers to the mixer's lock, not to a member of this object, and can still unlock after
    // the delete.
    state.reverbs.erase(std::remove(state.reverbs.begin(), state.reverbs.end(), this), state.reverbs.end());
    delete this;
    return kOk;
}

Result SpaceReverb::SetSpatialAttributes(const Vector* position, float minimum, float maximum) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    // Written as negated comparisons because a NaN fails every comparison and is refused too. A
    // finite maximum also bounds the minimum.
    if (!(minimum >= 0) || !(maximum >= minimum) || !std::isfinite(maximum)) return kErrInvalidParam;
    // A null position keeps the old one. All checks come before the first store, so a refused call
    // changes nothing.
    if (position) {
        if (!std::isfinite(position->x) || !std::isfinite(position->y) || !std::isfinite(position->z)) return kErrInvalidParam;
        m_Position = *position;
    }
    m_Minimum = minimum;
    m_Maximum = maximum;
    return kOk;
}

Result SpaceReverb::GetSpatialAttributes(Vector* position, float* minimum, float* maximum) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (position) *position = m_Position;
    if (minimum) *minimum = m_Minimum;
    if (maximum) *maximum = m_Maximum;
    return kOk;
}

Result SpaceReverb::SetSettings(const ReverbSettings& settings) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    ReverbSettings s = settings;
    // The environment takes what its ranges allow.
    s.room = std::clamp(s.room, -10000, 0);
    s.roomHighFrequency = std::clamp(s.roomHighFrequency, -10000, 0);
    s.roomLowFrequency = std::clamp(s.roomLowFrequency, -10000, 0);
    // Clamping lets a NaN through, so a value that is not finite is first replaced by a default:
    // 50 becomes 20, but infinity becomes 1.
    s.decayTime = std::clamp(std::isfinite(s.decayTime) ? s.decayTime : 1.0f, 0.1f, 20.0f);
    s.decayHighFrequencyRatio = std::clamp(std::isfinite(s.decayHighFrequencyRatio) ? s.decayHighFrequencyRatio : 1.0f, 0.1f, 2.0f);
    s.reflections = std::clamp(s.reflections, -10000, 1000);
    s.reflectionsDelay = std::clamp(std::isfinite(s.reflectionsDelay) ? s.reflectionsDelay : 0.0f, 0.0f, 0.3f);
    s.reverb = std::clamp(s.reverb, -10000, 2000);
    s.reverbDelay = std::clamp(std::isfinite(s.reverbDelay) ? s.reverbDelay : 0.0f, 0.0f, 0.1f);
    s.diffusion = std::clamp(std::isfinite(s.diffusion) ? s.diffusion : 100.0f, 0.0f, 100.0f);
    s.density = std::clamp(std::isfinite(s.density) ? s.density : 100.0f, 0.0f, 100.0f);
    s.highFrequencyReference = std::clamp(std::isfinite(s.highFrequencyReference) ? s.highFrequencyReference : 5000.0f, 20.0f, 20000.0f);
    s.lowFrequencyReference = std::clamp(std::isfinite(s.lowFrequencyReference) ? s.lowFrequencyReference : 250.0f, 20.0f, 1000.0f);
    m_Settings = s;
    return kOk;
}

Result SpaceReverb::GetSettings(ReverbSettings& settings) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    settings = m_Settings;
    return kOk;
}

Result SpaceReverb::SetActive(bool active) { KitLock::AutoLock guard(m_Mixer->State().lock); m_Active = active; return kOk; }
Result SpaceReverb::GetActive(bool& active) const { KitLock::AutoLock guard(m_Mixer->State().lock); active = m_Active; return kOk; }

}  // namespace AudioKit
