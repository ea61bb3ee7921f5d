#include "Runtime/GfxDevice/BuiltinShaderParamValues.h"

BuiltinShaderParamValues::BuiltinShaderParamValues() {
    for (Matrix4x4f& m : m_Matrices)
        for (int i = 0; i < 16; ++i) m[i] = 0.0f;
    // Unused lights sit at infinity along +x rather than at the origin.
    for (int i = 0; i < 8; ++i) m_Vectors[kShaderVecLight0Position + i].x = 1.0f;
}
