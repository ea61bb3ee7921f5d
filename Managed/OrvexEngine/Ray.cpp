/*
 * Computes points along a ray and formats it as text, then registers the type with the script
 * runtime. Both work on the stored origin and direction, one axis at a time.
 */
#include "Managed/OrvexEngine/Ray.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// Origin 2, direction 0.5 and distance 4 give 4. Negative zero also equals 0 and takes the first
// branch; a negative distance gives a point behind the origin.
float Along(float origin, float direction, float distance) { return direction == 0 ? origin : origin + direction * distance; }
}}  // namespace ::ORVEX_FILE_ID

Vector3 Ray::GetPoint(float distance) const {
    using ORVEX_FILE_ID::Along;
    return {Along(m_Origin.x, m_Direction.x, distance), Along(m_Origin.y, m_Direction.y, distance),
            Along(m_Origin.z, m_Direction.z, distance)};
}

// One decimal is kept, so a direction component of 0.04 prints as 0.0: the text cannot restore the
// ray.
ScriptRef<ScriptString> Ray::ToString() const {
    return FormatComponents("Origin: ({0:F1}, {1:F1}, {2:F1}), Dir: ({3:F1}, {4:F1}, {5:F1})"_s,
                            {m_Origin.x, m_Origin.y, m_Origin.z, m_Direction.x, m_Direction.y, m_Direction.z});
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Ray, kEngineImage, "OrvexEngine", "Ray") {
    c.field(ORVEX_FIELD(Private, m_Origin)).field(ORVEX_FIELD(Private, m_Direction))
     .method(ORVEX_METHOD(Public, get_origin)).method(ORVEX_METHOD(Public, set_origin), {"value"})
     .method(ORVEX_METHOD(Public, get_direction)).method(ORVEX_METHOD(Public, set_direction), {"value"})
     .method(ORVEX_METHOD(Public, GetPoint), {"distance"}).method(ORVEX_METHOD(Public, ToString));
}
