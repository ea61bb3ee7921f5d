/*
 * Answers physics queries for scripts: rays, lines, swept capsules and spheres, and overlap tests,
 * along with the current gravity. The public overloads fill in a missing distance or layer mask,
 * split a ray into origin and direction, and reduce some shapes to others. Most queries then pass
 * through a private layer that takes vectors by reference and hands their addresses to the engine.
 * Nothing is stored between calls, and the results are the engine's own, passed on unchanged.
 */
#include "Managed/OrvexEngine/Physics.h"

#include <limits>

#include "Managed/OrvexEngine/Collider.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The distance used by the overloads that take none, so that they set no finite limit on the
// length of the cast.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using ORVEX_FILE_ID::kInfinity;

void Physics::INTERNAL_get_gravity(Vector3& value) { ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_get_gravity", void(Vector3*))(&value); }
// Returns a copy: changing the returned vector does not change the engine's gravity. The local is
// zeroed first and then filled through the reference.
Vector3 Physics::get_gravity() {
    Vector3 value{};
    INTERNAL_get_gravity(value);
    return value;
}

// The vectors arrive by value and are named parameters here, so they can bind to the non-const
// references of the next call, and a write through those would stay in these copies. hitInfo is a
// reference all the way from the public method, so the engine fills the caller's own record.
bool Physics::Internal_Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance, int32_t layerMask) {
    return INTERNAL_CALL_Internal_Raycast(origin, direction, hitInfo, distance, layerMask);
}
// The last step before the engine: references become pointers, while distance and mask go by
// value.
bool Physics::INTERNAL_CALL_Internal_Raycast(Vector3& origin, Vector3& direction, RaycastHit& hitInfo, float distance,
                                             int32_t layerMask) {
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_Raycast",
                       bool(Vector3*, Vector3*, RaycastHit*, float, int32_t))(&origin, &direction, &hitInfo, distance, layerMask);
}
// Serves both the capsule and the sphere cast, which differ only in the two end points they pass.
bool Physics::Internal_CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                                   float distance, int32_t layerMask) {
    return INTERNAL_CALL_Internal_CapsuleCast(point1, point2, radius, direction, hitInfo, distance, layerMask);
}
bool Physics::INTERNAL_CALL_Internal_CapsuleCast(Vector3& point1, Vector3& point2, float radius, Vector3& direction,
                                                 RaycastHit& hitInfo, float distance, int32_t layerMask) {
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_CapsuleCast",
                       bool(Vector3*, Vector3*, float, Vector3*, RaycastHit*, float, int32_t))(
        &point1, &point2, radius, &direction, &hitInfo, distance, layerMask);
}
// The variant without a hit record, for callers that need only a yes or no. The Raycast overload
// without hitInfo ends here, and so does Linecast.
bool Physics::Internal_RaycastTest(Vector3 origin, Vector3 direction, float distance, int32_t layerMask) {
    return INTERNAL_CALL_Internal_RaycastTest(origin, direction, distance, layerMask);
}
bool Physics::INTERNAL_CALL_Internal_RaycastTest(Vector3& origin, Vector3& direction, float distance, int32_t layerMask) {
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_RaycastTest", bool(Vector3*, Vector3*, float, int32_t))(
        &origin, &direction, distance, layerMask);
}

