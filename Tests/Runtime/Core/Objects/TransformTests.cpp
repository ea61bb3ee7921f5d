#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>

#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace OrvexTest;

namespace { namespace ORVEX_FILE_ID {

void ExpectNear(const Vector3f& a, const Vector3f& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

Quaternionf AxisRotation(Vector3f axis, float degrees) { return AxisAngleToQuaternion(Normalize(axis), degrees * 0.017453292f); }

int CountCalls(const std::string& call) {
    return static_cast<int>(std::count(RecordedCalls().begin(), RecordedCalls().end(), call));
}

}}  // namespace ::ORVEX_FILE_ID

TEST(TransformScale, ScaleKindsFollowTheTolerance) {
    struct Case {
        Vector3f scale;
        int kind;
    };
    const Case cases[] = {
        {{1.00005f, 1, 1}, 0}, {{2, 2, 2}, 1}, {{-2, -2, -2}, 6}, {{1, 2, 3}, 2}, {{-1, 2, 3}, 6}, {{-1, -2, 3}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Transform::ComputeScaleKind(c.scale), c.kind) << c.scale.x << "," << c.scale.y;
    EXPECT_EQ(Transform::CombineScaleKinds(kScaleMirrored | kScaleNonUniform, kScaleMirrored | kScaleNonUniform),
              kScaleNonUniform);
    EXPECT_EQ(Transform::CombineScaleKinds(kScaleUniform, kScaleNonUniform), kScaleNonUniform);
}

TEST(TransformHierarchy, ReparentingKeepsTheWorldPlacement) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& a = scene.Make("A");
    GameObject& b = scene.Make("B");
    GameObject& c = scene.Make("C", &a);
    Transform& ta = *a.GetTransformPtr();
    Transform& tb = *b.GetTransformPtr();
    Transform& tc = *c.GetTransformPtr();
    ta.SetLocalPosition(Vector3f(1, 2, 3));
    ta.SetLocalRotation(AxisRotation(Vector3f(0, 1, 0), 90));
    tb.SetLocalPosition(Vector3f(-4, 0, 1));
    tb.SetLocalRotation(AxisRotation(Vector3f(1, 0, 0), 30));
    tb.SetLocalScale(Vector3f(2, 2, 2));
    tc.SetLocalPosition(Vector3f(0, 1, 0));
    const Vector3f before = tc.GetPosition();
    const Quaternionf rotationBefore = tc.GetRotation();
    ASSERT_TRUE(tc.SetParent(&tb));
    ExpectNear(tc.GetPosition(), before);
    EXPECT_NEAR(std::fabs(Dot(tc.GetRotation(), rotationBefore)), 1.0f, 1e-4f);
    ExpectNear(tc.GetLossyScale(), Vector3f(1, 1, 1));
    ExpectNear(tc.GetLocalScale(), Vector3f(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(tc.GetParent(), &tb);
    EXPECT_EQ(ta.GetChildrenCount(), 0);
}

// A parent scaled to a denormal overflows the inverse of its world matrix: the child takes a scale
// of 0, as under a parent of scale 0, never one of no number that would spread to its colliders.
TEST(TransformHierarchy, ReparentingUnderAParentScaledNearlyToZeroKeepsAScaleOfNumbers) {
    struct Case {
        float parentScale;
        float childScale;  // the local x scale the child takes
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{1e-39f, 0.0f}, Case{1e-45f, 0.0f}, Case{1e-20f, 1e20f}}) {
        SceneBuilder scene;
        GameObject& parent = scene.Make("Parent");
        GameObject& child = scene.Make("Child");
        parent.GetTransformPtr()->SetLocalScale(Vector3f(c.parentScale, 1, 1));
        child.GetTransformPtr()->SetLocalScale(Vector3f(1, 2, 3));
        ASSERT_TRUE(child.GetTransformPtr()->SetParent(parent.GetTransformPtr()));
        const Vector3f scale = child.GetTransformPtr()->GetLocalScale();
        EXPECT_EQ(scale.x, c.childScale) << c.parentScale;
        EXPECT_TRUE(IsFinite(scale)) << c.parentScale;
    }
}

// A world position or scale past the float range comes out of no number where the arithmetic
// multiplies its infinity by 0 or adds infinities of both signs: a re-parent keeping it stored that
// for good. What cannot be kept now stays as it was, as in a re-parent that keeps the local values.
TEST(TransformHierarchy, AReparentThatCannotKeepAWorldPastTheFloatRangeKeepsTheLocalValues) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& huge = scene.Make("Huge");
    GameObject& mirrored = scene.Make("Mirrored");
    GameObject& far = scene.Make("Far", &huge);
    GameObject& stretched = scene.Make("Stretched", &mirrored);
    huge.GetTransformPtr()->SetLocalScale(Vector3f(1e8f, 1e8f, 1e8f));
    Transform& tf = *far.GetTransformPtr();
    tf.SetLocalPosition(Vector3f(1e32f, 0, 0));
    mirrored.GetTransformPtr()->SetLocalScale(Vector3f(1e20f, -1e20f, 1));
    Transform& ts = *stretched.GetTransformPtr();
    ts.SetLocalRotation(AxisRotation(Vector3f(0, 0, 1), 45));
    ts.SetLocalScale(Vector3f(1e20f, 1, 1));

    ASSERT_TRUE(tf.SetParent(nullptr));
    EXPECT_EQ(tf.GetLocalPosition(), Vector3f(1e32f, 0, 0));
    ASSERT_TRUE(ts.SetParent(nullptr));
    EXPECT_EQ(ts.GetLocalScale(), Vector3f(1e20f, 1, 1));
    EXPECT_TRUE(IsFinite(ts.GetLocalPosition()));
}

TEST(TransformHierarchy, ReparentingUnderADescendantIsRefused) {
    SceneBuilder scene;
    GameObject& a = scene.Make("A");
    GameObject& b = scene.Make("B", &a);
    Transform& ta = *a.GetTransformPtr();
    EXPECT_FALSE(ta.SetParent(b.GetTransformPtr()));
    EXPECT_FALSE(ta.SetParent(&ta));
    EXPECT_EQ(ta.GetParent(), nullptr);
}

TEST(TransformHierarchy, SettingTheSameParentMovesToTheEndAndNotifies) {
    SceneBuilder scene;
    GameObject& p = scene.Make("P");
    GameObject& first = scene.Make("First", &p);
    scene.Make("Second", &p);
    scene.AddRecorder(first);
    RecordedCalls().clear();
    Transform& t = *first.GetTransformPtr();
    EXPECT_TRUE(t.SetParent(p.GetTransformPtr()));
    EXPECT_EQ(t.GetSiblingIndex(), 1);
    EXPECT_FALSE(RecordedCalls().empty());
}

// Moving an object out of an inactive parent wakes it up; what it runs then may destroy it, or
// the parent it was moved under, and make a new object in the freed place, before the move has
// marked the rest of the hierarchy.
TEST(TransformHierarchy, AReparentWhoseActivationDestroysAnObjectEndsThere) {
    static SceneBuilder* s_Scene = nullptr;
    static Transform* s_Fresh[2] = {};
    for (const bool destroyNewParent : {false, true}) {
        SceneBuilder scene;
        s_Scene = &scene;
        s_Fresh[0] = s_Fresh[1] = nullptr;
        GameObject& inactive = scene.Make("Inactive");
        GameObject& active = scene.Make("Active");
        GameObject& moved = scene.Make("Moved", &inactive);
        scene.Make("Below", &moved);
        Recorder& recorder = scene.AddRecorder(moved);
        inactive.Deactivate(kNormalDeactivate);
        void (*destroyItself)(Recorder&) = [](Recorder& self) {
            DestroyObjectHighLevel(&self.GetGameObject(), false);
            GameObject& fresh = s_Scene->Make("Fresh");
            s_Fresh[0] = fresh.GetTransformPtr();
            s_Fresh[1] = s_Scene->Make("FreshBelow", &fresh).GetTransformPtr();
            for (Transform* t : s_Fresh) {
                t->GetLocalToWorldMatrix();
                t->SetHasChanged(false);
            }
        };
        void (*destroyItsParent)(Recorder&) = [](Recorder& self) {
            DestroyObjectHighLevel(self.GetGameObject().GetTransformPtr()->GetParent()->GetGameObjectPtr(), false);
        };
        recorder.onFinishLoad = destroyNewParent ? destroyItsParent : destroyItself;
        const int activeID = active.GetInstanceID();
        const int movedID = moved.GetInstanceID();
        EXPECT_TRUE(moved.GetTransformPtr()->SetParent(active.GetTransformPtr()));
        EXPECT_EQ(Object::IDToPointer(movedID), nullptr) << destroyNewParent;
        EXPECT_EQ(Object::IDToPointer(activeID) == nullptr, destroyNewParent);
        EXPECT_EQ(inactive.GetTransformPtr()->GetChildrenCount(), 0);
        for (Transform* t : s_Fresh) {
            if (t == nullptr) continue;
            EXPECT_FALSE(t->GetHasChanged()) << t->GetName();
            EXPECT_TRUE(t->IsMatrixCacheValid()) << t->GetName();
        }
    }
}

TEST(TransformHierarchy, SiblingIndexClampsAndRootsStayPut) {
    SceneBuilder scene;
    GameObject& p = scene.Make("P");
    Transform* t[3];
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) t[i] = scene.Make(names[i], &p).GetTransformPtr();
    t[2]->SetSiblingIndex(-5);
    EXPECT_EQ(t[2]->GetSiblingIndex(), 0);
    t[2]->SetSiblingIndex(100);
    EXPECT_EQ(t[2]->GetSiblingIndex(), 2);
    t[2]->SetSiblingIndex(1);
    EXPECT_EQ(p.GetTransformPtr()->GetChild(1), t[2]);
    Transform& root = *p.GetTransformPtr();
    root.SetSiblingIndex(3);
    EXPECT_EQ(root.GetSiblingIndex(), 0);
    EXPECT_EQ(&t[0]->GetRoot(), &root);
    EXPECT_EQ(t[0]->GetDepth(), 1);
    EXPECT_TRUE(t[0]->IsChildOf(root));
}

