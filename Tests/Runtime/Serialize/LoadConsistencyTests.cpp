// What a file holds is repaired on every real load, before anything is finished: a game object
// that does not list its component, transforms whose parents form a cycle, and settings
// managers with out-of-range values, read through the persistent manager as a level loads
// them and as a single object is read on the main thread.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/LevelFileLoading.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

const char* const kLevel = "level1";
const char* const kManagers = "mainData";
const char* const kMissingComponentLine = "CheckConsistency: GameObject does not reference component Linker. Fixing.";
const char* const kCycleLine = "CheckConsistency: Transform is its own ancestor; detached it from its parent";

// Path IDs in the level file.
enum : int { kOwner = 1, kOwnerTransform, kUnlisted, kFirst, kFirstTransform, kSecond, kSecondTransform };
// Path IDs in the level file whose child lists form a cycle; the child comes first, so that its
// check loads the parent, whose finishing step meets the child's unchecked list.
enum : int { kChildOwner = 1, kChildTransform, kParentOwner, kParentTransform };
// Path IDs in the level file whose links name objects of other classes.
enum : int { kHolder = 1, kHolderTransform, kHeld, kHeldTransform };
// Path IDs in the level file of a list whose later entries need repair.
enum : int { kLister = 1, kListerTransform, kOther, kOtherTransform, kStray, kMisfiled };
// Path IDs in the level file whose game object lists only a Linker, stored under the transform's
// class ID.
enum : int { kPoser = 1, kPosingLinker };

bool Lists(GameObject& gameObject, Component* component) {
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        if (gameObject.GetComponentPtrAtIndex(i) == component) return true;
    return false;
}

class LoadConsistencyTest : public testing::Test {
protected:
    void SetUp() override {
        CreatePersistentManager();
        for (const char* name : {kLevel, kManagers}) GetPersistentManager().SetPathRedirect(name, m_Folder.Join(name));
    }
    void TearDown() override {
        dynamic_array<Object*> gameObjects(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassGameObject, &gameObjects, false);
        dynamic_array<int> ids(kMemTempAlloc);
        for (Object* gameObject : gameObjects) ids.push_back(gameObject->GetInstanceID());
        for (int id : ids)
            if (Object* gameObject = Object::IDToPointer(id)) DestroyObjectHighLevel(gameObject);
        for (int id : m_Loaded)
            if (Object* object = Object::IDToPointer(id)) Object::DestroySingleObject(object);
        DestroyPersistentManager();
    }