// The only Raycast without a hit record. The third argument tells it apart from the other
// four-argument form on vectors: a float selects this one, a RaycastHit the one below.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float distance, int32_t layerMask) {
    return Internal_RaycastTest(origin, direction, distance, layerMask);
}
// The shorter forms with a hit record add kDefaultRaycastLayers, and infinity where no distance is
// given, then call the five-argument form. The defaults are therefore applied before the common
// path begins.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance) {
    return Raycast(origin, direction, hitInfo, distance, kDefaultRaycastLayers);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo) {
    return Raycast(origin, direction, hitInfo, kInfinity, kDefaultRaycastLayers);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance, int32_t layerMask) {
    return Internal_Raycast(origin, direction, hitInfo, distance, layerMask);
}
bool Physics::Raycast(Ray ray, RaycastHit& hitInfo, float distance) { return Raycast(ray, hitInfo, distance, kDefaultRaycastLayers); }
bool Physics::Raycast(Ray ray, RaycastHit& hitInfo) { return Raycast(ray, hitInfo, kInfinity, kDefaultRaycastLayers); }
// The two shorter ray forms end here, where the ray is taken apart. From this point a ray cast
// follows the same path as one given by origin and direction.
bool Physics::Raycast(Ray ray, RaycastHit& hitInfo, float distance, int32_t layerMask) {
    return Raycast(ray.get_origin(), ray.get_direction(), hitInfo, distance, layerMask);
}

ScriptRef<ScriptArrayOf<RaycastHit>> Physics::RaycastAll(Ray ray, float distance, int32_t layerMask) {
    return RaycastAll(ray.get_origin(), ray.get_direction(), distance, layerMask);
}
// Returns an array of hits where Raycast fills a single record, so no hitInfo is passed.
ScriptRef<ScriptArrayOf<RaycastHit>> Physics::RaycastAll(Vector3 origin, Vector3 direction, float distance, int32_t layerMask) {
    return INTERNAL_CALL_RaycastAll(origin, direction, distance, layerMask);
}
ScriptRef<ScriptArrayOf<RaycastHit>> Physics::RaycastAll(Ray ray) {
    // Named locals are needed because the call takes non-const references, which cannot bind to
    // the temporaries the getters return. This form calls the private layer directly instead of
    // going through the overloads above.
    Vector3 origin = ray.get_origin(), direction = ray.get_direction();
    return INTERNAL_CALL_RaycastAll(origin, direction, kInfinity, kDefaultRaycastLayers);
}
ScriptRef<ScriptArrayOf<RaycastHit>> Physics::INTERNAL_CALL_RaycastAll(Vector3& origin, Vector3& direction, float distance,
                                                                      int32_t layerMask) {
    // The engine hands back an untyped script object, and FromObject wraps it as a typed array
    // reference. The element type is therefore fixed here, not by the signature of the internal
    // call.
    return ScriptRef<ScriptArrayOf<RaycastHit>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_RaycastAll", ScriptObject*(Vector3*, Vector3*, float, int32_t))(
            &origin, &direction, distance, layerMask));
}

// Turns a segment into a ray with a limited length. From (0,0,0) to (3,0,4) the direction is
// (3,0,4) and the distance 5, so the cast covers the segment and goes no further than its end. The
// direction is passed on without being normalized. If both points are equal, direction and
// distance are both zero.
bool Physics::Linecast(Vector3 start, Vector3 end, int32_t layerMask) {
    const Vector3 direction = end - start;
    return Raycast(start, direction, direction.get_magnitude(), layerMask);
}

// Takes no direction or distance, as nothing is swept: the query concerns one sphere at a fixed
// position. The elements are collider references, not hit records.
ScriptRef<ScriptArrayOf<ScriptRef<Collider>>> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask) {
    return INTERNAL_CALL_OverlapSphere(position, radius, layerMask);
}
ScriptRef<ScriptArrayOf<ScriptRef<Collider>>> Physics::INTERNAL_CALL_OverlapSphere(Vector3& position, float radius,
                                                                                   int32_t layerMask) {
    // Wrapped in the same way as the RaycastAll result, but with collider references as elements.
    return ScriptRef<ScriptArrayOf<ScriptRef<Collider>>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_OverlapSphere", ScriptObject*(Vector3*, float, int32_t))(
            &position, radius, layerMask));
}