TEST(TransformHierarchy, PathsFindChildrenParentsAndActiveRoots) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    GameObject& arm = scene.Make("Arm", &root);
    GameObject& hand = scene.Make("Hand", &arm);
    Transform& tr = *root.GetTransformPtr();
    EXPECT_EQ(tr.FindByPath(""), &tr);
    EXPECT_EQ(tr.FindByPath("Arm/"), arm.GetTransformPtr());
    EXPECT_EQ(tr.FindByPath("Arm/Hand"), hand.GetTransformPtr());
    EXPECT_EQ(tr.FindByPath("Leg"), nullptr);
    EXPECT_EQ(tr.FindByPath(".."), nullptr);
    EXPECT_EQ(hand.GetTransformPtr()->FindByPath("../.."), &tr);
    EXPECT_EQ(Transform::FindActiveTransformByPath("Root/Arm/Hand"), hand.GetTransformPtr());
    EXPECT_EQ(Transform::FindActiveTransformByPath("/Arm"), nullptr);
    EXPECT_EQ(Transform::FindActiveTransformByPath("Arm"), arm.GetTransformPtr());
}

// A path that goes back up ("..") or restarts at the roots ("//") after a name that many objects
// share is answered alike for each of them: one that fails is not walked again per object and
// level (twelve names, ten levels: 12^10 walks), nor where it climbs back from below them.
TEST(TransformHierarchy, PathsThatGoBackUpOrRestartAtTheRootsAfterASharedNameEndInTime) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    for (int i = 0; i < 12; ++i) {
        scene.Make("A");
        scene.Make("C", &scene.Make("A", &root));
    }
    GameObject& hand = scene.Make("Hand", &scene.Make("B", &root));
    std::string upAndDown, deepAndBack, restarts;
    for (int i = 0; i < 10; ++i) {
        upAndDown += "A/../";
        deepAndBack += "A/C/../../";
        restarts += "A//";
    }
    Transform& tr = *root.GetTransformPtr();
    EXPECT_EQ(tr.FindByPath((upAndDown + "Missing").c_str()), nullptr);
    EXPECT_EQ(tr.FindByPath((upAndDown + "B/Hand").c_str()), hand.GetTransformPtr());
    EXPECT_EQ(tr.FindByPath((deepAndBack + "Missing").c_str()), nullptr);
    EXPECT_EQ(tr.FindByPath((deepAndBack + "B/Hand").c_str()), hand.GetTransformPtr());
    EXPECT_EQ(tr.FindByPath((deepAndBack + "A/C").c_str()), tr.GetChild(0)->GetChild(0));
    EXPECT_EQ(Transform::FindActiveTransformByPath(("Root/" + deepAndBack + "Missing").c_str()), nullptr);
    EXPECT_EQ(Transform::FindActiveTransformByPath((restarts + "Missing").c_str()), nullptr);
    EXPECT_EQ(Transform::FindActiveTransformByPath((restarts + "Root/B/Hand").c_str()), hand.GetTransformPtr());
}

