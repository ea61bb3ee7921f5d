// Generic classes in the registration form, generic method records and classes derived from
// the library's collections.
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <algorithm>
#include <string>

// The tests search this list by message text, so rewording a message breaks them.
extern std::vector<std::string> g_ScriptDomainErrors;

namespace TestScripts {
template <class T> class Pool : public ScriptObject {
    ORVEX_GENERIC_CLASS(Pool);
public:
    ScriptRef<System::List<T>> items;
    T last;
    // Creates the list on first use and answers the new count. The constructor starts taken at
    // 100, so the first Put answers 101.
    int32_t Put(const T& item) {
        if (!items) items = New<System::List<T>>();
        items->Add(item);
        // The item is now held twice, in the list and here. When T is a reference, both are edges
        // that the cycle collector must see.
        last = item;
        return ++taken;
    }
    int32_t get_taken() const { return taken; }
private:
    int32_t taken;
    // Starting at 100 and not 0 lets a test tell that this private constructor really ran.
    void ctor() { taken = 100; }
};

// Nested in Pool<T>, so its arguments are its outer class's; and a top-level definition whose
// name lacks its argument count, a registration mistake.
template <class T> class PoolSlot : public ScriptObject {
    ORVEX_GENERIC_CLASS(PoolSlot);
public:
    T held;
};
template <class T> class Uncounted : public ScriptObject {
    ORVEX_GENERIC_CLASS(Uncounted);
public:
    T held;
};

class Maker final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Maker);
public:
    // A template has no single address to record, so the registration below names one closed form,
    // Make with Crew.
    template <class T> ScriptRef<T> Make() { return New<T>(); }
};

class Crew final : public System::List<ScriptRef<ScriptString>> {
    ORVEX_SCRIPT_CLASS(Crew);
public:
    // Adds a reference to the one inherited from the list, so the class must declare two in all.
    ScriptRef<ScriptString> leader;
};
class Roster final : public System::Dictionary<ScriptRef<ScriptString>, int32_t> {
    ORVEX_SCRIPT_CLASS(Roster);
public:
    int32_t season;
};
class UndoStack final : public System::Stack<ScriptRef<ScriptObject>> {
    ORVEX_SCRIPT_CLASS(UndoStack);
public:
    ScriptRef<ScriptObject> owner;
};
}  // namespace TestScripts

ORVEX_REGISTER_GENERIC(TestScripts::Pool, "TestScripts", "TestScripts", "Pool`1") {
    // This body is applied to a closed class, so the same line records last as an integer for one
    // T and as a reference for another.
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, last)).field(ORVEX_FIELD(Private, taken))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Public, Put), {"item"}).method(ORVEX_METHOD(Public, get_taken));
}
ORVEX_REGISTER_GENERIC(TestScripts::PoolSlot, "TestScripts", "", "Slot") {
    using Item = decltype(Self::held);
    // The argument is recovered from the type of held, so PoolSlot<int32_t> nests in
    // Pool<int32_t>. The template keyword is needed because the type of c depends on Self.
    c.template nestedIn<TestScripts::Pool<Item>>().field(ORVEX_FIELD(Public, held));
}
ORVEX_REGISTER_GENERIC(TestScripts::Uncounted, "TestScripts", "TestScripts", "Uncounted") { c.field(ORVEX_FIELD(Public, held)); }
ORVEX_REGISTER(TestScripts::Maker, "TestScripts", "TestScripts", "Maker") {
    c.method(ORVEX_GENERIC_METHOD(Public, Make, TestScripts::Crew));
}
ORVEX_REGISTER(TestScripts::Crew, "TestScripts", "TestScripts", "Crew") { c.field(ORVEX_FIELD(Public, leader)); }
ORVEX_REGISTER(TestScripts::Roster, "TestScripts", "TestScripts", "Roster") { c.field(ORVEX_FIELD(Public, season)); }
ORVEX_REGISTER(TestScripts::UndoStack, "TestScripts", "TestScripts", "UndoStack") { c.field(ORVEX_FIELD(Public, owner)); }

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Pool;
using Text = ScriptRef<ScriptString>;

// Looks for a layout complaint about k. Only the start of the message is compared, so the details
// after "holds" do not matter.
bool ReportedMismatch(const ScriptClass* k) {
    const std::string name = "Class " + k->GetFullName() + " holds";
    return std::any_of(g_ScriptDomainErrors.begin(), g_ScriptDomainErrors.end(),
                       [&](const std::string& e) { return e.rfind(name, 0) == 0; });
}

