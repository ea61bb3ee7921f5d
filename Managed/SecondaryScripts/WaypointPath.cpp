/*
 * Keeps two lists, the ordered waypoints and the agents allowed to react to the trigger volume.
 * Trigger callbacks look up the entering or leaving object among the agents and arm or disarm its
 * alert controller. The waypoint methods all work by list index, and pingPong decides whether the
 * last waypoint connects back to the first. Destroyed waypoints may remain in the list, so the
 * code tests an entry before touching its transform and falls back on its cached position.
 */
#include "Managed/SecondaryScripts/WaypointPath.h"

#include <cmath>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/Waypoint.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

void WaypointPath::ctor() {
    waypoints = New<System::List<ScriptRef<Waypoint>>>();
    agents = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
}

// Changes the list only; arming waits for the trigger callbacks.
void WaypointPath::registerAgent(const ScriptRef<OrvexEngine::GameObject>& agent) { agents->Add(agent); }

// Takes out one entry, so an agent registered twice stays known until it is removed twice.
void WaypointPath::unregister(const ScriptRef<OrvexEngine::GameObject>& agent) { agents->Remove(agent); }

void WaypointPath::onAgentEntered(const ScriptRef<OrvexEngine::Collider>& other) {
    // The collider's own object has to be the registered one; a collider on a child object does
    // not match.
    if (!agents->Contains(other->get_gameObject())) return;
    ScriptRef<EnemyAlertController> controller = other->GetComponent<EnemyAlertController>();
    if (OrvexEngine::Object::op_Implicit(controller)) controller->arm();
}

void WaypointPath::onAgentLeft(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!agents->Contains(other->get_gameObject())) return;
    ScriptRef<EnemyAlertController> controller = other->GetComponent<EnemyAlertController>();
    if (OrvexEngine::Object::op_Implicit(controller)) controller->disarm();
}

// A destroyed waypoint stands where it was last cached.
Vector3 WaypointPath::PositionOf(int32_t index) {
    ScriptRef<Waypoint> waypoint = waypoints->get_Item(index);
    // A live waypoint is read from its transform, so one moved since it was cached still counts
    // where it is now.
    return OrvexEngine::Object::op_Implicit(waypoint) ? waypoint->get_transform()->get_position() : waypoint->position;
}

int32_t WaypointPath::closestWaypointIndex(Vector3 point) {
    const int32_t count = waypoints->get_Count();
    // An empty path also answers 0, so the result alone does not prove that a waypoint exists.
    if (count == 0) return 0;
    int32_t best = 0;
    float bestDistance = INFINITY;
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<Waypoint> waypoint = waypoints->get_Item(i);
        // One destroyed under the path keeps the place the patrol still walks to.
        if (OrvexEngine::Object::op_Implicit(waypoint)) waypoint->cachePosition();
        const Vector3 offset = waypoint->position - point;
        // The squared distance is enough to compare and saves a square root; on a tie the lower
        // index stays.
        const float distance = Vector3::Dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // The last waypoint of a back-and-forth path has no follower, while on a loop the remainder
    // leads it to index 0.
    if (!pingPong || best < count - 1) {
        const int32_t next = (best + 1) % count;
        const Vector3 segment = waypoints->get_Item(next)->position - waypoints->get_Item(best)->position;
        const Vector3 approach = waypoints->get_Item(best)->position - point;
        // More than 120 degrees means the point lies ahead of the nearest waypoint, within 60
        // degrees of the way to the next. With waypoints at 0 and 10 on a line, a point at 4 is
        // nearest to 0 but gets the second; a point at -3 keeps the first.
        if (Vector3::Angle(segment, approach) > 120) return next;
    }
    return best;
}

void WaypointPath::drawPath() {
    const int32_t count = waypoints->get_Count();
    if (count == 0) return;
    OrvexEngine::Gizmos::set_color(OrvexEngine::Color{0.5f, 0.5f, 1, 1});
    // Four waypoints give three lines back and forth, or four on a loop, where the last joins 3 to
    // 0.
    const int32_t segments = pingPong ? count - 1 : count;
    for (int32_t i = 0; i < segments; ++i) {
        ScriptRef<Waypoint> from = waypoints->get_Item(i);
        ScriptRef<Waypoint> to = waypoints->get_Item((i + 1) % count);
        if (!OrvexEngine::Object::op_Implicit(from) || !OrvexEngine::Object::op_Implicit(to)) return;
        OrvexEngine::Gizmos::DrawLine(from->get_transform()->get_position(), to->get_transform()->get_position());
    }
}

