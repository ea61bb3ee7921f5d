#include <algorithm>
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/SwappedComponentList.h"

using namespace OrvexTest;

TEST(MessageIdentifiers, AreNumberedBySortedNameOverTheFullSet) {
    const MessageHandler& table = GetMessageHandlerTable();
    EXPECT_EQ(table.GetMessageCount(), 55);
    EXPECT_EQ(kMsgForceRecreateCollider.messageID, 0);
    EXPECT_EQ(kMsgOnAnimatorIK.messageID, 1);
    EXPECT_EQ(kMsgOnCollisionEnter.messageID, 9);
    EXPECT_EQ(kMsgOnTransformChanged.messageID, 44);
    EXPECT_EQ(kMsgShiftLightmapIndex.messageID, 54);
    EXPECT_EQ(kMsgOnDestroyedComponent.messageID, -1);
    EXPECT_STREQ(table.MessageIDToName(17), "OnDidAddComponent");
    EXPECT_EQ(table.MessageIDToParameter(17), kClassComponent);
    EXPECT_EQ(table.MessageNameToID("OnLayersChanged"), 31);
}

TEST(MessageDispatch, ReachesOnlyTheClassesThatHandleTheMessage) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.AddRecorder(g);
    scene.Add<Component>(g, kClassRigidbody);
    RecordedCalls().clear();
    MessageData data;
    g.SendMessage(kMsgOnLayersChanged, data);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"G:Message:OnLayersChanged"}));
}

// A canvas's check sends a message through its hierarchy before the game objects of its load are
// checked: an entry of a list read from a corrupt file that holds a component of another class
// than it stores gets none of its class's handlers.
TEST(MessageDispatch, AnUncheckedListSendsNoMessageToAComponentOfAnotherClassThanItsEntry) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.AddRecorder(g);
    ReadBackWithFirstTwoComponentsSwapped(g);
    RecordedCalls().clear();
    MessageData data;
    g.SendMessage(kMsgOnLayersChanged, data);
    EXPECT_TRUE(RecordedCalls().empty());
    EXPECT_FALSE(g.WillHandleMessage(kMsgOnLayersChanged));
    LogCapture log;
    g.CheckConsistency();
    g.SendMessage(kMsgOnLayersChanged, data);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"G:Message:OnLayersChanged"}));
    EXPECT_TRUE(g.WillHandleMessage(kMsgOnLayersChanged));
}

// A handler may destroy the game object it handles a message for (a script's DestroyImmediate):
// neither the send nor the hierarchy's broadcast reads the object, its later components or its
// children after that.
TEST(MessageDispatch, AHandlerThatDestroysItsGameObjectEndsTheWalkThere) {
    const auto destroyOwnObject = [](Recorder& recorder) { DestroyObjectHighLevel(recorder.GetGameObjectPtr(), true); };
    for (const bool broadcast : {false, true}) {
        SCOPED_TRACE(broadcast ? "broadcast" : "send");
        SceneBuilder scene;
        GameObject& root = scene.Make("Root");
        GameObject& doomed = scene.Make("Doomed", &root);
        scene.Make("Child", &doomed);
        GameObject& sibling = scene.Make("Sibling", &root);
        scene.AddRecorder(doomed).onMessage = destroyOwnObject;
        ASSERT_NE(AddComponent(doomed, kClassRecorderChild, nullptr, nullptr), nullptr);
        scene.AddRecorder(*doomed.GetTransformPtr()->GetChild(0)->GetGameObjectPtr());
        scene.AddRecorder(sibling);
        const int doomedID = doomed.GetInstanceID();
        RecordedCalls().clear();
        MessageData data;
        if (broadcast)
            root.GetTransformPtr()->BroadcastMessageToHierarchy(kMsgOnLayersChanged, data);
        else
            doomed.SendMessage(kMsgOnLayersChanged, data);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        const std::vector<std::string> expected =
            broadcast ? std::vector<std::string>{"Doomed:Message:OnLayersChanged", "Sibling:Message:OnLayersChanged"}
                      : std::vector<std::string>{"Doomed:Message:OnLayersChanged"};
        std::vector<std::string> messages;
        for (const std::string& call : RecordedCalls())
            if (call.find(":Message:") != std::string::npos) messages.push_back(call);
        EXPECT_EQ(messages, expected);
    }
}

