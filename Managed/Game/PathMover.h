// Moves an object along a step path: each tick it takes the driver's movement since the last
// frame and applies it, and it lets go of the driver when the path is finished.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace OrvexEngine { class Transform; }

namespace Game {

class StepDriver;

class PathMover : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PathMover);
public:
    ScriptRef<OrvexEngine::Transform> body;
    ScriptRef<StepDriver> driver;
    int32_t startStep;

    virtual void OnPathFinished();
    virtual void SetBodyTransform(const ScriptRef<OrvexEngine::Transform>& transform);
    virtual bool Tick();
    virtual void FollowPath(const ScriptRef<StepDriver>& path);
    // Translates the body by (a, b, 0) in its own axes.
    virtual void Advance(float a, float b);
    virtual void Move(float a, float b);
    virtual void Launch(const ScriptRef<StepDriver>& path, float angle, float distance);
};

}  // namespace Game
