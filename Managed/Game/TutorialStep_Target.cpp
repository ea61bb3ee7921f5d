/*
 * Places a copy of the target prefab and completes the step when that copy raises Reached. Begin
 * creates and subscribes to the copy, and OnStop drops the subscription but leaves the copy in the
 * scene.
 */
#include "Managed/Game/TutorialStep_Target.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/TutorialTarget.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialStep_Target::Init() { textKey = Name<Names::kTutorialTargetKey>(); }

void TutorialStep_Target::Begin() {
    TutorialStep::Begin();
    LogLine("TutorialStep_Target: placing the target");
    // Without a copy there is no Reached event to wait for, so the step is left begun and only the
    // log tells why it stays open.
    if (!targetPrefab) {
        LogWarningLine("TutorialStep_Target: no target prefab, the step cannot complete");
        return;
    }
    // The copy stands at the world origin and is turned about z alone; the angle is in degrees, so
    // 90 is a quarter turn.
    spawnedTarget = script_cast<TutorialTarget>(
        Instantiate(targetPrefab, OrvexEngine::Vector3::get_zero(), OrvexEngine::Quaternion::Euler(0.0f, 0.0f, rollAngle)));
    spawnedTarget->add_Reached(BindDelegate<System::Action<>>(this, "OnTargetReached"));
}

void TutorialStep_Target::OnStop() {
    // Reached belongs to the one copy, so with no copy there is nothing to unsubscribe from.
    if (spawnedTarget) spawnedTarget->remove_Reached(BindDelegate<System::Action<>>(this, "OnTargetReached"));
}

void TutorialStep_Target::OnTargetReached() {
    LogLine("TutorialStep_Target: target reached");
    Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Target, Game::kGameImage, "", "TutorialStep_Target") {
    c.ctor(ORVEX_METHOD(Public, ctor)).field(ORVEX_FIELD(Public, targetPrefab)).field(ORVEX_FIELD(Public, spawnedTarget)).field(ORVEX_FIELD(Public, rollAngle))
     .method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, Begin)).method(ORVEX_METHOD(Public, Init))
     .method(ORVEX_METHOD(Public, OnTargetReached));
}
