/*
 * Turns a chain of animation steps on one object into movement deltas. StartChain collects and
 * sorts the steps, then Restart picks the first; after that GetDelta is the clock, as it samples
 * the current clip, counts repeats and moves on through Next and BeginStep. Select alone decides
 * the order: intro, numbered steps with their loops, outro, then null, which ends the chain. The
 * state in currentStep, currentClip, lastSample and stepEndTime belongs together and is set anew
 * by BeginStep.
 */
#include "Managed/Game/StepDriver.h"

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using Game::AnimationStep;

// Step names read "Step<number>"; the number orders the chain.
constexpr std::string_view kStepNamePrefix = "Step";
// The intro and outro clones a copy carries.
constexpr char kIntroCloneName[] = "StepIntro";
constexpr char kOutroCloneName[] = "StepOutro";
// Just short of the end, so the last sample still lies inside the play.
constexpr float kEndSampleMargin = 0.00001f;

std::string WithoutPrefix(std::string name) {
    // The search resumes at the place of the erasure, because the text behind it has moved up:
    // "StepStep12" becomes "12".
    for (size_t at = name.find(kStepNamePrefix); at != std::string::npos; at = name.find(kStepNamePrefix, at))
        name.erase(at, kStepNamePrefix.size());
    return name;
}

// The step's number; a name without one is logged and sorts after every numbered step.
int64_t StepOrder(const ScriptRef<AnimationStep>& step) {
    const std::string name = ToUtf8(step->settings->primaryName);
    int32_t number = 0;
    if (System::Int32::TryParse(ScriptString::FromUtf8(WithoutPrefix(name)), number)) return number;
    Game::LogErrorLine("Step '" + name + "' on '" + ToUtf8(step->get_gameObject()->get_name()) +
                       "' has no number in its name; it plays after the numbered steps");
    // One above the largest int32, which is why the order is an int64: even a step numbered
    // 2147483647 sorts before an unnumbered one.
    return int64_t(std::numeric_limits<int32_t>::max()) + 1;
}

// The test reads activeKind, whereas CloneStep and StepsOfKind read kind; the two fields can
// differ.
bool IsIntro(const ScriptRef<AnimationStep>& step) { return step->settings->activeKind == Game::AnimationStepRecord::kIntroKind; }
bool IsOutro(const ScriptRef<AnimationStep>& step) { return step->settings->activeKind == Game::AnimationStepRecord::kOutroKind; }

// Triggered and delivery steps clone through their own variants; every other kind as a plain copy.
ScriptRef<AnimationStep> CloneStep(const ScriptRef<AnimationStep>& step, const ScriptRef<OrvexEngine::GameObject>& target) {
    const int32_t kind = step->settings->kind;
    return step->CloneTo(kind == Game::AnimationStepRecord::kTriggeredKind || kind == Game::AnimationStepRecord::kDeliveryKind ? kind : 0, target);
}

