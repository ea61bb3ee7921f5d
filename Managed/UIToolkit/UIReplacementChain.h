// The replacement chains of atlases and fonts: each forwards its queries to its replacement, which
// may forward again.
#pragma once
#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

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

// The replacement `item` forwards to, none when it has none. A chain saved with a loop would
// forward for ever: it is reported and broken where first used, by dropping the replacement.
template <class T>
ScriptRef<T> ForwardAlongChain(T* item, ScriptRef<T>& replacement, const char* className) {
    if (!OrvexEngine::Object::op_Implicit(replacement)) return ScriptRef<T>();
    if (ReplacementChainReaches(replacement.Get(), item)) {
        OrvexEngine::Debug::LogError(
            ScriptString::FromUtf8(std::string(className) + ": its replacement leads back to it through its own replacements; it is dropped"),
            ScriptRef<OrvexEngine::Object>(item));
        replacement = ScriptRef<T>();
    }
    return replacement;
}

}  // namespace UIToolkit
