// Messages that native code queues for named scene objects: values of every type, paths,
// console lines for missing objects and receivers, and senders on other threads.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <thread>

#include "Classes/OrvexAppController.h"
#include "Classes/SendMessageQueue.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace MessageScripts {

// Records each value it receives as text; some receivers send more messages.
class MessageTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MessageTarget);
public:
    // The parameter is a plain object reference, so one receiver can take a string, a boxed
    // number, an array or null. The queue finds these methods by the names registered at the end
    // of the file.
    void Receive(const ScriptRef<ScriptObject>& value);
    void SendAnother(const ScriptRef<ScriptObject>& value);
    void SendItself(const ScriptRef<ScriptObject>& value);
    void WaitForWorker(const ScriptRef<ScriptObject>& value);
    void SetLaunchArguments(const ScriptRef<ScriptObject>& url);
};

}  // namespace MessageScripts

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Events = std::vector<std::string>;

// Turns a received value into text with its type in front, so that an int 2 and a float 2 give
// different events. Arrays are described by recursion: an array of -7 and null becomes "[int -7,
// null]". Null is handled first because the next step asks the value for its class.
std::string Describe(ScriptObject* value) {
    if (value == nullptr) return "null";
    const std::string name = value->GetClass()->GetFullName();
    ScriptRef<ScriptObject> held = ScriptRef<ScriptObject>::FromObject(value);
    if (name == "System.Int32") return FormatString("int %d", Unbox<int32_t>(held));
    if (name == "System.Single") return FormatString("float %g", Unbox<float>(held));
    if (name == "System.String") return "string " + ScriptingStringToCpp(static_cast<ScriptString*>(value));
    if (name == "System.Object[]") {
        ScriptArray* array = static_cast<ScriptArray*>(value);
        std::string text = "[";
        for (int32_t i = 0; i < GetScriptingArraySize(array); ++i) {
            if (i > 0) text += ", ";
            // Each element slot holds an object pointer, so the slot's address is read through a
            // pointer to a pointer. A null slot comes out as "null" through the recursive call.
            text += Describe(*static_cast<ScriptObject**>(ScriptingArrayElementAddress(array, i, sizeof(ScriptObject*))));
        }
        return text + "]";
    }
    // A type with no case above shows up by its class name, which makes an unexpected conversion
    // visible in the failed comparison.
    return name;
}

// The print hook is a plain function pointer and can carry no state of its own, so the lines it
// records live in this static list. SetUp empties it for each test.
std::vector<std::string>& ConsoleLines() {
    static std::vector<std::string> lines;
    return lines;
}

// Stores the formatted line, with its trailing newline, in place of printing it. vsnprintf cuts
// text beyond 511 characters and still terminates it.
int RecordConsole(int, const char* format, va_list args) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    ConsoleLines().push_back(line);
    return 0;
}

// While set, SendItself answers every message with another.
bool& KeepSending() {
    static bool keepSending = false;
    return keepSending;
}

// Sets the type alone; the caller fills in the field that belongs to that type.
MessageValue Value(int32_t type) {
    MessageValue value;
    value.type = type;
    return value;
}

