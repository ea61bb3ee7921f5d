// The kit's builders keep their buffers between rebuilds: an array is made anew only when the
// length it must have changes. Layers copy their arrays whole into the builder's combined ones.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

template <class T> void ReuseArray(ScriptRef<ScriptArrayOf<T>>& array, int32_t length) {
    if (!array || array->GetLength() != length) array = ScriptArrayOf<T>::Create(length);
}

template <class T> int32_t ArrayLength(const ScriptRef<ScriptArrayOf<T>>& array) { return array ? array->GetLength() : 0; }

// The whole of `source` into `destination` from `first` on; a missing source copies nothing.
template <class T> void CopyIntoArray(const ScriptRef<ScriptArrayOf<T>>& source, ScriptArrayOf<T>& destination, int32_t first) {
    const int32_t n = ArrayLength(source);
    for (int32_t i = 0; i < n; ++i) destination[first + i] = (*source)[i];
}

}  // namespace MeshKit
