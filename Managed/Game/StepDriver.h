// Plays an enemy's path: the chain of animation steps on its object, in the order of the numbers
// in their names, between an optional intro and outro step. Each frame it answers the movement
// since the previous frame, read from the steps' clips, and it raises `Finished` once nothing is
// left to play.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class AnimationStep;
class SingleClipAnimator;
class AnimationStepRecord;

class StepDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StepDriver);
public:
    using Steps = System::List<ScriptRef<AnimationStep>>;
    using SettingsList = System::List<ScriptRef<AnimationStepRecord>>;

    ScriptRef<AnimationStep> introStep;
    ScriptRef<AnimationStep> outroStep;
    ScriptRef<Steps> steps;
    // The settings the path's author registered with the driver.
    ScriptRef<SettingsList> settingsList;
    ScriptRef<AnimationStep> currentStep;
    ScriptRef<SingleClipAnimator> currentClip;
    ORVEX_EVENT(Finished, System::Action<>);
    int32_t startStep;
    int32_t stepCount;
    int32_t loopCount;
    int32_t loopLimit;
    int32_t stepIndex;
    float stepStartTime;
    float stepEndTime;
    float clipLength;
    OrvexEngine::Vector3 firstSample;
    OrvexEngine::Vector3 lastSample;
    float xScale;
    float yScale;
    float travelled;

    void ctor();
    void StartChain(int32_t startIndex);
    // The movement since the last call: (0, 0) while idle.
    OrvexEngine::Vector2 GetDelta();
    void StopPath();
    ScriptRef<ScriptString> CurrentStepName();
    // A new driver on `target` with this one's loop limit and clones of its steps.
    ScriptRef<StepDriver> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target);
    void DestroyAll();
    // The steps on this object whose settings are not in `settingsList`.
    ScriptRef<Steps> UnlistedSteps();
    // Puts a clone made from `stepSettings` in the place of the step that uses them; answers the
    // clone, or null when no step here uses them.
    ScriptRef<AnimationStep> ReplaceStep(const ScriptRef<AnimationStepRecord>& stepSettings);
    ScriptRef<Steps> StepsOfKind(int32_t kind);

private:
    void CollectSteps();
    void SortSteps();
    void Restart();
    ScriptRef<AnimationStep> Select();
    void Next();
    void BeginStep();
    void ComputeScales();
    OrvexEngine::Vector2 SampleDelta(float time);
    OrvexEngine::Vector3 Sample(float time);
};

}  // namespace Game
