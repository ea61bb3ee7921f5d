// The second language's runtime: generators with its state numbers, for-each over any object,
// coercion of untyped elements, concatenation with any value, the growable array and members
// reached by name.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/SecondaryScripts/GrowableArray.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace TestScripts {
enum class Heading : int32_t { North = 0, East = 1, South = 2 };

// Gives the tests one member of each sort that can be reached by name (fields, a property,
// methods) along with generators that yield, throw or dispose themselves.
class SecondaryScript final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SecondaryScript);
public:
    // Doubles as a progress counter: the generators below raise it, so a test can tell how far a
    // body ran.
    int32_t hits;
    ScriptRef<ScriptString> label;
    // Has to be set by the test before DisposeItself gets past its first yield, since the body
    // calls through it.
    ScriptRef<ScriptGenerator> running;
    Heading heading;
    int32_t get_doubled() { return hits * 2; }
    void set_doubled(int32_t value) { hits = value / 2; }
    // Returns the running total, not the amount added. The product is cut toward zero: with hits
    // at 5, Add(2, 1.5f) adds 3 and returns 8.
    int32_t Add(int32_t amount, float scale) {
        hits += static_cast<int32_t>(amount * scale);
        return hits;
    }
    // Yields the boxed numbers from 1 up to count; a count of 0 or less yields nothing.
    Generator Count(int32_t count) {
        for (int32_t i = 1; i <= count; ++i) {
            ScriptRef<ScriptObject> value = Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), &i);
            co_yield value;
        }
    }
    // The first step succeeds and yields null; the raise comes in the second, after hits has gone
    // up. A hits of 1 therefore shows that the failing part ran once.
    Generator Explode() {
        co_yield nullptr;
        ++hits;
        RaiseSystemException("InvalidOperationException", "boom");
    }
    // Disposes its own generator, held in `running`, while it runs.
    Generator DisposeItself() {
        co_yield nullptr;
        // Does not stop the body on the spot. The increment after it still runs and the body ends
        // at the next yield, so hits finishes at 1 and the last increment is never reached.
        running->Dispose();
        ++hits;
        co_yield nullptr;
        ++hits;
    }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Heading, "TestScripts", "TestScripts", "Heading") {
    c.constant("North", 0).constant("East", 1).constant("South", 2);
}
// Access by name goes by the strings given here, and the parameter types of Add decide which
// arguments are accepted for it.
ORVEX_REGISTER(TestScripts::SecondaryScript, "TestScripts", "TestScripts", "SecondaryScript") {
    c.field(ORVEX_FIELD(Public, hits)).field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, running))
     .field(ORVEX_FIELD(Public, heading))
     .property("doubled", ORVEX_METHOD(Public, get_doubled), ORVEX_METHOD(Public, set_doubled))
     .method(ORVEX_METHOD(Public, Add), {"amount", "scale"})
     .method(ORVEX_METHOD(Public, Count), {"count"}).method(ORVEX_METHOD(Public, Explode))
     .method(ORVEX_METHOD(Public, DisposeItself));
}

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::RaisedExceptionName;
using SecondaryScripts::ForEach;
using SecondaryScripts::GrowableArray;
using SecondaryScripts::LateBinding;
using TestScripts::SecondaryScript;
using Objects = std::vector<ScriptRef<ScriptObject>>;

// Returns a script whose hits is 0, the starting point the tests below count from.
ScriptRef<SecondaryScript> NewScript() { return New<SecondaryScript>(); }

