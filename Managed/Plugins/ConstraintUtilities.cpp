/*
 * Turns a transform towards a rotation by one of three rules, and flattens a transform's Euler
 * angles to a single axis. Both helpers are static and keep nothing between calls: they read the
 * transform, compute a new rotation and write it back, so continuous motion needs a call every
 * frame.
 */
#include "Managed/Plugins/ConstraintUtilities.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// The Euler angles with only one component (0 x, 1 y, 2 z) kept.
Vector3 KeepComponent(Vector3 angles, int component) {
    return Vector3(component == 0 ? angles.x : 0.0f, component == 1 ? angles.y : 0.0f, component == 2 ? angles.z : 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Time;

void ConstraintUtilities::InterpolateRotationTo(const ScriptRef<OrvexEngine::Transform>& transform, Quaternion to,
                                                RotationInterpolation interpolation, float speed) {
    const Quaternion from = transform->get_rotation();
    const float dt = Time::get_deltaTime();
    // A value outside the three cases leaves the identity in place, and that is what gets written
    // to the transform.
    Quaternion result = Quaternion::get_identity();
    switch (interpolation) {
        // The fraction applies to what is left of the turn: speed 5 in a frame of 0.02 s covers
        // about a tenth of it, so the motion slows as it nears the target.
        case RotationInterpolation::Linear: result = Quaternion::Lerp(from, to, dt * speed); break;
        case RotationInterpolation::Spherical: result = Quaternion::Slerp(from, to, dt * speed); break;
        case RotationInterpolation::ConstantSpeed:
            // No frame time enters here: speed 2 at a time scale of 0.5 turns at most 1 degree per
            // call.
            result = Quaternion::RotateTowards(from, to, speed * Time::get_timeScale());
            break;
    }
    transform->set_rotation(result);
}

void ConstraintUtilities::ApplyRotationAxes(const ScriptRef<OrvexEngine::Transform>& transform, RotationAxes axes) {
    using ORVEX_FILE_ID::KeepComponent;
    // The subtractions below map each group onto component 0 to 2: WorldY is 2 and gives 1 (y),
    // LocalZ is 6 and gives 2 (z). All is 0, falls in neither range and leaves the rotation
    // untouched.
    const int32_t value = static_cast<int32_t>(axes);
    if (value >= static_cast<int32_t>(RotationAxes::WorldX) && value <= static_cast<int32_t>(RotationAxes::WorldZ))
        transform->set_eulerAngles(KeepComponent(transform->get_eulerAngles(), value - 1));
    else if (value >= static_cast<int32_t>(RotationAxes::LocalX) && value <= static_cast<int32_t>(RotationAxes::LocalZ))
        transform->set_localEulerAngles(KeepComponent(transform->get_localEulerAngles(), value - 4));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ConstraintUtilities::RotationInterpolation, Plugins::kPluginsImage, "", "RotationInterpolation") {
    c.nestedIn<Plugins::ConstraintUtilities>().constant("Linear", 0).constant("Spherical", 1).constant("ConstantSpeed", 2);
}
ORVEX_REGISTER(Plugins::ConstraintUtilities::RotationAxes, Plugins::kPluginsImage, "", "RotationAxes") {
    c.nestedIn<Plugins::ConstraintUtilities>().constant("All", 0).constant("WorldX", 1).constant("WorldY", 2)
     .constant("WorldZ", 3).constant("LocalX", 4).constant("LocalY", 5).constant("LocalZ", 6);
}
ORVEX_REGISTER(Plugins::ConstraintUtilities, Plugins::kPluginsImage, "", "ConstraintUtilities") {
    c.method(ORVEX_STATIC_METHOD(Public, InterpolateRotationTo), {"xform", "rot", "interpolation", "speed"})
     .method(ORVEX_STATIC_METHOD(Public, ApplyRotationAxes), {"xform", "axes"});
}
