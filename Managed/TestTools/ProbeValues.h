// Values as the probes hold them: a typed value from an untyped one (a cast, or an unboxing that
// fails on null and on a box of another class) and back.
#pragma once
#include <type_traits>

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace TestTools {

template <class T> struct IsReference : std::false_type {};
template <class E> struct IsReference<ScriptRef<E>> : std::true_type { using Element = E; };

template <class T> T FromValue(const ScriptRef<ScriptObject>& value) {
    if constexpr (IsReference<T>::value) {
        return script_cast<typename IsReference<T>::Element>(value);
    } else {
        if (!value) RaiseSystemException("NullReferenceException", "A value of a value type is missing");
        return *static_cast<T*>(UnboxAddress(value.Get(), Orvex::Script::ClassOfType<T>()));
    }
}

template <class T> ScriptRef<ScriptObject> ToValue(const T& value) {
    if constexpr (IsReference<T>::value) return ScriptRef<ScriptObject>(value);
    else return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value);
}

}  // namespace TestTools

namespace TestTools {

// A probe's mode outside its enumeration.
[[noreturn]] inline void RaiseUnknownMode() { RaiseSystemException("Exception", "The probe's mode is not one of its modes"); }

}  // namespace TestTools