TEST(TransformHierarchy, APathNestedBeyondTwoThousandLookUpsFindsNothing) {
    SceneBuilder scene;
    std::vector<GameObject*> chain{&scene.Make("Top")};
    for (int i = 0; i < 2001; ++i) chain.push_back(&scene.Make("n", chain.back()));
    std::string path = "n";
    for (int i = 1; i < 2000; ++i) path += "/n";
    Transform& top = *chain.front()->GetTransformPtr();
    EXPECT_EQ(top.FindByPath(path.c_str()), chain[2000]->GetTransformPtr());
    EXPECT_EQ(top.FindByPath((path + "/n").c_str()), nullptr);
    // The same from the roots.
    EXPECT_EQ(Transform::FindActiveTransformByPath(("Top/" + path + "/n").c_str()), nullptr);
    EXPECT_EQ(Transform::FindActiveTransformByPath(("Top/" + path).c_str()), chain[2000]->GetTransformPtr());
}

TEST(TransformNotification, ChangesReachComponentsThatAskForThem) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.AddRecorder(g);
    Transform& t = *g.GetTransformPtr();
    RecordedCalls().clear();
    t.SetPositionAndRotation(Vector3f(1, 0, 0), Quaternionf());
    EXPECT_EQ(CountCalls("G:Message:OnTransformChanged"), 1);
    RecordedCalls().clear();
    t.SetPositionAndRotationSilently(Vector3f(2, 0, 0), Quaternionf());
    EXPECT_TRUE(RecordedCalls().empty());
    t.FinishLoad(kAwakeFromRead);
    EXPECT_TRUE(RecordedCalls().empty());
    t.FinishLoad(kAwakeFromInstantiate);
    EXPECT_EQ(CountCalls("G:Message:OnTransformChanged"), 1);
}

