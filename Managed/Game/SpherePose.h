// The pose of a keyboard rig on the surface of a small sphere round its parent's origin, shared by
// the ship and its bullets: an orientation says where, a heading which way it points.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Transform; }

namespace Game::SpherePose {

// The axis that a heading in radians points along, in the plane.
OrvexEngine::Vector3 AxisOf(float heading);
// Moves `a` and `b` degrees per second about the axis and about the axis turned a quarter.
OrvexEngine::Quaternion Moved(OrvexEngine::Quaternion orientation, OrvexEngine::Vector3 axis, float a, float b);
void Apply(const ScriptRef<OrvexEngine::Transform>& transform, OrvexEngine::Quaternion orientation, OrvexEngine::Vector3 axis,
           float radius);

}  // namespace Game::SpherePose
