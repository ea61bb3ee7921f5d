/*
 * Pose maths without state of its own: a heading becomes an axis, the axis steers the orientation,
 * and both place the transform.
 */
#include "Managed/Game/SpherePose.h"

#include <cmath>

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"

namespace Game::SpherePose {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// Heading 0 gives (0, 1, 0); a quarter turn, pi/2, gives (1, 0, 0).
Vector3 AxisOf(float heading) { return Vector3(std::sin(heading), std::cos(heading), 0.0f); }

Quaternion Moved(Quaternion orientation, Vector3 axis, float a, float b) {
    const float frame = OrvexEngine::Time::get_deltaTime();
    const Vector3 across(-axis.y, axis.x, 0.0f);
    // Multiplying on the right applies both turns in the orientation's own frame.
    return orientation * Quaternion::AngleAxis(a * frame, axis) * Quaternion::AngleAxis(b * frame, across);
}

void Apply(const ScriptRef<OrvexEngine::Transform>& transform, Quaternion orientation, Vector3 axis, float radius) {
    const Vector3 forward(0, 0, 1);
    transform->set_localPosition(orientation * forward * radius);
    transform->set_rotation(orientation * Quaternion::LookRotation(axis, forward));
}

}  // namespace Game::SpherePose