TEST(TransformNotification, FinishingMarksTheHierarchyAndResolvesTheLinkInEveryMode) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        bool linkHeldAsID;
        int awakeMode;
        int messages;
    };
    const Case cases[] = {
        {false, kAwakeFromRead, 0},
        {true, kAwakeFromRead, 0},
        {false, kAwakeFromRead | kAwakeFromReadThreaded, 0},
        {true, kAwakeFromRead | kAwakeFromReadThreaded, 0},
        {false, kAwakeFromInstantiate, 1},
        {true, kAwakeFromInstantiate, 1},
    };
    for (const Case& c : cases) {
        SceneBuilder scene;
        GameObject& g = scene.Make("G");
        Transform& child = *scene.Make("Child", &g).GetTransformPtr();
        scene.AddRecorder(g);
        Transform& t = *g.GetTransformPtr();
        child.GetLocalToWorldMatrix();
        ASSERT_TRUE(t.IsMatrixCacheValid() && child.IsMatrixCacheValid());
        t.SetHasChanged(false);
        child.SetHasChanged(false);
        if (c.linkHeldAsID) t.SetGameObjectInstanceIDInternal(g.GetInstanceID());
        RecordedCalls().clear();
        t.FinishLoad(c.awakeMode);
        EXPECT_EQ(CountCalls("G:Message:OnTransformChanged"), c.messages) << c.awakeMode << " " << c.linkHeldAsID;
        EXPECT_EQ(t.GetGameObjectPtr(), &g);
        EXPECT_EQ(t.GetGameObjectInstanceID(), g.GetInstanceID());
        for (Transform* each : {&t, &child}) {
            EXPECT_TRUE(each->GetHasChanged()) << c.awakeMode << " " << c.linkHeldAsID;
            EXPECT_FALSE(each->IsMatrixCacheValid()) << c.awakeMode << " " << c.linkHeldAsID;
        }
    }
}

// A notice handler that moves its object in the sibling order, as a layout re-sorting its children
// does, or destroys it, leaves no sibling without the notice and its matrix cache, and the walk
// does not go down into the destroyed object.
TEST(TransformNotification, ANoticeHandlerThatReordersOrDestroysItsObjectReachesEachSiblingOnce) {
    using namespace ORVEX_FILE_ID;
    std::vector<void (*)(Recorder&)> handlers(std::begin(kSiblingMoves), std::end(kSiblingMoves));
    handlers.push_back([](Recorder& r) { DestroyObjectHighLevel(&r.GetGameObject(), false); });
    for (size_t h = 0; h < handlers.size(); ++h) {
        SceneBuilder scene;
        auto [parent, first, mover, last] = scene.MakeFamily();
        scene.Make("Below", &mover);
        scene.AddRecorder(first);
        scene.AddRecorder(mover).onMessage = handlers[h];
        scene.AddRecorder(last);
        const int moverID = mover.GetInstanceID();
        for (GameObject* g : {&first, &mover, &last}) g->GetTransformPtr()->GetLocalToWorldMatrix();
        RecordedCalls().clear();
        parent.GetTransformPtr()->SetLocalPosition(Vector3f(1, 0, 0));
        EXPECT_EQ(CountCalls("First:Message:OnTransformChanged"), 1) << h;
        EXPECT_EQ(CountCalls("Last:Message:OnTransformChanged"), 1) << h;
        for (GameObject* g : {&first, &mover, &last}) {
            if (g == &mover && Object::IDToPointer(moverID) == nullptr) continue;
            EXPECT_FALSE(g->GetTransformPtr()->IsMatrixCacheValid()) << g->GetName() << " " << h;
            ExpectNear(g->GetTransformPtr()->GetPosition(), Vector3f(1, 0, 0));
        }
    }
}

// An activation finishes every transform of the subtree it wakes, children first: each is marked
// and told once, and a transform below them that stays inactive is marked and told as well.
TEST(TransformNotification, AnActivationMarksAndTellsEachTransformOfTheSubtreeOnce) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    GameObject& middle = scene.Make("Middle", &root);
    GameObject& leaf = scene.Make("Leaf", &middle);
    GameObject& off = scene.Make("Off", &middle);
    off.SetActive(false);
    const std::vector<GameObject*> all{&root, &middle, &leaf, &off};
    for (GameObject* g : all) scene.AddRecorder(*g);
    root.SetActive(false);
    for (GameObject* g : all) {
        g->GetTransformPtr()->GetLocalToWorldMatrix();
        g->GetTransformPtr()->SetHasChanged(false);
    }
    RecordedCalls().clear();
    root.SetActive(true);
    for (GameObject* g : all) {
        EXPECT_EQ(ORVEX_FILE_ID::CountCalls(std::string(g->GetName()) + ":Message:OnTransformChanged"), 1) << g->GetName();
        EXPECT_FALSE(g->GetTransformPtr()->IsMatrixCacheValid()) << g->GetName();
        EXPECT_TRUE(g->GetTransformPtr()->GetHasChanged()) << g->GetName();
    }
    // Once the activation is over, a finishing of its own tells the whole subtree again.
    RecordedCalls().clear();
    middle.SetActive(false);
    middle.SetActive(true);
    EXPECT_EQ(ORVEX_FILE_ID::CountCalls("Off:Message:OnTransformChanged"), 1);
    EXPECT_EQ(ORVEX_FILE_ID::CountCalls("Leaf:Message:OnTransformChanged"), 1);
}

