// Typed delegates, events as class records, nested types and the class-flags word.
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <string>

namespace TestScripts {
class Spawner : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Spawner);
public:
    // Idle is 0 and Busy is 1 by position; the constants registered below repeat these numbers and
    // must change with them.
    enum class Mode : int32_t { Idle, Busy };
    class Wave final : public ScriptObject {
        ORVEX_SCRIPT_CLASS(Wave);
        // This event is static, so its handlers outlive a test unless they are removed or the
        // event is set to null.
        ORVEX_STATIC_EVENT(Started, System::Action<int32_t>);
        ORVEX_EVENT(Ended, System::Action<>);
    };
    class Notice final : public System::TypedDelegate<void, ScriptRef<ScriptString>> {
        ORVEX_SCRIPT_CLASS(Notice);
    };
};

// A closure: the captured variables are its declared fields, the delegate is bound to its method.
class Counter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Counter);
public:
    int32_t step;
    int32_t total;
    char16_t tag;
    ScriptRef<System::Action<int32_t>> onTick;   // a delegate held by its own target
    // Leaves total alone: the totals expected below, such as 10 after one Add, count from zero.
    void ctor(char16_t t, int32_t s) { tag = t; step = s; }
    // The total uses the scaled value but the log shows the raw one: with tag 'a', step 2 and v 5,
    // total grows by 10 and the log gets "a5".
    void Add(int32_t v) { total += v * step; Log() += std::string(1, char(tag)) + std::to_string(v); }
    void Ended() { Log() += std::string(1, char(tag)) + "!"; }
    int32_t Scaled(int32_t v) { return v * step; }
    // Leaves by raising, so a test can check what a caller of the delegate sees.
    void Fail(int32_t) { RaiseSystemException("InvalidOperationException", "no"); }
    // Takes any object: a delegate of a narrower type binds it through its invoker.
    void Hold(const ScriptRef<ScriptObject>& o) { Log() += o ? o->GetClass()->name : "null"; }
    void Say(const ScriptRef<ScriptString>& text) { Log() += ToUtf8(text); }
    static bool IsEven(int32_t v) { return v % 2 == 0; }
    // Only the sign of the result matters to a comparison: "ab" against "abc" gives 2 - 3 = -1.
    // Both strings are dereferenced, so neither may be null.
    static int32_t ByLength(const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) { return a->GetLength() - b->GetLength(); }
    static std::string& Log() { static std::string log; return log; }
};
}  // namespace TestScripts

using TestScripts::Spawner;
ORVEX_REGISTER(Spawner, "TestScripts", "TestScripts", "Spawner") {}
// A nested type registers with an empty namespace and names its outer class through nestedIn. It
// is then found only by way of that class, as the nested type test checks.
ORVEX_REGISTER(Spawner::Mode, "TestScripts", "", "Mode") { c.nestedIn<Spawner>().constant("Idle", 0).constant("Busy", 1); }
ORVEX_REGISTER(Spawner::Wave, "TestScripts", "", "Wave") {
    c.nestedIn<Spawner>().event(ORVEX_STATIC_EVENT_OF(Public, Started)).event(ORVEX_EVENT_OF(Public, Ended));
}
ORVEX_REGISTER(Spawner::Notice, "TestScripts", "", "Notice") { c.nestedIn<Spawner>(); }
ORVEX_REGISTER(TestScripts::Counter, "TestScripts", "TestScripts", "Counter") {
    // onTick has to be among the declared fields: the reference from a closure to its delegate is
    // part of the cycles that the last test expects to be collected.
    c.field(ORVEX_FIELD(Public, step)).field(ORVEX_FIELD(Public, total)).field(ORVEX_FIELD(Public, tag)).field(ORVEX_FIELD(Public, onTick))
     .ctor(ORVEX_METHOD(Public, ctor), {"t", "s"}).method(ORVEX_METHOD(Public, Add), {"v"}).method(ORVEX_METHOD(Public, Ended))
     .method(ORVEX_METHOD(Public, Scaled), {"v"}).method(ORVEX_METHOD(Public, Fail), {"v"}).method(ORVEX_METHOD(Public, Hold), {"o"})
     .method(ORVEX_METHOD(Public, Say), {"text"})
     .method(ORVEX_STATIC_METHOD(Public, IsEven), {"v"}).method(ORVEX_STATIC_METHOD(Public, ByLength), {"a", "b"});
}

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Counter;
using Wave = Spawner::Wave;
using IntAction = System::Action<int32_t>;

// With the default step of 1, total grows by the plain value.
ScriptRef<Counter> NewCounter(char tag, int32_t step = 1) { return New<Counter>(char16_t(tag), step); }

