// The game configuration as the data builder writes it and the player reads it back.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameItemDataVO.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameConfigAsset.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using Game::GameConfig;
using OrvexTest::kGameConfigFile;
using OrvexTest::kGameConfigScriptPathID;

// The cast is unchecked, so the caller must pass an object it knows to be a script behaviour and
// has tested for null. In the test below that is the second loaded object, one path ID after the
// script's.
ScriptRef<GameConfig> ConfigOf(Object& object) {
    return ScriptRef<GameConfig>::FromObject(static_cast<MonoBehaviour&>(object).GetInstance());
}

// The bytes of one object of a serialized file.
std::string ObjectBytes(const std::string& path, int pathID) {
    // The file is opened for its object table and then read a second time as plain bytes, because
    // an entry's byteStart is used as an offset into the whole file: a start of 4096 and a size of
    // 100 give bytes 4096 to 4195.
    SerializedFile file;
    // A failure to open or read comes back as text that names the path. The two sides of the
    // comparison have different paths, so such a failure makes them differ and shows its reason in
    // the output.
    if (!file.OpenFromFile(path, ResourceImageGroup(), 7168, 2, 0)) return "cannot open " + path;
    std::string bytes;
    if (!ReadStringFromFile(bytes, path)) return "cannot read " + path;
    for (const SerializedObjectEntry& entry : file.GetObjects())
        if (entry.pathID == pathID) return bytes.substr(entry.byteStart, entry.byteSize);
    return "no object " + std::to_string(pathID);
}

// The two objects are loaded from the built file, checked field by field, written to a second
// folder and compared there as bytes. The last step can catch a value changed in reading even
// where no expectation looks at it.
TEST(GameConfigData, TheBuildersSectionsAreReadBackAndWriteTheSameBytesAgain) {
    const std::string built = OrvexTest::GameDataFolder() + "/" + kGameConfigFile;
    const int pathIDs[2] = {kGameConfigScriptPathID, kGameConfigScriptPathID + 1};
    CreatePersistentManager();
    // The IDs are made from the bare file name and the redirect leads that name to the built path.
    // The bare name also serves again when the objects are written back.
    GetPersistentManager().SetPathRedirect(kGameConfigFile, built);
    // The capture starts before the first load, so that messages from reading the objects are in
    // it when the loop further down goes through them.
    OrvexTest::LogCapture log;
    Object* loaded[2] = {LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kGameConfigFile, pathIDs[0])),
                         LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kGameConfigFile, pathIDs[1]))};
    ASSERT_NE(loaded[0], nullptr);
    ASSERT_NE(loaded[1], nullptr);
    ScriptRef<GameConfig> config = ConfigOf(*loaded[1]);
    ASSERT_TRUE(config);
    // 2.5 has an exact binary form, so plain equality holds for the float.
    EXPECT_EQ(config->general->tuningValue, 2.5f);
    EXPECT_EQ(ToUtf8(config->planets->appName), "Test Orbit");
    ASSERT_EQ(config->data->weapons->get_Count(), 2);
    const ScriptRef<Game::WeaponDataVO> gun = config->data->weapons->get_Item(0);
    EXPECT_EQ(ToUtf8(gun->id), "gun");
    EXPECT_TRUE(gun->isDefault);
    ASSERT_EQ(gun->levels->get_Count(), 3);
    EXPECT_EQ(gun->levels->get_Item(2)->cost, 250);
    EXPECT_EQ(ToUtf8(gun->levels->get_Item(2)->resourcePath), "weapons/gun2");
    ASSERT_EQ(config->data->progress->slotPrices->get_Count(), 4);
    EXPECT_EQ(config->data->progress->slotPrices->get_Item(3), 400);
    EXPECT_EQ(config->data->progress->maxSlotCount, 3);
    ASSERT_EQ(config->catalogue->get_Count(), 1);
    EXPECT_EQ(ToUtf8(config->catalogue->get_Item(0)->id), "shield");
    EXPECT_EQ(config->catalogue->get_Item(0)->price, 50);
    ASSERT_EQ(config->hints->get_Count(), 2);
    EXPECT_EQ(ToUtf8(config->hints->get_Item(1)), "Coins fly to you.");

    // The sector and planet records carry their data; what the planet table and the saved state
    // fill in starts as a new record's.
    ASSERT_EQ(config->planets->sectors->get_Count(), 1);
    const ScriptRef<Game::SectorDataVO> sector = config->planets->sectors->get_Item(0);
    EXPECT_EQ(ToUtf8(sector->id), "inner");
    EXPECT_EQ(ToUtf8(sector->name), "Inner");
    ASSERT_TRUE(sector->planets);
    EXPECT_EQ(sector->planets->get_Count(), 0);
    ASSERT_EQ(sector->planetList->get_Count(), 2);
    const ScriptRef<Game::PlanetDataVO> alpha = sector->planetList->get_Item(0);
    EXPECT_EQ(ToUtf8(alpha->id), "alpha");
    EXPECT_EQ(ToUtf8(alpha->name), "Planet alpha");
    ASSERT_EQ(alpha->neighbourIds->get_Count(), 1);
    EXPECT_EQ(ToUtf8(alpha->neighbourIds->get_Item(0)), "inner_beta");
    ASSERT_EQ(alpha->scoreThresholds->get_Count(), 3);
    EXPECT_EQ(alpha->scoreThresholds->get_Item(2)->threshold, 600);
    ASSERT_EQ(alpha->objectives->get_Count(), 1);
    const ScriptRef<Game::ObjectiveDef> objective = alpha->objectives->get_Item(0);
    EXPECT_EQ(ToUtf8(objective->kind), "CoinPickup");
    EXPECT_EQ(ToUtf8(objective->id), "coins");
    EXPECT_EQ(ToUtf8(objective->description), "Objective coins");
    EXPECT_EQ(ToUtf8(objective->parameter), "10");
    EXPECT_EQ(objective->reward, 50);
    EXPECT_EQ(objective->skipPrice, 30);
    EXPECT_FALSE(alpha->sectorId);
    ASSERT_TRUE(alpha->neighbours);
    EXPECT_EQ(alpha->neighbours->get_Count(), 0);
    ASSERT_TRUE(alpha->score);
    EXPECT_FALSE(alpha->unlocked);
    // Together with unlocked this tells a new record's defaults from zeroed memory: one flag
    // starts false and the other true.
    EXPECT_TRUE(alpha->seen);
    EXPECT_EQ(sector->planetList->get_Item(1)->scoreThresholds->get_Count(), 0);
    // Reading has to be silent: whatever was logged since the capture began becomes a failure
    // carrying its own text.
    for (const auto& message : log.Get()) ADD_FAILURE() << message.message;

    OrvexTest::TemporaryFolder again;
    BuildObjectTable table;
    // Both objects go back under the path IDs they were read from, since the comparison looks up
    // the same ID in the old file and the new one.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(table.Assign(*loaded[i], kGameConfigFile, pathIDs[i]));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kGameConfigFile, again.Path()));
    // The comparison is made object by object, so differences elsewhere in the two files do not
    // count.
    for (int pathID : pathIDs)
        EXPECT_EQ(ObjectBytes(again.Join(kGameConfigFile), pathID), ObjectBytes(built, pathID)) << "path ID " << pathID;
    // The objects go in the reverse of their loading order, the configuration before its script,
    // and the persistent manager last.
    Object::DestroySingleObject(loaded[1]);
    Object::DestroySingleObject(loaded[0]);
    DestroyPersistentManager();
}

