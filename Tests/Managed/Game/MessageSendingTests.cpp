// Designer-wired message lists: how an action picks its receiver and argument, and the zone,
// hook and timer behaviours that send them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/DelayedMessageTimer.h"
#include "Managed/Game/FourHookMessageSender.h"
#include "Managed/Game/MessageAction.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/Game/MessageList.h"
#include "Managed/Game/SixHookMessageSender.h"
#include "Managed/Game/TriggerMessageZone.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/MessageReceiver.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::MessageReceiver;
using Calls = std::vector<std::string>;

// Every action gets an argument object, even for kind None, so a test can fill in a constant
// through action->argument without creating it first. No target is set here, so such an action
// goes to its sender.
ScriptRef<MessageAction> Action(const char* method, MessageArgumentKind kind = MessageArgumentKind::None) {
    ScriptRef<MessageAction> action = New<MessageAction>();
    action->methodName = ScriptString::FromUtf8(method);
    action->argument = New<MessageArgument>();
    action->argument->kind = kind;
    return action;
}

// The array takes its length from the initializer list and is then filled by index, so List({})
// gives a list with an array of length zero, not one without an array.
ScriptRef<MessageList> List(std::initializer_list<ScriptRef<MessageAction>> actions) {
    ScriptRef<MessageList> list = New<MessageList>();
    list->actions = ScriptArrayOf<ScriptRef<MessageAction>>::Create(int32_t(actions.size()));
    int32_t i = 0;
    for (const auto& action : actions) list->actions->Set(i++, action);
    return list;
}

// MessageReceiver::calls is static and outlives each test, so the fixture clears it on both sides:
// a test neither sees entries from an earlier one nor leaves its own behind.
class MessageSendingTest : public testing::Test {
protected:
    void SetUp() override { MessageReceiver::calls.clear(); }
    void TearDown() override { MessageReceiver::calls.clear(); }

    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    // An object that hears messages.
    GameObject& Receiver(const char* name) {
        // Each logged call starts with the name of the object that got it, as in "other:Ping", so
        // the name given here is how a test tells receivers apart.
        GameObject& object = scene.Make(name);
        Add<MessageReceiver>(object);
        return object;
    }
    OrvexTest::BehaviourScene scene;
};

