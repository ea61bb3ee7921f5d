/*
 * Turns a 3-D outline into triangle indices by flattening it into one shared list and handing that
 * list to EarClipping. Triangulate refills the list; the other methods, except the plain triangle
 * test, work on whatever it last held. Calls must therefore not overlap, and a caller may also
 * fill the public list itself before using them.
 */
#include "Managed/MeshKit/MeshDeformTriangulator.h"

#include "Managed/MeshKit/EarClipping.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

// Created on first use, then reused by all later calls.
System::List<OrvexEngine::Vector3>& MeshDeformTriangulator::Points() {
    if (!points) points = New<System::List<Vector3>>();
    return *points;
}

MeshDeformTriangulator::Indices MeshDeformTriangulator::Triangulate(const ScriptRef<ScriptArrayOf<Vector3>>& outline, Indices& indices) {
    indices->Clear();
    System::List<Vector3>& projected = Points();
    projected.Clear();
    ScriptArrayOf<Vector3>& o = *outline;
    int32_t n = outline->GetLength();
    if (n == 0) return indices;
    // A square given as 5 points with the first repeated becomes n = 4. A single point equals
    // itself, so n becomes 0 and nothing is projected.
    if (o[0] == o[n - 1]) --n;
    Vector3 min = o[0], max = o[0];
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t axis = 0; axis < 3; ++axis) {
            const float c = o[i].get_Item(axis);
            if (c < min.get_Item(axis)) min.set_Item(axis, c);
            if (c > max.get_Item(axis)) max.set_Item(axis, c);
        }
    }
    int32_t first = 0, second = 0;
    // For extents of 4, 0 and 3 the flat y axis is dropped and x and z are kept.
    EarClipping::KeptAxes(max - min, first, second);
    // Points are added in outline order, so an index into the flat list is also an index into the
    // outline.
    for (int32_t i = 0; i < n; ++i) projected.Add(Vector3(o[i].get_Item(first), o[i].get_Item(second), 0));
    return TriangulatePoints(indices);
}

// Does not clear the indices itself, unlike Triangulate.
MeshDeformTriangulator::Indices MeshDeformTriangulator::TriangulatePoints(const Indices& indices) {
    EarClipping::Triangulate(Points(), *indices);
    return indices;
}

float MeshDeformTriangulator::Area() { return EarClipping::SignedArea(Points()); }

bool MeshDeformTriangulator::IsEar(int32_t u, int32_t v, int32_t w, int32_t n, const ScriptRef<ScriptArrayOf<int32_t>>& order) {
    return EarClipping::IsEar(Points(), u, v, w, n, *order);
}

bool MeshDeformTriangulator::InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) { return EarClipping::InsideTriangle(a, b, c, p); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformTriangulator, MeshKit::kMeshKitImage, "", "MeshDeformTriangulator") {
    c.field(ORVEX_FIELD(Public, points))
     .method(ORVEX_STATIC_METHOD(Public, Triangulate), {"outline", "indices"})
     .method(ORVEX_STATIC_METHOD(Public, TriangulatePoints), {"indices"}).method(ORVEX_STATIC_METHOD(Public, Area))
     .method(ORVEX_STATIC_METHOD(Public, IsEar), {"u", "v", "w", "n", "order"})
     .method(ORVEX_STATIC_METHOD(Public, InsideTriangle), {"a", "b", "c", "p"});
}
