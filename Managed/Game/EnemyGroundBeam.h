// A beam cast down onto the ground below its origin: it grows where it meets the ground layer,
// shrinks elsewhere, and collapses before it goes when it is disarmed.
#pragma once
#include "Managed/Game/EnemyBeam.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class EnemyGroundBeam final : public EnemyBeam {
    ORVEX_SCRIPT_CLASS(EnemyGroundBeam);
public:
    ScriptRef<OrvexEngine::Transform> RayOrigin;
    int32_t GroundMask;
    OrvexEngine::Vector3 CollapsedScale;
    OrvexEngine::Vector3 FullScale;

    void ctor();
    void MoveStep() override;
    void StopLoop() override;
    void Disarm() override;
    void Vanish() override;

private:
    void Awake();
    void Start();
    Enumerator CollapseRoutine();
};

}  // namespace Game
