/*
 * Ends an enemy with a shake and then removes it. Init marks the exit as under way, starts
 * ExitRoutine and plays the death clip; the routine shakes the owner, waits as long as the shake
 * lasts, and then notifies and removes the owner. The exiting flag ties the routine to OnEnable,
 * which restarts an exit that was cut off.
 */
#include "Managed/Game/TweenExitModule.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* TweenScaleKey() { return "tweenScale"_s; }
ScriptString* TweenTimeKey() { return "tweenTime"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void TweenExitModule::ctor() {
    // The defaults are in place before the base ctor runs, so anything it calls already sees them.
    tweenScale = 2.0f;
    tweenTime = 0.5f;
    RewardExitModule::ctor();
}

void TweenExitModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    RewardExitModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("TweenExitModule"_s);
    // Set before the routine starts, because OnEnable goes by this flag to know that there is an
    // exit to resume.
    exiting = true;
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(ExitRoutine().TakeObject()));
    owner->PlayClip(ScriptRef<ScriptString>(Name<Names::kEnemyDeathClip>()));
}

void TweenExitModule::OnEnable() {
    // An enable before Init, or after the exit has ended, has nothing to resume.
    if (!exiting || !initialized) return;
    // Two routines side by side would notify and remove the owner twice, so any earlier one goes
    // first. The new one waits the full tween time again, not the rest of it.
    StopAllCoroutines();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(ExitRoutine().TakeObject()));
}

Enumerator TweenExitModule::ExitRoutine() {
    if (!HasOwner()) co_return;
    const float time =
        DueDelay(tweenTime, [&] { return "TweenExitModule " + ToUtf8(owner->get_gameObject()->get_name()) + ": its tween time"; });
    // One amplitude serves all three axes: with the defaults the shake is 2 on x, y and z for 0.5
    // seconds.
    Tween::TweenKit::JitterPlace(
        owner->get_gameObject(),
        TweenTable({{Tween::Arg::axisX(), TweenValue(tweenScale)}, {Tween::Arg::axisY(), TweenValue(tweenScale)},
                    {Tween::Arg::axisZ(), TweenValue(tweenScale)}, {Tween::Arg::duration(), TweenValue(time)},
                    {Tween::Arg::local(), TweenValue(true)}}));
    // The wait uses the same checked time as the tween, so the owner goes when its shake is over.
    auto wait = New<OrvexEngine::WaitForSeconds>(time);
    co_yield wait;
    // Cleared before the owner is told, so an enable brought about by the notification or the
    // removal does not start the exit again.
    exiting = false;
    NotifyOwner(14);
    // The notification may have cost the module its owner, hence the second test.
    if (HasOwner()) owner->Remove(true, false);
}

void TweenExitModule::WriteParameters() {
    // Writing and reading share the key functions, so a stored value is found under the name it
    // was written with.
    WriteParameter(parameters, ORVEX_FILE_ID::TweenScaleKey(), tweenScale);
    WriteParameter(parameters, ORVEX_FILE_ID::TweenTimeKey(), tweenTime);
}

void TweenExitModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    tweenScale = ReadParameter<float>(table, ORVEX_FILE_ID::TweenScaleKey());
    tweenTime = ReadParameter<float>(table, ORVEX_FILE_ID::TweenTimeKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::TweenExitModule, Game::kGameImage, "", "TweenExitModule") {
    c.field(ORVEX_FIELD(Public, tweenScale)).field(ORVEX_FIELD(Public, tweenTime))
     .field(ORVEX_FIELD(Public, exiting)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, WriteParameters))
     .method(ORVEX_METHOD(Public, ReadParameters), {"table"}).method(ORVEX_METHOD(Public, ExitRoutine))
     .method(ORVEX_METHOD(Private, OnEnable));
}
