/*
 * Runs small registered script classes through the runtime: metadata lookup, invocation,
 * exceptions, arrays, strings, release, cycles, threads and the unhandled-exception event. The
 * classes are declared first and registered at namespace scope, and the tests then reach them both
 * as C++ types and by name through the domain. The tests share one domain, one release queue and
 * live object counts per class, so a test that counts objects drains the queue first and compares
 * with a figure taken at its start. One test shuts the domain down and creates it again, and has
 * to leave it running for whatever runs after it.
 */
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Attribute.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Exceptions/UnhandledException.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/GCHandle.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <gtest/gtest.h>

#include <thread>

namespace TestScripts {
// Mixes a plain number with two references, one of them to its own class, so that chains and
// cycles can be built from nodes alone. The metadata test expects the reference offsets in the
// order next, then label.
class Node : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Node);
public:
    // Reads 0 on a node made by CreateScriptObject, which does not run ctor; it becomes 7 only
    // once ".ctor" is invoked. Several tests count on that 0.
    int32_t value;
    ScriptRef<Node> next;
    ScriptRef<ScriptString> label;
    void ctor() { value = 7; }
    // The float is cut toward zero before it is added: with value 7, Add(5, 2.5f) gives 7 + 5 + 2
    // = 14.
    int32_t Add(int32_t a, float b) { return value + a + static_cast<int32_t>(b); }
    // Has one parameter by value, one number by reference and one object reference by reference,
    // so a single call covers the three ways an argument slot is used. The division drops the
    // remainder: 9 gives a half of 4.
    void Split(int32_t total, int32_t& half, ScriptRef<Node>& made) {
        half = total / 2;
        made = ScriptRef<Node>::FromObject(CreateScriptObject(StaticClass()).Object());
    }
    // Fail has to stay on the very next line and CallFail on the one after it, because the stack
    // trace test expects kFailLine and kFailLine + 1 in the two frames. Anything put between these
    // lines, even a comment, makes that test fail.
    static constexpr int kFailLine = __LINE__ + 1;
    void Fail() { ORVEX_FRAME(); RaiseSystemException("InvalidOperationException", "broken"); }
    void CallFail() { ORVEX_FRAME(); Fail(); }
    // Raises a C++ exception rather than a script one and opens no frame; the invoke has to
    // translate it.
    void Throw() { throw std::runtime_error("native failure"); }
    // The pair backs the property "doubled". Storing halves with integer division, so 10 is kept
    // as 5 and reads back as 10, while 11 would also be kept as 5 and read back as 10.
    int32_t get_doubled() { return value * 2; }
    void set_doubled(int32_t v) { value = v / 2; }
};
// The 16-bit base makes the underlying kind I2 instead of the usual I4, and the gap between 0 and
// 5 tells a constant's value from its position.
enum class Mode : int16_t { Idle = 0, Run = 5 };
class Tooltip final : public System::Attribute {
    ORVEX_SCRIPT_CLASS(Tooltip);
public:
    ScriptRef<ScriptString> text;
    int32_t order;
    // Receives the arguments written where the attribute is attached: "How heavy" and 3 for the
    // field weight of Leaf.
    void ctor(const ScriptRef<ScriptString>& t, int32_t o) { text = t; order = o; }
};
// Carries no data, so a test can only ask whether it is present.
class Marker final : public System::Attribute {
    ORVEX_SCRIPT_CLASS(Marker);
};
// Adds a float and no reference, which is why its list of reference offsets must equal that of
// Node.
class Leaf final : public Node {
    ORVEX_SCRIPT_CLASS(Leaf);
public:
    float weight;
};
// Supplies a static method with the sender and exception parameters of the event, from which the
// tests build their delegate.
class ExceptionHandler : public System::MulticastDelegate {
    ORVEX_SCRIPT_CLASS(ExceptionHandler);
public:
    static void Note(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptObject>& exception) { Seen() = exception; }
    // Keeps the last noted exception alive for as long as it is stored, so the tests that fill it
    // set it back to null before they end.
    static ScriptRef<ScriptObject>& Seen() { static ScriptRef<ScriptObject> seen; return seen; }
};
// Holds a reference member it does not declare: the checked build reports it.
class Unlisted : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Unlisted);
public:
    ScriptRef<Node> declared;
    // Stays out of the registration below, which gives the class two reference members against one
    // declared field; the logged error quotes both numbers.
    ScriptRef<Node> hidden;
};
}  // namespace TestScripts