// The C++ type of the argument picks the class of the box, so the callers spell it out:
// Box<float>(1) is a boxed Single, while Box(1) would be an Int32.
template <class T> ScriptRef<ScriptObject> Box(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// Each item's text, "null" for null.
std::vector<std::string> Texts(const ScriptRef<ScriptObject>& items) {
    std::vector<std::string> texts;
    // ForEach raises for null and for objects that cannot be walked, and nothing is caught here,
    // so the tests can also use this function to provoke those exceptions.
    for (ScriptRef<ScriptObject> item : ForEach(items)) texts.push_back(item ? item->ToString()->ToUtf8() : "null");
    return texts;
}

// Each dictionary entry's key and value texts, "k=7".
std::vector<std::string> EntryTexts(const ScriptRef<ScriptObject>& items) {
    std::vector<std::string> texts;
    for (ScriptRef<ScriptObject> item : ForEach(items)) {
        // Takes a copy of the structure out of its box. Key and Value are both dereferenced below,
        // so this suits only tables without null values.
        const auto entry = LateBinding::CoerceTo<System::DictionaryEntry>(item);
        texts.push_back(entry.Key->ToString()->ToUtf8() + "=" + entry.Value->ToString()->ToUtf8());
    }
    return texts;
}

TEST(SecondaryGenerators, NumberTheirStatesNewResumePointsThenFinished) {
    ScriptRef<SecondaryScript> script = NewScript();
    int32_t count = 2;
    void* args[] = {&count};
    ScriptRef<ScriptObject> exception;
    // Invoking a generator method hands back the generator object as the result, and no step of it
    // has been taken yet.
    ScriptRef<ScriptObject> result = Invoke(SecondaryScript::StaticClass()->FindMethod("Count"), script.Get(), args, &exception);
    ASSERT_FALSE(exception);
    auto* generator = Orvex::Script::DowncastObject<ScriptGenerator>(result.Object());
    ASSERT_EQ(result->GetClass(), ScriptGenerator::StaticClass());
    EXPECT_TRUE(result->GetClass()->IsSubclassOf(Domain::Get()->FindClass("System.Collections", "IEnumerator")));
    // Recorded before the first step, as the new state is visible only then.
    std::vector<int32_t> states{generator->GetState()};
    std::vector<std::string> values;
    while (generator->MoveNext()) {
        states.push_back(generator->GetState());
        values.push_back(generator->get_Current()->ToString()->ToUtf8());
    }
    states.push_back(generator->GetState());
    // State 0 means new and 1 finished, so the resume points begin at 2: the first yield leaves 2,
    // the second 3, and the step that finds no more values leaves 1.
    EXPECT_EQ(states, (std::vector<int32_t>{0, 2, 3, 1}));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
    // Stepping a finished generator is harmless and goes on returning false.
    EXPECT_FALSE(generator->MoveNext());
    // A generator is enumerable: for-each walks it.
    EXPECT_EQ(Texts(ScriptRef<ScriptObject>::FromObject(script->Count(3).TakeObject().Object())),
              (std::vector<std::string>{"1", "2", "3"}));
}

// The resume point stops at the largest count: wrapping would pass through the new state.
TEST(SecondaryGenerators, AGeneratorWaitingPastTheLargestResumePointKeepsItsPoint) {
    ScriptRef<SecondaryScript> script = NewScript();
    Generator count = script->Count(3);
    ASSERT_TRUE(count->MoveNext());
    // Puts the generator where about two billion steps would have taken it; one more increment
    // would overflow.
    count->state = std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(count->MoveNext());
    EXPECT_EQ(count->GetState(), std::numeric_limits<int32_t>::max());
    // The body goes on from where it was waiting and yields its second value, so the number set by
    // hand does not decide where it resumes.
    EXPECT_EQ(count->get_Current()->ToString()->ToUtf8(), "2");
    EXPECT_TRUE(count->MoveNext());
    // The third value has been handed out by now. Ending still moves the state from the largest
    // count to finished.
    EXPECT_FALSE(count->MoveNext());
    EXPECT_EQ(count->GetState(), ScriptGenerator::kFinished);
}

TEST(SecondaryGenerators, AThrowingBodyEndsTheGeneratorAndRaisesOnce) {
    ScriptRef<SecondaryScript> script = NewScript();
    Generator explode = script->Explode();
    EXPECT_TRUE(explode->MoveNext());
    // The exception leaves through MoveNext to whoever asked for the step.
    EXPECT_EQ(RaisedExceptionName([&] { explode->MoveNext(); }), "InvalidOperationException");
    EXPECT_EQ(explode->GetState(), ScriptGenerator::kFinished);
    // The failure is reported once; afterwards the generator behaves like one that ended normally.
    EXPECT_FALSE(explode->MoveNext());
    EXPECT_EQ(script->hits, 1);
}

TEST(SecondaryGenerators, AGeneratorDisposedByItsOwnBodyFinishesWhenTheBodyReturns) {
    ScriptRef<SecondaryScript> script = NewScript();
    Generator generator = script->DisposeItself();
    // Links the script to the generator before the second step, in which the body disposes it
    // through this field.
    script->running = generator.Get();
    EXPECT_TRUE(generator->MoveNext());
    // The step in which the generator is disposed returns false, although the body does reach
    // another yield.
    EXPECT_FALSE(generator->MoveNext());
    EXPECT_EQ(generator->GetState(), ScriptGenerator::kFinished);
    EXPECT_FALSE(generator->MoveNext());
    EXPECT_EQ(script->hits, 1);
    script->running = nullptr;
}

TEST(SecondaryForEach, WalksArraysListsTablesAndEnumerablesAndRefusesTheRest) {
    ScriptRef<ScriptArray> numbers = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), 3);
    // Fills the array with 10, 20 and 30; the walk below must return them by index and turn each
    // into text.
    for (int32_t i = 0; i < 3; ++i) numbers->At<int32_t>(i) = 10 * (i + 1);
    auto list = ScriptRef<System::ArrayList>::FromObject(CreateScriptObject(System::ArrayList::StaticClass()).Object());
    list->Add(Text("a"));
    // A null element is an item like any other: the walk hands it out and does not stop there.
    list->Add(nullptr);
    auto table = ScriptRef<System::Hashtable>::FromObject(CreateScriptObject(System::Hashtable::StaticClass()).Object());
    table->Add(Text("k"), Box<int32_t>(7));
    auto typed = New<System::List<int32_t>>();
    typed->Add(4);
    typed->Add(5);
    auto grown = New<GrowableArray>();
    grown->Add(Box<float>(1.5f));

    EXPECT_EQ(Texts(ScriptRef<ScriptObject>::FromObject(numbers.Object())), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(Texts(ScriptRef<ScriptObject>::FromObject(list.Object())), (std::vector<std::string>{"a", "null"}));
    EXPECT_EQ(Texts(ScriptRef<ScriptObject>::FromObject(typed.Object())), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(Texts(ScriptRef<ScriptObject>::FromObject(grown.Object())), (std::vector<std::string>{"1.5"}));
    EXPECT_EQ(EntryTexts(ScriptRef<ScriptObject>::FromObject(table.Object())), (std::vector<std::string>{"k=7"}));

    // A plain script object cannot be walked, which is a cast failure; null is told apart by an
    // exception of its own.
    EXPECT_EQ(RaisedExceptionName([] { Texts(NewScript()); }), "InvalidCastException");
    EXPECT_EQ(RaisedExceptionName([] { Texts(nullptr); }), "NullReferenceException");
    // The list would grow by one with each step and the loop would never end, were the change not
    // noticed at the next step.
    EXPECT_EQ(RaisedExceptionName([&] {
                  for (ScriptRef<ScriptObject> item : ForEach(ScriptRef<ScriptObject>::FromObject(list.Object()))) list->Add(item);
              }),
              "InvalidOperationException");
}

// An array of enums or of structures hands out each element boxed as its own type.
TEST(SecondaryForEach, WalksArraysOfEnumsAndStructures) {
    using TestScripts::Heading;
    auto headings = ScriptArrayOf<Heading>::Create(2);
    (*headings)[0] = Heading::South;
    (*headings)[1] = Heading::East;
    std::vector<Heading> seen;
    for (ScriptRef<ScriptObject> item : ForEach(ScriptRef<ScriptObject>::FromObject(headings.Object()))) {
        // The box keeps the enum's own class rather than Int32, so the type is not lost on the way
        // through the untyped item.
        EXPECT_EQ(item->GetClass(), Orvex::Script::ClassOfType<Heading>());
        seen.push_back(LateBinding::CoerceTo<Heading>(item));
    }
    EXPECT_EQ(seen, (std::vector<Heading>{Heading::South, Heading::East}));

    // The structure holds two references; each element must reach the walk with both of them, just
    // as an entry of a table does.
    auto entries = ScriptArrayOf<System::DictionaryEntry>::Create(1);
    (*entries)[0] = System::DictionaryEntry{Text("k"), Box<int32_t>(7)};
    EXPECT_EQ(EntryTexts(ScriptRef<ScriptObject>::FromObject(entries.Object())), (std::vector<std::string>{"k=7"}));
}

// Each collection a walk can change under it: the next step raises, whether the change adds,
// removes, replaces or clears; an array changed in place walks on over its new values.
TEST(SecondaryForEach, ACollectionChangedDuringTheWalkRaisesAtTheNextStep) {
    // make and change are plain function pointers, which the lambdas below convert to because they
    // capture nothing.
    struct Case { const char* name; ScriptRef<ScriptObject> (*make)(); void (*change)(const ScriptRef<ScriptObject>&); };
    // Each maker puts in two items, so that a step is still due after the change made at the
    // first.
    auto list = [] {
        auto l = ScriptRef<System::ArrayList>::FromObject(CreateScriptObject(System::ArrayList::StaticClass()).Object());
        l->Add(Text("a"));
        l->Add(Text("b"));
        return ScriptRef<ScriptObject>::FromObject(l.Object());
    };
    auto table = [] {
        auto t = ScriptRef<System::Hashtable>::FromObject(CreateScriptObject(System::Hashtable::StaticClass()).Object());
        t->Add(Text("a"), Box<int32_t>(1));
        t->Add(Text("b"), Box<int32_t>(2));
        return ScriptRef<ScriptObject>::FromObject(t.Object());
    };
    // The typed dictionary is held as a plain object like the others; its row casts it back to the
    // type made here.
    auto typed = [] {
        auto d = New<System::Dictionary<ScriptRef<ScriptString>, int32_t>>();
        d->Add(Text("a"), 1);
        d->Add(Text("b"), 2);
        return ScriptRef<ScriptObject>::FromObject(d.Object());
    };
    auto grown = [] {
        auto g = New<GrowableArray>();
        g->Add(Text("a"));
        g->Add(Text("b"));
        return ScriptRef<ScriptObject>::FromObject(g.Object());
    };
    using TypedNames = System::Dictionary<ScriptRef<ScriptString>, int32_t>;
    // Each row casts the object to the type its own maker built, so a maker and its change have to
    // be altered together. The replacing rows leave the number of items as it was, which shows
    // that comparing sizes would not be enough to notice a change.
    const Case cases[] = {
        {"list add", list, [](const ScriptRef<ScriptObject>& o) { static_cast<System::ArrayList*>(o.Object())->Add(nullptr); }},
        {"list replace", list, [](const ScriptRef<ScriptObject>& o) { static_cast<System::ArrayList*>(o.Object())->set_Item(1, nullptr); }},
        {"list clear", list, [](const ScriptRef<ScriptObject>& o) { static_cast<System::ArrayList*>(o.Object())->Clear(); }},
        {"table remove", table, [](const ScriptRef<ScriptObject>& o) { static_cast<System::Hashtable*>(o.Object())->Remove(Text("b")); }},
        {"table replace", table, [](const ScriptRef<ScriptObject>& o) { static_cast<System::Hashtable*>(o.Object())->set_Item(Text("b"), nullptr); }},
        {"dictionary remove", typed, [](const ScriptRef<ScriptObject>& o) { static_cast<TypedNames*>(o.Object())->Remove(Text("b")); }},
        {"growable add", grown, [](const ScriptRef<ScriptObject>& o) { static_cast<GrowableArray*>(o.Object())->Add(nullptr); }},
        {"growable replace", grown, [](const ScriptRef<ScriptObject>& o) { static_cast<GrowableArray*>(o.Object())->set_Item(0, nullptr); }},
    };
    for (const Case& c : cases) {
        // A fresh collection for every row, so no change carries over into the next.
        const ScriptRef<ScriptObject> items = c.make();
        int32_t walked = 0;
        EXPECT_EQ(RaisedExceptionName([&] {
                      for (ScriptRef<ScriptObject> item : ForEach(items)) {
                          // Changes the collection at the first item only, and the exception must
                          // then come from the walk's own next step.
                          if (++walked == 1) c.change(items);
                      }
                  }),
                  "InvalidOperationException")
            << c.name;
        // No second item was handed out. This holds after the clear too, where the walk raises and
        // does not simply end on an empty list.
        EXPECT_EQ(walked, 1) << c.name;
    }
    ScriptRef<ScriptArray> numbers = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), 2);
    std::vector<int32_t> seen;
    for (ScriptRef<ScriptObject> item : ForEach(ScriptRef<ScriptObject>::FromObject(numbers.Object()))) {
        seen.push_back(LateBinding::CoerceTo<int32_t>(item));
        // Writes ahead of the walk at index 1. The array starts out as zeros, so the items seen
        // are 0, read before the write, and 9, read after it.
        numbers->At<int32_t>(1) = 9;
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 9}));
}

