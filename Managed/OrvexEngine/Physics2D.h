// The 2-D physics scene as scripts query it: the 2-D colliders a 3-D ray passes through.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Physics2DClasses.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class Physics2D final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Physics2D);
public:
    // Writes from index 0 up to the array's length, never growing it; returns the number written.
    static int32_t GetRayIntersectionNonAlloc(Ray ray, const ScriptRef<ScriptArrayOf<RaycastHit2D>>& results, float distance,
                                              int32_t layerMask);

private:
    static int32_t INTERNAL_CALL_GetRayIntersectionNonAlloc(Ray& ray, const ScriptRef<ScriptArrayOf<RaycastHit2D>>& results,
                                                            float distance, int32_t layerMask);
};

}  // namespace OrvexEngine
