#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/PreferencesStore.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

bool Logged(const OrvexTest::LogCapture& log, const char* text) {
    for (const OrvexTest::LoggedMessage& m : log.Get())
        if (m.message.find(text) != std::string::npos) return true;
    return false;
}

class PreferencesStoreTest : public testing::Test {
protected:
    void SetUp() override {
        SetDeviceHomeFolder(m_Home.Path());
        ASSERT_TRUE(OpenStandardUserDefaults());
    }
    void TearDown() override {
        GetUserDefaults().Close();
        SetDeviceHomeFolder(std::string());
    }
    OrvexTest::TemporaryFolder m_Home;
};

TEST_F(PreferencesStoreTest, ValuesReadBackOnlyAsTheirOwnKind) {
    EXPECT_TRUE(PrefsSetInt("lives", 3));
    EXPECT_TRUE(PrefsSetFloat("volume", 0.25f));
    EXPECT_TRUE(PrefsSetString("name", "Ada"));
    EXPECT_EQ(PrefsGetInt("lives", -1), 3);
    EXPECT_EQ(PrefsGetFloat("lives", -1.0f), -1.0f);
    EXPECT_EQ(PrefsGetString("lives", "none"), "none");
    EXPECT_EQ(PrefsGetFloat("volume", -1.0f), 0.25f);
    EXPECT_EQ(PrefsGetInt("volume", -1), -1);
    EXPECT_EQ(PrefsGetString("name", "none"), "Ada");
    EXPECT_EQ(PrefsGetInt("name", 7), 7);
    EXPECT_EQ(PrefsGetInt("missing", 9), 9);
    for (const char* key : {"lives", "volume", "name"}) EXPECT_TRUE(PrefsHasKey(key)) << key;
    EXPECT_FALSE(PrefsHasKey("missing"));
}

TEST_F(PreferencesStoreTest, AtSignsNameTheUnderscoreKey) {
    PrefsSetInt("best@level", 5);
    EXPECT_EQ(PrefsGetInt("best_level", 0), 5);
    PrefsSetInt("best_level", 6);
    EXPECT_EQ(PrefsGetInt("best@level", 0), 6);
    PrefsDeleteKey("best@level");
    EXPECT_FALSE(PrefsHasKey("best_level"));
}

TEST_F(PreferencesStoreTest, DeleteAllRemovesEveryKey) {
    PrefsSetInt("a", 1);
    PrefsSetString("b", "x");
    PrefsDeleteAll();
    EXPECT_FALSE(PrefsHasKey("a"));
    EXPECT_FALSE(PrefsHasKey("b"));
    EXPECT_TRUE(GetUserDefaults().Keys().empty());
}

TEST_F(PreferencesStoreTest, SavedValuesSurviveReopening) {
    PrefsSetInt("OrvexGraphicsQuality", -2147483647 - 1);
    PrefsSetFloat("f", -1.0e-30f);
    PrefsSetString("odd key %\n", std::string("line\none\0two", 12));
    PrefsSetString("", "");
    PrefsSave();
    ASSERT_TRUE(IsFileCreated(StandardUserDefaultsPath()));
    PrefsSetInt("unsaved", 1);
    ASSERT_TRUE(OpenStandardUserDefaults());
    EXPECT_EQ(PrefsGetInt("OrvexGraphicsQuality", 0), -2147483647 - 1);
    EXPECT_EQ(PrefsGetFloat("f", 0.0f), -1.0e-30f);
    EXPECT_EQ(PrefsGetString("odd key %\n"), std::string("line\none\0two", 12));
    EXPECT_TRUE(PrefsHasKey(""));
    EXPECT_FALSE(PrefsHasKey("unsaved"));
}

// The store outlives its folder: a save puts the folder back, and what a delete-all left is what reopens.
TEST_F(PreferencesStoreTest, ASaveAfterTheFolderWentRemakesItAndADeleteAllSaves) {
    PrefsSetInt("coins", 7);
    PrefsSave();
    ASSERT_EQ(DeleteFileOrDirectoryRecursive(DevicePreferencesFolder()), 0);
    ASSERT_FALSE(IsDirectoryCreated(DevicePreferencesFolder()));
    PrefsSetString("name", "Ada");
    PrefsSave();
    ASSERT_TRUE(OpenStandardUserDefaults());
    EXPECT_EQ(PrefsGetInt("coins", 0), 7);
    EXPECT_EQ(PrefsGetString("name", ""), "Ada");
    PrefsDeleteAll();
    EXPECT_EQ(PrefsGetInt("coins", -1), -1);
    EXPECT_FALSE(PrefsHasKey("name"));
    PrefsSetFloat("after", 0.5f);
    PrefsSave();
    ASSERT_TRUE(OpenStandardUserDefaults());
    EXPECT_EQ(GetUserDefaults().Keys(), std::vector<std::string>{"after"});
    EXPECT_EQ(PrefsGetFloat("after", 0.0f), 0.5f);
}