// Wraps an integer in the given number of one-element arrays, working from the inside out. The
// integer is the number of levels, so Nested(2) is [[int 2]] and Nested(0) would be a bare int 0.
MessageValue Nested(int levels) {
    MessageValue value = Value(kMessageInteger);
    value.integer = levels;
    for (int i = 0; i < levels; ++i) {
        MessageValue outer = Value(kMessageArray);
        // The value built so far moves into the new outer array, which then becomes the value.
        // Moving avoids copying the whole nest at each level.
        outer.array.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

class SendMessageQueueTest : public testing::Test {
protected:
    // The world is marked as playing and the console recorder installed before a test sends
    // anything; both lists start empty.
    void SetUp() override {
        SetIsWorldPlaying(true);
        ConsoleLines().clear();
        SetConsolePrintHook(&RecordConsole);
        ScriptEvents().clear();
    }
    // Undoes both global settings, so that neither the recorder nor the playing state carries over
    // into other tests.
    void TearDown() override {
        SetConsolePrintHook(nullptr);
        SetIsWorldPlaying(false);
    }
    static Events Take() {
        Events events = ScriptEvents();
        ScriptEvents().clear();
        return events;
    }
    // Adding a behaviour may itself record events. They are taken and dropped here, so a test's
    // first Take() starts with its own messages.
    void AddTarget(GameObject& gameObject) {
        scene.Add(gameObject, Orvex::Script::ScriptClassOf<MessageScripts::MessageTarget>::Get());
        Take();
    }

    BehaviourScene scene;
};

TEST_F(SendMessageQueueTest, MessagesToOneObjectArriveInTheOrderSentAndTheQueueEmpties) {
    AddTarget(scene.Make("Target"));
    OrvexSendMessage("Target", "Receive", "first");
    OrvexSendMessage("Target", "Receive", "second");
    // Sending only queues: no receiver has run yet, and both messages are still counted.
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 2u);
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(Take(), (Events{"Target:Receive string first", "Target:Receive string second"}));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 0u);
    // A second delivery with nothing queued must not repeat the messages already delivered.
    GetSendMessageQueue().Deliver();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SendMessageQueueTest, ValuesArriveAsBoxedNumbersStringsAndObjectArraysNestedUpToTenLevels) {
    AddTarget(scene.Make("Target"));
    MessageValue integer = Value(kMessageInteger), number = Value(kMessageFloat), text = Value(kMessageString);
    integer.integer = -7;
    number.number = 2.5f;
    // The two escaped bytes are one character in UTF-8, which shows that text outside ASCII
    // survives the way into a script string and back.
    text.text = "h\xC3\xA9";
    MessageValue array = Value(kMessageArray);
    // The last two elements both arrive as null: the one marked as having no value, and the one
    // whose type is 9.
    array.array = {integer, number, text, Value(kMessageNoValue), Value(9)};
    // Nested(9) is nine arrays around an integer, ten levels with the integer counted, and arrives
    // whole. Nested(10) puts its integer on an eleventh level: the ten arrays arrive, but the
    // innermost holds null.
    for (const MessageValue& value : {integer, number, text, array, Nested(9), Nested(10)})
        GetSendMessageQueue().Queue(QueuedMessage{"Target", "Receive", value});
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(Take(), (Events{"Target:Receive int -7", "Target:Receive float 2.5", "Target:Receive string h\xC3\xA9",
                              "Target:Receive [int -7, float 2.5, string h\xC3\xA9, null, null]",
                              "Target:Receive [[[[[[[[[int 9]]]]]]]]]", "Target:Receive [[[[[[[[[[null]]]]]]]]]]"}));
}

TEST_F(SendMessageQueueTest, PathsFindChildrenAndMissingObjectsOrReceiversPrintTheirLine) {
    GameObject& root = scene.Make("Root");
    AddTarget(scene.MakeChild("Child", root));
    // This object has a receiver but is inactive, so the lookup must miss it and print the same
    // line as for an object that doesn't exist.
    AddTarget(scene.Make("Hidden", false));
    OrvexSendMessage("Root/Child", "Receive", "by path");
    OrvexSendMessage("/Root/Child", "Receive", "anchored");
    // A leading slash ties the path to the scene's roots. Child sits under Root, so this finds
    // nothing, although "/Root/Child" does.
    OrvexSendMessage("/Child", "Receive", "not a root");
    OrvexSendMessage("Hidden", "Receive", "inactive");
    // Here the object is found and only the method is missing, which prints a different line.
    OrvexSendMessage("Root/Child", "NoSuchMethod", "x");
    // Null arguments are accepted and still use up a message; its line has nothing between the two
    // spaces where the name would stand.
    OrvexSendMessage(nullptr, nullptr, nullptr);
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(Take(), (Events{"Child:Receive string by path", "Child:Receive string anchored"}));
    EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{
                                  "SendMessage: object /Child not found!\n",
                                  "SendMessage: object Hidden not found!\n",
                                  "SendMessage: object Root/Child does not have receiver for function NoSuchMethod!\n",
                                  "SendMessage: object  not found!\n",
                              }));
}

TEST_F(SendMessageQueueTest, AMessageQueuedDuringDeliveryArrivesInTheSameDelivery) {
    AddTarget(scene.Make("Target"));
    OrvexSendMessage("Target", "SendAnother", "from script");
    OrvexSendMessage("Target", "Receive", "queued before");
    GetSendMessageQueue().Deliver();
    // The message sent from inside the receiver joins the end of the queue, behind the one that
    // was already waiting.
    EXPECT_EQ(Take(), (Events{"Target:SendAnother", "Target:Receive string queued before", "Target:Receive string again"}));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 0u);
}

