/*
 * Looks up a building by id, registers a block for it and moves that block frame by frame in a
 * coroutine. moveLeft ties the methods together: Play zeroes it, DeliveryRoutine keeps it current
 * and OnEnable reads it to resume a move. Arrival does not finish the hand-over: Stop has to
 * follow, which passes the block to the building or, when cancelled, has the building put it back,
 * and then drops both references.
 */
#include "Managed/Game/DeliveryStep.h"

#include "Managed/Game/AnimationStepRecordB.h"
#include "Managed/Game/BlockGlide.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/StepEffect.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The sound group of a delivery let go of at its end.
constexpr int32_t kDeliveryEndSound = 14;

// Each step effect the enemy lists, handed to `use`.
template <class Use> void ForEachEffect(const ScriptRef<Game::EnemyBehavior>& enemy, Use use) {
    // A missing enemy or list is no error: use is simply not called. Entries of other types are
    // passed over by the cast below.
    if (!IsLive(enemy) || !enemy->extraList) return;
    for (const ScriptRef<ScriptObject>& entry : *enemy->extraList)
        if (ScriptRef<Game::StepEffect> effect = as_cast<Game::StepEffect>(entry)) use(effect);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector3;

// The static default is copied per instance, so changing it later affects only steps constructed
// afterwards.
void DeliveryStep::ctor() { durationScale = defaultDurationScale; }

void DeliveryStep::Awake() {
    // A record already assigned is kept. settings then refers to the same record, so a repeatCount
    // written through settings is also seen through deliverySettings.
    if (!deliverySettings) deliverySettings = New<AnimationStepRecordB>();
    settings = deliverySettings;
}

void DeliveryStep::Begin(int32_t index) {
    AnimationStep::Begin(index);
    if (!ownTransform) ownTransform = get_transform();
}

ScriptRef<ScriptString> DeliveryStep::OwnName() { return get_gameObject()->get_name(); }

ScriptRef<Building> DeliveryStep::FindBuilding() {
    const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
    return manager ? manager->GetById(deliverySettings->buildingId) : nullptr;
}

bool DeliveryStep::ActivateBuilding() {
    const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
    buildingRecord = manager ? manager->Register(building) : nullptr;
    // A false result makes Play return without an event or a coroutine, though building is already
    // set by then.
    if (!IsLive(buildingRecord)) return false;
    buildingRecord->get_gameObject()->SetActive(true);
    buildingRecord->Take();
    recordTransform = buildingRecord->get_transform();
    return true;
}

void DeliveryStep::Play() {
    repeatsDone = 0;
    building = FindBuilding();
    if (!IsLive(building) || !ActivateBuilding()) return;
    const ScriptRef<DeliveryStep> self(this);
    // Wired before RaiseStarted, so the effects are in place when listeners of DeliveryStarted
    // run.
    ForEachEffect(GetComponent<EnemyBehavior>(), [&self](const ScriptRef<StepEffect>& effect) { effect->Wire(self); });
    settings->repeatCount = -1;
    RaiseStarted();
    // With a scale of 10 and a duration factor of 0.5 the move takes 5 seconds.
    float duration = durationScale * deliverySettings->durationFactor;
    moveLeft = 0.0f;
    StartCoroutine(Name<Names::kStepDeliveryRoutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &duration));
}

void DeliveryStep::RaiseStarted() { RaiseEvent(DeliveryStarted, OwnName()); }

void DeliveryStep::OnEnable() {
    // Only a move that was cut short has time left; after an arrival or a stop moveLeft is 0 and
    // nothing is restarted.
    if (!(moveLeft > 0.0f) || !IsLive(recordTransform)) return;
    StopCoroutine(Name<Names::kStepDeliveryRoutine>());
    // moveLeft is still above 0 when the routine begins, which keeps it from raising
    // DeliveryMoveBegun again; Play zeroes it to get that event.
    StartCoroutine(Name<Names::kStepDeliveryRoutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &moveLeft));
}

