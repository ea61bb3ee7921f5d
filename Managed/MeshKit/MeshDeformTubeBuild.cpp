// The tube's sweep: the path fitted between the anchors (or straight along local Z), the profile
// carried through a frame at every ring, ripples and the radius curve, caps and the mesh output.
#include <cmath>
#include <initializer_list>

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshDeformTube.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshCollider.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

Vector3 Column(const Matrix4x4& m, int32_t c) { return Vector3(m.get_Item(0, c), m.get_Item(1, c), m.get_Item(2, c)); }

void SetColumn(Matrix4x4& m, int32_t c, Vector3 v) {
    m.set_Item(0, c, v.x);
    m.set_Item(1, c, v.y);
    m.set_Item(2, c, v.z);
}

// The matrix comes in by value, so the caller's keeps its translation; MultiplyPoint on the result
// turns and scales a direction without moving it.
Matrix4x4 WithoutTranslation(Matrix4x4 m) {
    MeshKit::MeshDeformMatrix::ClearTranslation(m);
    return m;
}

// The first of the vectors that has a direction, normalised; the tube's own axis when none has.
Vector3 FirstDirection(std::initializer_list<Vector3> candidates) {
    for (const Vector3 v : candidates)
        if (const Vector3 n = Vector3::Normalize(v); n.get_sqrMagnitude() > 0) return n;
    return Vector3(0, 0, 1);
}

