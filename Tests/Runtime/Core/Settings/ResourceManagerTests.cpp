/*
 * Checks two resource lookups: a ResourceManager that finds objects by path and preloads their
 * dependencies, and a BuiltinResourceManager that answers from a fixed table of names and classes.
 * The first gets its data by deserializing bytes written from ResourceData, so the tests control
 * key order, duplicates and capitals exactly. Preloading is observed through RecordingFiles, which
 * replaces the persistent objects interface for its lifetime and loads nothing. The builtin tests
 * need a persistent manager first and then InitializeBuiltinResources, and they tell a silent miss
 * from a reported one by the captured log.
 */
#include "Runtime/Core/Settings/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

// The manager's serialized form, as a file holds it.
struct ResourceData {
    // A vector of pairs, not a map, because the tests need repeated keys and an order of their
    // choosing in the bytes.
    std::vector<std::pair<std::string, PPtr<Object>>> container;
    std::vector<ResourceManager_Dependency> dependencies;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(container, "m_Container");
        transfer.Transfer(dependencies, "m_DependentAssets");
    }
};

ResourceManager_Dependency Dependency(int object, std::vector<int> dependencies) {
    ResourceManager_Dependency entry;
    entry.m_Object.SetInstanceID(object);
    for (int id : dependencies) entry.m_Dependencies.emplace_back(id);
    return entry;
}

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        manager = static_cast<ResourceManager*>(Object::Produce(kClassResourceManager, 0, kMemManager, kCreateDefault));
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        Object::DestroySingleObject(manager);
        for (Object* object : made) Object::DestroySingleObject(object);
    }

    void Load(ResourceData& data) { ReadObjectFromBuffer(*manager, SerializeTest::WriteToBytes(data), 0); }
    // A live object, so that resolving its ID needs no file.
    int Make() {
        made.push_back(Object::Produce(kClassTransform, 0, kMemBaseObject, kCreateDefault));
        return made.back()->GetInstanceID();
    }
    // Reads only the IDs out of the returned range and never resolves a pointer, so the made-up
    // IDs in the tests cause no load. The order is that of the range, which is what the duplicate
    // key check relies on.
    std::vector<int> Paths(const std::string& path) {
        std::vector<int> ids;
        ResourceManager::Range range = manager->GetResourcesWithPath(path);
        for (auto it = range.first; it != range.second; ++it) ids.push_back(it->second.GetInstanceID());
        return ids;
    }

    ResourceManager* manager = nullptr;
    std::vector<Object*> made;
};

TEST_F(ResourceManagerTest, PathsAreFoundLowerCasedWithEqualKeysInFileOrder) {
    ResourceData data;
    data.container = {{"prefabs/enemy", PPtr<Object>(2)}, {"Prefabs/Boss", PPtr<Object>(4)},
                      {"prefabs/enemy", PPtr<Object>(6)}, {"prefabs", PPtr<Object>(8)}};
    Load(data);
    // The query is lower-cased but the stored keys are not. "Prefabs/Enemy" therefore matches both
    // "prefabs/enemy" entries, 2 before 6 as in the file, while the stored "Prefabs/Boss" can't be
    // reached by any spelling.
    EXPECT_EQ(Paths("Prefabs/Enemy"), (std::vector<int>{2, 6}));
    EXPECT_TRUE(Paths("Prefabs/Boss").empty());  // a key with capitals is never found
    EXPECT_EQ(Paths("PREFABS"), (std::vector<int>{8}));
    EXPECT_TRUE(Paths("prefabs/e").empty());
}

TEST_F(ResourceManagerTest, RoundTripsAndSortsTheDependencies) {
    ResourceData data;
    data.container = {{"b", PPtr<Object>(10)}, {"a", PPtr<Object>(12)}};
    // Records go in as 30, 20 and must come out as 20, 30, sorted by the ID of their object. The
    // list inside a record keeps its order, so the last dependency of 30 is still 2.
    data.dependencies = {Dependency(30, {1, 2}), Dependency(20, {3})};
    Load(data);
    ASSERT_EQ(manager->GetDependentAssets().size(), 2u);
    EXPECT_EQ(manager->GetDependentAssets()[0].m_Object.GetInstanceID(), 20);
    EXPECT_EQ(manager->GetDependentAssets()[1].m_Dependencies.size(), 2u);

    dynamic_array<uint8_t> bytes(kMemSerialization);
    WriteObjectToBuffer(*manager, bytes, 0);
    ResourceData saved;
    SerializeTest::ReadFromBytes(saved, bytes);
    ASSERT_EQ(saved.container.size(), 2u);
    EXPECT_EQ(saved.container[0].first, "a");  // map order
    EXPECT_EQ(saved.container[0].second.GetInstanceID(), 12);
    ASSERT_EQ(saved.dependencies.size(), 2u);
    EXPECT_EQ(saved.dependencies[0].m_Object.GetInstanceID(), 20);
    EXPECT_EQ(saved.dependencies[1].m_Dependencies[1].GetInstanceID(), 2);
}