// The steps on `holder` that `keep` accepts, in component order.
template <class Keep>
ScriptRef<Game::StepDriver::Steps> StepsOn(const ScriptRef<OrvexEngine::GameObject>& holder, Keep keep) {
    ScriptRef<ScriptArrayOf<ScriptRef<AnimationStep>>> found = holder->GetComponents<AnimationStep>();
    ScriptRef<Game::StepDriver::Steps> kept = New<Game::StepDriver::Steps>();
    for (int32_t i = 0; i < found->GetLength(); ++i)
        if (keep(found->Get(i))) kept->Add(found->Get(i));
    return kept;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void StepDriver::ctor() {
    steps = New<Steps>();
    settingsList = New<SettingsList>();
}

// The index is stored first because CollectSteps hands it to each step's Begin. It does not choose
// where the chain starts: Restart sets stepIndex to 0 in any case.
void StepDriver::StartChain(int32_t startIndex) {
    startStep = startIndex;
    CollectSteps();
    Restart();
}

// Rebuilds the lists from the components now on the object, so steps added or removed since the
// last start are taken into account.
void StepDriver::CollectSteps() {
    ScriptRef<ScriptArrayOf<ScriptRef<AnimationStep>>> found = get_gameObject()->GetComponents<AnimationStep>();
    steps->Clear();
    introStep = nullptr;
    outroStep = nullptr;
    for (int32_t i = 0; i < found->GetLength(); ++i) {
        ScriptRef<AnimationStep> step = found->Get(i);
        step->Begin(startStep);
        // A chain started again plays its intro and outro again too.
        step->ResetRepeats();
        if (!step->settings->target) step->settings->target = AnimationClipCache::Instance()->Acquire(step->settings->secondaryName);
        // Intro and outro are kept out of the numbered list. If several steps claim one of these
        // roles, the last in component order takes it and the earlier ones are not played.
        if (IsIntro(step)) introStep = step;
        else if (IsOutro(step)) outroStep = step;
        else steps->Add(step);
    }
    SortSteps();
}

// Orders by number and not by text, so Step2 comes before Step10. The numbers are read once per
// step up front, which also logs an unnumbered step once per sort and not at every comparison.
void StepDriver::SortSteps() {
    std::vector<std::pair<int64_t, ScriptRef<AnimationStep>>> ordered;
    for (const ScriptRef<AnimationStep>& step : *steps) ordered.emplace_back(StepOrder(step), step);
    // The stable sort keeps steps with equal numbers, and all unnumbered ones, in component order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    steps->Clear();
    for (const auto& entry : ordered) steps->Add(entry.second);
}

void StepDriver::Restart() {
    loopCount = 0;
    stepIndex = 0;
    currentStep = Select();
    if (currentStep) BeginStep();
}

// Picks the step to play from the repeats left, stepIndex and loopCount. loopLimit counts the
// extra passes: 0 plays the numbered steps once, 1 plays them twice, and -1 loops without end, so
// the outro is not reached while there are numbered steps.
ScriptRef<AnimationStep> StepDriver::Select() {
    if (introStep && introStep->CanRepeat()) return introStep;
    const int32_t count = steps->get_Count();
    if (count > 0 && (loopLimit >= loopCount || loopLimit == -1)) {
        if (stepIndex < count) return steps->get_Item(stepIndex);
        // The pass is over. With loopLimit 0, loopCount now becomes 1, the check below fails and
        // the outro is next; the raised count also keeps later calls from starting the list again.
        stepIndex = 0;
        ++loopCount;
        if (loopLimit >= loopCount || loopLimit == -1) {
            // The last pass used up the repeats, so they are given back before the next one. The
            // intro is not in this list and therefore does not play again on a loop.
            for (const ScriptRef<AnimationStep>& step : *steps) step->ResetRepeats();
            return steps->get_Item(0);
        }
    }
    if (outroStep && outroStep->CanRepeat()) return outroStep;
    return nullptr;
}

void StepDriver::Next() {
    // Intro and outro have no place in the list. Counting the intro would skip the first numbered
    // step.
    if (currentStep.Get() != introStep.Get() && currentStep.Get() != outroStep.Get()) ++stepIndex;
    currentStep = Select();
}

// Needs a non-null currentStep. The clip is settled before the scales and samples that depend on
// it.
void StepDriver::BeginStep() {
    currentStep->Play();
    stepStartTime = OrvexEngine::Time::get_time();
    AnimationStepRecord& settings = *currentStep->settings;
    if (!settings.target) settings.target = AnimationClipCache::Instance()->Acquire(settings.secondaryName);
    currentClip = settings.target;
    clipLength = currentClip ? currentClip->clipLength : 0.0f;
    ComputeScales();
    // Measured from stepStartTime, not on the engine's clock; GetDelta adds another clipLength for
    // each repeat.
    stepEndTime = clipLength;
    // The first sample is the baseline: deltas count from where the clip begins, so a clip that
    // starts away from the origin causes no jump.
    firstSample = Sample(0.0f);
    lastSample = {firstSample.x, firstSample.y, 0.0f};
    travelled = 0.0f;
}

// A set flag mirrors its axis by negating the scale. It must run again after each ToggleFlags, or
// the next play would keep the old direction.
void StepDriver::ComputeScales() {
    const AnimationStepRecord& settings = *currentStep->settings;
    xScale = settings.flagA ? -settings.valueA : settings.valueA;
    yScale = settings.flagB ? -settings.valueB : settings.valueB;
}

OrvexEngine::Vector3 StepDriver::Sample(float time) {
    return currentClip ? SingleClipAnimator::SamplePosition(currentClip, time) : OrvexEngine::Vector3{0, 0, 0};
}

// Answers the scaled movement since lastSample and moves lastSample on, so each stretch is counted
// once. Going from x 2 to x 5 with xScale -1 gives -3.
OrvexEngine::Vector2 StepDriver::SampleDelta(float time) {
    if (!currentClip) return {0.0f, 0.0f};
    const OrvexEngine::Vector3 sample = Sample(time);
    const OrvexEngine::Vector2 delta{(sample.x - lastSample.x) * xScale, (sample.y - lastSample.y) * yScale};
    lastSample = {sample.x, sample.y, 0.0f};
    return delta;
}

OrvexEngine::Vector2 StepDriver::GetDelta() {
    if (!currentStep) return {0.0f, 0.0f};
    const float elapsed = OrvexEngine::Time::get_time() - stepStartTime;
    OrvexEngine::Vector2 result{0.0f, 0.0f};
    // Without a clip both lengths are 0: the quotient is infinite once time has passed, so each
    // such call uses up one repeat, while 0 / 0 in the starting frame compares false and falls
    // through to a zero delta.
    if (elapsed / stepEndTime >= 1.0f) {
        // The rest of the ending play is taken before the flags toggle, so it still moves in the
        // old direction.
        const OrvexEngine::Vector2 rest = SampleDelta(stepEndTime - kEndSampleMargin);
        result.x += rest.x;
        result.y += rest.y;
        travelled += result.x;
        currentStep->set_RepeatsDone(currentStep->get_RepeatsDone() + 1);
        currentStep->ToggleFlags();
        ComputeScales();
        if (!currentStep->CanRepeat()) {
            currentStep->Stop(false);
            Next();
            if (!currentStep) {
                // Dropped first: a handler may start the chain again, which sets the clip anew.
                currentClip = nullptr;
                RaiseEvent(Finished);
            } else {
                BeginStep();
            }
            // Time past the end of the step's last play is not carried over; the next step starts
            // its own clock in BeginStep.
            return result;
        }
        // The repeat counts from the clip's start again, while time runs on. With a clip of 2
        // seconds and a call at 2.1, the rest up to just under 2 is already in the result, the end
        // moves to 4, and the sample at 2.1 is measured against the first one.
        lastSample = {firstSample.x, firstSample.y, 0.0f};
        stepEndTime += clipLength;
    }
    const OrvexEngine::Vector2 now = SampleDelta(elapsed);
    result.x += now.x;
    result.y += now.y;
    return result;
}

// Ends the path early without raising Finished. Clearing currentStep makes GetDelta answer zero
// until StartChain runs again.
void StepDriver::StopPath() {
    if (currentStep) {
        currentStep->ToggleFlags();
        currentStep->Stop(true);
    }
    currentStep = nullptr;
    currentClip = nullptr;
}

ScriptRef<ScriptString> StepDriver::CurrentStepName() {
    return currentStep ? currentStep->settings->primaryName : ScriptRef<ScriptString>(""_s);
}

// The clones are only put on the target here; the copy sorts them into its own lists when its
// StartChain runs. An intro or outro without a clip name is left out.
ScriptRef<StepDriver> StepDriver::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    ScriptRef<StepDriver> copy = target->AddComponent<StepDriver>();
    copy->loopLimit = loopLimit;
    if (introStep && ToUtf8(introStep->settings->secondaryName) != "")
        CloneStep(introStep, target)->settings->primaryName = Name<kIntroCloneName>();
    if (outroStep && ToUtf8(outroStep->settings->secondaryName) != "")
        CloneStep(outroStep, target)->settings->primaryName = Name<kOutroCloneName>();
    for (const ScriptRef<AnimationStep>& step : *steps) CloneStep(step, target);
    copy->stepCount = steps->get_Count();
    return copy;
}