Matrix4x4 Frame(Vector3 right, Vector3 up, Vector3 forward, Vector3 origin) {
    Matrix4x4 h = Matrix4x4::get_identity();
    SetColumn(h, 0, right);
    SetColumn(h, 1, up);
    SetColumn(h, 2, forward);
    SetColumn(h, 3, origin);
    return h;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;
using PointRef = ScriptRef<MeshDeformSplinePoint>;

// Fits or resets the path, resizes the arrays if the topology changed, places one ring of profile
// points per step of t, then writes the indices and passes everything to WriteMesh. With no mesh
// to be found it stops and leaves dirty set.
void MeshDeformTube::Build() {
    if (!IsLiveReference(mesh)) {
        const ScriptRef<OrvexEngine::MeshFilter> filter = get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
        mesh = filter ? filter->get_sharedMesh() : nullptr;
        if (!mesh) {
            dirty = true;
            return;
        }
    }
    // The anchors place the path's first two points.
    while (path->points->get_Count() < 2) path->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
    ClampCornerRadius();
    const bool anchored = IsLiveReference(startAnchor) && IsLiveReference(endAnchor);
    // Reset at each build, so a tube that loses an anchor does not keep the old path space or
    // twist.
    pathMatrix = Matrix4x4::get_identity();
    twistStartUp = twistAxis = Vector3(0, 0, 0);
    twistAngle = 0;
    // Only the straight branch reads this length. An anchored tube needs the call for what it
    // stores: pathMatrix, the twist and the path's first two points.
    const float L = anchored ? FitPathToAnchors() : straightLength;
    // A refused size leaves topologyDirty set and the mesh as it was, so the next build tries
    // again.
    if (topologyDirty && !RebuildTopology()) return;
    const int32_t n = profileVertexCount, o = builtIntervals;
    const bool capped = builtCaps;
    // Normals switched on after the last topology rebuild have no buffers yet: every build raised.
    const bool withNormals = builtNormals;
    const bool twisted = twistAngle > 0.0001f;
    for (int32_t j = 0; j <= o; ++j) {
        const float t = float(j) / float(o);
        Matrix4x4 h;
        Vector3 origin;
        if (anchored) {
            int32_t segment = 0;
            const Vector3 p = path->GetPoint(t, true, segment), q = path->GetPoint(t + 0.001f, true, segment);
            const Vector3 forward = Vector3::Normalize(q - p);
            Vector3 up = twistStartUp;
            // The twist is spread evenly over t: with a quarter turn between the anchors, the ring
            // at t = 0.5 turns by 45 degrees.
            if (twisted) RotateAround(up, Vector3(0, 0, 0), twistAxis, t * twistAngle);
            // The turned up need not be square to the path; crossing it with forward, then forward
            // with right, makes it so.
            const Vector3 right = Vector3::Normalize(Vector3::Cross(up, forward));
            up = Vector3::Cross(forward, right);
            h = pathMatrix * Frame(right, up, forward, p);
            origin = pathMatrix.MultiplyPoint(p);
        } else {
            origin = Vector3(0, 0, L * t);
            h = Frame(Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), origin);
        }
        const Matrix4x4 normalFrame = WithoutTranslation(h);
        // Zero means that no scale applies, and the profile is then used at its own size.
        float sigma = 0;
        if (ripple && rippleStart < t && t < rippleEnd) {
            const float width = Mathf::Max(rippleEnd - rippleStart, 0.01f);
            const float u = (t - rippleStart) / width;
            // The sine starts at its peak, so each ripple begins at scale 1 and swells to 1 + 2 *
            // rippleAmount at its middle: one ripple of amount 0.1 gives 1.2 at u = 0.5.
            sigma = 1 + rippleAmount * (1 - Mathf::Sin(float(rippleCount) * u * 6.2831855f + 1.5707964f));
        }
        // The curve adds to the ripple, or to 1 without one: a ripple of 1.2 and a curve value of
        // 0.5 times 0.4 make 1.4.
        if (useRadiusCurve) sigma = (sigma == 0 ? 1 : sigma) + radiusCurve->Evaluate(t + radiusCurveOffset) * radiusCurveAmount;
        const float u = 0.99999899f * t * uvTiling.x;
        for (int32_t k = 0; k < n; ++k) {
            const Vector3 local = sigma != 0 ? (*profilePoints)[k] * sigma : (*profilePoints)[k];
            (*vertices)[j * n + k] = h.MultiplyPoint(local);
            if (generateUVs) (*uvs)[j * n + k] = Vector2(u, (*profileUVs)[k].y);
            if (withNormals) (*normals)[j * n + k] = Vector3::Normalize(normalFrame.MultiplyPoint((*profileNormals)[k]));
        }
        if (capped && (j == 0 || j == o)) {
            // The cap centres follow all the rings: with n = 5 and o = 3 the rings fill 0 to 19,
            // and the centres are 20 and 21.
            const int32_t centre = (o + 1) * n + (j == 0 ? 0 : 1);
            (*vertices)[centre] = origin;
            if (generateUVs) (*uvs)[centre] = Vector2(0, 0);
        }
    }
    int32_t at = 0;
    ScriptArrayOf<int32_t>& indices = *triangles;
    const auto add = [&](int32_t a, int32_t b, int32_t c) {
        indices[at++] = a;
        indices[at++] = b;
        indices[at++] = c;
    };
    const int32_t startCentre = (o + 1) * n, endCentre = startCentre + 1;
    // The start cap lists k + 1 before k, the end cap the reverse, so the two face opposite ways.
    // No edge joins the last profile point to the first; the profile has to close itself.
    if (capped)
        for (int32_t k = 0; k < n - 1; ++k) add(k + 1, k, startCentre);
    for (int32_t m = 0; m < o; ++m) {
        for (int32_t k = 0; k < n - 1; ++k) {
            // Each quad spans two rings: with n = 5, m = 1 and k = 2, a is 7 and the triangles are
            // 7, 8, 13 and 7, 13, 12.
            const int32_t a = m * n + k;
            add(a, a + 1, a + n + 1);
            add(a, a + n + 1, a + n);
        }
    }
    if (capped)
        for (int32_t k = 0; k < n - 1; ++k) add(o * n + k, o * n + k + 1, endCentre);
    WriteMesh();
}