TEST(SecondaryCoercion, ConvertsToTheDeclaredTypeOrRaises) {
    EXPECT_FLOAT_EQ(LateBinding::CoerceTo<float>(Box<int32_t>(3)), 3.0f);
    // A fraction is cut off, not rounded: 2.75 becomes 2.
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(Box<double>(2.75)), 2);
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(Box<int32_t>(-4)), -4);
    ScriptRef<SecondaryScript> script = NewScript();
    // For a class type the coercion only checks and returns the same object.
    EXPECT_EQ(LateBinding::CoerceTo<ScriptRef<SecondaryScript>>(script).Object(), script.Object());
    // Null passes as a reference, but raises for a value type, as the last case of this test
    // shows.
    EXPECT_FALSE(LateBinding::CoerceTo<ScriptRef<SecondaryScript>>(nullptr));
    // Text is not parsed, even when it spells a number.
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<int32_t>(Text("3")); }), "InvalidCastException");
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<ScriptRef<ScriptString>>(Box<int32_t>(3)); }),
              "InvalidCastException");
    // Numbers and truth values do not mix: 1 is not taken for true.
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<bool>(Box<int32_t>(1)); }), "InvalidCastException");
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<int32_t>(nullptr); }), "NullReferenceException");
}

// An enum is its underlying integer to the coercion: either way round, and as a number that
// converts like any other.
TEST(SecondaryCoercion, AnEnumAndItsIntegerConvertIntoEachOther) {
    using TestScripts::Heading;
    EXPECT_EQ(LateBinding::CoerceTo<Heading>(Box<int32_t>(2)), Heading::South);
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(Box(Heading::East)), 1);
    // South becomes its integer 2 first and is then converted to a float like any number.
    EXPECT_EQ(LateBinding::CoerceTo<float>(Box(Heading::South)), 2.0f);
    EXPECT_EQ(LateBinding::CoerceTo<Heading>(Box<double>(1.0)), Heading::East);
    EXPECT_EQ(LateBinding::CoerceTo<Heading>(Box(Heading::North)), Heading::North);
    // The name of a constant is not looked up; only numbers and enums convert.
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<Heading>(Text("East")); }), "InvalidCastException");
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<Heading>(nullptr); }), "NullReferenceException");
    // A structure has no conversions: only a box of that same structure can be turned into it.
    EXPECT_EQ(RaisedExceptionName([] { LateBinding::CoerceTo<System::DictionaryEntry>(Box<int32_t>(1)); }),
              "InvalidCastException");

    // A member reached by name takes the integer for the enum and gives the enum back.
    ScriptRef<ScriptObject> target = ScriptRef<ScriptObject>::FromObject(NewScript().Object());
    // The field is of the enum's type while the value is a boxed Int32; 2 is stored as South.
    LateBinding::SetMember(target, Text("heading"), Box<int32_t>(2));
    EXPECT_EQ(LateBinding::CoerceTo<Heading>(LateBinding::GetMember(target, Text("heading"))), Heading::South);
    // The other way round: East goes into the integer field hits as 1.
    LateBinding::SetMember(target, Text("hits"), Box(Heading::East));
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(LateBinding::GetMember(target, Text("hits"))), 1);
}

