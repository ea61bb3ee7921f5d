// The default equality and order of a collection's elements (what EqualityComparer<T>.Default
// and Comparer<T>.Default answer): references through Object.Equals and GetHashCode (strings
// and boxed primitives by value), values by their C++ operators.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstring>
#include <functional>
#include <type_traits>

namespace System {

// Value types without operators of their own compare and hash field by field, as their bytes.
template <class T> struct DefaultEquality {
    static bool Equals(const T& a, const T& b) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) return ScriptObjectEquals(a.Object(), b.Object());
        else if constexpr (requires { bool(a == b); }) return a == b;
        else {
            static_assert(std::is_trivially_copyable_v<T>, "a value type with references needs its own equality");
            return std::memcmp(&a, &b, sizeof(T)) == 0;
        }
    }
    static int32_t Hash(const T& value) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) return ScriptObjectHashCode(value.Object());
        else if constexpr (requires { std::hash<T>{}(value); }) return static_cast<int32_t>(std::hash<T>{}(value) & 0x7FFFFFFF);
        else {
            uint32_t h = 2166136261u;
            const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
            for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ bytes[i]) * 16777619u;
            return static_cast<int32_t>(h & 0x7FFFFFFF);
        }
    }
};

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