Enumerator DeliveryStep::DeliveryRoutine(float duration) {
    // A move carried on after a switch-off has begun already.
    if (!(moveLeft > 0.0f)) RaiseEvent(DeliveryMoveBegun);
    moveLeft = 0.0f;
    if (!IsLive(recordTransform)) co_return;
    if (!ownTransform) ownTransform = get_transform();
    // Read anew at each start of the routine, so a resumed move covers the remaining distance in
    // the remaining time: with 2 of 5 seconds left, the glide runs 2 seconds from where the block
    // hangs.
    const Vector3 from = recordTransform->get_position();
    const Vector3 to = ownTransform->get_position();
    // A duration of 0 or less arrives at once.
    if (duration > 0.0f) {
        BlockGlide glide(from, to, duration);
        moveLeft = duration;
        while (glide.Moving()) {
            glide.Step(recordTransform);
            // Updated before the yield, because the coroutine can be cut off while it waits there.
            // If Left() gives 0.4 in a 5 second move, moveLeft becomes 2.
            moveLeft = duration * glide.Left();
            ScriptRef<ScriptObject> nextFrame;
            co_yield nextFrame;
            // The block may have been destroyed during the wait, so it is checked again before the
            // next step; the routine then ends without announcing an arrival.
            if (!IsLive(recordTransform)) {
                moveLeft = 0.0f;
                co_return;
            }
        }
    }
    moveLeft = 0.0f;
    // Puts the block exactly on the target, and is the only placement when the duration is 0 or
    // less.
    recordTransform->set_position(to);
    RaiseEvent(DeliveryArrived, OwnName());
    RaiseEvent(onArrived);
    if (IsLive(buildingRecord)) buildingRecord->StopAndHide();
    // The record stays: the stop that follows hands it to the building for good.
    settings->repeatCount = 0;
}

void DeliveryStep::Cancel() {
    ForEachEffect(GetComponent<EnemyBehavior>(), [](const ScriptRef<StepEffect>& effect) { effect->StopEffects(); });
    Stop(true);
}

void DeliveryStep::Stop(bool cancel) {
    SoundManager::StopLoop(OwnName());
    StopCoroutine(Name<Names::kStepDeliveryRoutine>());
    pendingValue = 0.0f;
    moveLeft = 0.0f;
    // The hand-over needs both the block and the building alive; otherwise Stop still ends the
    // sound and the routine and raises onStopped.
    if (IsLive(buildingRecord) && IsLive(building)) {
        if (cancel) {
            building->PutBackHeldBlock();
            RaiseEvent(DeliveryCancelled, OwnName());
        } else {
            if (const ScriptRef<EnemyBehavior> enemy = GetComponent<EnemyBehavior>())
                SoundManager::PlayIndexedSound(kDeliveryEndSound, static_cast<int32_t>(enemy->enemyType), OwnName());
            building->OnHit(ScriptRef<ScriptObject>(buildingRecord));
        }
    }
    // Raised before the references are cleared, so a handler can still read the building and its
    // block.
    RaiseEvent(onStopped);
    buildingRecord = nullptr;
    building = nullptr;
}

ScriptRef<AnimationStep> DeliveryStep::CloneAsDelivery(const ScriptRef<AnimationStep>& source,
                                                       const ScriptRef<OrvexEngine::GameObject>& destination) {
    ScriptRef<DeliveryStep> step = destination->AddComponent<DeliveryStep>();
    source->CopyTo(destination, step);
    if (ScriptRef<DeliveryStep> delivery = as_cast<DeliveryStep>(source)) {
        // Done after CopyTo, so these two values have the last word; a source of another kind
        // leaves them as they are.
        step->deliverySettings->durationFactor = delivery->deliverySettings->durationFactor;
        step->deliverySettings->buildingId = delivery->deliverySettings->buildingId;
    }
    return step;
}

}  // namespace Game

ORVEX_REGISTER(Game::DeliveryStep, Game::kGameImage, "", "DeliveryStep") {
    c.field(ORVEX_FIELD(Public, building)).field(ORVEX_FIELD(Public, buildingRecord)).field(ORVEX_FIELD(Public, recordTransform))
     .field(ORVEX_FIELD(Public, ownTransform)).field(ORVEX_FIELD(Public, deliverySettings))
     .field(ORVEX_FIELD(Public, entryCallback)).field(ORVEX_FIELD(Public, onStopped)).field(ORVEX_FIELD(Public, onArrived))
     .field(ORVEX_FIELD(Public, durationScale)).field(ORVEX_FIELD(Public, pendingValue))
     .nonSerialized(ORVEX_FIELD(Public, moveLeft))
     .field(ORVEX_FIELD(Public, defaultDurationScale))
     .event(ORVEX_STATIC_EVENT_OF(Public, DeliveryMoveBegun)).event(ORVEX_STATIC_EVENT_OF(Public, DeliveryStarted))
     .event(ORVEX_STATIC_EVENT_OF(Public, DeliveryCancelled)).event(ORVEX_STATIC_EVENT_OF(Public, DeliveryArrived))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Stop), {"cancel"}).method(ORVEX_METHOD(Public, Play))
     .method(ORVEX_METHOD(Public, Begin), {"index"}).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, FindBuilding)).method(ORVEX_METHOD(Public, ActivateBuilding))
     .method(ORVEX_METHOD(Public, Cancel)).method(ORVEX_METHOD(Public, RaiseStarted))
     .method(ORVEX_STATIC_METHOD(Public, CloneAsDelivery), {"source", "destination"})
     .method(ORVEX_METHOD(Private, DeliveryRoutine), {"duration"}).method(ORVEX_METHOD(Protected, OnEnable));
}
