/*
 * Checks the Terrain component and the SceneTerrain record it keeps: when the terrain manager
 * lists the record, which notices of the asset reach it, and how links between neighbours come and
 * go. Tests make terrains with MakeTerrainComponent, change them through SetEnabled, SetNeighbors
 * or SetTerrainData, and read the outcome in the record. Write and Read send a component through
 * the binary transfer for the settings test. The list of active terrains is shared by the whole
 * process, so tests destroy the game objects they make, and several end by checking that the list
 * is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Terrain/Terrain.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// The terrain is created enabled and gets its asset afterwards. Nothing here owns the game object:
// the caller has to destroy it, or it stays in the manager's list and upsets the tests that expect
// that list to be empty.
Terrain& MakeTerrainComponent(TerrainData& data) {
    GameObject* object = CreateGameObjectWithHideFlags("terrain", true, 0, "Transform", "Terrain", nullptr);
    Terrain& terrain = *static_cast<Terrain*>(object->QueryComponentExactClassID(kClassTerrain));
    terrain.SetTerrainData(&data);
    return terrain;
}

dynamic_array<uint8_t> Write(Terrain& terrain) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    terrain.VirtualRedirectTransfer(transfer);
    transfer.GetCursor().FinishWriting();
    return bytes;
}

// Reads from a copy, so the caller's bytes stay as written for a later comparison. Just the
// transfer runs here; no FinishLoad follows it.
void Read(Terrain& terrain, const dynamic_array<uint8_t>& bytes) {
    dynamic_array<uint8_t> copy(bytes);
    MemoryCacheReader reader(copy);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, copy.size());
    terrain.VirtualRedirectTransfer(transfer);
}

// Looks for the record by its address and compares none of its contents, so two terrains with
// equal settings are still told apart.
bool Listed(SceneTerrain& record) {
    const std::vector<SceneTerrain*>& listed = GetTerrainManager()->GetActiveTerrains();
    return std::find(listed.begin(), listed.end(), &record) != listed.end();
}

}}  // namespace ::ORVEX_FILE_ID

TEST(TerrainComponent, AnEnabledTerrainIsListedAndTheAssetsNoticesBecomePendingChanges) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    Terrain& terrain = MakeTerrainComponent(*data);
    SceneTerrain& record = terrain.GetSceneTerrain();
    EXPECT_TRUE(Listed(record));
    EXPECT_EQ(GetTerrainManager()->GetActiveTerrain(), &record);
    EXPECT_EQ(record.gameObject, terrain.GetGameObjectPtr());
    // The asset names its users; its notices land as the bits the next cull applies.
    data->NotifyUsers(kTerrainTreeInstancesChanged);
    // A change of trees marks the heightmap as well as the trees.
    EXPECT_EQ(record.pendingChanges, kPendingHeightmap | kPendingTrees);
    // Cleared between notices, so that each check sees the bits of one notice alone.
    record.pendingChanges = 0;
    data->NotifyUsers(kPendingErrors);
    EXPECT_EQ(record.pendingChanges, kPendingErrors);
    record.pendingChanges = 0;
    data->NotifyUsers(kTerrainWillBeDestroyed);
    // The notice that the asset is about to go leaves no work for the next cull.
    EXPECT_EQ(record.pendingChanges, 0);
    terrain.SetEnabled(false);
    EXPECT_FALSE(Listed(record));
    // Disabling takes the component off the asset's users as well as off the manager's list, so
    // this notice must not reach the record.
    data->NotifyUsers(kTerrainTreeInstancesChanged);
    EXPECT_EQ(record.pendingChanges, 0);  // no longer a user
    terrain.SetEnabled(true);
    EXPECT_TRUE(Listed(record));
    DestroyObjectHighLevel(terrain.GetGameObjectPtr());
}

TEST(TerrainComponent, NeighboursLinkTheirRecordsAndADestroyedOneIsUnlinked) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    Terrain& middle = MakeTerrainComponent(*data);
    Terrain& east = MakeTerrainComponent(*data);
    Terrain& north = MakeTerrainComponent(*data);
    // The arguments run -x, +z, +x and then the remaining side: `north` in second place ends up in
    // kPlusZ and `east` in third place in kPlusX. The way back from `east` is set by a call of its
    // own.
    middle.SetNeighbors(nullptr, &north, &east, nullptr);
    east.SetNeighbors(&middle, nullptr, nullptr, nullptr);
    SceneTerrain& record = middle.GetSceneTerrain();
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], &east.GetSceneTerrain());
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusZ], &north.GetSceneTerrain());
    EXPECT_EQ(record.neighbours[SceneTerrain::kMinusX], nullptr);
    // The address is taken while `east` exists, since the component can't be asked for its record
    // once its game object is destroyed.
    SceneTerrain* eastRecord = &east.GetSceneTerrain();
    DestroyObjectHighLevel(east.GetGameObjectPtr());
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], nullptr);
    EXPECT_FALSE(Listed(*eastRecord));
    // Dropping one link must leave the others in the same record alone.
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusZ], &north.GetSceneTerrain());
    DestroyObjectHighLevel(middle.GetGameObjectPtr());
    DestroyObjectHighLevel(north.GetGameObjectPtr());
    EXPECT_TRUE(GetTerrainManager()->GetActiveTerrains().empty());
}

// Links are dropped whether or not the terrain holding them is listed at the time.
TEST(TerrainComponent, ALinkToATerrainDestroyedWhileTheLinkerIsDisabledIsDropped) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    Terrain& middle = MakeTerrainComponent(*data);
    Terrain& east = MakeTerrainComponent(*data);
    Terrain& west = MakeTerrainComponent(*data);
    middle.SetNeighbors(&west, nullptr, &east, nullptr);
    west.SetNeighbors(nullptr, nullptr, &middle, nullptr);
    SceneTerrain& record = middle.GetSceneTerrain();
    // With `middle` off the active list, a clean-up that walked just the listed terrains would
    // miss its link to `east` and leave a dangling pointer.
    middle.SetEnabled(false);
    DestroyObjectHighLevel(east.GetGameObjectPtr());
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], nullptr);
    // Enabling again must not bring the dropped link back, and the link to `west` must have lasted
    // through it all.
    middle.SetEnabled(true);
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], nullptr);
    EXPECT_EQ(record.neighbours[SceneTerrain::kMinusX], &west.GetSceneTerrain());
    // Relinking replaces the old link; a destroyed linker leaves nothing behind in the terrain it named.
    middle.SetNeighbors(nullptr, nullptr, &west, nullptr);
    EXPECT_EQ(record.neighbours[SceneTerrain::kMinusX], nullptr);
    EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], &west.GetSceneTerrain());
    DestroyObjectHighLevel(middle.GetGameObjectPtr());
    // `west` has named `middle` since the start of the test, so this link is dropped by the
    // destruction of `middle`, not by the relinking.
    EXPECT_EQ(west.GetSceneTerrain().neighbours[SceneTerrain::kPlusX], nullptr);
    DestroyObjectHighLevel(west.GetGameObjectPtr());
    EXPECT_TRUE(GetTerrainManager()->GetActiveTerrains().empty());
}

TEST(TerrainComponent, ItsSettingsReadBackByteForByte) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    Terrain& written = MakeTerrainComponent(*data);
    SceneTerrain& settings = written.GetSceneTerrain();
    settings.treeDistance = 321.5f;
    settings.pixelError = 7.25f;
    settings.finestLevel = 2;
    settings.castShadows = 0;
    // Not checked by name below; the comparison of the two byte streams covers it along with the
    // other written settings.
    settings.lightmapIndex = 4;
    const dynamic_array<uint8_t> bytes = Write(written);
    Terrain& read = MakeTerrainComponent(*data);
    // The bytes name the written component's game object as this one's.
    GameObject* readOwner = read.GetGameObjectPtr();
    Read(read, bytes);
    EXPECT_EQ(read.GetSceneTerrain().treeDistance, 321.5f);
    EXPECT_EQ(read.GetSceneTerrain().pixelError, 7.25f);
    EXPECT_EQ(read.GetSceneTerrain().finestLevel, 2);
    EXPECT_EQ(read.GetSceneTerrain().castShadows, 0);
    EXPECT_EQ(read.GetSceneTerrain().terrain, PPtr<TerrainData>(data.get()));
    const dynamic_array<uint8_t> again = Write(read);
    ASSERT_EQ(again.size(), bytes.size());
    // Writing the read component again must give the same bytes, which shows up a setting that is
    // written but not read back. The sizes are asserted equal first because std::equal takes its
    // length from `bytes` alone.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin()));
    DestroyObjectHighLevel(written.GetGameObjectPtr());
    // After the read, the component's own game object pointer names the owner of `written`, which
    // is already destroyed. The owner noted before the read is the one left to destroy.
    DestroyObjectHighLevel(readOwner);
    EXPECT_TRUE(GetTerrainManager()->GetActiveTerrains().empty());
}

// A terrain disabled for a while, or given another asset, is still the neighbour its neighbours
// named, so their seams match again once it is back; one named as its own neighbour goes cleanly.
TEST(TerrainComponent, LinksToATerrainOutlastItsDisablingAndItsNewAsset) {
    using namespace ORVEX_FILE_ID;
    TerrainDataPtr data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    TerrainDataPtr other = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    Terrain& middle = MakeTerrainComponent(*data);
    Terrain& east = MakeTerrainComponent(*data);
    // `middle` names itself on -x, so its destruction has to drop a link held in the very record
    // that is going away.
    middle.SetNeighbors(&middle, nullptr, &east, nullptr);
    east.SetNeighbors(&middle, nullptr, nullptr, nullptr);
    SceneTerrain& record = middle.GetSceneTerrain();
    // The second round shows that a disable and enable leaves the links as they were, ready for
    // the next one.
    for (int round = 0; round < 2; ++round) {
        east.SetEnabled(false);
        EXPECT_FALSE(Listed(east.GetSceneTerrain()));
        EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], &east.GetSceneTerrain()) << round;
        east.SetEnabled(true);
        EXPECT_EQ(record.neighbours[SceneTerrain::kPlusX], &east.GetSceneTerrain()) << round;
    }
    // A new asset changes what the terrain draws, not which terrain it is: links to it, its own
    // included, must stay.
    middle.SetTerrainData(&*other);
    EXPECT_EQ(east.GetSceneTerrain().neighbours[SceneTerrain::kMinusX], &record);
    EXPECT_EQ(record.neighbours[SceneTerrain::kMinusX], &record);
    middle.SetEnabled(false);
    EXPECT_EQ(record.neighbours[SceneTerrain::kMinusX], &record);
    // Destroyed while disabled, it is still dropped from the links that name it.
    DestroyObjectHighLevel(middle.GetGameObjectPtr());
    EXPECT_EQ(east.GetSceneTerrain().neighbours[SceneTerrain::kMinusX], nullptr);
    DestroyObjectHighLevel(east.GetGameObjectPtr());
    EXPECT_TRUE(GetTerrainManager()->GetActiveTerrains().empty());
}
