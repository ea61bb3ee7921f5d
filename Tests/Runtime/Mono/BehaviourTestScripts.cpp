#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

std::vector<std::string>& ScriptEvents() {
    static std::vector<std::string> events;
    return events;
}

EventAction& ScriptEventAction() {
    static EventAction action;
    return action;
}

MonoBehaviour* BehaviourOf(ScriptObject* script) {
    return static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(script));
}

void RecordEvent(ScriptObject* script, const std::string& event) {
    MonoBehaviour* behaviour = BehaviourOf(script);
    ScriptEvents().push_back(std::string(behaviour != nullptr ? behaviour->GetName() : "?") + ":" + event);
    if (behaviour != nullptr && ScriptEventAction()) ScriptEventAction()(*behaviour, event);
}

}  // namespace OrvexTest

namespace TestScripts {

using OrvexTest::RecordEvent;

void EventScript::Awake() { RecordEvent(this, "Awake"); }
void EventScript::OnEnable() { RecordEvent(this, "OnEnable"); }
void EventScript::Start() { RecordEvent(this, "Start"); }
void EventScript::Update() { RecordEvent(this, "Update"); }
void EventScript::FixedUpdate() { RecordEvent(this, "FixedUpdate"); }
void EventScript::LateUpdate() { RecordEvent(this, "LateUpdate"); }
void EventScript::OnDisable() { RecordEvent(this, "OnDisable"); }
void EventScript::OnDestroy() { RecordEvent(this, "OnDestroy"); }

void ResetScript::Reset() { RecordEvent(this, "Reset"); }
void ResetScript::Awake() { RecordEvent(this, "Awake"); }

void StartOnlyScript::Start() { RecordEvent(this, "Start"); }

void MainAndStartScript::Main() { RecordEvent(this, "Main"); }
void MainAndStartScript::Start() { RecordEvent(this, "Start"); }
void MainAndStartScript::LateUpdate() { RecordEvent(this, "LateUpdate"); }

void ThrowingAwakeScript::Awake() {
    RecordEvent(this, "Awake");
    RaiseSystemException("InvalidOperationException", "awake failed");
}
void ThrowingAwakeScript::OnEnable() { RecordEvent(this, "OnEnable"); }
void ThrowingAwakeScript::Start() { RecordEvent(this, "Start"); }
void ThrowingAwakeScript::Update() { RecordEvent(this, "Update"); }
void ThrowingAwakeScript::OnDisable() { RecordEvent(this, "OnDisable"); }

void GUIScript::OnGUI() { RecordEvent(this, "OnGUI"); }
void GUIScript::OnRenderObject() { RecordEvent(this, "OnRenderObject"); }

void GUIStartScript::Start() { RecordEvent(this, "Start"); }
void GUIStartScript::OnGUI() { RecordEvent(this, "OnGUI"); }

void ImageEffectScript::OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                                      const ScriptRef<OrvexEngine::RenderTexture>& destination) {
    RecordEvent(this, std::string("OnRenderImage ") + (source ? "texture" : "null") + " " + (destination ? "texture" : "null"));
}

void AudioFilterScript::OnAudioFilterRead(const ScriptRef<ScriptArrayOf<float>>&, int32_t) {}

void JoiningScript::Awake() { RecordEvent(this, "Awake"); }
void JoiningScript::OnEnable() { RecordEvent(this, "OnEnable"); }
void JoiningScript::Start() { RecordEvent(this, "Start"); }
void JoiningScript::OnDisable() { RecordEvent(this, "OnDisable"); }
void JoiningScript::OnDestroy() { RecordEvent(this, "OnDestroy"); }
void JoiningScript::OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>&, const ScriptRef<OrvexEngine::RenderTexture>&) {}
void JoiningScript::OnAudioFilterRead(const ScriptRef<ScriptArrayOf<float>>&, int32_t) {}