// A float of no number or past the integer range: NaN is 0 and the others saturate at the
// bounds of the declared type, as the runtime's conversion does.
TEST(SecondaryCoercion, AFloatOutsideTheIntegerRangeSaturates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(LateBinding::CoerceTo<int64_t>(Box<double>(nan)), 0);
    EXPECT_EQ(LateBinding::CoerceTo<int64_t>(Box<double>(1e30)), std::numeric_limits<int64_t>::max());
    // The lower bound is checked from a float, so both source widths are covered.
    EXPECT_EQ(LateBinding::CoerceTo<int64_t>(Box<float>(-1e30f)), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(Box<double>(nan)), 0);
    // The value 1e10 fits 64 bits but not 32. The expected result is the 32-bit bound, not the low
    // half of a 64-bit conversion.
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(Box<double>(1e10)), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(Box<float>(-1e10f)), std::numeric_limits<int32_t>::min());
    // Lies above the signed 32-bit maximum yet inside the unsigned range, so it must come through
    // whole: the bounds are those of the type asked for.
    EXPECT_EQ(LateBinding::CoerceTo<uint32_t>(Box<double>(3e9)), 3000000000u);
}

// An unsigned 64-bit value past the signed range is a large positive number as a float.
TEST(SecondaryCoercion, AnUnsignedLongPastTheSignedRangeKeepsItsSign) {
    // This is 2^63 + 2^40. Read as a signed number it would be negative, and since neighbouring
    // floats at 2^63 lie 2^40 apart, both float and double can hold it exactly.
    const uint64_t big = (uint64_t(1) << 63) + (uint64_t(1) << 40);
    EXPECT_EQ(LateBinding::CoerceTo<double>(Box<uint64_t>(big)), static_cast<double>(big));
    EXPECT_EQ(LateBinding::CoerceTo<float>(Box<uint64_t>(big)), static_cast<float>(big));
    // The largest value, 2^64 - 1, has no exact double and rounds up to 2^64, the number written
    // here.
    EXPECT_EQ(LateBinding::CoerceTo<double>(Box<uint64_t>(~uint64_t(0))), 18446744073709551616.0);
    // A signed source must keep its minus sign, so the two 64-bit kinds cannot share one reading
    // of the bits.
    EXPECT_EQ(LateBinding::CoerceTo<float>(Box<int64_t>(-5)), -5.0f);
}

