// Tweens its object along its own path points, round and round, and previews them as a gizmo.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class PathLoopMover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PathLoopMover);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> points;

private:
    void Start();
    void OnDrawGizmos();
};

}  // namespace Game
