#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cmath>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {
// Byte size of a boxed primitive's value; 0 for every other class.
size_t PrimitiveSize(const ScriptClass* k) {
    if (!k->isValueType) return 0;
    switch (k->kind) {
        case ScriptKind::Boolean: case ScriptKind::I1: case ScriptKind::U1: return 1;
        case ScriptKind::Char: case ScriptKind::I2: case ScriptKind::U2: return 2;
        case ScriptKind::I4: case ScriptKind::U4: case ScriptKind::R4: return 4;
        case ScriptKind::I8: case ScriptKind::U8: case ScriptKind::R8: return 8;
        default: return 0;
    }
}

const void* BoxedData(const ScriptObject* box) {
    ScriptObject* o = const_cast<ScriptObject*>(box);
    return UnboxAddress(o, o->GetClass());
}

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
}}  // namespace ::ORVEX_FILE_ID

bool ScriptObjectEquals(const ScriptObject* a, const ScriptObject* b) {
    using namespace ORVEX_FILE_ID;
    if (a == b) return true;
    if (!a || !b) return false;
    ScriptClass* k = a->GetClass();
    if (k != b->GetClass()) return false;
    if (k->kind == ScriptKind::String) return static_cast<const ScriptString*>(a)->Equals(static_cast<const ScriptString*>(b));
    const size_t size = PrimitiveSize(k);
    if (size == 0) return false;
    const void* x = BoxedData(a);
    const void* y = BoxedData(b);
    if (k->kind == ScriptKind::R4) {
        const float fx = *static_cast<const float*>(x), fy = *static_cast<const float*>(y);
        return fx == fy || (std::isnan(fx) && std::isnan(fy));
    }
    if (k->kind == ScriptKind::R8) {
        const double dx = *static_cast<const double*>(x), dy = *static_cast<const double*>(y);
        return dx == dy || (std::isnan(dx) && std::isnan(dy));
    }
    return std::memcmp(x, y, size) == 0;
}

int32_t ScriptObjectHashCode(const ScriptObject* value) {
    using namespace ORVEX_FILE_ID;
    uint32_t h = 0;
    if (!value) return 0;
    ScriptClass* k = value->GetClass();
    if (k->kind == ScriptKind::String) {
        const auto* s = static_cast<const ScriptString*>(value);
        h = Fnv(s->GetChars(), size_t(s->GetLength()) * sizeof(char16_t));
    } else if (const size_t size = PrimitiveSize(k)) {
        const void* data = BoxedData(value);
        if (k->kind == ScriptKind::R4) h = FloatHash(*static_cast<const float*>(data));
        else if (k->kind == ScriptKind::R8) h = FloatHash(*static_cast<const double*>(data));
        else h = Fnv(data, size);
    } else {
        const uintptr_t address = reinterpret_cast<uintptr_t>(value);
        h = Fnv(&address, sizeof(address));
    }
    return static_cast<int32_t>(h & 0x7FFFFFFF);
}
