// Files written by the data builder, read back through the persistent manager: references
// across files, stable instance IDs, byte-exact rewrites, and the manager's path and ID rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/RawSerializedFile.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

const char* const kLevel = "level1";
const char* const kShared = "sharedassets1.assets";

TestAsset* NewAsset(const char* name, std::vector<float> values) {
    TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
    asset->SetName(name);
    asset->m_Values = std::move(values);
    return asset;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes(size_t(GetFileLength(path)));
    EXPECT_TRUE(ReadFromFile(path, bytes.data(), bytes.size()));
    return bytes;
}

class PersistentManagerTest : public testing::Test {
protected:
    void SetUp() override {
        CreatePersistentManager();
        for (const char* name : {kLevel, kShared}) GetPersistentManager().SetPathRedirect(name, m_Folder.Join(name));
    }
    void TearDown() override {
        for (Object* object : m_Loaded) Object::DestroySingleObject(object);
        DestroyPersistentManager();
    }

    // level1: A (1) and C (2, refers to A); sharedassets1.assets: B (1). A and B refer to each
    // other.
    void WriteScene() {
        TestAsset* a = NewAsset("A", {1, 2});
        TestAsset* b = NewAsset("B", {3});
        TestAsset* c = NewAsset("C", {});
        a->m_Strong = PPtr<Object>(b);
        b->m_Strong = PPtr<Object>(a);
        c->m_Strong = PPtr<Object>(a);
        BuildObjectTable table;
        ASSERT_TRUE(table.Assign(*a, kLevel, 1));
        ASSERT_TRUE(table.Assign(*c, kLevel, 2));
        ASSERT_TRUE(table.Assign(*b, kShared, 1));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kShared, m_Folder.Path()));
        for (TestAsset* asset : {a, b, c}) Object::DestroySingleObject(asset);
    }

    TestAsset* Load(const char* file, int pathID) {
        const int id = GetPersistentManager().IDForPathAndPathID(file, pathID);
        Object* object = Object::IDToPointer(id);
        if (object == nullptr) {
            object = LoadPersistentObject(id);
            if (object != nullptr) m_Loaded.push_back(object);
        }
        return static_cast<TestAsset*>(object);
    }
    bool Logged(const std::string& text) const {
        for (const auto& message : m_Log.Get())
            if (message.message.find(text) != std::string::npos) return true;
        return false;
    }

    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::LogCapture m_Log;
    std::vector<Object*> m_Loaded;
};

