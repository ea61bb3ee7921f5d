// The game's own content as the data builder writes it: the configuration read back from its file,
// the project settings, the head-up display's panels among the resources, and the check that the
// project holds every tag and layer the scripts use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/KeyedIndexVO.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Managed/Game/LeaderboardSettingsVO.h"
#include "Managed/Game/ListRecordVO.h"
#include "Managed/Game/ComboSettingsVO.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/LevelSettingsVO.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveKinds.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/GameProjectSettings.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// What the build placed in "mainData", looked at before the files are written.
struct BuiltSettings {
    std::vector<std::string> levels;
    std::vector<std::string> axes;
    std::vector<std::string> qualityNames;
    std::vector<uint32_t> collisionMasks;
    // Resource path and the name of the first script class on that game object ("" for none).
    std::vector<std::pair<std::string, std::string>> gameObjectResources;
    std::string levelCompleteTally;
};

std::string FirstScriptClass(GameObject& gameObject) {
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i)))
            return behaviour->GetScriptClassName();
    return "";
}

template <class T> T* Manager(const BuildObjectTable& table, int classID) {
    for (Object* object : table.ObjectsOf("mainData"))
        if (object->GetClassID() == classID) return static_cast<T*>(object);
    return nullptr;
}

BuiltSettings Look(const BuildObjectTable& table) {
    BuiltSettings built;
    if (auto* build = Manager<BuildSettings>(table, kClassBuildSettings)) built.levels = build->levels;
    if (auto* input = Manager<InputManager>(table, kClassInputManager))
        for (const InputAxis& axis : input->m_Axes) built.axes.push_back(axis.m_Name);
    if (auto* quality = Manager<QualitySettings>(table, kClassQualitySettings))
        for (const QualitySetting& level : quality->GetLevels()) built.qualityNames.push_back(level.name);
    if (auto* physics = Manager<PhysicsManager>(table, kClassPhysicsManager))
        for (int layer = 0; layer < PhysicsManager::kLayerCount; ++layer) built.collisionMasks.push_back(physics->GetLayerCollisionMask(layer));
    if (auto* resources = Manager<ResourceManager>(table, kClassResourceManager))
        for (const auto& entry : resources->GetContainer()) {
            Object* object = entry.second;
            if (object == nullptr || object->GetClassID() != kClassGameObject) continue;
            GameObject& gameObject = *static_cast<GameObject*>(object);
            built.gameObjectResources.emplace_back(entry.first, FirstScriptClass(gameObject));
            auto* panel = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(gameObject.GetComponentCount() - 1));
            if (panel == nullptr || FirstScriptClass(gameObject) != "UI_Gameplay_LevelCompletePanel") continue;
            auto complete = ScriptRef<Game::UI_Gameplay_LevelCompletePanel>::FromObject(panel->GetInstance());
            if (complete && complete->tally) built.levelCompleteTally = ToUtf8(complete->tally->get_gameObject()->get_name());
        }
    return built;
}

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The game's content built once into a folder of its own: what the build placed, and the folder.
struct GameContentBuild {
    OrvexTest::TemporaryFolder folder;
    BuiltSettings settings;
    std::vector<std::string> buildLog;
    bool built = false;
    GameContentBuild() {
        OrvexTest::LogCapture log;
        BuildObjects objects;
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
            BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
            const bool added = AddGameContent(objects, table, scripts);
            settings = Look(table);
            return added;
        });
        for (const auto& message : log.Get()) buildLog.push_back(message.message);
        ResetTagsAndLayers();
    }
};

const GameContentBuild& Built() {
    static const GameContentBuild build;
    return build;
}

class GameContentDataTest : public testing::Test {
protected:
    void SetUp() override { ResetTagsAndLayers(); }
    void TearDown() override { ResetTagsAndLayers(); }
};