    // "Owner" lists only its transform, though its Linker names it; the transforms of "First" and
    // "Second" are each other's parent and child. With `onCycle` the Linker names "First", and
    // `linkerOnCycle` false puts a plain component in its place.
    void WriteBrokenLevel(bool onCycle = false, bool linkerOnCycle = false) {
        GameObject* owner = CreateGameObject("Owner", "Transform", nullptr);
        auto* unlisted = static_cast<Component*>(Object::Produce(onCycle && !linkerOnCycle ? kClassComponent : kClassLinker, 0,
                                                                 kMemBaseObject, kCreateDefault));
        GameObject* first = CreateGameObject("First", "Transform", nullptr);
        GameObject* second = CreateGameObject("Second", "Transform", nullptr);
        unlisted->SetGameObjectInternal(onCycle ? first : owner);
        Transform* a = first->GetTransformPtr();
        Transform* b = second->GetTransformPtr();
        a->SetParent(b);
        b->SetParentInternal(a);
        a->GetChildrenInternal().push_back(CachedRef<Transform>(b));

        BuildObjectTable table;
        const std::pair<Object*, int> placed[] = {
            {owner, kOwner}, {owner->GetTransformPtr(), kOwnerTransform}, {unlisted, kUnlisted}, {first, kFirst},
            {a, kFirstTransform}, {second, kSecond}, {b, kSecondTransform}};
        for (const auto& [object, pathID] : placed) ASSERT_TRUE(table.Assign(*object, kLevel, pathID));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));

        // Undo the cycle so that the originals can go.
        b->SetParentInternal(nullptr);
        a->GetChildrenInternal().clear();
        Object::DestroySingleObject(unlisted);
        for (GameObject* gameObject : {owner, first, second}) DestroyObjectHighLevel(gameObject);
    }

    // "Child"'s transform has "Parent"'s as its parent, which lists it, and lists "Parent"'s as its
    // own child, whose parent link is empty. Unless `parentListed`, "Parent" does not list its
    // transform, whose check then adds it and finishes it before the child's list is checked.
    void WriteLevelWithChildListCycle(bool parentListed) {
        GameObject* childOwner = CreateGameObject("Child", "Transform", nullptr);
        GameObject* parentOwner = CreateGameObject("Parent", "Transform", nullptr);
        Transform* child = childOwner->GetTransformPtr();
        Transform* parent = parentOwner->GetTransformPtr();
        child->SetParent(parent);
        child->GetChildrenInternal().push_back(CachedRef<Transform>(parent));
        GameObject::Container& parentList = parentOwner->GetComponentContainerInternal();
        const GameObject::Container listed = parentList;
        if (!parentListed) parentList.clear();

        BuildObjectTable table;
        const std::pair<Object*, int> placed[] = {{childOwner, kChildOwner},
                                                  {child, kChildTransform},
                                                  {parentOwner, kParentOwner},
                                                  {parent, kParentTransform}};
        for (const auto& [object, pathID] : placed) ASSERT_TRUE(table.Assign(*object, kLevel, pathID));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));

        parentList = listed;
        child->GetChildrenInternal().clear();
        for (GameObject* gameObject : {childOwner, parentOwner}) DestroyObjectHighLevel(gameObject);
    }

    // "Holder"'s transform lists "Held"'s as its child, whose parent link names "Holder" itself, a
    // game object, and whose game-object link names "Holder"'s transform.
    void WriteLevelWithLinksToOtherClasses() {
        GameObject* holder = CreateGameObject("Holder", "Transform", nullptr);
        GameObject* held = CreateGameObject("Held", "Transform", nullptr);
        Transform* holderTransform = holder->GetTransformPtr();
        Transform* heldTransform = held->GetTransformPtr();
        holderTransform->GetChildrenInternal().push_back(CachedRef<Transform>(heldTransform));
        heldTransform->GetFatherInternal().SetInstanceID(holder->GetInstanceID());

        BuildObjectTable table;
        const std::pair<Object*, int> placed[] = {{holder, kHolder}, {holderTransform, kHolderTransform},
                                                  {held, kHeld}, {heldTransform, kHeldTransform}};
        for (const auto& [object, pathID] : placed) ASSERT_TRUE(table.Assign(*object, kLevel, pathID));
        // After the table names the objects: naming a component resolves its link.
        heldTransform->SetGameObjectInstanceIDInternal(holderTransform->GetInstanceID());
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));

        holderTransform->GetChildrenInternal().clear();
        heldTransform->SetParentInternal(nullptr);
        heldTransform->SetGameObjectInternal(held);
        for (GameObject* gameObject : {holder, held}) DestroyObjectHighLevel(gameObject);
    }

    // "Lister" lists its transform, then a Linker that names "Other", then a Linker stored under
    // the mesh filter's class ID.
    void WriteLevelWithBadLaterEntries() {
        GameObject* lister = CreateGameObject("Lister", "Transform", nullptr);
        GameObject* other = CreateGameObject("Other", "Transform", nullptr);
        auto* stray = static_cast<Linker*>(Object::Produce(kClassLinker, 0, kMemBaseObject, kCreateDefault));
        auto* misfiled = static_cast<Linker*>(Object::Produce(kClassLinker, 0, kMemBaseObject, kCreateDefault));
        stray->SetGameObjectInternal(other);
        misfiled->SetGameObjectInternal(lister);
        GameObject::Container& list = lister->GetComponentContainerInternal();
        list.push_back(GameObject::ComponentPair{kClassLinker, CachedRef<Component>(stray)});
        list.push_back(GameObject::ComponentPair{kClassMeshFilter, CachedRef<Component>(misfiled)});

        BuildObjectTable table;
        const std::pair<Object*, int> placed[] = {{lister, kLister},   {lister->GetTransformPtr(), kListerTransform},
                                                  {other, kOther},     {other->GetTransformPtr(), kOtherTransform},
                                                  {stray, kStray},     {misfiled, kMisfiled}};
        for (const auto& [object, pathID] : placed) ASSERT_TRUE(table.Assign(*object, kLevel, pathID));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));

        list.resize(1);
        for (Linker* linker : {stray, misfiled}) {
            linker->SetGameObjectInternal(nullptr);
            Object::DestroySingleObject(linker);
        }
        for (GameObject* gameObject : {lister, other}) DestroyObjectHighLevel(gameObject);
    }

    void WriteLevelWithLinkerStoredAsTransform() {
        GameObject* poser = CreateGameObject("Poser", "Transform", nullptr);
        auto* linker = static_cast<Linker*>(Object::Produce(kClassLinker, 0, kMemBaseObject, kCreateDefault));
        linker->SetGameObjectInternal(poser);
        GameObject::Container& list = poser->GetComponentContainerInternal();
        Component* transform = list[0].component.Get();
        list[0].component = linker;

        BuildObjectTable table;
        ASSERT_TRUE(table.Assign(*poser, kLevel, kPoser));
        ASSERT_TRUE(table.Assign(*linker, kLevel, kPosingLinker));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));

        list[0].component = transform;
        linker->SetGameObjectInternal(nullptr);
        Object::DestroySingleObject(linker);
        DestroyObjectHighLevel(poser);
    }

    // The objects of the level file read on the loading thread, then handed over as a level load
    // hands them to the main thread.
    std::map<int, int> LoadLevelFile(std::vector<int> pathIDs = {kOwner, kOwnerTransform, kUnlisted, kFirst,
                                                                 kFirstTransform, kSecond, kSecondTransform}) {
        return OrvexTest::LoadAsLevel(kLevel, std::move(pathIDs));
    }

    template <class T>
    T* Get(int instanceID) {
        return static_cast<T*>(Object::IDToPointer(instanceID));
    }
    Object* LoadFromFile(const char* file, int pathID) {
        Object* object = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(file, pathID));
        if (object != nullptr) m_Loaded.push_back(object->GetInstanceID());
        return object;
    }
    // The broken level with its unlisted component on "First", loaded: the component is listed,
    // its message and the cycle's are logged once, and one of the two transforms is a root.
    void ExpectTheComponentOnTheCycleAttachedAndTheCycleCutOnce(bool linker, const char* missingLine) {
        WriteBrokenLevel(true, linker);
        m_Log.Clear();
        const std::map<int, int> ids = LoadLevelFile();

        auto* first = Get<GameObject>(ids.at(kFirst));
        auto* unlisted = Get<Component>(ids.at(kUnlisted));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(unlisted, nullptr);
        EXPECT_TRUE(Lists(*first, unlisted));
        EXPECT_EQ(Count(missingLine), 1);
        EXPECT_EQ(Count(kCycleLine), 1);
        auto* a = Get<Transform>(ids.at(kFirstTransform));
        auto* b = Get<Transform>(ids.at(kSecondTransform));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ((a->GetParent() == nullptr) + (b->GetParent() == nullptr), 1);
    }

    int Count(const std::string& text) const {
        int count = 0;
        for (const auto& message : m_Log.Get()) count += message.message.find(text) != std::string::npos;
        return count;
    }

    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::LogCapture m_Log;
    std::vector<int> m_Loaded;
};