TEST_F(PersistentManagerTest, ReadsReferencesAcrossFiles) {
    WriteScene();
    TestAsset* a = Load(kLevel, 1);
    TestAsset* b = Load(kShared, 1);
    TestAsset* c = Load(kLevel, 2);
    ASSERT_TRUE(a && b && c);
    EXPECT_STREQ(a->GetName(), "A");
    EXPECT_EQ(a->m_Values, (std::vector<float>{1, 2}));
    EXPECT_EQ(a->m_Strong.GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(b->m_Strong.GetInstanceID(), a->GetInstanceID());
    EXPECT_EQ(c->m_Strong.GetInstanceID(), a->GetInstanceID());
    EXPECT_TRUE(a->IsPersistent());
    EXPECT_EQ(a->m_AwakeModes, std::vector<int>{kAwakeFromRead});
    EXPECT_GT(a->GetInstanceID(), 0);
    EXPECT_EQ(a->GetInstanceID() % 2, 0);
}

// A reference inside the file resolves through the file's own table; an object that was
// destroyed leaves no stale ID there.
TEST_F(PersistentManagerTest, ReferencesInsideAFileFollowTheRemapperAfterADestroy) {
    WriteScene();
    PersistentManager& manager = GetPersistentManager();
    TestAsset* c = Load(kLevel, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsPooled());
    const int idA = c->m_Strong.GetInstanceID();
    EXPECT_EQ(manager.IDForPathAndPathID(kLevel, 1), idA);
    TestAsset* a = Load(kLevel, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetInstanceID(), idA);
    m_Loaded.erase(std::find(m_Loaded.begin(), m_Loaded.end(), a));
    Object::DestroySingleObject(a);
    ASSERT_TRUE(manager.RereadFromFile(*c));
    EXPECT_NE(c->m_Strong.GetInstanceID(), idA);
    EXPECT_EQ(c->m_Strong.GetInstanceID(), manager.IDForPathAndPathID(kLevel, 1));
}

TEST_F(PersistentManagerTest, KeepsInstanceIDsAcrossUnloadAndReload) {
    WriteScene();
    TestAsset* a = Load(kLevel, 1);
    ASSERT_NE(a, nullptr);
    const int idA = a->GetInstanceID();
    const int idB = a->m_Strong.GetInstanceID();
    PersistentManager& manager = GetPersistentManager();
    manager.UnloadFile(kLevel);
    manager.UnloadNonMemoryFiles();
    EXPECT_FALSE(manager.IsFileLoaded(kLevel));
    EXPECT_EQ(manager.IDForPathAndPathID(kLevel, 1), idA);
    EXPECT_EQ(manager.IDForPathAndPathID("SHAREDASSETS1.assets", 1), idB);
    a->m_Strong = PPtr<Object>();
    ASSERT_TRUE(manager.RereadFromFile(*a));
    EXPECT_EQ(a->m_Strong.GetInstanceID(), idB);
    EXPECT_TRUE(manager.IsFileLoaded(kLevel));
    TestAsset* b = Load(kShared, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetInstanceID(), idB);
}

// A kept asset holds what it refers to; the rest goes, and so do the files, which open again
// on the next read with the same IDs.
TEST_F(PersistentManagerTest, UnusedAssetCollectionUnloadsUnreachedAssetsAndTheFiles) {
    WriteScene();
    TestAsset* a = Load(kLevel, 1);
    TestAsset* b = Load(kShared, 1);
    TestAsset* c = Load(kLevel, 2);
    ASSERT_TRUE(a && b && c);
    const int idC = c->GetInstanceID();
    a->SetHideFlags(4);
    UnloadUnusedAssets();
    m_Loaded = {a, b};
    EXPECT_EQ(Object::IDToPointer(a->GetInstanceID()), a);
    EXPECT_EQ(Object::IDToPointer(b->GetInstanceID()), b);
    EXPECT_EQ(Object::IDToPointer(idC), nullptr);
    EXPECT_TRUE(Logged("Unloading 2 Unused Serialized files (Serialized files now loaded: 0 / Dirty serialized files: 0)"));
    EXPECT_FALSE(GetPersistentManager().IsFileLoaded(kLevel));
    EXPECT_FALSE(GetPersistentManager().IsFileLoaded(kShared));
    TestAsset* again = Load(kLevel, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetInstanceID(), idC);
    EXPECT_EQ(again->m_Strong.GetInstanceID(), a->GetInstanceID());
}

TEST_F(PersistentManagerTest, RewritesWhatItReadByteForByte) {
    WriteScene();
    TestAsset* a = Load(kLevel, 1);
    TestAsset* b = Load(kShared, 1);
    TestAsset* c = Load(kLevel, 2);
    ASSERT_TRUE(a && b && c);
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*a, kLevel, 1));
    ASSERT_TRUE(table.Assign(*c, kLevel, 2));
    ASSERT_TRUE(table.Assign(*b, kShared, 1));
    for (const char* name : {kLevel, kShared}) {
        dynamic_array<uint8_t> rewritten(kMemSerialization);
        ASSERT_TRUE(WriteSerializedFile(table, name, rewritten));
        const std::vector<uint8_t> original = ReadBytes(m_Folder.Join(name));
        EXPECT_EQ(std::vector<uint8_t>(rewritten.begin(), rewritten.end()), original) << name;
    }
    // Objects start 16-byte aligned after the metadata.
    SerializedFile* level = GetPersistentManager().GetSerializedFile(kLevel);
    ASSERT_NE(level, nullptr);
    for (const SerializedObjectEntry& entry : level->GetObjects()) EXPECT_EQ(entry.byteStart % 16, 0u);
    EXPECT_EQ(level->GetExternal(0).pathName, kShared);
}

