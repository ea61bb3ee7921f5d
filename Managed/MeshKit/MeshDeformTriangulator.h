// Fills a closed 3-D outline with triangles: the outline is projected onto the axis plane of its
// two widest extents and clipped ear by ear. Not re-entrant: the projection is one shared list.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class MeshDeformTriangulator final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformTriangulator);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Indices = ScriptRef<System::List<int32_t>>;

    // The projected outline: the two kept coordinates, then 0.
    static inline ScriptRef<System::List<Vector3>> points;

    // Clears `indices` and fills it with three outline indices per triangle; a repeated closing
    // point is dropped.
    static Indices Triangulate(const ScriptRef<ScriptArrayOf<Vector3>>& outline, Indices& indices);
    static Indices TriangulatePoints(const Indices& indices);
    static float Area();
    static bool IsEar(int32_t u, int32_t v, int32_t w, int32_t n, const ScriptRef<ScriptArrayOf<int32_t>>& order);
    static bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p);

private:
    static System::List<Vector3>& Points();
};

}  // namespace MeshKit
