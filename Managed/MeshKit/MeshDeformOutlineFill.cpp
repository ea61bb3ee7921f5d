#include "Managed/MeshKit/MeshDeformOutlineFill.h"

#include <cmath>

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

Vector2 Flat(Vector3 v) { return Vector2(v.x, v.y); }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

System::List<OrvexEngine::Vector3>& MeshDeformOutlineFill::Projected() {
    if (!projectedPoints) projectedPoints = New<System::List<Vector3>>();
    return *projectedPoints;
}

MeshDeformOutlineFill::Indices MeshDeformOutlineFill::SampleOutline(const ScriptRef<MeshDeformShape>& shape,
                                                                    const ScriptRef<MeshDeformSpline>& spline, float step,
                                                                    ScriptRef<System::List<Vector3>>& vertices,
                                                                    ScriptRef<System::List<Vector2>>& uvs, Indices& triangles,
                                                                    Vector3 offset, Vector3& size) {
    System::List<Vector3>& projected = Projected();
    projected.Clear();
    const int32_t count = spline->points->get_Count();
    if (count == 0) return triangles;
    Vector3 min = spline->points->get_Item(0)->position, max = min;
    for (int32_t i = 1; i < count; ++i) {
        const Vector3 p = spline->points->get_Item(i)->position;
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    size = max - min;
    // The dropped axis is the one of smallest extent.
    int32_t first = 0, second = 2;
    const float ax = std::fabs(size.x), ay = std::fabs(size.y), az = std::fabs(size.z);
    if (ax < ay) {
        if (ax < az) first = 1, second = 2;
        else first = 0, second = 1;
    } else if (ay >= az) {
        first = 0, second = 1;
    }
    const float length = spline->length;
    float dt = length / (length / step);
    if (length < dt) dt = length;
    // A step that does not advance would sample forever.
    if (!(dt > 0)) return triangles;
    int32_t hint = -1;
    for (float t = 0; t < length; t += dt) {
        const Vector3 pos = spline->GetPointInRange(t / length, shape->byDistance, hint) + offset;
        const Vector3 proj(pos.get_Item(first), pos.get_Item(second), t);
        vertices->Add(pos);
        projected.Add(proj);
        uvs->Add(Vector2(proj.x - min.get_Item(first), proj.y - min.get_Item(second)));
    }
    return Triangulate(triangles);
}

MeshDeformOutlineFill::Indices MeshDeformOutlineFill::Triangulate(const Indices& triangles) {
    System::List<Vector3>& projected = Projected();
    const int32_t n = projected.get_Count();
    if (n < 3) return triangles;
    const ScriptRef<ScriptArrayOf<int32_t>> order = ScriptArrayOf<int32_t>::Create(n);
    const bool counterClockwise = GetSignedArea() > 0;
    for (int32_t i = 0; i < n; ++i) (*order)[i] = counterClockwise ? i : n - 1 - i;
    int32_t nv = n, attempts = 2 * nv, v = nv - 1;
    while (nv > 2) {
        // No ear in 2 x nv tries: a self-crossing outline keeps the triangles found so far.
        if (attempts-- <= 0) return triangles;
        int32_t u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int32_t w = v + 1;
        if (w >= nv) w = 0;
        if (!IsEar(u, v, w, nv, order)) continue;
        triangles->Add((*order)[w]);
        triangles->Add((*order)[v]);
        triangles->Add((*order)[u]);
        for (int32_t s = v, t = v + 1; t < nv; ++s, ++t) (*order)[s] = (*order)[t];
        --nv;
        attempts = 2 * nv;
    }
    return triangles;
}

float MeshDeformOutlineFill::GetSignedArea() {
    System::List<Vector3>& projected = Projected();
    const int32_t n = projected.get_Count();
    float sum = 0;
    for (int32_t p = n - 1, q = 0; q < n; p = q++) {
        const Vector3 a = projected.get_Item(p), b = projected.get_Item(q);
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5f;
}

bool MeshDeformOutlineFill::IsEar(int32_t u, int32_t v, int32_t w, int32_t n, const ScriptRef<ScriptArrayOf<int32_t>>& order) {
    System::List<Vector3>& projected = Projected();
    const Vector2 a = Flat(projected.get_Item((*order)[u])), b = Flat(projected.get_Item((*order)[v])),
                  c = Flat(projected.get_Item((*order)[w]));
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 1.1754944e-38f) return false;
    for (int32_t p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (IsInsideTriangle(a, b, c, Flat(projected.get_Item((*order)[p])))) return false;
    }
    return true;
}

bool MeshDeformOutlineFill::IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 && Cross(b - a, p - a) >= 0;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformOutlineFill, MeshKit::kMeshKitImage, "", "MeshDeformOutlineFill") {
    c.field(ORVEX_FIELD(Public, projectedPoints))
     .method(ORVEX_STATIC_METHOD(Public, SampleOutline), {"shape", "spline", "step", "vertices", "uvs", "triangles", "offset", "size"})
     .method(ORVEX_STATIC_METHOD(Public, Triangulate), {"triangles"}).method(ORVEX_STATIC_METHOD(Public, GetSignedArea))
     .method(ORVEX_STATIC_METHOD(Public, IsEar), {"u", "v", "w", "n", "order"})
     .method(ORVEX_STATIC_METHOD(Public, IsInsideTriangle), {"a", "b", "c", "p"});
}