// A receiver that answers every message with another to itself ends the delivery after its
// rounds, not never; the rest arrives at the next one.
TEST_F(SendMessageQueueTest, AReceiverThatAlwaysSendsAgainLeavesTheRestForTheNextDelivery) {
    AddTarget(scene.Make("Target"));
    KeepSending() = true;
    OrvexSendMessage("Target", "SendItself", "");
    OrvexSendMessage("Target", "Receive", "queued before");
    OrvexTest::LogCapture log;
    GetSendMessageQueue().Deliver();
    Events events = Take();
    // The first round delivers both queued messages, and each later round delivers the single one
    // that SendItself has just sent. With three rounds that would be 2 + 1 + 1 = 4 events, one
    // more than the rounds.
    ASSERT_EQ(events.size(), size_t(kMaxDeliveryRounds) + 1);
    EXPECT_EQ(events[1], "Target:Receive string queued before");
    // The reply sent in the last round stays queued, and one log line reports it.
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 1u);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("1 wait for the next frame"), std::string::npos);
    GetSendMessageQueue().Deliver();
    // This delivery starts with just the message left over, so it has one event a round and no
    // extra one.
    EXPECT_EQ(Take().size(), size_t(kMaxDeliveryRounds));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 1u);
    // With the flag down, the waiting message is still delivered but sends no successor, so the
    // queue drains.
    KeepSending() = false;
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(Take(), (Events{"Target:SendItself"}));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 0u);
}

// The sender waits for a worker thread that sends too: the worker must not block on the queue.
TEST_F(SendMessageQueueTest, AWorkerThreadSendsWhileDeliveryRuns) {
    AddTarget(scene.Make("Target"));
    OrvexSendMessage("Target", "WaitForWorker", "");
    GetSendMessageQueue().Deliver();
    // The worker's message is queued while the receiver is still running, so the same delivery
    // picks it up.
    EXPECT_EQ(Take(), (Events{"Target:WaitForWorker", "Target:Receive string from worker"}));
}

// The maker SDK's binding hears of an opened URL when the queue is next delivered, not at once.
TEST_F(SendMessageQueueTest, AnOpenedURLReachesTheMakerBindingAtTheNextDelivery) {
    // The object's name matters: the URL message is addressed to it by name.
    AddTarget(scene.Make("BrindlecapSDK"));
    OrvexAppController controller;
    EXPECT_TRUE(controller.OpenURL("vyrn://launch/level?id=3", "", ""));
    // OpenURL has returned, yet no script has run; the message is only waiting in the queue.
    EXPECT_TRUE(Take().empty());
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(Take(), (Events{"BrindlecapSDK:SetLaunchArguments string vyrn://launch/level?id=3"}));
}

}}  // namespace ::ORVEX_FILE_ID

namespace MessageScripts {

// The method bodies stand after the test helpers because they use Describe and KeepSending, which
// have to be declared first.
void MessageTarget::Receive(const ScriptRef<ScriptObject>& value) {
    OrvexTest::RecordEvent(this, "Receive " + ORVEX_FILE_ID::Describe(value.Get()));
}
void MessageTarget::SendAnother(const ScriptRef<ScriptObject>&) {
    OrvexTest::RecordEvent(this, "SendAnother");
    OrvexSendMessage("Target", "Receive", "again");
}
void MessageTarget::SendItself(const ScriptRef<ScriptObject>&) {
    OrvexTest::RecordEvent(this, "SendItself");
    // The flag is read on every call, so clearing it stops the chain at the next message
    // delivered.
    if (ORVEX_FILE_ID::KeepSending()) OrvexSendMessage("Target", "SendItself", "");
}
void MessageTarget::WaitForWorker(const ScriptRef<ScriptObject>&) {
    OrvexTest::RecordEvent(this, "WaitForWorker");
    std::thread worker([] { OrvexSendMessage("Target", "Receive", "from worker"); });
    // Joining here keeps the delivery inside this receiver until the worker's send returns. If the
    // queue held a lock while calling receivers, and sending needed the same lock, neither thread
    // could go on.
    worker.join();
}
void MessageTarget::SetLaunchArguments(const ScriptRef<ScriptObject>& url) {
    OrvexTest::RecordEvent(this, "SetLaunchArguments " + ORVEX_FILE_ID::Describe(url.Get()));
}

}  // namespace MessageScripts

// Registers the receivers under the names that the tests put in their messages. NoSuchMethod is
// absent, which is what the missing-receiver test relies on.
ORVEX_REGISTER(MessageScripts::MessageTarget, OrvexTest::kTestScriptsImage, "Messages", "MessageTarget") {
    c.method(ORVEX_METHOD(Public, Receive), {"value"}).method(ORVEX_METHOD(Public, SendAnother), {"value"})
     .method(ORVEX_METHOD(Public, SendItself), {"value"})
     .method(ORVEX_METHOD(Public, WaitForWorker), {"value"}).method(ORVEX_METHOD(Public, SetLaunchArguments), {"url"});
}