// A clone's awakening finishes its transforms in the order of their sources' IDs: children first
// when the sources were made parents first, parents first when made the other way round, or mixed.
// Each cloned transform is marked and told once, whichever its game object wakes first, and the
// components wake in the order they always did.
TEST(TransformNotification, ACloneMarksAndTellsEachCloneTransformOnce) {
    enum Built { kParentsFirst, kChildrenFirst, kMixed };
    for (Built built : {kParentsFirst, kChildrenFirst, kMixed}) {
        for (bool instantiate : {false, true}) {
            SceneBuilder scene;
            const char* const order[3][4] = {{"Root", "A", "A1", "B"}, {"A1", "B", "A", "Root"}, {"A", "Root", "A1", "B"}};
            std::map<std::string, GameObject*> made;
            for (const char* name : order[built]) made[name] = &scene.Make(name);
            made["A"]->GetTransformPtr()->SetParent(made["Root"]->GetTransformPtr(), 0);
            made["A1"]->GetTransformPtr()->SetParent(made["A"]->GetTransformPtr(), 0);
            made["B"]->GetTransformPtr()->SetParent(made["Root"]->GetTransformPtr(), 0);
            for (const char* name : {"Root", "A", "A1", "B"}) scene.AddRecorder(*made[name]);
            RecordedCalls().clear();
            Object* clone = instantiate ? InstantiateObject(*made["Root"], Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1))
                                        : CloneObject(*made["Root"]);
            ASSERT_NE(clone, nullptr);
            scene.Track(*clone);
            const std::vector<std::string> awakened(RecordedCalls().begin(), RecordedCalls().begin() + 4);
            EXPECT_EQ(awakened, (std::vector<std::string>{"B:FinishLoad:4", "A1:FinishLoad:4", "A:FinishLoad:4",
                                                          "Root(Clone):FinishLoad:4"}))
                << built << instantiate;
            EXPECT_EQ(RecordedCalls().size(), 8u) << built << instantiate;
            Transform& root = *static_cast<GameObject*>(clone)->GetTransformPtr();
            std::vector<Transform*> clones{&root, root.GetChild(0), root.GetChild(0)->GetChild(0), root.GetChild(1)};
            for (Transform* t : clones) {
                const std::string name = t->GetGameObject().GetName();
                EXPECT_EQ(ORVEX_FILE_ID::CountCalls(name + ":Message:OnTransformChanged"), 1) << name << built << instantiate;
                EXPECT_TRUE(t->GetHasChanged()) << name;
            }
        }
    }
}

// A chain far deeper than the stack could take in calls, one per level.
TEST(TransformNotification, AHundredThousandLevelsDeepHierarchyIsNotifiedMarkedAndBroadcastTo) {
    constexpr int kLevels = 100000;
    SceneBuilder scene;
    std::vector<GameObject*> objects = scene.MakeChain(kLevels);
    std::vector<Transform*> chain;
    for (GameObject* g : objects) chain.push_back(g->GetTransformPtr());
    chain.back()->GetLocalToWorldMatrix();
    chain.back()->SetHasChanged(false);
    chain.front()->SetLocalPosition(Vector3f(1, 0, 0));
    EXPECT_FALSE(chain.back()->IsMatrixCacheValid());
    EXPECT_TRUE(chain.back()->GetHasChanged());
    ORVEX_FILE_ID::ExpectNear(chain.back()->GetPosition(), Vector3f(1, 0, 0));
    chain.back()->SetHasChanged(false);
    chain.front()->MarkChangedRecursively();
    EXPECT_TRUE(chain.back()->GetHasChanged());
    scene.AddRecorder(chain.back()->GetGameObject());
    RecordedCalls().clear();
    MessageData data;
    chain.front()->BroadcastMessageToHierarchy(kMsgOnLayersChanged, data);
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"L:Message:OnLayersChanged"});
    SceneBuilder::Unlink(objects);
}

TEST(TransformRotation, DegenerateRotationsBecomeTheIdentity) {
    SceneBuilder scene;
    Transform& t = *scene.Make("G").GetTransformPtr();
    t.SetLocalRotation(Quaternionf(0, 0, 0, 0));
    EXPECT_EQ(t.GetLocalRotation().w, 1.0f);
    t.SetLocalRotation(Quaternionf(0, 0, 0, 2));
    EXPECT_EQ(t.GetLocalRotation().w, 1.0f);
    t.SetLocalEulerAngles(Vector3f(0, 90, 0));
    ORVEX_FILE_ID::ExpectNear(t.GetLocalEulerAngles(), Vector3f(0, 90, 0), 1e-3f);
}

// Angles read back and written again leave the rotation as it was, also a tilt of 88 degrees:
// only one straight up or down folds its roll into the turn.
TEST(TransformRotation, EulerAnglesReadBackGiveTheSameRotation) {
    SceneBuilder scene;
    Transform& t = *scene.Make("G").GetTransformPtr();
    const Vector3f cases[] = {{88, 30, 40}, {-88, 30, 40}, {92, 10, 20}, {89.9f, 30, 40}};
    for (const Vector3f& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x);
        t.SetLocalEulerAngles(angles);
        const Quaternionf set = t.GetLocalRotation();
        t.SetLocalEulerAngles(t.GetLocalEulerAngles());
        EXPECT_GT(std::fabs(Dot(set, t.GetLocalRotation())), 0.9999999f);
    }
}

