#include <gtest/gtest.h>

#include "Classes/SystemSettings.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Core/Platform/ApplicationPaths.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/YesNoPreferences.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// A fresh home and bundle for each test.
class ApplicationFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        SetDeviceHomeFolder(m_Home.Join("home"));
        SetDeviceBundleFolder(m_Home.Join("Bundle.app"));
        ResetSystemSettings();
    }
    void TearDown() override {
        SetDeviceHomeFolder(std::string());
        SetDeviceBundleFolder(std::string());
        ResetSystemSettings();
    }
    OrvexTest::TemporaryFolder m_Home;
};

TEST_F(ApplicationFoldersTest, DataPathsLieInTheBundle) {
    EXPECT_EQ(GetDataPath(), m_Home.Join("Bundle.app/Data"));
    EXPECT_EQ(GetStreamingAssetsPath(), m_Home.Join("Bundle.app/Data/Raw"));
}

TEST_F(ApplicationFoldersTest, PersistentAndCacheFoldersAreCreatedWhenMissing) {
    EXPECT_FALSE(IsDirectoryCreated(m_Home.Join("home")));
    EXPECT_EQ(GetPersistentDataPath(), m_Home.Join("home/Documents"));
    EXPECT_TRUE(IsDirectoryCreated(m_Home.Join("home/Documents")));
    EXPECT_EQ(GetTemporaryCachePath(), m_Home.Join("home/Library/Caches"));
    EXPECT_TRUE(IsDirectoryCreated(m_Home.Join("home/Library/Caches")));
}

TEST_F(ApplicationFoldersTest, AFolderThatCannotBeMadeGivesAnEmptyPath) {
    // A file where the home folder should be.
    ASSERT_TRUE(WriteBytesToFile("x", 1, m_Home.Join("home")));
    EXPECT_EQ(GetPersistentDataPath(), "");
    EXPECT_EQ(GetTemporaryCachePath(), "");
}

TEST_F(ApplicationFoldersTest, RecursiveCreationMakesParentsAndRefusesFiles) {
    EXPECT_TRUE(CreateDirectoryRecursive(m_Home.Join("a/b/c")));
    EXPECT_TRUE(IsDirectoryCreated(m_Home.Join("a/b/c")));
    EXPECT_TRUE(CreateDirectoryRecursive(m_Home.Join("a/b")));
    ASSERT_TRUE(WriteBytesToFile("x", 1, m_Home.Join("a/file")));
    EXPECT_FALSE(CreateDirectoryRecursive(m_Home.Join("a/file")));
    EXPECT_FALSE(CreateDirectoryRecursive(m_Home.Join("a/file/below")));
    EXPECT_FALSE(IsDirectoryCreated(m_Home.Join("a/file/below")));
}

TEST_F(ApplicationFoldersTest, YesNoPreferencesKeepOnlyYesAndNo) {
    ASSERT_TRUE(OpenStandardUserDefaults());
    EXPECT_TRUE(GetPreferenceBool("missing", true));
    EXPECT_FALSE(GetPreferenceBool("missing", false));
    SetPreferenceString("flag", "maybe");
    EXPECT_TRUE(GetPreferenceBool("flag", true));
    SetPreferenceString("flag", "YES");
    EXPECT_FALSE(GetPreferenceBool("flag", false));
    SetPreferenceBool("flag", true);
    EXPECT_EQ(GetPreferenceString("flag"), "yes");
    EXPECT_TRUE(GetPreferenceBool("flag", false));
    SetPreferenceBool("flag", false);
    EXPECT_EQ(GetPreferenceString("flag"), "no");
    EXPECT_FALSE(GetPreferenceBool("flag", true));
    GetUserDefaults().Close();
}

}}  // namespace ::ORVEX_FILE_ID
