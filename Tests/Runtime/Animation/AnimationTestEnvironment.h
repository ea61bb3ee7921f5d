// The animation tests' world: the object model with the script runtime and a test assembly, a
// time manager in its slot, and a script class that records the animation events it receives.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationEvent.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

class GameObject;
class MonoBehaviour;
class ScriptClass;

namespace OrvexTest {

inline constexpr const char* kAnimationScriptsImage = "AnimationTestScripts";
// "<game object>:<method>(<argument>)" per call.
std::vector<std::string>& AnimationEventCalls();
// A script behaviour of that class, awake on the game object.
MonoBehaviour& AddScriptBehaviour(GameObject& gameObject, ScriptClass& klass);
MonoBehaviour& AddEventReceiver(GameObject& gameObject);
MonoBehaviour& AddSaboteur(GameObject& gameObject);
// The managed event the receiver's OnEvent got last; tests clear it.
ScriptRef<OrvexEngine::AnimationEvent>& KeptAnimationEvent();
// The clip the receiver's OnCopyEvent adds to; tests clear it.
ScriptRef<OrvexEngine::AnimationClip>& EventTargetClip();

}  // namespace OrvexTest

namespace AnimationTestScripts {

class EventReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EventReceiver);
public:
    void OnStep(float value);
    void OnNamed(const ScriptRef<ScriptString>& text);
    void OnBare();
    void TwoArguments(float a, int32_t b);
    // Records the function name and int read through the event's record, and keeps the event.
    void OnEvent(const ScriptRef<OrvexEngine::AnimationEvent>& event);
    // Removes the clip of that name from the object's Animation.
    void OnDropClip(const ScriptRef<ScriptString>& name);
    // Adds the event, eight times over, to the clip the test put in EventTargetClip, and clears it.
    void OnCopyEvent(const ScriptRef<OrvexEngine::AnimationEvent>& event);
    // Adds the event once more to the clip in EventTargetClip at every call, up to 64 events.
    void OnEchoEvent(const ScriptRef<OrvexEngine::AnimationEvent>& event);
    // Clears the curves of the clip the test put in EventTargetClip.
    void OnClearCurves();
    // Plays the state of that name backwards.
    void OnReverse(const ScriptRef<ScriptString>& name);
    // Rewinds the state of that name and samples the Animation at once.
    void OnRewind(const ScriptRef<ScriptString>& name);
    // Moves the state of that name to layer 1 and samples the Animation at once.
    void OnLiftAndSample(const ScriptRef<ScriptString>& name);
    // A coroutine whose first step destroys the receiver's game object at once.
    Enumerator OnDestroyAtOnce();
};

// Destroys its parent's game object, at once, when it becomes enabled.
class Saboteur final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Saboteur);
public:
    void OnEnable();
};

}  // namespace AnimationTestScripts