// The build runs as the tool's, with its own script manager and the world still; the test
// program's playing world and script manager are back afterwards, wrapping engine objects as
// before.
TEST(GameConfigData, ABuildInsideTheProgramGivesTheProgramsWorldAndScriptManagerBack) {
    MonoManager* program = GetMonoManagerPtr();
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(IsWorldPlaying());
    OrvexTest::TemporaryFolder folder;
    BuildObjects objects;
    // Both variables start with the value the expectations reject, null and true, so a callback
    // that never ran would fail the test instead of passing unnoticed.
    MonoManager* building = nullptr;
    bool playing = true;
    OrvexTest::LogCapture log;
    // The callback runs in the middle of the build, which makes it the place to look at the
    // manager and the playing flag. Its result tells the build whether the configuration could be
    // added.
    ASSERT_TRUE(BuildDataFolder(folder.Join("Data"), [&](BuildObjectTable& table) {
        building = GetMonoManagerPtr();
        playing = IsWorldPlaying();
        return AddGameConfig(objects, table, kGameConfigFile, kGameConfigScriptPathID) != nullptr;
    }));
    EXPECT_NE(building, nullptr);
    EXPECT_NE(building, program);
    EXPECT_FALSE(playing);
    EXPECT_EQ(GetMonoManagerPtr(), program);
    EXPECT_TRUE(IsWorldPlaying());
    for (const auto& message : log.Get())   // what the tool's build says, nothing of a playing world
        EXPECT_EQ(message.message.find("script on this Behaviour is missing"), std::string::npos) << message.message;
    // The scene is made after the build, so a wrapper for its new object shows that the manager
    // now in place can wrap again, beyond being the same pointer.
    OrvexTest::BehaviourScene scene;
    EXPECT_NE(ObjectToScriptingObject(&scene.Make("wrapped")), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