// Lays the path out in a space of its own, the start at the origin and the end at distance L on z,
// and stores in pathMatrix the way from there to the tube's local space. Both anchors must be
// live.
float MeshDeformTube::FitPathToAnchors() {
    const Matrix4x4 S = startAnchor->get_transform()->get_localToWorldMatrix();
    const Matrix4x4 E = endAnchor->get_transform()->get_localToWorldMatrix();
    // The inverse's columns give the tube end's axes and position in the anchor's space: with no
    // rotation, scale 1 and an offset of (0, 0, 1), column 3 is (0, 0, -1).
    const Matrix4x4 As = Matrix4x4::TRS(startOffset, Quaternion::Euler(startRotation), startScale).get_inverse();
    const Matrix4x4 Ae = Matrix4x4::TRS(endOffset, Quaternion::Euler(endRotation), endScale).get_inverse();
    lastLocalToWorld = get_transform()->get_localToWorldMatrix();
    const Matrix4x4 S0 = WithoutTranslation(S), E0 = WithoutTranslation(E);
    const Vector3 ps = S.MultiplyPoint(Column(As, 3)), pe = E.MultiplyPoint(Column(Ae, 3));
    Vector3 ts = S0.MultiplyPoint(Column(As, 2)), te = E0.MultiplyPoint(Column(Ae, 2));
    const Vector3 us = S0.MultiplyPoint(Column(As, 1));
    Vector3 ue = E0.MultiplyPoint(Column(Ae, 1));
    const Vector3 r = S0.MultiplyPoint(upReference);
    const float L = Vector3::Distance(pe, ps);
    // Anchors closer than 0.01 face along the normalised start point itself, or along the start
    // anchor's forward where that point is the world origin. The path space spans any axes about
    // its z: a reference up along the tube (one anchor straight above the other) crossed it to
    // nothing, the path space had no inverse, and every vertex was no number.
    const Vector3 f = FirstDirection({L >= 0.01f ? pe - ps : ps, ts});
    const Vector3 right = FirstDirection({Vector3::Cross(r, f), Vector3::Cross(Vector3(1, 0, 0), f), Vector3::Cross(Vector3(0, 1, 0), f)});
    const Vector3 up = Vector3::Normalize(Vector3::Cross(f, right));
    const Matrix4x4 W = lastLocalToWorld.get_inverse();
    const Vector3 start = W.MultiplyPoint(ps);
    const Matrix4x4 W0 = WithoutTranslation(W);
    // The axes carry the inverse of the tube's scale, which turns world lengths into local ones:
    // under a tube scaled by 2 each axis is 0.5 long, and an end at L = 4 lands at local distance
    // 2.
    pathMatrix = Frame(W0.MultiplyPoint(right), W0.MultiplyPoint(up), W0.MultiplyPoint(f), Vector3(0, 0, 0));
    MeshDeformMatrix::SetTranslation(pathMatrix, start.x, start.y, start.z);
    const Matrix4x4 G = WithoutTranslation(pathMatrix).get_inverse();
    ts = G.MultiplyPoint(ts) * startHandleLength;
    te = G.MultiplyPoint(te) * endHandleLength;
    twistStartUp = G.MultiplyPoint(us);
    ue = G.MultiplyPoint(ue);
    // The angle between the ups' directions: scaled anchors, or a scaled tube, scale the ups too,
    // and their plain dot product gave another angle, or no number and so no twist.
    twistAngle = std::acos(Vector3::Dot(Vector3::Normalize(twistStartUp), Vector3::Normalize(ue)));
    // Below the threshold the axis stays zero; Build tests the same limit and then skips the
    // rotation.
    twistAxis = twistAngle > 0.0001f ? Vector3::Normalize(Vector3::Cross(twistStartUp, ue)) : Vector3(0, 0, 0);
    const PointRef first = path->points->get_Item(0), second = path->points->get_Item(1);
    // Handles are positions, not offsets. The path leaves the start along ts and reaches the end
    // from the side te points to: with L = 4, ts = (0, 0, 1) and te = (0, 0, -1), the inner
    // handles lie at z = 1 and z = 3.
    first->position = Vector3(0, 0, 0);
    first->inHandle = -ts;
    first->outHandle = ts;
    second->position = Vector3(0, 0, L);
    second->inHandle = Vector3(0, 0, L) + te;
    second->outHandle = Vector3(0, 0, L) - te;
    path->UpdateLengths();
    return L;
}