TEST(StaticEvents, RaiseToTheirSubscribersInOrderAndRefuseOtherDelegateTypes) {
    Counter::Log().clear();
    RaiseEvent(Wave::Started, 1);   // no handler: nothing happens
    EXPECT_EQ(Counter::Log(), "");

    ScriptRef<Counter> a = NewCounter('a'), b = NewCounter('b');
    // The handlers run in the order they were added, so a comes before b in "a2b2".
    Wave::add_Started(BindDelegate<IntAction>(a, "Add"));
    Wave::add_Started(BindDelegate<IntAction>(b, "Add"));
    RaiseEvent(Wave::Started, 2);
    EXPECT_EQ(Counter::Log(), "a2b2");

    // The engine reaches the event through its records; a handler of another type is refused.
    ScriptEvent* started = Wave::StaticClass()->FindEvent("Started");
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started->isStatic);
    EXPECT_EQ(started->GetDelegateClass(), IntAction::StaticClass());
    // Notice takes a string while Started expects an Action of int32_t. The binding itself is
    // valid, so the refusal can only come from the event's add method.
    ScriptRef<Spawner::Notice> notice = BindDelegate<Spawner::Notice>(a, "Say");
    void* args[] = {notice.Object()};
    ScriptRef<ScriptObject> exception;
    // The event is static, so the instance is null. The exception raised inside comes back through
    // the last argument and is not thrown at this caller.
    Invoke(started->add, nullptr, args, &exception);
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->GetClass()->name, "InvalidCastException");

    // A new delegate with the same target and method is enough to remove the handler; the object
    // that was added need not be kept.
    ScriptRef<IntAction> removed = BindDelegate<IntAction>(a, "Add");
    void* removeArgs[] = {removed.Object()};
    // exception still holds the InvalidCastException from the refused add, so the check after this
    // call also needs Invoke to reset it on success.
    Invoke(started->remove, nullptr, removeArgs, &exception);
    EXPECT_FALSE(exception);
    Counter::Log().clear();
    RaiseEvent(Wave::Started, 3);
    EXPECT_EQ(Counter::Log(), "b3");

    // Only b is subscribed at this point. The log "a4", without a "b4", shows that its handler was
    // dropped and not merely joined by a new one.
    Wave::set_Started(BindDelegate<IntAction>(a, "Add"));   // set replaces every handler
    Counter::Log().clear();
    RaiseEvent(Wave::Started, 4);
    EXPECT_EQ(Counter::Log(), "a4");
    // Empties the static event so that no handler, nor the counter it is bound to, is carried into
    // another test.
    Wave::set_Started(nullptr);
    EXPECT_FALSE(Wave::Started);
    // The event is also visible as a field of the same name, marked as not serialized.
    EXPECT_TRUE(Wave::StaticClass()->FindField("Started")->isStatic);
    EXPECT_TRUE(Wave::StaticClass()->FindField("Started")->notSerialized);
}

TEST(InstanceEvents, AddSetAndRemoveUnderTheOwnersRecords) {
    ScriptRef<Wave> wave = New<Wave>();
    ScriptRef<Counter> a = NewCounter('a');
    ScriptEvent* ended = Wave::StaticClass()->FindEvent("Ended");
    ASSERT_NE(ended, nullptr);
    EXPECT_FALSE(ended->isStatic);
    EXPECT_EQ(ended->add->name, "add_Ended");
    EXPECT_EQ(ended->set->name, "set_Ended");
    EXPECT_EQ(ended->remove->name, "remove_Ended");
    ScriptRef<System::Action<>> handler = BindDelegate<System::Action<>>(a, "Ended");
    void* args[] = {handler.Object()};
    ScriptRef<ScriptObject> exception;
    Invoke(ended->add, wave.Get(), args, &exception);
    // Adding the same handler twice keeps two entries, so one raise logs "a!a!".
    Invoke(ended->add, wave.Get(), args, &exception);
    Counter::Log().clear();
    RaiseEvent(wave->Ended);
    EXPECT_EQ(Counter::Log(), "a!a!");
    // One remove takes out one entry, so two are needed before the event is null again.
    wave->remove_Ended(handler);
    wave->remove_Ended(handler);
    EXPECT_FALSE(wave->Ended);
}

