// Service managers under their shared host, reflective event raising, the main-thread dispatcher
// and the boolean forwarder, in a scene of script behaviours.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/BoolEventForwarder.h"
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Managed/Plugins/MainThreadDispatcher.h"
#include "Managed/Plugins/StringEventManagerSix.h"
#include "Managed/Plugins/StringEventManagerTen.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Object;
using Plugins::CallbackManagerBase;
using Plugins::StringEventManagerSix;
using Plugins::StringEventManagerTen;
using TestScripts::ServiceRecorder;


// Matches on the word "destroyed" alone and ignores severity, so other lines logged during a raise
// do not disturb the count. A message adds one however many times it holds the word.
size_t ErrorCount(const OrvexTest::LogCapture& log) {
    size_t errors = 0;
    for (const OrvexTest::LoggedMessage& m : log.Get()) errors += m.message.find("destroyed") != std::string::npos;
    return errors;
}

// Binds by method name to a static method of ServiceRecorder, so the delegate has no target object
// that a destroyed scene could take away.
ScriptRef<System::Action<>> StaticAction(const char* name) { return BindStaticDelegate<System::Action<>, ServiceRecorder>(name); }

class CallbackManagers : public testing::Test {
protected:
    // Heard() is static and outlives a test, so entries left by an earlier one are cleared before
    // anything is raised.
    CallbackManagers() : scene(m_Scene.emplace()) { ServiceRecorder::Heard().clear(); }
    // The scene ends first and the sweep follows, while the fixture is still whole. After the
    // reset the scene reference dangles, so nothing may run a frame past this point.
    void TearDown() override {
        m_Scene.reset();
        made.Sweep();
    }

    // The holder's name is what the recorder puts before its text: a recorder made as "First" that
    // hears "news" is expected as "First:news".
    ScriptRef<ServiceRecorder> Recorder(const char* name) {
        ScriptRef<GameObject> holder = New<GameObject>(ScriptString::FromUtf8(name));
        return holder->AddComponent<ServiceRecorder>();
    }
    // A null result from the search counts as zero, so callers can compare the count without a
    // check of their own.
    static size_t CountOf(ScriptClass* klass) {
        ScriptRef<ScriptArray> found = Object::FindObjectsOfType(System::Type::Of(klass));
        return found ? size_t(found->GetLength()) : 0;
    }

private:
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    // Declared after m_Scene on purpose: members are initialised in declaration order, and the
    // emplace that binds this reference needs an optional that is already constructed.
    OrvexTest::BehaviourScene& scene;
};

TEST_F(CallbackManagers, InitializeMakesOneNamedManagerUnderTheSharedHostAndRemakesADestroyedOne) {
    ScriptRef<System::Type> type = System::Type::Of(StringEventManagerSix::StaticClass());
    CallbackManagerBase::Initialize(type);
    // The second call must find the manager of the first; if it made another, the count below
    // would be 2.
    CallbackManagerBase::Initialize(type);
    EXPECT_EQ(CountOf(StringEventManagerSix::StaticClass()), 1u);
    ScriptRef<GameObject> manager = GameObject::Find("StringEventManagerSix"_s);
    ASSERT_TRUE(Object::op_Implicit(manager));
    ScriptRef<GameObject> host = CallbackManagerBase::get_SharedHost();
    EXPECT_EQ(host->get_name()->ToUtf8(), Plugins::kCallbackHostName);
    EXPECT_TRUE(manager->get_transform()->get_parent() == host->get_transform());
    EXPECT_TRUE(CallbackManagerBase::get_SharedHost() == host);

    // The immediate form of destroy removes the manager within the call, so the count can drop to
    // 0 without a frame being run.
    Object::DestroyImmediate(manager);
    EXPECT_EQ(CountOf(StringEventManagerSix::StaticClass()), 0u);
    CallbackManagerBase::Initialize(type);
    EXPECT_EQ(CountOf(StringEventManagerSix::StaticClass()), 1u);
    // A type that cannot be a component: a warning naming it, and nothing raised.
    OrvexTest::LogCapture log;
    CallbackManagerBase::Initialize(System::Type::Of(ScriptString::StaticClass()));
    ASSERT_FALSE(log.Get().empty());
    // Looks at the last line logged, so anything written before the warning does not matter.
    EXPECT_NE(log.Get().back().message.find("Could not create the String callback manager"), std::string::npos) << log.Get().back().message;
}

TEST_F(CallbackManagers, AManagerAwakeNamesItsObjectAfterItsClass) {
    ScriptRef<GameObject> holder = New<GameObject>("Renamed"_s);
    holder->AddComponent(System::Type::Of(StringEventManagerTen::StaticClass()));
    // No frame is run between adding the component and this check, so the renaming has to happen
    // inside AddComponent.
    EXPECT_EQ(holder->get_name()->ToUtf8(), "StringEventManagerTen");
    Object::DestroyImmediate(holder);
}