// Each rotation comes back as divided by its length, bit for bit: unit ones (signed zeros
// too) as they are, and those just off the unit length divided.
TEST(TransformRotation, RotationsAreDividedByTheirLengthBitForBit) {
    const Quaternionf cases[] = {{-0.0f, 0.0f, -0.0f, 1.0f}, {0.0f, 0.0f, -1.0f, 0.0f},
                                 {0.6f, 0.0f, 0.0f, 0.8f},   {0.0f, 0.0f, 0.0f, 1.0000001f},
                                 {0.5f, 0.5f, 0.5f, 0.5f},   {1.0f, 2.0f, 2.0f, 4.0f}};
    for (const Quaternionf& stored : cases) {
        const Quaternionf expected = stored / std::sqrt(Dot(stored, stored));
        const Quaternionf normalized = NormalizeRotationGuarded(stored);
        EXPECT_EQ(std::memcmp(&normalized, &expected, sizeof(Quaternionf)), 0)
            << stored.x << " " << stored.y << " " << stored.z << " " << stored.w;
    }
}

// Components so large that the squared length overflows still come back as unit rotations.
TEST(TransformRotation, RotationsTooLargeToSquareAreNormalizedAllTheSame) {
    struct Case {
        Quaternionf stored, expected;
    };
    const Case cases[] = {{{1e20f, 1e20f, 1e20f, 1e20f}, {0.5f, 0.5f, 0.5f, 0.5f}},
                          {{3e20f, 0.0f, 0.0f, -4e20f}, {0.6f, 0.0f, 0.0f, -0.8f}},
                          {{0.0f, FLT_MAX, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
                          {{-FLT_MAX, 0.0f, FLT_MAX, 0.0f}, {-0.70710677f, 0.0f, 0.70710677f, 0.0f}}};
    for (const Case& c : cases) {
        const Quaternionf normalized = NormalizeRotationGuarded(c.stored);
        EXPECT_NEAR(normalized.x, c.expected.x, 1e-6f) << c.stored.x;
        EXPECT_NEAR(normalized.y, c.expected.y, 1e-6f) << c.stored.x;
        EXPECT_NEAR(normalized.z, c.expected.z, 1e-6f) << c.stored.x;
        EXPECT_NEAR(normalized.w, c.expected.w, 1e-6f) << c.stored.x;
    }
}

TEST(TransformSpatial, WorldRotationsAreStoredRelativeToTheParent) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& p = scene.Make("P");
    GameObject& c = scene.Make("C", &p);
    p.GetTransformPtr()->SetLocalRotation(AxisRotation(Vector3f(0, 0, 1), 45));
    Transform& t = *c.GetTransformPtr();
    const Quaternionf wanted = AxisRotation(Vector3f(1, 1, 0), 60);
    t.SetRotation(wanted);
    EXPECT_NEAR(std::fabs(Dot(t.GetRotation(), wanted)), 1.0f, 1e-5f);
    EXPECT_LT(std::fabs(Dot(t.GetLocalRotation(), wanted)), 0.999f);
}

TEST(TransformSpatial, ZeroScaleAxesCollapseInsteadOfDividing) {
    SceneBuilder scene;
    Transform& t = *scene.Make("G").GetTransformPtr();
    t.SetLocalScale(Vector3f(0, 1, 1));
    const Vector3f local = t.InverseTransformPoint(Vector3f(3, 4, 5));
    EXPECT_EQ(local.x, 0.0f);
    EXPECT_NE(t.TransformPoint(local).x, 3.0f);
    t.SetLocalScale(Vector3f(1.00005f, 1, 1));
    EXPECT_EQ(t.InverseTransformPoint(Vector3f(3, 4, 5)).x, 3.0f);
}

// Under parents that scale a point past the float range, the rotation of the next level multiplies
// the infinity by 0: the position of no number was stored and the object was lost for good. It now
// stays where it was.
TEST(TransformSpatial, AWorldPositionTheParentsCannotHoldLeavesTheLocalPosition) {
    SceneBuilder scene;
    GameObject& squeezed = scene.Make("Squeezed");
    GameObject& middle = scene.Make("Middle", &squeezed);
    Transform& t = *scene.Make("Child", &middle).GetTransformPtr();
    squeezed.GetTransformPtr()->SetLocalScale(Vector3f(2e-5f, 2e-5f, 2e-5f));
    t.SetLocalPosition(Vector3f(1, 2, 3));
    t.SetPosition(Vector3f(1e35f, 0, 0));
    EXPECT_EQ(t.GetLocalPosition(), Vector3f(1, 2, 3));
    t.MoveLocalPointTo(Vector3f(1e35f, 0, 0), Vector3f(0, 0, 0));
    EXPECT_EQ(t.GetLocalPosition(), Vector3f(1, 2, 3));
    t.SetPosition(Vector3f(4, 5, 6));
    ORVEX_FILE_ID::ExpectNear(t.GetPosition(), Vector3f(4, 5, 6), 1e-3f);
}

// An axis or angle of no number, or one whose square passes the float range, gives no rotation:
// the rotation of no number it made was stored and spread to every child.
TEST(TransformSpatial, RotationsAboutAnAxisOfNoNumberLeaveTheRotation) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    struct Case {
        Vector3f axis;
        float radians;
    };
    const Case cases[] = {
        {{nan, 0, 0}, 1.0f}, {{0, nan, 1}, 1.0f}, {{inf, 0, 0}, 1.0f}, {{0, 1e20f, 0}, 1.0f},
        {{0, 1, 0}, nan},    {{0, 1, 0}, inf},    {{0, 0, 0}, 1.0f},
    };
    SceneBuilder scene;
    Transform& t = *scene.Make("G").GetTransformPtr();
    const Quaternionf start = ORVEX_FILE_ID::AxisRotation(Vector3f(1, 0, 0), 30);
    for (const Case& c : cases) {
        for (int call = 0; call < 2; ++call) {
            t.SetLocalRotation(start);
            const Quaternionf before = t.GetLocalRotation();
            if (call == 0)
                t.RotateAround(c.axis, c.radians);
            else
                t.RotateAroundLocalSafe(c.axis, c.radians);
            const Quaternionf q = t.GetLocalRotation();
            EXPECT_TRUE(q.x == before.x && q.y == before.y && q.z == before.z && q.w == before.w)
                << call << " " << c.axis.x << "," << c.axis.y << "," << c.axis.z << " " << c.radians << ": " << q.x;
        }
    }
    t.RotateAround(Vector3f(0, 2, 0), 1.0f);
    EXPECT_NE(t.GetLocalRotation().y, start.y);
}

