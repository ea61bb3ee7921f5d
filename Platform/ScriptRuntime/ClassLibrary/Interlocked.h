// System.Threading.Interlocked: atomic operations on managed storage.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace System::Threading {
class Interlocked {
public:
    // Stores `value` when `location` holds `comparand`; answers what it held.
    static int32_t CompareExchange(int32_t& location, int32_t value, int32_t comparand);
    static int64_t CompareExchange(int64_t& location, int64_t value, int64_t comparand);
    static float CompareExchange(float& location, float value, float comparand);
    // References compare by identity; the counts follow the stored reference.
    static ScriptRef<ScriptObject> CompareExchange(ScriptRef<ScriptObject>& location, const ScriptRef<ScriptObject>& value,
                                                   const ScriptRef<ScriptObject>& comparand);
    static int32_t Exchange(int32_t& location, int32_t value);
    // The new value.
    static int32_t Increment(int32_t& location);
    static int32_t Decrement(int32_t& location);
    static int32_t Add(int32_t& location, int32_t value);
};
}  // namespace System::Threading
