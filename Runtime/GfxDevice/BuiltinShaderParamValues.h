// The values of the built-in shader parameters, held by the device as its first field.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"

// A default texture environment as the device keeps it for a built-in texture name.
struct BuiltinTexEnvValue {
    // Defaults for an entry that has not been written: no texture name, unit texel size and a
    // matrix that changes nothing.
    int32_t textureId = 0;
    int32_t dimension = 5;  // any
    uint8_t reserved[24] = {};
    float texelSize[2] = {1.0f, 1.0f};
    float mipBias = 0.0f;
    Matrix4x4f matrix;  // identity
    int32_t texGen = -1;
    // Scale in the first two elements and offset in the last two, so the default leaves a
    // coordinate unchanged: u * 1 + 0.
    float uvScaleOffset[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    // The first byte starts at 1 to agree with the identity matrix above; nothing here updates it
    // when the matrix is written.
    uint8_t identityMatrix[4] = {1, 0, 0, 0};
    int32_t userCount = 0;
    int32_t userSlot = -1;
};

class BuiltinShaderParamValues {
public:
    // Zeroes m_Matrices, while the matrices inside m_TexEnvs keep their own default.
    BuiltinShaderParamValues();

    const Vector4f& GetVectorParam(int index) const { return m_Vectors[index]; }
    // Hands out the stored element, so a write through the reference shows in the next
    // GetVectorParam; the index is not range-checked.
    Vector4f& GetWritableVectorParam(int index) { return m_Vectors[index]; }
    void SetVectorParam(int index, const Vector4f& value) { m_Vectors[index] = value; }

    const Matrix4x4f& GetMatrixParam(int index) const { return m_Matrices[index]; }
    Matrix4x4f& GetWritableMatrixParam(int index) { return m_Matrices[index]; }
    void SetMatrixParam(int index, const Matrix4x4f& value) { m_Matrices[index] = value; }

    const BuiltinTexEnvValue& GetTexEnvParam(int index) const { return m_TexEnvs[index]; }
    BuiltinTexEnvValue& GetWritableTexEnvParam(int index) { return m_TexEnvs[index]; }

    const Vector4f& GetInstanceVectorParam(int index) const { return m_InstanceVectors[index]; }
    void SetInstanceVectorParam(int index, const Vector4f& value) { m_InstanceVectors[index] = value; }

private:
    Vector4f m_Vectors[kShaderVecCount];
    Matrix4x4f m_Matrices[kShaderMatCount];
    BuiltinTexEnvValue m_TexEnvs[kShaderTexEnvCount];
    Vector4f m_InstanceVectors[kShaderInstanceVecCount];
};