TEST_F(PersistentManagerTest, WriterRefusesReferencesToObjectsWithoutAFile) {
    TestAsset* holder = NewAsset("Holder", {});
    TestAsset* loose = NewAsset("Loose", {});
    holder->m_Strong = PPtr<Object>(loose);
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*holder, kLevel, 1));
    EXPECT_FALSE(table.Assign(*loose, m_Folder.Join("absolute"), 1));
    EXPECT_FALSE(table.Assign(*loose, "../outside", 1));
    EXPECT_FALSE(table.Assign(*loose, kLevel, 1));
    dynamic_array<uint8_t> bytes(kMemSerialization);
    m_Log.Clear();
    EXPECT_FALSE(WriteSerializedFile(table, kLevel, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(Logged("'Holder'"));
    EXPECT_TRUE(Logged("'Loose'"));
    Object::DestroySingleObject(holder);
    Object::DestroySingleObject(loose);
}

TEST_F(PersistentManagerTest, HandsOutEvenIDsInStepsOfTwo) {
    PersistentManager& manager = GetPersistentManager();
    const int first = manager.IDForPathAndPathID("one", 1);
    EXPECT_EQ(manager.IDForPathAndPathID("one", 1), first);
    EXPECT_EQ(manager.IDForPathAndPathID("one", 7), first + 2);
    EXPECT_EQ(manager.IDForPathAndPathID("two", 1), first + 4);
    manager.SetHighestIDFloor();
    EXPECT_EQ(manager.IDForPathAndPathID("two", 2), 10002);
}

// A reread finds the object's file but not the object in it (the file was written again
// without it): it fails and leaves the object as it was, where it answered true.
TEST_F(PersistentManagerTest, RereadingAnObjectItsFileNoLongerHoldsFails) {
    WriteScene();
    TestAsset* a = Load(kLevel, 1);
    ASSERT_NE(a, nullptr);
    PersistentManager& manager = GetPersistentManager();
    manager.UnloadFile(kLevel);
    TestAsset* c = NewAsset("C", {});
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*c, kLevel, 2));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));
    Object::DestroySingleObject(c);
    a->m_Values = {7};
    const size_t awakenings = a->m_AwakeModes.size();
    EXPECT_FALSE(manager.RereadFromFile(*a));
    EXPECT_TRUE(Logged("Trying to reload asset but can't find object on disk"));
    EXPECT_EQ(a->m_Values, std::vector<float>{7});
    EXPECT_EQ(a->m_AwakeModes.size(), awakenings);
}

TEST_F(PersistentManagerTest, RefusesToReloadRuntimeObjects) {
    TestAsset* runtime = NewAsset("Runtime", {});
    EXPECT_FALSE(GetPersistentManager().RereadFromFile(*runtime));
    EXPECT_TRUE(Logged("Trying to reload asset from disk that is not stored on disk"));
    Object::DestroySingleObject(runtime);
}

TEST_F(PersistentManagerTest, ForgottenObjectsCannotLoadAgain) {
    WriteScene();
    const int idC = GetPersistentManager().IDForPathAndPathID(kLevel, 2);
    EXPECT_TRUE(GetPersistentManager().CanLoadObject(idC));
    TestAsset* c = Load(kLevel, 2);
    ASSERT_NE(c, nullptr);
    m_Loaded.clear();
    Object::DestroySingleObject(c);  // forgets it with mode 1
    EXPECT_FALSE(GetPersistentManager().CanLoadObject(idC));
    EXPECT_EQ(LoadPersistentObject(idC), nullptr);
    EXPECT_FALSE(GetPersistentManager().CanLoadObject(GetPersistentManager().IDForPathAndPathID("missing", 1)));
}

// An object whose own awakening destroys it (a script destroying itself as it loads) is
// answered as none, never as the freed object; the file still serves its other objects.
TEST_F(PersistentManagerTest, AnObjectDestroyedAsItAwakensIsAnsweredAsNone) {
    WriteScene();
    TestAsset::s_FinishLoadHook = [](TestAsset& awakened) {
        if (std::string(awakened.GetName()) == "A") Object::DestroySingleObject(&awakened);
    };
    const int idA = GetPersistentManager().IDForPathAndPathID(kLevel, 1);
    EXPECT_EQ(LoadPersistentObject(idA), nullptr);
    EXPECT_EQ(Object::IDToPointer(idA), nullptr);
    TestAsset::s_FinishLoadHook = nullptr;
    TestAsset* c = Load(kLevel, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->GetName(), "C");
}

