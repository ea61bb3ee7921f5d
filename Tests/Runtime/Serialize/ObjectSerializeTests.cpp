#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/IDCollectorFunctor.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

using namespace SerializeTest;

namespace { namespace ORVEX_FILE_ID {

// Destroys what a test made.
class Scene {
public:
    // Goes backwards so that a child goes before the parent made ahead of it, and a copy before
    // the source it was read from.
    ~Scene() {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) {
            // Looks each object up by ID because a test, or an earlier step of this loop, may
            // already have destroyed it; a stored pointer would then dangle.
            if (Object* object = Object::IDToPointer(*it)) DestroyObjectHighLevel(object, true);
        }
    }
    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
        m_Objects.push_back(gameObject->GetInstanceID());
        if (parent != nullptr) gameObject->GetTransformPtr()->SetParent(parent->GetTransformPtr(), 0);
        return *gameObject;
    }
    // The component is not recorded in m_Objects: its game object is, and the component is left to
    // go with it.
    Linker& AddLinker(GameObject& gameObject) {
        return *static_cast<Linker*>(AddComponent(gameObject, kClassLinker, nullptr, nullptr));
    }
    // The cast is unchecked, so T has to be the type that classID produces.
    template <class T>
    T& MakeObject(int classID) {
        Object* object = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
        m_Objects.push_back(object->GetInstanceID());
        return *static_cast<T*>(object);
    }

private:
    // Instance IDs in the order of creation.
    std::vector<int> m_Objects;
};

// Every object a remap transfer passes.
class NoteIDs : public GenerateIDFunctor {
public:
    int32_t RemapID(int32_t instanceID, uint32_t) override {
        // Zero is the null reference, so an empty list means that no set reference was passed.
        if (instanceID != 0) ids.push_back(instanceID);
        // Handing the ID back unchanged leaves the visited object's references as they were.
        return instanceID;
    }
    std::vector<int32_t> ids;
};

std::vector<uint8_t> Bytes(Object& object, uint32_t flags = 0) {
    dynamic_array<uint8_t> buffer(kMemSerialization);
    WriteObjectToBuffer(object, buffer, flags);
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

// Writes `source`, reads it into `target`, and expects `target` to write the same bytes.
void ExpectRoundTrip(Object& source, Object& target) {
    // Both objects must be of the same class. The bytes are compared instead of the fields, so one
    // helper serves every class; a field that the write leaves out goes unnoticed here, which is
    // why callers also check some values themselves.
    dynamic_array<uint8_t> buffer(kMemSerialization);
    WriteObjectToBuffer(source, buffer, 0);
    // Captured from here on, so that the check below sees what the read logs and not what the
    // write logs.
    OrvexTest::LogCapture log;
    ReadObjectFromBuffer(target, buffer, 0);
    EXPECT_TRUE(log.Get().empty()) << Object::GetClassName(&source);
    EXPECT_EQ(Bytes(target), std::vector<uint8_t>(buffer.begin(), buffer.end())) << Object::GetClassName(&source);

    TypeTree tree;
    BuildTypeTree(source, tree, 0);
    EXPECT_STREQ(tree.m_Type.c_str(), Object::GetClassName(&source).c_str());
    EXPECT_TRUE(TypeTreeMatchesBytes(tree, buffer.data(), buffer.size())) << Object::GetClassName(&source);
}

// A copy read with its links names the source's owner, components, children and father; it
// lets go of them before it is destroyed.
void Unlink(GameObject& gameObject) {
    // Empties the list without destroying the components, which still belong to the source object.
    gameObject.GetComponentContainerInternal().clear();
}
// Also takes a Linker. A Transform picks the overload below, which has the hierarchy links to drop
// as well.
void Unlink(Component& component) {
    component.SetGameObjectInternal(nullptr);
}
void Unlink(Transform& transform) {
    transform.GetChildrenInternal().clear();
    transform.SetParentInternal(nullptr);
    transform.SetGameObjectInternal(nullptr);
}

}}  // namespace ::ORVEX_FILE_ID

