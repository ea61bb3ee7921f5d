/*
 * Drives an enemy's orbit from the position track of an animation clip. Init acquires the clip
 * named by curveClipName and records the start time, speed and first sample. Run then samples the
 * clip at the elapsed time and passes the scaled difference from the previous sample to MoveOwner,
 * so the clip steers by its changes and not by its absolute position. WriteParameters and
 * ReadParameters carry the settings only; the running state is rebuilt by Init, which therefore
 * has to follow ReadParameters for a new clip name to count.
 */
#include "Managed/Game/CurveMotionModule.h"

#include <cmath>

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// These keys are shared by WriteParameters and ReadParameters. Renaming one means that tables
// written under the old name no longer supply that setting.
ScriptString* CurveClipKey() { return "curveClipName"_s; }
ScriptString* AngleScaleKey() { return "angleScale"_s; }
ScriptString* RadiusScaleKey() { return "radiusScale"_s; }
ScriptString* UseAngleKey() { return "useAngle"_s; }
ScriptString* UseRadiusKey() { return "useRadius"_s; }
ScriptString* OffsetBySpawnKey() { return "offsetBySpawn"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Vector3;

void CurveMotionModule::ctor() {
    curveClipName = ScriptRef<ScriptString>(""_s);
    // Scales of 1 pass the clip's differences on unchanged.
    angleScale = 1.0f;
    radiusScale = 1.0f;
    OrbitingAimModule::ctor();
}

void CurveMotionModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    // Runs before the early returns, so a module without a clip is still set up for aiming, and
    // before the lines below that read owner.
    InitNamed(enemy, "CurveMotionModule"_s);
    if (!curveClipName || curveClipName->GetLength() == 0) return;
    curveClip = AnimationClipCache::Instance()->Acquire(curveClipName);
    if (!IsLive(curveClip)) return;
    cycleLength = curveClip->ClipLength();
    // cycleBase is the time at which the current cycle ends, so the first cycle ends after one
    // clip length.
    cycleBase = cycleLength;
    // With offsetBySpawn on, the curve's time zero is moved by the owner's spawnTime instead of
    // being the moment of this call.
    curveStart = Now() + (offsetBySpawn ? owner->spawnTime : 0.0f);
    startSample = SingleClipAnimator::SamplePosition(curveClip, 0.0f);
    lastSample = startSample;
    // Read once here, so a later change of the owner's speedFactor does not alter the pace of the
    // curve.
    curveSpeed = owner->speedFactor;
}

void CurveMotionModule::Run() {
    if (!HasOwner()) return;
    if (IsLive(curveClip)) {
        // Time along the clip: 3 seconds after the start at speed 2 gives 6.
        const float t = (Now() - curveStart) * curveSpeed;
        // Each cycle samples the clip from its start again. The cycles passed are counted in one
        // step: a base stepped a cycle at a time stops growing at a large time and never passes it.
        if (cycleLength > 0.0f && t >= cycleBase) {
            // Measuring from the clip's start keeps the jump from its last position back to its
            // first out of the step.
            lastSample = startSample;
            // With a cycle length of 2 and t at 5, floor(2.5) + 1 is 3, so the cycle ends at 6 and
            // the sample below is taken at 5 - (6 - 2) = 1. The test for a positive length above
            // keeps a clip of length 0 out of this division.
            cycleBase = cycleLength * (std::floor(t / cycleLength) + 1.0f);
        }
        const Vector3 sample = SingleClipAnimator::SamplePosition(curveClip, t - (cycleBase - cycleLength));
        // An x going from 10 to 12 with an angleScale of 0.5 gives an angle step of 1.
        const float angleStep = useAngle ? (sample.x - lastSample.x) * angleScale : 0.0f;
        const float radiusStep = useRadius ? (sample.y - lastSample.y) * radiusScale : 0.0f;
        // Stored even while an axis is switched off, so switching it on later applies one frame's
        // change and not everything that built up meanwhile.
        lastSample = sample;
        MoveOwner(angleStep, radiusStep);
    }
    // Aiming does not depend on the clip, so an owner without one still aims.
    if (aimEnabled) CheckAim();
}

void CurveMotionModule::WriteParameters() {
    OrbitingAimModule::WriteParameters();
    WriteParameter(parameters, ORVEX_FILE_ID::CurveClipKey(), curveClipName);
    WriteParameter(parameters, ORVEX_FILE_ID::AngleScaleKey(), angleScale);
    WriteParameter(parameters, ORVEX_FILE_ID::RadiusScaleKey(), radiusScale);
    WriteParameter(parameters, ORVEX_FILE_ID::UseAngleKey(), useAngle);
    WriteParameter(parameters, ORVEX_FILE_ID::UseRadiusKey(), useRadius);
    WriteParameter(parameters, ORVEX_FILE_ID::OffsetBySpawnKey(), offsetBySpawn);
}

// Overwrites all six settings from the table, including the defaults set in ctor.
void CurveMotionModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    OrbitingAimModule::ReadParameters(table);
    curveClipName = ReadParameter<ScriptRef<ScriptString>>(table, ORVEX_FILE_ID::CurveClipKey());
    angleScale = ReadParameter<float>(table, ORVEX_FILE_ID::AngleScaleKey());
    radiusScale = ReadParameter<float>(table, ORVEX_FILE_ID::RadiusScaleKey());
    useAngle = ReadParameter<bool>(table, ORVEX_FILE_ID::UseAngleKey());
    useRadius = ReadParameter<bool>(table, ORVEX_FILE_ID::UseRadiusKey());
    offsetBySpawn = ReadParameter<bool>(table, ORVEX_FILE_ID::OffsetBySpawnKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::CurveMotionModule, Game::kGameImage, "", "CurveMotionModule") {
    c.field(ORVEX_FIELD(Public, curveClipName)).field(ORVEX_FIELD(Public, curveClip)).field(ORVEX_FIELD(Public, cycleLength))
     .field(ORVEX_FIELD(Public, cycleBase)).field(ORVEX_FIELD(Public, angleScale)).field(ORVEX_FIELD(Public, radiusScale))
     .field(ORVEX_FIELD(Public, useAngle)).field(ORVEX_FIELD(Public, useRadius)).field(ORVEX_FIELD(Public, offsetBySpawn))
     .field(ORVEX_FIELD(Public, curveStart)).field(ORVEX_FIELD(Public, lastSample)).field(ORVEX_FIELD(Public, startSample))
     .field(ORVEX_FIELD(Public, curveSpeed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run))
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"});
}
