/*
 * Turns one spline into a mesh ring by ring. Start supplies the mesh and calls Build, which has
 * Sample flatten the spline into points and running lengths, turns those samples once per angular
 * step, joins neighbouring rings with triangles and, if asked, appends a reversed copy for the
 * back. Sample also leaves min, size and the pivot shift in fields that Build's height fractions
 * depend on, so it must run first. The vertex and triangle lists are fields reused from build to
 * build. Sample i of ring r is vertex r * n + i, and the normals and UVs keep that order.
 */
#include "Managed/MeshKit/MeshDeformLathe.h"

#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformProfileSamples.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::Mathf;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector4;

void MeshDeformLathe::ctor() {
    // The radius and axis scale curves are added to something and start from 0; the twist and
    // scale amount curves are factors and start from 1. A new lathe thus turns its profile
    // unaltered.
    twistCurve = FlatCurve(1);
    radiusCurve = FlatCurve(0);
    scaleXCurve = FlatCurve(0);
    scaleYCurve = FlatCurve(0);
    scaleZCurve = FlatCurve(0);
    scaleAmountCurve = FlatCurve(1);
    vertexList = New<System::List<Vector3>>();
    uvList = New<System::List<Vector2>>();
    triangleList = New<System::List<int32_t>>();
    backTriangleList = New<System::List<int32_t>>();
    normalList = New<System::List<Vector3>>();
    sweep = 360;
    segments = 8;
    profileSteps = 8;
    autoBuild = true;
    radiusCurveAmount = 1;
    scaleCurveAmount = 1;
    scale = Vector3(1, 1, 1);
    uvScale = Vector2(1, 1);
}

void MeshDeformLathe::Start() {
    // A mesh that is already assigned is kept and the filter is left alone. Otherwise the object
    // must have a MeshFilter to show the new one.
    if (!mesh) {
        mesh = New<OrvexEngine::Mesh>();
        mesh->set_name("Lathe"_s);
        get_gameObject()->GetComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
    }
    if (autoBuild) Build(mesh);
}

// Base is 1 for an unmoved profile and 0 for one hung from its top. With z from 2 to 6, the top
// gives 1 - 4 / 4 = 0; hung from the top, z runs from -4 to 0 with min.z at 0, and the bottom
// gives 0 + 4 / 4 = 1.
float MeshDeformLathe::HeightFraction(float z, float base) { return size.z != 0 ? base - (z - min.z) / size.z : 0; }