TEST_F(CallbackManagers, ARaiseSkipsADestroyedSubscriberWithOneErrorAndReachesTheOthers) {
    ScriptRef<ServiceRecorder> first = Recorder("First"), gone = Recorder("Gone"), last = Recorder("Last");
    using Handler = StringEventManagerTen::Handler;
    // The order of subscription fixes the order of the expected entries: First, Gone, the static
    // handler, Last.
    StringEventManagerTen::add_EighthEvent(BindDelegate<Handler>(first, "HearText"));
    StringEventManagerTen::add_EighthEvent(BindDelegate<Handler>(gone, "HearText"));
    StringEventManagerTen::add_EighthEvent(BindStaticDelegate<Handler, ServiceRecorder>("HearStatic"));
    StringEventManagerTen::add_EighthEvent(BindDelegate<Handler>(last, "HearText"));
    // Destroyed after it subscribed, so the event still holds a delegate whose target is gone when
    // the raise reaches it.
    Object::DestroyImmediate(gone->get_gameObject());
    // The first use of the class made its manager.
    ScriptRef<StringEventManagerTen> manager = Object::FindObjectOfType<StringEventManagerTen>();
    ASSERT_TRUE(Object::op_Implicit(manager));
    OrvexTest::LogCapture log;
    manager->Eighth("news"_s);
    // TakeHeard hands over the entries and empties the list, which is why later expectations name
    // just what was heard since. The static handler has no target, so the destroyed check leaves
    // it alone.
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"First:news", "static:news", "Last:news"}));
    EXPECT_EQ(ErrorCount(log), 1u);
    // Events are static and survive the scene; clearing this one keeps handlers bound to dead
    // recorders out of later tests.
    StringEventManagerTen::set_EighthEvent(nullptr);

    // A direct receiver raises the typed event; a raise with no subscriber does nothing.
    StringEventManagerTen::add_FirstEvent(BindDelegate<Handler>(first, "HearText"));
    manager->First("direct"_s);
    manager->Ninth("nobody"_s);
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"First:direct"}));
    StringEventManagerTen::set_FirstEvent(nullptr);
    // A bare raise passes no argument.
    CallbackManagerBase::RaiseEvent(BindDelegate<System::Action<>>(last, "HearNothing"));
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"Last"}));
}

TEST_F(CallbackManagers, TheDispatcherRunsQueuedActionsInOrderAndSleepsOnlyUntilTheNextEnqueue) {
    ScriptRef<Plugins::MainThreadDispatcher> dispatcher = CallbackManagerBase::get_Dispatcher();
    ASSERT_TRUE(Object::op_Implicit(dispatcher));
    EXPECT_TRUE(CallbackManagerBase::get_Dispatcher() == dispatcher);
    dispatcher->Enqueue(StaticAction("FirstAction"));
    dispatcher->Enqueue(StaticAction("SecondAction"));
    // One frame drains both actions, in the order they were enqueued.
    scene.RunFrame();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"action 1", "action 2"}));
    // The dispatcher goes to sleep on a frame that finds its queue empty, not on the frame that
    // ran the last action.
    scene.RunFrame();
    EXPECT_FALSE(dispatcher->get_enabled());
    // Work enqueued while it sleeps wakes it.
    dispatcher->Enqueue(StaticAction("ChainedAction"));
    EXPECT_TRUE(dispatcher->get_enabled());
    scene.RunFrame();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"chained"}));
    // The chained action enqueued another while its batch was running. That one waits for the next
    // frame, so "chained" and "action 1" are heard a frame apart.
    scene.RunFrame();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"action 1"}));
    // A failing action ends its batch; the rest of it is dropped, never run twice.
    dispatcher->Enqueue(StaticAction("FailingAction"));
    dispatcher->Enqueue(StaticAction("SecondAction"));
    {
        OrvexTest::LogCapture log;
        scene.RunFrame();
        // The second frame would expose a SecondAction that was merely postponed by the failure.
        scene.RunFrame();
    }
    EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
    // The batch list must be empty even though its run was cut short; leftovers would be run again
    // with a later batch.
    EXPECT_EQ(dispatcher->running->get_Count(), 0);
}

TEST_F(CallbackManagers, TheBoolForwarderRaisesItsEventUntilTheHandlerIsRemoved) {
    ScriptRef<Plugins::BoolEventForwarder> forwarder = CallbackManagerBase::get_BoolForwarder();
    ASSERT_TRUE(Object::op_Implicit(forwarder));
    // Unlike the managers, which get child objects of their own, the forwarder is a component on
    // the shared host itself.
    EXPECT_TRUE(forwarder->get_gameObject() == CallbackManagerBase::get_SharedHost());
    auto handler = BindStaticDelegate<Plugins::BoolEventForwarder::Handler, ServiceRecorder>("HearFlag");
    forwarder->add_Forwarded(handler);
    forwarder->OnBoolMessage(true);
    // Removal takes the same delegate that was added, so the false sent next reaches nobody and
    // "flag true" stays the sole entry.
    forwarder->remove_Forwarded(handler);
    forwarder->OnBoolMessage(false);
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"flag true"}));
    // FromObject wraps an Action as if it were a Handler, which gets it past the compiler; the
    // type is then checked at run time, and the add raises.
    EXPECT_THROW(forwarder->add_Forwarded(ScriptRef<Plugins::BoolEventForwarder::Handler>::FromObject(StaticAction("FirstAction").Object())),
                 ScriptException);
}

}}  // namespace ::ORVEX_FILE_ID