bool MeshDeformTube::RebuildTopology() {
    const int32_t o = Mathf::Max(3, lengthSegments);
    int32_t s = 0, t = 0;
    double profile = 0;   // wide: the counts below overflowed for huge settings
    if (shape == MeshDeformTubeShape::Circle) {
        profile = double(Mathf::Max(3, circleSides)) + 1;
    } else if (shape == MeshDeformTubeShape::Rectangle) {
        s = Mathf::Max(0, rectangleCornerSegments);
        // Rounded corners ignore cornerMode: 2 segments give 4 * 2 + 5 = 13 points, while sharp
        // corners give 9 split or 5 shared.
        profile = s >= 1 ? 4.0 * s + 5 : cornerMode == MeshDeformTubeCornerMode::Split ? 9 : 5;
    } else {
        s = Mathf::Max(0, halfRoundCornerSegments);
        t = Mathf::Max(2, halfRoundSegments);
        profile = s >= 1 ? double(t) + 2.0 * s + 4 : double(t) + 4;
    }
    // The engine refuses a mesh past the vertex limit; a huge segment or side count overflowed the
    // sizes instead, which raised at every build.
    if (MeshDeformBuilder::RefusesVertexCount((double(o) + 1) * profile + (caps ? 2 : 0), "MeshDeformTube")) return false;
    // The cast and the integer products below rely on the check above having bounded the count.
    const int32_t n = int32_t(profile);
    topologyDirty = false;
    profileVertexCount = n;
    // Build and WriteMesh read these copies, so a setting changed without a topology rebuild does
    // not disagree with the array sizes.
    builtIntervals = o;
    builtCaps = caps;
    builtNormals = explicitNormals;
    vertexCount = (o + 1) * n + (caps ? 2 : 0);
    // A capped circle of 8 sides and 3 intervals has 4 * 9 + 2 = 38 vertices and 144 + 48 = 192
    // indices, exactly what Build writes.
    const int32_t indexCount = 6 * (n - 1) * o + (caps ? 2 * 3 * (n - 1) : 0);
    ReuseArray(profilePoints, n);
    ReuseArray(profileUVs, n);
    if (explicitNormals) ReuseArray(profileNormals, n);
    BuildProfile(n, s, t, shape);
    ReuseArray(vertices, vertexCount);
    // Sized even when generateUVs is off, because WriteMesh passes uvs to the mesh regardless.
    ReuseArray(uvs, vertexCount);
    ReuseArray(triangles, indexCount);
    if (explicitNormals) ReuseArray(normals, vertexCount);
    return true;
}

void MeshDeformTube::WriteMesh() {
    mesh->Clear();
    mesh->set_subMeshCount(1);
    mesh->set_vertices(vertices);
    mesh->set_uv(uvs);
    mesh->set_triangles(triangles);
    if (builtNormals) mesh->set_normals(normals);
    else mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (optimizeMesh) mesh->Optimize();
    // Has to follow the normals, which the tangents are computed from.
    if (calculateTangents) MeshDeformUtility::CalculateTangents(mesh);
    if (!updateCollider) return;
    if (!meshCollider) meshCollider = get_gameObject()->GetComponent<OrvexEngine::MeshCollider>();
    if (!meshCollider) return;
    // The mesh object is the same as before with new contents; going through null makes the second
    // call a real change of mesh.
    meshCollider->set_sharedMesh(nullptr);
    meshCollider->set_sharedMesh(mesh);
}

OrvexEngine::Vector3 MeshDeformTube::GetWorldPoint(const ScriptRef<MeshDeformTube>& tube, float t) {
    int32_t segment = 0;
    const Matrix4x4 m = tube->get_transform()->get_localToWorldMatrix() * tube->pathMatrix;
    return m.MultiplyPoint(tube->path->GetPoint(t, true, segment));
}

// The axis must have length 1 and the angle is in radians.
void MeshDeformTube::AxisRotationAbout(Vector3 pivot, Vector3 axis, float angle, Matrix4x4& m) {
    const float x = axis.x, y = axis.y, z = axis.z, c = Mathf::Cos(angle), s = Mathf::Sin(angle);
    m = Matrix4x4::get_identity();
    m.set_Item(0, 0, x * x + (1 - x * x) * c);
    m.set_Item(0, 1, x * y * (1 - c) - z * s);
    m.set_Item(0, 2, x * z * (1 - c) + y * s);
    m.set_Item(1, 0, x * y * (1 - c) + z * s);
    m.set_Item(1, 1, y * y + (1 - y * y) * c);
    m.set_Item(1, 2, y * z * (1 - c) - x * s);
    m.set_Item(2, 0, x * z * (1 - c) - y * s);
    m.set_Item(2, 1, y * z * (1 - c) + x * s);
    m.set_Item(2, 2, z * z + (1 - z * z) * c);
    // This translation keeps the pivot in place: a quarter turn about z takes (1, 0, 0) to (0, 1,
    // 0), and adding (1, -1, 0) brings it back.
    SetColumn(m, 3, pivot - m.MultiplyVector(pivot));
}

void MeshDeformTube::RotateAround(Vector3& v, Vector3 pivot, Vector3 axis, float angle) {
    Matrix4x4 m;
    AxisRotationAbout(pivot, axis, angle, m);
    const Vector4 r = m * Vector4(v.x, v.y, v.z, 1);
    v = Vector3(r.x, r.y, r.z);
}

void MeshDeformTube::MultiplyRotation(Vector3 v, Matrix4x4 m, Vector3& r) { r = m.MultiplyVector(v); }

void MeshDeformTube::MultiplyVector4(Vector4 v, Matrix4x4 m, Vector4& r) { r = m * v; }

}  // namespace MeshKit
