// A step that, once played, waits the delay its place in the sequence gives, sends the trigger
// message to the other behaviours of its object, and then lasts as long as its target's clip. A
// trigger with a cooldown blocks the next one until the cooldown has passed.
#pragma once
#include "Managed/Game/AnimationStep.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class AnimationStepRecordA;

class TriggeredStep final : public AnimationStep {
    ORVEX_SCRIPT_CLASS(TriggeredStep);
public:
    ScriptRef<AnimationStepRecordA> triggerSettings;
    bool ready;

    void ctor();
    void Stop(bool finish) override;
    void Play() override;
    void Awake() override;
    void Trigger();
    void Finish();
    void SendFinish();
    // A new triggered step on `destination` carrying `source`'s settings, with its delay list and
    // cooldown when `source` is a triggered step too.
    static ScriptRef<AnimationStep> CloneAsTriggered(const ScriptRef<AnimationStep>& source,
                                                     const ScriptRef<OrvexEngine::GameObject>& destination);

private:
    Enumerator RunRoutine();
    Enumerator CooldownRoutine();
};

}  // namespace Game