TEST(SecondaryConcatenation, JoinsTextWithAnyValue) {
    const ScriptRef<ScriptString> text = Text("n=");
    EXPECT_EQ(LateBinding::Concat(text, int32_t(1))->ToUtf8(), "n=1");
    EXPECT_EQ(LateBinding::Concat(text, 1.5f)->ToUtf8(), "n=1.5");
    // A truth value is written with a capital letter, not as 1 or as C++ would print it.
    EXPECT_EQ(LateBinding::Concat(text, true)->ToUtf8(), "n=True");
    // Null adds nothing to the text and does not raise.
    EXPECT_EQ(LateBinding::Concat(text, nullptr)->ToUtf8(), "n=");
    EXPECT_EQ(LateBinding::Concat(text, Text("x"))->ToUtf8(), "n=x");
    EXPECT_EQ(LateBinding::Concat(text, "lit"_s)->ToUtf8(), "n=lit");
    // A null text on the left counts as empty, so what remains is the text of the value.
    EXPECT_EQ(LateBinding::Concat(ScriptRef<ScriptString>(), int32_t(2))->ToUtf8(), "2");
}

TEST(SecondaryGrowableArray, GrowsPastItsFirstBlockAndReadsBackInOrder) {
    auto values = New<GrowableArray>();
    EXPECT_EQ(values->get_length(), 0);
    // Add returns the index of the new element, which equals the length before the call.
    for (int32_t i = 0; i < 40; ++i) EXPECT_EQ(values->Add(Box<int32_t>(i)), i);
    ASSERT_EQ(values->get_length(), 40);
    for (int32_t i = 0; i < 40; ++i) EXPECT_EQ(LateBinding::CoerceTo<int32_t>(values->get_Item(i)), i);
    // Elements are untyped: a string may replace a number in the same array.
    values->set_Item(39, Text("last"));
    EXPECT_EQ(values->get_Item(39)->ToString()->ToUtf8(), "last");
    // The index equals the length, the first one out of range.
    EXPECT_EQ(RaisedExceptionName([&] { values->get_Item(40); }), "ArgumentOutOfRangeException");
}