TEST_F(LoadConsistencyTest, ALevelLoadAttachesTheUnlistedComponentAndBreaksTheParentCycle) {
    WriteBrokenLevel();
    m_Log.Clear();
    const std::map<int, int> ids = LoadLevelFile();

    auto* owner = Get<GameObject>(ids.at(kOwner));
    auto* unlisted = Get<Linker>(ids.at(kUnlisted));
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(unlisted, nullptr);
    EXPECT_TRUE(Lists(*owner, unlisted));
    EXPECT_EQ(owner->GetComponentCount(), 2);
    EXPECT_EQ(Count(kMissingComponentLine), 1);

    auto* a = Get<Transform>(ids.at(kFirstTransform));
    auto* b = Get<Transform>(ids.at(kSecondTransform));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Count(kCycleLine), 1);
    // Exactly one link is cut, and what stays is a consistent two-level hierarchy.
    EXPECT_EQ((a->GetParent() == nullptr) + (b->GetParent() == nullptr), 1);
    Transform* root = a->GetParent() == nullptr ? a : b;
    Transform* child = root == a ? b : a;
    EXPECT_EQ(child->GetParent(), root);
    ASSERT_EQ(root->GetChildrenCount(), 1);
    EXPECT_EQ(root->GetChild(0), child);
    EXPECT_EQ(child->GetChildrenCount(), 0);
    EXPECT_EQ(child->GetDepth(), 1);
    // Walks over the repaired hierarchy end.
    child->SendTransformChanged(kChangePosition);
    EXPECT_TRUE(std::isfinite(child->GetPosition().x));
}

