/*
 * Builds and edits 4 x 4 matrices that act on column vectors, with the translation in column 3.
 * Translate, Scale and the rotations multiply a new matrix in from the left, so each takes effect
 * after whatever the matrix already does, and the order of calls matters. LookAt and FromRows
 * instead discard the old contents, and SetTR returns a fresh matrix. Nothing is kept between
 * calls; the caller's matrix is the state.
 */
#include "Managed/MeshKit/MeshDeformMatrix.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Matrix4x4;
using OrvexEngine::Vector3;

// m = x * m, with x built on the identity.
void Premultiply(Matrix4x4& m, const Matrix4x4& x) { m = x * m; }

// Writes rows 0 to 2 only, so the bottom row keeps its values and an affine matrix stays affine.
void SetColumn3(Matrix4x4& m, int32_t column, Vector3 v) {
    m.set_Item(0, column, v.x);
    m.set_Item(1, column, v.y);
    m.set_Item(2, column, v.z);
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

// Copies by the matrix's own flat index, so the values must be in the same order as that index
// runs. Entries past the sixteenth are ignored.
void MeshDeformMatrix::FromArray(Matrix4x4& m, const ScriptRef<ScriptArrayOf<float>>& values) {
    if (values->GetLength() < 16) return;
    for (int32_t k = 0; k < 16; ++k) m.set_Item(k, (*values)[k]);
}

void MeshDeformMatrix::Translate(Matrix4x4& m, Vector3 t) { Translate(m, t.x, t.y, t.z); }

// With an affine matrix this adds to the translation already there, whatever rotation the matrix
// holds: a translation of (1, 0, 0) moved by (2, 0, 0) becomes (3, 0, 0). SetTranslation
// overwrites it instead.
void MeshDeformMatrix::Translate(Matrix4x4& m, float x, float y, float z) {
    Matrix4x4 t = Matrix4x4::get_identity();
    SetColumn3(t, 3, Vector3(x, y, z));
    Premultiply(m, t);
}

void MeshDeformMatrix::Scale(Matrix4x4& m, float x, float y, float z, bool scaleTranslation) {
    Matrix4x4 s = Matrix4x4::get_identity();
    s.set_Item(0, 0, x);
    s.set_Item(1, 1, y);
    s.set_Item(2, 2, z);
    Premultiply(m, s);
    if (!scaleTranslation) return;
    m.set_Item(0, 3, m.get_Item(0, 3) * x);
    m.set_Item(1, 3, m.get_Item(1, 3) * y);
    m.set_Item(2, 3, m.get_Item(2, 3) * z);
}

OrvexEngine::Vector3 MeshDeformMatrix::GetTranslation(const Matrix4x4& m) {
    return Vector3(m.get_Item(0, 3), m.get_Item(1, 3), m.get_Item(2, 3));
}

void MeshDeformMatrix::SetTranslation(Matrix4x4& m, float x, float y, float z) { SetColumn3(m, 3, Vector3(x, y, z)); }

void MeshDeformMatrix::ClearTranslation(Matrix4x4& m) { SetColumn3(m, 3, Vector3(0, 0, 0)); }

// Angles are in radians. The left multiplication turns the translation column too, so the matrix
// swings about the origin; to turn in place, save the translation first and put it back
// afterwards.
void MeshDeformMatrix::RotateX(Matrix4x4& m, float angle) {
    const float c = OrvexEngine::Mathf::Cos(angle), s = OrvexEngine::Mathf::Sin(angle);
    Matrix4x4 r = Matrix4x4::get_identity();
    r.set_Item(1, 1, c);
    r.set_Item(1, 2, s);
    r.set_Item(2, 1, -s);
    r.set_Item(2, 2, c);
    Premultiply(m, r);
}

void MeshDeformMatrix::RotateY(Matrix4x4& m, float angle) {
    const float c = OrvexEngine::Mathf::Cos(angle), s = OrvexEngine::Mathf::Sin(angle);
    Matrix4x4 r = Matrix4x4::get_identity();
    r.set_Item(0, 0, c);
    r.set_Item(0, 2, -s);
    r.set_Item(2, 0, s);
    r.set_Item(2, 2, c);
    Premultiply(m, r);
}

// A quarter turn (c = 0, s = 1) sends (1, 0, 0) to (0, -1, 0), while SetTR with the quaternion for
// +90 degrees about z sends it to (0, 1, 0). The two conventions must not be mixed without
// negating the angle.
void MeshDeformMatrix::RotateZ(Matrix4x4& m, float angle) {
    const float c = OrvexEngine::Mathf::Cos(angle), s = OrvexEngine::Mathf::Sin(angle);
    Matrix4x4 r = Matrix4x4::get_identity();
    r.set_Item(0, 0, c);
    r.set_Item(0, 1, s);
    r.set_Item(1, 0, -s);
    r.set_Item(1, 1, c);
    Premultiply(m, r);
}

// The result is Rz * Ry * Rx * m: x is applied first and z last, and another order gives another
// orientation.
void MeshDeformMatrix::Rotate(Matrix4x4& m, float x, float y, float z) {
    RotateX(m, x);
    RotateY(m, y);
    RotateZ(m, z);
}

void MeshDeformMatrix::LookAt(Matrix4x4& m, Vector3 eye, Vector3 target) { LookAt(m, eye, target, Vector3(0, 1, 0)); }

// Only the direction from eye to target counts; the eye is not stored, so the translation ends at
// zero. The columns become right, up and forward: looking from the origin to (0, 0, 5) with up (0,
// 1, 0) gives the identity. Up must not be parallel to the view direction, or the first cross
// product is zero and no right axis exists.
void MeshDeformMatrix::LookAt(Matrix4x4& m, Vector3 eye, Vector3 target, Vector3 up) {
    m = Matrix4x4::get_identity();
    const Vector3 f = Vector3::Normalize(target - eye);
    const Vector3 r = Vector3::Normalize(Vector3::Cross(up, f));
    const Vector3 u = Vector3::Normalize(Vector3::Cross(f, r));
    SetColumn3(m, 0, r);
    SetColumn3(m, 1, u);
    SetColumn3(m, 2, f);
}

// The vectors go in as rows, so the matrix maps p to (a.p, b.p, c.p), its coordinates along the
// three axes. For perpendicular unit axes this is the inverse of a matrix holding them as columns,
// as LookAt does.
void MeshDeformMatrix::FromRows(Matrix4x4& m, Vector3 a, Vector3 b, Vector3 c) {
    m = Matrix4x4::get_identity();
    const Vector3 rows[] = {a, b, c};
    for (int32_t row = 0; row < 3; ++row) {
        m.set_Item(row, 0, rows[row].x);
        m.set_Item(row, 1, rows[row].y);
        m.set_Item(row, 2, rows[row].z);
    }
}

// The quaternion must have unit length, as it is not normalized here; any other length would bring
// scale or skew into the upper 3 x 3 block.
OrvexEngine::Matrix4x4 MeshDeformMatrix::SetTR(Vector3 t, OrvexEngine::Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 m = Matrix4x4::get_identity();
    m.set_Item(0, 0, 1 - 2 * (y * y + z * z));
    m.set_Item(0, 1, 2 * (x * y - w * z));
    m.set_Item(0, 2, 2 * (x * z + w * y));
    m.set_Item(1, 0, 2 * (x * y + w * z));
    m.set_Item(1, 1, 1 - 2 * (x * x + z * z));
    m.set_Item(1, 2, 2 * (y * z - w * x));
    m.set_Item(2, 0, 2 * (x * z - w * y));
    m.set_Item(2, 1, 2 * (y * z + w * x));
    m.set_Item(2, 2, 1 - 2 * (x * x + y * y));
    SetColumn3(m, 3, t);
    return m;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformMatrix, MeshKit::kMeshKitImage, "", "MeshDeformMatrix") {
    using OrvexEngine::Matrix4x4;
    using OrvexEngine::Vector3;
    // Translate and LookAt each have two overloads, so their signatures are spelled out to pick
    // one; the name alone would be ambiguous.
    c.method(ORVEX_STATIC_METHOD(Public, FromArray), {"m", "v"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Translate, void(Matrix4x4&, Vector3)), {"m", "t"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Translate, void(Matrix4x4&, float, float, float)), {"m", "x", "y", "z"})
     .method(ORVEX_STATIC_METHOD(Public, Scale), {"m", "x", "y", "z", "scaleTranslation"})
     .method(ORVEX_STATIC_METHOD(Public, GetTranslation), {"m"})
     .method(ORVEX_STATIC_METHOD(Public, SetTranslation), {"m", "x", "y", "z"})
     .method(ORVEX_STATIC_METHOD(Public, ClearTranslation), {"m"})
     .method(ORVEX_STATIC_METHOD(Public, RotateX), {"m", "angle"}).method(ORVEX_STATIC_METHOD(Public, RotateY), {"m", "angle"})
     .method(ORVEX_STATIC_METHOD(Public, RotateZ), {"m", "angle"}).method(ORVEX_STATIC_METHOD(Public, Rotate), {"m", "x", "y", "z"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LookAt, void(Matrix4x4&, Vector3, Vector3)), {"m", "eye", "target"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LookAt, void(Matrix4x4&, Vector3, Vector3, Vector3)), {"m", "eye", "target", "up"})
     .method(ORVEX_STATIC_METHOD(Public, FromRows), {"m", "a", "b", "c"})
     .method(ORVEX_STATIC_METHOD(Public, SetTR), {"t", "q"});
}
