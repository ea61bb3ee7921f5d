/*
 * Sets up, once per test run, what native animation clips need to call script methods, and defines
 * the script classes the tests attach. A gtest listener starts the script engine, then the script
 * manager, then fills the time manager slot, and undoes these in reverse. Receiver handlers append
 * to one call log, while two more function-local statics carry a clip into handlers and an event
 * out of them. These statics outlive each test, so whatever a test leaves there is seen by the
 * next.
 */
#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/ScriptAttaching.h"

namespace { namespace ORVEX_FILE_ID {

// The "?" stands in when no native behaviour backs the script object, so the call is still logged.
std::string GameObjectName(ScriptObject* script) {
    MonoBehaviour* behaviour = ScriptingObjectToObject<MonoBehaviour>(script);
    return behaviour != nullptr ? behaviour->GetGameObject().GetName() : "?";
}

// Reads the name at call time, so handlers record first and only then change or destroy anything.
// A call logs as, for example, "Quad:OnStep(1.500000)".
void Record(ScriptObject* script, const std::string& call) { OrvexTest::AnimationEventCalls().push_back(GameObjectName(script) + ":" + call); }

class AnimationListener : public testing::EmptyTestEventListener {
public:
    // gtest calls this after every global environment's SetUp, so the engine memory environment is
    // up first. A failed ASSERT_TRUE returns at once and leaves the later steps undone.
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kAnimationScriptsImage, "AnimationTestScripts.dll",
                                                  {"OrvexEngine.dll", "AnimationTestScripts.dll"}));
        auto* time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kTimeManagerIndex, time);
    }
    // Runs before the environments' TearDown, while engine memory is still available for releasing
    // these objects.
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // The slot is emptied before the object is destroyed, so no lookup can return a freed
        // manager. The check covers a start that stopped before filling the slot.
        if (TimeManager* time = GetTimeManagerPtr()) {
            SetManagerPtrInContext(kTimeManagerIndex, nullptr);
            Object::DestroySingleObject(time);
        }
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
// Append returns void, so the comma expression supplies a value for a static whose initialisation
// registers the listener before the tests run. gtest owns the listener afterwards.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new AnimationListener), true);

}}  // namespace ::ORVEX_FILE_ID

std::vector<std::string>& OrvexTest::AnimationEventCalls() {
    static std::vector<std::string> calls;
    return calls;
}

MonoBehaviour& OrvexTest::AddScriptBehaviour(GameObject& gameObject, ScriptClass& klass) {
    return OrvexTest::AttachScript(gameObject, &klass);
}

MonoBehaviour& OrvexTest::AddSaboteur(GameObject& gameObject) {
    return AddScriptBehaviour(gameObject, *Orvex::Script::ScriptClassOf<AnimationTestScripts::Saboteur>::Get());
}

MonoBehaviour& OrvexTest::AddEventReceiver(GameObject& gameObject) {
    return AddScriptBehaviour(gameObject, *Orvex::Script::ScriptClassOf<AnimationTestScripts::EventReceiver>::Get());
}

// std::to_string prints six decimals, so 1.5 is logged as "1.500000" and expected strings must
// match that.
void AnimationTestScripts::EventReceiver::OnStep(float value) { ORVEX_FILE_ID::Record(this, "OnStep(" + std::to_string(value) + ")"); }
void AnimationTestScripts::EventReceiver::OnNamed(const ScriptRef<ScriptString>& text) {
    ORVEX_FILE_ID::Record(this, "OnNamed(" + ToUtf8(text) + ")");
}
void AnimationTestScripts::EventReceiver::OnBare() { ORVEX_FILE_ID::Record(this, "OnBare()"); }
ScriptRef<OrvexEngine::AnimationEvent>& OrvexTest::KeptAnimationEvent() {
    static ScriptRef<OrvexEngine::AnimationEvent> kept;
    return kept;
}

