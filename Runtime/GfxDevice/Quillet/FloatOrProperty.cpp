/*
 * Yields a shader value that is either a literal or looked up by property id at resolve time,
 * where id -1 means literal.
 */
#include "Runtime/GfxDevice/Quillet/FloatOrProperty.h"

#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"

namespace Quillet {

float FloatOrProperty::Resolve(const PropertySheet* sheet) const {
    if (prop == -1) return val;
    int source = 0;
    return *LookupFloat(sheet, prop, source);
}

VectorOrProperty VectorOrProperty::Literal(float x, float y, float z, float w) {
    VectorOrProperty v;
    const float values[4] = {x, y, z, w};
    for (int i = 0; i < 4; ++i) v.val[i] = FloatOrProperty::Literal(values[i]);
    return v;
}

Vector4f VectorOrProperty::Resolve(const PropertySheet* sheet) const {
    if (prop != -1) {
        int source = 0;
        return *LookupVector(sheet, prop, source);
    }
    // Without a property for the whole vector, each component resolves by itself, so literals and
    // properties can be mixed.
    return Vector4f(val[0].Resolve(sheet), val[1].Resolve(sheet), val[2].Resolve(sheet), val[3].Resolve(sheet));
}

}  // namespace Quillet
