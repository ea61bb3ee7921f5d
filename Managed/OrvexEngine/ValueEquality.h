// What the maths value types share for their hash codes, object equality and text forms.
#pragma once
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <initializer_list>

namespace OrvexEngine {

// A value computed at double precision, stored as a float.
inline float ToSingle(double value) { return static_cast<float>(value); }

// A length from its square taken at double precision: a square past the float range still has a
// length within it, so that one is not rounded to infinity first.
inline float LengthOfSquared(double squared) {
    if (squared > std::numeric_limits<float>::max()) return ToSingle(std::sqrt(squared));
    return ToSingle(std::sqrt(double(ToSingle(squared))));
}

// A float's hash: its bit pattern, so +0 and -0 hash apart.
inline int32_t FloatHash(float value) { return std::bit_cast<int32_t>(value); }
inline int32_t CombineHashes(int32_t h0, int32_t h1, int32_t h2, int32_t h3) {
    return h0 ^ int32_t(uint32_t(h1) << 2) ^ (h2 >> 2) ^ (h3 >> 1);
}
// Float equality as object equality sees it: NaN equals NaN, +0 equals -0.
inline bool SameFloat(float a, float b) { return a == b || (a != a && b != b); }

// The value inside `other` when it is a boxed T, else null.
template <class T> const T* BoxedValueOf(const ScriptRef<ScriptObject>& other) {
    ScriptObject* box = other.Object();
    ScriptClass* klass = Orvex::Script::ClassOfType<T>();
    if (!box || box->GetClass() != klass) return nullptr;
    return static_cast<const T*>(UnboxAddress(box, klass));
}

// The text of the components through the format helper, each boxed as a float.
ScriptRef<ScriptString> FormatComponents(const ScriptRef<ScriptString>& format, std::initializer_list<float> components);

}  // namespace OrvexEngine