// Each case sends a list of one action and compares the whole log, so a wrong receiver, a wrong
// argument and an extra call all fail. The two lambdas build the actions before the loop sends the
// first one.
TEST_F(MessageSendingTest, AnActionPicksItsReceiverAndArgumentAsWired) {
    GameObject& senderObject = Receiver("sender");
    // The zone sits on an object that also has a MessageReceiver, so whatever falls back to the
    // sender is logged as "sender:...". Its layerMask of 7 is the value the member cases read.
    ScriptRef<TriggerMessageZone> sender = Add<TriggerMessageZone>(senderObject);   // any component serves as sender
    sender->layerMask = 7;
    GameObject& other = Receiver("other");
    GameObject& gone = Receiver("gone");
    // The handle is taken while the object still exists, because the case needs a target reference
    // that is set but whose object is gone. DestroyImmediate then removes the object at once, as
    // no frame runs before the sends.
    ScriptRef<OrvexEngine::GameObject> goneHandle = Handle(gone);
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(goneHandle));

    struct Case {
        const char* what;
        ScriptRef<MessageAction> action;
        Calls expected;
    };
    // The target is set in either mode, so the mode 0 case shows that the mode, not a lacking
    // target, sends the message to the sender.
    auto targeted = [&](int32_t mode, const ScriptRef<OrvexEngine::GameObject>& target) {
        ScriptRef<MessageAction> action = Action("Ping");
        action->target = target;
        action->targetMode = mode;
        return action;
    };
    auto withArgument = [](const char* method, MessageArgumentKind kind, auto fill) {
        ScriptRef<MessageAction> action = Action(method, kind);
        fill(action->argument);
        return action;
    };
    const Case cases[] = {
        {"mode 0 ignores a set target", targeted(0, Handle(other)), {"sender:Ping"}},
        {"mode -1 sends to the target", targeted(MessageAction::kExplicitTarget, Handle(other)), {"other:Ping"}},
        {"a destroyed target falls back to the sender", targeted(MessageAction::kExplicitTarget, goneHandle), {"sender:Ping"}},
        {"an empty method sends nothing", Action(""), {}},
        {"an int constant", withArgument("TakeInt", MessageArgumentKind::Int, [](auto& a) { a->intValue = 42; }), {"sender:TakeInt 42"}},
        {"a text constant", withArgument("TakeText", MessageArgumentKind::String, [](auto& a) { a->stringValue = ScriptString::FromUtf8("hi"); }),
         {"sender:TakeText hi"}},
        {"a member overrides the constant",
         withArgument("TakeInt", MessageArgumentKind::Int, [&](auto& a) {
             // The constant 1 differs from the zone's layerMask of 7, so "TakeInt 7" can only have
             // come from the member.
             a->intValue = 1;
             a->memberSource = sender;
             a->memberName = ScriptString::FromUtf8("layerMask");
         }),
         {"sender:TakeInt 7"}},
        {"kind None sends no argument even with a member",
         withArgument("Ping", MessageArgumentKind::None, [&](auto& a) {
             // A usable member is wired in on purpose: with kind None it must not be read, and
             // Ping is called without an argument.
             a->memberSource = sender;
             a->memberName = ScriptString::FromUtf8("layerMask");
         }),
         {"sender:Ping"}},
    };
    for (const Case& c : cases) {
        // Clearing before each send keeps the expected calls of a case complete on their own,
        // which is what lets the empty-method case expect an empty log.
        MessageReceiver::calls.clear();
        List({c.action})->Send(ScriptRef<OrvexEngine::Component>(sender));
        EXPECT_EQ(MessageReceiver::calls, c.expected) << c.what;
    }
    // A member the source lacks gives no value (the send then carries none).
    ScriptRef<MessageArgument> missing = New<MessageArgument>();
    // Kind and source are both valid here and only the name finds nothing. The result is a null
    // reference, not a boxed intValue, so a failed member lookup does not fall back to the
    // constant.
    missing->kind = MessageArgumentKind::Int;
    missing->memberSource = sender;
    missing->memberName = ScriptString::FromUtf8("noSuchMember");
    EXPECT_FALSE(missing->GetValue());
}

