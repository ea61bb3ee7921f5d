/*
 * Compares and hashes script objects and raw values. Objects go through their own virtual methods,
 * while values are taken apart by kind and field; SlotEquals and SlotHash handle one slot each and
 * call back into the public functions for references and nested value types. Equality and hash
 * branch in the same way, and a change to one needs the same change in the other, or equal values
 * could get different hashes.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

// Each byte is mixed in before the multiplication, so byte order counts. The unsigned product
// wraps by design of the hash.
uint32_t Fnv(const void* bytes, size_t size, uint32_t h = 2166136261u) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 16777619u;
    return h;
}

// Equal floats must hash alike: -0 is 0 and every NaN is one NaN.
template <class F> uint32_t FloatHash(F value) {
    if (std::isnan(value)) value = std::numeric_limits<F>::quiet_NaN();
    else if (value == 0) value = 0;
    return Fnv(&value, sizeof(value));
}

// Copies the bytes out, so that the pointers need no particular alignment. The second test is
// needed because NaN never compares equal with ==.
template <class F> bool FloatEquals(const void* a, const void* b) {
    F x, y;
    std::memcpy(&x, a, sizeof(F));
    std::memcpy(&y, b, sizeof(F));
    return x == y || (std::isnan(x) && std::isnan(y));
}

// Relies on the order of ScriptKind: kinds declared between Boolean and IntPtr count as primitive.
bool IsPrimitive(const ScriptClass* k) { return k->kind >= ScriptKind::Boolean && k->kind <= ScriptKind::IntPtr; }

ScriptObject* ReferenceAt(const void* slot) { return *static_cast<ScriptObject* const*>(slot); }

// One value of `kind` (and `klass` for value types) at a and b.
bool SlotEquals(ScriptKind kind, const ScriptClass* klass, const void* a, const void* b) {
    // Floats must be taken before the byte comparison at the end, which would tell -0 from 0.
    if (kind == ScriptKind::R4) return FloatEquals<float>(a, b);
    if (kind == ScriptKind::R8) return FloatEquals<double>(a, b);
    if (IsReferenceKind(kind)) return ScriptObjectEquals(ReferenceAt(a), ReferenceAt(b));
    // Without a class there is no layout to walk: the slots count as unequal, and SlotHash gives
    // 0.
    if (kind == ScriptKind::ValueType) return klass && ScriptValueEquals(klass, a, b);
    const size_t size = GetScalarKindSize(kind);
    return std::memcmp(a, b, size) == 0;
}

uint32_t SlotHash(ScriptKind kind, const ScriptClass* klass, const void* value) {
    if (kind == ScriptKind::R4) { float f; std::memcpy(&f, value, 4); return FloatHash(f); }
    if (kind == ScriptKind::R8) { double d; std::memcpy(&d, value, 8); return FloatHash(d); }
    if (IsReferenceKind(kind)) return uint32_t(ScriptObjectHashCode(ReferenceAt(value)));
    if (kind == ScriptKind::ValueType) return klass ? uint32_t(ScriptValueHashCode(klass, value)) : 0;
    return Fnv(value, GetScalarKindSize(kind));
}

}}  // namespace ::ORVEX_FILE_ID

bool ScriptObjectEquals(const ScriptObject* a, const ScriptObject* b) {
    // Also settles the case of two nulls, so the next line only meets a single one.
    if (a == b) return true;
    if (!a || !b) return false;
    // The left object's Equals decides.
    return const_cast<ScriptObject*>(a)->Equals(ScriptRef<ScriptObject>(const_cast<ScriptObject*>(b)));
}

int32_t ScriptObjectHashCode(const ScriptObject* value) {
    if (!value) return 0;
    // Clears the sign bit: a hash of -1 becomes 2147483647.
    return const_cast<ScriptObject*>(value)->GetHashCode() & 0x7FFFFFFF;
}

ScriptRef<ScriptString> ScriptToString(ScriptObject* value) { return value ? value->ToString() : nullptr; }

bool ScriptValueEquals(const ScriptClass* klass, const void* a, const void* b) {
    using namespace ORVEX_FILE_ID;
    if (IsPrimitive(klass)) return SlotEquals(klass->kind, klass, a, b);
    if (klass->isEnum) return std::memcmp(a, b, klass->valueSize) == 0;
    // Going field by field leaves padding bytes out and gives floats and references their own
    // rules. A class without instance fields makes all its values equal.
    for (const ScriptField& f : klass->fields) {
        if (f.isStatic) continue;
        const char* x = static_cast<const char*>(a) + f.offset;
        const char* y = static_cast<const char*>(b) + f.offset;
        if (!SlotEquals(f.kind, f.GetFieldClass(), x, y)) return false;
    }
    return true;
}

int32_t ScriptValueHashCode(const ScriptClass* klass, const void* value) {
    using namespace ORVEX_FILE_ID;
    uint32_t h;
    if (IsPrimitive(klass)) h = SlotHash(klass->kind, klass, value);
    else if (klass->isEnum) h = Fnv(value, klass->valueSize);
    else {
        // The multiplication makes field order count. A single field with hash 5 gives 17 * 31 + 5
        // = 532; no fields give 17.
        h = 17;
        for (const ScriptField& f : klass->fields)
            if (!f.isStatic) h = h * 31 + SlotHash(f.kind, f.GetFieldClass(), static_cast<const char*>(value) + f.offset);
    }
    return static_cast<int32_t>(h & 0x7FFFFFFF);
}
