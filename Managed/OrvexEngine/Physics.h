// The 3-D physics scene as scripts query it: gravity, ray casts and tests, every hit along a
// ray, line tests, sphere and capsule casts, and sphere overlaps. Overloads without a distance
// take infinity; without a mask, every layer but layer 2.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class Physics final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Physics);
public:
    static constexpr int32_t kDefaultRaycastLayers = -5;

    static void INTERNAL_get_gravity(Vector3& value);
    static Vector3 get_gravity();
    // True when anything on the mask lies along the ray within the distance.
    static bool Raycast(Vector3 origin, Vector3 direction, float distance, int32_t layerMask);
    // The closest hit into hitInfo.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance, int32_t layerMask);
    static bool Raycast(Ray ray, RaycastHit& hitInfo, float distance);
    static bool Raycast(Ray ray, RaycastHit& hitInfo);
    static bool Raycast(Ray ray, RaycastHit& hitInfo, float distance, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<RaycastHit>> RaycastAll(Ray ray, float distance, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<RaycastHit>> RaycastAll(Vector3 origin, Vector3 direction, float distance, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<RaycastHit>> RaycastAll(Ray ray);
    // False from a point to itself.
    static bool Linecast(Vector3 start, Vector3 end, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<ScriptRef<Collider>>> OverlapSphere(Vector3 position, float radius, int32_t layerMask);
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                            float distance, int32_t layerMask);
    // A capsule cast whose two ends are the origin.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float distance,
                           int32_t layerMask);
    static bool CheckSphere(Vector3 position, float radius, int32_t layerMask);

private:
    static bool Internal_Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance, int32_t layerMask);
    static bool INTERNAL_CALL_Internal_Raycast(Vector3& origin, Vector3& direction, RaycastHit& hitInfo, float distance,
                                               int32_t layerMask);
    static bool Internal_CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                                     float distance, int32_t layerMask);
    static bool INTERNAL_CALL_Internal_CapsuleCast(Vector3& point1, Vector3& point2, float radius, Vector3& direction,
                                                   RaycastHit& hitInfo, float distance, int32_t layerMask);
    static bool Internal_RaycastTest(Vector3 origin, Vector3 direction, float distance, int32_t layerMask);
    static bool INTERNAL_CALL_Internal_RaycastTest(Vector3& origin, Vector3& direction, float distance, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<RaycastHit>> INTERNAL_CALL_RaycastAll(Vector3& origin, Vector3& direction, float distance,
                                                                        int32_t layerMask);
    static ScriptRef<ScriptArrayOf<ScriptRef<Collider>>> INTERNAL_CALL_OverlapSphere(Vector3& position, float radius,
                                                                                     int32_t layerMask);
    static bool INTERNAL_CALL_CheckSphere(Vector3& position, float radius, int32_t layerMask);
};

}  // namespace OrvexEngine
