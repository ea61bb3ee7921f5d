// The data folder the builder makes holds script behaviours, so it is built with the script
// runtime running.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

// Reads the build settings back through a persistent manager of the test's own, so what is checked
// is the file on disk and not objects the builder held.
TEST(DataFolderBuilder, WritesTheBuildSettingsIntoTheGlobalManagersFile) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    ASSERT_TRUE(BuildDataFolder(data));
    EXPECT_TRUE(IsFileCreated(data + "/mainData"));
    CreatePersistentManager();
    // The redirect lets the short name stand for the file in the temporary folder, so it has to be
    // set before anything is looked up by that name.
    GetPersistentManager().SetPathRedirect("mainData", data + "/mainData");
    // Path IDs of managers are one above their index: index 0 would be object 1.
    const int id = GetPersistentManager().IDForPathAndPathID("mainData", kBuildSettingsIndex + 1);
    Object* loaded = LoadPersistentObject(id);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetClassIDFromFlags(), int(kClassBuildSettings));
    const BuildSettings& settings = static_cast<const BuildSettings&>(*loaded);
    EXPECT_EQ(settings.GetLevelFileName(0), "mainData");
    EXPECT_TRUE(settings.usesOnMouseEvents);
    EXPECT_EQ(settings.m_Version, "1.6.0");
    Object::DestroySingleObject(loaded);
    DestroyPersistentManager();
    OrvexTest::LogCapture log;
    // The folder "missing" was not created, so the target has no parent; the builder has to return
    // false and log something.
    EXPECT_FALSE(BuildDataFolder(folder.Join("missing/parent")));
    EXPECT_FALSE(log.Get().empty());
}

}}  // namespace ::ORVEX_FILE_ID