// Each damaged line is refused on its own; what is kept is every whole entry the file holds.
TEST_F(PreferencesStoreTest, DamagedFileIsReportedAndItsDamagedLinesRefused) {
    struct Case {
        const char* text;
        std::vector<std::string> kept;
    };
    const Case damaged[] = {
        {"", {}}, {"garbage\n", {}}, {"garbage\ni a 1\n", {}}, {"orvex-user-defaults 1", {}},
        {"orvex-user-defaults 1\ni key\n", {}}, {"orvex-user-defaults 1\ni key 99999999999\n", {}},
        {"orvex-user-defaults 1\nx key 1\n", {}}, {"orvex-user-defaults 1\ns a%2 b\n", {}},
        {"orvex-user-defaults 1\ns a%41 b\n", {}}, {"orvex-user-defaults 1\ni a 1\ni a 2\n", {"a"}},
        {"orvex-user-defaults 1\nf a 1.5x\n", {}}, {"orvex-user-defaults 1\ni a 1", {}},
        {"orvex-user-defaults 1\ni a 1\nx b 2\ni c 3\nf d z\ns e 5\ni f 6", {"a", "c", "e"}},
    };
    ASSERT_TRUE(CreateDeviceFolder(DevicePreferencesFolder()));
    for (const Case& c : damaged) {
        ASSERT_TRUE(WriteBytesToFile(c.text, std::strlen(c.text), StandardUserDefaultsPath()));
        OrvexTest::LogCapture log;
        EXPECT_FALSE(OpenStandardUserDefaults()) << c.text;
        EXPECT_TRUE(Logged(log, "is damaged")) << c.text;
        EXPECT_EQ(GetUserDefaults().Keys(), c.kept) << c.text;
    }
    EXPECT_EQ(PrefsGetInt("a", 0), 1) << "a repeated key keeps its first value";
    EXPECT_EQ(PrefsGetInt("e", 0), 0) << "a kept entry keeps its own kind";
    EXPECT_EQ(PrefsGetString("e"), "5");
}

// A file cut short, as a full disk or a copy broken off leaves it: the player keeps what it held.
TEST_F(PreferencesStoreTest, FileCutShortKeepsItsWholeEntriesAndTheSaveKeepsTheCut) {
    std::string whole;
    {
        UserDefaultsMap values;
        for (int level = 0; level < 20; ++level) values["level" + std::to_string(level)].intValue = level * 3;
        whole = WriteUserDefaultsText(values);
    }
    const std::string cut = whole.substr(0, whole.find('\n', whole.size() * 2 / 3) + 5);
    const std::string path = StandardUserDefaultsPath();
    ASSERT_TRUE(CreateDeviceFolder(DevicePreferencesFolder()));
    ASSERT_TRUE(WriteBytesToFile(cut.data(), cut.size(), path));
    {
        OrvexTest::LogCapture log;
        EXPECT_FALSE(OpenStandardUserDefaults());
        EXPECT_TRUE(Logged(log, "no end"));
    }
    const size_t kept = GetUserDefaults().Keys().size();
    EXPECT_EQ(kept, size_t(std::count(cut.begin(), cut.end(), '\n') - 1));
    EXPECT_GT(kept, 5u);
    for (const std::string& key : GetUserDefaults().Keys())
        EXPECT_EQ(PrefsGetInt(key, -1), std::stoi(key.substr(5)) * 3) << key;
    PrefsSetInt("coins", 9);
    PrefsSave();
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, path + ".damaged"));
    EXPECT_EQ(text, cut);
    ASSERT_TRUE(OpenStandardUserDefaults());
    EXPECT_EQ(GetUserDefaults().Keys().size(), kept + 1);
    EXPECT_EQ(PrefsGetInt("coins", 0), 9);
}