TEST(GenericClasses, OnlyATopLevelDefinitionWithoutItsArgumentCountIsReported) {
    // Compares the complete message, unlike ReportedMismatch, so the wording here must match the
    // reported text exactly.
    const auto reported = [](const std::string& name) {
        const std::string error = "Generic class " + name + " has no argument count in its name";
        return std::find(g_ScriptDomainErrors.begin(), g_ScriptDomainErrors.end(), error) != g_ScriptDomainErrors.end();
    };
    EXPECT_EQ(TestScripts::PoolSlot<int32_t>::StaticClass()->declaringClass, Pool<int32_t>::StaticClass());
    // Slot has no argument count either, but it is nested and takes its arguments from Pool, so it
    // is not reported.
    EXPECT_FALSE(reported("Slot"));
    EXPECT_TRUE(reported("Uncounted"));
}

TEST(GenericClasses, EachClosedClassIsMadeOnFirstUseWithItsOwnLayout) {
    ScriptClass* ints = Pool<int32_t>::StaticClass();
    ScriptClass* texts = Pool<Text>::StaticClass();
    ScriptClass* definition = Domain::Get()->FindClass("TestScripts", "Pool`1");
    ASSERT_NE(ints, nullptr);
    ASSERT_NE(definition, nullptr);
    EXPECT_NE(ints, texts);
    // Asking again must answer the same class, since classes are compared by pointer throughout
    // these tests.
    EXPECT_EQ(Pool<int32_t>::StaticClass(), ints);
    EXPECT_EQ(definition->genericParameterCount, 1);
    for (ScriptClass* k : {ints, texts}) {
        EXPECT_EQ(k->name, "Pool`1");
        EXPECT_EQ(k->kind, ScriptKind::GenericInstance);
        EXPECT_EQ(k->genericDefinition, definition);
        EXPECT_EQ(k->parent, ScriptObject::StaticClass());
        EXPECT_FALSE(ReportedMismatch(k));
    }
    EXPECT_EQ(ints->genericArguments, (std::vector<ScriptClass*>{Orvex::Script::GetPrimitiveClass(ScriptKind::I4)}));
    EXPECT_EQ(texts->genericArguments, (std::vector<ScriptClass*>{ScriptString::StaticClass()}));
    // `last` is a value in one and a reference in the other.
    EXPECT_EQ(ints->FindField("last")->kind, ScriptKind::I4);
    EXPECT_EQ(texts->FindField("last")->kind, ScriptKind::String);
    // With int32_t only items is a reference; with strings last is one too, which gives two
    // offsets.
    EXPECT_EQ(ints->referenceOffsets.size(), 1u);
    EXPECT_EQ(texts->referenceOffsets.size(), 2u);
    EXPECT_EQ(ints->FindField("items")->GetFieldClass()->genericArguments[0], Orvex::Script::GetPrimitiveClass(ScriptKind::I4));

    ScriptRef<Pool<Text>> pool = New<Pool<Text>>();
    EXPECT_EQ(pool->get_taken(), 100);
    Text first = ScriptString::FromUtf8("first");
    // A reference argument is passed as the object pointer itself, not as the address of a
    // variable holding it.
    void* args[] = {first.Object()};
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> taken = Invoke(texts->FindMethod("Put"), pool.Get(), args, &exception);
    ASSERT_FALSE(exception);
    // The int32_t result comes back boxed. It is 101 because the constructor set 100 and this was
    // the first Put.
    EXPECT_EQ(Unbox<int32_t>(taken), 101);
    EXPECT_EQ(pool->last, first);
    // Reads the object's memory at the recorded offset, which proves that the field record points
    // at the real C++ member.
    EXPECT_EQ(*reinterpret_cast<ScriptObject**>(reinterpret_cast<char*>(pool.Get()) + texts->FindField("last")->offset), first.Object());
}