TEST_F(GameContentDataTest, TheProjectSettingsListTheBattleSceneFirstTheAxesReadSevenQualityLevelsAndAMatrixWhereTheWorldMeets) {
    const GameContentBuild& build = Built();
    ASSERT_TRUE(build.built);
    for (const std::string& message : build.buildLog) ADD_FAILURE() << message;
    ASSERT_FALSE(build.settings.levels.empty());
    EXPECT_EQ(build.settings.levels[0], "Assets/" + ToUtf8(Game::GameConstants::get_DefaultLevelScene()) + ".scene");
    // The vehicle's and the test bodies' input.
    for (const char* axis : {"Horizontal", "Vertical", "Jump"})
        EXPECT_NE(std::find(build.settings.axes.begin(), build.settings.axes.end(), axis), build.settings.axes.end()) << axis;
    ASSERT_EQ(build.settings.qualityNames.size(), 7u);
    EXPECT_EQ(build.settings.qualityNames[3], "Good");
    EXPECT_EQ(build.settings.qualityNames[6], "Phone");
    // Shots, enemies, coins and the vehicle are on the world's layers; they all meet, and the
    // interface's targets and the shield contacts each meet only their own kind.
    ASSERT_EQ(build.settings.collisionMasks.size(), size_t(PhysicsManager::kLayerCount));
    const int world[] = {0, Names::kTapTargetLayer, Names::kGroundLayer, Names::kTutorialTriggerLayer,
                         Names::kLoggedContactLayer, Names::kLoggedContactLayerAlt};
    for (int a : world)
        for (int b : world) EXPECT_TRUE((build.settings.collisionMasks[size_t(a)] >> b) & 1u) << a << " and " << b;
    EXPECT_EQ(build.settings.collisionMasks[size_t(Names::kHudLayer)], 1u << Names::kHudLayer);
    EXPECT_FALSE((build.settings.collisionMasks[0] >> Names::kHudLayer) & 1u);
    EXPECT_EQ(build.settings.collisionMasks[size_t(Names::kShieldContactLayer)], 1u << Names::kShieldContactLayer);
    for (int a : world) EXPECT_FALSE((build.settings.collisionMasks[size_t(a)] >> Names::kShieldContactLayer) & 1u) << a;
}

TEST_F(GameContentDataTest, TheSixPanelsAreResourcesUnderThe16x9LayoutEachWithTheScriptTheDisplayTakes) {
    const GameContentBuild& build = Built();
    ASSERT_TRUE(build.built);
    const std::pair<const char*, const char*> panels[] = {
        {Names::kHudNoticeResource, "UI_Gameplay_PopupCloser"},
        {Names::kHudPausePanelResource, "UI_Gameplay_PauseMenu"},
        {Names::kHudLevelCompleteResource, "UI_Gameplay_LevelCompletePanel"},
        {Names::kHudRetryPanelResource, "UI_Gameplay_ButtonRelay"},
        {Names::kHudPauseDetailResource, "UI_Gameplay_TwoChoicePrompt"},
        {Names::kHudHintPopupResource, "UI_Gameplay_HintPopup"}};
    for (const auto& [resource, script] : panels) {
        const std::string path = Lower(std::string(Names::kLayout16x9) + Names::kLayoutPathSeparator + resource);
        bool found = false;
        for (const auto& [filed, first] : build.settings.gameObjectResources)
            if (filed == path) {
                found = true;
                EXPECT_EQ(first, script) << path;
            }
        EXPECT_TRUE(found) << path;
    }
    EXPECT_EQ(build.settings.levelCompleteTally, "Tally");   // the result keeps the planet's best through it
}