TEST(ObjectSerialize, EveryClassReadsBackWhatItWroteAndItsTypeTreeMatchesTheBytes) {
    using namespace ORVEX_FILE_ID;
    Scene scene;
    GameObject& root = scene.Make("Root");
    GameObject& child = scene.Make("Child", &root);
    child.GetTransformPtr()->SetLocalPosition(Vector3f(1, 2, 3));
    Linker& linker = scene.AddLinker(child);
    linker.m_Target = &root;
    // The second element is a null reference, so the round trip covers an array with both a set
    // and an empty entry.
    linker.m_Transforms = {root.GetTransformPtr(), PPtr<Transform>()};
    linker.m_Group.m_Label = "group";
    linker.m_Group.m_Members = {PPtr<Object>(&child)};
    linker.m_Count = 7;
    TestAsset& asset = scene.MakeObject<TestAsset>(kClassTestAsset);
    asset.SetName("Asset");
    asset.m_Values = {1.5f, -2.0f};
    asset.m_Strong = &root;

    // Produced bare, without the Transform that Make adds, so the components counted below come
    // from the read.
    GameObject& otherObject = scene.MakeObject<GameObject>(kClassGameObject);
    ExpectRoundTrip(child, otherObject);
    EXPECT_STREQ(otherObject.GetName(), "Child");
    // The Transform from CreateGameObject and the Linker.
    EXPECT_EQ(otherObject.GetComponentCount(), 2);
    // Has to happen before the Scene ends: the copy is destroyed ahead of child and would still
    // list child's own components.
    Unlink(otherObject);
    Transform& otherTransform = scene.MakeObject<Transform>(kClassTransform);
    ExpectRoundTrip(*child.GetTransformPtr(), otherTransform);
    EXPECT_EQ(otherTransform.GetLocalPosition().y, 2.0f);
    EXPECT_EQ(otherTransform.GetParent(), root.GetTransformPtr());
    Unlink(otherTransform);
    Linker& otherLinker = scene.MakeObject<Linker>(kClassLinker);
    ExpectRoundTrip(linker, otherLinker);
    EXPECT_EQ(otherLinker.m_Target.GetInstanceID(), root.GetInstanceID());
    EXPECT_EQ(otherLinker.m_Group.m_Members[0].GetInstanceID(), child.GetInstanceID());
    Unlink(otherLinker);
    TestAsset& otherAsset = scene.MakeObject<TestAsset>(kClassTestAsset);
    ExpectRoundTrip(asset, otherAsset);
    EXPECT_STREQ(otherAsset.GetName(), "Asset");
    EXPECT_EQ(otherAsset.m_Values, asset.m_Values);
}

TEST(ObjectSerialize, AGameObjectReadsBackALongComponentList) {
    using namespace ORVEX_FILE_ID;
    Scene scene;
    GameObject& source = scene.Make("Many");
    // With the Transform from Make, the source has 7 components.
    for (int i = 0; i < 6; ++i) source.AddComponentInternal(&scene.MakeObject<Component>(kClassComponent));
    GameObject& target = scene.MakeObject<GameObject>(kClassGameObject);
    ExpectRoundTrip(source, target);
    // Stops the test on a mismatch, since the loop below indexes both lists by the source's count.
    ASSERT_EQ(target.GetComponentCount(), source.GetComponentCount());
    for (int i = 0; i < source.GetComponentCount(); ++i)
        EXPECT_EQ(target.GetComponentPtrAtIndex(i), source.GetComponentPtrAtIndex(i)) << i;
    Unlink(target);
}

