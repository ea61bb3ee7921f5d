// A step that brings a building's block into play: it takes the block from the building
// manager, wires the effects its enemy lists, slides the block from where it stands to the step's
// own position over a set time, and announces the start, the arrival and a cancellation through
// class-level events that carry the step object's name.
#pragma once
#include "Managed/Game/AnimationStep.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class AnimationStepRecordB;
class Building;
class BuildingBlock;
class EnemyBehavior;

class DeliveryStep final : public AnimationStep {
    ORVEX_SCRIPT_CLASS(DeliveryStep);
public:
    using Named = System::Action<ScriptRef<ScriptString>>;

    ScriptRef<Building> building;
    ScriptRef<BuildingBlock> buildingRecord;
    ScriptRef<OrvexEngine::Transform> recordTransform;
    ScriptRef<OrvexEngine::Transform> ownTransform;
    ScriptRef<AnimationStepRecordB> deliverySettings;
    ScriptRef<System::Action<>> entryCallback;
    ScriptRef<System::Action<>> onStopped;
    ScriptRef<System::Action<>> onArrived;
    float durationScale;
    float pendingValue;
    // Seconds of the move under way still to go; 0 when no move is under way.
    float moveLeft;

    // Seconds of a delivery per unit of the duration factor.
    static inline float defaultDurationScale = 10.0f;
    ORVEX_STATIC_EVENT(DeliveryMoveBegun, System::Action<>);
    ORVEX_STATIC_EVENT(DeliveryStarted, Named);
    ORVEX_STATIC_EVENT(DeliveryCancelled, Named);
    ORVEX_STATIC_EVENT(DeliveryArrived, Named);

    void ctor();
    void Stop(bool cancel) override;
    void Play() override;
    void Begin(int32_t index) override;
    void Awake() override;
    ScriptRef<Building> FindBuilding();
    bool ActivateBuilding();
    // Ends the delivery of every effect the enemy lists, then stops as cancelled.
    void Cancel();
    void RaiseStarted();
    // A new delivery step on `destination` carrying `source`'s settings, with its building and
    // duration factor when `source` is a delivery step too.
    static ScriptRef<AnimationStep> CloneAsDelivery(const ScriptRef<AnimationStep>& source,
                                                    const ScriptRef<OrvexEngine::GameObject>& destination);

protected:
    // A switched-off object's coroutines stop, the move's among them: back on, a move under way
    // carries the block on from where it hangs for the rest of its time.
    void OnEnable();

private:
    Enumerator DeliveryRoutine(float duration);
    ScriptRef<ScriptString> OwnName();
};

}  // namespace Game
