// The base of the aim modules: moves the owner on its orbit and, when aiming, tells its state
// machine when the module lines up with the battle position (event 5); a phase timer beside it
// reports the end of the aim phase (event 6), and a stop keeps what was left of the phase.
#pragma once
#include "Managed/Game/EnemyModule.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

#include <cstdint>

namespace Game {

class AimModule : public EnemyModule {
    ORVEX_SCRIPT_CLASS(AimModule);
public:
    ScriptRef<OrvexEngine::Transform> aimTarget;
    ScriptRef<OrvexEngine::Transform> aimPoint;
    float startAngle;
    float startRadius;
    bool aimEnabled;
    float aimTolerance;
    int32_t checkEvery;
    float aimDelay;
    float phaseTime;
    bool delaying;
    float phaseStart;
    float phaseLeft;
    // The phase's wait is under way.
    bool phasing;
    float delayStart;
    int32_t framesToCheck;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Stop(bool release) override;
    void Run() override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    virtual void CheckAim();
    void ClearAim();
    Enumerator PhaseRoutine();

protected:
    // `Init` of the aim base with the kind's own name.
    void InitNamed(const ScriptRef<EnemyBehavior>& enemy, ScriptString* name);
    // The z angle of the owner's orbit orientation, in degrees.
    float OwnerAngle();
    // Moves the owner by an orbit angle (degrees) and a change of radius.
    void MoveOwner(float angle, float radiusChange);
    // A switched-off object's coroutines stop, the phase's wait among them: back on, a phase under
    // way ends when it would have, as it does when only the component is switched off.
    void OnEnable();
};

}  // namespace Game