TEST(ObjectSerialize, SkippingTheOwnerLeavesOutTheGameObjectEverywhere) {
    using namespace ORVEX_FILE_ID;
    Scene scene;
    GameObject& gameObject = scene.Make("Owner");
    Linker& linker = scene.AddLinker(gameObject);
    // The owner is a single reference of two 32-bit words, so leaving it out shortens the data by
    // exactly 8 bytes.
    EXPECT_EQ(Bytes(linker, TransferSkipOwnerReference).size() + 8, Bytes(linker).size());
    TypeTree tree;
    BuildTypeTree(linker, tree, TransferSkipOwnerReference);
    EXPECT_EQ(FindByPath(tree, "m_GameObject"), nullptr);
    BuildTypeTree(linker, tree, 0);
    ASSERT_NE(FindByPath(tree, "m_GameObject"), nullptr);
    EXPECT_EQ(FindByPath(tree, "m_GameObject")->m_MetaFlag, 0x10041u);
    EXPECT_EQ(FindByPath(tree, "m_GameObject")->m_Type, "PPtr<GameObject>");

    // The linker's other references are unset, so the owner is the one ID that could be noted; an
    // empty list shows that the remap pass honours the flag too.
    NoteIDs noted;
    ReferenceRemapTransfer transfer(TransferSkipOwnerReference, false);
    transfer.SetGenerateIDFunctor(&noted);
    linker.VirtualRedirectTransfer(transfer);
    EXPECT_TRUE(noted.ids.empty());
}

TEST(ObjectSerialize, CopyingStateRefusesOtherClassesAndKeepsTheOwner) {
    using namespace ORVEX_FILE_ID;
    Scene scene;
    GameObject& a = scene.Make("A");
    GameObject& b = scene.Make("B");
    Linker& source = scene.AddLinker(a);
    Linker& destination = scene.AddLinker(b);
    source.m_Count = 11;
    source.m_Target = &b;

    OrvexTest::LogCapture log;
    TestAsset& asset = scene.MakeObject<TestAsset>(kClassTestAsset);
    // A Linker copied onto a TestAsset: one message is logged, and the empty m_AwakeModes below
    // shows that the refused target was not awakened.
    CopySerializedState(source, asset);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Source and Destination Types do not match");
    EXPECT_TRUE(asset.m_AwakeModes.empty());

    CopySerializedState(source, destination);
    EXPECT_EQ(destination.m_Count, 11);
    // The reference is copied as it stands, although b happens to be the destination's own owner.
    EXPECT_EQ(destination.m_Target.GetInstanceID(), b.GetInstanceID());
    // The source belongs to a, so a copy that carried the owner along would give a here.
    EXPECT_EQ(destination.GetGameObjectPtr(), &b);
}

TEST(ObjectSerialize, CollectingStrongReferencesVisitsACycleOnce) {
    using namespace ORVEX_FILE_ID;
    Scene scene;
    TestAsset& first = scene.MakeObject<TestAsset>(kClassTestAsset);
    TestAsset& second = scene.MakeObject<TestAsset>(kClassTestAsset);
    TestAsset& outside = scene.MakeObject<TestAsset>(kClassTestAsset);
    first.m_Strong = &second;
    second.m_Strong = &first;
    std::set<int32_t> ids;
    CollectReferencedIDs(first, ids);
    // The starting object is part of the result, and the link from second back to first ends the
    // walk instead of restarting it.
    EXPECT_EQ(ids, (std::set<int32_t>{first.GetInstanceID(), second.GetInstanceID()}));
    EXPECT_EQ(ids.count(outside.GetInstanceID()), 0u);

    // A game object reaches its components and its children's; a father is not a strong link.
    GameObject& root = scene.Make("Root");
    GameObject& child = scene.Make("Child", &root);
    ids.clear();
    // Starts at the child's Transform: its owner reference leads to child, while its father would
    // lead to root.
    CollectReferencedIDs(*child.GetTransformPtr(), ids);
    EXPECT_EQ(ids.count(root.GetInstanceID()), 0u);
    EXPECT_EQ(ids.count(child.GetInstanceID()), 1u);
}

