#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace OrvexTest;

namespace { namespace ORVEX_FILE_ID {

std::vector<std::string>& Freed() {
    static std::vector<std::string> freed;
    return freed;
}
void RecordFree(void* name, Object* object, int) {
    Freed().push_back(std::string(static_cast<const char*>(name)) + (object->IsDerivedFrom(kClassGameObject) ? "" : ".c"));
}
void Watch(GameObject& g) {
    for (int i = 0; i < g.GetComponentCount(); ++i)
        EventManager::AddEvent(*g.GetComponentPtrAtIndex(i), &RecordFree, const_cast<char*>(g.GetName()));
    EventManager::AddEvent(g, &RecordFree, const_cast<char*>(g.GetName()));
}

}}  // namespace ::ORVEX_FILE_ID

TEST(DestroyingObjects, HierarchiesGoChildrenFirstAndComponentsBeforeTheirObject) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& parent = scene.Make("P");
    GameObject& first = scene.Make("A", &parent);
    GameObject& second = scene.Make("B", &parent);
    scene.AddRecorder(first);
    scene.AddRecorder(second);
    for (GameObject* g : {&parent, &first, &second}) Watch(*g);
    Freed().clear();
    RecordedCalls().clear();
    DestroyObjectHighLevel(&parent);
    EXPECT_EQ(Freed(), (std::vector<std::string>{"A.c", "A.c", "A", "B.c", "B.c", "B", "P.c", "P"}));
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"A:Deactivate:3", "B:Deactivate:3"}));
}

TEST(DestroyingObjects, ImmediateDestructionIsRefusedWhileForbidden) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    LogCapture log;
    Object::SetDisableImmediateDestruction(1);
    DestroyObjectHighLevel(&g);
    DestroyObjectHighLevel(&recorder);
    Object::SetDisableImmediateDestruction(0);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message.rfind("Destroying GameObjects immediately is not permitted", 0), 0u);
    EXPECT_EQ(log.Get()[1].message.rfind("Destroying components immediately is not permitted", 0), 0u);
    EXPECT_EQ(Object::IDToPointer(g.GetInstanceID()), &g);
}

TEST(DestroyingObjects, TransformsNeedForceAndComponentsLeaveTheirList) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    LogCapture log;
    DestroyObjectHighLevel(g.GetTransformPtr());
    EXPECT_NE(g.GetTransformPtr(), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    RecordedCalls().clear();
    const int id = recorder.GetInstanceID();
    DestroyObjectHighLevel(&recorder);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(g.GetComponentCount(), 1);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"G:Deactivate:2"}));
    DestroyObjectHighLevel(g.GetTransformPtr(), true);
    EXPECT_EQ(g.GetComponentCount(), 0);
}

TEST(DestroyingObjects, DestroyingFromADisableCallbackIsRefusedWhileDeactivating) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    const int id = g.GetInstanceID();
    recorder.onDeactivate = [](Recorder& r) { DestroyObjectHighLevel(r.GetGameObjectPtr()); };
    LogCapture log;
    DestroyObjectHighLevel(&g);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Cannot destroy GameObject while it is being activated or deactivated.");
}

TEST(DestroyingObjects, AComponentThatDestroysItselfWhileDisabledIsFreedOnce) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    const int id = recorder.GetInstanceID();
    recorder.onDeactivate = [](Recorder& r) { DestroyObjectHighLevel(&r); };
    LogCapture log;
    DestroyObjectHighLevel(&recorder);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(g.GetComponentCount(), 1);
    EXPECT_TRUE(log.Get().empty());
}

TEST(DestroyingObjects, DestroyingAnObjectAlreadyOnItsWayOutIsRefused) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    g.WillDestroyGameObject();
    LogCapture log;
    DestroyObjectHighLevel(&g);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.");
    DestroyGameObjectHierarchy(g);
}

// A child's destroy callback that moves its object in the sibling order (a layout re-sorting what
// is left) changes neither which objects go nor how many: each child is told once and all are freed.
TEST(DestroyingObjects, ASiblingReorderDuringTheDestroyCallbacksLeavesNothingBehind) {
    for (auto move : kSiblingMoves) {
        SceneBuilder scene;
        auto [parent, first, mover, last] = scene.MakeFamily();
        int told = 0;
        static int* s_Told = nullptr;
        s_Told = &told;
        const auto count = [](Recorder&) { ++*s_Told; };
        scene.AddRecorder(first).onWillDestroy = count;
        scene.AddRecorder(mover).onWillDestroy = move;
        // The last child holds more components than the mover, so a count that meets the mover
        // twice and the last child never falls short.
        scene.AddRecorder(last).onWillDestroy = count;
        scene.Add<RecorderChild>(last, kClassRecorderChild).onWillDestroy = count;
        const int ids[] = {parent.GetInstanceID(), first.GetInstanceID(), mover.GetInstanceID(), last.GetInstanceID()};
        DestroyObjectHighLevel(&parent);
        for (int id : ids) EXPECT_EQ(Object::IDToPointer(id), nullptr);
        EXPECT_EQ(told, 3);
    }
}

