// The build settings: level names and files after loading, their transfer, and the data
// folder the builder writes around them.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/VersionNumber.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Gives each test its own settings object and destroys it afterwards. A failed creation in SetUp
// is fatal, so no test body runs on a null pointer.
class BuildSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        m_Settings = static_cast<BuildSettings*>(Object::Produce(kClassBuildSettings, 0, kMemBaseObject, kCreateDefault));
        ASSERT_NE(m_Settings, nullptr);
    }
    void TearDown() override { Object::DestroySingleObject(m_Settings); }
    BuildSettings* m_Settings = nullptr;
};

TEST_F(BuildSettingsTest, NamesLevelFilesAfterTheGlobalManagersFile) {
    // The three paths cover an extension after the last slash, a dot in a folder name with no
    // extension, and a file without any folder.
    m_Settings->levels = {"Scenes/Menu.scene", "Scenes/v1.2/Boss", "Sector.scene"};
    m_Settings->FinishLoad(kAwakeFromRead);
    // The first level lives in mainData, so the numbered files lag the index by one: index 2 is
    // level1. An index outside the list gives an empty string.
    EXPECT_EQ(m_Settings->GetLevelFileName(0), "mainData");
    EXPECT_EQ(m_Settings->GetLevelFileName(1), "level0");
    EXPECT_EQ(m_Settings->GetLevelFileName(2), "level1");
    EXPECT_EQ(m_Settings->GetLevelFileName(3), "");
    EXPECT_EQ(m_Settings->GetLevelFileName(-1), "");
    EXPECT_EQ(m_Settings->GetLevelName(0), "Menu");
    // The last "." comes before the last "/": the whole last component is the name.
    EXPECT_EQ(m_Settings->GetLevelName(1), "Boss");
    EXPECT_EQ(m_Settings->GetLevelName(5), "");
    // The lookup ignores case and compares bare names, which is why a name with its extension or a
    // folder name finds nothing.
    EXPECT_EQ(m_Settings->FindLevelIndex("MENU"), 0);
    EXPECT_EQ(m_Settings->FindLevelIndex("boss"), 1);
    EXPECT_EQ(m_Settings->FindLevelIndex("sector"), 2);
    EXPECT_EQ(m_Settings->FindLevelIndex("Menu.scene"), -1);
    EXPECT_EQ(m_Settings->FindLevelIndex("Scenes"), -1);
}

TEST_F(BuildSettingsTest, WithoutLevelsTheFirstLevelIsTheGlobalManagersFile) {
    m_Settings->FinishLoad(kAwakeFromRead);
    // An empty list still counts as one level, and that level has a file but no name.
    EXPECT_EQ(m_Settings->GetLevelCount(), 1);
    EXPECT_EQ(m_Settings->GetLevelFileName(0), "mainData");
    EXPECT_EQ(m_Settings->GetLevelName(0), "");
}

TEST_F(BuildSettingsTest, CarriesReservedFieldsThroughAReadAndWrite) {
    m_Settings->levels = {"Scenes/Menu.scene"};
    m_Settings->m_Version = "4.5.5p3";
    // A negative key and a hash with its top bit set would show a sign or width error in the round
    // trip.
    m_Settings->runtimeClassHashes = {{141, 0xDEADBEEFu}, {-3, 7u}};
    dynamic_array<uint8_t> written(kMemSerialization);
    WriteObjectToBuffer(*m_Settings, written, 0);
    // levels: count, length, 17 characters padded to 20; then the switches from byte 28.
    ASSERT_GT(written.size(), 40u);
    // The value 5 is neither 0 nor 1, so a reader that turned these bytes into a bool would write
    // back something else.
    for (size_t reserved : {29u, 34u, 38u}) written[reserved] = 5;
    BuildSettings* read = static_cast<BuildSettings*>(Object::Produce(kClassBuildSettings, 0, kMemBaseObject, kCreateDefault));
    ReadObjectFromBuffer(*read, written, 0);
    read->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(read->levels, m_Settings->levels);
    EXPECT_EQ(read->runtimeClassHashes, m_Settings->runtimeClassHashes);
    EXPECT_EQ(read->m_Version, "4.5.5p3");
    // Compared with a fresh conversion of the string, so the number and the text must agree after
    // loading.
    EXPECT_EQ(read->versionNumber, VersionStringToNumber("4.5.5p3"));
    dynamic_array<uint8_t> rewritten(kMemSerialization);
    WriteObjectToBuffer(*read, rewritten, 0);
    // Comparing whole buffers covers the three patched bytes, for which the test has no field to
    // look at.
    EXPECT_EQ(std::vector<uint8_t>(rewritten.begin(), rewritten.end()), std::vector<uint8_t>(written.begin(), written.end()));
    // The fixture destroys just m_Settings, so this second object has to go here.
    Object::DestroySingleObject(read);
}

}}  // namespace ::ORVEX_FILE_ID