TEST(SecondaryGrowableArray, ArraysHoldingEachOtherAreCollected) {
    // Collects and drains what earlier tests left, so that the full collection below frees only
    // the two arrays made here.
    CollectCycles(true);
    DrainReleaseQueue();
    const int64_t before = GetLiveObjectCount(GrowableArray::StaticClass());
    {
        auto a = New<GrowableArray>();
        auto b = New<GrowableArray>();
        // Each array holds the other as an element, so after the block both are unreachable but
        // still have a reference each.
        a->Add(ScriptRef<ScriptObject>::FromObject(b.Object()));
        b->Add(ScriptRef<ScriptObject>::FromObject(a.Object()));
    }
    DrainReleaseQueue();
    // Both outlive the drain. Only a collector that looks inside the arrays' elements can find
    // this cycle.
    EXPECT_EQ(GetLiveObjectCount(GrowableArray::StaticClass()), before + 2);
    CollectCycles(true);
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(GrowableArray::StaticClass()), before);
}

TEST(SecondaryLateBinding, GetsSetsAndCallsMembersByName) {
    ScriptRef<SecondaryScript> script = NewScript();
    // Seen as a plain object from here on, so each access below has to go through the name.
    const ScriptRef<ScriptObject> target = script;
    LateBinding::SetMember(target, Text("hits"), Box<int32_t>(3));
    EXPECT_EQ(script->hits, 3);
    // There is no field called doubled: the getter runs and returns 3 * 2 = 6.
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(LateBinding::GetMember(target, Text("doubled"))), 6);
    // The setter halves the value, so 10 leaves 5 in hits.
    LateBinding::SetMember(target, Text("doubled"), Box<int32_t>(10));
    EXPECT_EQ(script->hits, 5);
    LateBinding::SetMember(target, Text("label"), Text("tag"));
    EXPECT_EQ(LateBinding::GetMember(target, Text("label"))->ToString()->ToUtf8(), "tag");
    // The boxed arguments are unpacked to the declared int and float: 5 + 2 * 1.5 = 8, returned in
    // a box and stored in hits.
    const ScriptRef<ScriptObject> sum = LateBinding::Invoke(target, Text("Add"), Objects{Box<int32_t>(2), Box<float>(1.5f)});
    EXPECT_EQ(LateBinding::CoerceTo<int32_t>(sum), 8);
    EXPECT_EQ(script->hits, 8);
}

