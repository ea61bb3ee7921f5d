// Turns one spline of a shape into the front face of a filled mesh: even samples, projected on
// the plane where the outline is flattest, triangulated by ear clipping.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformShape;
class MeshDeformSpline;

class MeshDeformOutlineFill final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformOutlineFill);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Indices = ScriptRef<System::List<int32_t>>;

    // x and y in the chosen plane, z the sample's distance along the spline.
    static inline ScriptRef<System::List<Vector3>> projectedPoints;

    // A spline without points or without length, or a step that does not advance, gives no samples.
    static Indices SampleOutline(const ScriptRef<MeshDeformShape>& shape, const ScriptRef<MeshDeformSpline>& spline, float step,
                                 ScriptRef<System::List<Vector3>>& vertices, ScriptRef<System::List<Vector2>>& uvs, Indices& triangles,
                                 Vector3 offset, Vector3& size);
    static Indices Triangulate(const Indices& triangles);
    static float GetSignedArea();
    static bool IsEar(int32_t u, int32_t v, int32_t w, int32_t n, const ScriptRef<ScriptArrayOf<int32_t>>& order);
    static bool IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p);

private:
    static System::List<Vector3>& Projected();
};

}  // namespace MeshKit