// A handler that removes its own component (a script's DestroyImmediate) moves the later components
// up the list: the next one still handles the message.
TEST(MessageDispatch, AHandlerThatRemovesItsOwnComponentLeavesTheNextInTheWalk) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.AddRecorder(g).onMessage = [](Recorder& recorder) { DestroyObjectHighLevel(&recorder, true); };
    ASSERT_NE(AddComponent(g, kClassRecorderChild, nullptr, nullptr), nullptr);
    RecordedCalls().clear();
    MessageData data;
    g.SendMessage(kMsgOnLayersChanged, data);
    EXPECT_EQ(std::count(RecordedCalls().begin(), RecordedCalls().end(), "G:Message:OnLayersChanged"), 2);
    EXPECT_EQ(g.GetComponentCount(), 2);
}

// A handler that moves its object in the sibling order (a layout re-sorting on a size change)
// leaves no sibling without the broadcast and gives it to none twice.
TEST(MessageDispatch, ABroadcastHandlerThatReordersItsSiblingsReachesEachChildOnce) {
    SceneBuilder scene;
    auto [root, first, mover, last] = scene.MakeFamily();
    scene.AddRecorder(first);
    scene.AddRecorder(mover).onMessage = kSiblingMoves[0];
    scene.AddRecorder(last);
    RecordedCalls().clear();
    MessageData data;
    root.GetTransformPtr()->BroadcastMessageToHierarchy(kMsgOnLayersChanged, data);
    std::vector<std::string> messages;
    for (const std::string& call : RecordedCalls())
        if (call.find(":Message:OnLayersChanged") != std::string::npos) messages.push_back(call);
    EXPECT_EQ(messages, (std::vector<std::string>{"First:Message:OnLayersChanged", "Mover:Message:OnLayersChanged",
                                                  "Last:Message:OnLayersChanged"}));
}

TEST(MessageDispatch, DerivedClassesInheritTheirBaseHandlers) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.Add<RecorderChild>(g, kClassRecorderChild);
    RecordedCalls().clear();
    MessageData data;
    g.SendMessage(kMsgOnLayersChanged, data);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"G:Message:OnLayersChanged"}));
    EXPECT_TRUE(GetMessageHandlerTable().HasMessageCallback(kClassRecorderChild, kMsgOnLayersChanged.messageID));
}

TEST(MessageDispatch, CatchAllHandlersReceiveOnlyScriptMessages) {
    const MessageHandler& table = GetMessageHandlerTable();
    EXPECT_TRUE(table.HasMessageCallback(kClassCatchAll, kMsgOnCollisionEnter.messageID));
    EXPECT_FALSE(table.HasMessageCallback(kClassCatchAll, kMsgOnTransformChanged.messageID));
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.Add<CatchAll>(g, kClassCatchAll);
    EXPECT_TRUE(g.WillHandleMessage(kMsgOnCollisionEnter));
    EXPECT_FALSE(g.WillHandleMessage(kMsgOnTransformChanged));
}

// The rows a game object's mask skips components by: every class that may handle the message is
// in its row, and no other.
TEST(MessageDispatch, ReceiverRowsHoldTheClassesThatMayHandleEachMessage) {
    const MessageHandler& table = GetMessageHandlerTable();
    struct Case {
        int classID;
        const MessageIdentifier& message;
        bool mayHandle;
    };
    const Case cases[] = {
        {kClassRecorder, kMsgOnLayersChanged, true},
        {kClassRecorderChild, kMsgOnLayersChanged, true},
        {kClassCatchAll, kMsgOnCollisionEnter, true},
        {kClassCatchAll, kMsgOnTransformChanged, false},
        {kClassRigidbody, kMsgOnLayersChanged, false},
        {kClassRecorder, kMsgOnTransformChanged, true},
        {kClassTransform, kMsgOnTransformChanged, false},
        {4095, kMsgOnLayersChanged, false},
        {-4, kMsgOnLayersChanged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.classID) + " " + c.message.messageName);
        EXPECT_EQ(table.ReceiversOf(c.message.messageID).MayHandle(c.classID), c.mayHandle);
    }
    EXPECT_FALSE(table.ReceiversOf(table.GetMessageCount()).MayHandle(kClassRecorder));
    EXPECT_FALSE(table.ReceiversOf(-1).MayHandle(kClassRecorder));
}

TEST(MessageDispatch, OutOfRangeClassIDsHandleNothing) {
    const MessageHandler& table = GetMessageHandlerTable();
    EXPECT_FALSE(table.HasMessageCallback(4095, 0));
    EXPECT_FALSE(table.HasMessageCallback(-4, 0));
    EXPECT_FALSE(table.HasMessageCallback(kClassRecorder, 55));
}

TEST(MessageDispatch, AGameObjectWithoutHandlersCallsNothing) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    RecordedCalls().clear();
    MessageData data;
    g.SendMessage(kMsgOnLayersChanged, data);
    EXPECT_TRUE(RecordedCalls().empty());
}