// A table's entries are boxed structures: their fields are read and written in the box's value.
TEST(SecondaryLateBinding, ReachesTheFieldsOfABoxedStructure) {
    auto table = ScriptRef<System::Hashtable>::FromObject(CreateScriptObject(System::Hashtable::StaticClass()).Object());
    table->Add(Text("k"), Box<int32_t>(7));
    int walked = 0;
    for (ScriptRef<ScriptObject> entry : ForEach(ScriptRef<ScriptObject>::FromObject(table.Object()))) {
        EXPECT_EQ(LateBinding::GetMember(entry, Text("Key"))->ToString()->ToUtf8(), "k");
        EXPECT_EQ(LateBinding::CoerceTo<int32_t>(LateBinding::GetMember(entry, Text("Value"))), 7);
        // Value takes any object, so text may replace the number. The write goes into the box and
        // does not count as a change to the table: the walk ends without raising.
        LateBinding::SetMember(entry, Text("Value"), Text("changed"));
        EXPECT_EQ(LateBinding::GetMember(entry, Text("Value"))->ToString()->ToUtf8(), "changed");
        // A copy of the structure taken out afterwards carries the new text too, so the write did
        // not land in a temporary.
        EXPECT_EQ(LateBinding::CoerceTo<System::DictionaryEntry>(entry).Value->ToString()->ToUtf8(), "changed");
        ++walked;
    }
    // Without this check, a walk that hands out nothing would pass with none of the expectations
    // above tried.
    EXPECT_EQ(walked, 1);
}

// Names from scene data that find nothing of the asked kind, and arguments that fit nothing,
// raise before anything is called.
TEST(SecondaryLateBinding, RefusesMissingMembersAndArgumentsThatDoNotFit) {
    ScriptRef<SecondaryScript> script = NewScript();
    const ScriptRef<ScriptObject> target = script;
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::GetMember(target, Text("missing")); }), "MissingMemberException");
    // Add exists, but as a method. Setting looks for a field or a property, so the name counts as
    // missing.
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::SetMember(target, Text("Add"), Box<int32_t>(1)); }),
              "MissingMemberException");
    // The reverse case: hits is a field and cannot be called.
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::Invoke(target, Text("hits"), Objects{}); }), "MissingMemberException");
    // One argument for two parameters; the missing one is not filled in with a default.
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::Invoke(target, Text("Add"), Objects{Box<int32_t>(1)}); }),
              "ArgumentException");
    // The second argument would fit, but the first is text for an integer, and one misfit refuses
    // the whole call.
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::Invoke(target, Text("Add"), Objects{Text("1"), Box<float>(1)}); }),
              "ArgumentException");
    // The same misfit raises InvalidCastException from CoerceTo; setting by name reports it as a
    // bad argument instead.
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::SetMember(target, Text("hits"), Text("many")); }), "ArgumentException");
    EXPECT_EQ(RaisedExceptionName([&] { LateBinding::GetMember(nullptr, Text("hits")); }), "NullReferenceException");
    // Add would have changed hits if any refused call had reached it, and a refused set leaves the
    // old value in place.
    EXPECT_EQ(script->hits, 0);
    // The missing-member error is a kind of the runtime's missing-member family.
    ScriptClass* missingMethod = Domain::Get()->FindClass("System", "MissingMethodException");
    EXPECT_TRUE(missingMethod->IsSubclassOf(Domain::Get()->FindClass("System", "MissingMemberException")));
}

}}  // namespace ::ORVEX_FILE_ID