// The order of these calls is the order of the class's method list, with the property adding its
// getter and setter at the point where it is declared. The metadata test compares the whole list,
// so moving or adding a method here means changing it there. Visibility also comes from here:
// label is public in C++ but private to the runtime.
ORVEX_REGISTER(TestScripts::Node, "TestScripts", "TestScripts", "Node") {
    c.field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, next)).nonSerialized(ORVEX_FIELD(Private, label))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Add), {"a", "b"})
     .method(ORVEX_METHOD(Public, Split), {"total", "half", "made"})
     .method(ORVEX_METHOD(Public, Fail)).method(ORVEX_METHOD(Public, CallFail)).method(ORVEX_METHOD(Public, Throw))
     .property("doubled", ORVEX_METHOD(Public, get_doubled), ORVEX_METHOD(Public, set_doubled));
}
ORVEX_REGISTER(TestScripts::Tooltip, "TestScripts", "TestScripts", "Tooltip") { c.field(ORVEX_FIELD(Public, text)).field(ORVEX_FIELD(Public, order)); }
ORVEX_REGISTER(TestScripts::Marker, "TestScripts", "TestScripts", "Marker") {}
// The values are written out again by hand and must agree with the C++ enum, since boxing uses the
// C++ value and the metadata test uses these.
ORVEX_REGISTER(TestScripts::Mode, "TestScripts", "TestScripts", "Mode") { c.constant("Idle", 0).constant("Run", 5); }
ORVEX_REGISTER(TestScripts::Unlisted, "TestScripts", "TestScripts", "Unlisted") { c.field(ORVEX_FIELD(Public, declared)); }
ORVEX_REGISTER(TestScripts::ExceptionHandler, "TestScripts", "TestScripts", "ExceptionHandler") {
    c.method(ORVEX_STATIC_METHOD(Public, Note), {"sender", "e"});
}
// Marker goes on the class, while Tooltip goes on weight, the field declared just before it; the
// attribute test tells the two places apart.
ORVEX_REGISTER(TestScripts::Leaf, "TestScripts", "TestScripts", "Leaf") {
    c.attribute<TestScripts::Marker>().field(ORVEX_FIELD(Public, weight)).fieldAttribute<TestScripts::Tooltip>("How heavy"_s, 3);
}

extern std::vector<std::string> g_ScriptDomainErrors;

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Leaf;
using TestScripts::Node;

// Makes a node whose constructor has not run. The temporary from CreateScriptObject lets go of its
// reference at the end of the statement, so the caller is left as the one holder.
ScriptRef<Node> NewNode() { return ScriptRef<Node>::FromObject(CreateScriptObject(Node::StaticClass()).Object()); }

