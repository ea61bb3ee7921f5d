// The cloud store stand-in: typed values in an atomically written file, the documents folder,
// its messages to the cloud manager, and its native entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/CloudStore.h"
#include "Platform/Services/CloudStoreNatives.h"
#include "Runtime/Core/Platform/ApplicationPaths.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Tests/Platform/Services/DamagedStateFile.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// The sender passed to the store is a plain function with no state of its own, so the messages
// gather in one list shared by the tests. SetUp empties it.
std::vector<std::string>& Sent() {
    static std::vector<std::string> sent;
    return sent;
}

// An empty argument still leaves the separating space, which is why expected texts such as
// "iCloudManager entitlementsMissing " end in one.
void Record(const char* object, const char* method, const char* argument) {
    Sent().push_back(std::string(object) + " " + method + " " + argument);
}

template <class Sig> Sig* Native(const char* name) { return reinterpret_cast<Sig*>(FindPluginEntry(name)); }

// Takes ownership of text a native returned and releases it with free, which accepts null. A null
// turns into "(none)" so that it differs from an empty string.
std::string Take(char* text) {
    std::string copy = text != nullptr ? text : "(none)";
    std::free(text);
    return copy;
}

class CloudStoreTest : public testing::Test {
protected:
    // The home folder comes first because the store's paths lie under it. Configure then makes the
    // store forget the values of an earlier test, and the list is cleared before Record starts to
    // listen.
    void SetUp() override {
        SetDeviceHomeFolder(home.Path());
        CreateDirectoryRecursive(DeviceDocumentsFolder());
        store.Configure({});
        Sent().clear();
        m_Previous = SetCloudMessageSender(&Record);
    }
    void TearDown() override {
        // The earlier sender goes back before the store is configured again, so nothing from that
        // step can reach Record.
        SetCloudMessageSender(m_Previous);
        store.Configure({});
        SetDeviceHomeFolder(std::string());
    }
    bool WriteLocal(const std::string& name, const std::string& text) {
        return WriteBytesToFile(text.data(), text.size(), PathJoin(GetPersistentDataPath(), name));
    }

    OrvexTest::TemporaryFolder home;
    // One store serves the whole program, so settings and values would carry over from test to
    // test without the Configure calls around each one.
    CloudStore& store = GetCloudStore();

private:
    CloudMessageSender m_Previous = nullptr;
};

TEST_F(CloudStoreTest, ValuesKeepTheirKindAcrossAReloadAndAnotherKindReadsNeutral) {
    store.SetString("name", "Ada \"the\" pilot");
    store.SetDouble("ratio", 0.1);
    store.SetInt("coins", -40);
    store.SetBool("music", true);
    store.SetDictionary("ship", "{\"hull\":3}");
    EXPECT_TRUE(store.Synchronize());
    EXPECT_TRUE(IsFileCreated(CloudStore::KeyValuePath()));
    store.Configure({});  // read back from the file
    EXPECT_EQ(store.StringFor("name"), "Ada \"the\" pilot");
    EXPECT_EQ(store.DoubleFor("ratio"), 0.1);
    EXPECT_EQ(store.IntFor("coins"), -40);
    EXPECT_EQ(store.DoubleFor("coins"), -40.0);
    EXPECT_TRUE(store.BoolFor("music"));
    std::string json;
    ASSERT_TRUE(store.DictionaryFor("ship", json));
    EXPECT_EQ(json, "{\"hull\":3}");
    // The stored kind decides what can be read: the integer -40 also reads as the double -40.0,
    // but as a string it gives "", and a string read as a bool or a dictionary gives false.
    EXPECT_EQ(store.StringFor("coins"), "");
    EXPECT_FALSE(store.BoolFor("name"));
    EXPECT_FALSE(store.DictionaryFor("name", json));
    // The keys come out sorted by name, not in the order they were set.
    EXPECT_EQ(store.KeysJson(), "[\"coins\",\"music\",\"name\",\"ratio\",\"ship\"]");
    store.Remove("coins");
    EXPECT_FALSE(store.HasKey("coins"));
    store.RemoveAll();
    // No Synchronize stands between RemoveAll and this reload, so the removal itself must have
    // reached the file.
    store.Configure({});
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(Sent().empty());
}

// A stored double read as an integer: no number reads 0 and one beyond the integer's range its
// nearest end, where the conversion had no defined result.
TEST_F(CloudStoreTest, ADoubleReadAsAnIntegerHoldsAtTheIntegerRange) {
    // Fractions are cut toward zero, so -2.75 gives -2. The last case is 2 to the power 63, one
    // more than INT64_MAX and the first double past the range, so a check that lets the value
    // equal to the converted limit through would miss it.
    const struct { double stored; int64_t read; } cases[] = {
        {2.75, 2},
        {-2.75, -2},
        {std::nan(""), 0},
        {1e300, INT64_MAX},
        {-1e300, INT64_MIN},
        {HUGE_VAL, INT64_MAX},
        {9223372036854775808.0, INT64_MAX},
    };
    for (const auto& c : cases) {
        store.SetDouble("ratio", c.stored);
        EXPECT_EQ(store.IntFor("ratio"), c.read) << c.stored;
    }
}

