/*
 * Finds where a ray meets an infinite plane by solving dot(normal, origin + t * direction) +
 * distance = 0 for t, and registers the plane for scripts.
 */
#include "Managed/OrvexEngine/Plane.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

bool Plane::Raycast(Ray ray, float& enter) const {
    const float a = Vector3::Dot(ray.m_Direction, m_Normal);
    // For normal (0,1,0), distance -2, origin (0,5,0) and direction (0,-1,0), num is -5 + 2 = -3
    // and a is -1, so enter is 3.
    const float num = ToSingle(-double(Vector3::Dot(ray.m_Origin, m_Normal)) - m_Distance);
    // A ray nearly parallel to the plane has a close to 0, which the division below can't take.
    if (Mathf::Approximately(a, 0)) {
        enter = 0;
        return false;
    }
    enter = num / a;
    return enter > 0;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Plane, kEngineImage, "OrvexEngine", "Plane") {
    c.field(ORVEX_FIELD(Private, m_Normal)).field(ORVEX_FIELD(Private, m_Distance))
     .method(ORVEX_METHOD(Public, get_normal)).method(ORVEX_METHOD(Public, set_normal), {"value"})
     .method(ORVEX_METHOD(Public, get_distance)).method(ORVEX_METHOD(Public, set_distance), {"value"})
     .method(ORVEX_METHOD(Public, Raycast), {"ray", "enter"});
}
