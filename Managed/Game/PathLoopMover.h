// Tweens its object along its own path points, round and round.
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
};

}  // namespace Game
