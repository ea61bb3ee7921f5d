// An ordered path of waypoints that enemies patrol, looping or back and forth. Its trigger volume is
// their territory: a registered enemy inside it is armed, outside it is disarmed.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Collider; class GameObject; }

namespace SecondaryGame {

class Waypoint;

class WaypointPath final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaypointPath);
public:
    ScriptRef<System::List<ScriptRef<Waypoint>>> waypoints;
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> agents;
    bool pingPong;

    void ctor();
    // The managed `register` (a word C++ keeps for itself).
    virtual void registerAgent(const ScriptRef<OrvexEngine::GameObject>& agent);
    virtual void unregister(const ScriptRef<OrvexEngine::GameObject>& agent);
    virtual void onAgentEntered(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void onAgentLeft(const ScriptRef<OrvexEngine::Collider>& other);
    // The nearest waypoint, or the one after it when the nearest lies behind along the path.
    virtual int32_t closestWaypointIndex(OrvexEngine::Vector3 point);
    virtual void drawPath();
    virtual int32_t indexOf(const ScriptRef<Waypoint>& waypoint);
    // A new waypoint between its neighbours, or extending an end of a back-and-forth path.
    virtual ScriptRef<OrvexEngine::GameObject> addWaypoint(int32_t index);
    virtual void removeWaypoint(int32_t index);

private:
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { onAgentEntered(other); }
    void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) { onAgentLeft(other); }
    void OnDrawGizmos() { drawPath(); }
    OrvexEngine::Vector3 PositionOf(int32_t index);
};

}  // namespace SecondaryGame
