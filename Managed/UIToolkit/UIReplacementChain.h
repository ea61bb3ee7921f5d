// The replacement chains of atlases and fonts: each forwards its queries to its replacement, which
// may forward again.
#pragma once
#include "Managed/OrvexEngine/Object.h"

namespace UIToolkit {

// Whether the chain from `start` reaches `target`, or never ends: a chain saved with a loop in it
// never passed the setter's refusal.
template <class T>
bool ReplacementChainReaches(T* start, const T* target) {
    const auto next = [](T* item) -> T* {
        ScriptRef<T> replacement = item->get_replacement();
        return OrvexEngine::Object::op_Implicit(replacement) ? replacement.Get() : nullptr;
    };
    T* slow = start;
    T* fast = start;
    while (fast != nullptr) {
        if (fast == target) return true;
        fast = next(fast);
        if (fast == nullptr) return false;
        if (fast == target) return true;
        fast = next(fast);
        slow = next(slow);
        if (fast != nullptr && fast == slow) return true;
    }
    return false;
}

}  // namespace UIToolkit
