// Frustum planes of a camera or a matrix and the box-against-planes test.
#pragma once
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Camera;

class GeometryUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GeometryUtility);
public:
    void ctor() {}
    // The planes of the camera's projection times its world-to-camera matrix.
    static ScriptRef<ScriptArrayOf<Plane>> CalculateFrustumPlanes(const ScriptRef<Camera>& camera);
    // Six new planes: left, right, bottom, top, near, far.
    static ScriptRef<ScriptArrayOf<Plane>> CalculateFrustumPlanes(Matrix4x4 worldToProjectionMatrix);
    // The array must hold six planes at least (IndexOutOfRangeException, else ArgumentNullException).
    static void Internal_ExtractPlanes(const ScriptRef<ScriptArrayOf<Plane>>& planes, Matrix4x4 worldToProjectionMatrix);
    // False when the box lies wholly on the negative side of any plane; every plane is tested.
    static bool TestPlanesAABB(const ScriptRef<ScriptArrayOf<Plane>>& planes, Bounds bounds);
};

}  // namespace OrvexEngine
