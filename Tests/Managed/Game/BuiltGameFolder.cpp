/*
 * Builds the game's data folder once per program and starts each test's world from it. Built()
 * holds the build in a static, so its temporary folder serves every later suite. SetUp points a
 * new persistent manager at the built files and copies the stored resource manager's entries into
 * the world, which is what LoadPrefab then searches by path. TearDown drops the objects read and
 * the manager, but leaves the files.
 */
#include "Tests/Managed/Game/ReadFileCleanup.h"
#include "Tests/Managed/Game/BuiltGameFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Resources.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/Remapper.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

struct GameFolderBuild {
    OrvexTest::TemporaryFolder folder;
    bool built = false;
    GameFolderBuild() {
        ResetTagsAndLayers();
        BuildObjects objects;
        built = BuildBattleDataFolder(folder.Join("Data"), objects);
        ResetTagsAndLayers();
    }
};

// The first call runs the build, so it has to come before GameWorldTest::SetUp; SetUpTestSuite
// sees to that.
const GameFolderBuild& Built() {
    static const GameFolderBuild build;
    return build;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

void BuiltGameFolderTest::SetUpTestSuite() { ORVEX_FILE_ID::Built(); }

void BuiltGameFolderTest::SetUp() {
    GameWorldTest::SetUp();
    // A failed build ends SetUp here, and googletest then skips the test's body.
    ASSERT_TRUE(ORVEX_FILE_ID::Built().built);
    // The screens' panels size their clipping by the screen as they draw.
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    GetScreenManager().SetScreenSize(1280, 720);
    CreatePersistentManager();
    const std::string data = ORVEX_FILE_ID::Built().folder.Join("Data/");
    // Files are asked for by bare name, so each name must lead into the built folder before the
    // load below.
    for (const std::string& file : {std::string("mainData"), LevelSharedAssetsFileName(0)})
        GetPersistentManager().SetPathRedirect(file, data + file);
    Object* built = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("mainData", kResourceManagerIndex + 1));
    ASSERT_TRUE(built != nullptr && built->GetClassID() == kClassResourceManager);
    // The entries are taken out first, since the container goes with the manager destroyed next.
    for (const auto& entry : static_cast<ResourceManager*>(built)->GetContainer()) resourceEntries.emplace_back(entry);
    DestroyObjects(&built, 1);
    StoreResources();
}

void BuiltGameFolderTest::TearDown() {
    GameWorldTest::TearDown();
    // What a test loaded from the folder changes as the managers start and the scene ends (the
    // records, the prefabs' behaviours): the next test reads it all anew.
    DestroyObjectsReadFrom({"mainData", LevelSharedAssetsFileName(0)});
    DestroyPersistentManager();
}

ScriptRef<OrvexEngine::GameObject> BuiltGameFolderTest::LoadPrefab(const ScriptRef<ScriptString>& path) {
    return as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(path));
}

ScriptRef<OrvexEngine::GameObject> BuiltGameFolderTest::LoadPrefab(const char* path) { return LoadPrefab(ScriptString::FromUtf8(path)); }

}  // namespace OrvexTest