TEST(MessageArgument, KindFollowsTheValueTypeAndCloneIsIndependent) {
    using Orvex::Script::ClassOfType;
    auto typeOf = [](ScriptClass* klass) { return ScriptRef<System::Type>(System::Type::Of(klass)); };
    // The last row covers a type without a kind of its own: double is not narrowed to Float but
    // ends up as ObjectReference, the same kind a GameObject gets.
    const struct { ScriptClass* klass; MessageArgumentKind kind; } kinds[] = {
        {ClassOfType<ScriptRef<OrvexEngine::GameObject>>(), MessageArgumentKind::ObjectReference},
        {ClassOfType<ScriptRef<ScriptString>>(), MessageArgumentKind::String},
        {ClassOfType<int32_t>(), MessageArgumentKind::Int},
        {ClassOfType<float>(), MessageArgumentKind::Float},
        {ClassOfType<OrvexEngine::Vector3>(), MessageArgumentKind::Vector3},
        {ClassOfType<bool>(), MessageArgumentKind::Boolean},
        {ClassOfType<double>(), MessageArgumentKind::ObjectReference},
    };
    ScriptRef<MessageArgument> argument = New<MessageArgument>();
    // One argument serves all rows, and neighbouring rows expect different kinds, so each call has
    // to replace the kind that the row before it left.
    for (const auto& k : kinds) {
        argument->SetKindFromType(typeOf(k.klass));
        EXPECT_EQ(argument->kind, k.kind) << k.klass->name;
    }

    int32_t seven = 7;
    // The constructor takes a boxed value together with its type: the type selects kind Int, and
    // the box is unpacked into the matching field, giving intValue 7.
    ScriptRef<MessageArgument> made = New<MessageArgument>(Orvex::Script::BoxValue(ClassOfType<int32_t>(), &seven),
                                                           typeOf(ClassOfType<int32_t>()));
    EXPECT_EQ(made->kind, MessageArgumentKind::Int);
    EXPECT_EQ(made->intValue, 7);
    ScriptRef<MessageArgument> copy = script_cast<MessageArgument>(made->Clone());
    copy->intValue = 9;
    EXPECT_EQ(made->intValue, 7);

    // The kind alone decides what is read: intValue still holds 7, yet with this kind GetValue
    // gives null and the value type is reported as void.
    made->kind = static_cast<MessageArgumentKind>(7);
    EXPECT_FALSE(made->GetValue());
    EXPECT_EQ(made->GetValueType()->GetTypeClass(), Orvex::Script::GetPrimitiveClass(ScriptKind::Void));

    // An action's clone has to clone its argument as well. If both shared one argument, writing 4
    // through the copy would change the 3 in the original.
    ScriptRef<MessageAction> action = Action("Ping", MessageArgumentKind::Int);
    action->argument->intValue = 3;
    ScriptRef<MessageAction> actionCopy = script_cast<MessageAction>(action->Clone());
    actionCopy->argument->intValue = 4;
    EXPECT_EQ(action->argument->intValue, 3);
}

