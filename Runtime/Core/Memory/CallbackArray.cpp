/*
 * Keeps callbacks in fixed slots that are filled, cleared and run in slot order, with null marking
 * a free slot.
 */
#include "Runtime/Core/Memory/CallbackArray.h"

namespace { namespace ORVEX_FILE_ID {

// Empty before any static initialiser runs, so modules may register from theirs.
constinit CallbackArray s_GlobalCallbacks[kGlobalCallbackListCount];

}}  // namespace ::ORVEX_FILE_ID

void CallbackArray::Register(CallbackFunction function) {
    for (CallbackFunction& slot : m_Slots) {
        // Duplicates are not looked for: a function registered twice takes two slots and runs
        // twice per Invoke.
        if (slot == nullptr) {
            slot = function;
            return;
        }
    }
}

void CallbackArray::Unregister(CallbackFunction function) {
    for (CallbackFunction& slot : m_Slots) {
        if (slot == function) slot = nullptr;
    }
}

void CallbackArray::Invoke() const {
    for (CallbackFunction slot : m_Slots) {
        if (slot != nullptr) slot();
    }
}

CallbackArray* GetGlobalCallbacks() { return ORVEX_FILE_ID::s_GlobalCallbacks; }
