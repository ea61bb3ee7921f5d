/*
 * Runs an effect over a block of interleaved samples and manages its place in the mixer. An effect
 * works through a built-in processor or, without one, through the host's read callback. Every
 * method here that the host calls takes the mixer's lock, and Release and Remove share
 * DetachEffect, which expects that lock to be held already.
 */
#include "Platform/AudioKit/Effect.h"

#include <algorithm>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/EffectProcessors.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/MixerState.h"
#include "Platform/AudioKit/PcmConversion.h"

namespace AudioKit {

// Defined here, where EffectProcessor is a complete type, because the unique_ptr member must be
// able to delete it.
Effect::~Effect() = default;

void MixerState::DetachEffect(Effect* effect) {
    if (effect->m_Bus) {
        std::vector<Effect*>& chain = effect->m_Bus->m_Effects;
        chain.erase(std::remove(chain.begin(), chain.end(), effect), chain.end());
        effect->m_Bus = nullptr;
    }
    if (effect->m_Voice >= 0) EndVoice(static_cast<uint32_t>(effect->m_Voice));
}

// Works in place, so returning early is what passes the input through unchanged.
void Effect::Run(float* buffer, unsigned int frames, int channels, std::vector<float>& scratch) {
    if (m_Bypass || !m_Active) return;
    if (m_Processor) {
        m_Processor->ProcessFinite(buffer, buffer, frames, channels);
        return;
    }
    if (!m_Description.read) return;
    const size_t samples = static_cast<size_t>(frames) * channels;
    // The callback gets separate input and output buffers. The output still holds the input, so a
    // callback that writes nothing leaves the sound as it was.
    scratch.assign(buffer, buffer + samples);
    m_Description.read(&m_State, scratch.data(), buffer, frames, channels, channels);
    SilenceNonFinite(buffer, samples);
}

Result Effect::Release() {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    state.DetachEffect(this);
    // Both the bus chain and this list hold raw pointers, so the effect must leave them before it
    // can be deleted.
    state.effects.erase(std::remove(state.effects.begin(), state.effects.end(), this), state.effects.end());
    if (state.mixing) state.releasedEffects.push_back(this);
    else delete this;
    return kOk;
}

// The effect stays in the mixer's list and is not deleted, so its settings survive.
Result Effect::Remove() {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    state.DetachEffect(this);
    return kOk;
}

Result Effect::SetBypass(bool bypass) { KitLock::AutoLock guard(m_Mixer->State().lock); m_Bypass = bypass; return kOk; }
Result Effect::GetBypass(bool& bypass) const { KitLock::AutoLock guard(m_Mixer->State().lock); bypass = m_Bypass; return kOk; }
Result Effect::SetActive(bool active) { KitLock::AutoLock guard(m_Mixer->State().lock); m_Active = active; return kOk; }
Result Effect::GetActive(bool& active) const { KitLock::AutoLock guard(m_Mixer->State().lock); active = m_Active; return kOk; }

Result Effect::SetParameter(int index, float value) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (!m_Processor) return kErrUnsupported;
    return m_Processor->SetParameter(index, value);
}

Result Effect::GetParameter(int index, float& value) const {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    if (!m_Processor) return kErrUnsupported;
    // The processor's getter indexes its array unchecked, so the range is tested here.
    if (index < 0 || index >= m_Processor->ParameterCount()) return kErrInvalidParam;
    value = m_Processor->GetParameter(index);
    return kOk;
}

Result Effect::SetUserData(void* data) { KitLock::AutoLock guard(m_Mixer->State().lock); m_UserData = data; return kOk; }
Result Effect::GetUserData(void*& data) const { KitLock::AutoLock guard(m_Mixer->State().lock); data = m_UserData; return kOk; }

}  // namespace AudioKit
