// EqualityComparer<T>.Default for the typed collections: references through their virtual
// Equals and GetHashCode, value types field by field through their class, floats by value
// (NaN equals NaN, -0 equals 0), other numbers, enums and pointers by ==.
//
//   System::Collections::Generic::EqualityComparer<T>::Equals(a, b)
//   System::Collections::Generic::EqualityComparer<T>::GetHashCode(x)   // never negative
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>

namespace System::Collections::Generic {

template <class T> struct EqualityComparer {
    static bool Equals(const T& a, const T& b) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) return ScriptObjectEquals(a.Object(), b.Object());
        else if constexpr (std::is_floating_point_v<T>) return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>) return a == b;
        else if (ScriptClass* k = Orvex::Script::ClassOfType<T>()) return ScriptValueEquals(k, &a, &b);
        else return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    static int32_t GetHashCode(const T& value) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) return ScriptObjectHashCode(value.Object());
        else if constexpr (std::is_floating_point_v<T>) return ScriptValueHashCode(Orvex::Script::ClassOfType<T>(), &value);
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
            return static_cast<int32_t>(std::hash<T>{}(value) & 0x7FFFFFFF);
        else if (ScriptClass* k = Orvex::Script::ClassOfType<T>()) return ScriptValueHashCode(k, &value);
        else return 0;
    }
};

}  // namespace System::Collections::Generic