// The component is attached while the parent links are still unchecked: the activity walk from
// its game object up the looping parents must end, and the cycle is then cut as before.
TEST_F(LoadConsistencyTest, AComponentAttachedToAGameObjectOnAParentCycleLoads) {
    ExpectTheComponentOnTheCycleAttachedAndTheCycleCutOnce(false,
                                                           "CheckConsistency: GameObject does not reference component Component. Fixing.");
}

// The Linker's finishing step walks up its transform's parents, which still loop when the missing
// component is attached: the loop is cut first, once.
TEST_F(LoadConsistencyTest, AComponentWhoseFinishingWalksUpAParentCycleIsAttachedAfterTheCycleIsCut) {
    ExpectTheComponentOnTheCycleAttachedAndTheCycleCutOnce(true, kMissingComponentLine);
}

// Entries after sound ones are repaired as in any list, each with its message in list order.
TEST_F(LoadConsistencyTest, ALevelLoadRepairsEntriesThatFollowSoundOnes) {
    WriteLevelWithBadLaterEntries();
    m_Log.Clear();
    const std::map<int, int> ids = LoadLevelFile({kLister, kListerTransform, kOther, kOtherTransform, kStray, kMisfiled});

    auto* lister = Get<GameObject>(ids.at(kLister));
    auto* misfiled = Get<Linker>(ids.at(kMisfiled));
    ASSERT_NE(lister, nullptr);
    ASSERT_NE(misfiled, nullptr);
    ASSERT_EQ(lister->GetComponentCount(), 2);
    EXPECT_EQ(lister->GetComponentPtrAtIndex(0), Get<Transform>(ids.at(kListerTransform)));
    EXPECT_EQ(lister->GetComponentPtrAtIndex(1), misfiled);
    EXPECT_EQ(lister->GetComponentClassIDAtIndex(1), kClassLinker);
    EXPECT_EQ(misfiled->GetGameObjectPtr(), lister);
    EXPECT_FALSE(Lists(*lister, Get<Linker>(ids.at(kStray))));
    ASSERT_GE(m_Log.Get().size(), 2u);
    EXPECT_EQ(m_Log.Get()[0].message, "Failed to load component (Linker)! Removing it!");
    EXPECT_EQ(m_Log.Get()[1].message,
              "Component class ID " + std::to_string(kClassMeshFilter) + " does not match its class Linker. Fixing!");
}

