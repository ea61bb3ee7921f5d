// The default order of a collection's elements (what Comparer<T>.Default answers); their
// default equality is EqualityComparer<T>'s.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <type_traits>

namespace System {

// Strings in the invariant culture's order for plain text: letters compare without case first,
// then lower case before upper case, then by code unit. Null sorts first.
int32_t CompareStringsInvariant(const ScriptString* a, const ScriptString* b);

template <class T> struct DefaultOrder {
    // Negative, zero or positive; InvalidOperationException for elements with no order.
    static int32_t Compare(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, ScriptRef<ScriptString>>) return CompareStringsInvariant(a.Get(), b.Get());
        else if constexpr (requires { a->CompareTo(b); }) {
            // IComparable<T>: null sorts first, then the elements' own order.
            if (!a || !b) return a ? 1 : b ? -1 : 0;
            return a->CompareTo(b);
        }
        else if constexpr (std::is_floating_point_v<T>) {
            // NaN sorts before every number and equals itself.
            if (a != a) return b != b ? 0 : -1;
            if (b != b) return 1;
            return a < b ? -1 : b < a ? 1 : 0;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return a < b ? -1 : b < a ? 1 : 0;
        else return ThrowNoOrder();
    }
    [[noreturn]] static int32_t ThrowNoOrder();
};

[[noreturn]] void RaiseNoDefaultOrder();
template <class T> int32_t DefaultOrder<T>::ThrowNoOrder() { RaiseNoDefaultOrder(); }

}  // namespace System