namespace { namespace ORVEX_FILE_ID {

// A persistent manager that places every object at (file 1, path ID = instance ID / 2).
class FakeFiles : public IPersistentObjects {
public:
    bool IsObjectAvailable(int) override { return false; }
    Object* ReadObject(int) override { return nullptr; }
    Object* ReadObjectThreaded(int) override { return nullptr; }
    void MakeObjectUnpersistent(int, int) override {}
    // ID -40 becomes file 1, path -20, and 0 becomes file 0, path 0. The halving drops the
    // remainder, so just even IDs survive the way back.
    void InstanceIDToLocalIdentifier(int instanceID, LocalIdentifier& out) override {
        out.fileID = instanceID == 0 ? 0 : 1;
        out.pathID = instanceID / 2;
    }
    int LocalIdentifierToInstanceID(const LocalIdentifier& identifier) override {
        // A file ID other than 1 gives the null reference.
        return identifier.fileID == 1 ? identifier.pathID * 2 : 0;
    }
};

// Files whose one object's read destroys another object, as an awakening script may.
class DestroyingFiles : public FakeFiles {
public:
    Object* ReadObject(int) override {
        // The lookup gives null once the victim is gone, so a second load does nothing more.
        if (Object* victim = Object::IDToPointer(victimID)) Object::DestroySingleObject(victim);
        // The requested object stays unloaded, so its ID must not turn up among the collected
        // ones.
        return nullptr;
    }
    int victimID = 0;
};

}}  // namespace ::ORVEX_FILE_ID

// A reference whose load destroys an object already found, or the object being visited, leaves
// the gone object out of the walk: the walk read the freed object.
TEST(ObjectSerialize, CollectingStrongReferencesPassesObjectsTheirLoadsDestroy) {
    using namespace ORVEX_FILE_ID;
    // The test relies on no live object having this ID, so that following the reference has to go
    // through ReadObject.
    constexpr int kUnloaded = 4000;
    for (bool destroyVisited : {false, true}) {
        Scene scene;
        Linker& linker = scene.MakeObject<Linker>(kClassLinker);
        TestAsset& found = scene.MakeObject<TestAsset>(kClassTestAsset);
        TestAsset& target = scene.MakeObject<TestAsset>(kClassTestAsset);
        found.m_Strong = &target;
        linker.m_Target = &found;
        linker.m_Group.m_Members = {PPtr<Object>(kUnloaded), PPtr<Object>(&found)};
        DestroyingFiles files;
        // In the first pass found is destroyed before its own references are walked, so target is
        // not reached. In the second the linker goes instead, while found survives and still leads
        // to target.
        files.victimID = destroyVisited ? linker.GetInstanceID() : found.GetInstanceID();
        const int targetID = target.GetInstanceID();
        IPersistentObjects* previous = GetIPersistentObjects();
        SetIPersistentObjects(&files);
        std::set<int32_t> ids;
        CollectReferencedIDs(linker, ids);
        // The manager is a local of this pass and is gone before the Scene destroys its objects.
        SetIPersistentObjects(previous);
        EXPECT_EQ(ids.count(kUnloaded), 0u) << destroyVisited;
        EXPECT_EQ(ids.count(targetID), destroyVisited ? 1u : 0u) << destroyVisited;
    }
}

TEST(ObjectSerialize, ReferencesFromSerializedFilesGoThroughThePersistentManager) {
    using namespace ORVEX_FILE_ID;
    Scene scene;
    TestAsset& asset = scene.MakeObject<TestAsset>(kClassTestAsset);
    // No object stands behind this ID; the test needs just the number to be translated.
    asset.m_Strong = PPtr<Object>(-40);
    FakeFiles files;
    IPersistentObjects* previous = GetIPersistentObjects();
    SetIPersistentObjects(&files);
    const std::vector<uint8_t> bytes = Bytes(asset, TransferFromSerializedFile);
    // Keeps the subtraction below from wrapping around.
    ASSERT_GE(bytes.size(), 8u);
    int32_t words[2];
    // m_Strong is written last, so the final 8 bytes are its file ID and path ID: -40 / 2 = -20 in
    // file 1.
    std::memcpy(words, bytes.data() + bytes.size() - 8, 8);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], -20);

    TestAsset& copy = scene.MakeObject<TestAsset>(kClassTestAsset);
    dynamic_array<uint8_t> buffer(kMemSerialization);
    buffer.assign(bytes.data(), bytes.data() + bytes.size());
    ReadObjectFromBuffer(copy, buffer, TransferFromSerializedFile);
    // Restored after the read, which needs the fake manager to turn path -20 back into -40.
    SetIPersistentObjects(previous);
    EXPECT_EQ(copy.m_Strong.GetInstanceID(), -40);
}
