/*
 * Init puts the owner at the start radius, and ApproachTarget then moves it towards the target one
 * frame at a time, snapping to it and sending event 1 once it is close enough. The current radius
 * lives on the owner, not in the module, so the module holds only the settings it reads from and
 * writes to the parameter table.
 */
#include "Managed/Game/RadiusModule.h"

#include <cmath>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* StartRadiusKey() { return "startRadius"_s; }
ScriptString* TargetRadiusKey() { return "targetRadius"_s; }
ScriptString* ApproachRateKey() { return "approachRate"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void RadiusModule::ctor() {
    startRadius = 40.0f;
    targetRadius = 40.0f;
    approachRate = 1.0f;
    EnemyModule::ctor();
}

void RadiusModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "RadiusModule"_s); }

void RadiusModule::InitNamed(const ScriptRef<EnemyBehavior>& enemy, ScriptString* name) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>(name);
    // This needs the owner, so the base Init runs first. The radius jumps to the start value
    // whatever it was before.
    owner->moduleRadius = startRadius;
}

void RadiusModule::RunStill() {
    Step(0.0f);
    PlaceOwner();
}

void RadiusModule::WriteParameters() {
    WriteParameter(parameters, ORVEX_FILE_ID::StartRadiusKey(), startRadius);
    WriteParameter(parameters, ORVEX_FILE_ID::TargetRadiusKey(), targetRadius);
    WriteParameter(parameters, ORVEX_FILE_ID::ApproachRateKey(), approachRate);
}

void RadiusModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    startRadius = ReadParameter<float>(table, ORVEX_FILE_ID::StartRadiusKey());
    targetRadius = ReadParameter<float>(table, ORVEX_FILE_ID::TargetRadiusKey());
    approachRate = ReadParameter<float>(table, ORVEX_FILE_ID::ApproachRateKey());
}

void RadiusModule::ApproachTarget(float speed, const Approach& approach) {
    if (!HasOwner()) return;
    const float dt = OrvexEngine::Time::get_deltaTime();
    float& radius = owner->moduleRadius;
    // Without everyFrame the approach rests once the two are equal, which the snap below makes
    // exact, so event 1 is sent once per arrival. A changed targetRadius sets it moving again.
    if (approach.everyFrame || radius != targetRadius) {
        // The step is a share of the gap left: from 40 to 20 at rate 2 and a frame of 0.1 s the
        // weight is 0.2, giving 36, then 32.8. Below a weight of 1 the gap only shrinks, hence the
        // threshold.
        radius = OrvexEngine::Mathf::Lerp(radius, targetRadius, approach.rate * dt);
        if (std::fabs(radius - targetRadius) < approach.threshold) {
            radius = targetRadius;
            NotifyOwner(1);
            // An everyFrame kind therefore stops orbiting while it is settled; the others go on
            // turning.
            if (approach.everyFrame) return;
        }
    }
    if (approach.orbits) TurnOwner(speed * dt);
}

}  // namespace Game

ORVEX_REGISTER(Game::RadiusModule, Game::kGameImage, "", "RadiusModule") {
    c.field(ORVEX_FIELD(Public, startRadius)).field(ORVEX_FIELD(Public, targetRadius)).field(ORVEX_FIELD(Public, approachRate))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"})
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"});
}