TEST_F(MessageSendingTest, AnEmptyListStillRunsItsCallbackOncePerSend) {
    GameObject& object = scene.Make("quiet");
    ScriptRef<SixHookMessageSender> sender = Add<SixHookMessageSender>(object);
    ScriptRef<MessageList> list = List({});
    // The counter is static, so a count left by another test would be added to this one without
    // the reset.
    OrvexTest::CallCounter::calls = 0;
    // The list has no actions, so the callback alone can raise the count. It stays bound after a
    // send, which is why two sends give 2.
    list->set_callback(BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count"));
    list->Send(ScriptRef<OrvexEngine::Component>(sender));
    list->Send(ScriptRef<OrvexEngine::Component>(sender));
    EXPECT_EQ(OrvexTest::CallCounter::calls, 2);
}

TEST_F(MessageSendingTest, HooksSendTheirOwnLists) {
    GameObject& object = Receiver("hooks");
    ScriptRef<SixHookMessageSender> six = Add<SixHookMessageSender>(object);
    ScriptRef<FourHookMessageSender> four = Add<FourHookMessageSender>(object);
    // The array holds the addresses of the component's fields, so assigning through it in the loop
    // wires the lists into the component itself. The constants 1 to 6 make each logged call name
    // the list it came from.
    ScriptRef<MessageList>* sixLists[] = {&six->hookList1, &six->hookList2, &six->hookList3, &six->hookList4, &six->hookList5, &six->hookList6};
    for (int i = 0; i < 6; ++i) {
        *sixLists[i] = List({Action("TakeInt", MessageArgumentKind::Int)});
        (*sixLists[i])->actions->Get(0)->argument->intValue = i + 1;
    }
    ScriptRef<MessageList>* fourLists[] = {&four->hookListA, &four->hookListB, &four->hookListC, &four->hookListD};
    for (int i = 0; i < 4; ++i) {
        *fourLists[i] = List({Action("TakeInt", MessageArgumentKind::Int)});
        (*fourLists[i])->actions->Get(0)->argument->intValue = 10 + i;   // A 10, B 11, C 12, D 13
    }
    // All ten names go to the one object that carries both components, and the receiver beside
    // them logs what their lists send. The log is compared without running a frame, so each
    // message has to arrive within its call.
    for (const char* hook : {"SendHook1", "SendHook2", "SendHook3", "SendHook4", "SendHook5", "SendHook6",
                             "SendFirstHook", "SendSecondHook", "SendThirdHook", "SendFourthHook"})
        Handle(object)->SendMessage(ScriptString::FromUtf8(hook));
    // The four-hook component does not follow the letters of its fields: the first hook sends list
    // C (12), the second D (13), the third A (10) and the fourth B (11). Reordering the fields or
    // hooks would break scenes wired this way.
    const Calls expected = {"hooks:TakeInt 1", "hooks:TakeInt 2", "hooks:TakeInt 3", "hooks:TakeInt 4", "hooks:TakeInt 5",
                            "hooks:TakeInt 6", "hooks:TakeInt 12", "hooks:TakeInt 13", "hooks:TakeInt 10", "hooks:TakeInt 11"};
    EXPECT_EQ(MessageReceiver::calls, expected);
}

// The zone shares its object with a receiver, and each of its four lists sends a different text,
// so the log shows which events were raised and in what order. Tests call the zone's trigger
// methods directly and need no physics step.
class TriggerZoneTest : public MessageSendingTest {
protected:
    void SetUp() override {
        // The base SetUp is hidden by this override and has to be called by name, or the shared
        // call log would not be cleared.
        MessageSendingTest::SetUp();
        ResetTagsAndLayers();
        GameObject& object = Receiver("zone");
        zone = Add<TriggerMessageZone>(object);
        zone->onFirstEnter = List({Action("TakeText", MessageArgumentKind::String)});
        zone->onFirstEnter->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("first");
        zone->onLastExit = List({Action("TakeText", MessageArgumentKind::String)});
        zone->onLastExit->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("last");
        zone->onEnter = List({Action("TakeText", MessageArgumentKind::String)});
        zone->onEnter->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("enter");
        zone->onExit = List({Action("TakeText", MessageArgumentKind::String)});
        zone->onExit->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("exit");
    }
    ScriptRef<TriggerMessageZone> zone;
};

TEST_F(TriggerZoneTest, AnObjectWithTwoCollidersIsFirstInOnceAndLastOutAfterBothLeave) {
    GameObject& body = scene.Make("body");
    ScriptRef<OrvexEngine::Collider> a = Handle(body)->AddComponent<OrvexEngine::SphereCollider>();
    ScriptRef<OrvexEngine::Collider> b = Handle(body)->AddComponent<OrvexEngine::BoxCollider>();
    zone->OnTriggerEnter(a);
    zone->OnTriggerEnter(b);
    // Occupancy is counted per collider, not per object: one body with two colliders counts as 2.
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 2);
    zone->OnTriggerExit(a);
    // Entering with a takes the count from 0 to 1 and sends "enter", then "first". Entering with b
    // takes it to 2 and sends only "enter". The exit of a leaves 1, so "exit" comes without
    // "last".
    const Calls afterOne = {"zone:TakeText enter", "zone:TakeText first", "zone:TakeText enter", "zone:TakeText exit"};
    EXPECT_EQ(MessageReceiver::calls, afterOne);
    zone->OnTriggerExit(b);
    Calls afterBoth = afterOne;
    // The exit of b takes the count from 1 to 0, so "last" follows. As on entry, the message of
    // the single touch comes before the one for the zone's change between empty and occupied.
    afterBoth.insert(afterBoth.end(), {"zone:TakeText exit", "zone:TakeText last"});
    EXPECT_EQ(MessageReceiver::calls, afterBoth);
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 0);
}