int32_t WaypointPath::indexOf(const ScriptRef<Waypoint>& waypoint) {
    for (int32_t i = 0; i < waypoints->get_Count(); ++i)
        if (OrvexEngine::Object::op_Equality(waypoints->get_Item(i), waypoint)) return i;
    return -1;
}

ScriptRef<OrvexEngine::GameObject> WaypointPath::addWaypoint(int32_t index) {
    ScriptRef<OrvexEngine::GameObject> object = New<OrvexEngine::GameObject>("Waypoint"_s);
    ScriptRef<Waypoint> waypoint = object->AddComponent<Waypoint>();
    ScriptRef<OrvexEngine::Transform> transform = object->get_transform();
    // Parented first, so that the zero local position below means the path's own origin.
    transform->set_parent(get_transform());
    const int32_t count = waypoints->get_Count();
    if (count == 0) {
        transform->set_localPosition(Vector3::get_zero());
        waypoints->Add(waypoint);
        return object;
    }
    // Midpoint case: any index on a loop, an inner index back and forth, or a path with a single
    // waypoint, where both neighbours are that one and the new waypoint lands on top of it.
    if (!pingPong || (index > 0 && index < count) || count < 2) {
        // On a loop of four, index 4 wraps to 0, and the new waypoint goes between the last and
        // the first.
        index %= count;
        const int32_t previous = index - 1 < 0 ? index - 1 + count : index - 1;
        transform->set_position((PositionOf(previous) + PositionOf(index)) * 0.5f);
    } else if (index == 0) {
        // Continues the first segment outwards by its own length: ends at 0 and 4 put the new one
        // at -4.
        transform->set_position(PositionOf(0) * 2.0f - PositionOf(1));
    } else {
        // The same at the far end, for an index equal to count, which Insert takes as an append.
        transform->set_position(PositionOf(count - 1) * 2.0f - PositionOf(count - 2));
    }
    // Inserted only after the position is worked out, since the neighbours are found by their old
    // indices.
    waypoints->Insert(index, waypoint);
    return object;
}

void WaypointPath::removeWaypoint(int32_t index) {
    // Fetched before the removal, after which the index belongs to the next waypoint and later
    // ones move down by one.
    ScriptRef<Waypoint> waypoint = waypoints->get_Item(index);
    waypoints->RemoveAt(index);
    // A waypoint already destroyed leaves only its entry to remove.
    if (OrvexEngine::Object::op_Implicit(waypoint)) OrvexEngine::Object::DestroyImmediate(waypoint->get_gameObject());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::WaypointPath, SecondaryGame::kSecondaryScriptsImage, "", "WaypointPath") {
    // registerAgent is bound by hand because its managed name differs from its C++ name.
    c.field(ORVEX_FIELD(Public, waypoints)).field(ORVEX_FIELD(Public, agents)).field(ORVEX_FIELD(Public, pingPong))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(::Orvex::Script::MethodSignature<Self, decltype(&Self::registerAgent)>::Make(kAccessPublic, "register",
                 [](Self* self, auto&&... args) { self->Self::registerAgent(static_cast<decltype(args)&&>(args)...); }),
             {"agent"})
     .method(ORVEX_METHOD(Public, unregister), {"agent"}).method(ORVEX_METHOD(Public, onAgentEntered), {"other"})
     .method(ORVEX_METHOD(Public, onAgentLeft), {"other"}).method(ORVEX_METHOD(Public, closestWaypointIndex), {"point"})
     .method(ORVEX_METHOD(Public, drawPath)).method(ORVEX_METHOD(Public, indexOf), {"waypoint"})
     .method(ORVEX_METHOD(Public, addWaypoint), {"index"}).method(ORVEX_METHOD(Public, removeWaypoint), {"index"})
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Private, OnTriggerExit), {"other"})
     .method(ORVEX_METHOD(Private, OnDrawGizmos));
}
