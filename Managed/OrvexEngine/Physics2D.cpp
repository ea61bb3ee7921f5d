/*
 * Forwards a script's 2-D ray query to the engine in two steps: the public method takes the ray by
 * value, and the private one hands over that copy's address together with the raw result array.
 * The hits come back in the caller's own array, and the return value is their count.
 */
#include "Managed/OrvexEngine/Physics2D.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

int32_t Physics2D::GetRayIntersectionNonAlloc(Ray ray, const ScriptRef<ScriptArrayOf<RaycastHit2D>>& results, float distance,
                                              int32_t layerMask) {
    return INTERNAL_CALL_GetRayIntersectionNonAlloc(ray, results, distance, layerMask);
}
int32_t Physics2D::INTERNAL_CALL_GetRayIntersectionNonAlloc(Ray& ray, const ScriptRef<ScriptArrayOf<RaycastHit2D>>& results,
                                                            float distance, int32_t layerMask) {
    // A null results reference goes on as a null array pointer; the test has to come first because
    // Array() is a member call on the referenced object.
    return ORVEX_ICALL("OrvexEngine.Physics2D::INTERNAL_CALL_GetRayIntersectionNonAlloc",
                       int32_t(Ray*, ScriptArray*, float, int32_t))(&ray, results ? results->Array() : nullptr, distance,
                                                                     layerMask);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Physics2D, kEngineImage, "OrvexEngine", "Physics2D") {
    c.method(ORVEX_STATIC_METHOD(Public, GetRayIntersectionNonAlloc), {"ray", "results", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_GetRayIntersectionNonAlloc), {"ray", "results", "distance", "layerMask"});
}