TEST(ScriptClasses, AreFoundByNamespaceAndNameWithTheirParentAndFields) {
    ScriptClass* node = Domain::Get()->FindClass("TestScripts", "Node");
    ASSERT_EQ(node, Node::StaticClass());
    // The same class can be reached through its image, which narrows the search to one assembly
    // name before namespace and class name are compared.
    ScriptClass* leaf = Domain::Get()->FindImage("TestScripts")->FindClass("TestScripts", "Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->parent, node);
    EXPECT_EQ(node->parent, ScriptObject::StaticClass());
    EXPECT_TRUE(leaf->IsSubclassOf(node));
    // The primitive class is one shared object, so finding it by its library name and by its kind
    // must give the same pointer.
    EXPECT_EQ(Domain::Get()->FindClass("System", "Single"), Orvex::Script::GetPrimitiveClass(ScriptKind::R4));

    const ScriptField* value = node->FindField("value");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->IsPublic());
    EXPECT_EQ(value->kind, ScriptKind::I4);
    const ScriptField* next = node->FindField("next");
    EXPECT_EQ(next->GetFieldClass(), node);
    EXPECT_FALSE(node->FindField("label")->IsPublic());
    EXPECT_EQ(node->FindField("label")->kind, ScriptKind::String);
    EXPECT_TRUE(node->FindField("label")->notSerialized);
    EXPECT_FALSE(next->notSerialized);
    // Offsets come from a prototype and address the real members.
    ScriptRef<Node> n = NewNode();
    n->value = 42;
    EXPECT_EQ(*reinterpret_cast<int32_t*>(reinterpret_cast<char*>(n.Get()) + value->offset), 42);
    // Only next and label appear, in the order of their registration; the integer value is left
    // out because it holds no object.
    EXPECT_EQ(node->referenceOffsets, (std::vector<uint32_t>{next->offset, node->FindField("label")->offset}));
    // An inherited reference has to be listed for the derived class as well, at the same offset.
    EXPECT_EQ(leaf->referenceOffsets, node->referenceOffsets);

    std::vector<std::string> names;
    for (const auto& m : node->methods) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{".ctor", "Add", "Split", "Fail", "CallFail", "Throw", "get_doubled", "set_doubled"}));
    EXPECT_EQ(node->FindMethod("Add")->params[1].kind, ScriptKind::R4);
    EXPECT_EQ(node->FindMethod("Add")->params[1].name, "b");
}

#if ORVEX_CHECKED
TEST(ScriptClasses, UndeclaredReferenceMembersAreReported) {
    const std::string expected =
        "Class TestScripts.Unlisted holds 2 reference members that do not match its 1 declared reference fields";
    // Searches the whole list instead of looking at its end, as other tests make the runtime log
    // errors of their own.
    EXPECT_NE(std::find(g_ScriptDomainErrors.begin(), g_ScriptDomainErrors.end(), expected), g_ScriptDomainErrors.end());
}
#endif

TEST(ScriptClasses, PropertiesAndEnumsAreDescribed) {
    ScriptProperty* doubled = Node::StaticClass()->FindProperty("doubled");
    ASSERT_NE(doubled, nullptr);
    ScriptRef<Node> n = NewNode();
    int32_t v = 10;
    // Each slot holds the address of an argument, not the argument itself, so v has to outlive the
    // call.
    void* args[] = {&v};
    ScriptRef<ScriptObject> exception;
    // Setting 10 stores 10 / 2 = 5 in value, and the getter then returns 5 * 2 = 10 in a box.
    Invoke(doubled->setter, n.Get(), args, &exception);
    EXPECT_EQ(n->value, 5);
    EXPECT_EQ(Unbox<int32_t>(Invoke(doubled->getter, n.Get(), nullptr, &exception)), 10);

    ScriptClass* mode = Domain::Get()->FindClass("TestScripts", "Mode");
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->isEnum && mode->isValueType);
    EXPECT_EQ(mode->enumUnderlying, ScriptKind::I2);
    EXPECT_EQ(mode->enumConstants, (std::vector<std::pair<std::string, int64_t>>{{"Idle", 0}, {"Run", 5}}));
    // A constant is listed twice, once in enumConstants with its 64-bit value and once as a
    // literal field.
    EXPECT_TRUE(mode->FindField("Run")->isLiteral);
    const TestScripts::Mode run = TestScripts::Mode::Run;
    EXPECT_EQ(Unbox<TestScripts::Mode>(Orvex::Script::BoxValue(mode, &run)), run);
}