TEST(NestedTypes, AreFoundAsOuterSlashInnerAndNamedAsTheRuntimeDoes) {
    Orvex::Script::Image* image = Domain::Get()->FindImage("TestScripts");
    EXPECT_EQ(image->FindClass("TestScripts", "Spawner/Wave"), Wave::StaticClass());
    EXPECT_EQ(Domain::Get()->FindClass("TestScripts", "Spawner/Mode"), Orvex::Script::ClassOfType<Spawner::Mode>());
    // The inner name alone finds nothing, neither under the outer class's namespace nor under the
    // empty one that Wave was registered with.
    EXPECT_EQ(image->FindClass("TestScripts", "Wave"), nullptr);
    EXPECT_EQ(image->FindClass("", "Wave"), nullptr);
    EXPECT_EQ(image->FindClass("TestScripts", "Spawner/Missing"), nullptr);
    // The full name takes its namespace from the outer class, since Wave's own nameSpace is empty.
    EXPECT_EQ(Wave::StaticClass()->GetFullName(), "TestScripts.Spawner/Wave");
    EXPECT_EQ(Wave::StaticClass()->declaringClass, Spawner::StaticClass());
    EXPECT_EQ(Wave::StaticClass()->nameSpace, "");
    std::vector<std::string> nested;
    for (ScriptClass* k : Spawner::StaticClass()->nestedClasses) nested.push_back(k->name);
    // The expected order is the order in which the nested types are registered above, so moving a
    // registration changes this list.
    EXPECT_EQ(nested, (std::vector<std::string>{"Mode", "Wave", "Notice"}));
}

TEST(ClassFlags, AreSetFromTheDeclarationAndAnswerTheirQueries) {
    // One row pairs a class with its complete flags word; name only labels a failure.
    struct Case { const char* name; ScriptClass* k; uint32_t flags; };
    const Case cases[] = {
        {"plain class", Spawner::StaticClass(), kTypePublic},
        {"final nested class", Wave::StaticClass(), kTypeNestedPublic | kTypeSealed},
        {"nested enum", Orvex::Script::ClassOfType<Spawner::Mode>(), kTypeNestedPublic | kTypeSealed | kTypeSerializable},
        {"nested delegate", Spawner::Notice::StaticClass(), kTypeNestedPublic | kTypeSealed | kTypeSerializable},
        {"library delegate", IntAction::StaticClass(), kTypePublic | kTypeSealed | kTypeSerializable},
        {"interface", Orvex::Script::ScriptClassOf<System::Collections::IEnumerator>::Get(), kTypePublic | kTypeInterface | kTypeAbstract},
        {"string", ScriptString::StaticClass(), kTypePublic | kTypeSealed},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.k, nullptr) << c.name;
        // The whole word is compared, so an extra flag fails as surely as a missing one. The
        // queries below are then checked against the same expected bits.
        EXPECT_EQ(c.k->GetFlags(), c.flags) << c.name;
        EXPECT_TRUE(c.k->IsVisible()) << c.name;
        EXPECT_EQ(c.k->IsSealed(), (c.flags & kTypeSealed) != 0) << c.name;
        EXPECT_EQ(c.k->IsSerializable(), (c.flags & kTypeSerializable) != 0) << c.name;
        EXPECT_EQ(c.k->IsInterface(), (c.flags & kTypeInterface) != 0) << c.name;
    }
    EXPECT_TRUE(Spawner::Notice::StaticClass()->isDelegate);
    EXPECT_FALSE(Spawner::StaticClass()->isDelegate);
}

TEST(TypedDelegates, InvokeEveryEntryInOrderAndAnswerTheLastResult) {
    ScriptRef<Counter> a = NewCounter('a', 2), b = NewCounter('b', 10);
    // Combine answers an untyped delegate, so the result is cast back before it can be invoked
    // with typed arguments.
    ScriptRef<System::Func<int32_t, int32_t>> scaled = script_cast<System::Func<int32_t, int32_t>>(System::Delegate::Combine(
        BindDelegate<System::Func<int32_t, int32_t>>(a, "Scaled"), BindDelegate<System::Func<int32_t, int32_t>>(b, "Scaled")));
    // Both entries run, giving 3 * 2 = 6 for a and 3 * 10 = 30 for b, and the caller gets the last
    // one.
    EXPECT_EQ(scaled->Invoke(3), 30);

    ScriptRef<IntAction> add = BindDelegate<IntAction>(a, "Add");
    add = script_cast<IntAction>(System::Delegate::Combine(add, BindDelegate<IntAction>(b, "Add")));
    Counter::Log().clear();
    add->Invoke(5);
    EXPECT_EQ(Counter::Log(), "a5b5");
    // The steps differ, so the totals show that both targets ran with their own state: 5 * 2 = 10
    // and 5 * 10 = 50.
    EXPECT_EQ(a->total, 10);
    EXPECT_EQ(b->total, 50);

    // A static method has no target object, so the class that declares it is given as a template
    // argument.
    auto even = BindStaticDelegate<System::Predicate<int32_t>, Counter>("IsEven");
    EXPECT_TRUE(even->Invoke(4));
    EXPECT_FALSE(even->Invoke(7));
    auto byLength = BindStaticDelegate<System::Comparison<ScriptRef<ScriptString>>, Counter>("ByLength");
    EXPECT_LT(byLength->Invoke(ScriptString::FromUtf8("ab"), ScriptString::FromUtf8("abc")), 0);

    // A method of another signature is called through its invoker.
    auto hold = BindDelegate<System::Action<ScriptRef<Counter>>>(a, "Hold");
    Counter::Log().clear();
    // Hold declares a ScriptObject parameter while the delegate passes a Counter. It logs the
    // class name for b and "null" for the null reference, which together read "Counternull".
    hold->Invoke(b);
    hold->Invoke(nullptr);
    EXPECT_EQ(Counter::Log(), "Counternull");
}

