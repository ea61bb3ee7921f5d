// Watches the hole its carving obstacle cuts into the navigation mesh: logs every agent whose
// centre comes inside the obstacle's square footprint (`halfSize` each way of its centre), and
// once the level has run for `reportAt` seconds how near to the footprint's side the agents came.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class NavMeshAgent; }

namespace Game {

class HoleWatch final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HoleWatch);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::NavMeshAgent>>> agents;
    float halfSize;
    float reportAt;
    // Per agent, 1 while its centre is inside.
    ScriptRef<ScriptArrayOf<int32_t>> inside;
    float nearest;
    bool reported;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
