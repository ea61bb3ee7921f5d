// A literal or a reference to a shader property, read at each use: what pass state commands store.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector4.h"

namespace Quillet {

class PropertySheet;

struct FloatOrProperty {
    float val = 0.0f;
    int32_t prop = -1;  // -1: the literal

    static FloatOrProperty Literal(float value) { return FloatOrProperty{value, -1}; }
    static FloatOrProperty Property(int32_t id) { return FloatOrProperty{0.0f, id}; }
    float Resolve(const PropertySheet* sheet) const;
    bool operator==(const FloatOrProperty& other) const { return val == other.val && prop == other.prop; }
};

// Four components, or one whole-vector property (`prop`) that wins over them.
struct VectorOrProperty {
    FloatOrProperty val[4];
    int32_t prop = -1;

    static VectorOrProperty Literal(float x, float y, float z, float w);
    Vector4f Resolve(const PropertySheet* sheet) const;
};

}  // namespace Quillet