// A parent's destroy callback that destroys one of its children at once, whose own callback
// destroys a sibling in turn, leaves the walk nothing freed to read: each object is freed once and
// none is reported destroyed twice.
TEST(DestroyingObjects, ChildrenDestroyedFromTheParentsDestroyCallbackAreFreedOnce) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    auto [parent, first, mover, last] = scene.MakeFamily();
    static GameObject* s_First = nullptr;
    static GameObject* s_Last = nullptr;
    s_First = &first;
    s_Last = &last;
    scene.AddRecorder(parent).onWillDestroy = [](Recorder&) { DestroyObjectHighLevel(s_First); };
    scene.AddRecorder(first).onWillDestroy = [](Recorder&) { DestroyObjectHighLevel(s_Last); };
    scene.AddRecorder(mover);
    scene.AddRecorder(last);
    for (GameObject* g : {&parent, &first, &mover, &last}) Watch(*g);
    Freed().clear();
    const int ids[] = {parent.GetInstanceID(), first.GetInstanceID(), mover.GetInstanceID(), last.GetInstanceID()};
    LogCapture log;
    DestroyObjectHighLevel(&parent);
    EXPECT_TRUE(log.Get().empty());
    for (int id : ids) EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(Freed(), (std::vector<std::string>{"Last.c", "Last.c", "Last", "First.c", "First.c", "First", "Mover.c",
                                              "Mover.c", "Mover", "Parent.c", "Parent.c", "Parent"}));
}

// A destroy callback that adds a component to a game object of the hierarchy that was already
// prepared (the parent, or a sibling before it) leaves nothing of the hierarchy behind: every game
// object and component goes, the added one too.
TEST(DestroyingObjects, AComponentAddedToThePreparedHierarchyByADestroyCallbackGoesWithIt) {
    using namespace ORVEX_FILE_ID;
    for (const bool toParent : {true, false}) {
        SceneBuilder scene;
        auto [parent, first, mover, last] = scene.MakeFamily();
        static GameObject* s_Target = nullptr;
        static int s_AddedID = 0;
        s_Target = toParent ? &parent : &first;
        s_AddedID = 0;
        scene.AddRecorder(last).onWillDestroy = [](Recorder&) {
            if (Component* added = AddComponent(*s_Target, kClassRecorder, nullptr, nullptr))
                s_AddedID = added->GetInstanceID();
        };
        for (GameObject* g : {&parent, &first, &mover, &last}) Watch(*g);
        Freed().clear();
        const int ids[] = {parent.GetInstanceID(), first.GetInstanceID(), mover.GetInstanceID(), last.GetInstanceID()};
        DestroyObjectHighLevel(&parent);
        ASSERT_NE(s_AddedID, 0) << toParent;
        EXPECT_EQ(Object::IDToPointer(s_AddedID), nullptr) << toParent;
        for (int id : ids) EXPECT_EQ(Object::IDToPointer(id), nullptr) << toParent;
        EXPECT_EQ(Freed().size(), 9u) << toParent;
    }
}

// A game object destroyed on its own whose destroy callback destroys an ancestor at once (a
// turret that takes its base with it): the ancestor goes with everything below it but the game
// object already on its way out, which the first call then frees; each object is freed once.
TEST(DestroyingObjects, AnAncestorDestroyedFromADestroyCallbackGoesWithoutTheObjectOnItsWayOut) {
    using namespace ORVEX_FILE_ID;
    for (const bool grandparent : {false, true}) {
        SceneBuilder scene;
        GameObject& root = scene.Make("R");
        GameObject& parent = scene.Make("P", &root);
        GameObject& doomed = scene.Make("D", &parent);
        GameObject& below = scene.Make("B", &doomed);
        GameObject& sibling = scene.Make("S", &parent);
        static GameObject* s_Ancestor = nullptr;
        s_Ancestor = grandparent ? &root : &parent;
        scene.AddRecorder(doomed).onWillDestroy = [](Recorder&) { DestroyObjectHighLevel(s_Ancestor); };
        GameObject* all[] = {&root, &parent, &doomed, &below, &sibling};
        for (GameObject* g : all) Watch(*g);
        std::vector<int> ids;
        for (GameObject* g : all) ids.push_back(g->GetInstanceID());
        Freed().clear();
        LogCapture log;
        DestroyObjectHighLevel(&doomed);
        EXPECT_TRUE(log.Get().empty()) << grandparent;
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool survives = grandparent ? false : i == 0;
            EXPECT_EQ(Object::IDToPointer(ids[i]) != nullptr, survives) << grandparent << " " << i;
        }
        for (const char* name : {"R", "P", "D", "B", "S"}) {
            const bool freed = grandparent || std::string(name) != "R";
            EXPECT_EQ(std::count(Freed().begin(), Freed().end(), std::string(name)), freed ? 1 : 0) << grandparent << name;
        }
        if (!grandparent) {
            EXPECT_EQ(root.GetTransformPtr()->GetChildrenCount(), 0) << grandparent;
        }
    }
}