TEST_F(PersistentManagerTest, RefusesExternalPathsOutsideTheDataFolder) {
    // Assets whose reference names external 1 (absolute), 2 (climbing) or 3 (of 2).
    TestAsset* source = NewAsset("Outward", {});
    dynamic_array<uint8_t> data(kMemSerialization);
    WriteObjectToBuffer(*source, data, 0);
    Object::DestroySingleObject(source);
    const size_t reference = data.size() - 8;
    RawSerializedFile raw;
    for (int pathID = 1; pathID <= 3; ++pathID) {
        const int32_t words[2] = {pathID, 1};
        std::memcpy(data.data() + reference, words, 8);
        raw.objects.push_back({pathID, uint32_t(raw.data.size()), uint32_t(data.size()), kClassTestAsset,
                               kClassTestAsset, 0});
        raw.data.insert(raw.data.end(), data.begin(), data.end());
    }
    raw.externals = {m_Folder.Join("level1"), "../level1"};
    const std::vector<uint8_t> bytes = BuildRawSerializedFile(raw);
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), m_Folder.Join("level2")));
    GetPersistentManager().SetPathRedirect("level2", m_Folder.Join("level2"));
    for (int pathID = 1; pathID <= 3; ++pathID) {
        TestAsset* asset = Load("level2", pathID);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->m_Strong.GetInstanceID(), 0) << pathID;
    }
    EXPECT_TRUE(Logged("is refused"));
    EXPECT_EQ(GetPersistentManager().IndexForPath("../level1", false), -1);
}