// Refills the shared samples object, so an earlier result changes with it. curveIndex must be
// valid and the spline must have a knot; Build checks both before it calls.
ScriptRef<MeshDeformProfileSamples> MeshDeformLathe::Sample(const ScriptRef<MeshDeformShape>& profile, int32_t steps) {
    if (!samples) samples = New<MeshDeformProfileSamples>();
    samples->points->Clear();
    samples->lengths->Clear();
    const ScriptRef<MeshDeformSpline> spline = profile->splines->get_Item(curveIndex);
    const ScriptRef<System::List<ScriptRef<MeshDeformSplinePoint>>> knots = spline->points;
    const Vector3 first = knots->get_Item(0)->position + offset;
    min = max = first;
    pivotShift = Vector3(0, 0, 0);
    float total = 0;
    Vector3 last = first;
    const int32_t count = knots->get_Count();
    // A closed spline has one more segment, back to knot 0. Four knots at 8 steps give 3 * 8 + 1 =
    // 25 points when open and 33 when closed.
    const int32_t segmentCount = spline->closed ? count : count - 1;
    int32_t b = 0;
    for (int32_t k = 0; k < segmentCount; ++k) {
        b = k + 1 == count ? 0 : k + 1;
        // The step at the segment's end is left out because the next segment starts there, which
        // would double the point. The last end is added after the loops.
        for (int32_t i = 0; i < steps; ++i) {
            const Vector3 p = knots->get_Item(k)->GetUniformPoint(float(i) / float(steps), knots->get_Item(b)) + offset;
            samples->points->Add(p);
            total += Vector3::Distance(p, last);
            samples->lengths->Add(total);
            min = Vector3::Min(min, p);
            max = Vector3::Max(max, p);
            last = p;
        }
    }
    // Here b is the knot where the last segment ended: the last knot of an open spline, knot 0 of
    // a closed one, and knot 0 of a single knot. One point is therefore added even when there were
    // no steps.
    const Vector3 end = knots->get_Item(b)->position + offset;
    samples->points->Add(end);
    total += Vector3::Distance(end, last);
    samples->lengths->Add(total);
    // Taken before the pivot and the radius curve alter the bounds, so that height fractions go by
    // the profile's own height.
    size = max - min;
    // For z from 2 to 6 the shift is 6 and the bounds become 0 to 4, while the points themselves
    // move to -4 to 0. The height fractions rely on this pairing.
    if (pivotAtTop) {
        pivotShift.z = max.z;
        max.z -= min.z;
        min.z = 0;
    }
    for (int32_t i = 0; i < samples->points->get_Count(); ++i) {
        Vector3 p = samples->points->get_Item(i);
        p.z -= pivotShift.z;
        if (useRadiusCurve) {
            // The same fraction as HeightFraction, 0 at the top and 1 at the bottom: z = 3 in a
            // profile from 2 to 6 reads the radius curve at 0.75.
            const float h = size.z == 0 ? 0 : pivotAtTop ? -(p.z - min.z) / size.z : 1 - (p.z - min.z) / size.z;
            p.x += radiusCurve->Evaluate(h) * radiusCurveAmount;
            // The x bounds can only widen here, so they still include the extent from before the
            // curve.
            max.x = Mathf::Max(max.x, p.x);
            min.x = Mathf::Min(min.x, p.x);
        }
        samples->points->set_Item(i, p);
    }
    // Another kind of collider, or none, fails the cast and is left as it is. Extents are half
    // sizes: a height of 4 gives 2 and, with the pivot at the top, a centre at z = -2.
    if (const ScriptRef<OrvexEngine::BoxCollider> box = as_cast<OrvexEngine::BoxCollider>(get_collider())) {
        const float height = max.z - min.z;
        box->set_center(Vector3(0, 0, pivotAtTop ? -height * 0.5f : 0));
        box->set_extents(Vector3(Mathf::Abs(min.x), Mathf::Abs(min.x), height * 0.5f));
    }
    return samples;
}