TEST_F(TriggerZoneTest, FiltersDecideEntriesOnlyAndTheLastOtherIsAlwaysNamed) {
    GameObject& stranger = scene.Make("stranger");
    ScriptRef<OrvexEngine::Collider> collider = Handle(stranger)->AddComponent<OrvexEngine::SphereCollider>();
    zone->tagFilter = ScriptString::FromUtf8("Player");
    // The stranger lacks the tag, so it is not listed and nothing is sent, but the zone still
    // remembers it as the last other. Its exit is silent too, since it was never listed.
    zone->OnTriggerEnter(collider);
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 0);
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(zone->GetLastOther(), Handle(stranger)));
    zone->OnTriggerExit(collider);
    EXPECT_TRUE(MessageReceiver::calls.empty());
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(zone->GetLastOther(), Handle(stranger)));

    // Exits are not filtered: a changed filter still lets a listed object out.
    zone->tagFilter = ScriptString::FromUtf8("");
    zone->OnTriggerEnter(collider);
    zone->tagFilter = ScriptString::FromUtf8("Player");
    zone->OnTriggerExit(collider);
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 0);

    zone->tagFilter = ScriptString::FromUtf8("");
    MessageReceiver::calls.clear();
    // A mask of 0 has no layer bit set, so no object can pass it, whatever its layer.
    zone->layerMask = 0;
    zone->OnTriggerEnter(collider);
    EXPECT_TRUE(MessageReceiver::calls.empty());
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 0);
    // Layer 31 is the highest bit of a 32-bit mask and the sign bit of a signed one, so it is the
    // layer that a faulty all-layers test would drop first.
    Handle(stranger)->set_layer(31);
    zone->layerMask = TriggerMessageZone::kAllLayers;
    zone->OnTriggerEnter(collider);
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 1);

    // A disabled zone ignores the exit, so the occupant stays listed although its collider has
    // left.
    zone->Disable();
    zone->OnTriggerExit(collider);
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 1);
}

// A collider destroyed while touching the zone ends its touch with no collider: the zone lets
// its occupants that are gone go and raises nothing.
TEST_F(TriggerZoneTest, ATouchEndedByAColliderThatIsGoneRaisesNothing) {
    GameObject& body = scene.Make("body");
    ScriptRef<OrvexEngine::Collider> collider = Handle(body)->AddComponent<OrvexEngine::SphereCollider>();
    zone->OnTriggerEnter(collider);
    ASSERT_EQ(zone->GetOccupants()->get_Count(), 1);
    // The new Collision names no collider, so the zone cannot tell which touch ended. The body
    // still exists, so its entry is kept and the count stays 1.
    EXPECT_NO_THROW(zone->OnCollisionExit(New<OrvexEngine::Collision>()));
    EXPECT_EQ(zone->GetOccupants()->get_Count(), 1);
}

class TimerTest : public MessageSendingTest {
protected:
    void SetUp() override {
        MessageSendingTest::SetUp();
        GameObject& object = Receiver("timer");
        timer = Add<DelayedMessageTimer>(object);
        timer->onStart = List({Action("TakeText", MessageArgumentKind::String)});
        timer->onStart->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("start");
        timer->onElapsed = List({Action("TakeText", MessageArgumentKind::String)});
        timer->onElapsed->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("elapsed");
        // One frame passes before a test begins, so the new components have been started by then.
        scene.RunFrame();
    }
    // Runs frames until `until` seconds have passed since `from`; answers the game time at
    // which the elapsed list was first sent, or a negative value.
    float RunUntil(float from, float until) {
        float sentAt = -1.0f;
        while (OrvexEngine::Time::get_time() - from < until) {
            // Only the newest entry is looked at after each frame. An elapsed message followed by
            // another call in the same frame is therefore not noticed, so a test with such a list
            // must read the log instead of the result.
            const size_t before = MessageReceiver::calls.size();
            scene.RunFrame();
            if (sentAt < 0 && MessageReceiver::calls.size() > before && MessageReceiver::calls.back() == "timer:TakeText elapsed")
                sentAt = OrvexEngine::Time::get_time() - from;
        }
        return sentAt;
    }
    ScriptRef<DelayedMessageTimer> timer;
};

