/*
 * Finds built-in shader parameters by name and writes their values to the graphics device by
 * index; a failed lookup leaves the index at -1, which turns the later write into a no-op.
 */
#include "Runtime/Camera/BuiltinShaderValues.h"

#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"

int BuiltinVectorIndex(const char* name) {
    int index = -1;
    FindBuiltinVectorParam(name, index);
    return index;
}

int BuiltinMatrixIndex(const char* name) {
    int index = -1;
    FindBuiltinMatrixParam(name, index);
    return index;
}

void SetBuiltinVector(int index, const Vector4f& value) {
    if (index >= 0) GetGfxDevice().GetBuiltinParamValues().SetVectorParam(index, value);
}

void SetBuiltinMatrix(int index, const Matrix4x4f& value) {
    if (index >= 0) GetGfxDevice().GetBuiltinParamValues().SetMatrixParam(index, value);
}
