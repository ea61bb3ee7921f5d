/*
 * Checks the rules for adding, removing and finding components on game objects built by a
 * SceneBuilder. Adding may pull in required components or be refused with an exact message, and
 * removal is refused for transforms and for components that another one needs. The searches are
 * checked for order, for inactive objects and for very deep hierarchies. The messages are compared
 * word for word, so rewording one in the engine breaks these tests.
 */
#include <gtest/gtest.h>

#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace OrvexTest;

TEST(AddingComponents, RequirementChainsAddWhatIsRequiredFirst) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Component* text = AddComponentByName(g, "TextMesh", nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(g.GetComponentCount(), 3);
    // The renderer that the text mesh requires comes before it, and the returned component is the
    // one asked for, not the one added on the way.
    EXPECT_EQ(g.GetComponentClassIDAtIndex(1), kClassMeshRenderer);
    EXPECT_EQ(g.GetComponentClassIDAtIndex(2), kClassTextMesh);
    EXPECT_EQ(text->GetClassIDFromFlags(), kClassTextMesh);
}

TEST(AddingComponents, MultipleInclusionAndConflictRules) {
    SceneBuilder scene;
    GameObject& g = scene.Make("Crate");
    std::string error;
    EXPECT_NE(AddComponent(g, kClassBoxCollider, nullptr, &error), nullptr);
    // A second box collider is accepted, while the second rigidbody below is refused: whether
    // duplicates are allowed depends on the class.
    EXPECT_NE(AddComponent(g, kClassBoxCollider, nullptr, &error), nullptr);
    EXPECT_NE(AddComponent(g, kClassRigidbody, nullptr, &error), nullptr);
    EXPECT_EQ(AddComponent(g, kClassRigidbody, nullptr, &error), nullptr);
    EXPECT_EQ(error, "Can't add component 'Rigidbody' to Crate because such a component is already added to the game object!");
    EXPECT_EQ(AddComponent(g, kClassRigidbody2D, nullptr, &error), nullptr);
    EXPECT_EQ(error, "Can't add component 'Rigidbody2D' to Crate because it conflicts with the existing 'BoxCollider' "
                     "derived component!");
    EXPECT_EQ(AddComponent(scene.Make("Empty"), kClassCollider, nullptr, &error), nullptr);
    EXPECT_EQ(error, "Cannot add component of type 'Collider' because it is abstract. Add component of type that is "
                     "derived from 'Collider' instead.");
    // The transform, two box colliders and one rigidbody. The refused additions left nothing
    // behind on the object.
    EXPECT_EQ(g.GetComponentCount(), 4);
}

TEST(AddingComponents, NamesAreCheckedAgainstTheRegistry) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    std::string error;
    // The name is accepted with its namespace in front, while other tests pass the bare class
    // name.
    EXPECT_NE(AddComponentByName(g, "OrvexEngine.Rigidbody", &error), nullptr);
    // This class is registered but is no component, so it gets another message than a name the
    // registry does not know.
    EXPECT_EQ(AddComponentByName(g, "GameObject", &error), nullptr);
    EXPECT_EQ(error, "Can't add component because 'GameObject' is not derived from Component.");
    EXPECT_EQ(AddComponentByName(g, "Nothing", &error), nullptr);
    EXPECT_EQ(error, "Can't add component because class 'Nothing' doesn't exist!");
}

TEST(AddingComponents, AddedComponentsAreAwakenedAndAnnounced) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    // The recorded calls are shared between tests, so they are emptied before the one addition
    // under test.
    RecordedCalls().clear();
    Recorder& recorder = scene.AddRecorder(g);
    EXPECT_EQ(recorder.GetGameObjectPtr(), &g);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"G:FinishLoad:8", "G:FinishLoad:4"}));
    EXPECT_STREQ(g.GetName(), "G");
    EXPECT_EQ(GetObjectDescription(&recorder), "G (OrvexEngine.Recorder)");
    EXPECT_EQ(GetObjectDescription(nullptr), "null");
}

TEST(RemovingComponents, TransformsAndRequiredComponentsStay) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    std::string error;
    EXPECT_FALSE(CanRemoveComponent(*g.GetTransformPtr(), &error));
    EXPECT_EQ(error, "Can't destroy Transform component of 'G'. If you want to destroy the game object, please call "
                     "'Destroy' on the game object instead. Destroying the transform component is not allowed.");
    // The renderer was added only because the text mesh requires it, and it sits at index 1, right
    // after the transform.
    Component* renderer = AddComponentByName(g, "TextMesh", nullptr) != nullptr ? g.GetComponentPtrAtIndex(1) : nullptr;
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(CanRemoveComponent(*renderer, &error));
    EXPECT_EQ(error, "Can't remove MeshRenderer because TextMesh depends on it");
    EXPECT_TRUE(CanRemoveComponent(*g.GetComponentPtrAtIndex(2), &error));
    // The string still held the refusal from the check before, so a successful check has to empty
    // it.
    EXPECT_TRUE(error.empty());
}

TEST(FindingComponents, ChildrenAndParentsAreSearchedInOrder) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    GameObject& a = scene.Make("A", &root);
    GameObject& b = scene.Make("B", &root);
    Recorder& ra = scene.AddRecorder(a);
    Recorder& rb = scene.AddRecorder(b);
    b.SetActive(false);
    dynamic_array<Component*> found;
    // The child B is inactive, so only the recorder on A is found here. The search that includes
    // inactive objects then finds both, in the order of the children.
    GetComponentsInChildren(root, false, kClassRecorder, found);
    EXPECT_EQ(found.size(), 1u);
    found.clear();
    GetComponentsInChildrenIncludingInactive(root, kClassRecorder, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &ra);
    EXPECT_EQ(found[1], &rb);
    // The search upwards starts at the object itself, so it returns A's own transform and not the
    // root's.
    EXPECT_EQ(GetComponentInParents(a, kClassTransform), a.GetTransformPtr());
    // The exact search does not accept derived classes, and no object here carries a component of
    // the bare base class.
    EXPECT_EQ(GetComponentInParentsExact(a, kClassComponent), nullptr);
}

// Depth first, a child's whole subtree before the next child, down a chain far deeper than the
// stack could take in calls, one per level.
TEST(FindingComponents, ChildrenAreSearchedDepthFirstToAnyDepth) {
    SceneBuilder scene;
    const std::vector<GameObject*> chain = scene.MakeChain(100000);
    GameObject& side = scene.Make("Side");
    // Side becomes a later child of the second object in the chain, after the link that leads on
    // downwards. The recorder at the very bottom must therefore be found before the one on Side.
    LinkUnder(*side.GetTransformPtr(), *chain[1]->GetTransformPtr());
    Recorder& top = scene.AddRecorder(*chain.front());
    Recorder& bottom = scene.AddRecorder(*chain.back());
    Recorder& beside = scene.AddRecorder(side);
    dynamic_array<Component*> found;
    GetComponentsInChildren(*chain.front(), false, kClassRecorder, found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &top);
    EXPECT_EQ(found[1], &bottom);
    EXPECT_EQ(found[2], &beside);
    SceneBuilder::Unlink(chain);
    UnlinkDirectly(*side.GetTransformPtr());
}
