// The frame of a laser shot that the drones and the swarm show for its fraction of a second.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class LineRenderer; }

namespace SecondaryGame {

// The beam from its own position to `target`, its shared material's texture shifted across at random.
void ShowLaserFrame(const ScriptRef<OrvexEngine::LineRenderer>& beam, OrvexEngine::Vector3 target);

}  // namespace SecondaryGame
