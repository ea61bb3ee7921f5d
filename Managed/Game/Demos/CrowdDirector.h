// Sends its agents to the point of the ground that a touch chooses, each to its own place of a
// grid round that point shaped as the block they stand in at the start, and logs each touch's
// point, each agent's arrival at its place and each agent's first rise above `ledgeHeight`, which
// only the ledge's off-mesh link leads to.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class NavMeshAgent; }

namespace Game {

class CrowdDirector final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CrowdDirector);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::NavMeshAgent>>> agents;
    float ledgeHeight;
    // Per agent, its place's offset from the touched point, and its place.
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> offsets;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> places;
    // Per agent, 1 while it walks to its place and 1 once it has risen to the ledge.
    ScriptRef<ScriptArrayOf<int32_t>> walking;
    ScriptRef<ScriptArrayOf<int32_t>> risen;
    float sentAt;

    void ctor();

private:
    void Start();
    void Update();
    void SendTowards(OrvexEngine::Vector3 screenPoint);
    void Send(OrvexEngine::Vector3 point);
    void Watch(int32_t index);
};

}  // namespace Game
