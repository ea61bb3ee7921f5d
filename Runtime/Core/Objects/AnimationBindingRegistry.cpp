/*
 * Keeps one animation binding pointer per slot, plus a list of which class registered which slot.
 * Find checks that list before it hands out the pointer, while GetCustomBinding goes by slot
 * alone. Callers of GetAnimationBindingRegistry share one registry, built on first use.
 */
#include "Runtime/Core/Objects/AnimationBinding.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {
bool IsSlot(int slot) { return slot >= 0 && slot < kAnimationBindingSlotCount; }
}}  // namespace ::ORVEX_FILE_ID

void AnimationBindingRegistry::Register(int classID, int slot, IAnimationBinding* binding) {
    if (!ORVEX_FILE_ID::IsSlot(slot)) {
        ErrorString("Animation binding slot out of range");
        return;
    }
    m_Registrations.push_back(Registration{classID, slot});
    m_CustomBindings[slot] = binding;
}

void AnimationBindingRegistry::Unregister(int classID, int slot) {
    // The registration entry stays in the list; with the slot nulled, Find returns null for the
    // pair until Register fills the slot again.
    if (Find(classID, slot) != nullptr) m_CustomBindings[slot] = nullptr;
}

IAnimationBinding* AnimationBindingRegistry::Find(int classID, int slot) const {
    if (!ORVEX_FILE_ID::IsSlot(slot)) return nullptr;
    const bool registered = std::any_of(m_Registrations.begin(), m_Registrations.end(),
                                        [&](const Registration& r) { return r.classID == classID && r.slot == slot; });
    return registered ? m_CustomBindings[slot] : nullptr;
}

IAnimationBinding* AnimationBindingRegistry::GetCustomBinding(int slot) const {
    return ORVEX_FILE_ID::IsSlot(slot) ? m_CustomBindings[slot] : nullptr;
}

AnimationBindingRegistry& GetAnimationBindingRegistry() {
    static AnimationBindingRegistry registry;
    return registry;
}
