// Ear clipping of a flat outline, shared by the kit's outline fill and its triangulator: the
// points' x and y are the plane coordinates, the remaining polygon is walked counter-clockwise,
// and each clipped triangle is written corner w, v, u.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit::EarClipping {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Points = System::List<Vector3>;

// The two axes kept for the projection, in axis order: the one of smallest extent is dropped,
// ties going to z, and between x and y to y.
void KeptAxes(Vector3 size, int32_t& first, int32_t& second);
// Triangles of the outline appended to `indices`; an outline the clipping cannot finish keeps
// the triangles found before its tries ran out.
void Triangulate(Points& points, System::List<int32_t>& indices);
float SignedArea(Points& points);
bool IsEar(Points& points, int32_t u, int32_t v, int32_t w, int32_t n, ScriptArrayOf<int32_t>& order);
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p);

}  // namespace MeshKit::EarClipping
