// The kit's 4 x 4 matrix toolbox: frames, pivots and orientations built in place. The single-axis
// rotations turn the opposite way to the usual right-handed ones, as the kit's shapes expect.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class MeshDeformMatrix final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformMatrix);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Vector3 = OrvexEngine::Vector3;

    // Fewer than sixteen entries leave the matrix as it was.
    static void FromArray(Matrix4x4& m, const ScriptRef<ScriptArrayOf<float>>& values);
    static void Translate(Matrix4x4& m, Vector3 t);
    static void Translate(Matrix4x4& m, float x, float y, float z);
    static void Scale(Matrix4x4& m, float x, float y, float z, bool scaleTranslation);
    static Vector3 GetTranslation(const Matrix4x4& m);
    static void SetTranslation(Matrix4x4& m, float x, float y, float z);
    static void ClearTranslation(Matrix4x4& m);
    static void RotateX(Matrix4x4& m, float angle);
    static void RotateY(Matrix4x4& m, float angle);
    static void RotateZ(Matrix4x4& m, float angle);
    static void Rotate(Matrix4x4& m, float x, float y, float z);
    static void LookAt(Matrix4x4& m, Vector3 eye, Vector3 target);
    static void LookAt(Matrix4x4& m, Vector3 eye, Vector3 target, Vector3 up);
    static void FromRows(Matrix4x4& m, Vector3 a, Vector3 b, Vector3 c);
    static Matrix4x4 SetTR(Vector3 t, OrvexEngine::Quaternion q);
};

}  // namespace MeshKit