TEST(TransformSpatial, DeepChainsCacheTheNearestThirtyTwoLevels) {
    SceneBuilder scene;
    GameObject* parent = nullptr;
    std::vector<Transform*> chain;
    for (int i = 0; i < 40; ++i) {
        parent = &scene.Make("L", parent);
        Transform* t = parent->GetTransformPtr();
        t->SetLocalPosition(Vector3f(1, 0, 0));
        t->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.1f));
        chain.push_back(t);
    }
    Matrix4x4f expected;
    for (Transform* t : chain) {
        Matrix4x4f local;
        local.SetTR(t->GetLocalPosition(), t->GetLocalRotation());
        expected = expected * local;
    }
    const Matrix4x4f m = chain.back()->GetLocalToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-3f) << i;
    for (int i = 0; i < 40; ++i) EXPECT_EQ(chain[i]->IsMatrixCacheValid(), i >= 8) << i;
    const Vector3f position = chain.back()->GetPosition();
    ORVEX_FILE_ID::ExpectNear(m.GetPosition(), position, 1e-3f);
}

// The scale, the world-to-local matrix and a point placed in the world at the bottom of a chain far deeper than the stack could
// take in calls, one per level (a damaged or forged scene; colliders and renderers ask them).
TEST(TransformSpatial, TheBottomOfAHundredThousandLevelsDeepChainGivesItsScaleAndInverse) {
    SceneBuilder scene;
    std::vector<GameObject*> objects = scene.MakeChain(100000);
    Transform& top = *objects.front()->GetTransformPtr();
    top.SetLocalPosition(Vector3f(5, 0, 0));
    top.SetLocalScale(Vector3f(2, 2, 2));
    Transform& bottom = *objects.back()->GetTransformPtr();
    ORVEX_FILE_ID::ExpectNear(bottom.GetLossyScale(), Vector3f(2, 2, 2));
    ORVEX_FILE_ID::ExpectNear(bottom.GetWorldToLocalMatrix().MultiplyPoint3(Vector3f(7, 0, 0)), Vector3f(1, 0, 0));
    ORVEX_FILE_ID::ExpectNear(bottom.InverseTransformPoint(Vector3f(7, 0, 0)), Vector3f(1, 0, 0));
    bottom.SetPosition(Vector3f(9, 0, 0));
    ORVEX_FILE_ID::ExpectNear(bottom.GetLocalPosition(), Vector3f(2, 0, 0));
    SceneBuilder::Unlink(objects);
}

TEST(TransformConsistency, NonFiniteValuesAndDuplicateChildrenAreRepaired) {
    SceneBuilder scene;
    GameObject& p = scene.Make("P");
    GameObject& c = scene.Make("C", &p);
    Transform& tp = *p.GetTransformPtr();
    Transform& tc = *c.GetTransformPtr();
    tp.GetChildrenInternal().push_back(CachedRef<Transform>(&tc));
    tp.GetChildrenInternal().push_back(CachedRef<Transform>(&tc));
    tp.SetLocalPosition(Vector3f(NAN, 1, INFINITY));
    LogCapture log;
    tp.CheckConsistency();
    EXPECT_EQ(tp.GetChildrenCount(), 1);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "CheckConsistency: Transform child is linked multiple times to parent; removed extraneous links from parent");
    EXPECT_EQ(tp.GetLocalPosition(), Vector3f(0, 1, 0));
}

TEST(TransformConsistency, EachNonFinitePositionOrScaleValueAloneIsZeroed) {
    // One bad value in each of the six places, the rest finite: only that value changes.
    const float bad[] = {NAN, INFINITY, -INFINITY};
    for (int place = 0; place < 6; ++place) {
        for (float value : bad) {
            SceneBuilder scene;
            Transform& transform = *scene.Make("T").GetTransformPtr();
            float values[6] = {1, 2, 3, 4, 5, 6};
            values[place] = value;
            transform.SetLocalPosition(Vector3f(values[0], values[1], values[2]));
            transform.SetLocalScale(Vector3f(values[3], values[4], values[5]));
            transform.CheckConsistency();
            float expected[6] = {1, 2, 3, 4, 5, 6};
            expected[place] = 0;
            EXPECT_EQ(transform.GetLocalPosition(), Vector3f(expected[0], expected[1], expected[2])) << place;
            EXPECT_EQ(transform.GetLocalScale(), Vector3f(expected[3], expected[4], expected[5])) << place;
        }
    }
}

