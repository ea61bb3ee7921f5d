// The liveness test of the managed layers, chosen at compile time from the reference's class, so
// that each test reads only fields its object has: an engine object is live while its native
// object exists, a handle to engine state while it names some, anything else while it is there.
#pragma once
#include <type_traits>

#include "Managed/OrvexEngine/NativeStateHandle.h"
#include "Managed/OrvexEngine/Object.h"

namespace OrvexEngine {

template <class T> bool IsLiveReference(const ScriptRef<T>& object) {
    if constexpr (std::is_base_of_v<Object, T>)
        return Object::op_Implicit(ScriptRef<Object>::FromObject(object.Object()));
    else if constexpr (std::is_base_of_v<NativeStateHandle, T>)
        return NativeStateHandle::op_Implicit(ScriptRef<NativeStateHandle>::FromObject(object.Object()));
    else
        return object.Object() != nullptr;
}

}  // namespace OrvexEngine
