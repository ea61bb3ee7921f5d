#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/DeviceGeneration.h"
#include "Classes/DeviceIdentity.h"
#include "Classes/ExcludeFromBackup.h"
#include "Classes/SystemLanguage.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

TEST(DeviceIdentity, GenerationFollowsTheModelTable) {
    const struct { const char* model; int32_t code; } cases[] = {
        {"iPhone2,1", 3}, {"iPhone2,2", 10001}, {"iPhone3,3", 8}, {"iPhone4,1", 11}, {"iPhone6,2", 18},
        {"iPod1,1", 4}, {"iPod4,1", 9}, {"iPod5,1", 14}, {"iPad1,1", 7}, {"iPad1,2", 10002},
        {"iPhone5,2", 13}, {"iPhone5,3", 17}, {"iPad2,4", 10}, {"iPad2,5", 15}, {"iPad3,3", 12},
        {"iPad3,4", 16}, {"iPad2,", 10}, {"iPhone7,2", 10001}, {"iPad4,1", 10002}, {"iPod7,1", 10003},
        {"x86_64", 0}, {"", 0}, {"iphone3,1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceGenerationFromModel(c.model), c.code) << c.model;
}

TEST(DeviceIdentity, LanguageComesFromTheFirstTwoCharacters) {
    const struct { const char* code; int32_t number; } cases[] = {
        {"pt-BR", 28}, {"zh-Hant", 6}, {"gd", 40}, {"en", 10}, {"iw", 17}, {"nb", 26}, {"vi", 39},
        {"af", 0}, {"e", 40}, {"", 40},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromCode(c.code), c.number) << c.code;
}

class DeviceIdentityRun : public testing::Test {
protected:
    void SetUp() override { Start(DeviceProfile()); }
    void TearDown() override { GetDevice().Stop(); ResetDeviceIdentity(std::string()); }

    void Start(const DeviceProfile& profile, uint64_t seed = 1) {
        GetDevice().Start(profile, true, 0, seed);
        ResetDeviceIdentity(m_Folder.Join("Library"));
    }
    std::string StoredPath() const { return m_Folder.Join("Library") + "/" + kDeviceIdentifierFileName; }

    OrvexTest::TemporaryFolder m_Folder;
};

TEST_F(DeviceIdentityRun, ReportsTheProfile) {
    DeviceProfile profile;
    profile.model = "iPad2,5";
    profile.osVersion = "6.1";
    profile.language = "de-AT";
    Start(profile);
    EXPECT_EQ(DeviceModelString(), "iPad2,5");
    EXPECT_EQ(DeviceGeneration(), 15);
    EXPECT_EQ(DeviceSystemName(), "iPhone OS");
    EXPECT_EQ(DeviceSystemVersion(), "6.1");
    EXPECT_EQ(SystemLanguage(), 15);

    profile.generation = 9;  // a code the device file gives wins over the model's
    Start(profile);
    EXPECT_EQ(DeviceGeneration(), 9);
}

TEST_F(DeviceIdentityRun, IdentifierIsGeneratedOnceAndReadBackOnLaterRuns) {
    const std::string first = DeviceUniqueIdentifier();
    ASSERT_EQ(first.size(), 36u);
    for (size_t i : {8, 13, 18, 23}) EXPECT_EQ(first[i], '-');
    EXPECT_EQ(first[14], '4');
    EXPECT_EQ(first, DeviceVendorIdentifier());

    std::string stored;
    ASSERT_TRUE(ReadStringFromFile(stored, StoredPath()));
    EXPECT_EQ(stored, first);
    EXPECT_FALSE(IsFileCreated(StoredPath() + ".tmp"));

    Start(DeviceProfile(), 99);  // a later run with another seed keeps the stored identifier
    EXPECT_EQ(DeviceUniqueIdentifier(), first);
}

TEST_F(DeviceIdentityRun, SameSeedGivesTheSameNewIdentifier) {
    const std::string first = DeviceVendorIdentifier();
    ASSERT_EQ(std::remove(StoredPath().c_str()), 0);
    Start(DeviceProfile(), 1);
    EXPECT_EQ(DeviceVendorIdentifier(), first);
    ASSERT_EQ(std::remove(StoredPath().c_str()), 0);
    Start(DeviceProfile(), 2);
    EXPECT_NE(DeviceVendorIdentifier(), first);
}

TEST_F(DeviceIdentityRun, ProfileIdentifierWinsOverTheStoredOne) {
    DeviceProfile profile;
    profile.identifier = "abc123";
    Start(profile);
    EXPECT_EQ(DeviceUniqueIdentifier(), "abc123");
    EXPECT_EQ(DeviceVendorIdentifier().size(), 36u);
}

TEST_F(DeviceIdentityRun, DamagedStoredIdentifierIsReplaced) {
    const char* damaged[] = {"", "not an identifier", "0123456789ABCDEF0123456789ABCDEF0123",
                             "01234567-89ab-4def-8123-456789ABCDEF", "01234567-89AB-4DEF-8123-456789ABCDEF\n"};
    for (const char* text : damaged) {
        DeviceVendorIdentifier();
        ASSERT_TRUE(WriteBytesToFile(text, std::strlen(text), StoredPath()));
        Start(DeviceProfile(), 5);
        OrvexTest::LogCapture log;
        const std::string identifier = DeviceVendorIdentifier();
        EXPECT_EQ(identifier.size(), 36u) << text;
        ASSERT_EQ(log.Get().size(), 1u) << text;
        EXPECT_NE(log.Get()[0].message.find("damaged"), std::string::npos);
        std::string stored;
        ASSERT_TRUE(ReadStringFromFile(stored, StoredPath()));
        EXPECT_EQ(stored, identifier);
    }
}

TEST_F(DeviceIdentityRun, UnwritableFolderKeepsTheIdentifierForThisRunAndSaysSo) {
    ASSERT_TRUE(WriteBytesToFile("x", 1, m_Folder.Join("Library")));  // a file where the folder goes
    OrvexTest::LogCapture log;
    const std::string identifier = DeviceVendorIdentifier();
    EXPECT_EQ(identifier.size(), 36u);
    EXPECT_EQ(DeviceVendorIdentifier(), identifier);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Could not store the device identifier"), std::string::npos);
}

// The result must be what the file system itself answers for the attribute: success where
// it keeps user attributes, a reported failure where it refuses them.
void ExpectExclusionMatchesTheFileSystem(const std::string& file, const std::string& probe) {
    const uint8_t one = 1;
    const bool supported = setxattr(probe.c_str(), kExcludeFromBackupAttribute, &one, 1, 0) == 0;
    OrvexTest::LogCapture log;
    const int result = ExcludeFromBackup(file);
    if (supported) {
        EXPECT_EQ(result, 0) << file;
        uint8_t read[4] = {};
        EXPECT_EQ(getxattr(file.c_str(), kExcludeFromBackupAttribute, read, sizeof(read)), 1);
        EXPECT_EQ(read[0], 1);
        EXPECT_TRUE(log.Get().empty());
    } else {
        EXPECT_EQ(result, -1) << file;
        EXPECT_EQ(log.Get().size(), 1u);
    }
}

TEST(ExcludeFromBackup, SetsTheUserAttributeOrReportsTheRefusal) {
    OrvexTest::TemporaryFolder folder;
    const std::string file = folder.Join("cached");
    ASSERT_TRUE(WriteBytesToFile("data", 4, file));
    ASSERT_TRUE(WriteBytesToFile("data", 4, folder.Join("probe")));
    ExpectExclusionMatchesTheFileSystem(file, folder.Join("probe"));
    ExpectExclusionMatchesTheFileSystem(folder.Path(), folder.Join("probe"));  // folders too
}

TEST(ExcludeFromBackup, FollowsWhatTmpfsAnswers) {
    char file[] = "/dev/shm/orvex-backup-XXXXXX";
    char probe[] = "/dev/shm/orvex-probe-XXXXXX";
    const int fileHandle = mkstemp(file);
    if (fileHandle < 0) GTEST_SKIP() << "no writable /dev/shm";
    const int probeHandle = mkstemp(probe);
    ASSERT_GE(probeHandle, 0);
    ExpectExclusionMatchesTheFileSystem(file, probe);
    close(fileHandle);
    close(probeHandle);
    std::remove(file);
    std::remove(probe);
}

TEST(ExcludeFromBackup, FileSystemWithoutUserAttributesIsReported) {
    // procfs keeps no user attributes, so this always takes the refusal path.
    ExpectExclusionMatchesTheFileSystem("/proc/self/cmdline", "/proc/self/cmdline");
}

TEST(ExcludeFromBackup, MissingPathIsAFailure) {
    OrvexTest::TemporaryFolder folder;
    OrvexTest::LogCapture log;
    EXPECT_EQ(ExcludeFromBackup(folder.Join("missing")), -1);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Could not exclude"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
