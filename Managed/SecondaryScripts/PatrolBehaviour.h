// Steers an enemy's motor from waypoint to waypoint of its path while the alert controller has it
// patrolling; it resumes towards the nearest waypoint each time it is enabled.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class SteeringMotor;
class WaypointPath;

class PatrolBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PatrolBehaviour);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<WaypointPath> path;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    float arrivalRadius;
    int32_t currentIndex;
    int32_t direction;   // +1 forwards, -1 backwards on a back-and-forth path

    void ctor();
    virtual void registerWithPath();
    virtual void pickNearestWaypoint();
    virtual void unregisterFromPath();
    virtual void steer();

private:
    // Turns an index stepped past either end of the path's `count` waypoints back onto it.
    void keepOnPath(int32_t count);
    void Start() { registerWithPath(); }
    void OnEnable() { pickNearestWaypoint(); }
    void OnDestroy() { unregisterFromPath(); }
    void Update() { steer(); }
};

}  // namespace SecondaryGame