TEST(ScriptClasses, CustomAttributesAreListedAndBuilt) {
    ScriptClass* leaf = Leaf::StaticClass();
    ScriptClass* tooltip = TestScripts::Tooltip::StaticClass();
    EXPECT_TRUE(leaf->HasAttribute(TestScripts::Marker::StaticClass()));
    // A question about a base class is answered by an attribute derived from it: Marker is the
    // match here.
    EXPECT_TRUE(leaf->HasAttribute(System::Attribute::StaticClass()));
    EXPECT_FALSE(leaf->HasAttribute(tooltip));
    // With true as the second argument the attributes of the fields count too, and Tooltip is
    // found on weight; without it the line above finds nothing.
    EXPECT_TRUE(leaf->HasAttribute(tooltip, true));
    const ScriptField* weight = leaf->FindField("weight");
    EXPECT_TRUE(HasAttribute(weight->attributes, tooltip));
    std::vector<ScriptRef<ScriptObject>> built = GetCustomAttributes(weight->attributes);
    ASSERT_EQ(built.size(), 1u);
    auto* t = Orvex::Script::DowncastObject<TestScripts::Tooltip>(built[0].Object());
    EXPECT_EQ(ToUtf8(t->text), "How heavy");
    EXPECT_EQ(t->order, 3);
    // Attributes are built anew on each request, so a second call gives a different object with
    // the same content.
    EXPECT_NE(GetCustomAttributes(weight->attributes)[0], built[0]);
}

TEST(ScriptInvoke, PassesArgumentsAndBoxesTheResult) {
    ScriptRef<Node> n = NewNode();
    ScriptRef<ScriptObject> exception;
    // A method without parameters takes null in place of the argument array.
    Invoke(Node::StaticClass()->FindMethod(".ctor"), n.Get(), nullptr, &exception);
    EXPECT_EQ(n->value, 7);
    int32_t a = 5;
    float b = 2.5f;
    void* args[] = {&a, &b};
    ScriptRef<ScriptObject> result = Invoke(Node::StaticClass()->FindMethod("Add"), n.Get(), args, &exception);
    EXPECT_FALSE(exception);
    EXPECT_EQ(result->GetClass(), Domain::Get()->FindClass("System", "Int32"));
    EXPECT_EQ(Unbox<int32_t>(result), 14);
    // Unboxing wants the exact type: a boxed Int32 is not converted to a float but raises.
    EXPECT_THROW(Unbox<float>(result), ScriptException);
}

TEST(ScriptInvoke, WritesByRefAndOutSlots) {
    ScriptRef<Node> n = NewNode();
    int32_t total = 9, half = 0;
    ScriptRef<ScriptObject> made;
    // By-reference parameters use the same kind of slot as values: the method writes through the
    // address, straight into half and made.
    void* args[] = {&total, &half, &made};
    ScriptRef<ScriptObject> exception;
    Invoke(Node::StaticClass()->FindMethod("Split"), n.Get(), args, &exception);
    EXPECT_EQ(half, 4);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetClass(), Node::StaticClass());
    // A count of 1 shows that made is the sole holder; a reference left behind by the call would
    // make it 2.
    EXPECT_EQ(made->GetRefCount(), 1);
}

