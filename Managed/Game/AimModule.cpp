/*
 * Checks at intervals whether this module and the battle object lie in nearly the same direction
 * from the planet's centre, and runs a timed phase beside that. InitNamed sets up both, Run drives
 * the aim check, and PhaseRoutine waits out the phase as a coroutine. Both report through
 * NotifyOwner. The phase is kept as phaseStart and phaseLeft, so a wait that was cut short can
 * start again with the time that remained.
 */
#include "Managed/Game/AimModule.h"

#include <algorithm>

#include "Managed/Game/BattleController.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* AimEnabledKey() { return "aimEnabled"_s; }
ScriptString* AimToleranceKey() { return "aimTolerance"_s; }
ScriptString* AimDelayKey() { return "aimDelay"_s; }
ScriptString* PhaseTimeKey() { return "phaseTime"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void AimModule::ctor() {
    checkEvery = 2;
    EnemyModule::ctor();
}

void AimModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "AimModule"_s); }

float AimModule::OwnerAngle() { return owner->orientation.get_eulerAngles().z; }

void AimModule::InitNamed(const ScriptRef<EnemyBehavior>& enemy, ScriptString* name) {
    // The base Init comes first because OwnerAngle and the radius below read the owner without a
    // check.
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>(name);
    startAngle = OwnerAngle();
    startRadius = owner->moduleRadius;
    if (aimEnabled) {
        const ScriptRef<Transform> battle =
            IsLive(BattleController::instance) ? BattleController::instance->get_transform() : nullptr;
        aimTarget = battle;
        aimPoint = battle;
        framesToCheck = checkEvery;
        if (aimDelay > 0.0f) {
            delaying = true;
            delayStart = Now();
        }
    }
    if (phaseTime != 0.0f) {
        // A remainder from earlier is kept: with phaseTime 8 and phaseLeft 3 the routine waits 3
        // seconds, and only a phaseLeft of 0 takes the full 8.
        if (phaseLeft == 0.0f) phaseLeft = phaseTime;
        StartCoroutine("PhaseRoutine"_s);
    }
}

Enumerator AimModule::PhaseRoutine() {
    phaseStart = Now();
    phasing = true;
    auto wait = New<OrvexEngine::WaitForSeconds>(phaseLeft);
    co_yield wait;
    phasing = false;
    NotifyOwner(6);
}

void AimModule::OnEnable() {
    if (!BoundInPlay() || !phasing) return;
    // The old wait is stopped first, or switching just the component off and on would leave two
    // running, each sending event 6. With 5 seconds left at time 10 and a return at time 12, the
    // new wait is 3 seconds; an overdue phase waits 0. PhaseRoutine then sets phaseStart anew, so
    // the 2 seconds are not taken off twice.
    StopCoroutine("PhaseRoutine"_s);
    phaseLeft = std::max(phaseLeft - (Now() - phaseStart), 0.0f);
    StartCoroutine("PhaseRoutine"_s);
}

void AimModule::Stop(bool release) {
    EnemyModule::Stop(release);
    phasing = false;
    phaseLeft -= Now() - phaseStart;
}

void AimModule::Run() {
    EnemyModule::Run();
    if (aimEnabled) CheckAim();
}

void AimModule::CheckAim() {
    if (delaying) {
        if (!(Now() - delayStart >= aimDelay)) return;
        delaying = false;
    }
    // From a checkEvery of 2, two runs only count down and the third measures the angle, after
    // which the count is set again.
    if (framesToCheck > 0) {
        framesToCheck -= 1;
        return;
    }
    if (IsLive(aimPoint)) {
        // Both are seen from the planet's centre, which the owner orbits.
        const ScriptRef<Transform> planet = IsLive(ownerTransform) ? ownerTransform->get_parent() : nullptr;
        const Vector3 centre = IsLive(planet) ? planet->get_position() : Vector3(0.0f, 0.0f, 0.0f);
        // The angle has no sign, so a tolerance of 10 accepts the module within 10 degrees on
        // either side. The comparison is strict, and event 5 goes out again at each check that
        // still lines up.
        const float angle = Vector3::Angle(get_transform()->get_position() - centre, aimPoint->get_position() - centre);
        if (angle < aimTolerance) NotifyOwner(5);
    }
    framesToCheck = checkEvery;
}

void AimModule::ClearAim() {
    // Without an aim point CheckAim goes on counting but reports nothing. Clearing phasing along
    // with the coroutines keeps OnEnable from starting the cancelled phase again.
    aimPoint = nullptr;
    StopAllCoroutines();
    phasing = false;
}

void AimModule::MoveOwner(float angle, float radiusChange) {
    if (!HasOwner()) return;
    owner->moduleRadius += radiusChange;
    TurnOwner(angle);
}

void AimModule::WriteParameters() {
    // ReadParameters must use the same four keys and types; checkEvery is not among them and keeps
    // its own value.
    WriteParameter(parameters, ORVEX_FILE_ID::AimEnabledKey(), aimEnabled);
    WriteParameter(parameters, ORVEX_FILE_ID::AimToleranceKey(), aimTolerance);
    WriteParameter(parameters, ORVEX_FILE_ID::AimDelayKey(), aimDelay);
    WriteParameter(parameters, ORVEX_FILE_ID::PhaseTimeKey(), phaseTime);
}

void AimModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    aimEnabled = ReadParameter<bool>(table, ORVEX_FILE_ID::AimEnabledKey());
    aimTolerance = ReadParameter<float>(table, ORVEX_FILE_ID::AimToleranceKey());
    aimDelay = ReadParameter<float>(table, ORVEX_FILE_ID::AimDelayKey());
    phaseTime = ReadParameter<float>(table, ORVEX_FILE_ID::PhaseTimeKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::AimModule, Game::kGameImage, "", "AimModule") {
    c.field(ORVEX_FIELD(Public, aimTarget)).field(ORVEX_FIELD(Public, aimPoint)).field(ORVEX_FIELD(Public, startAngle))
     .field(ORVEX_FIELD(Public, startRadius)).field(ORVEX_FIELD(Public, aimEnabled)).field(ORVEX_FIELD(Public, aimTolerance))
     .field(ORVEX_FIELD(Public, checkEvery)).field(ORVEX_FIELD(Public, aimDelay)).field(ORVEX_FIELD(Public, phaseTime))
     .field(ORVEX_FIELD(Public, delaying)).field(ORVEX_FIELD(Public, phaseStart)).field(ORVEX_FIELD(Public, phaseLeft))
     .field(ORVEX_FIELD(Public, phasing)).field(ORVEX_FIELD(Public, delayStart)).field(ORVEX_FIELD(Public, framesToCheck))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Stop), {"release"})
     .method(ORVEX_METHOD(Public, Run)).method(ORVEX_METHOD(Public, WriteParameters))
     .method(ORVEX_METHOD(Public, ReadParameters), {"table"}).method(ORVEX_METHOD(Public, CheckAim))
     .method(ORVEX_METHOD(Public, ClearAim)).method(ORVEX_METHOD(Public, PhaseRoutine))
     .method(ORVEX_METHOD(Protected, OnEnable));
}
