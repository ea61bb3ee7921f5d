// System.Array's static members and an array's Clone.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/Comparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/IntroSort.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System {

class Array {
public:
    // Elements of one array into another, as if through a temporary copy (overlap is safe).
    // ArgumentNullException, ArgumentOutOfRangeException (negative), ArgumentException (past
    // an end), ArrayTypeMismatchException (value and reference elements, or two value
    // classes, save an enum and its underlying integer), InvalidCastException for a reference
    // that does not fit the target.
    static void Copy(const ScriptRef<ScriptArray>& sourceArray, int32_t sourceIndex, const ScriptRef<ScriptArray>& destinationArray,
                     int32_t destinationIndex, int32_t length);
    static void Copy(const ScriptRef<ScriptArray>& sourceArray, const ScriptRef<ScriptArray>& destinationArray, int32_t length);
    // Sets elements to their default; IndexOutOfRangeException for a bad range.
    static void Clear(const ScriptRef<ScriptArray>& array, int32_t index, int32_t length);
    // A new array of the same class with the same elements (a shallow copy).
    static ScriptRef<ScriptArray> Clone(const ScriptRef<ScriptArray>& array);

    // A new array of the new size with the old elements that fit; null becomes an empty start.
    template <class E> static void Resize(ScriptRef<ScriptArrayOf<E>>& array, int32_t newSize) {
        if (newSize < 0) RaiseOutOfRange("newSize");
        auto grown = ScriptArrayOf<E>::Create(newSize);
        if (array) {
            const int32_t kept = array->GetLength() < newSize ? array->GetLength() : newSize;
            Copy(ScriptRef<ScriptArray>::FromObject(array.Object()), 0, ScriptRef<ScriptArray>::FromObject(grown.Object()), 0, kept);
        }
        array = grown;
    }
    // The first index of an element equal to the value (Object.Equals), or -1.
    template <class E> static int32_t IndexOf(const ScriptRef<ScriptArrayOf<E>>& array, const E& value) {
        if (!array) RaiseNull("array");
        const E* items = reinterpret_cast<const E*>(array->Array()->Data());
        for (int32_t i = 0; i < array->GetLength(); ++i)
            if (Collections::Generic::EqualityComparer<E>::Equals(items[i], value)) return i;
        return -1;
    }
    // In the elements' default order.
    template <class E> static void Sort(const ScriptRef<ScriptArrayOf<E>>& array) {
        Sort(array, [](const E& a, const E& b) { return DefaultOrder<E>::Compare(a, b); });
    }
    // With a Comparison<T> answering negative, zero or positive (ArgumentNullException for null)
    // or, from C++, any such callable. Unstable, and the same order on every run.
    template <class E> static void Sort(const ScriptRef<ScriptArrayOf<E>>& array, const ScriptRef<Comparison<E>>& comparison) {
        if (!comparison) RaiseNull("comparison");
        Sort(array, CallableOf(comparison.Get()));
    }
    // With an IComparer<T>; a null comparer sorts in the default order.
    template <class E>
    static void Sort(const ScriptRef<ScriptArrayOf<E>>& array, const ScriptRef<Collections::Generic::IComparer<E>>& comparer) {
        Collections::Generic::IComparer<E>* order = comparer.Get();
        if (!order) return Sort(array);
        Sort(array, [order](const E& a, const E& b) { return order->Compare(a, b); });
    }
    template <class E, class Compare> static void Sort(const ScriptRef<ScriptArrayOf<E>>& array, Compare compare) {
        if (!array) RaiseNull("array");
        Orvex::Script::IntroSort(reinterpret_cast<E*>(array->Array()->Data()), array->GetLength(), compare);
    }

private:
    [[noreturn]] static void RaiseNull(const char* parameter);
    [[noreturn]] static void RaiseOutOfRange(const char* parameter);
};

}  // namespace System