// point1 and point2 are the two ends of the capsule's axis, and direction is the way it is swept.
// No defaults are added, so distance and mask must be given.
bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                          float distance, int32_t layerMask) {
    return Internal_CapsuleCast(point1, point2, radius, direction, hitInfo, distance, layerMask);
}
// A capsule whose two end points coincide is a sphere, so origin is passed twice and the capsule
// cast does the work. A change to the capsule path therefore affects sphere casts as well.
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float distance,
                         int32_t layerMask) {
    return Internal_CapsuleCast(origin, origin, radius, direction, hitInfo, distance, layerMask);
}

// Takes the same arguments as OverlapSphere but returns only a bool, which spares the caller an
// array when the colliders themselves do not matter.
bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask) {
    return INTERNAL_CALL_CheckSphere(position, radius, layerMask);
}
bool Physics::INTERNAL_CALL_CheckSphere(Vector3& position, float radius, int32_t layerMask) {
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_CheckSphere", bool(Vector3*, float, int32_t))(&position, radius,
                                                                                                        layerMask);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Physics, kEngineImage, "OrvexEngine", "Physics") {
    using OrvexEngine::Ray;
    using OrvexEngine::RaycastHit;
    using OrvexEngine::Vector3;
    using Hits = ScriptRef<ScriptArrayOf<RaycastHit>>;
    // The overloaded names are registered by full signature, since the name alone would be
    // ambiguous; the others need only the name. Parameter names are listed in declaration order
    // and must match the signature in number. Some entries spell the mask layermask and others
    // layerMask, although the C++ definitions use layerMask throughout, so these strings cannot be
    // derived from the code above. Gravity has no setter and is read-only for scripts.
    c.method(ORVEX_STATIC_METHOD(Private, INTERNAL_get_gravity), {"value"})
     .property("gravity", ORVEX_STATIC_METHOD(Public, get_gravity), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_Raycast), {"origin", "direction", "hitInfo", "distance", "layermask"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Internal_Raycast),
             {"origin", "direction", "hitInfo", "distance", "layermask"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_CapsuleCast),
             {"point1", "point2", "radius", "direction", "hitInfo", "distance", "layermask"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Internal_CapsuleCast),
             {"point1", "point2", "radius", "direction", "hitInfo", "distance", "layermask"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_RaycastTest), {"origin", "direction", "distance", "layermask"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Internal_RaycastTest), {"origin", "direction", "distance", "layermask"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Vector3, Vector3, float, int32_t)),
             {"origin", "direction", "distance", "layerMask"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Vector3, Vector3, RaycastHit&, float)),
             {"origin", "direction", "hitInfo", "distance"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Vector3, Vector3, RaycastHit&)), {"origin", "direction", "hitInfo"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Vector3, Vector3, RaycastHit&, float, int32_t)),
             {"origin", "direction", "hitInfo", "distance", "layerMask"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Ray, RaycastHit&, float)), {"ray", "hitInfo", "distance"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Ray, RaycastHit&)), {"ray", "hitInfo"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Raycast, bool(Ray, RaycastHit&, float, int32_t)),
             {"ray", "hitInfo", "distance", "layerMask"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RaycastAll, Hits(Ray, float, int32_t)), {"ray", "distance", "layerMask"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RaycastAll, Hits(Vector3, Vector3, float, int32_t)),
             {"origin", "direction", "distance", "layermask"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RaycastAll, Hits(Ray)), {"ray"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_RaycastAll), {"origin", "direction", "distance", "layermask"})
     .method(ORVEX_STATIC_METHOD(Public, Linecast), {"start", "end", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, OverlapSphere), {"position", "radius", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_OverlapSphere), {"position", "radius", "layermask"})
     .method(ORVEX_STATIC_METHOD(Public, CapsuleCast),
             {"point1", "point2", "radius", "direction", "hitInfo", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, SphereCast), {"origin", "radius", "direction", "hitInfo", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, CheckSphere), {"position", "radius", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_CheckSphere), {"position", "radius", "layerMask"});
}
