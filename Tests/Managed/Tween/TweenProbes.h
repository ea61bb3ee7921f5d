// What the tween tests watch a tween through: a kind of their own whose step records the progress
// it is given, and a behaviour that records the callbacks it receives.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Tween/TweenKit.h"

namespace TweenTests {

// The progress of every step of the probe kind, and the kind's preparations, in order.
std::vector<float>& ProbeSteps();
int& ProbePreparations();

// The probe kind's text, and one that no row serves.
ScriptString* ProbeKind();
ScriptString* UnservedKind();

class TweenStepProbe final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TweenStepProbe);
public:
    ScriptRef<Tween::TweenKit> tween;
    void Apply();
};

// Records "<method>@<game time>" for each callback.
class TweenCallbackProbe final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenCallbackProbe);
public:
    static std::vector<std::string>& Calls();
    void Began();
    void Stepped();
    void Finished();
    // Records "Received:<payload>".
    void Received(const ScriptRef<ScriptObject>& payload);
    // Pauses the tweens of the game object given as payload once the game time reaches PauseAt(),
    // from whichever update the callback comes in.
    static float& PauseAt();
    void PauseWhenDue(const ScriptRef<ScriptObject>& payload);
    // Records "Stopping" and stops the tweens of its own game object.
    void StopOwnTweens();
    // Records "Destroying" and destroys its own game object at once.
    void DestroyOwnObject();
    // Records "Destroying" and destroys its own game object at once when the payload is the float 1.
    void DestroyOwnObjectAtOne(const ScriptRef<ScriptObject>& payload);
    // Records "SwitchingOff" and switches its own game object off when the payload is the float 1.
    void SwitchOwnObjectOffAtOne(const ScriptRef<ScriptObject>& payload);
    // Records "Pausing" and pauses the tweens of its own game object, then resumes them at once.
    void PauseAndResumeOwnTweens();
    // Records "Pausing" and pauses every tween, then resumes them all at once.
    void PauseAndResumeEveryTween();
};

}  // namespace TweenTests