TEST_F(TimerTest, RestartingAtOneSecondSendsStartTwiceAndElapsedOnceAtThree) {
    const float begun = OrvexEngine::Time::get_time();
    timer->StartTimer(2.0f);
    // Nothing has elapsed after one second, so the result is still the initial -1.
    EXPECT_LT(RunUntil(begun, 1.0f), 0.0f);
    timer->StartTimer(2.0f);
    // Time is still measured from the first start: the restart at 1 s plus its delay of 2 s gives
    // 3 s. Had the first countdown survived, the elapsed message would have come at 2 s. The
    // tolerance leaves room for whole frames.
    const float sentAt = RunUntil(begun, 5.0f);
    EXPECT_NEAR(sentAt, 3.0f, 0.05f);
    const Calls expected = {"timer:TakeText start", "timer:TakeText start", "timer:TakeText elapsed"};
    EXPECT_EQ(MessageReceiver::calls, expected);
}

TEST_F(TimerTest, AZeroDelayElapsesAfterTheStartReturnsAndStopSendsNothing) {
    timer->StartTimer(0.0f);
    // Even with no delay the elapsed message is not sent from inside StartTimer; it needs the next
    // frame.
    EXPECT_EQ(MessageReceiver::calls, Calls{"timer:TakeText start"});
    scene.RunFrame();
    EXPECT_EQ(MessageReceiver::calls.back(), "timer:TakeText elapsed");

    MessageReceiver::calls.clear();
    timer->StartTimer();   // the default delay of 1 s
    timer->StopTimer();
    // Two seconds is twice the default delay, so a countdown that outlived StopTimer would show up
    // in the log.
    RunUntil(OrvexEngine::Time::get_time(), 2.0f);
    EXPECT_EQ(MessageReceiver::calls, Calls{"timer:TakeText start"});
}

// A damaged scene's delay of no number never came due: a lone hatch, opened by its timer's
// elapsed message, stayed shut and took no shot. It elapses at once, with an error.
TEST_F(TimerTest, ADelayOfNoNumberElapsesAtOnceWithAnError) {
    // The value goes into the field because StartTimer without an argument takes its delay from
    // there. Ordered comparisons with NaN are false, so a plain wait until the elapsed time
    // reaches the delay would never end.
    timer->delay = std::nanf("");
    OrvexTest::LogCapture log;
    timer->StartTimer();
    scene.RunFrame();
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(MessageReceiver::calls, (Calls{"timer:TakeText start", "timer:TakeText elapsed"}));
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
}

// A timer whose elapsed message starts it again runs as a loop: the countdown that sends the
// message is the one the restart stops, and exactly one new countdown follows it.
TEST_F(TimerTest, ATimerRestartedByItsOwnElapsedMessageElapsesOncePerPeriod) {
    // The second action calls StartTimer on the timer's own object without an argument, so each
    // restart uses the delay field and its default of 1 s. The text comes first, so "elapsed" is
    // logged before the "start" it causes.
    timer->onElapsed = List({Action("TakeText", MessageArgumentKind::String), Action("StartTimer")});
    timer->onElapsed->actions->Get(0)->argument->stringValue = ScriptString::FromUtf8("elapsed");
    const float begun = OrvexEngine::Time::get_time();
    timer->StartTimer(1.0f);
    // Periods end at about 1, 2 and 3 s, and the extra half second keeps the fourth out. That
    // gives the first start and three pairs of elapsed and start; a countdown left running beside
    // the new one would add more.
    RunUntil(begun, 3.5f);
    const Calls expected = {"timer:TakeText start", "timer:TakeText elapsed", "timer:TakeText start",
                            "timer:TakeText elapsed", "timer:TakeText start", "timer:TakeText elapsed", "timer:TakeText start"};
    EXPECT_EQ(MessageReceiver::calls, expected);
}

}}  // namespace ORVEX_FILE_ID
