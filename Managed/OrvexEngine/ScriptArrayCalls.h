// Arrays across internal calls: a typed managed array as the runtime's array argument, and an
// internal call's array result as a typed one.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine::ScriptArrayCalls {

template <class E> ScriptArray* ArgumentOf(const ScriptRef<ScriptArrayOf<E>>& array) {
    return static_cast<ScriptArray*>(array.Object());
}
template <class E> ScriptRef<ScriptArrayOf<E>> ResultOf(ScriptArray* array) { return ScriptRef<ScriptArrayOf<E>>::FromObject(array); }

}  // namespace OrvexEngine::ScriptArrayCalls
