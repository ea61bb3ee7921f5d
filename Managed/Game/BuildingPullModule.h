// Seizes one of the player's buildings: takes its top block from the building manager and pulls it
// up to the owner, telling the owner's state machine (event 3) once the block is carried off.
#pragma once
#include "Managed/Game/EnemyModule.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class Building;
class BuildingBlock;

class BuildingPullModule : public EnemyModule {
    ORVEX_SCRIPT_CLASS(BuildingPullModule);
public:
    using Named = System::Action<ScriptRef<ScriptString>>;

    ScriptRef<System::Action<>> pullStartedCallback;
    ScriptRef<System::Action<>> pullEndedCallback;
    ScriptRef<System::Action<>> buildingTakenCallback;
    ScriptRef<Building> targetBuilding;
    ScriptRef<BuildingBlock> buildingRecord;
    ScriptRef<OrvexEngine::Transform> recordTransform;
    float pullTime;
    float travelTime;
    // Seconds of the pull under way still to go; 0 when no pull is under way.
    float pullLeft;

    static inline float defaultPullTime = 8.0f;
    ORVEX_STATIC_EVENT(PullStarted, Named);
    ORVEX_STATIC_EVENT(PullEnded, Named);
    ORVEX_STATIC_EVENT(BuildingTaken, Named);

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Stop(bool release) override;
    virtual void InitWithTarget(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<Building>& building);
    Enumerator PullRoutine(float duration);

protected:
    ScriptRef<ScriptString> OwnerName();
    // A switched-off object's coroutines stop, the pull's among them: back on, a pull under way
    // carries the block on from where it hangs for the rest of its time.
    void OnEnable();
};

}  // namespace Game