TEST(TypedDelegates, HaveTheirFamilysClassesAndRefuseMismatchedMethods) {
    ScriptClass* k = IntAction::StaticClass();
    EXPECT_EQ(k->name, "Action`1");
    // A closed class shares its name with the generic definition; only genericArguments tells one
    // Action`1 from another.
    EXPECT_EQ(k->genericDefinition, Domain::Get()->FindClass("System", "Action`1"));
    EXPECT_EQ(k->genericArguments, (std::vector<ScriptClass*>{Orvex::Script::GetPrimitiveClass(ScriptKind::I4)}));
    // Without arguments there is nothing to close, so Action<> is the plain class "Action" itself.
    EXPECT_EQ(System::Action<>::StaticClass(), Domain::Get()->FindClass("System", "Action"));
    // The number after the backquote counts the result type too: one parameter and one result make
    // Func`2.
    EXPECT_EQ((System::Func<float, ScriptRef<ScriptString>>::StaticClass()->name), "Func`2");
    EXPECT_TRUE(k->IsSubclassOf(System::MulticastDelegate::StaticClass()));

    ScriptRef<Counter> a = NewCounter('a');
    // The two routes fail differently. Binding by name finds no Add that fits an Action without
    // arguments, so the method counts as missing; Create is handed a method that exists and
    // rejects it as an argument.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { BindDelegate<System::Action<>>(a, "Add"); }), "MissingMethodException");
    const ScriptMethod* add = Counter::StaticClass()->FindMethod("Add");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { System::Delegate::Create(System::Action<>::StaticClass(), a, add); }),
              "ArgumentException");
    // Typed and untyped delegates of one type combine; of two types they do not.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] {
                  System::Delegate::Combine(BindDelegate<IntAction>(a, "Add"), BindStaticDelegate<System::Predicate<int32_t>, Counter>("IsEven"));
              }),
              "ArgumentException");
}

TEST(TypedDelegates, PassAHandlersExceptionToTheCallerWithTheFramesRestored) {
    ScriptRef<Counter> a = NewCounter('a');
    auto fail = BindDelegate<IntAction>(a, "Fail");
    // The depth is compared with its value before the call, so the test does not depend on how
    // many frames are already open.
    const size_t depth = Orvex::Script::FrameDepth();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { fail->Invoke(1); }), "InvalidOperationException");
    EXPECT_EQ(Orvex::Script::FrameDepth(), depth);
}

TEST(TypedDelegates, ClosuresEventsAndDelegatesHeldByTheirTargetsAreCollectedAsCycles) {
    // Clears garbage left by earlier tests first; otherwise the later collection could free it as
    // well and the counts would fall below these baselines.
    CollectCycles(true);
    DrainReleaseQueue();
    const int64_t counters = GetLiveObjectCount(Counter::StaticClass());
    const int64_t waves = GetLiveObjectCount(Wave::StaticClass());
    {
        ScriptRef<Counter> c = NewCounter('c');
        c->onTick = BindDelegate<IntAction>(c, "Add");   // closure -> delegate -> closure
        ScriptRef<Wave> wave = New<Wave>();
        ScriptRef<Counter> listener = NewCounter('l');
        listener->onTick = BindDelegate<IntAction>(listener, "Add");
        // The wave refers to both counters but nothing refers back to it, so it hangs off the
        // cycles and is not part of one.
        wave->add_Ended(BindDelegate<System::Action<>>(listener, "Ended"));
        wave->add_Ended(BindDelegate<System::Action<>>(c, "Ended"));
        // c now reaches itself and the listener through one combined delegate, so the collector
        // has to follow the entries of the list and not just a single target.
        c->onTick = script_cast<IntAction>(System::Delegate::Combine(c->onTick, listener->onTick));
    }
    DrainReleaseQueue();
    // The local references are gone, yet both counters live on because their own delegates still
    // hold them. Reference counting alone cannot free them.
    EXPECT_EQ(GetLiveObjectCount(Counter::StaticClass()), counters + 2);
    CollectCycles(true);
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(Counter::StaticClass()), counters);
    EXPECT_EQ(GetLiveObjectCount(Wave::StaticClass()), waves);
}

}}  // namespace ::ORVEX_FILE_ID