// Stops the running step before its component goes, and destroys the driver itself last, as the
// loop still reads its list. Finished is not raised.
void StepDriver::DestroyAll() {
    if (currentStep) currentStep->Stop(true);
    if (introStep) Destroy(introStep);
    if (outroStep) Destroy(outroStep);
    for (const ScriptRef<AnimationStep>& step : *steps) Destroy(step);
    Destroy(this);
}

// Looks at the components and not at the collected list, so it works before StartChain and
// includes intro and outro. Without a settingsList, every step counts as unlisted.
ScriptRef<StepDriver::Steps> StepDriver::UnlistedSteps() {
    return StepsOn(get_gameObject(), [this](const ScriptRef<AnimationStep>& step) {
        return !settingsList || !settingsList->Contains(step->settings);
    });
}

// Swaps the first step that uses these settings. The clone is made before anything changes, so a
// failed clone leaves the chain intact.
ScriptRef<AnimationStep> StepDriver::ReplaceStep(const ScriptRef<AnimationStepRecord>& stepSettings) {
    ScriptRef<Steps> users = StepsOn(get_gameObject(), [&stepSettings](const ScriptRef<AnimationStep>& step) {
        return step->settings.Get() == stepSettings.Get();
    });
    if (users->get_Count() == 0) return nullptr;
    ScriptRef<AnimationStep> old = users->get_Item(0);
    ScriptRef<AnimationStep> clone = CloneStep(old, get_gameObject());
    if (!clone) {
        LogErrorLine("Step '" + ToUtf8(stepSettings->primaryName) + "' on '" + ToUtf8(get_gameObject()->get_name()) +
                     "' has no clone of its kind; it stays as it is");
        return nullptr;
    }
    // Every reference moves to the clone before the old step is destroyed. A running path keeps
    // its clip, timing and scales, since BeginStep is not called.
    if (introStep.Get() == old.Get()) introStep = clone;
    if (outroStep.Get() == old.Get()) outroStep = clone;
    if (currentStep.Get() == old.Get()) currentStep = clone;
    // The index is -1 for an intro or outro, or before the steps are collected.
    const int32_t at = steps->IndexOf(old);
    if (at >= 0) steps->set_Item(at, clone);
    Destroy(old);
    return clone;
}

