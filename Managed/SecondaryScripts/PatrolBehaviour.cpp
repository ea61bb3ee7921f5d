/*
 * Walks a motor along a waypoint path by writing its move and face directions every frame.
 * Enabling picks the nearest waypoint, Start registers the rig with the path, and destruction
 * removes it again. The current index and the direction form the patrol's state, and keepOnPath
 * brings the index back into range before it is used. Without a path these steps do nothing,
 * except that Start still caches the motor's transform.
 */
#include "Managed/SecondaryScripts/PatrolBehaviour.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Managed/SecondaryScripts/Waypoint.h"
#include "Managed/SecondaryScripts/WaypointPath.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The rig's root: the parent of the behaviour's own object.
ScriptRef<OrvexEngine::GameObject> RigRoot(SecondaryGame::PatrolBehaviour& patrol) { return patrol.get_transform()->get_parent()->get_gameObject(); }

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Vector3;

void PatrolBehaviour::ctor() {
    arrivalRadius = 0.5f;
    direction = 1;
}

void PatrolBehaviour::registerWithPath() {
    // Positions in steer are measured from the motor's object, which need not be the one carrying
    // this behaviour.
    selfTransform = motor->get_transform();
    if (OrvexEngine::Object::op_Implicit(path)) path->registerAgent(ORVEX_FILE_ID::RigRoot(*this));
}

void PatrolBehaviour::pickNearestWaypoint() {
    // Uses the behaviour's own transform because OnEnable comes before Start, when selfTransform
    // may not be set yet. The direction is left as it was.
    if (OrvexEngine::Object::op_Implicit(path)) currentIndex = path->closestWaypointIndex(get_transform()->get_position());
}

void PatrolBehaviour::unregisterFromPath() {
    // Must name the same object that was registered, hence the shared RigRoot helper.
    if (OrvexEngine::Object::op_Implicit(path)) path->unregister(ORVEX_FILE_ID::RigRoot(*this));
}

// Expects a count above zero. With four waypoints, index 4 becomes 0 on a loop; on a
// back-and-forth path it becomes 2 with direction -1, skipping waypoint 3, which was just reached.
// Coming back, index -1 becomes 1 with direction +1 for the same reason.
void PatrolBehaviour::keepOnPath(int32_t count) {
    if (currentIndex < 0) {
        currentIndex = 1;
        direction = 1;
    }
    if (currentIndex >= count) {
        if (path->pingPong) {
            direction = -1;
            currentIndex = count - 2;
        } else {
            currentIndex = 0;
        }
    }
    // A back-and-forth path of one waypoint stays at it.
    if (currentIndex < 0 || currentIndex >= count) currentIndex = 0;
}

void PatrolBehaviour::steer() {
    if (!OrvexEngine::Object::op_Implicit(path) || !OrvexEngine::Object::op_Implicit(selfTransform)) return;
    const int32_t count = path->waypoints->get_Count();
    if (count == 0) return;
    // Waypoints removed from under the patrol leave it past the end, taken as the end reached.
    keepOnPath(count);
    Vector3 toward = path->waypoints->get_Item(currentIndex)->position - selfTransform->get_position();
    // Height is ignored, so a waypoint above or below the motor still counts as reached.
    toward.y = 0;
    // Comparing squares avoids a square root: a radius of 0.5 is reached below 0.25.
    if (Vector3::Dot(toward, toward) < arrivalRadius * arrivalRadius) {
        // Only the index moves on here; toward still points at the waypoint just reached, and the
        // next frame steers for the new one.
        currentIndex += direction;
        keepOnPath(count);
    }
    // Longer vectors are cut to length 1 and shorter ones kept, so from 0.6 units away the motor
    // is given a direction of length 0.6.
    if (Vector3::Dot(toward, toward) > 1) toward.Normalize();
    motor->moveDirection = toward;
    motor->faceDirection = toward;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::PatrolBehaviour, SecondaryGame::kSecondaryScriptsImage, "", "PatrolBehaviour") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, path)).field(ORVEX_FIELD(Public, selfTransform))
     .field(ORVEX_FIELD(Public, arrivalRadius)).field(ORVEX_FIELD(Public, currentIndex)).field(ORVEX_FIELD(Public, direction))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, registerWithPath))
     .method(ORVEX_METHOD(Public, pickNearestWaypoint)).method(ORVEX_METHOD(Public, unregisterFromPath))
     .method(ORVEX_METHOD(Public, steer)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDestroy)).method(ORVEX_METHOD(Private, Update));
}