// The Linker's finishing step asks its game object for the transform while the entry naming the
// Linker still stores the transform's class ID: it gets none, and the check then fixes the entry
// and adds a transform.
TEST_F(LoadConsistencyTest, AComponentStoredUnderTheTransformsClassIDIsNoTransformWhileItFinishes) {
    for (const bool asLevel : {false, true}) {
        SCOPED_TRACE(asLevel ? "level load" : "main-thread read");
        WriteLevelWithLinkerStoredAsTransform();
        m_Log.Clear();
        GameObject* poser = nullptr;
        if (asLevel)
            poser = Get<GameObject>(LoadLevelFile({kPoser, kPosingLinker}).at(kPoser));
        else
            poser = static_cast<GameObject*>(LoadFromFile(kLevel, kPoser));
        ASSERT_NE(poser, nullptr);
        ASSERT_EQ(poser->GetComponentCount(), 2);
        auto* linker = static_cast<Linker*>(poser->GetComponentPtrAtIndex(0));
        EXPECT_EQ(poser->GetComponentClassIDAtIndex(0), kClassLinker);
        EXPECT_EQ(linker->GetGameObjectPtr(), poser);
        EXPECT_EQ(linker->m_AwakePosition, Vector3f(0, 0, 0));
        ASSERT_NE(poser->GetTransformPtr(), nullptr);
        EXPECT_EQ(poser->GetTransformPtr()->GetClassIDFromFlags(), kClassTransform);
        EXPECT_EQ(Count("Component class ID " + std::to_string(kClassTransform) + " does not match its class Linker. Fixing!"), 1);
        EXPECT_EQ(Count("Transform component could not be found on game object. Adding one!"), 1);
        DestroyObjectHighLevel(poser);
        GetPersistentManager().UnloadFile(kLevel);
    }
}

// The parent's finishing step runs while the child is still being checked: its walk must end, and
// the child's check then drops the entry that names the parent.
TEST_F(LoadConsistencyTest, AChildListNamingTheParentLoadsWithTheConsistencyMessage) {
    for (const auto& [parentListed, asLevel] : {std::pair{true, false}, std::pair{true, true}, std::pair{false, false},
                                                std::pair{false, true}}) {
        SCOPED_TRACE(std::string(asLevel ? "level load" : "main-thread read") + (parentListed ? "" : ", parent unlisted"));
        WriteLevelWithChildListCycle(parentListed);
        m_Log.Clear();
        Transform* child = nullptr;
        if (asLevel) {
            const std::map<int, int> ids =
                LoadLevelFile({kChildOwner, kChildTransform, kParentOwner, kParentTransform});
            child = Get<Transform>(ids.at(kChildTransform));
        } else {
            child = static_cast<Transform*>(LoadFromFile(kLevel, kChildTransform));
        }
        ASSERT_NE(child, nullptr);
        Transform* parent = child->GetParent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->GetParent(), nullptr);
        ASSERT_EQ(parent->GetChildrenCount(), 1);
        EXPECT_EQ(parent->GetChild(0), child);
        EXPECT_EQ(child->GetChildrenCount(), 0);
        EXPECT_TRUE(child->GetHasChanged());
        EXPECT_EQ(Count("CheckConsistency: Transform child has another parent"), 1);
        parent->SendTransformChanged(kChangePosition);

        for (Transform* transform : {child, parent}) {
            const int id = transform->GetGameObjectPtr()->GetInstanceID();
            DestroyObjectHighLevel(Get<GameObject>(id));
        }
        GetPersistentManager().UnloadFile(kLevel);
    }
}