void SettingsAsset::Reset() { RecordEvent(this, "Reset"); }
void SettingsAsset::Awake() { RecordEvent(this, "Awake"); }
void SettingsAsset::OnEnable() { RecordEvent(this, "OnEnable"); }
void SettingsAsset::OnDisable() { RecordEvent(this, "OnDisable"); }
void SettingsAsset::OnDestroy() { RecordEvent(this, "OnDestroy"); }

Enumerator CoroutineRunner::YieldOnce() {
    RecordEvent(this, "first");
    ScriptRef<ScriptObject> value = yielded;
    co_yield value;
    RecordEvent(this, "second");
}

Enumerator CoroutineRunner::YieldRepeatedly() {
    for (int32_t i = 0; i < repeats; ++i) {
        ScriptRef<ScriptObject> value = yielded;
        co_yield value;
    }
    RecordEvent(this, "repeated");
}

Enumerator CoroutineRunner::Explode() {
    RecordEvent(this, "explode");
    RaiseSystemException("InvalidOperationException", "coroutine failed");
    co_yield nullptr;
}

Enumerator CoroutineRunner::Inner() {
    RecordEvent(this, "inner first");
    co_yield nullptr;
    RecordEvent(this, "inner second");
    co_yield nullptr;
    RecordEvent(this, "inner third");
}

Enumerator CoroutineRunner::Outer() {
    RecordEvent(this, "outer first");
    Enumerator inner = Inner();
    ScriptRef<ScriptObject> handle = OrvexTest::BehaviourOf(this)->StartCoroutineManaged(inner.Get().Object());
    co_yield handle;
    RecordEvent(this, "outer second");
}

// A named type: a frame's members need linkage.
struct CoroutineFinallyEvent {
    CoroutineRunner* runner;
    ~CoroutineFinallyEvent() { RecordEvent(runner, "finally"); }
};

Enumerator CoroutineRunner::Guarded() {
    const CoroutineFinallyEvent guard{this};
    RecordEvent(this, "first");
    co_yield nullptr;
    RecordEvent(this, "second");
    co_yield nullptr;
    RecordEvent(this, "third");
}

Enumerator CoroutineRunner::Retry() {
    RecordEvent(this, "retry");
    const ScriptRef<CoroutineRunner> target = relayTo ? relayTo : ScriptRef<CoroutineRunner>(this);
    target->StartCoroutine("Retry"_s);
    co_yield nullptr;
}

void CoroutineRunner::Update() { RecordEvent(this, "Update"); }

void CoroutineRunner::OnDestroy() {
    if (startOnDestroy) StartCoroutine(startOnDestroy);
}

namespace { namespace ORVEX_FILE_ID {

// The class and value of a boxed primitive, "null" for none.
std::string DescribeBoxed(const ScriptRef<ScriptObject>& value) {
    if (!value) return "null";
    const ScriptClass* klass = value->GetClass();
    const void* data = UnboxAddress(value.Object(), klass);
    if (klass == Orvex::Script::ClassOfType<float>()) return FormatString("Single %g", *static_cast<const float*>(data));
    if (klass == Orvex::Script::ClassOfType<int32_t>()) return FormatString("Int32 %d", *static_cast<const int32_t*>(data));
    if (klass == Orvex::Script::ClassOfType<bool>()) return *static_cast<const bool*>(data) ? "Boolean true" : "Boolean false";
    return klass->name;
}

}}  // namespace ::ORVEX_FILE_ID

void ObjectMessageScript::OnJointBreak(const ScriptRef<ScriptObject>& force) {
    RecordEvent(this, "OnJointBreak " + ORVEX_FILE_ID::DescribeBoxed(force));
}
void ObjectMessageScript::OnLevelWasLoaded(const ScriptRef<ScriptObject>& level) {
    RecordEvent(this, "OnLevelWasLoaded " + ORVEX_FILE_ID::DescribeBoxed(level));
}
void ObjectMessageScript::OnApplicationPause(const ScriptRef<ScriptObject>& paused) {
    RecordEvent(this, "OnApplicationPause " + ORVEX_FILE_ID::DescribeBoxed(paused));
}

