/*
 * Samples a spline at even steps, records each sample both as a 3D vertex and as a flattened
 * point, and passes the flattened points to the ear clipping code for triangles. The flattened
 * points sit in one static list shared by the whole class. Triangulate, GetSignedArea and IsEar
 * read that list, so they work on the outline sampled last, and a new SampleOutline call replaces
 * it.
 */
#include "Managed/MeshKit/MeshDeformOutlineFill.h"

#include "Managed/MeshKit/EarClipping.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

// Creates the shared list on first use, and again if the public field has been set to null.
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
    // Cleared before the early returns, so a rejected spline does not leave the previous outline
    // behind. The vertices and uvs are appended to without clearing, so a projected index matches
    // a vertex index only if the vertex list came in empty.
    projected.Clear();
    const int32_t count = spline->points->get_Count();
    // Leaves size untouched, whereas the later return for an unusable step comes after size is
    // set.
    if (count == 0) return triangles;
    Vector3 min = spline->points->get_Item(0)->position, max = min;
    for (int32_t i = 1; i < count; ++i) {
        const Vector3 p = spline->points->get_Item(i)->position;
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    size = max - min;
    // The dropped axis is the one of smallest extent.
    int32_t first = 0, second = 0;
    EarClipping::KeptAxes(size, first, second);
    const float length = spline->length;
    float dt = length / (length / step);
    // A step longer than the spline is cut to its length and yields the single sample at t = 0.
    if (length < dt) dt = length;
    // A step that does not advance would sample forever.
    if (!(dt > 0)) return triangles;
    int32_t hint = -1;
    // The end itself is left out, so a closed outline does not repeat its first point. Length 10
    // with step 2.5 samples at 0, 2.5, 5 and 7.5.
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
    EarClipping::Triangulate(Projected(), *triangles);
    return triangles;
}

float MeshDeformOutlineFill::GetSignedArea() { return EarClipping::SignedArea(Projected()); }

bool MeshDeformOutlineFill::IsEar(int32_t u, int32_t v, int32_t w, int32_t n, const ScriptRef<ScriptArrayOf<int32_t>>& order) {
    return EarClipping::IsEar(Projected(), u, v, w, n, *order);
}

bool MeshDeformOutlineFill::IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) { return EarClipping::InsideTriangle(a, b, c, p); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformOutlineFill, MeshKit::kMeshKitImage, "", "MeshDeformOutlineFill") {
    c.field(ORVEX_FIELD(Public, projectedPoints))
     .method(ORVEX_STATIC_METHOD(Public, SampleOutline), {"shape", "spline", "step", "vertices", "uvs", "triangles", "offset", "size"})
     .method(ORVEX_STATIC_METHOD(Public, Triangulate), {"triangles"}).method(ORVEX_STATIC_METHOD(Public, GetSignedArea))
     .method(ORVEX_STATIC_METHOD(Public, IsEar), {"u", "v", "w", "n", "order"})
     .method(ORVEX_STATIC_METHOD(Public, IsInsideTriangle), {"a", "b", "c", "p"});
}
