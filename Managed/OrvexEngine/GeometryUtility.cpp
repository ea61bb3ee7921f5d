/*
 * Computes frustum planes and tests a box against them, leaving the arithmetic to internal calls.
 * The camera overload builds a matrix and passes it to the matrix overload, which allocates the
 * array and has it filled. That array can then go straight into TestPlanesAABB.
 */
#include "Managed/OrvexEngine/GeometryUtility.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// The internal calls take an untyped array pointer. The cast changes the static type alone, and a
// null reference stays null.
ScriptArray* ArrayOf(const ScriptRef<ScriptArrayOf<Plane>>& planes) { return reinterpret_cast<ScriptArray*>(planes.Get()); }
}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptArrayOf<Plane>> GeometryUtility::CalculateFrustumPlanes(const ScriptRef<Camera>& camera) {
    // Projection stands on the left, so world points are taken to camera space first; matrix
    // products do not commute, and swapping the factors would give wrong planes.
    return CalculateFrustumPlanes(camera->get_projectionMatrix() * camera->get_worldToCameraMatrix());
}

ScriptRef<ScriptArrayOf<Plane>> GeometryUtility::CalculateFrustumPlanes(Matrix4x4 worldToProjectionMatrix) {
    // Extraction writes into an existing array, so the six slots must be allocated before the
    // call.
    auto planes = ScriptArrayOf<Plane>::Create(6);
    Internal_ExtractPlanes(planes, worldToProjectionMatrix);
    return planes;
}

void GeometryUtility::Internal_ExtractPlanes(const ScriptRef<ScriptArrayOf<Plane>>& planes, Matrix4x4 worldToProjectionMatrix) {
    // Points at the by-value parameter, a local copy that lives until this method returns.
    ORVEX_ICALL("OrvexEngine.GeometryUtility::INTERNAL_CALL_Internal_ExtractPlanes", void(ScriptArray*, Matrix4x4*))(
        ORVEX_FILE_ID::ArrayOf(planes), &worldToProjectionMatrix);
}

bool GeometryUtility::TestPlanesAABB(const ScriptRef<ScriptArrayOf<Plane>>& planes, Bounds bounds) {
    return ORVEX_ICALL("OrvexEngine.GeometryUtility::INTERNAL_CALL_TestPlanesAABB", bool(ScriptArray*, Bounds*))(
        ORVEX_FILE_ID::ArrayOf(planes), &bounds);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GeometryUtility, kEngineImage, "OrvexEngine", "GeometryUtility") {
    using namespace OrvexEngine;
    // CalculateFrustumPlanes is overloaded, so each entry spells out its signature to pick one.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_OVERLOAD(Public, CalculateFrustumPlanes, ScriptRef<ScriptArrayOf<Plane>>(const ScriptRef<Camera>&)), {"camera"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CalculateFrustumPlanes, ScriptRef<ScriptArrayOf<Plane>>(Matrix4x4)), {"worldToProjectionMatrix"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_ExtractPlanes), {"planes", "worldToProjectionMatrix"})
     .method(ORVEX_STATIC_METHOD(Public, TestPlanesAABB), {"planes", "bounds"});
}
