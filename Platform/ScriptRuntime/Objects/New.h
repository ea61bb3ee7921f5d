// New<T>(args...): a managed `new`: the object, then its registered field initialisers (`ctor`).
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"

template <class T, class... A> ScriptRef<T> New(A&&... args) {
    auto object = ScriptRef<T>::FromObject(CreateScriptObject(Orvex::Script::ScriptClassOf<T>::Get()).Object());
    Orvex::Script::Constructor<T>::Run(object.Get(), static_cast<A&&>(args)...);
    return object;
}