TEST_F(GameContentDataTest, TheConfigurationIsReadBackWithItsSectorBlasterCatalogueHintsAndEnemies) {
    const GameContentBuild& build = Built();
    ASSERT_TRUE(build.built);
    const std::string file = LevelSharedAssetsFileName(0);
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(file, build.folder.Join("Data/") + file);
    Object* loaded[2] = {LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(file, kGameConfigPathID)),
                         LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(file, kGameConfigPathID + 1))};
    ASSERT_NE(loaded[0], nullptr);
    ASSERT_NE(loaded[1], nullptr);
    {
        auto config = ScriptRef<Game::GameConfig>::FromObject(static_cast<MonoBehaviour*>(loaded[1])->GetInstance());
        ASSERT_TRUE(config);
        ASSERT_TRUE(config->general && config->level && config->level->combo && config->spawnIndex && config->units &&
                    config->records && config->leaderboard);

        // One sector of two planets that lead to each other by their sector paths.
        ASSERT_EQ(config->planets->sectors->get_Count(), 1);
        const ScriptRef<Game::SectorDataVO> sector = config->planets->sectors->get_Item(0);
        EXPECT_EQ(ToUtf8(sector->id), Names::kScoredSector);
        ASSERT_EQ(sector->planetList->get_Count(), 2);
        EXPECT_EQ(ToUtf8(sector->planetList->get_Item(0)->id), Names::kFirstPlanetId);
        for (int32_t i = 0; i < 2; ++i) {
            const ScriptRef<Game::PlanetDataVO> planet = sector->planetList->get_Item(i);
            const ScriptRef<Game::PlanetDataVO> other = sector->planetList->get_Item(1 - i);
            SCOPED_TRACE(ToUtf8(planet->id));
            EXPECT_GE(planet->id->GetLength(), 3);
            ASSERT_EQ(planet->neighbourIds->get_Count(), 1);
            EXPECT_EQ(ToUtf8(planet->neighbourIds->get_Item(0)), ToUtf8(sector->id) + "_" + ToUtf8(other->id));
            ASSERT_EQ(planet->scoreThresholds->get_Count(), 3);
            EXPECT_LT(planet->scoreThresholds->get_Item(0)->threshold, planet->scoreThresholds->get_Item(2)->threshold);
            ASSERT_EQ(planet->objectives->get_Count(), 3);
            std::set<std::string> kinds;
            for (int32_t o = 0; o < 3; ++o) {
                const ScriptRef<Game::ObjectiveDef> objective = planet->objectives->get_Item(o);
                kinds.insert(ToUtf8(objective->kind));
                EXPECT_GT(std::stoi(ToUtf8(objective->parameter)), 0);
                EXPECT_GT(objective->reward, 0);
            }
            EXPECT_EQ(kinds.count(Game::ObjectiveKindName(Game::kCoinPickupKind)), 1u);
            EXPECT_EQ(kinds.count(Game::ObjectiveKindName(Game::kComboKind)), 1u);
            EXPECT_EQ(kinds.size(), 3u);
        }

        // The blaster, owned from the start and first, and the store's six other kinds, each with a
        // prefab of its own for each of its three tiers and a price for the first. The five kinds
        // with an id of their own carry it as their record's id, the kind name of the objective
        // that allows only them.
        ASSERT_EQ(config->data->weapons->get_Count(), 7);
        const ScriptRef<Game::WeaponDataVO> blaster = config->data->weapons->get_Item(0);
        EXPECT_EQ(ToUtf8(blaster->id), Names::kBlasterWeaponId);
        EXPECT_TRUE(blaster->isDefault);
        ASSERT_EQ(blaster->levels->get_Count(), 3);
        for (int32_t tier = 0; tier < 3; ++tier)
            EXPECT_EQ(ToUtf8(blaster->levels->get_Item(tier)->resourcePath), Names::kBlasterTierPrefabs[tier]);
        EXPECT_EQ(blaster->levels->get_Item(0)->cost, 0);
        std::set<std::string> ids, paths;
        for (int32_t i = 0; i < 7; ++i) {
            const ScriptRef<Game::WeaponDataVO> weapon = config->data->weapons->get_Item(i);
            ids.insert(ToUtf8(weapon->id));
            EXPECT_EQ(weapon->isDefault, i == 0) << ToUtf8(weapon->id);
            ASSERT_EQ(weapon->levels->get_Count(), 3) << ToUtf8(weapon->id);
            for (int32_t tier = 0; tier < 3; ++tier) paths.insert(ToUtf8(weapon->levels->get_Item(tier)->resourcePath));
            if (i > 0) EXPECT_GT(weapon->levels->get_Item(0)->cost, 0) << ToUtf8(weapon->id);
            for (int32_t tier = 1; tier < 3; ++tier)
                EXPECT_GT(weapon->levels->get_Item(tier)->cost, weapon->levels->get_Item(tier - 1)->cost) << ToUtf8(weapon->id);
        }
        EXPECT_EQ(ids.size(), 7u);
        EXPECT_EQ(paths.size(), 21u);
        for (int32_t kind : {2, 12, 11, 13, 10}) EXPECT_EQ(ids.count(Game::ObjectiveKindName(kind)), 1u) << kind;
        ASSERT_EQ(config->data->progress->slotPrices->get_Count(), 4);
        EXPECT_EQ(config->data->progress->slotPrices->get_Item(1), -1);   // the first slot is free
        EXPECT_LE(config->data->progress->defaultSlotCount, config->data->progress->maxSlotCount);

        EXPECT_GE(config->catalogue->get_Count(), 1);
        EXPECT_GE(config->hints->get_Count(), 1);
        // Every enemy kind once.
        ASSERT_EQ(config->enemies->get_Count(), 9);
        std::set<int32_t> types;
        for (int32_t i = 0; i < 9; ++i) types.insert(static_cast<int32_t>(config->enemies->get_Item(i)->type));
        EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    Object::DestroySingleObject(loaded[1]);
    Object::DestroySingleObject(loaded[0]);
    DestroyPersistentManager();
}