TEST_F(PreferencesStoreTest, DamagedFileIsSetAsideAtTheFirstSaveNotWrittenOver) {
    const std::string damaged = "orvex-user-defaults 1\ni coins 2x0\ni stars 3\n";
    const std::string path = StandardUserDefaultsPath();
    const std::string aside = path + ".damaged";
    ASSERT_TRUE(CreateDeviceFolder(DevicePreferencesFolder()));
    ASSERT_TRUE(WriteBytesToFile(damaged.data(), damaged.size(), path));
    ASSERT_FALSE(OpenStandardUserDefaults());
    EXPECT_EQ(PrefsGetInt("coins", 0), 0);
    EXPECT_EQ(PrefsGetInt("stars", 0), 3);
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, damaged) << "opening alone leaves the file";
    PrefsSetInt("coins", 5);
    {
        OrvexTest::LogCapture log;
        PrefsSave();
        EXPECT_TRUE(Logged(log, "is kept as"));
    }
    ASSERT_TRUE(ReadStringFromFile(text, aside));
    EXPECT_EQ(text, damaged);
    PrefsSetInt("coins", 6);
    PrefsSave();
    ASSERT_TRUE(ReadStringFromFile(text, aside));
    EXPECT_EQ(text, damaged) << "later saves leave the set-aside copy";
    ASSERT_TRUE(OpenStandardUserDefaults());
    EXPECT_EQ(PrefsGetInt("coins", 0), 6);

    // A file damaged at a later launch is kept beside the first copy, not over it.
    const std::string later = "orvex-user-defaults 1\ni coins 7y\n";
    ASSERT_TRUE(WriteBytesToFile(later.data(), later.size(), path));
    ASSERT_FALSE(OpenStandardUserDefaults());
    PrefsSave();
    ASSERT_TRUE(ReadStringFromFile(text, aside));
    EXPECT_EQ(text, damaged);
    ASSERT_TRUE(ReadStringFromFile(text, aside + ".2"));
    EXPECT_EQ(text, later);
}

// A save that fails (or is killed) once the damaged file is set aside leaves that file where the
// next launch reads it, whole entries and all, where it had gone and the next launch started afresh.
TEST_F(PreferencesStoreTest, ADamagedFileSetAsideByAFailedSaveIsStillReadAtTheNextLaunch) {
    const std::string damaged = "orvex-user-defaults 1\ni coins 2x0\ni stars 3\n";
    const std::string path = StandardUserDefaultsPath();
    ASSERT_TRUE(CreateDeviceFolder(DevicePreferencesFolder()));
    ASSERT_TRUE(WriteBytesToFile(damaged.data(), damaged.size(), path));
    ASSERT_FALSE(OpenStandardUserDefaults());
    // The new copy cannot be written: its temporary name is taken by a folder.
    ASSERT_TRUE(CreateDirectory(path + ".tmp"));
    PrefsSetInt("coins", 5);
    {
        OrvexTest::LogCapture log;
        PrefsSave();
        EXPECT_TRUE(Logged(log, "Could not save"));
    }
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, path + ".damaged"));
    EXPECT_EQ(text, damaged);
    ASSERT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, damaged);
    EXPECT_FALSE(OpenStandardUserDefaults());
    EXPECT_EQ(PrefsGetInt("stars", 0), 3);
}

TEST_F(PreferencesStoreTest, DamagedFileThatCannotBeSetAsideIsNotSavedOver) {
    const std::string damaged = "garbage\n";
    // A name as long as a folder entry may be, so that the set-aside copy's longer one is refused.
    const std::string path = m_Home.Join(std::string(250, 'u'));
    ASSERT_TRUE(WriteBytesToFile(damaged.data(), damaged.size(), path));
    ASSERT_FALSE(GetUserDefaults().Open(path));
    PrefsSetInt("coins", 5);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(GetUserDefaults().Save());
    EXPECT_TRUE(Logged(log, "cannot be set aside"));
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, damaged);
}

TEST(UserDefaultsText, WriterOutputParsesBack) {
    UserDefaultsMap values;
    values["i"].intValue = 42;
    values["f"].kind = UserDefaultsValue::kFloat;
    values["f"].floatValue = 3.5f;
    values["s p a c e"].kind = UserDefaultsValue::kString;
    values["s p a c e"].stringValue = "caf\xc3\xa9 100%";
    UserDefaultsMap parsed;
    std::string error;
    ASSERT_TRUE(ParseUserDefaultsText(WriteUserDefaultsText(values), parsed, error)) << error;
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed["i"].intValue, 42);
    EXPECT_EQ(parsed["f"].floatValue, 3.5f);
    EXPECT_EQ(parsed["s p a c e"].stringValue, "caf\xc3\xa9 100%");
}

TEST(UserDefaults, WithoutAFileTheyLiveInMemory) {
    UserDefaults defaults;
    UserDefaultsValue value;
    value.intValue = 1;
    defaults.Set("k", value);
    EXPECT_TRUE(defaults.Save());
    ASSERT_NE(defaults.Find("k"), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