// A file whose header does not describe it loads nothing, which the log must say: a level cut
// short would otherwise load as an empty scene without a word. A damaged metadata block is
// reported by the file itself, once.
TEST_F(PersistentManagerTest, AFileCutShortOrWithADamagedHeaderIsReportedByName) {
    WriteScene();
    const std::string path = m_Folder.Join(kLevel);
    const std::vector<uint8_t> whole = ReadBytes(path);
    struct Case {
        const char* what;
        std::vector<uint8_t> (*damage)(std::vector<uint8_t>);
        bool loads;
        bool headerRefused;
    };
    const Case cases[] = {
        {"whole", [](std::vector<uint8_t> b) { return b; }, true, false},
        {"one byte short", [](std::vector<uint8_t> b) { b.pop_back(); return b; }, false, true},
        {"shorter than the header", [](std::vector<uint8_t> b) { b.resize(10); return b; }, false, true},
        {"empty", [](std::vector<uint8_t>) { return std::vector<uint8_t>(); }, false, true},
        {"format version 10", [](std::vector<uint8_t> b) { b[11] = 10; return b; }, false, true},
        {"object count beyond the metadata", [](std::vector<uint8_t> b) {
             // The type-tree count, the long-IDs flag and then the object count follow the version
             // string and the target platform.
             const size_t count = 20 + std::strlen("4.5.5p3") + 1 + 4 + 4 + 4;
             b[count + 3] = 0x7F;
             return b;
         }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes = c.damage(whole);
        ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        m_Log.Clear();
        TestAsset* a = Load(kLevel, 1);
        EXPECT_EQ(a != nullptr, c.loads);
        EXPECT_EQ(Logged("because it is corrupted"), !c.loads && !c.headerRefused);
        EXPECT_EQ(Logged("The file '" + path + "' cannot be loaded"), c.headerRefused);
        if (a != nullptr) {
            m_Loaded.erase(std::find(m_Loaded.begin(), m_Loaded.end(), a));
            Object::DestroySingleObject(a);
        }
        GetPersistentManager().UnloadFile(kLevel);
    }
}

// A file that a loaded file refers to and that is not there is reported once, with the file
// that refers to it; a missing file nothing refers to is only not loaded.
TEST_F(PersistentManagerTest, AMissingFileThatALoadedFileRefersToIsReportedOnceByName) {
    WriteScene();
    const std::string shared = m_Folder.Join(kShared);
    ASSERT_EQ(std::remove(shared.c_str()), 0);
    const std::string report = "The file '" + shared + "' cannot be loaded: it is missing, and 'level1' refers to it.";
    EXPECT_EQ(Load(kShared, 1), nullptr);
    EXPECT_TRUE(m_Log.Get().empty());
    TestAsset* a = Load(kLevel, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(static_cast<Object*>(a->m_Strong), nullptr);
    EXPECT_EQ(static_cast<Object*>(a->m_Strong), nullptr);
    EXPECT_EQ(Load(kShared, 1), nullptr);
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_EQ(m_Log.Get()[0].message, report);
}

TEST(PathNamePersistentManager, IndexesPathsIgnoringAsciiCase) {
    PathNamePersistentManager manager(2);
    const int index = manager.IndexForPath("Level1", true);
    EXPECT_EQ(manager.IndexForPath("LEVEL1", true), index);
    EXPECT_EQ(manager.PathForIndex(index), "Level1");
    EXPECT_NE(manager.IndexForPath("\xC3\x84pfel", true), manager.IndexForPath("\xC3\xA4pfel", true));
    EXPECT_EQ(manager.IndexForPath("new", false), -1);
    EXPECT_EQ(manager.IndexForPath("new", false), -1);
    manager.UnloadFile("level1");
    EXPECT_EQ(manager.IndexForPath("level1", true), index);
    EXPECT_EQ(manager.ExternalForIndex(index).pathName, "Level1");
    EXPECT_EQ(manager.GetSerializedFile(index), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Objects read one at a time share the copy of an equal name read just before from the same
// file; a different name in between, or the file being closed, starts a copy of its own.
TEST_F(PersistentManagerTest, ObjectsReadOneByOneShareEqualNamesInARow) {
    {
        BuildObjectTable table;
        std::vector<TestAsset*> assets = {NewAsset("Enemy", {}), NewAsset("Enemy", {}), NewAsset("Tree", {}),
                                          NewAsset("Enemy", {}), NewAsset("Enemy", {})};
        for (size_t i = 0; i < assets.size(); ++i) ASSERT_TRUE(table.Assign(*assets[i], kLevel, int(i + 1)));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));
        for (TestAsset* asset : assets) Object::DestroySingleObject(asset);
    }
    std::vector<TestAsset*> loaded;
    for (int pathID = 1; pathID <= 4; ++pathID) loaded.push_back(Load(kLevel, pathID));
    GetPersistentManager().UnloadFile(kLevel);
    loaded.push_back(Load(kLevel, 5));
    for (TestAsset* asset : loaded) ASSERT_NE(asset, nullptr);
    EXPECT_EQ(loaded[0]->GetName(), loaded[1]->GetName());
    EXPECT_STREQ(loaded[2]->GetName(), "Tree");
    EXPECT_NE(loaded[3]->GetName(), loaded[1]->GetName());
    EXPECT_NE(loaded[4]->GetName(), loaded[3]->GetName());
    EXPECT_STREQ(loaded[4]->GetName(), "Enemy");
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Opening a file for reads on the main thread makes room in the instance-ID map for all its
// objects: reading them one by one afterwards never rehashes the map. (The assets destroyed
// after writing let the map shrink before the first read, so without the room it would grow
// several times on the way.)
TEST_F(PersistentManagerTest, ReadingAFileObjectByObjectNeverGrowsTheInstanceIDMapMidway) {
    const int count = 4096;
    {
        BuildObjectTable table;
        std::vector<TestAsset*> assets;
        for (int pathID = 1; pathID <= count; ++pathID) {
            assets.push_back(NewAsset("Asset", {}));
            ASSERT_TRUE(table.Assign(*assets.back(), kLevel, pathID));
        }
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));
        for (TestAsset* asset : assets) Object::DestroySingleObject(asset);
    }
    ASSERT_NE(Load(kLevel, 1), nullptr);
    const size_t buckets = GetInstanceIDMapBucketCount();
    for (int pathID = 2; pathID <= count; ++pathID) ASSERT_NE(Load(kLevel, pathID), nullptr);
    EXPECT_EQ(GetInstanceIDMapBucketCount(), buckets);
}

}}  // namespace ::ORVEX_FILE_ID