TEST(ScriptExceptions, AreCaughtByTheInvokeWithTheirStackTrace) {
    ScriptRef<Node> n = NewNode();
    ScriptRef<ScriptObject> exception;
    Invoke(Node::StaticClass()->FindMethod("CallFail"), n.Get(), nullptr, &exception);
    ASSERT_TRUE(exception);
    auto* e = Orvex::Script::DowncastObject<System::Exception>(exception.Object());
    EXPECT_EQ(e->GetClass()->GetFullName(), "System.InvalidOperationException");
    EXPECT_EQ(ToUtf8(e->get_Message()), "broken");
    const std::string trace = ToUtf8(e->get_StackTrace());
    const std::string file = "Tests/Platform/ScriptRuntime/ScriptRuntimeTests.cpp";
    const std::string failLine = std::to_string(Node::kFailLine), callLine = std::to_string(Node::kFailLine + 1);
    // The innermost frame comes first, so Fail is listed before CallFail, and each line ends with
    // a newline, the last one included.
    EXPECT_EQ(trace, "  at TestScripts.Node.Fail () [0x00000] in " + file + ":" + failLine + "\n"
                     "  at TestScripts.Node.CallFail () [0x00000] in " + file + ":" + callLine + "\n") << trace;
    // Both frames must be gone after the exception has passed through them, or they would show up
    // in the next trace.
    EXPECT_EQ(Orvex::Script::FrameDepth(), 0u);
}

TEST(ScriptInvoke, AnInstanceMethodWithoutAnObjectRaisesNullReference) {
    ScriptRef<ScriptObject> exception;
    // The body of Throw must not run: if it did, the exception would be a SystemException, not the
    // one expected below.
    EXPECT_FALSE(Invoke(Node::StaticClass()->FindMethod("Throw"), nullptr, nullptr, &exception));
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->GetClass()->name, "NullReferenceException");
    // Without a method there is nothing to raise from, so the result is null and the failure shows
    // in the error log.
    EXPECT_FALSE(Invoke(nullptr, nullptr, nullptr, &exception));
    EXPECT_NE(std::find(g_ScriptDomainErrors.begin(), g_ScriptDomainErrors.end(), "Invoke was given no method"), g_ScriptDomainErrors.end());
}

TEST(ScriptExceptions, NativeExceptionsBecomeSystemExceptions) {
    ScriptRef<Node> n = NewNode();
    ScriptRef<ScriptObject> exception;
    Invoke(Node::StaticClass()->FindMethod("Throw"), n.Get(), nullptr, &exception);
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->GetClass()->name, "SystemException");
    EXPECT_EQ(ToUtf8(Orvex::Script::DowncastObject<System::Exception>(exception.Object())->message), "native failure");
}

TEST(ScriptRefs, NullAccessRaisesNullReferenceException) {
    ScriptRef<Node> empty;
    try {
        // The arrow itself raises, before anything is stored, so the FAIL below is reached only if
        // that check is gone.
        empty->value = 1;
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.GetException()->GetClass()->name, "NullReferenceException");
    }
}

TEST(ScriptArrays, AreBoundsCheckedAndTypeChecked) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Node::StaticClass(), 2);
    EXPECT_EQ(a->GetLength(), 2);
    a->SetReference(0, ScriptRef<ScriptObject>(NewNode()));
    // Index 2 is the first one past the end of a two-element array. The null value would fit the
    // type, which leaves the bounds check as the cause.
    EXPECT_THROW(a->SetReference(2, nullptr), ScriptException);
    // Here the index is valid and the value is a string, so it is the element type that is
    // refused.
    EXPECT_THROW(a->SetReference(1, ScriptRef<ScriptObject>(ScriptString::FromUtf8("x"))), ScriptException);
    ScriptRef<ScriptArray> floats = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::R4), 3);
    floats->At<float>(2) = 1.5f;
    EXPECT_EQ(floats->At<float>(2), 1.5f);
    EXPECT_THROW(floats->At<float>(-1), ScriptException);
}

TEST(ScriptStrings, ConvertAndRejectInvalidUtf8) {
    // The two bytes C3 A9 encode one character, which is why six bytes give a length of 5.
    ScriptRef<ScriptString> s = ScriptString::FromUtf8("h\xC3\xA9llo");
    EXPECT_EQ(s->GetLength(), 5);
    EXPECT_EQ(s->ToUtf8(), "h\xC3\xA9llo");
    // The text ends on a lead byte with no byte after it; the conversion returns null and does not
    // raise.
    EXPECT_FALSE(ScriptString::FromUtf8("bad \xC3"));
    EXPECT_EQ("Muzzle"_s, "Muzzle"_s);
    EXPECT_TRUE("Muzzle"_s->Equals("Muzzle"));
}