ScriptRef<StepDriver::Steps> StepDriver::StepsOfKind(int32_t kind) {
    return StepsOn(get_gameObject(), [kind](const ScriptRef<AnimationStep>& step) { return step->settings->kind == kind; });
}

}  // namespace Game

ORVEX_REGISTER(Game::StepDriver, Game::kGameImage, "", "StepDriver") {
    c.field(ORVEX_FIELD(Public, introStep)).field(ORVEX_FIELD(Public, outroStep)).field(ORVEX_FIELD(Public, steps))
     .field(ORVEX_FIELD(Public, settingsList)).field(ORVEX_FIELD(Public, currentStep)).field(ORVEX_FIELD(Public, currentClip))
     .event(ORVEX_EVENT_OF(Public, Finished))
     .field(ORVEX_FIELD(Public, startStep)).field(ORVEX_FIELD(Public, stepCount)).field(ORVEX_FIELD(Public, loopCount))
     .field(ORVEX_FIELD(Public, loopLimit)).field(ORVEX_FIELD(Public, stepIndex)).field(ORVEX_FIELD(Public, stepStartTime))
     .field(ORVEX_FIELD(Public, stepEndTime)).field(ORVEX_FIELD(Public, clipLength)).field(ORVEX_FIELD(Public, firstSample))
     .field(ORVEX_FIELD(Public, lastSample)).field(ORVEX_FIELD(Public, xScale)).field(ORVEX_FIELD(Public, yScale))
     .field(ORVEX_FIELD(Public, travelled))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, StartChain), {"startIndex"})
     .method(ORVEX_METHOD(Public, GetDelta)).method(ORVEX_METHOD(Public, StopPath))
     .method(ORVEX_METHOD(Public, CurrentStepName)).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, DestroyAll)).method(ORVEX_METHOD(Public, UnlistedSteps))
     .method(ORVEX_METHOD(Public, ReplaceStep), {"stepSettings"}).method(ORVEX_METHOD(Public, StepsOfKind), {"kind"});
}
