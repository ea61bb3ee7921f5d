/*
 * Clones objects and hierarchies and checks what the copies refer to, how they are named and
 * placed, and what happens when callbacks destroy objects midway. Scenes are built from game
 * objects carrying Linker components, whose references show whether an ID was remapped to the copy
 * or kept. CloneScene remembers what a test made by ID and destroys it at the end, so a clone has
 * to be tracked or destroyed by the test itself. Static hooks on the test classes inject
 * destruction during writing or awakening and must be reset afterwards. The last parts cover the
 * remap table and block writer by themselves.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/Serialize/TempRemapTable.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/DirectHierarchyLinks.h"

using namespace SerializeTest;

namespace { namespace ORVEX_FILE_ID {

// Destroys every root it was given, and the clones made from them.
class CloneScene {
public:
    // Goes backwards, so clones tracked last are destroyed first. IDs of objects the test has
    // already lost resolve to null and are passed over.
    ~CloneScene() {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) {
            Object* object = Object::IDToPointer(*it);
            if (object == nullptr) continue;
            if (object->IsDerivedFrom(kClassGameObject)) {
                Transform* transform = static_cast<GameObject*>(object)->GetTransformPtr();
                // A game object with a parent goes when its root is destroyed, so that root has to
                // be tracked too or the child would be left behind.
                if (transform != nullptr && transform->GetParent() != nullptr) continue;
            }
            DestroyObjectHighLevel(object, true);
        }
    }
    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
        Track(*gameObject);
        if (parent != nullptr) gameObject->GetTransformPtr()->SetParent(parent->GetTransformPtr(), 0);
        return *gameObject;
    }
    Linker& AddLinker(GameObject& gameObject) {
        return *static_cast<Linker*>(AddComponent(gameObject, kClassLinker, nullptr, nullptr));
    }
    // Keeps the ID and not the pointer, because a test may destroy the object before the scene
    // ends.
    void Track(Object& object) { m_Objects.push_back(object.GetInstanceID()); }

private:
    std::vector<int> m_Objects;
};

// Takes a clone of either kind, since CloneObject answers with a component when a component was
// cloned. The argument must be non-null and one of the two.
GameObject& GameObjectOf(Object* clone) {
    return clone->IsDerivedFrom(kClassGameObject) ? *static_cast<GameObject*>(clone)
                                                  : static_cast<Component*>(clone)->GetGameObject();
}

// A clone of the source during which the first linker written destroys the doomed object, as a
// script's serialization callback would; with the counts of game objects and linkers before it.
struct DoomedClone {
    Object* clone;
    int gameObjects;
    int linkers;
};

// Hands the target to the hook below, whose lambda captures nothing and so can reach it only
// through a static.
int s_Doomed;

// Returns the counts from just before the clone, so callers can work out how many objects it added
// or removed.
DoomedClone CloneDestroyingAtFirstWrite(Object& source, Object& doomed) {
    s_Doomed = doomed.GetInstanceID();
    Linker::s_WrittenHook = [](Linker&) {
        // The exchange clears the ID before destroying, so later linker writes, and any write set
        // off by the destruction, find nothing to destroy.
        if (Object* target = Object::IDToPointer(std::exchange(s_Doomed, 0))) DestroyObjectHighLevel(target, true);
    };
    // Members of a braced list are evaluated in order and before the next statement, so both
    // counts still include the doomed object.
    DoomedClone result{nullptr, Object::FindAllDerivedObjects(kClassGameObject, nullptr, false),
                       Object::FindAllDerivedObjects(kClassLinker, nullptr, false)};
    result.clone = CloneObject(source);
    // The hook is static and would otherwise fire in later clones.
    Linker::s_WrittenHook = nullptr;
    // A value other than zero would mean that no linker was written and the test had proved
    // nothing.
    EXPECT_EQ(s_Doomed, 0);
    return result;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(CloneObject, HierarchyCloneRemapsInternalReferencesAndKeepsOutsideOnes) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    GameObject& world = scene.Make("World");
    // The chain is World, Root, Arm, Hand, and Root is what gets cloned. World and Outside
    // therefore lie outside the copy, one above it and one beside it.
    GameObject& root = scene.Make("Root", &world);
    GameObject& arm = scene.Make("Arm", &root);
    GameObject& hand = scene.Make("Hand", &arm);
    GameObject& outside = scene.Make("Outside");
    Linker& linker = scene.AddLinker(arm);
    linker.m_Target = &hand;
    // Mixes an inner reference with two outer ones in a single list, so remapping has to decide
    // element by element.
    linker.m_Transforms = {hand.GetTransformPtr(), world.GetTransformPtr(), outside.GetTransformPtr()};
    linker.m_Group.m_Members = {PPtr<Object>(&root), PPtr<Object>(&outside)};

    Object* clone = CloneObject(root);
    ASSERT_NE(clone, nullptr);
    scene.Track(*clone);
    GameObject& rootClone = GameObjectOf(clone);
    EXPECT_NE(&rootClone, &root);
    // The suffix goes to the root of the clone alone; Arm keeps its name below.
    EXPECT_STREQ(rootClone.GetName(), "Root(Clone)");
    Transform* rootTransform = rootClone.GetTransformPtr();
    // The copy becomes a root of its own, although its source sits under World.
    EXPECT_EQ(rootTransform->GetParent(), nullptr);
    ASSERT_EQ(rootTransform->GetChildrenCount(), 1);
    Transform* armTransform = rootTransform->GetChild(0);
    EXPECT_EQ(armTransform->GetParent(), rootTransform);
    GameObject& armClone = armTransform->GetGameObject();
    EXPECT_STREQ(armClone.GetName(), "Arm");
    EXPECT_NE(&armClone, &arm);
    ASSERT_EQ(armTransform->GetChildrenCount(), 1);
    Transform* handTransform = armTransform->GetChild(0);

    ASSERT_EQ(armClone.GetComponentCount(), 2);
    // Index 0 is the Transform made with the game object, so the added linker is at 1.
    Linker* linkerClone = static_cast<Linker*>(armClone.GetComponentPtrAtIndex(1));
    ASSERT_EQ(linkerClone->GetClassID(), kClassLinker);
    EXPECT_EQ(linkerClone->GetGameObjectPtr(), &armClone);
    // The reference must name the cloned hand. Keeping the old ID would tie the copy to its
    // source.
    EXPECT_EQ(linkerClone->m_Target.GetInstanceID(), handTransform->GetGameObject().GetInstanceID());
    ASSERT_EQ(linkerClone->m_Transforms.size(), 3u);
    EXPECT_EQ(linkerClone->m_Transforms[0].GetInstanceID(), handTransform->GetInstanceID());
    EXPECT_EQ(linkerClone->m_Transforms[1].GetInstanceID(), world.GetTransformPtr()->GetInstanceID());
    EXPECT_EQ(linkerClone->m_Transforms[2].GetInstanceID(), outside.GetTransformPtr()->GetInstanceID());
    EXPECT_EQ(linkerClone->m_Group.m_Members[0].GetInstanceID(), rootClone.GetInstanceID());
    EXPECT_EQ(linkerClone->m_Group.m_Members[1].GetInstanceID(), outside.GetInstanceID());
    // The source is untouched.
    EXPECT_EQ(linker.m_Target.GetInstanceID(), hand.GetInstanceID());
    EXPECT_EQ(root.GetTransformPtr()->GetParent(), world.GetTransformPtr());
}

TEST(CloneObject, CloningAComponentReturnsItsCloneAndRenamesItsGameObject) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    GameObject& parent = scene.Make("Parent");
    GameObject& gameObject = scene.Make("Holder", &parent);
    Linker& linker = scene.AddLinker(gameObject);
    linker.m_Count = 3;
    // Set on the source so that the zero expected at the end proves the flags are not carried
    // over.
    gameObject.SetHideFlags(1);

    // Copies the whole game object that owns the linker, but the answer is the counterpart of the
    // linker itself.
    Object* clone = CloneObject(linker);
    ASSERT_NE(clone, nullptr);
    // Tracks the owner, because destroying the component alone would leave its game object in the
    // scene.
    scene.Track(GameObjectOf(clone));
    ASSERT_EQ(clone->GetClassID(), kClassLinker);
    EXPECT_EQ(static_cast<Linker*>(clone)->m_Count, 3);
    GameObject& cloneObject = GameObjectOf(clone);
    EXPECT_STREQ(cloneObject.GetName(), "Holder(Clone)");
    EXPECT_STREQ(gameObject.GetName(), "Holder");
    EXPECT_EQ(cloneObject.GetTransformPtr()->GetParent(), nullptr);
    EXPECT_EQ(cloneObject.GetHideFlags(), 0);
}

TEST(CloneObject, CloningAnAssetNamesAndAwakensTheCopy) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
    scene.Track(*asset);
    asset->SetName("Material");
    asset->m_Values = {4.0f};
    // A reference to itself has to point to the copy afterwards, which shows that the remapping
    // also covers a single asset.
    asset->m_Strong = asset;

    Object* clone = CloneObject(*asset);
    ASSERT_NE(clone, nullptr);
    scene.Track(*clone);
    TestAsset* copy = static_cast<TestAsset*>(clone);
    EXPECT_STREQ(copy->GetName(), "Material(Clone)");
    EXPECT_EQ(copy->m_Values, asset->m_Values);
    EXPECT_EQ(copy->m_Strong.GetInstanceID(), copy->GetInstanceID());
    // A single entry means that the copy awoke once, in the instantiate mode, and took over no
    // history from its source.
    EXPECT_EQ(copy->m_AwakeModes, std::vector<int>{kAwakeFromInstantiate});
}

// A copy whose own awakening destroys it (a script destroying itself in Awake) is answered as
// none by both ways of copying, never as the freed object.
TEST(CloneObject, ACopyDestroyedAsItAwakensIsAnsweredAsNone) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
    scene.Track(*asset);
    const int sourceID = asset->GetInstanceID();
    TestAsset::s_FinishLoadHook = [](TestAsset& awakened) {
        // Reads the last recorded mode, so the asset must have noted it before calling the hook.
        // Awakenings of other kinds are left alone.
        if (awakened.m_AwakeModes.back() == kAwakeFromInstantiate) Object::DestroySingleObject(&awakened);
    };
    EXPECT_EQ(CloneObject(*asset), nullptr);
    EXPECT_EQ(InstantiateObject(*asset, Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1)), nullptr);
    // Reset before the scene ends, so that no later test meets the hook.
    TestAsset::s_FinishLoadHook = nullptr;
    // Looks the source up by ID to prove that the hook destroyed the two copies and not the asset
    // they came from.
    EXPECT_EQ(Object::IDToPointer(sourceID), asset);
}

TEST(CloneObject, InstantiatePlacesTheCopyBeforeAwakening) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    GameObject& gameObject = scene.Make("Spawn");
    scene.AddLinker(gameObject);
    const Vector3f position(5, -1, 2);
    // The position has to be applied before the components wake. The linker notes where it stood
    // at that moment, so a late placement would leave something other than 5 and -1 in
    // m_AwakePosition.
    Object* clone = InstantiateObject(gameObject, position, Quaternionf(0, 0, 0, 1));
    ASSERT_NE(clone, nullptr);
    scene.Track(*clone);
    GameObject& cloneObject = GameObjectOf(clone);
    EXPECT_STREQ(cloneObject.GetName(), "Spawn(Clone)");
    const Vector3f placed = cloneObject.GetTransformPtr()->GetPosition();
    EXPECT_EQ(placed.x, 5.0f);
    Linker* linkerClone = static_cast<Linker*>(cloneObject.GetComponentPtrAtIndex(1));
    EXPECT_EQ(linkerClone->m_AwakePosition.x, 5.0f);
    EXPECT_EQ(linkerClone->m_AwakePosition.y, -1.0f);
}

// A chain far deeper than the stack could take in calls, one per level, its sources made parents
// first (their IDs fall down the chain) or children first (their IDs rise).
TEST(CloneObject, AHundredThousandLevelsDeepChainIsClonedWhole) {
    constexpr int kLevels = 100000;
    for (bool parentsFirst : {true, false}) {
        std::vector<GameObject*> chain(kLevels);
        for (int made = 0; made < kLevels; ++made) {
            // With children first, the object made at step 0 becomes level 99999 and the last one
            // made becomes level 0.
            const int level = parentsFirst ? made : kLevels - 1 - made;
            chain[size_t(level)] = CreateGameObject(("L" + std::to_string(level)).c_str(), "Transform", nullptr);
        }
        // Links run from the top down once every object exists, so both passes build the same
        // chain and differ only in how IDs follow the levels.
        for (int level = 1; level < kLevels; ++level)
            OrvexTest::LinkUnder(*chain[size_t(level)]->GetTransformPtr(), *chain[size_t(level) - 1]->GetTransformPtr());

        Object* clone = InstantiateObject(*chain[0], Vector3f(1, 0, 0), Quaternionf(0, 0, 0, 1));
        ASSERT_NE(clone, nullptr);
        GameObject& root = *static_cast<GameObject*>(clone);
        EXPECT_STREQ(root.GetName(), "L0(Clone)");
        Transform* parent = nullptr;
        Transform* transform = root.GetTransformPtr();
        int level = 0;
        // Walks down in a loop for the same reason that the clone must: a call per level would
        // exhaust the stack.
        for (; transform != nullptr; ++level) {
            GameObject& gameObject = transform->GetGameObject();
            EXPECT_NE(&gameObject, chain[size_t(level)]);
            // Reports a failure and leaves the loop at the first wrong level, instead of printing
            // up to 100000 messages.
            if (level > 0 && gameObject.GetName() != "L" + std::to_string(level)) {
                ADD_FAILURE() << "level " << level << " is named " << gameObject.GetName();
                break;
            }
            // A level must point back to the transform just visited and may have one child at
            // most.
            if (transform->GetParent() != parent || transform->GetChildrenCount() > 1) {
                ADD_FAILURE() << "level " << level << " is linked wrongly";
                break;
            }
            parent = transform;
            transform = transform->GetChildrenCount() == 1 ? transform->GetChild(0) : nullptr;
        }
        // Reached with the full count only when no level broke off the walk and none was missing.
        EXPECT_EQ(level, kLevels) << parentsFirst;
        EXPECT_TRUE(parent->GetHasChanged());
        // After the loop, parent is the deepest transform. The root was placed at x = 1 and the
        // levels below add no offset, so the bottom must stand at 1 too.
        EXPECT_EQ(parent->GetPosition().x, 1.0f);
        // Both chains go at the end of each pass, so the second one does not run on top of 200000
        // leftover objects.
        DestroyObjectHighLevel(&root, true);
        DestroyObjectHighLevel(chain[0], true);
    }
}

// Children lists of a file not checked yet may name a child twice or an ancestor again: each
// object is cloned once and the walk ends.
TEST(CloneObject, AHierarchyThatLeadsBackToAClonedObjectIsNotFollowedAgain) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    GameObject& root = scene.Make("Root");
    GameObject& child = scene.Make("Child");
    Transform& rootTransform = *root.GetTransformPtr();
    Transform& childTransform = *child.GetTransformPtr();
    OrvexTest::LinkUnder(childTransform, rootTransform);
    // Names the child a second time, and the next line lists the root under its own child. That
    // gives both a duplicate and a cycle.
    rootTransform.GetChildrenInternal().push_back(CachedRef<Transform>(&childTransform));
    childTransform.GetChildrenInternal().push_back(CachedRef<Transform>(&rootTransform));

    Object* clone = CloneObject(root);
    ASSERT_NE(clone, nullptr);
    Transform& rootClone = *GameObjectOf(clone).GetTransformPtr();
    // The duplicate entry collapses into one child, and the entry leading back to the root is
    // missing from the cloned child.
    ASSERT_EQ(rootClone.GetChildrenCount(), 1);
    Transform& childClone = *rootClone.GetChild(0);
    EXPECT_STREQ(childClone.GetGameObject().GetName(), "Child");
    EXPECT_EQ(childClone.GetParent(), &rootClone);
    EXPECT_EQ(childClone.GetChildrenCount(), 0);
    // Takes the malformed links apart before the scene's destructor runs, so that the teardown
    // meets two separate roots and not a cycle.
    OrvexTest::UnlinkDirectly(rootTransform);
    OrvexTest::UnlinkDirectly(childTransform);
    DestroyObjectHighLevel(clone, true);
}

TEST(TempRemapTable, KeepsPairsSortedAndTheFirstPairForASource) {
    TempRemapTable table;
    table.Insert(10, 100);
    table.Insert(-4, 40);
    // A second pair for source 10 is ignored, so 100 stays and 999 does not appear.
    table.Insert(10, 999);
    table.Insert(2, 20);
    std::vector<TempRemapTable::Pair> pairs(table.begin(), table.end());
    EXPECT_EQ(pairs, (std::vector<TempRemapTable::Pair>{{-4, 40}, {2, 20}, {10, 100}}));
    RemapFunctorTempRemapTable functor(table);
    EXPECT_EQ(functor.RemapID(2, 0), 20);
    // An ID without a pair comes back unchanged, which is what keeps references out of a cloned
    // hierarchy intact. Null stays null in the same way.
    EXPECT_EQ(functor.RemapID(3, 0), 3);
    EXPECT_EQ(functor.RemapID(0, 0), 0);
}

TEST(BlockMemoryCacheWriter, KeepsOneBlockPastTheLengthAndReusesBlocks) {
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    uint8_t* begin;
    uint8_t* end;
    for (size_t block = 0; block < 3; ++block) {
        writer.LockCacheBlock(block, &begin, &end);
        EXPECT_EQ(end - begin, 256);
        writer.UnlockCacheBlock(block);
    }
    // Kept to show later that shrinking holds on to the same memory for the first block.
    uint8_t* const first = writer.GetBlocks()[0];
    // 512 bytes fill two blocks of 256, and one more is kept past the length, giving three.
    EXPECT_TRUE(writer.CompleteWriting(512));
    EXPECT_EQ(writer.GetBlockCount(), 3u);
    EXPECT_EQ(writer.GetFileLength(), 512u);
    // 10 / 256 is 0, and the one block past it makes a single block. The other two are dropped.
    EXPECT_TRUE(writer.CompleteWriting(10));
    EXPECT_EQ(writer.GetBlockCount(), 1u);
    EXPECT_EQ(writer.GetBlocks()[0], first);
    EXPECT_EQ(writer.GetLockedBlocks(), 0);
    OrvexTest::LogCapture log;
    // The data lies in separate blocks, so there is no one address to give. The answer is null and
    // one message is logged.
    EXPECT_EQ(writer.GetAddressOfMemory(), nullptr);
    EXPECT_EQ(log.Get().size(), 1u);
}

// A script of the hierarchy that destroys another of its objects before that one is copied
// leaves no copy of it: the copy, made beforehand, held nothing of its source and stayed in the
// clone unnamed (a child game object) or as a component of no data.
TEST(CloneObject, AnObjectOfTheHierarchyDestroyedBeforeItIsCopiedLeavesNoStrayCopy) {
    using namespace ORVEX_FILE_ID;
    for (const bool doomedIsChild : {true, false}) {
        SCOPED_TRACE(doomedIsChild ? "child game object" : "component of the root");
        CloneScene scene;
        // Objects made at run time take falling IDs, and a clone copies in rising order: the
        // linker, made last, is copied first, before the doomed object and the root.
        GameObject& root = scene.Make("Root");
        // The cast gives both branches the common type Object&, so that either kind of object can
        // be doomed.
        Object& doomed = doomedIsChild ? static_cast<Object&>(scene.Make("Doomed", &root)) : scene.AddLinker(root);
        GameObject& kept = scene.Make("Kept", &root);
        scene.AddLinker(kept);
        // Writing the linker of Kept triggers the destruction, at a time when neither the doomed
        // object nor the root has been copied.
        const auto [clone, gameObjects, linkers] = CloneDestroyingAtFirstWrite(root, doomed);
        ASSERT_NE(clone, nullptr);
        scene.Track(*clone);
        GameObject& rootClone = GameObjectOf(clone);
        // Of the root's children only Kept may be left. An unnamed stray copy would make this two.
        ASSERT_EQ(rootClone.GetTransformPtr()->GetChildrenCount(), 1);
        EXPECT_STREQ(rootClone.GetTransformPtr()->GetChild(0)->GetGameObject().GetName(), "Kept");
        // The Transform alone remains: the root had no linker in the first case, and lost it in
        // the second.
        EXPECT_EQ(rootClone.GetComponentCount(), 1);
        // The doomed object is gone, and no copy of it was made: the rest is there twice.
        EXPECT_EQ(Object::FindAllDerivedObjects(kClassGameObject, nullptr, false), doomedIsChild ? gameObjects + 1 : gameObjects + 2);
        // With a doomed child there is one linker before and two after. With a doomed component
        // there are two before, one is destroyed and the other copied, so 2 * 2 - 2 = 2. The
        // doubling holds only while no linker exists outside this scene.
        EXPECT_EQ(Object::FindAllDerivedObjects(kClassLinker, nullptr, false), doomedIsChild ? linkers * 2 : linkers * 2 - 2);
    }
}

// A script that destroys the very component being cloned, before its turn, leaves no copy at all:
// the clone is answered as none, and the copy of the rest of its hierarchy stayed in the scene,
// woken, with nobody holding it.
TEST(CloneObject, AComponentDestroyedBeforeItIsCopiedLeavesNoCopyOfItsHierarchy) {
    using namespace ORVEX_FILE_ID;
    CloneScene scene;
    GameObject& root = scene.Make("Root");
    Linker& cloned = scene.AddLinker(root);
    // Made after the cloned component, the child's linker is copied first.
    GameObject& child = scene.Make("Child", &root);
    scene.AddLinker(child);
    // Passes the component as both the source and the object to destroy, so it vanishes while the
    // child's linker is being written.
    const auto [clone, gameObjects, linkers] = CloneDestroyingAtFirstWrite(cloned, cloned);
    EXPECT_EQ(clone, nullptr);
    // Root and child survive and the partly made copy is gone, so the number of game objects is
    // what it was before.
    EXPECT_EQ(Object::FindAllDerivedObjects(kClassGameObject, nullptr, false), gameObjects);
    // One fewer is the cloned component itself; the copy of the child's linker must not remain
    // either.
    EXPECT_EQ(Object::FindAllDerivedObjects(kClassLinker, nullptr, false), linkers - 1);
}
