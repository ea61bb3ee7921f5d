#include <gtest/gtest.h>

#include "Runtime/Core/Objects/UserList.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

using namespace OrvexTest;

TEST(UserLists, LinksAreRemovedOnBothSides) {
    UserList a(nullptr), b(nullptr);
    a.AddUser(b);
    EXPECT_EQ(a.GetEntryCount(), 1);
    b.Clear();
    EXPECT_EQ(a.GetEntryCount(), 0);
    EXPECT_EQ(b.GetEntryCount(), 0);
}

TEST(UserLists, ClearingANodeMovesTheLastEntryIntoItsPlace) {
    UserList list(nullptr);
    UserListNode first(nullptr), second(nullptr), third(nullptr);
    first.SetTarget(&list);
    second.SetTarget(&list);
    third.SetTarget(&list);
    first.Clear();
    EXPECT_EQ(third.GetIndex(), 0);
    EXPECT_EQ(list.GetEntry(0).target, &third);
    EXPECT_EQ(second.GetIndex(), 1);
    list.Clear();
    EXPECT_EQ(second.GetTarget(), nullptr);
    EXPECT_EQ(third.GetIndex(), -1);
}

namespace { namespace ORVEX_FILE_ID {
UserListNode* s_Nodes[3];
void ClearOwnNode(Recorder& receiver) {
    for (UserListNode* node : s_Nodes)
        if (node->GetOwner() == &receiver) node->Clear();
}
}}  // namespace ::ORVEX_FILE_ID

TEST(UserLists, MessagesReachEveryUserOnceWhenReceiversUnlink) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder* recorders[3] = {&scene.AddRecorder(g), &scene.Add<Recorder>(g, kClassRecorderChild),
                              &scene.AddRecorder(scene.Make("H"))};
    UserList list(nullptr);
    UserListNode a(recorders[0]), b(recorders[1]), c(recorders[2]);
    s_Nodes[0] = &a;
    s_Nodes[1] = &b;
    s_Nodes[2] = &c;
    for (UserListNode* node : s_Nodes) node->SetTarget(&list);
    recorders[1]->onMessage = &ClearOwnNode;
    RecordedCalls().clear();
    list.SendMessage(kMsgOnLayersChanged);
    EXPECT_EQ(RecordedCalls().size(), 3u);
    EXPECT_EQ(list.GetEntryCount(), 2);
    EXPECT_EQ(b.GetTarget(), nullptr);
}
