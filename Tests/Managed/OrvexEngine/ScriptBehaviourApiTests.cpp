/*
 * Drives the managed MonoBehaviour and ScriptableObject calls the way a script would: invokes,
 * coroutines, enabling, printing and creation. Test scripts append named events to a shared list,
 * and the tests run scene frames and then compare what was added. That list is shared by all
 * scripts, so the fixture empties it after setup, after adding a runner and after each read. Calls
 * that are refused show up either as a captured log line or as a raised exception's message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Managed/OrvexEngine/Coroutine.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/ManagedGarbage.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Runtime/Mono/ScriptApiTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Events = std::vector<std::string>;
using TestScripts::CoroutineRunner;

template <class T> ScriptRef<T> ScriptOf(::MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// The world is set to playing before any frame runs, and two frames pass before the event list is
// emptied, so tests start with start-up events out of the way.
class ScriptBehaviourApiTest : public testing::Test {
protected:
    void SetUp() override {
        SetIsWorldPlaying(true);
        scene.RunFrame();
        scene.RunFrame();
        ScriptEvents().clear();
    }
    // The playing flag is global and has to be put back for other tests. The scene is a member, so
    // it is destroyed only after this.
    void TearDown() override { SetIsWorldPlaying(false); }
    // Reading also empties the list, so each call returns just the events since the previous one.
    // A test that needs to look twice has to keep the result.
    static Events Take() {
        Events events = EventsWithoutFixedSteps();
        ScriptEvents().clear();
        return events;
    }
    static int Count(const Events& events, const std::string& event) {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Events caused by adding the script are dropped, so exact comparisons in the tests see only
    // what the coroutines log.
    ScriptRef<CoroutineRunner> AddRunner(GameObject& gameObject) {
        ScriptRef<CoroutineRunner> runner = ScriptOf<CoroutineRunner>(scene.Add(gameObject, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get()));
        ScriptEvents().clear();
        return runner;
    }

    BehaviourScene scene;
};

TEST_F(ScriptBehaviourApiTest, InvokesAreScheduledQueriedAndCancelledByName) {
    ::MonoBehaviour& behaviour = scene.Add(scene.Make("a"), Orvex::Script::ScriptClassOf<ApiScripts::InvokeTarget>::Get());
    ScriptRef<ApiScripts::InvokeTarget> target = ScriptOf<ApiScripts::InvokeTarget>(behaviour);
    // A delay of 0 still does not run the method inside this call: the invoke is pending until a
    // frame runs, which is why it can be queried and cancelled below.
    target->Invoke(Text("Tick"), 0.0f);
    target->InvokeRepeating(Text("Tock"), 0.0f, 0.5f);
    EXPECT_TRUE(target->IsInvoking(Text("Tick")));
    EXPECT_TRUE(target->IsInvoking(Text("Tock")));
    target->CancelInvoke(Text("Tick"));
    EXPECT_FALSE(target->IsInvoking(Text("Tick")));
    scene.RunFrame();
    // Asking for at least one keeps the check independent of how far a frame moves the time. It
    // also shows that cancelling Tick left Tock scheduled.
    EXPECT_GE(Count(Take(), "a:Tock"), 1);
    // Without a name, every pending invoke of the behaviour is dropped, the repeating one
    // included.
    target->CancelInvoke();
    EXPECT_FALSE(target->IsInvoking(Text("Tock")));
    // Only 0 or a rate above the minimum is a valid repeat rate.
    for (float rate : {0.00001f, -1.0f})
        EXPECT_EQ(RaisedMessage([&] { target->InvokeRepeating(Text("Tick"), 1.0f, rate); }),
                  "OrvexException: Invoke repeat rate has to be larger than 0.00001F)") << rate;
    // Both refused calls raised before scheduling anything; otherwise Tick would be pending here.
    EXPECT_FALSE(target->IsInvoking(Text("Tick")));
    DestroyObjectHighLevel(&behaviour);
}

TEST_F(ScriptBehaviourApiTest, ACoroutineThatNeverYieldsRunsInsideTheStartAndAnswersNull) {
    ScriptRef<CoroutineRunner> runner = AddRunner(scene.Make("r"));
    // With 0 repeats the body logs "repeated" and finishes without yielding, all within
    // StartCoroutine. Nothing is left to wait for, so the answer is null. Inner does yield after
    // its first event, so it gets a handle.
    runner->repeats = 0;
    EXPECT_FALSE(runner->StartCoroutine(Text("YieldRepeatedly")));
    ScriptRef<OrvexEngine::Coroutine> waiting = runner->StartCoroutine(Text("Inner"));
    EXPECT_TRUE(waiting);
    EXPECT_EQ(Take(), (Events{"r:repeated", "r:inner first"}));
    // Inner is suspended before its second event. Once stopped, the next frame must not resume it.
    runner->StopAllCoroutines();
    scene.RunFrame();
    EXPECT_EQ(Count(Take(), "r:inner second"), 0);
}

TEST_F(ScriptBehaviourApiTest, StoppingByNameSparesCoroutinesStartedFromAnEnumerator) {
    ScriptRef<CoroutineRunner> runner = AddRunner(scene.Make("r"));
    // The same method is started twice, once from an enumerator object and once by name. Only the
    // second start gives the engine a name to match.
    Enumerator fromEnumerator = runner->Inner();
    EXPECT_TRUE(runner->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(fromEnumerator.TakeObject())));
    EXPECT_TRUE(runner->StartCoroutine(Text("Inner"), nullptr));
    EXPECT_EQ(Take(), (Events{"r:inner first", "r:inner first"}));
    // Two coroutines wait at the same point. A count of 1 after the frame means the named one
    // stopped and the other went on; 2 would mean none was stopped and 0 that both were.
    runner->StopCoroutine(Text("Inner"));
    scene.RunFrame();
    EXPECT_EQ(Count(Take(), "r:inner second"), 1);
}

TEST_F(ScriptBehaviourApiTest, ADroppedCoroutineHandleLeavesItsCoroutineRunning) {
    ScriptRef<CoroutineRunner> runner = AddRunner(scene.Make("r"));
    ScriptRef<OrvexEngine::Coroutine> handle = runner->StartCoroutine(Text("Inner"));
    ASSERT_TRUE(handle);
    // This drops the only handle the test holds, and the collection gives it the chance to be
    // freed. The running coroutine must not depend on it: two frames later the second and third
    // events have each come once.
    handle = nullptr;
    CollectManagedGarbage();
    scene.RunFrame();
    scene.RunFrame();
    const Events events = Take();
    EXPECT_EQ(Count(events, "r:inner second"), 1);
    EXPECT_EQ(Count(events, "r:inner third"), 1);
}

TEST_F(ScriptBehaviourApiTest, CoroutinesOfAnInactiveObjectAreRefusedWithALogLine) {
    GameObject& object = scene.Make("r");
    ScriptRef<CoroutineRunner> runner = AddRunner(object);
    // Starting on an inactive object is refused with null and a log line, not an exception. The
    // line includes the method's name only when the start was by name.
    object.Deactivate();
    LogCapture log;
    EXPECT_FALSE(runner->StartCoroutine(Text("Inner")));
    // Calling Inner just creates the body. None of it runs until it is started, so the event list
    // is still empty at the end.
    Enumerator body = runner->Inner();
    EXPECT_FALSE(runner->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(body.TakeObject())));
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Coroutine 'Inner' couldn't be started because the the game object 'r' is inactive!");
    EXPECT_EQ(log.Get()[1].message, "Coroutine couldn't be started because the the game object 'r' is inactive!");
    EXPECT_TRUE(Take().empty());
}

TEST_F(ScriptBehaviourApiTest, NullArgumentsAndDestroyedBehavioursRaiseNullReferences) {
    ScriptRef<CoroutineRunner> runner = AddRunner(scene.Make("r"));
    // A null argument gives the message "(null)", while a destroyed behaviour, checked further
    // down, gives no message at all. The two cases can be told apart by that.
    EXPECT_EQ(RaisedMessage([&] { runner->StartCoroutine(ScriptRef<System::Collections::IEnumerator>()); }),
              "NullReferenceException: (null)");
    EXPECT_EQ(RaisedMessage([&] { runner->StartCoroutine(ScriptRef<ScriptString>()); }), "NullReferenceException: (null)");
    EXPECT_TRUE(runner->get_enabled());
    runner->set_enabled(false);
    // Read from the engine object, to show that the managed setter reached it.
    EXPECT_FALSE(BehaviourOf(runner.Object())->GetEnabled());
    // Only the engine side is destroyed. The runner reference stays non-null, so every call below
    // has to notice the missing engine object by itself.
    DestroyObjectHighLevel(BehaviourOf(runner.Object()));
    // An empty message: the class name stands alone.
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { runner->get_enabled(); }, [&] { runner->IsInvoking(Text("Inner")); },
             [&] { runner->StopAllCoroutines(); }, [&] { runner->StartCoroutine(Text("Inner")); }})
        EXPECT_EQ(RaisedMessage(call), "NullReferenceException");
}

TEST_F(ScriptBehaviourApiTest, PrintLogsTheMessagesTextAtPlainLevel) {
    LogCapture log;
    OrvexEngine::MonoBehaviour::print(Text("hello"));
    // Null is accepted and printed as the word "Null", so two lines are logged and nothing is
    // raised.
    OrvexEngine::MonoBehaviour::print(nullptr);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "hello");
    EXPECT_EQ(log.Get()[1].message, "Null");
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptLog);
}

// Making the object with New logs one line but still gives a live engine object. CreateInstance is
// the quiet way: the log count is still 1 after it.
TEST_F(ScriptBehaviourApiTest, AScriptableObjectMadeWithNewLogsOnceAndIsUsable) {
    LogCapture log;
    ScriptRef<ApiScripts::ConstructedData> data = New<ApiScripts::ConstructedData>();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(data));
    ScriptRef<ApiScripts::ConstructedData> made = OrvexEngine::ScriptableObject::CreateInstance<ApiScripts::ConstructedData>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->value, 5);
    EXPECT_EQ(log.Get().size(), 1u);
    // Empties the shared event list, so nothing logged here reaches a later test.
    Take();
    // Neither object belongs to a scene, so both are destroyed by hand.
    DestroyObjectHighLevel(BehaviourOf(data.Object()));
    DestroyObjectHighLevel(BehaviourOf(made.Object()));
}

}}  // namespace ::ORVEX_FILE_ID
