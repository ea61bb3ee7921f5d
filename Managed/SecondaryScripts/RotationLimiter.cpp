/*
 * Records the two limit rotations once, then checks the chosen Euler angle against them in each
 * late update. prepare must run before limit, which relies on the cached transform, the unit axis
 * and the span. Both reach the chosen component through the same helper, so one axis number drives
 * the whole calculation.
 */
#include "Managed/SecondaryScripts/RotationLimiter.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

namespace { namespace ORVEX_FILE_ID {

// The axis component of a vector; an axis outside 0..2 reads and writes nothing.
float* Component(OrvexEngine::Vector3& v, int32_t axis) {
    switch (axis) {
        case 0: return &v.x;
        case 1: return &v.y;
        case 2: return &v.z;
        // On null, prepare leaves axisVector at zero and limit returns without touching the
        // rotation.
        default: return nullptr;
    }
}

}}  // namespace ::ORVEX_FILE_ID

void RotationLimiter::prepare() {
    cachedTransform = get_transform();
    axisVector = OrvexEngine::Vector3(0, 0, 0);
    if (float* unit = ORVEX_FILE_ID::Component(axisVector, axis)) *unit = 1;
    // The limits are relative to the rotation at this moment, so calling prepare again later moves
    // the permitted range.
    const OrvexEngine::Quaternion start = cachedTransform->get_localRotation();
    minRotation = start * OrvexEngine::Quaternion::AngleAxis(minAngle, axisVector);
    maxRotation = start * OrvexEngine::Quaternion::AngleAxis(maxAngle, axisVector);
    span = maxAngle - minAngle;
}

void RotationLimiter::limit() {
    OrvexEngine::Vector3 euler = cachedTransform->get_localRotation().get_eulerAngles();
    float* angle = ORVEX_FILE_ID::Component(euler, axis);
    if (!angle) return;
    const OrvexEngine::Quaternion r = OrvexEngine::Quaternion::AngleAxis(*angle, axisVector);
    const float toMin = OrvexEngine::Quaternion::Angle(r, minRotation);
    const float toMax = OrvexEngine::Quaternion::Angle(r, maxRotation);
    // Between the limits, neither is further away than the span. With an unrotated start, limits
    // -30 and 40 give a span of 70; an angle of 60 is 90 from the minimum and 20 from the maximum,
    // so it is out of range.
    if (!(span < toMin || span < toMax)) return;
    // The nearer limit wins, and a tie goes to the minimum.
    OrvexEngine::Vector3 limitEuler = (toMax < toMin ? maxRotation : minRotation).get_eulerAngles();
    *angle = *ORVEX_FILE_ID::Component(limitEuler, axis);
    // Only the limited component was replaced; the other two angles go back as they were read.
    cachedTransform->set_localEulerAngles(euler);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::RotationLimiter, SecondaryGame::kSecondaryScriptsImage, "", "RotationLimiter") {
    c.field(ORVEX_FIELD(Public, cachedTransform)).field(ORVEX_FIELD(Public, axis))
     .field(ORVEX_FIELD(Public, minAngle)).field(ORVEX_FIELD(Public, maxAngle))
     .field(ORVEX_FIELD(Public, axisVector)).field(ORVEX_FIELD(Public, minRotation))
     .field(ORVEX_FIELD(Public, maxRotation)).field(ORVEX_FIELD(Public, span))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, prepare)).method(ORVEX_METHOD(Public, limit))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, LateUpdate));
}
