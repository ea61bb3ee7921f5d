// Script classes of the test assembly for the script-behaviour scene tests: each records the
// events it receives as "<game object>:<event>", and some act inside an event.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

template <class E> class ScriptArrayOf;

class MonoBehaviour;
namespace OrvexEngine { class GameObject; class Transform; }

namespace OrvexTest {

std::vector<std::string>& ScriptEvents();
// The engine behaviour of a script instance.
MonoBehaviour* BehaviourOf(ScriptObject* script);
void RecordEvent(ScriptObject* script, const std::string& event);
// Run inside the named event of any script that records it, after recording.
using EventAction = std::function<void(MonoBehaviour& behaviour, const std::string& event)>;
EventAction& ScriptEventAction();

}  // namespace OrvexTest

namespace TestScripts {

// Every per-frame and life-cycle event.
class EventScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EventScript);
public:
    void Awake();
    void OnEnable();
    void Start();
    void Update();
    void FixedUpdate();
    void LateUpdate();
    void OnDisable();
    void OnDestroy();
};

// The events a component added by a script runs before AddComponent returns.
class ResetScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ResetScript);
public:
    void Reset();
    void Awake();
};

// Start but no per-frame method.
class StartOnlyScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StartOnlyScript);
public:
    void Start();
};

class MainAndStartScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MainAndStartScript);
public:
    void Main();
    void Start();
    void LateUpdate();
};

class ThrowingAwakeScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ThrowingAwakeScript);
public:
    void Awake();
    void OnEnable();
    void Start();
    void Update();
    void OnDisable();
};

class GUIScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GUIScript);
public:
    void OnGUI();
    void OnRenderObject();
};

class NoEventScript final : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(NoEventScript); };

class GUIStartScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GUIStartScript);
public:
    void Start();
    void OnGUI();
};

// An opaque image effect that records the textures it is given.
class ImageEffectScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ImageEffectScript);
public:
    void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                       const ScriptRef<OrvexEngine::RenderTexture>& destination);
};

class AudioFilterScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AudioFilterScript);
public:
    void OnAudioFilterRead(const ScriptRef<ScriptArrayOf<float>>& data, int32_t channels);
};

// Life-cycle events with what joining the managers registers beyond them: an image effect, an
// audio filter and a Start of its own (no per-frame method runs it).
class JoiningScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(JoiningScript);
public:
    void Awake();
    void OnEnable();
    void Start();
    void OnDisable();
    void OnDestroy();
    void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                       const ScriptRef<OrvexEngine::RenderTexture>& destination);
    void OnAudioFilterRead(const ScriptRef<ScriptArrayOf<float>>& data, int32_t channels);
};

class SettingsAsset final : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(SettingsAsset);
public:
    void Reset();
    void Awake();
    void OnEnable();
    void OnDisable();
    void OnDestroy();
};

// Coroutine bodies: each yields `yielded` (or the handle of a nested coroutine) and records
// its steps.
class CoroutineRunner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CoroutineRunner);
public:
    ScriptRef<ScriptObject> yielded;
    int32_t repeats;
    // The coroutine OnDestroy starts by name, when set.
    ScriptRef<ScriptString> startOnDestroy;
    ScriptRef<CoroutineRunner> relayTo;

    Enumerator YieldOnce();
    Enumerator YieldRepeatedly();
    Enumerator Explode();
    Enumerator Inner();
    Enumerator Outer();
    // Records "finally" when its frame ends, however it ends.
    Enumerator Guarded();
    // Starts `relayTo`'s Retry by name, or its own again, before its first wait, as a retry at the
    // top of an attempt does.
    Enumerator Retry();
    void Update();
    void OnDestroy();
};

// Messages that carry a number or a flag, received as System.Object.
class ObjectMessageScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ObjectMessageScript);
public:
    void OnJointBreak(const ScriptRef<ScriptObject>& force);
    void OnLevelWasLoaded(const ScriptRef<ScriptObject>& level);
    void OnApplicationPause(const ScriptRef<ScriptObject>& paused);
};

// A message that carries any object, received as a value.
class ValueHitScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ValueHitScript);
public:
    void OnControllerColliderHit(OrvexEngine::Vector3 hit);
};

// Calls with one argument, and messages.
class ArgumentScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ArgumentScript);
public:
    void TakeFloat(float value);
    void TakeDouble(double value);
    void TakeInt(int32_t value);
    void TakeString(const ScriptRef<ScriptString>& value);
    void TakeTwo(int32_t a, int32_t b);
    Enumerator TakeSteps(int32_t count);
    void OnJointBreak(float force);
    void OnLevelWasLoaded(int32_t level);
    void OnApplicationPause(bool paused);
    void OnAnimatorIK(int32_t layer);
    void OnCollisionEnter();
    void OnControllerColliderHit(const ScriptRef<OrvexEngine::Component>& hit);
    Enumerator OnBecameVisible();
};

// References to objects in and around its own hierarchy, for cloning.
class LinkScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LinkScript);
public:
    ScriptRef<OrvexEngine::GameObject> childObject;
    ScriptRef<OrvexEngine::Transform> childTransform;
    ScriptRef<NoEventScript> childScript;
    ScriptRef<OrvexEngine::Transform> outsideTransform;
    ScriptRef<NoEventScript> outsideScript;
    ScriptRef<LinkScript> self;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Component>>> components;
    ScriptRef<System::List<ScriptRef<OrvexEngine::MonoBehaviour>>> behaviours;
};

class CollisionStayScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionStayScript);
public:
    void OnCollisionStay();
};

}  // namespace TestScripts