TEST_F(CloudStoreTest, ADamagedValuesFileIsReportedOnceAndKeptAside) {
    // SetUp has already configured the store, but it reads the file on first use, so damage
    // written now is what SetInt meets.
    ASSERT_TRUE(OrvexTest::WriteDamagedStateFile(CloudStore::KeyValuePath()));
    OrvexTest::LogCapture log;
    store.SetInt("coins", 3);
    // A second change saves again; it must neither repeat the report nor put a good file over the
    // copy set aside.
    store.SetInt("stars", 4);
    OrvexTest::ExpectReportedOnceAndKeptAside(log, CloudStore::KeyValuePath());
    store.Configure({});
    EXPECT_EQ(store.IntFor("coins"), 3);
    EXPECT_EQ(store.IntFor("stars"), 4);
}

TEST_F(CloudStoreTest, AnOutsideChangeReportsOnlyTheKeysThatChanged) {
    store.SetString("level", "3");
    store.ChangeFromOutside({{"level", "3"}});
    EXPECT_TRUE(Sent().empty());
    store.ChangeFromOutside({{"level", "4"}, {"pilot", "B\\o"}, {"ship", "x"}});
    // Sending level 4 again changes nothing, so the one message comes from the call before, where
    // level went from 3 to 4 and two keys were new.
    store.ChangeFromOutside({{"level", "4"}});
    EXPECT_EQ(Sent(), (std::vector<std::string>{"iCloudManager keyValueStoreDidChange [\"level\",\"pilot\",\"ship\"]"}));
    EXPECT_EQ(store.StringFor("pilot"), "B\\o");
    store.ChangeIdentity("");
    EXPECT_EQ(store.IdentityToken(), "");
    EXPECT_EQ(Sent().back(), "iCloudManager ubiquityIdentityDidChange ");
}

TEST_F(CloudStoreTest, WithoutEntitlementsSynchronisingFailsAndSaysSo) {
    // Two separate switches: the entitlement decides whether Synchronize succeeds, and document
    // availability decides whether there is a folder.
    CloudStoreSettings settings;
    settings.entitled = false;
    settings.documentsAvailable = false;
    store.Configure(settings);
    EXPECT_FALSE(store.Synchronize());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"iCloudManager entitlementsMissing "}));
    EXPECT_EQ(store.DocumentsFolder(), "");
    EXPECT_FALSE(store.IsFileInCloud("save.txt"));
}

TEST_F(CloudStoreTest, AddingAFileMovesTheLocalCopyIntoTheCloudAndReportsTheDocuments) {
    ASSERT_TRUE(WriteLocal("save.txt", "slot 1"));
    EXPECT_FALSE(store.IsFileInCloud("save.txt"));
    ASSERT_TRUE(store.AddFile("save.txt"));
    EXPECT_FALSE(IsFileCreated(PathJoin(GetPersistentDataPath(), "save.txt")));
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, PathJoin(store.DocumentsFolder(), "save.txt")));
    EXPECT_EQ(text, "slot 1");
    EXPECT_TRUE(store.IsFileInCloud("save.txt"));
    EXPECT_TRUE(store.IsFileDownloaded("save.txt"));
    ASSERT_EQ(Sent().size(), 1u);
    // The change date that follows depends on when the test runs, so the message is compared up to
    // that point.
    EXPECT_EQ(Sent()[0].rfind("iCloudManager documentStoreUpdated [{\"filename\":\"save.txt\",\"isDownloaded\":true,"
                              "\"contentChangedDate\":", 0), 0u) << Sent()[0];
    ASSERT_TRUE(store.EvictFile("save.txt"));
    EXPECT_FALSE(store.IsFileDownloaded("save.txt"));
    EXPECT_NE(Sent().back().find("\"isDownloaded\":false"), std::string::npos);
    // A name that would leave the folder, or a file that is not there, is refused.
    OrvexTest::LogCapture log;
    // The file is written first, so the refusal below is about the name and not about a missing
    // file.
    ASSERT_TRUE(WriteLocal("other.txt", "x"));
    EXPECT_FALSE(store.AddFile("../Documents/other.txt"));
    EXPECT_FALSE(store.AddFile("missing.txt"));
    EXPECT_FALSE(store.IsFileInCloud(".."));
    EXPECT_FALSE(store.EvictFile("missing.txt"));
    EXPECT_EQ(log.Get().size(), 2u);
    // Still the two messages of the successful add and evict; the refused calls sent none.
    EXPECT_EQ(Sent().size(), 2u);
}

