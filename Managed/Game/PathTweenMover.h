// Jumps to the first point of the registered demo path and tweens along it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class PathTweenMover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PathTweenMover);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> path;

private:
    void Start();
};

}  // namespace Game