void ValueHitScript::OnControllerColliderHit(OrvexEngine::Vector3 hit) {
    RecordEvent(this, FormatString("OnControllerColliderHit %g %g %g", hit.x, hit.y, hit.z));
}

void ArgumentScript::TakeFloat(float value) { RecordEvent(this, FormatString("TakeFloat %g", value)); }
void ArgumentScript::TakeDouble(double value) { RecordEvent(this, FormatString("TakeDouble %g", value)); }
void ArgumentScript::TakeInt(int32_t value) { RecordEvent(this, FormatString("TakeInt %d", value)); }
void ArgumentScript::TakeString(const ScriptRef<ScriptString>& value) {
    RecordEvent(this, "TakeString " + ScriptingStringToCpp(value.Get()));
}
void ArgumentScript::TakeTwo(int32_t, int32_t) { RecordEvent(this, "TakeTwo"); }
Enumerator ArgumentScript::TakeSteps(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        RecordEvent(this, FormatString("step %d", i));
        co_yield nullptr;
    }
}
void ArgumentScript::OnJointBreak(float force) { RecordEvent(this, FormatString("OnJointBreak %g", force)); }
void ArgumentScript::OnLevelWasLoaded(int32_t level) { RecordEvent(this, FormatString("OnLevelWasLoaded %d", level)); }
void ArgumentScript::OnApplicationPause(bool paused) {
    RecordEvent(this, paused ? "OnApplicationPause true" : "OnApplicationPause false");
}
void ArgumentScript::OnAnimatorIK(int32_t layer) { RecordEvent(this, FormatString("OnAnimatorIK %d", layer)); }
void ArgumentScript::OnCollisionEnter() { RecordEvent(this, "OnCollisionEnter"); }
void ArgumentScript::OnControllerColliderHit(const ScriptRef<OrvexEngine::Component>& hit) {
    RecordEvent(this, hit ? "OnControllerColliderHit object" : "OnControllerColliderHit null");
}
Enumerator ArgumentScript::OnBecameVisible() {
    RecordEvent(this, "visible first");
    co_yield nullptr;
    RecordEvent(this, "visible second");
}

void CollisionStayScript::OnCollisionStay() { RecordEvent(this, "OnCollisionStay"); }

}  // namespace TestScripts

using OrvexTest::kTestScriptsImage;

