// The kit's builders keep their buffers between rebuilds: an array is made anew only when the
// length it must have changes.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

template <class T> void ReuseArray(ScriptRef<ScriptArrayOf<T>>& array, int32_t length) {
    if (!array || array->GetLength() != length) array = ScriptArrayOf<T>::Create(length);
}

}  // namespace MeshKit
