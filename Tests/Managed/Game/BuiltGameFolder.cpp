#include "Tests/Managed/Game/BuiltGameFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Resources.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameContent.h"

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

const GameFolderBuild& Built() {
    static const GameFolderBuild build;
    return build;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

void BuiltGameFolderTest::SetUpTestSuite() { ORVEX_FILE_ID::Built(); }

void BuiltGameFolderTest::SetUp() {
    GameWorldTest::SetUp();
    ASSERT_TRUE(ORVEX_FILE_ID::Built().built);
    CreatePersistentManager();
    const std::string data = ORVEX_FILE_ID::Built().folder.Join("Data/");
    for (const std::string& file : {std::string("mainData"), LevelSharedAssetsFileName(0)})
        GetPersistentManager().SetPathRedirect(file, data + file);
    Object* built = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("mainData", kResourceManagerIndex + 1));
    ASSERT_TRUE(built != nullptr && built->GetClassID() == kClassResourceManager);
    for (const auto& entry : static_cast<ResourceManager*>(built)->GetContainer()) resourceEntries.emplace_back(entry);
    DestroyObjects(&built, 1);
    StoreResources();
}

void BuiltGameFolderTest::TearDown() {
    GameWorldTest::TearDown();
    // The configuration's records change as the managers start: the next test reads them anew.
    for (int pathID : {kGameConfigPathID + 1, kGameConfigPathID}) {
        const int id = GetPersistentManager().IDForPathAndPathID(LevelSharedAssetsFileName(0), pathID);
        if (Object* loaded = Object::IDToPointer(id)) DestroyObjects(&loaded, 1);
    }
    DestroyPersistentManager();
}

ScriptRef<OrvexEngine::GameObject> BuiltGameFolderTest::LoadPrefab(const ScriptRef<ScriptString>& path) {
    return as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(path));
}

ScriptRef<OrvexEngine::GameObject> BuiltGameFolderTest::LoadPrefab(const char* path) { return LoadPrefab(ScriptString::FromUtf8(path)); }

}  // namespace OrvexTest