TEST_F(GameContentDataTest, TheProjectsTablesHoldEveryTagAndLayerOfTheScriptsAndAMissingOneIsNamed) {
    OrvexTest::LogCapture log;
    ASSERT_TRUE(RegisterGameTagsAndLayers());
    for (const char* tag : Names::kScriptTags) EXPECT_NE(StringToTag(tag), -1) << tag;
    for (const Names::ScriptLayer& layer : Names::kScriptLayers) EXPECT_EQ(NameToLayer(layer.name), layer.index) << layer.name;
    EXPECT_TRUE(log.Get().empty());

    // Without the game's tags; with its tags but one layer under another name.
    ResetTagsAndLayers();
    EXPECT_FALSE(CheckScriptTagsAndLayers());
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get().back().message.find(std::string("tag '") + Names::kScriptTags[0] + "'"), std::string::npos)
        << log.Get().back().message;
    ResetTagsAndLayers();
    RegisterLayer(Names::kGroundLayer, "Floor");
    EXPECT_FALSE(RegisterGameTagsAndLayers());
    EXPECT_NE(log.Get().back().message.find(std::string("layer 10 '") + Names::kGroundLayerName + "'"), std::string::npos)
        << log.Get().back().message;
}

// The game's managers starting up from the game's own built resources.
class GameContentStartUpTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        CreatePersistentManager();
        const std::string data = Built().folder.Join("Data/");
        for (const std::string& file : {std::string("mainData"), LevelSharedAssetsFileName(0)})
            GetPersistentManager().SetPathRedirect(file, data + file);
        Object* built = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("mainData", kResourceManagerIndex + 1));
        ASSERT_TRUE(built != nullptr && built->GetClassID() == kClassResourceManager);
        for (const auto& entry : static_cast<ResourceManager*>(built)->GetContainer()) resourceEntries.emplace_back(entry);
        DestroyObjects(&built, 1);
        StoreResources();
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        for (int pathID : {kGameConfigPathID + 1, kGameConfigPathID}) {
            const int id = GetPersistentManager().IDForPathAndPathID(LevelSharedAssetsFileName(0), pathID);
            if (Object* loaded = Object::IDToPointer(id)) DestroyObjects(&loaded, 1);
        }
        DestroyPersistentManager();
    }
};

TEST_F(GameContentStartUpTest, TheFirstPlanetIsCurrentAndUnlockedWithItsObjectivesTheBlastersFirstTierAndEveryEnemyKindsDetails) {
    using Game::PlanetTable;
    ASSERT_TRUE(Built().built);
    Game::AppManager::Instance();
    const ScriptRef<Game::PlanetDataVO> planet = PlanetTable::GetCurrentPlanet();
    ASSERT_TRUE(planet);
    EXPECT_EQ(ToUtf8(planet->id), Names::kFirstPlanetId);
    EXPECT_TRUE(planet->IsUnlocked());
    ASSERT_EQ(planet->neighbours->get_Count(), 1);
    ASSERT_TRUE(planet->neighbours->get_Item(0));   // the neighbour's path resolves
    EXPECT_FALSE(planet->neighbours->get_Item(0)->IsUnlocked());
    EXPECT_EQ(planet->neighbours->get_Item(0)->neighbours->get_Item(0), planet);
    ASSERT_TRUE(Game::ObjectiveManager::DefinitionsByPlanet);
    EXPECT_EQ(Game::ObjectiveManager::DefinitionsByPlanet->get_Item(planet->id)->get_Count(), 3);
    // Restarting the level reloads the battle scene, the build's level 0.
    EXPECT_EQ(ToUtf8(Game::LevelSceneDirectory::Instance()->GetLevelSceneName()), Names::kDefaultLevelScene);
    EXPECT_EQ(ToUtf8(Game::GameDataRegistry::Instance()->GetResourcePath(Text(Names::kBlasterWeaponId))),
              Names::kBlasterTierPrefabs[0]);
    ASSERT_TRUE(Game::EncounteredEnemyRecord::Instance);
    EXPECT_EQ(Game::EncounteredEnemyRecord::Instance->detailsByType->get_Count(), 9);
    EXPECT_NE(ToUtf8(Game::AppManager::GetRandomHint()), "");
}

}}  // namespace ::ORVEX_FILE_ID