// A link that names an object of another class is broken: it is repaired with the message of a
// broken link and never taken for an object of its own class.
TEST_F(LoadConsistencyTest, LinksNamingObjectsOfAnotherClassAreRepairedAsBroken) {
    WriteLevelWithLinksToOtherClasses();
    m_Log.Clear();
    const std::map<int, int> ids = LoadLevelFile({kHolder, kHolderTransform, kHeld, kHeldTransform});
    auto* held = Get<GameObject>(ids.at(kHeld));
    auto* holderTransform = Get<Transform>(ids.at(kHolderTransform));
    auto* heldTransform = Get<Transform>(ids.at(kHeldTransform));
    ASSERT_NE(held, nullptr);
    ASSERT_NE(holderTransform, nullptr);
    ASSERT_NE(heldTransform, nullptr);
    EXPECT_EQ(heldTransform->GetParent(), nullptr);
    EXPECT_EQ(holderTransform->GetChildrenCount(), 0);
    EXPECT_EQ(Count("CheckConsistency: Transform child has another parent"), 1);
    EXPECT_EQ(heldTransform->GetGameObjectPtr(), held);
    EXPECT_EQ(held->GetTransformPtr(), heldTransform);
    EXPECT_EQ(Count("Component (Transform) has a broken GameObject reference. Fixing!"), 1);
    holderTransform->SendTransformChanged(kChangePosition);
    heldTransform->SendTransformChanged(kChangePosition);
}

TEST_F(LoadConsistencyTest, AMainThreadReadOfTheComponentAttachesItToItsGameObject) {
    WriteBrokenLevel();
    m_Log.Clear();
    auto* unlisted = static_cast<Linker*>(LoadFromFile(kLevel, kUnlisted));
    ASSERT_NE(unlisted, nullptr);
    GameObject* owner = unlisted->GetGameObjectPtr();
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(Lists(*owner, unlisted));
    EXPECT_EQ(Count(kMissingComponentLine), 1);
    // The file is repaired in memory only: reading the owner again finds nothing more to fix.
    EXPECT_EQ(LoadFromFile(kLevel, kOwner), owner);
    EXPECT_EQ(Count(kMissingComponentLine), 1);
}

TEST_F(LoadConsistencyTest, SettingsManagersReadFromTheManagersFileAreClamped) {
    auto* time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemBaseObject, kCreateDefault));
    time->SetFixedDeltaTime(std::numeric_limits<float>::quiet_NaN());
    time->SetMaximumTimestep(0.001f);
    auto* player = static_cast<PlayerSettings*>(Object::Produce(kClassPlayerSettings, 0, kMemBaseObject, kCreateDefault));
    player->SetRenderingPath(7);
    player->SetActiveColorSpaceSetting(-3);
    auto* quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemBaseObject, kCreateDefault));
    quality->Reset();
    quality->GetLevels()[0].antiAliasing = 3;
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*time, kManagers, 1));
    ASSERT_TRUE(table.Assign(*player, kManagers, 2));
    ASSERT_TRUE(table.Assign(*quality, kManagers, 3));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kManagers, m_Folder.Path()));
    for (Object* object : {static_cast<Object*>(time), static_cast<Object*>(player), static_cast<Object*>(quality)})
        Object::DestroySingleObject(object);

    auto* loadedTime = static_cast<TimeManager*>(LoadFromFile(kManagers, 1));
    ASSERT_NE(loadedTime, nullptr);
    EXPECT_FLOAT_EQ(loadedTime->GetFixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(loadedTime->GetMaximumTimestep(), 0.02f);
    // FinishLoad already saw the repaired step.
    EXPECT_FLOAT_EQ(loadedTime->GetFixedTimeRecord().invDeltaTime, 50.0f);
    auto* loadedPlayer = static_cast<PlayerSettings*>(LoadFromFile(kManagers, 2));
    ASSERT_NE(loadedPlayer, nullptr);
    EXPECT_EQ(loadedPlayer->GetRenderingPath(), 2);
    EXPECT_EQ(loadedPlayer->GetActiveColorSpaceSetting(), 0);
    auto* loadedQuality = static_cast<QualitySettings*>(LoadFromFile(kManagers, 3));
    ASSERT_NE(loadedQuality, nullptr);
    EXPECT_EQ(loadedQuality->GetLevels()[0].antiAliasing, 2);
}

}}  // namespace ::ORVEX_FILE_ID