ORVEX_REGISTER(TestScripts::EventScript, kTestScriptsImage, "Scene", "EventScript") {
    c.method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, FixedUpdate))
     .method(ORVEX_METHOD(Private, LateUpdate)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnDestroy));
}
ORVEX_REGISTER(TestScripts::ResetScript, kTestScriptsImage, "Scene", "ResetScript") {
    c.method(ORVEX_METHOD(Private, Reset)).method(ORVEX_METHOD(Private, Awake));
}
ORVEX_REGISTER(TestScripts::StartOnlyScript, kTestScriptsImage, "Scene", "StartOnlyScript") {
    c.method(ORVEX_METHOD(Private, Start));
}
ORVEX_REGISTER(TestScripts::MainAndStartScript, kTestScriptsImage, "Scene", "MainAndStartScript") {
    c.method(ORVEX_METHOD(Private, Main)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, LateUpdate));
}
ORVEX_REGISTER(TestScripts::ThrowingAwakeScript, kTestScriptsImage, "Scene", "ThrowingAwakeScript") {
    c.method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnDisable));
}
ORVEX_REGISTER(TestScripts::GUIScript, kTestScriptsImage, "Scene", "GUIScript") {
    c.method(ORVEX_METHOD(Private, OnGUI)).method(ORVEX_METHOD(Private, OnRenderObject));
}
ORVEX_REGISTER(TestScripts::NoEventScript, kTestScriptsImage, "Scene", "NoEventScript") {}
ORVEX_REGISTER(TestScripts::GUIStartScript, kTestScriptsImage, "Scene", "GUIStartScript") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnGUI));
}
ORVEX_REGISTER(TestScripts::ImageEffectScript, kTestScriptsImage, "Scene", "ImageEffectScript") {
    c.method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"})
     .methodAttribute<OrvexEngine::ImageEffectOpaque>();
}
ORVEX_REGISTER(TestScripts::AudioFilterScript, kTestScriptsImage, "Scene", "AudioFilterScript") {
    c.method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(TestScripts::JoiningScript, kTestScriptsImage, "Scene", "JoiningScript") {
    c.method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(TestScripts::SettingsAsset, kTestScriptsImage, "Scene", "SettingsAsset") {
    c.method(ORVEX_METHOD(Private, Reset)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnDestroy));
}
ORVEX_REGISTER(TestScripts::CoroutineRunner, kTestScriptsImage, "Scene", "CoroutineRunner") {
    c.field(ORVEX_FIELD(Public, yielded)).field(ORVEX_FIELD(Public, repeats)).field(ORVEX_FIELD(Public, startOnDestroy))
     .field(ORVEX_FIELD(Public, relayTo))
     .method(ORVEX_METHOD(Public, YieldOnce)).method(ORVEX_METHOD(Public, YieldRepeatedly))
     .method(ORVEX_METHOD(Public, Explode)).method(ORVEX_METHOD(Public, Inner)).method(ORVEX_METHOD(Public, Outer))
     .method(ORVEX_METHOD(Public, Guarded)).method(ORVEX_METHOD(Public, Retry))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnDestroy));
}
ORVEX_REGISTER(TestScripts::ArgumentScript, kTestScriptsImage, "Scene", "ArgumentScript") {
    c.method(ORVEX_METHOD(Public, TakeFloat), {"value"}).method(ORVEX_METHOD(Public, TakeDouble), {"value"})
     .method(ORVEX_METHOD(Public, TakeInt), {"value"}).method(ORVEX_METHOD(Public, TakeString), {"value"})
     .method(ORVEX_METHOD(Public, TakeTwo), {"a", "b"}).method(ORVEX_METHOD(Public, TakeSteps), {"count"})
     .method(ORVEX_METHOD(Private, OnJointBreak), {"force"}).method(ORVEX_METHOD(Private, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"})
     .method(ORVEX_METHOD(Private, OnAnimatorIK), {"layer"}).method(ORVEX_METHOD(Private, OnCollisionEnter))
     .method(ORVEX_METHOD(Private, OnControllerColliderHit), {"hit"})
     .method(ORVEX_METHOD(Private, OnBecameVisible));
}
ORVEX_REGISTER(TestScripts::ObjectMessageScript, kTestScriptsImage, "Scene", "ObjectMessageScript") {
    c.method(ORVEX_METHOD(Private, OnJointBreak), {"force"}).method(ORVEX_METHOD(Private, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"});
}
ORVEX_REGISTER(TestScripts::ValueHitScript, kTestScriptsImage, "Scene", "ValueHitScript") {
    c.method(ORVEX_METHOD(Private, OnControllerColliderHit), {"hit"});
}
ORVEX_REGISTER(TestScripts::LinkScript, kTestScriptsImage, "Scene", "LinkScript") {
    c.field(ORVEX_FIELD(Public, childObject)).field(ORVEX_FIELD(Public, childTransform))
     .field(ORVEX_FIELD(Public, childScript)).field(ORVEX_FIELD(Public, outsideTransform))
     .field(ORVEX_FIELD(Public, outsideScript)).field(ORVEX_FIELD(Public, self))
     .field(ORVEX_FIELD(Public, components)).field(ORVEX_FIELD(Public, behaviours));
}
ORVEX_REGISTER(TestScripts::CollisionStayScript, kTestScriptsImage, "Scene", "CollisionStayScript") {
    c.method(ORVEX_METHOD(Private, OnCollisionStay));
}
