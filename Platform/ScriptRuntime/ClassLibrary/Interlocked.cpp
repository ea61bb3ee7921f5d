#include "Platform/ScriptRuntime/ClassLibrary/Interlocked.h"

#include <atomic>

namespace { namespace ORVEX_FILE_ID {
template <class T> T CompareExchangeValue(T& location, T value, T comparand) {
    std::atomic_ref<T> slot(location);
    slot.compare_exchange_strong(comparand, value, std::memory_order_seq_cst);
    return comparand;
}
}}  // namespace ::ORVEX_FILE_ID

namespace System::Threading {

int32_t Interlocked::CompareExchange(int32_t& location, int32_t value, int32_t comparand) {
    return ORVEX_FILE_ID::CompareExchangeValue(location, value, comparand);
}
int64_t Interlocked::CompareExchange(int64_t& location, int64_t value, int64_t comparand) {
    return ORVEX_FILE_ID::CompareExchangeValue(location, value, comparand);
}

// Floats compare by their bits, as the processor's exchange does (and as atomics compare).
float Interlocked::CompareExchange(float& location, float value, float comparand) {
    return ORVEX_FILE_ID::CompareExchangeValue(location, value, comparand);
}

ScriptRef<ScriptObject> Interlocked::CompareExchange(ScriptRef<ScriptObject>& location, const ScriptRef<ScriptObject>& value,
                                                     const ScriptRef<ScriptObject>& comparand) {
    // A ScriptRef is exactly one object pointer; the new value's count is taken before the swap.
    static_assert(sizeof(ScriptRef<ScriptObject>) == sizeof(ScriptObject*));
    std::atomic_ref<ScriptObject*> slot(*reinterpret_cast<ScriptObject**>(&location));
    ScriptObject* expected = comparand.Object();
    if (value) value->AddRef();
    const bool swapped = slot.compare_exchange_strong(expected, value.Object(), std::memory_order_seq_cst);
    // Nothing is freed before the next safe point, so the old object may be counted here.
    ScriptRef<ScriptObject> old = ScriptRef<ScriptObject>::FromObject(expected);
    if (swapped && expected) expected->Release();   // the slot's count on it
    if (!swapped && value) value->Release();
    return old;
}

int32_t Interlocked::Exchange(int32_t& location, int32_t value) { return std::atomic_ref<int32_t>(location).exchange(value); }
int32_t Interlocked::Increment(int32_t& location) { return std::atomic_ref<int32_t>(location).fetch_add(1) + 1; }
int32_t Interlocked::Decrement(int32_t& location) { return std::atomic_ref<int32_t>(location).fetch_sub(1) - 1; }
int32_t Interlocked::Add(int32_t& location, int32_t value) { return std::atomic_ref<int32_t>(location).fetch_add(value) + value; }

}  // namespace System::Threading