TEST(TransformConsistency, NonFiniteRotationsBecomeTheIdentity) {
    const Quaternionf cases[] = {Quaternionf(NAN, 0, 0, 1), Quaternionf(0, INFINITY, 0, 1), Quaternionf(0, 0, -INFINITY, 0),
                                 Quaternionf(NAN, NAN, NAN, NAN)};
    for (const Quaternionf& rotation : cases) {
        SceneBuilder scene;
        Transform& transform = *scene.Make("T").GetTransformPtr();
        transform.SetLocalRotation(rotation);
        transform.CheckConsistency();
        const Quaternionf repaired = transform.GetLocalRotation();
        EXPECT_EQ(repaired.x, 0.0f);
        EXPECT_EQ(repaired.y, 0.0f);
        EXPECT_EQ(repaired.z, 0.0f);
        EXPECT_EQ(repaired.w, 1.0f);
    }
}

// As a corrupt level links them: a child's parent reference names a game object, and a child's
// game-object reference names a transform. Neither is taken for an object of its own class.
TEST(TransformConsistency, LinksNamingAnObjectOfAnotherClassAreBroken) {
    SceneBuilder scene;
    GameObject& p = scene.Make("P");
    GameObject& c = scene.Make("C", &p);
    GameObject& other = scene.Make("Other");
    Transform& tp = *p.GetTransformPtr();
    Transform& tc = *c.GetTransformPtr();
    tc.GetFatherInternal().SetInstanceID(p.GetInstanceID());
    {
        LogCapture log;
        tp.CheckConsistency();
        EXPECT_EQ(tp.GetChildrenCount(), 0);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "CheckConsistency: Transform child has another parent");
        EXPECT_EQ(tc.GetParent(), nullptr);
    }
    // Linked again, the child's game object named by the parent transform's ID: a change of the
    // hierarchy above it notifies no game object through that link.
    tc.SetParent(&tp, 0);
    tc.SetGameObjectInstanceIDInternal(tp.GetInstanceID());
    {
        LogCapture log;
        EXPECT_TRUE(tp.SetParent(other.GetTransformPtr(), 0));
        EXPECT_EQ(tc.GetGameObjectPtr(), nullptr);
        EXPECT_EQ(tc.GetParent(), &tp);
    }
    tc.SetGameObjectInternal(&c);
}

TEST(TransformConsistency, ParentCyclesAreBrokenOnLoad) {
    SceneBuilder scene;
    GameObject& a = scene.Make("A");
    GameObject& b = scene.Make("B", &a);
    Transform& ta = *a.GetTransformPtr();
    Transform& tb = *b.GetTransformPtr();
    // As a corrupt file would link them: A's parent is B and B's parent is A.
    ta.SetParentInternal(&tb);
    tb.GetChildrenInternal().push_back(CachedRef<Transform>(&ta));
    LogCapture log;
    ta.CheckConsistency();
    tb.CheckConsistency();
    EXPECT_EQ(ta.GetParent(), nullptr);
    EXPECT_EQ(tb.GetParent(), &ta);
    EXPECT_EQ(tb.GetChildrenCount(), 0);
    EXPECT_EQ(ta.GetChildrenCount(), 1);
    EXPECT_FALSE(log.Get().empty());
    EXPECT_EQ(ta.GetDepth(), 0);
    EXPECT_EQ(tb.GetDepth(), 1);
}

namespace { namespace ORVEX_FILE_ID {
std::vector<float> s_HookPositions;
void BeforeReparent(Component&, const Vector3f& position, uint8_t scratch[16]) {
    s_HookPositions.push_back(position.x);
    scratch[0] = 42;
}
void AfterReparent(Component&, const Vector3f& position, const uint8_t scratch[16]) {
    s_HookPositions.push_back(position.x + scratch[0]);
}
}}  // namespace ::ORVEX_FILE_ID

TEST(TransformHierarchy, RectTransformsHearAboutReparentingWithTheirScratchRecord) {
    using namespace ORVEX_FILE_ID;
    const RectTransformReparentHooks hooks{&BeforeReparent, &AfterReparent};
    SetRectTransformReparentHooks(&hooks);
    SceneBuilder scene;
    GameObject& p = scene.Make("P");
    GameObject& g = scene.Make("G");
    scene.Add<Component>(g, kClassRectTransform);
    g.GetTransformPtr()->SetLocalPosition(Vector3f(3, 0, 0));
    s_HookPositions.clear();
    g.GetTransformPtr()->SetParent(p.GetTransformPtr());
    EXPECT_EQ(s_HookPositions, (std::vector<float>{3.0f, 45.0f}));
    s_HookPositions.clear();
    g.GetTransformPtr()->SetParent(nullptr, 0);
    EXPECT_EQ(s_HookPositions, (std::vector<float>{3.0f}));
    SetRectTransformReparentHooks(nullptr);
}
