// A set of the 32 rendering and physics layers (bit i: layer i), with the project's layer names.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {

struct LayerMask {
    int32_t m_Mask;

    int32_t get_value() const { return m_Mask; }
    // The two implicit conversions (both "op_Implicit" to scripts).
    static int32_t ToInt(LayerMask mask) { return mask.m_Mask; }
    static LayerMask FromInt(int32_t intVal) { return LayerMask{intVal}; }
    // Empty for an unnamed layer; a layer outside 0..31 is logged and gives "".
    static ScriptRef<ScriptString> LayerToName(int32_t layer);
    // -1 when no layer has exactly that name.
    static int32_t NameToLayer(const ScriptRef<ScriptString>& layerName);
};
static_assert(sizeof(LayerMask) == 4);

}  // namespace OrvexEngine