TEST_F(ResourceManagerTest, TypeTreeDescribesTheContainerAsAMap) {
    TypeTree tree;
    BuildTypeTree(*manager, tree, 0);
    ASSERT_EQ(tree.m_Children.size(), 2u);
    EXPECT_EQ(std::string(tree.m_Children.front().m_Name.c_str()), "m_Container");
    EXPECT_EQ(std::string(tree.m_Children.front().m_Type.c_str()), "map");
    const TypeTree* pair = FindByPath(tree, "m_Container.Array.data");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(std::string(pair->m_Type.c_str()), "pair");
    EXPECT_EQ(std::string(FindByPath(tree, "m_Container.Array.data.second")->m_Type.c_str()), "PPtr<Object>");
    EXPECT_EQ(std::string(FindByPath(tree, "m_DependentAssets.Array.data")->m_Type.c_str()),
              "ResourceManager_Dependency");
}

// Stands in for the files: records every object asked to be loaded, in order, and loads none.
class RecordingFiles final : public IPersistentObjects {
public:
    // Constructing it installs the recorder and destroying it puts back the interface found
    // before, so a local variable's scope sets how long loads are intercepted. Instances that
    // overlap have to end in reverse order.
    RecordingFiles() : m_Saved(GetIPersistentObjects()) { SetIPersistentObjects(this); }
    ~RecordingFiles() override { SetIPersistentObjects(m_Saved); }
    bool IsObjectAvailable(int) override { return false; }
    Object* ReadObject(int instanceID) override {
        reads.push_back(instanceID);
        // Returning null leaves the object unloaded, so a later request for the same ID comes here
        // again and shows up as a second entry.
        return nullptr;
    }
    Object* ReadObjectThreaded(int instanceID) override { return ReadObject(instanceID); }
    void MakeObjectUnpersistent(int, int) override {}
    void InstanceIDToLocalIdentifier(int, LocalIdentifier&) override {}
    int LocalIdentifierToInstanceID(const LocalIdentifier&) override { return 0; }

    std::vector<int> reads;

private:
    IPersistentObjects* m_Saved;
};

// Objects not loaded yet are loaded dependency by dependency, depth first in the record's order;
// an object already visited is loaded again but not walked again, one without a record not walked.
TEST_F(ResourceManagerTest, PreloadFollowsChainsAndStopsOnCycles) {
    const int a = 900002, b = 900004, c = 900006, none = 999998;
    ResourceData data;
    data.dependencies = {Dependency(a, {b}), Dependency(b, {c, a}), Dependency(c, {c, none})};
    Load(data);
    {
        RecordingFiles files;
        manager->PreloadDependencies(a);
        // Traced from a: b is loaded and walked, then c is loaded and walked. c lists itself, so
        // it is loaded a second time but not entered again, and none has no record to follow. Back
        // in b, the last entry a is loaded; it was visited as the start, which ends the cycle.
        EXPECT_EQ(files.reads, (std::vector<int>{b, c, c, none, a}));
        files.reads.clear();
        manager->PreloadDependencies(12345);  // no record: nothing is loaded
        EXPECT_TRUE(files.reads.empty());
    }

    // A very long chain is walked without recursion, each link loaded once, in order.
    std::vector<int> chain;
    for (int i = 0; i < 20000; ++i) chain.push_back(1000000 + 2 * i);
    data.dependencies.clear();
    // Each ID depends on the next, 1000000 on 1000002 and so on, which makes 19999 records; the
    // last ID gets none and ends the walk.
    for (size_t i = 0; i + 1 < chain.size(); ++i) data.dependencies.push_back(Dependency(chain[i], {chain[i + 1]}));
    Load(data);
    RecordingFiles files;
    manager->PreloadDependencies(chain[0]);
    // The starting ID is not requested itself, since no record lists it. In the small graph above,
    // a was loaded only because b depends on it.
    EXPECT_EQ(files.reads, std::vector<int>(chain.begin() + 1, chain.end()));
}

class BuiltinResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        CreatePersistentManager();
        // Drops rows that an earlier test initialized, so that each test starts with an
        // uninitialized table.
        DestroyBuiltinResourceManager();
    }
    void TearDown() override {
        for (Object* object : made) Object::DestroySingleObject(object);
        DestroyBuiltinResourceManager();
        DestroyPersistentManager();
    }
    std::vector<Object*> made;
};

TEST_F(BuiltinResourceManagerTest, AnswersNothingBeforeInitialization) {
    OrvexTest::LogCapture log;
    EXPECT_EQ(GetBuiltinResourceManager().GetResource(kClassShader, "Internal-ErrorShader.shader"), nullptr);
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(BuiltinResourceManagerTest, TableIsSortedByNameThenClass) {
    BuiltinResourceManager& builtin = GetBuiltinResourceManager();
    builtin.InitializeBuiltinResources();
    EXPECT_EQ(builtin.GetResourcePath(), "Library/orvex default resources");
    const std::vector<BuiltinResource>& rows = builtin.GetResources();
    ASSERT_EQ(rows.size(), 43u + 26u);
    for (size_t i = 1; i < rows.size(); ++i) {
        // compare gives a negative number when the earlier name sorts first. Equal names are
        // allowed only with class IDs that do not decrease, and Arial.ttf, with three rows, needs
        // that second key.
        const int order = std::string(rows[i - 1].name).compare(rows[i].name);
        EXPECT_TRUE(order < 0 || (order == 0 && rows[i - 1].classID <= rows[i].classID)) << rows[i].name;
    }
    int arial = 0;
    for (const BuiltinResource& row : rows) {
        if (std::string(row.name) == "Arial.ttf") ++arial;
        if (std::string(row.name) == "GameSkin/textfield hover.png") {
            EXPECT_EQ(row.fileID, 11026);
        }
        if (std::string(row.name) == "GameSkin/box.png") {
            EXPECT_EQ(row.fileID, 11001);
        }
        EXPECT_NE(row.instanceID, 0);
    }
    EXPECT_EQ(arial, 3);
}

TEST_F(BuiltinResourceManagerTest, GetResourceNeedsTheExactClass) {
    BuiltinResourceManager& builtin = GetBuiltinResourceManager();
    builtin.InitializeBuiltinResources();
    int skinID = 0;
    for (const BuiltinResource& row : builtin.GetResources())
        if (std::string(row.name) == "GameSkin/GameSkin.guiskin") skinID = row.instanceID;
    ASSERT_NE(skinID, 0);

    // Capturing starts after initialization, so only messages from the lookups are counted.
    OrvexTest::LogCapture log;
    EXPECT_EQ(builtin.GetResource(kClassTransform, "GameSkin/GameSkin.guiskin"), nullptr);  // no such row
    EXPECT_TRUE(log.Get().empty());

    // The row's object cannot be had: reported.
    EXPECT_EQ(builtin.GetResource(kClassMonoBehaviour, "GameSkin/GameSkin.guiskin"), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "The resource GameSkin/GameSkin.guiskin could not be loaded from the resource file!");

    // Present under its fixed ID: answered.
    made.push_back(Object::Produce(kClassMonoBehaviour, skinID, kMemBaseObject, kCreateDefault));
    EXPECT_EQ(builtin.GetResource(kClassMonoBehaviour, "GameSkin/GameSkin.guiskin"), made.back());
}

TEST_F(BuiltinResourceManagerTest, ObjectOfAnotherClassUnderTheIDIsRefused) {
    BuiltinResourceManager& builtin = GetBuiltinResourceManager();
    builtin.InitializeBuiltinResources();
    int skinID = 0;
    for (const BuiltinResource& row : builtin.GetResources())
        if (std::string(row.name) == "GameSkin/GameSkin.guiskin") skinID = row.instanceID;
    // The row for the requested class exists, but its ID already belongs to a Transform. The
    // lookup must compare the class of the object it finds and return null instead of an object
    // the caller would cast wrongly.
    made.push_back(Object::Produce(kClassTransform, skinID, kMemBaseObject, kCreateDefault));
    OrvexTest::LogCapture log;
    EXPECT_EQ(builtin.GetResource(kClassMonoBehaviour, "GameSkin/GameSkin.guiskin"), nullptr);
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