// The state file is ours but outside the program: a change date in it is a date's seconds or none.
TEST_F(CloudStoreTest, AStoredChangeDateThatIsNoDateIsReportedAndReadsAsNone) {
    ASSERT_TRUE(WriteLocal("save.txt", "slot 1"));
    ASSERT_TRUE(store.AddFile("save.txt"));
    // The first text would end the JSON entry early if it were copied into the message as it is.
    // The last four sit on both sides of the accepted range: 253402300799 passes and one more
    // reads as 0, and likewise at the lower end.
    const struct { const char* stored; const char* sent; } cases[] = {
        {"1,\"isDownloaded\":false}]", "0"}, {"", "0"}, {"12x", "0"}, {"99999999999999999999", "0"}, {"1700000000", "1700000000"},
        {"253402300800", "0"}, {"-62135596801", "0"}, {"253402300799", "253402300799"}, {"-62135596800", "-62135596800"}};
    for (const auto& c : cases) {
        // Changes the state file behind the store's back. The Configure after the save makes the
        // store read it again.
        UserDefaults file;
        file.Open(CloudStore::DocumentStatePath());
        UserDefaultsValue value;
        value.kind = UserDefaultsValue::kString;
        value.stringValue = c.stored;
        file.Set("save.txt.changed", value);
        ASSERT_TRUE(file.Save());
        store.Configure({});
        Sent().clear();
        OrvexTest::LogCapture log;
        // Evicting serves here to make the store send its document list. It succeeds on each pass,
        // although the file was already evicted by the first.
        ASSERT_TRUE(store.EvictFile("save.txt"));
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0], std::string("iCloudManager documentStoreUpdated [{\"filename\":\"save.txt\",\"isDownloaded\":false,"
                                         "\"contentChangedDate\":") + c.sent + "}]") << c.stored;
        // None of the accepted dates is 0, so "0" marks a refused text, and each of those logs one
        // message, the empty text included.
        EXPECT_EQ(log.Get().size(), std::string(c.sent) == "0" ? 1u : 0u) << c.stored;
    }
}

TEST_F(CloudStoreTest, TheNativeEntriesReachTheStoreByTheirNames) {
    RegisterCloudStoreEntries();
    for (const char* name : {"_iCloudSynchronize", "_iCloudUbiquityIdentityToken", "_iCloudRemoveObjectForKey", "_iCloudHasKey",
                             "_iCloudStringForKey", "_iCloudAllKeys", "_iCloudRemoveAll", "_iCloudSetString", "_iCloudDictionaryForKey",
                             "_iCloudSetDictionary", "_iCloudDoubleForKey", "_iCloudSetDouble", "_iCloudIntForKey", "_iCloudSetInt",
                             "_iCloudBoolForKey", "_iCloudSetBool", "_iCloudDocumentStoreAvailable", "_iCloudDocumentsDirectory",
                             "_iCloudIsFileInCloud", "_iCloudIsFileDownloaded", "_iCloudAddFile", "_iCloudEvictFile"})
        EXPECT_NE(FindPluginEntry(name), nullptr) << name;
    // The native setters take the value first and the key second, the reverse of the store's own
    // methods.
    Native<void(int32_t, const char*)>("_iCloudSetInt")(7, "coins");
    Native<void(double, const char*)>("_iCloudSetDouble")(2.25, "ratio");
    // A null key counts as the empty key: the value is read back under "" below, and "" leads the
    // key list.
    Native<void(const char*, const char*)>("_iCloudSetString")("h\xC3\xA9", nullptr);
    EXPECT_EQ(Native<int32_t(const char*)>("_iCloudIntForKey")("coins"), 7);
    // 3e9 fits the store's 64-bit integer but not the native's 32-bit result, so the native has to
    // hold the value at its own range as well.
    for (const auto& [stored, read] : {std::pair{3e9, INT32_MAX}, std::pair{1e300, INT32_MAX}, std::pair{-3e9, INT32_MIN}}) {
        Native<void(double, const char*)>("_iCloudSetDouble")(stored, "far");
        EXPECT_EQ(Native<int32_t(const char*)>("_iCloudIntForKey")("far"), read) << stored;
    }
    Native<void(const char*)>("_iCloudRemoveObjectForKey")("far");
    // 2.25 has an exact float form, so the narrowing to float loses nothing and plain equality
    // works.
    EXPECT_EQ(Native<float(const char*)>("_iCloudDoubleForKey")("ratio"), 2.25f);
    EXPECT_EQ(Take(Native<char*(const char*)>("_iCloudStringForKey")("")), "h\xC3\xA9");
    EXPECT_EQ(Take(Native<char*()>("_iCloudAllKeys")()), "[\"\",\"coins\",\"ratio\"]");
    EXPECT_EQ(Take(Native<char*(const char*)>("_iCloudDictionaryForKey")("coins")), "(none)");
    EXPECT_TRUE(Native<bool()>("_iCloudDocumentStoreAvailable")());
    EXPECT_EQ(Take(Native<char*()>("_iCloudDocumentsDirectory")()), PathJoin(DeviceLibraryFolder(), "CloudStore/Documents"));
}

}}  // namespace ::ORVEX_FILE_ID
