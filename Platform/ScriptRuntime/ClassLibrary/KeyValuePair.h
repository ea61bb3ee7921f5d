// System.Collections.Generic.KeyValuePair<K, V>: a value type of a key and a value. Each
// instantiation is a value class of its own, with the references it holds declared.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstddef>

namespace System {

struct KeyValuePairBase {};

template <class K, class V> struct KeyValuePair {
    K key;
    V value;
    const K& get_Key() const { return key; }
    const V& get_Value() const { return value; }
};

// The class of one instantiation: the definition's name with a value layout of these types.
ScriptClass* MakeKeyValuePairClass(ScriptClassResolver keyClass, ScriptKind keyKind, ScriptClassResolver valueClass, ScriptKind valueKind,
                                   size_t size, size_t alignment, size_t valueOffset, void* (*construct)(void*),
                                   void (*copy)(void*, const void*), void (*destroy)(void*));

}  // namespace System

namespace Orvex::Script {
template <class K, class V> struct ScriptClassOf<System::KeyValuePair<K, V>> {
    static ScriptClass* Get() {
        using P = System::KeyValuePair<K, V>;
        static_assert(std::is_standard_layout_v<P>);
        static ScriptClass* const k = System::MakeKeyValuePairClass(
            &ClassOfType<K>, KindOf<K>(), &ClassOfType<V>, KindOf<V>(), sizeof(P), alignof(P), offsetof(P, value),
            [](void* memory) -> void* { return new (memory) P(); },
            [](void* target, const void* source) { *static_cast<P*>(target) = *static_cast<const P*>(source); },
            [](void* value) { static_cast<P*>(value)->~P(); });
        return k;
    }
};
}  // namespace Orvex::Script