void AnimationTestScripts::EventReceiver::OnEvent(const ScriptRef<OrvexEngine::AnimationEvent>& event) {
    // The native record is attached only during the call, so its fields are read here. An event
    // with functionName "OnEvent" and int 7 logs "OnEvent(OnEvent,7)".
    const auto* record = static_cast<const AnimationEvent*>(event->nativeEvent);
    ORVEX_FILE_ID::Record(this, record != nullptr ? "OnEvent(" + record->functionName + "," + std::to_string(record->intParameter) + ")"
                                                  : "OnEvent(no record)");
    // Holding the reference past the call lets a test check that the record was detached
    // afterwards.
    OrvexTest::KeptAnimationEvent() = event;
}
// Event dispatch refuses a method with two parameters, so an entry from here would show that the
// refusal failed.
void AnimationTestScripts::EventReceiver::TwoArguments(float, int32_t) { ORVEX_FILE_ID::Record(this, "TwoArguments"); }
void AnimationTestScripts::EventReceiver::OnDropClip(const ScriptRef<ScriptString>& name) {
    ORVEX_FILE_ID::Record(this, "OnDropClip(" + ToUtf8(name) + ")");
    // This removes the state whose update is firing the event, so that update must cope with
    // losing it midway.
    get_animation()->RemoveClip(name);
}
ScriptRef<OrvexEngine::AnimationClip>& OrvexTest::EventTargetClip() {
    static ScriptRef<OrvexEngine::AnimationClip> clip;
    return clip;
}
void AnimationTestScripts::EventReceiver::OnCopyEvent(const ScriptRef<OrvexEngine::AnimationEvent>& event) {
    ORVEX_FILE_ID::Record(this, "OnCopyEvent");
    // Moving the clip out empties the shared slot, so the copies, which also call this handler,
    // add nothing when they fire. One event thus grows to nine and stays there.
    const ScriptRef<OrvexEngine::AnimationClip> clip = std::move(OrvexTest::EventTargetClip());
    if (clip)
        for (int i = 0; i < 8; ++i) clip->AddEvent(event);
}
void AnimationTestScripts::EventReceiver::OnEchoEvent(const ScriptRef<OrvexEngine::AnimationEvent>& event) {
    ORVEX_FILE_ID::Record(this, "OnEchoEvent");
    const ScriptRef<OrvexEngine::AnimationClip>& clip = OrvexTest::EventTargetClip();
    // The cap bounds the growth should a pass reach the events added during it. From one event,
    // two passes give 2 and then 4. Unlike OnCopyEvent, the slot keeps its clip.
    if (clip && ScriptingObjectToObject<AnimationClip>(clip.Object())->GetEvents().size() < 64) clip->AddEvent(event);
}
Enumerator AnimationTestScripts::EventReceiver::OnDestroyAtOnce() {
    ORVEX_FILE_ID::Record(this, "OnDestroyAtOnce");
    // Fired as an event, this runs inside the animation update, where the tests expect the
    // destruction to be refused with a logged error and the object to survive.
    DestroyImmediate(get_gameObject());
    co_yield nullptr;
}
void AnimationTestScripts::EventReceiver::OnClearCurves() {
    ORVEX_FILE_ID::Record(this, "OnClearCurves()");
    if (OrvexTest::EventTargetClip()) OrvexTest::EventTargetClip()->ClearCurves();
}
void AnimationTestScripts::EventReceiver::OnReverse(const ScriptRef<ScriptString>& name) {
    ORVEX_FILE_ID::Record(this, "OnReverse(" + ToUtf8(name) + ")");
    // The state is used unchecked, so the name must belong to a state of this object's Animation.
    get_animation()->get_Item(name)->set_speed(-1.0f);
}
void AnimationTestScripts::EventReceiver::OnRewind(const ScriptRef<ScriptString>& name) {
    ORVEX_FILE_ID::Record(this, "OnRewind(" + ToUtf8(name) + ")");
    get_animation()->Rewind(name);
    // Sampling after the rewind applies the rewound pose while the update that fired the event is
    // still running.
    get_animation()->Sample();
}
void AnimationTestScripts::EventReceiver::OnLiftAndSample(const ScriptRef<ScriptString>& name) {
    ORVEX_FILE_ID::Record(this, "OnLiftAndSample(" + ToUtf8(name) + ")");
    get_animation()->get_Item(name)->set_layer(1);
    // Sampling sorts the states again by their new layers, which can move the lifted one ahead of
    // the update's current position.
    get_animation()->Sample();
}

ORVEX_REGISTER(AnimationTestScripts::EventReceiver, OrvexTest::kAnimationScriptsImage, "", "EventReceiver") {
    // Events name their method as a string, so handlers are registered under their names, with
    // parameter names in declaration order.
    c.method(ORVEX_METHOD(Public, OnStep), {"value"})
     .method(ORVEX_METHOD(Public, OnNamed), {"text"})
     .method(ORVEX_METHOD(Public, OnBare))
     .method(ORVEX_METHOD(Public, TwoArguments), {"a", "b"})
     .method(ORVEX_METHOD(Public, OnEvent), {"event"})
     .method(ORVEX_METHOD(Public, OnDropClip), {"name"})
     .method(ORVEX_METHOD(Public, OnCopyEvent), {"event"})
     .method(ORVEX_METHOD(Public, OnEchoEvent), {"event"})
     .method(ORVEX_METHOD(Public, OnDestroyAtOnce))
     .method(ORVEX_METHOD(Public, OnClearCurves))
     .method(ORVEX_METHOD(Public, OnReverse), {"name"})
     .method(ORVEX_METHOD(Public, OnRewind), {"name"})
     .method(ORVEX_METHOD(Public, OnLiftAndSample), {"name"});
}

void AnimationTestScripts::Saboteur::OnEnable() {
    ScriptRef<OrvexEngine::Transform> parent = get_transform()->get_parent();
    // Destroying the parent takes this object with it, so nothing may touch the behaviour
    // afterwards. Without a parent nothing happens.
    if (parent) DestroyImmediate(parent->get_gameObject());
}

ORVEX_REGISTER(AnimationTestScripts::Saboteur, OrvexTest::kAnimationScriptsImage, "", "Saboteur") {
    c.method(ORVEX_METHOD(Private, OnEnable));
}
