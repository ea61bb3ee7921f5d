/*
 * Tests game objects across layers, tags, the component list, the repair of inconsistent data, the
 * mask of supported messages, and activation through parents and children. Recorder components
 * append their hook calls to a process-wide list, which a test clears just before the step it
 * watches and then compares as strings such as "G:FinishLoad:8". Corrupt or freshly loaded states
 * are made by editing the component list and its stored IDs in place, after which CheckConsistency
 * is run. Log messages are part of the expected result, since a repair reports itself there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/SupportedMessageInputs.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/SwappedComponentList.h"

using namespace OrvexTest;

namespace { namespace ORVEX_FILE_ID {
bool Contains(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
// Returns the matching calls in the order they were recorded. The match is by substring, so
// ":Deactivate:" takes in the calls of any object, while "C:Deactivate:0" narrows them to names
// ending in C and to the value 0.
std::vector<std::string> HookCalls(const char* hook) {
    std::vector<std::string> out;
    for (const std::string& call : RecordedCalls())
        if (call.find(hook) != std::string::npos) out.push_back(call);
    return out;
}

// A chain of game objects as a level file gives them: each active by its own flag, each parent of
// the next, none worked out yet.
std::vector<GameObject*> ReadChain(SceneBuilder& scene, int levels) {
    GameObject& model = scene.Make("L");
    GameObject::Container& list = model.GetComponentContainerInternal();
    const GameObject::ComponentPair transform = list[0];
    // The list is emptied for the write, so the bytes name no component. Objects read from them
    // would otherwise refer to the model's own transform.
    list.clear();
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(model, bytes, 0);
    // The entry goes back once the bytes are written, so the model has its transform again.
    model.GetComponentContainerInternal().push_back(transform);
    std::vector<GameObject*> chain;
    for (int i = 0; i < levels; ++i) {
        auto* g = static_cast<GameObject*>(Object::Produce(kClassGameObject, 0, kMemBaseObject, kCreateDefault));
        ReadObjectFromBuffer(*g, bytes, 0);
        // Added without notification, as the chain is to be handed out before any active state has
        // been worked out.
        g->AddComponentNoNotify(static_cast<Transform*>(Object::Produce(kClassTransform, 0, kMemBaseObject, kCreateDefault)));
        scene.Track(*g);
        // The new object goes under the one made before it, so index 0 is the root and each later
        // index is one level deeper.
        if (!chain.empty()) LinkUnder(*g->GetTransformPtr(), *chain.back()->GetTransformPtr());
        chain.push_back(g);
    }
    return chain;
}
}}  // namespace ::ORVEX_FILE_ID

TEST(GameObjectLayers, OutOfRangeLayersAreRefused) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    scene.AddRecorder(g);
    LogCapture log;
    RecordedCalls().clear();
    g.SetLayer(32);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "A game object can only be in one layer. The layer needs to be in the range [0...31]");
    EXPECT_EQ(g.GetLayer(), 0u);
    // A refused layer leaves the old one in place and sends no message. The accepted one below
    // sends OnLayersChanged once.
    EXPECT_TRUE(RecordedCalls().empty());
    g.SetLayer(31);
    EXPECT_EQ(g.GetLayer(), 31u);
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"G:Message:OnLayersChanged"}));
}

// A file's layer past the last one is refused as SetLayer refuses it, and the object is in layer 0.
TEST(GameObjectLayers, AnOutOfRangeLayerReadFromAFileIsRefused) {
    SceneBuilder scene;
    GameObject& model = scene.Make("G");
    model.SetLayer(29);
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(model, bytes, 0);
    // Layer 29 as four little-endian bytes. The first place where they occur is taken to be the
    // layer field, so the same pattern must not appear earlier in the written object.
    const uint8_t stored[4] = {29, 0, 0, 0};
    auto* at = std::search(bytes.begin(), bytes.end(), std::begin(stored), std::end(stored));
    ASSERT_NE(at, bytes.end());
    // 32 is the first value past the range. 0xFFFFFFFF would be -1 if read as signed, and a signed
    // check of the upper bound alone would let it through.
    for (const uint32_t layer : {32u, 40u, 0xFFFFFFFFu}) {
        std::memcpy(at, &layer, sizeof(layer));
        auto* g = static_cast<GameObject*>(Object::Produce(kClassGameObject, 0, kMemBaseObject, kCreateDefault));
        LogCapture log;
        ReadObjectFromBuffer(*g, bytes, 0);
        EXPECT_EQ(g->GetLayer(), 0u) << layer;
        ASSERT_EQ(log.Get().size(), 1u) << layer;
        EXPECT_EQ(log.Get()[0].message, "A game object can only be in one layer. The layer needs to be in the range [0...31]");
        // The bytes were written with the model's transform in the list, so this object refers to
        // a component that is not its own. Emptying the list keeps the destruction away from it.
        g->GetComponentContainerInternal().clear();
        Object::DestroySingleObject(g);
    }
}

TEST(GameObjectActivation, AnInactiveParentKeepsItsChildInactive) {
    SceneBuilder scene;
    GameObject& parent = scene.Make("Parent");
    GameObject& child = scene.Make("Child", &parent);
    parent.SetActive(false);
    // The child's own flag goes off too, so that SetActive(true) below really changes it while the
    // parent still holds the child inactive.
    child.SetActive(false);
    scene.AddRecorder(child);
    RecordedCalls().clear();
    child.SetActive(true);
    EXPECT_TRUE(child.IsSelfActive());
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST(GameObjectActivation, DeactivationReachesChildrenFirstAndActivationAwakensAfterTheSubtree) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    GameObject& middle = scene.Make("Middle", &root);
    GameObject& leaf = scene.Make("Leaf", &middle);
    for (GameObject* g : {&root, &middle, &leaf}) scene.AddRecorder(*g);
    RecordedCalls().clear();
    root.SetActive(false);
    EXPECT_EQ(RecordedCalls(),
              (std::vector<std::string>{"Leaf:Deactivate:0", "Middle:Deactivate:0", "Root:Deactivate:0"}));
    EXPECT_FALSE(leaf.IsActive());
    RecordedCalls().clear();
    root.SetActive(true);
    // Components are queued children first and awakened together afterwards.
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls(":FinishLoad:"),
              (std::vector<std::string>{"Leaf:FinishLoad:8", "Middle:FinishLoad:8", "Root:FinishLoad:8"}));
    EXPECT_TRUE(leaf.IsActive());
}

TEST(GameObjectActivation, PersistentObjectsAreNeverActive) {
    SceneBuilder scene;
    GameObject& g = scene.Make("Stored");
    // Switched off before it becomes persistent, so that the later SetActive(true) changes the own
    // flag. The object then stays inactive because of its persistence alone.
    g.SetActive(false);
    g.SetIsPersistent(true);
    g.SetActive(true);
    EXPECT_TRUE(g.IsSelfActive());
    EXPECT_FALSE(g.IsActive());
    g.SetIsPersistent(false);
}

TEST(GameObjectActivation, NestedActivationOfTheSameObjectIsRefused) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    g.SetActive(false);
    Recorder& recorder = scene.AddRecorder(g);
    LogCapture log;
    // A component told to deactivate during the walk tries to activate its object again.
    recorder.onDeactivate = [](Recorder& r) { r.GetGameObject().SetActive(true); };
    // The recorder was added to an inactive object, so the object has to be activated before a
    // deactivation can set off the hook.
    g.SetActive(true);
    g.SetActive(false);
    ASSERT_FALSE(log.Get().empty());
    // The hook may lead to further messages, so the test fixes just the first one.
    EXPECT_EQ(log.Get()[0].message, "GameObject is already being activated or deactivated.");
}

// A child whose component switches its own object off while the parent goes inactive (as a weapon
// does when it is put away) only loses its own flag: nothing is refused, and the parent coming back
// leaves it off without awakening it.
TEST(GameObjectActivation, AChildSwitchedOffByItsOwnComponentDuringItsParentsDeactivationStaysOff) {
    SceneBuilder scene;
    GameObject& parent = scene.Make("Parent");
    GameObject& child = scene.Make("Child", &parent);
    Recorder& recorder = scene.AddRecorder(child);
    // This runs inside the parent's deactivation, but the nested call is made on the child and not
    // on the object whose SetActive is under way. It is therefore not refused as a nested
    // activation of the same object.
    recorder.onDeactivate = [](Recorder& r) { r.GetGameObject().SetActive(false); };
    LogCapture log;
    parent.SetActive(false);
    EXPECT_FALSE(child.IsSelfActive());
    RecordedCalls().clear();
    parent.SetActive(true);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_FALSE(child.IsActive());
    // The child's own flag is off by now, so the parent's activation passes it over.
    EXPECT_TRUE(ORVEX_FILE_ID::HookCalls("Child:FinishLoad:").empty());
}

// A child's component that moves its object in the sibling order while the parent goes inactive
// (a list that keeps its hidden entries at the end) leaves no sibling out of the deactivation.
TEST(GameObjectActivation, ASiblingReorderDuringTheParentsDeactivationSkipsNoChild) {
    // Each entry is one way of moving an object among its siblings, and each gets a fresh scene.
    for (auto move : kSiblingMoves) {
        SceneBuilder scene;
        auto [parent, first, mover, last] = scene.MakeFamily();
        scene.AddRecorder(first);
        // The child moves while its parent's children are being walked, which shifts the positions
        // of its siblings. A walk by plain index could then pass one of them over or visit one
        // twice.
        scene.AddRecorder(mover).onDeactivate = move;
        scene.AddRecorder(last);
        RecordedCalls().clear();
        LogCapture log;
        parent.SetActive(false);
        for (GameObject* child : {&first, &mover, &last}) {
            EXPECT_FALSE(child->IsActive()) << child->GetName();
            // The count has to be exactly one: the inactive state alone would not reveal a child
            // that was told twice.
            EXPECT_EQ(ORVEX_FILE_ID::HookCalls((std::string(child->GetName()) + ":Deactivate:").c_str()).size(), 1u)
                << child->GetName();
        }
    }
}

TEST(GameObjectTags, ChangingTheTagMovesTheObjectBetweenActiveLists) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    // The argument picks the list: false for untagged active objects, true for tagged ones. A tag
    // of 0 means untagged, so setting it below moves the object back.
    EXPECT_EQ(GameObject::GetFirstActive(false), &g);
    g.SetTag(5);
    EXPECT_EQ(GameObject::GetFirstActive(true), &g);
    EXPECT_NE(GameObject::GetFirstActive(false), &g);
    g.SetTag(0);
    EXPECT_EQ(GameObject::GetFirstActive(false), &g);
    EXPECT_EQ(GameObject::GetFirstActive(true), nullptr);
}

TEST(GameObjectComponents, QueriesFindByExactAndDerivedClass) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& child = scene.Add<RecorderChild>(g, kClassRecorderChild);
    EXPECT_EQ(g.QueryComponentExactClassID(kClassRecorder), nullptr);
    EXPECT_EQ(g.QueryComponentDerived(kClassRecorder), &child);
    // The transform counts as well, and it sits at index 0, which puts the added component at
    // index 1.
    EXPECT_EQ(g.CountDerivedComponents(kClassComponent), 2);
    EXPECT_EQ(g.GetComponentIndex(&child), 1);
    EXPECT_STREQ(child.GetName(), "G");
}

TEST(GameObjectComponents, ALongListKeepsItsOrderAsItGrowsAndShrinks) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    std::vector<Component*> expected{g.GetComponentPtrAtIndex(0)};
    for (int i = 0; i < 7; ++i) {
        Component* recorder = static_cast<Component*>(Object::Produce(kClassRecorder, 0, kMemBaseObject, kCreateDefault));
        // Several recorders go onto one object this way, although the checked way of adding a
        // component refuses a second one.
        g.AddComponentInternal(recorder);
        expected.push_back(recorder);
    }
    const auto listed = [&g] {
        std::vector<Component*> out;
        for (int i = 0; i < g.GetComponentCount(); ++i) out.push_back(g.GetComponentPtrAtIndex(i));
        return out;
    };
    EXPECT_EQ(listed(), expected);
    // The list starts with eight entries. Index 6 goes first, then 1 and 3 of what is left at that
    // point, so five remain with the transform still at index 0.
    for (int index : {6, 1, 3}) {
        // Tracked while the index still leads to the component; after the removal the list no
        // longer names it.
        scene.Track(*g.GetComponentPtrAtIndex(index));
        g.RemoveComponentAtIndex(index);
        expected.erase(expected.begin() + index);
        EXPECT_EQ(listed(), expected);
    }
    // The same component is taken out and added again, and it comes back at the end of the list,
    // not at its old index 2.
    Component* removed = expected[2];
    g.RemoveComponentAtIndex(2);
    g.AddComponentInternal(removed);
    expected.erase(expected.begin() + 2);
    expected.push_back(removed);
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(g.GetComponentIndex(removed), g.GetComponentCount() - 1);
}

TEST(GameObjectConsistency, ASecondTransformIsSplitOffIntoAnOrphan) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Object* extra = Object::Produce(kClassTransform, 0, kMemBaseObject, kCreateDefault);
    static_cast<Transform*>(extra)->Reset();
    // Added without notification, which is how the object comes to list two transforms.
    g.AddComponentNoNotify(static_cast<Component*>(extra));
    LogCapture log;
    // The extra transform is moved, not deleted: it ends up on a new game object of its own, while
    // the first one stays where it is.
    g.CheckConsistency();
    EXPECT_EQ(g.CountDerivedComponents(kClassTransform), 1);
    Component* moved = static_cast<Component*>(extra);
    ASSERT_NE(moved->GetGameObjectPtr(), nullptr);
    EXPECT_STREQ(moved->GetGameObjectPtr()->GetName(), "!! ORPHAN TRANSFORM !!");
    // The check itself made the orphan, so the builder learns of it here.
    scene.Track(*moved->GetGameObjectPtr());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Object has multiple transform components. Created dummy GameObject and added transform to it!");
}

TEST(GameObjectConsistency, AMissingTransformIsAdded) {
    SceneBuilder scene;
    // Made without a transform; scene.Make would have given it one.
    GameObject* g = CreateGameObject("Bare", nullptr);
    scene.Track(*g);
    LogCapture log;
    g->CheckConsistency();
    EXPECT_NE(g->GetTransformPtr(), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Transform component could not be found on game object. Adding one!");
}

TEST(GameObjectConsistency, StoredClassIDsAreCheckedAgainstTheComponentsOwnClass) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    g.GetComponentContainerInternal()[1].classID = 4000;  // as a corrupt file would give it
    // Stores the component as an ID, as an entry read from a file does, so the check has to look
    // it up.
    g.GetComponentContainerInternal()[1].component.SetInstanceID(recorder.GetInstanceID());
    LogCapture log;
    g.CheckConsistency();
    EXPECT_EQ(g.GetComponentClassIDAtIndex(1), kClassRecorder);
    // The wrong class ID is corrected in place with a single message, and the component keeps its
    // entry.
    EXPECT_EQ(log.Get().size(), 1u);
    // A non-component named by the list is removed.
    Object* plain = Object::Produce(kClassEditorExtension, 0, kMemBaseObject, kCreateDefault);
    GameObject::ComponentPair pair;
    pair.classID = kClassTransform;
    pair.component.SetInstanceID(plain->GetInstanceID());
    g.GetComponentContainerInternal().push_back(pair);
    g.CheckConsistency();
    EXPECT_EQ(g.GetComponentCount(), 2);
    // The check drops the entry but leaves the object alive, so it is destroyed by hand.
    Object::DestroySingleObject(plain);
}

// Until the check has run, entries read from a corrupt file may name components of other classes
// than they store: queries by class hand out none of them, and the check still finds both to fix.
TEST(GameObjectConsistency, QueriesHandOutNoComponentOfAnotherClassThanItsEntryStores) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    Transform* transform = g.GetTransformPtr();
    // The entry that stores the transform's class now names the recorder, and the other way round.
    // A query that relied on the stored class alone would return a pointer of the wrong type.
    ReadBackWithFirstTwoComponentsSwapped(g);
    EXPECT_EQ(g.GetTransformPtr(), nullptr);
    EXPECT_EQ(g.QueryComponentExactClassID(kClassRecorder), nullptr);
    // Both objects are components, yet even a query for the base class finds neither: an entry
    // whose stored class disagrees with its component is passed over altogether.
    EXPECT_EQ(g.QueryComponentDerived(kClassComponent), nullptr);
    dynamic_array<int> group(kMemTempAlloc);
    group.push_back(kClassRecorder);
    EXPECT_EQ(g.QueryComponentInGroup(group), nullptr);
    dynamic_array<Component*> found(kMemTempAlloc);
    GetComponentsInChildrenIncludingInactive(g, kClassTransform, found);
    GetComponentsInChildren(g, false, kClassRecorder, found);
    EXPECT_TRUE(found.empty());
    LogCapture log;
    g.CheckConsistency();
    // One message for each corrected entry. The checks that follow show that the components
    // themselves are still the ones from before the swap.
    EXPECT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(g.GetTransformPtr(), transform);
    EXPECT_EQ(g.QueryComponentExactClassID(kClassRecorder), &recorder);
    GetComponentsInChildren(g, false, kClassRecorder, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST(GameObjectConsistency, AComponentMissingFromItsGameObjectIsAppended) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Object* object = Object::Produce(kClassRecorder, 0, kMemBaseObject, kCreateDefault);
    Recorder* recorder = static_cast<Recorder*>(object);
    // The component now links to the game object while the object's list does not name it, so just
    // one half of the pair is there.
    recorder->SetGameObjectInternal(&g);
    LogCapture log;
    RecordedCalls().clear();
    recorder->CheckConsistency();
    EXPECT_EQ(g.GetComponentIndex(recorder), 1);
    // The repair finishes the component's load as well, with the same value 8 that activation
    // gives.
    EXPECT_TRUE(ORVEX_FILE_ID::Contains(RecordedCalls(), "G:FinishLoad:8"));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "CheckConsistency: GameObject does not reference component Recorder. Fixing.");
}

// A read component's link to its game object is a stored ID, as a file gives it: the game object
// listing the component checks it, and a link that names it serves the component's own check.
TEST(GameObjectConsistency, ComponentLinksAreCheckedByTheListingGameObject) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    GameObject& other = scene.Make("Other");
    struct Case {
        int linkID;
        bool kept;
        const char* message;
    };
    // A null message means that the link is already right and nothing is logged. A link of 0 names
    // no object and is repaired, while a link to another existing game object costs the component
    // its place in the list.
    const Case cases[] = {
        {g.GetInstanceID(), true, nullptr},
        {0, true, "Component (Recorder) has a broken GameObject reference. Fixing!"},
        {other.GetInstanceID(), false, "Failed to load component (Recorder)! Removing it!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linkID);
        Recorder& recorder = scene.AddRecorder(g);
        // Overwrites the link with an ID while g goes on listing the component.
        recorder.SetGameObjectInstanceIDInternal(c.linkID);
        LogCapture log;
        g.CheckConsistency();
        ASSERT_EQ(log.Get().size(), c.message != nullptr ? 1u : 0u);
        if (c.message != nullptr) {
            EXPECT_EQ(log.Get()[0].message, c.message);
        }
        EXPECT_EQ(g.GetComponentIndex(&recorder) >= 0, c.kept);
        if (!c.kept) {
            EXPECT_EQ(recorder.GetHideFlags(), 13);
            // Drops the link to the other game object, which does not list this component, before
            // the component is tracked.
            recorder.SetGameObjectInternal(nullptr);
            scene.Track(recorder);
            continue;
        }
        EXPECT_EQ(recorder.GetGameObjectPtr(), &g);
        // The link names g again, so the component's own check finds nothing to fix and the
        // message count stays the same.
        recorder.CheckConsistency();
        EXPECT_EQ(log.Get().size(), c.message != nullptr ? 1u : 0u);
        // Taken out so that the next case starts with no recorder on g.
        g.RemoveComponentAtIndex(g.GetComponentIndex(&recorder));
        scene.Track(recorder);
    }
}

// A load computes the mask in the consistency step and again when finishing: what changed in
// between is seen.
TEST(GameObjectSupportedMessages, FinishingALoadSeesChangesSinceTheConsistencyStep) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    // The checks look at these two bits alone, so whatever else the mask holds does not affect
    // them.
    const uint32_t answers = kHasOnWillRenderObject | kHasOnAnimatorMove;
    recorder.supportedMessages = kHasOnWillRenderObject;
    g.CheckConsistency();
    EXPECT_EQ(g.GetSupportedMessages() & answers, uint32_t(kHasOnWillRenderObject));
    recorder.supportedMessages = kHasOnAnimatorMove;
    // Announces that a component's answer has changed, which the list of components does not show.
    // The removal from the list further down is made without such a call and must be noticed all
    // the same.
    NoteSupportedMessageInputsChanged();
    g.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(g.GetSupportedMessages() & answers, uint32_t(kHasOnAnimatorMove));
    // The list edited as it stands.
    g.CheckConsistency();
    // Held here so that the recorder's entry can go back at the end, after the mask has been
    // checked without it.
    const GameObject::ComponentPair kept = g.GetComponentContainerInternal().back();
    g.GetComponentContainerInternal().pop_back();
    g.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(g.GetSupportedMessages() & answers, 0u);
    g.GetComponentContainerInternal().push_back(kept);
}

// A list as a load leaves it (entries and links held as IDs) is adopted without a repair, and the
// mask is computed anew from the components' answers and told to them.
TEST(GameObjectSupportedMessages, AdoptingALoadedListComputesTheMask) {
    using namespace ORVEX_FILE_ID;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Recorder& recorder = scene.AddRecorder(g);
    Transform& transform = *g.GetTransformPtr();
    recorder.supportedMessages = kHasOnAnimatorMove;
    // Turns both directions into IDs: the component's link to its game object and the entry's
    // reference to the component.
    for (GameObject::ComponentPair& pair : g.GetComponentContainerInternal()) {
        pair.component->SetGameObjectInstanceIDInternal(g.GetInstanceID());
        pair.component.SetInstanceID(pair.component.GetInstanceID());
    }
    LogCapture log;
    g.CheckConsistency();
    EXPECT_TRUE(log.Get().empty());
    // The recorder answers with the animator bit alone. The transform-changed bit comes from the
    // transform, because the recorder on the same object handles that message.
    EXPECT_EQ(g.GetSupportedMessages(), uint32_t(kHasOnAnimatorMove | kTransformChangedMessage));
    EXPECT_EQ(g.GetComponentPtrAtIndex(0), &transform);
    EXPECT_EQ(transform.GetGameObjectPtr(), &g);
    RecordedCalls().clear();
    // Moving the transform shows that the new mask reached it: exactly one message arrives.
    transform.SetLocalPosition(Vector3f(1, 0, 0));
    EXPECT_EQ(HookCalls("Message:OnTransformChanged").size(), 1u);
}

// A listed transform adds the transform-changed bit when the game object it names handles the
// message, wherever the handler sits in the list.
TEST(GameObjectSupportedMessages, TheTransformChangedBitFollowsTheTransformsOwnGameObject) {
    struct Case {
        const char* name;
        bool handlerHere;
        bool handlerFirst;
        bool listsOthersTransform;
        bool handlerOnOther;
        bool expected;
    };
    const Case cases[] = {
        {"no handler", false, false, false, false, false},
        {"handler after the transform", true, false, false, false, true},
        {"handler before the transform", true, true, false, false, true},
        {"another object's transform, handler here", true, false, true, false, false},
        {"another object's transform, handler there", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneBuilder scene;
        GameObject& g = scene.Make("G");
        GameObject& other = scene.Make("Other");
        if (c.handlerHere) scene.AddRecorder(g);
        if (c.handlerOnOther) scene.AddRecorder(other);
        Transform* own = g.GetTransformPtr();
        GameObject::Container& list = g.GetComponentContainerInternal();
        // This needs two entries, which holds because the case that sets handlerFirst also sets
        // handlerHere.
        if (c.handlerFirst) std::swap(list[0], list[1]);
        const size_t transformIndex = c.handlerFirst ? 1 : 0;
        // Makes g list the transform of the other object. That transform still names Other as its
        // game object, so a handler on Other decides the bit and a handler on g does not.
        if (c.listsOthersTransform) list[transformIndex].component = other.GetTransformPtr();
        g.RecomputeSupportedMessages();
        EXPECT_EQ((g.GetSupportedMessages() & kTransformChangedMessage) != 0, c.expected);
        // Puts g's own transform back, so that Other's transform is no longer listed by two game
        // objects when the scene ends.
        g.GetComponentContainerInternal()[transformIndex].component = own;
    }
}

TEST(GameObjectActivation, RecursiveActivationSetsEveryFlagInTheSubtree) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    GameObject& child = scene.Make("Child", &root);
    child.SetActive(false);
    root.SetActive(false);
    scene.AddRecorder(child);
    RecordedCalls().clear();
    // SetActive(true) on the root would leave the child inactive, since the child's own flag is
    // off. The recursive call sets that flag too.
    root.SetActiveRecursively(true);
    EXPECT_TRUE(child.IsSelfActive());
    EXPECT_TRUE(child.IsActive());
    // The component is awakened once, although the flags of both the root and the child change on
    // the way.
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls(":FinishLoad:"), (std::vector<std::string>{"Child:FinishLoad:8"}));
}

// The order in which a small tree's components hear that they wake, go inactive and are destroyed:
// children before their parent's components, siblings in order, a subtree switched off by its own
// flag left alone.
TEST(GameObjectActivation, ATreesComponentsAreCalledInHierarchyOrder) {
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    GameObject& a = scene.Make("A", &root);
    GameObject& a1 = scene.Make("A1", &a);
    GameObject& a2 = scene.Make("A2", &a);
    GameObject& a2x = scene.Make("A2x", &a2);
    GameObject& b = scene.Make("B", &root);
    for (GameObject* g : {&root, &a, &a1, &a2, &a2x, &b}) scene.AddRecorder(*g);
    // A2 goes off by its own flag and takes A2x with it before the recording starts. The first
    // three lines of the expected text therefore name neither. The recursive activation turns A2's
    // flag back on, and both appear from the fourth line on.
    a2.SetActive(false);
    RecordedCalls().clear();
    root.SetActive(false);
    root.SetActive(true);
    root.SetActiveRecursively(false);
    root.SetActiveRecursively(true);
    for (GameObject* g : {&root, &a, &a1, &a2, &a2x, &b})
        for (int i = 0; i < g->GetComponentCount(); ++i)
            if (g->GetComponentClassIDAtIndex(i) == kClassRecorder)
                static_cast<Recorder*>(g->GetComponentPtrAtIndex(i))->onWillDestroy = [](Recorder& r) {
                    RecordedCalls().push_back(std::string(r.GetName()) + ":WillDestroy");
                };
    // Destruction shows up as two passes. First the components are deactivated with the value 3,
    // children first; then the destroy hooks run from the root down, so Root comes before A and A
    // before A1.
    DestroyObjectHighLevel(&root);
    // The calls are joined into one string with a space after each, so the expected text ends in a
    // space too. Message entries are left out.
    std::string calls;
    for (const std::string& call : RecordedCalls())
        if (call.find(":Message:") == std::string::npos) calls += call + " ";
    EXPECT_EQ(calls,
              "A1:Deactivate:0 A:Deactivate:0 B:Deactivate:0 Root:Deactivate:0 "
              "A1:FinishLoad:8 A:FinishLoad:8 B:FinishLoad:8 Root:FinishLoad:8 "
              "A1:Deactivate:0 A:Deactivate:0 B:Deactivate:0 Root:Deactivate:0 "
              "A1:FinishLoad:8 A2x:FinishLoad:8 A2:FinishLoad:8 A:FinishLoad:8 B:FinishLoad:8 Root:FinishLoad:8 "
              "A1:Deactivate:3 A2x:Deactivate:3 A2:Deactivate:3 A:Deactivate:3 B:Deactivate:3 Root:Deactivate:3 "
              "Root:WillDestroy A:WillDestroy A1:WillDestroy A2:WillDestroy A2x:WillDestroy B:WillDestroy ");
}

// A chain far deeper than the stack could take in calls, one per level.
TEST(GameObjectActivation, AHundredThousandLevelsDeepHierarchyIsWorkedOutSwitchedAndDestroyed) {
    constexpr int kLevels = 100000;
    SceneBuilder scene;
    const std::vector<GameObject*> read = ORVEX_FILE_ID::ReadChain(scene, kLevels);
    // The deepest object is asked first, while no state in the chain has been worked out, so the
    // answer depends on the 99,999 parents above it.
    EXPECT_TRUE(read.back()->IsActive());
    EXPECT_TRUE(read[kLevels / 2]->IsActive());
    SceneBuilder::Unlink(read);
    const std::vector<GameObject*> chain = scene.MakeChain(kLevels);
    // One recorder at the very bottom is enough, because a change made at the root has to pass
    // through the whole chain to reach it.
    scene.AddRecorder(*chain.back());
    RecordedCalls().clear();
    chain.front()->SetActive(false);
    EXPECT_FALSE(chain.back()->IsActive());
    chain.front()->SetActive(true);
    EXPECT_TRUE(chain.back()->IsActive());
    chain.front()->SetActiveRecursively(false);
    EXPECT_FALSE(chain.back()->IsSelfActive());
    chain.front()->SetActiveRecursively(true);
    EXPECT_TRUE(chain.back()->IsActive());
    // Taken while the object is alive. After the destruction the pointer in the chain must not be
    // used, but the ID can still be looked up.
    const int deepest = chain.back()->GetInstanceID();
    DestroyObjectHighLevel(chain.front());
    EXPECT_EQ(Object::IDToPointer(deepest), nullptr);
    // SetActive and SetActiveRecursively each give one activation and one deactivation. The
    // destruction adds the third deactivation, the one with the value 3.
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls(":FinishLoad:").size(), 2u);
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls(":Deactivate:"),
              (std::vector<std::string>{"L:Deactivate:0", "L:Deactivate:0", "L:Deactivate:3"}));
}

// A chain far deeper than a walk per level allows (a damaged or forged scene), moved under other
// parents, is re-checked once per move: each level's own re-check walked all below it again, so a
// move took hours. Its objects still follow where it is moved.
TEST(GameObjectActivation, AHundredThousandLevelsDeepHierarchyMovesUnderOtherParentsInTime) {
    constexpr int kLevels = 100000;
    SceneBuilder scene;
    const std::vector<GameObject*> chain = scene.MakeChain(kLevels);
    GameObject& on = scene.Make("On");
    GameObject& off = scene.Make("Off");
    off.SetActive(false);
    scene.AddRecorder(*chain.back());
    RecordedCalls().clear();
    // The moves are made on the root of the chain alone; the links below it stay as they are.
    Transform& top = *chain.front()->GetTransformPtr();
    ASSERT_TRUE(top.SetParent(on.GetTransformPtr()));
    EXPECT_TRUE(chain.back()->IsActive());
    ASSERT_TRUE(top.SetParent(off.GetTransformPtr()));
    EXPECT_FALSE(chain.back()->IsActive());
    // A move within the same parent, so the chain remains inactive.
    top.SetAsFirstSibling();
    ASSERT_TRUE(top.SetParent(nullptr));
    EXPECT_TRUE(chain.back()->IsActive());
    // There are three changes of parent but one call of each kind. Going under On leaves the chain
    // active, going under Off deactivates it by inheritance, and becoming a root again awakens it.
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls(":Deactivate:"), std::vector<std::string>{"L:Deactivate:0"});
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls(":FinishLoad:"), std::vector<std::string>{"L:FinishLoad:8"});
    SceneBuilder::Unlink(chain);
}

TEST(GameObjectActivation, AWideTreeIsSwitchedAndDestroyedWhole) {
    constexpr int kChildren = 20000;
    SceneBuilder scene;
    GameObject& root = scene.Make("Root");
    std::vector<int> children;
    for (int i = 0; i < kChildren; ++i) {
        GameObject& child = scene.Make("C");
        LinkUnder(*child.GetTransformPtr(), *root.GetTransformPtr());
        scene.AddRecorder(child);
        // IDs are kept instead of pointers, since the children are looked up after they have been
        // destroyed.
        children.push_back(child.GetInstanceID());
    }
    RecordedCalls().clear();
    root.SetActive(false);
    root.SetActive(true);
    // With one recorder on each child, 20000 calls are expected; a child left out or told twice
    // would change the count.
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls("C:Deactivate:0").size(), size_t(kChildren));
    EXPECT_EQ(ORVEX_FILE_ID::HookCalls("C:FinishLoad:8").size(), size_t(kChildren));
    DestroyObjectHighLevel(&root);
    // ASSERT stops at the first child that is still alive, so a failure does not print a message
    // for each of the others.
    for (int id : children) ASSERT_EQ(Object::IDToPointer(id), nullptr);
}