TEST(ScriptRelease, FreesAtTheSafePointAndClearsWeakHandles) {
    // Objects queued by earlier tests would otherwise be freed halfway through and shift the
    // counts below the starting figure.
    DrainReleaseQueue();
    const int64_t before = GetLiveObjectCount(Node::StaticClass());
    uint32_t weak = 0;
    {
        ScriptRef<Node> n = NewNode();
        n->next = NewNode();
        // A weak handle does not keep its target: n is still freed at the drain, after which the
        // handle answers null.
        weak = GCHandle::New(n.Get(), GCHandle::Kind::Weak);
        EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before + 2);
    }
    EXPECT_TRUE(GCHandle::GetTarget(weak));   // nothing is freed between safe points
    // One drain is enough for both nodes: freeing n drops the last reference to n->next, which
    // goes in the same pass.
    DrainReleaseQueue();
    EXPECT_FALSE(GCHandle::GetTarget(weak));
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before);
    GCHandle::Free(weak);

    ScriptRef<Node> kept = NewNode();
    // Once kept is cleared the strong handle alone holds the node, so it survives the drain until
    // the handle is freed.
    const uint32_t strong = GCHandle::New(kept.Get(), GCHandle::Kind::Strong);
    kept = nullptr;
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before + 1);
    GCHandle::Free(strong);
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before);
}

TEST(ScriptCycles, AGarbageCycleIsCollectedAndAHeldOneIsNot) {
    DrainReleaseQueue();
    const int64_t before = GetLiveObjectCount(Node::StaticClass());
    ScriptRef<Node> held = NewNode();
    {
        // These two end up referring to each other with nobody outside, while held and its
        // successor form a like pair that a local variable still reaches.
        ScriptRef<Node> a = NewNode(), b = NewNode();
        a->next = b;
        b->next = a;
        held->next = NewNode();
        held->next->next = held;
    }
    DrainReleaseQueue();
    // All four are still there: a and b each keep a count of one from the other, so draining alone
    // cannot free them.
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before + 4);
    // The number returned is that of the freed objects, a and b. The pair reached from held has to
    // stay whole, links included.
    EXPECT_EQ(CollectCycles(false), 2u);
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before + 2);
    EXPECT_EQ(held->next->next, held);
    // The link is cut before the variable is cleared. Clearing held alone would turn this pair
    // into another garbage cycle, which the drain below could not free.
    held->next = nullptr;
    held = nullptr;
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before);
}

TEST(ScriptThreads, AttachAndWorkFromThreeThreadsAtOnce) {
    EXPECT_TRUE(IsThreadAttachedToScripting());
    DrainReleaseQueue();   // releases an earlier test left queued would otherwise fall into the count
    const int64_t before = GetLiveObjectCount(Node::StaticClass());
    auto work = [] {
        EXPECT_FALSE(IsThreadAttachedToScripting());
        // ASSERT_TRUE leaves only this lambda on failure, so the thread ends early and the test
        // itself goes on to join it.
        ASSERT_TRUE(AttachCurrentThreadToScripting());
        for (int i = 0; i < 500; ++i) {
            // Opened first in each turn, so it is closed last: n, r and exception are all released
            // while it is still open.
            ScriptWorldScope scope;
            ScriptRef<Node> n = NewNode();
            n->next = NewNode();
            int32_t a = i;
            float b = 1.0f;
            void* args[] = {&a, &b};
            ScriptRef<ScriptObject> exception;
            ScriptRef<ScriptObject> r = Invoke(Node::StaticClass()->FindMethod("Add"), n.Get(), args, &exception);
            // The node's value is 0 because its constructor has not run, so Add returns 0 + i + 1;
            // the last turn gives 500.
            EXPECT_EQ(Unbox<int32_t>(r), i + 1);
        }
        EXPECT_TRUE(DetachCurrentThreadFromScripting());
        // A second detach finds nothing to undo and says so by returning false.
        EXPECT_FALSE(DetachCurrentThreadFromScripting());
    };
    std::thread t1(work), t2(work), t3(work);
    // Drains while the workers are creating and releasing, so that the queue is used from several
    // threads at once.
    for (int i = 0; i < 50; ++i) DrainReleaseQueue();
    t1.join();
    t2.join();
    t3.join();
    // Takes care of what the workers released after the last of the fifty drains; the count is
    // exact only after the joins and this call.
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(Node::StaticClass()), before);
}