TEST(GenericClasses, AreCollectedAsCyclesThroughTheirDeclaredFields) {
    // Collects first so that pools left over from earlier tests do not distort the baseline.
    CollectCycles(true);
    DrainReleaseQueue();
    ScriptClass* k = Pool<ScriptRef<ScriptObject>>::StaticClass();
    const int64_t before = GetLiveObjectCount(k);
    {
        ScriptRef<Pool<ScriptRef<ScriptObject>>> a = New<Pool<ScriptRef<ScriptObject>>>(), b = New<Pool<ScriptRef<ScriptObject>>>();
        a->Put(b);
        b->Put(a);   // a -> a.items -> b -> b.items -> a
    }
    DrainReleaseQueue();
    // Both handles are gone, but the two pools still hold each other, so they stay alive until the
    // collector runs.
    EXPECT_EQ(GetLiveObjectCount(k), before + 2);
    CollectCycles(true);
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(k), before);
}

TEST(GenericMethods, AreRecordedAsGenericWithTheirArguments) {
    ScriptMethod* make = TestScripts::Maker::StaticClass()->FindMethod("Make");
    ASSERT_NE(make, nullptr);
    EXPECT_TRUE(make->isGeneric);
    ASSERT_EQ(make->genericArguments.size(), 1u);
    // The recorded argument is a function that answers the class, hence the call.
    EXPECT_EQ(make->genericArguments[0](), TestScripts::Crew::StaticClass());
    EXPECT_EQ(make->GetReturnClass(), TestScripts::Crew::StaticClass());
    EXPECT_FALSE(TestScripts::Maker::StaticClass()->FindMethodInHierarchy("ToString")->isGeneric);
    ScriptRef<TestScripts::Maker> maker = New<TestScripts::Maker>();
    ScriptRef<ScriptObject> exception;
    // Make takes no parameters, so there is no argument array to pass.
    EXPECT_EQ(Invoke(make, maker.Get(), nullptr, &exception)->GetClass(), TestScripts::Crew::StaticClass());
}

TEST(DerivedCollections, KeepTheirBaseBehaviourAndDeclareEveryReference) {
    ScriptClass* squad = TestScripts::Crew::StaticClass();
    EXPECT_EQ(squad->parent, System::List<Text>::StaticClass());
    EXPECT_EQ(squad->parent->genericDefinition, Domain::Get()->FindClass("System.Collections.Generic", "List`1"));
    EXPECT_EQ(squad->referenceOffsets.size(), 2u);   // _items and leader
    EXPECT_TRUE(squad->IsSealed());
    // Only the final C++ class is sealed; its list base must stay open for deriving.
    EXPECT_FALSE(squad->parent->IsSealed());
    ScriptRef<TestScripts::Crew> s = New<TestScripts::Crew>();
    s->Add(ScriptString::FromUtf8("ann"));
    // This is a second string object with the same text, so Contains has to compare contents and
    // not identity.
    EXPECT_TRUE(s->Contains(ScriptString::FromUtf8("ann")));

    ScriptClass* roster = TestScripts::Roster::StaticClass();
    EXPECT_EQ(roster->parent, (System::Dictionary<Text, int32_t>::StaticClass()));
    ScriptRef<TestScripts::Roster> r = New<TestScripts::Roster>();
    r->Add(ScriptString::FromUtf8("bob"), 3);
    // The key is again a new string, so the lookup depends on hashing and comparing by text.
    EXPECT_EQ(r->get_Item(ScriptString::FromUtf8("bob")), 3);

    ScriptClass* undo = TestScripts::UndoStack::StaticClass();
    EXPECT_EQ(undo->parent, System::Stack<ScriptRef<ScriptObject>>::StaticClass());
    EXPECT_EQ(undo->parent->name, "Stack`1");
    ScriptRef<TestScripts::UndoStack> u = New<TestScripts::UndoStack>();
    u->Push(s);
    u->Push(r);
    // Peek leaves the top in place, so the Pop after it answers the same object, the last one
    // pushed.
    EXPECT_EQ(u->Peek(), r);
    EXPECT_EQ(u->Pop(), r);
    EXPECT_TRUE(u->Contains(s));
    EXPECT_EQ(u->Pop(), s);
    // Both objects have been popped, and a Pop on the empty stack raises instead of answering
    // null.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { u->Pop(); }), "InvalidOperationException");
    // Checks that the layouts of all three derived classes, base fields included, were accepted
    // without a complaint.
    for (ScriptClass* k : {squad, roster, undo}) EXPECT_FALSE(ReportedMismatch(k)) << k->name;
}

}}  // namespace ::ORVEX_FILE_ID