void MeshDeformLathe::Build(const ScriptRef<OrvexEngine::Mesh>& target) {
    // Without a shape the target keeps its old content, unlike a shape without knots, which
    // empties it.
    if (!shape) return;
    // The engine refuses a mesh past the vertex limit; a huge ring or step count filled the lists
    // until memory ran out, or ran the ring loop past the integer limit for ever.
    const bool hasSpline = curveIndex >= 0 && curveIndex < shape->splines->get_Count();
    const ScriptRef<MeshDeformSpline> spline = hasSpline ? shape->splines->get_Item(curveIndex) : nullptr;
    const int32_t knots = spline ? spline->points->get_Count() : 0;
    // Counted in double, since the product of the settings could overflow an int32. 25 points in 9
    // rings make 225 vertices, or 450 when double sided.
    const double ringPoints = double(spline && spline->closed ? knots : knots - 1) * Mathf::Max(0, profileSteps) + 1;
    // Refusing before the lists are cleared leaves both them and the target as the last build made
    // them.
    if (MeshDeformBuilder::RefusesVertexCount((double(segments) + 1) * ringPoints * (doubleSided ? 2 : 1), "MeshDeformLathe")) return;
    vertexList->Clear();
    uvList->Clear();
    triangleList->Clear();
    backTriangleList->Clear();
    normalList->Clear();
    // A profile shape whose own build was refused has no knots, and one an import left with nothing
    // to draw has no spline: there is no ring to turn, and the mesh is rewritten as empty.
    if (knots == 0) {
        target->Clear();
        return;
    }
    samples = Sample(shape, profileSteps);
    Quaternion q = Quaternion::get_identity();
    // Minv * R * M turns about the line that M carries onto z: y for axis 0, x for axis 1 and z
    // for axis 2. Other values keep the identity and also turn about z.
    if (axis == 0) q = Quaternion::Euler(90, 0, 0);
    else if (axis == 1) q = Quaternion::Euler(0, 90, 0);
    else if (axis == 2) q = Quaternion::Euler(0, 0, 90);
    const Matrix4x4 M = Matrix4x4::TRS(offset, q, Vector3(1, 1, 1)), Minv = M.get_inverse();
    const ScriptRef<System::List<Vector3>> points = samples->points;
    const int32_t n = points->get_Count();
    // There is a last length to read, because Sample adds at least the end point.
    const float totalLength = samples->lengths->get_Item(n - 1);
    const Matrix4x4 uvMatrix = Matrix4x4::TRS(Vector3(0, 0, 0), Quaternion::Euler(0, 0, uvRotation), Vector3(1, 1, 1));
    Vector3 sf = scale;
    const float vBase = pivotAtTop ? 0 : 1;
    // One ring more than there are segments. In a full turn the last ring lies on the first but
    // has its own vertices, so that its UVs can end at u = 1 where the first ring's start at 0.
    for (int32_t r = 0; r <= segments; ++r) {
        // A lathe of no steps has its one ring at the start angle, not at 0 / 0.
        const float u = segments != 0 ? float(r) / float(segments) : 0;
        const float angle = u * sweep + startAngle;
        Matrix4x4 R = Matrix4x4::get_identity();
        MeshDeformMatrix::RotateZ(R, angle * 0.017453292f);
        Matrix4x4 RM = Minv * R * M;
        Vector3 prev(0, 0, 0);
        for (int32_t i = 0; i < n; ++i) {
            Vector3 p = points->get_Item(i);
            const float v = HeightFraction(p.z, vBase);
            if (useScaleCurves) {
                const float amount = scaleAmountCurve->Evaluate(v) * scaleCurveAmount;
                // The axis curves are read around the sweep and the amount curve along the height.
                // The result replaces the scale field: an axis curve at 0.5 with amount 1 scales
                // by 1.5.
                sf = Vector3(1 + scaleXCurve->Evaluate(u) * amount, 1 + scaleYCurve->Evaluate(u) * amount, 1 + scaleZCurve->Evaluate(u) * amount);
            }
            p = Vector3::Scale(p, sf);
            // Twist gives the samples of one ring different angles, so the matrix is rebuilt for
            // each. A twist of 90 halfway down with the curve at 1 adds 45 degrees to the ring's
            // angle.
            if (twist != 0) {
                const float a = (twist * v * twistCurve->Evaluate(v) + angle) * 0.017453292f;
                R.set_Item(0, 0, Mathf::Cos(a));
                R.set_Item(0, 1, Mathf::Sin(a));
                R.set_Item(1, 0, -Mathf::Sin(a));
                R.set_Item(1, 1, Mathf::Cos(a));
                RM = Minv * R * M;
            }
            // The step from the previous sample, turned a quarter in the XZ plane. A step straight
            // up in z gives (-1, 0, 0), which the negation below makes a normal along +x. For the
            // first sample prev is still zero, and its edge goes unused.
            const Vector3 edge(-(p.z - prev.z), 0, p.x - prev.x);
            prev = p;
            // With w = 0 the matrix turns the point but adds no translation; the offset is already
            // in the samples.
            const Vector4 turned = RM * Vector4(p.x, p.y, p.z, 0);
            vertexList->Add(Vector3(turned.x, turned.y, turned.z));
            if (i >= 1) {
                const Vector3 normal = -Vector3::Normalize(RM.MultiplyVector(edge));
                normalList->Add(normal);
                // The first sample has no step behind it and shares the second one's normal.
                // Adding it here brings the normals level with the vertices again.
                if (i == 1) normalList->Add(normal);
            } else if (n == 1) {
                // A profile of one point has no edge to face. Its points take a zero normal, so that
                // every vertex has one for the back face to copy and the tangents to read.
                normalList->Add(Vector3(0, 0, 0));
            }
            // A profile of no length has no place along it: its coordinate stays 0, as its height's does.
            const float along = totalLength != 0 ? samples->lengths->get_Item(i) / totalLength : 0;
            const Vector2 raw(along * uvScale.x + uvOffset.x, u * uvScale.y + uvOffset.y);
            // UVs are scaled and shifted first and then rotated about the UV origin.
            const Vector3 placed = uvMatrix.MultiplyPoint(Vector3(raw.x, raw.y, 0));
            uvList->Add(Vector2(placed.x, placed.y));
        }
    }
    for (int32_t r = 0; r < segments; ++r) {
        for (int32_t i = 0; i + 1 < n; ++i) {
            // a and b are neighbours on one ring, c and d their partners on the next. With n = 25,
            // r = 1 and i = 2 they are 27, 28, 52 and 53.
            const int32_t a = r * n + i, b = a + 1, c = a + n, d = c + 1;
            const int32_t quad[6] = {b, d, a, d, c, a};
            // The same two triangles with their corners in reverse order.
            const int32_t flipped[6] = {a, d, b, a, c, d};
            for (const int32_t index : flipFaces ? flipped : quad) triangleList->Add(index);
        }
    }
    if (doubleSided) {
        // Taken before the loop, which lengthens the list it reads. The back needs vertices of its
        // own because its normals are opposite.
        const int32_t V = vertexList->get_Count();
        for (int32_t i = 0; i < V; ++i) {
            vertexList->Add(vertexList->get_Item(i));
            uvList->Add(uvList->get_Item(i));
            normalList->Add(-normalList->get_Item(i));
        }
        for (int32_t k = 0; k + 2 < triangleList->get_Count(); k += 3) {
            // Reversed and moved past the front vertices: with V = 225, triangle (1, 26, 0)
            // becomes (225, 251, 226).
            backTriangleList->Add(triangleList->get_Item(k + 2) + V);
            backTriangleList->Add(triangleList->get_Item(k + 1) + V);
            backTriangleList->Add(triangleList->get_Item(k) + V);
        }
    }
    // The old faces may index past the new vertices, which the mesh would refuse: a lathe rebuilt
    // with fewer rings kept its old vertices under the new faces.
    target->Clear();
    target->set_vertices(vertexList->ToArray());
    target->set_uv(uvList->ToArray());
    // The back faces form a second submesh, so they can be given a material of their own.
    target->set_subMeshCount(doubleSided ? 2 : 1);
    target->SetTriangles(triangleList->ToArray(), 0);
    if (doubleSided) target->SetTriangles(backTriangleList->ToArray(), 1);
    target->RecalculateBounds();
    target->set_normals(normalList->ToArray());
    // Comes last, once the normals and UVs are in the mesh.
    if (calculateTangents) MeshDeformUtility::CalculateTangents(target);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformLathe, MeshKit::kMeshKitImage, "", "MeshDeformLathe") {
    c.field(ORVEX_FIELD(Public, shape)).field(ORVEX_FIELD(Public, twistCurve)).field(ORVEX_FIELD(Public, radiusCurve))
     .field(ORVEX_FIELD(Public, scaleXCurve)).field(ORVEX_FIELD(Public, scaleYCurve)).field(ORVEX_FIELD(Public, scaleZCurve))
     .field(ORVEX_FIELD(Public, scaleAmountCurve)).field(ORVEX_FIELD(Public, mesh)).field(ORVEX_FIELD(Public, samples))
     .field(ORVEX_FIELD(Public, vertexList)).field(ORVEX_FIELD(Public, uvList)).field(ORVEX_FIELD(Public, triangleList))
     .field(ORVEX_FIELD(Public, backTriangleList)).field(ORVEX_FIELD(Public, normalList)).field(ORVEX_FIELD(Public, curveIndex))
     .field(ORVEX_FIELD(Public, sweep)).field(ORVEX_FIELD(Public, startAngle)).field(ORVEX_FIELD(Public, segments))
     .field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, profileSteps))
     .field(ORVEX_FIELD(Public, autoBuild)).field(ORVEX_FIELD(Public, flipFaces)).field(ORVEX_FIELD(Public, doubleSided))
     .field(ORVEX_FIELD(Public, calculateTangents)).field(ORVEX_FIELD(Public, twist)).field(ORVEX_FIELD(Public, useRadiusCurve))
     .field(ORVEX_FIELD(Public, radiusCurveAmount)).field(ORVEX_FIELD(Public, scaleCurveAmount)).field(ORVEX_FIELD(Public, scale))
     .field(ORVEX_FIELD(Public, useScaleCurves)).field(ORVEX_FIELD(Public, uvOffset)).field(ORVEX_FIELD(Public, uvScale))
     .field(ORVEX_FIELD(Public, uvRotation)).field(ORVEX_FIELD(Public, pivotAtTop)).field(ORVEX_FIELD(Public, size))
     .field(ORVEX_FIELD(Public, min)).field(ORVEX_FIELD(Public, max)).field(ORVEX_FIELD(Public, pivotShift))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Sample), {"shape", "steps"})
     .method(ORVEX_METHOD(Public, Build), {"mesh"}).method(ORVEX_METHOD(Private, Start));
}