TEST(ScriptThreads, AnUnattachedThreadCannotInvoke) {
    std::thread t([] {
        ScriptRef<ScriptObject> exception;
        // The refusal is silent: neither a result nor an exception comes back, whereas an attached
        // thread would get a NullReferenceException for the missing object.
        EXPECT_FALSE(Invoke(Node::StaticClass()->FindMethod("Fail"), nullptr, nullptr, &exception));
        EXPECT_FALSE(exception);
    });
    t.join();
}

// Each test program's suites may stop the runtime and start it again.
TEST(ScriptThreads, ADomainStartedAgainAfterItsShutDownAttachesItsStarterOnce) {
    Domain* const domain = Domain::Get();
    Domain::Shutdown();
    EXPECT_FALSE(IsThreadAttachedToScripting());
    // The domain comes back at the same address after a shutdown, and the thread that creates it
    // is attached again.
    ASSERT_EQ(Domain::Create("Orvex Root Domain", "v2.0.50727"), domain);
    EXPECT_TRUE(IsThreadAttachedToScripting());
    // The call runs: its exception is the method's own.
    ScriptRef<Node> n = NewNode();
    ScriptRef<ScriptObject> exception;
    Invoke(Node::StaticClass()->FindMethod("CallFail"), n.Get(), nullptr, &exception);
    EXPECT_TRUE(exception);
    // Asked for while it runs, it attaches nobody again: one shut-down detaches the thread.
    ASSERT_EQ(Domain::Create("Orvex Root Domain", "v2.0.50727"), domain);
    Domain::Shutdown();
    EXPECT_FALSE(IsThreadAttachedToScripting());
    // Leaves a running domain behind, which the following tests and the environment's own shutdown
    // expect.
    ASSERT_EQ(Domain::Create("Orvex Root Domain", "v2.0.50727"), domain);
}

TEST(ScriptFields, TheReferenceStoreChecksTheFieldsClass) {
    ScriptRef<Node> owner = NewNode();
    const ScriptField& next = *Node::StaticClass()->FindField("next");
    ScriptRef<ScriptObject> leaf = CreateScriptObject(Leaf::StaticClass());
    // A Leaf is accepted in a field declared as Node because the check allows derived classes.
    EXPECT_TRUE(StoreReferenceField(owner.Get(), next, leaf.Get()));
    EXPECT_EQ(owner->next, leaf);
    EXPECT_EQ(LoadReferenceField(owner.Get(), next), leaf);
    // A refused value does not leave the old one in place: the field is cleared, and the leaf's
    // count falls back to 1.
    EXPECT_FALSE(StoreReferenceField(owner.Get(), next, ScriptString::FromUtf8("no").Get()));
    EXPECT_FALSE(owner->next);
    EXPECT_EQ(leaf->GetRefCount(), 1);
    // A field that holds no reference is refused as well, and its four bytes must stay untouched.
    EXPECT_FALSE(StoreReferenceField(owner.Get(), *Node::StaticClass()->FindField("value"), leaf.Get()));
    EXPECT_EQ(owner->value, 0);
}

