/*
 * Edits the tree of buses and their effect chains that the mixer walks. Links run both ways, child
 * to parent and effect to bus, so each edit updates both sides while holding the mixer's lock. A
 * released bus hands its voices and children to the master bus, which itself cannot be released or
 * moved under another bus.
 */
#include "Platform/AudioKit/Bus.h"

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/MixerState.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

void Unlink(Bus* child, std::vector<Bus*>& siblings) { siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end()); }

}}  // namespace ::ORVEX_FILE_ID

Result Bus::Release() {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    if (this == state.master) return kErrBadCommand;
    Bus* master = state.master;
    for (VoiceSlot& slot : state.voices)
        if (slot.live && slot.bus == this) slot.bus = master;
    for (Bus* child : m_Children) {
        child->m_Parent = master;
        master->m_Children.push_back(child);
    }
    m_Children.clear();
    // Effects are only detached here, not deleted; they can be added to another bus later.
    for (Effect* effect : m_Effects) effect->m_Bus = nullptr;
    m_Effects.clear();
    if (m_Parent) ORVEX_FILE_ID::Unlink(this, m_Parent->m_Children);
    ORVEX_FILE_ID::Unlink(this, state.buses);
    // From a callback of the block in progress, which may be mixing this bus.
    if (state.mixing) state.releasedBuses.push_back(this);
    else delete this;
    // The guard holds the mixer's lock, not a member of this bus, so unlocking after the delete
    // touches no freed memory.
    return kOk;
}

Result Bus::AddBus(Bus* child) {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    if (!child || child == this || child == state.master || child->m_Mixer != m_Mixer) return kErrInvalidParam;
    // Walks from this bus to the root. With A over B over C, C.AddBus(A) visits C, B and then A,
    // and is refused.
    for (Bus* up = this; up; up = up->m_Parent)
        if (up == child) return kErrInvalidParam;   // would make a cycle
    if (child->m_Parent) ORVEX_FILE_ID::Unlink(child, child->m_Parent->m_Children);
    child->m_Parent = this;
    m_Children.push_back(child);
    return kOk;
}

Result Bus::AddEffect(Effect* effect) {
    MixerState& state = m_Mixer->State();
    KitLock::AutoLock guard(state.lock);
    if (!effect || effect->m_Mixer != m_Mixer) return kErrInvalidParam;
    // Detaching first keeps an effect in one chain at a time.
    state.DetachEffect(effect);
    m_Effects.insert(m_Effects.begin(), effect);
    effect->m_Bus = this;
    return kOk;
}

Result Bus::SetVolume(float volume) {
    KitLock::AutoLock guard(m_Mixer->State().lock);
    // Infinity would pass the clamp below and NaN would turn into 0, so both are refused instead.
    // A finite -0.5 is stored as 0, and there is no upper limit.
    if (!std::isfinite(volume)) return kErrInvalidParam;
    m_Volume = std::max(0.0f, volume);
    return kOk;
}

Result Bus::GetVolume(float& volume) const { KitLock::AutoLock guard(m_Mixer->State().lock); volume = m_Volume; return kOk; }
Result Bus::SetPaused(bool paused) { KitLock::AutoLock guard(m_Mixer->State().lock); m_Paused = paused; return kOk; }
Result Bus::GetPaused(bool& paused) const { KitLock::AutoLock guard(m_Mixer->State().lock); paused = m_Paused; return kOk; }
Result Bus::SetMute(bool mute) { KitLock::AutoLock guard(m_Mixer->State().lock); m_Mute = mute; return kOk; }
Result Bus::GetMute(bool& mute) const { KitLock::AutoLock guard(m_Mixer->State().lock); mute = m_Mute; return kOk; }
Result Bus::GetParent(Bus*& parent) const { KitLock::AutoLock guard(m_Mixer->State().lock); parent = m_Parent; return kOk; }

}  // namespace AudioKit
