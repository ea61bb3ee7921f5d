// New<T>(args...): a managed `new`: the object, then its registered field initialisers (`ctor`).
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Orvex::Script {
template <class T> struct Constructor {
    template <class... A> static void Run(T* object, A&&... args) {
        if constexpr (requires { object->T::ctor(static_cast<A&&>(args)...); }) object->T::ctor(static_cast<A&&>(args)...);
        else static_assert(sizeof...(A) == 0, "no ctor of this class takes these arguments");
    }
};
}  // namespace Orvex::Script

template <class T, class... A> ScriptRef<T> New(A&&... args) {
    auto object = ScriptRef<T>::FromObject(CreateScriptObject(Orvex::Script::ScriptClassOf<T>::Get()).Object());
    Orvex::Script::Constructor<T>::Run(object.Get(), static_cast<A&&>(args)...);
    return object;
}