TEST(ScriptExceptions, TheUnhandledExceptionEventReachesItsHandlers) {
    // The target is null because Note is static.
    ScriptRef<System::Delegate> handler = System::Delegate::Create(
        TestScripts::ExceptionHandler::StaticClass(), nullptr, TestScripts::ExceptionHandler::StaticClass()->FindMethod("Note"));
    AddUnhandledExceptionHandler(handler);
    ScriptRef<ScriptObject> e = CreateScriptException(kCoreLibraryImage, "System", "Exception", "lost");
    RaiseUnhandledExceptionEvent(e);
    EXPECT_EQ(TestScripts::ExceptionHandler::Seen(), e);
    RemoveUnhandledExceptionHandler(handler);
    TestScripts::ExceptionHandler::Seen() = nullptr;
    // Raised again after the handler is removed; Seen was cleared just before, so it stays null
    // unless the handler is still called.
    RaiseUnhandledExceptionEvent(e);
    EXPECT_FALSE(TestScripts::ExceptionHandler::Seen());
}

// Only a thread other than the main one, attached, with a handler subscribed, raises the event
// for what it left uncaught; the others leave the report to their caller.
TEST(ScriptExceptions, AnAttachedWorkerThreadRaisesTheUnhandledExceptionEventForWhatItLeftUncaught) {
    ScriptRef<System::Delegate> handler = System::Delegate::Create(
        TestScripts::ExceptionHandler::StaticClass(), nullptr, TestScripts::ExceptionHandler::StaticClass()->FindMethod("Note"));
    const ScriptRef<ScriptObject> e = CreateScriptException(kCoreLibraryImage, "System", "Exception", "lost");
    enum Thread { kMain, kWorker, kAttachedWorker };
    // One row per situation. The raised member is expected twice: as the function's return value
    // and as whether the handler saw the exception.
    struct Case {
        Thread thread;
        bool subscribed;
        bool raised;
    };
    for (const Case& c : {Case{kMain, true, false}, Case{kWorker, true, false}, Case{kAttachedWorker, true, true},
                          Case{kAttachedWorker, false, false}}) {
        TestScripts::ExceptionHandler::Seen() = nullptr;
        if (c.subscribed) AddUnhandledExceptionHandler(handler);
        bool raised = false;
        // Writes raised through a reference, possibly from another thread, so the variable may be
        // read only after the join below.
        auto raise = [&] {
            const bool attach = c.thread == kAttachedWorker;
            if (attach) {
                ASSERT_TRUE(AttachCurrentThreadToScripting());
            }
            {
                // The inner braces close this scope before the thread is detached.
                ScriptWorldScope world;
                raised = RaiseUnhandledExceptionEventOffMainThread(e);
            }
            if (attach) DetachCurrentThreadFromScripting();
        };
        if (c.thread == kMain) {
            raise();
        } else {
            std::thread worker(raise);
            worker.join();
        }
        if (c.subscribed) RemoveUnhandledExceptionHandler(handler);
        EXPECT_EQ(raised, c.raised) << c.thread << c.subscribed;
        EXPECT_EQ(TestScripts::ExceptionHandler::Seen() == e, c.raised) << c.thread << c.subscribed;
    }
    TestScripts::ExceptionHandler::Seen() = nullptr;
}

TEST(SourcePaths, AreRelativeToTheSourceRoot) {
    EXPECT_EQ(SourceRelativePath("Managed/Game/Turret.cpp"), "Managed/Game/Turret.cpp");
    // The compiler may put a longer path in __FILE__, depending on how it was called; the result
    // must start at the source root in any case.
    EXPECT_EQ(SourceRelativePath(__FILE__), "Tests/Platform/ScriptRuntime/ScriptRuntimeTests.cpp");
    // A leading "./" is dropped and backslashes become forward slashes.
    EXPECT_EQ(SourceRelativePath("./Runtime\\Core\\X.cpp"), "Runtime/Core/X.cpp");
}

}}  // namespace ::ORVEX_FILE_ID
