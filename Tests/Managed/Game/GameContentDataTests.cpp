// The game's own content as the data builder writes it: the configuration and the ad network's
// settings read back from their file, the project settings, the head-up display's panels among the resources, the check that the
// project holds every tag and layer the scripts use, and the sector map's panels driven through
// their screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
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
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/UIManager.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_RewardSlot.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/AdSettingsAsset.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Tests/Managed/Game/ReadFileCleanup.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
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
    // The results are kept as strings and numbers and not as pointers, because the tests read them
    // long after the BuildObjects local of GameContentBuild's constructor has gone out of scope.
    std::vector<std::string> levels;
    std::vector<std::string> axes;
    std::vector<std::string> qualityNames;
    // Entry a is the mask of layer a, and bit b of it tells whether layers a and b meet.
    std::vector<uint32_t> collisionMasks;
    // Resource path and the name of the first script class on that game object ("" for none).
    std::vector<std::pair<std::string, std::string>> gameObjectResources;
    // This is the name of the game object that carries the level-complete panel's tally. It stays
    // empty when no such panel or no tally is found.
    std::string levelCompleteTally;
    // The resource path of the ad network's settings ("" for none).
    std::string adSettingsResource;
};

// Components are tried in index order. Those that are not scripts fail the dynamic_cast and are
// passed over, so a transform in front of the script does not matter.
std::string FirstScriptClass(GameObject& gameObject) {
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i)))
            return behaviour->GetScriptClassName();
    return "";
}

// The class ID decides the match and the cast then relies on it, so T must be the class that
// classID stands for. The first match wins, and a table without one gives null.
template <class T> T* Manager(const BuildObjectTable& table, int classID) {
    for (Object* object : table.ObjectsOf("mainData"))
        if (object->GetClassID() == classID) return static_cast<T*>(object);
    return nullptr;
}

// A manager that the build did not place leaves its field empty and raises no error here. The
// tests therefore check sizes before they index or take the first entry.
BuiltSettings Look(const BuildObjectTable& table) {
    BuiltSettings built;
    if (auto* build = Manager<BuildSettings>(table, kClassBuildSettings)) built.levels = build->levels;
    if (auto* input = Manager<InputManager>(table, kClassInputManager))
        for (const InputAxis& axis : input->m_Axes) built.axes.push_back(axis.m_Name);
    if (auto* quality = Manager<QualitySettings>(table, kClassQualitySettings))
        for (const QualitySetting& level : quality->GetLevels()) built.qualityNames.push_back(level.name);
    // The masks are pushed in layer order from 0, which is what lets the tests use a layer number
    // as the index.
    if (auto* physics = Manager<PhysicsManager>(table, kClassPhysicsManager))
        for (int layer = 0; layer < PhysicsManager::kLayerCount; ++layer) built.collisionMasks.push_back(physics->GetLayerCollisionMask(layer));
    if (auto* resources = Manager<ResourceManager>(table, kClassResourceManager))
        for (const auto& entry : resources->GetContainer()) {
            Object* object = entry.second;
            // A resource entry may hold no object. The dynamic_cast then yields null, so this
            // check can stand before the null check that follows.
            if (auto* asset = dynamic_cast<MonoBehaviour*>(object); asset != nullptr && asset->GetScriptClassName() == "AdSettingsAsset")
                built.adSettingsResource = entry.first;
            if (object == nullptr || object->GetClassID() != kClassGameObject) continue;
            GameObject& gameObject = *static_cast<GameObject*>(object);
            // Each game object is recorded before the filter for the level-complete panel below,
            // so the other panels are listed as well.
            built.gameObjectResources.emplace_back(entry.first, FirstScriptClass(gameObject));
            // The panel is read from the end of the component list: with a transform at index 0
            // and the script at index 1, the count is 2 and index 1 is taken.
            auto* panel = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(gameObject.GetComponentCount() - 1));
            if (panel == nullptr || FirstScriptClass(gameObject) != "UI_Gameplay_LevelCompletePanel") continue;
            auto complete = ScriptRef<Game::UI_Gameplay_LevelCompletePanel>::FromObject(panel->GetInstance());
            if (complete && complete->tally) built.levelCompleteTally = ToUtf8(complete->tally->get_gameObject()->get_name());
        }
    return built;
}

// tolower is defined only for values of unsigned char and EOF, so a char that may be negative is
// converted first. The text is taken by value and the caller's string stays as it was.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The game's content built once into a folder of its own: what the build placed, and the folder.
struct GameContentBuild {
    // The folder is a member because the files must outlast the constructor: later tests redirect
    // the persistent manager into its "Data" subfolder.
    OrvexTest::TemporaryFolder folder;
    BuiltSettings settings;
    std::vector<std::string> buildLog;
    // This stays false until the build reports success, and the tests assert it before they rely
    // on the settings or the files.
    bool built = false;
    GameContentBuild() {
        // The project's tags go into an empty table, whatever the test first asking for the build registered.
        ResetTagsAndLayers();
        // The capture covers the whole build. Its messages are copied to buildLog below, since the
        // capture itself ends with the constructor.
        OrvexTest::LogCapture log;
        BuildObjects objects;
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
            BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
            const bool added = AddGameContent(objects, table, scripts);
            // The table is handed to this callback, so the look has to happen here. It comes after
            // the content is added and also runs when adding failed, in which case the settings
            // hold what was placed up to then.
            settings = Look(table);
            return added;
        });
        for (const auto& message : log.Get()) buildLog.push_back(message.message);
        // The project's tags and layers are cleared again, so the test that happened to ask first
        // goes on with the same empty tables as one that found the build ready.
        ResetTagsAndLayers();
    }
};

const GameContentBuild& Built() {
    // The function's static is constructed on the first call and kept until the program ends. One
    // build therefore serves all tests, whichever runs first or alone, and the const reference
    // keeps them from changing what they share.
    static const GameContentBuild build;
    return build;
}

// The tag and layer tables outlive a single test, so they are emptied on both sides: before,
// against what earlier tests registered, and after, for the tests that follow.
class GameContentDataTest : public testing::Test {
protected:
    void SetUp() override { ResetTagsAndLayers(); }
    void TearDown() override { ResetTagsAndLayers(); }
};

// This test works from the recorded settings alone and loads nothing from the folder.
TEST_F(GameContentDataTest, TheProjectSettingsListTheTitleFirstAndTheBattleLastTheAxesReadSevenQualityLevelsAndAMatrixWhereTheWorldMeets) {
    const GameContentBuild& build = Built();
    ASSERT_TRUE(build.built);
    // The build has to be silent. The messages are reported here, while the other tests look only
    // at whether the build succeeded.
    for (const std::string& message : build.buildLog) ADD_FAILURE() << message;
    // front() and back() are undefined on an empty list, so the test stops here if there are no
    // levels.
    ASSERT_FALSE(build.settings.levels.empty());
    EXPECT_EQ(build.settings.levels.front(), "Assets/" + ToUtf8(Game::GameConstants::get_MainMenuScene()) + ".scene");
    EXPECT_EQ(build.settings.levels.back(), "Assets/" + ToUtf8(Game::GameConstants::get_DefaultLevelScene()) + ".scene");
    // The vehicle's and the test bodies' input.
    for (const char* axis : {"Horizontal", "Vertical", "Jump"})
        EXPECT_NE(std::find(build.settings.axes.begin(), build.settings.axes.end(), axis), build.settings.axes.end()) << axis;
    // The size is asserted first because the two names below are read by index, up to the last
    // one, 6.
    ASSERT_EQ(build.settings.qualityNames.size(), 7u);
    EXPECT_EQ(build.settings.qualityNames[3], "Good");
    EXPECT_EQ(build.settings.qualityNames[6], "Phone");
    // Shots, enemies, coins and the vehicle are on the world's layers; they all meet, and the
    // interface's targets and the shield contacts each meet only their own kind.
    ASSERT_EQ(build.settings.collisionMasks.size(), size_t(PhysicsManager::kLayerCount));
    const int world[] = {0, Names::kTapTargetLayer, Names::kGroundLayer, Names::kTutorialTriggerLayer,
                         Names::kLoggedContactLayer, Names::kLoggedContactLayerAlt};
    // The pairs are walked in both orders and include a layer with itself, 6 times 6 in all, so a
    // matrix that was set on one side only would fail. For a = 0 and b = 10, bit 10 of entry 0 is
    // read.
    for (int a : world)
        for (int b : world) EXPECT_TRUE((build.settings.collisionMasks[size_t(a)] >> b) & 1u) << a << " and " << b;
    // Equality with a single bit says two things at once: the layer meets itself and no other. For
    // a layer 5 the mask would have to be 32.
    EXPECT_EQ(build.settings.collisionMasks[size_t(Names::kHudLayer)], 1u << Names::kHudLayer);
    EXPECT_FALSE((build.settings.collisionMasks[0] >> Names::kHudLayer) & 1u);
    EXPECT_EQ(build.settings.collisionMasks[size_t(Names::kShieldContactLayer)], 1u << Names::kShieldContactLayer);
    // The line above looks at the shield layer's own mask, and this loop looks at the same
    // relation from the side of the world's layers.
    for (int a : world) EXPECT_FALSE((build.settings.collisionMasks[size_t(a)] >> Names::kShieldContactLayer) & 1u) << a;
}

// The table pairs a resource name with the script class expected first on that resource's game
// object. Both are matched against the list that Look recorded.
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
        // The full path is layout, separator and resource name, put into lower case to match the
        // form in which the container files its paths.
        const std::string path = Lower(std::string(Names::kLayout16x9) + Names::kLayoutPathSeparator + resource);
        bool found = false;
        for (const auto& [filed, first] : build.settings.gameObjectResources)
            if (filed == path) {
                // Whether the path exists and which script it carries are judged apart: a wrong
                // script fails on the next line, and a path that is not filed fails after the loop
                // with found still false.
                found = true;
                EXPECT_EQ(first, script) << path;
            }
        EXPECT_TRUE(found) << path;
    }
    EXPECT_EQ(build.settings.levelCompleteTally, "Tally");   // the result keeps the planet's best through it
}

// The configuration is loaded from the files on disk, not taken from the objects of the build, so
// the test covers writing and reading together.
TEST_F(GameContentDataTest, TheConfigurationIsReadBackWithItsSectorBlasterCatalogueHintsAndEnemies) {
    const GameContentBuild& build = Built();
    ASSERT_TRUE(build.built);
    const std::string file = LevelSharedAssetsFileName(0);
    CreatePersistentManager();
    // Joining "Data/" keeps the slash at the end, so the file name can be appended directly.
    GetPersistentManager().SetPathRedirect(file, build.folder.Join("Data/") + file);
    Object* loaded[2] = {LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(file, kGameConfigPathID)),
                         LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(file, kGameConfigPathID + 1))};
    ASSERT_NE(loaded[0], nullptr);
    ASSERT_NE(loaded[1], nullptr);
    {
        // The references live in a block of their own, so they are released before the objects
        // they point to are destroyed at the end of the test.
        auto config = ScriptRef<Game::GameConfig>::FromObject(static_cast<MonoBehaviour*>(loaded[1])->GetInstance());
        ASSERT_TRUE(config);
        // The parts are asserted together and in order: level is tested before level->combo is
        // reached, so a null level ends the test without being followed.
        ASSERT_TRUE(config->general && config->level && config->level->combo && config->spawnIndex && config->units &&
                    config->records && config->leaderboard);

        // One sector of three planets in a row, each leading to the next and back by their sector
        // paths.
        ASSERT_EQ(config->planets->sectors->get_Count(), 1);
        const ScriptRef<Game::SectorDataVO> sector = config->planets->sectors->get_Item(0);
        EXPECT_EQ(ToUtf8(sector->id), Names::kScoredSector);
        ASSERT_EQ(sector->planetList->get_Count(), 3);
        EXPECT_EQ(ToUtf8(sector->planetList->get_Item(0)->id), Names::kFirstPlanetId);
        // A neighbour is named by its sector's ID, an underscore and its own ID: planet "beta" in
        // sector "inner" would be "inner_beta".
        const auto pathOf = [&sector](int32_t index) { return ToUtf8(sector->id) + "_" + ToUtf8(sector->planetList->get_Item(index)->id); };
        for (int32_t i = 0; i < 3; ++i) {
            const ScriptRef<Game::PlanetDataVO> planet = sector->planetList->get_Item(i);
            // The trace adds the planet's ID to failures inside this loop, which otherwise would
            // look alike for all three.
            SCOPED_TRACE(ToUtf8(planet->id));
            EXPECT_GE(planet->id->GetLength(), 3);
            std::vector<std::string> links;
            for (int32_t n = 0; n < planet->neighbourIds->get_Count(); ++n) links.push_back(ToUtf8(planet->neighbourIds->get_Item(n)));
            std::vector<std::string> expected;
            // The planets at the ends have one neighbour and the middle one has two: index 0
            // expects planet 1, index 1 expects planets 0 and 2, and index 2 expects planet 1.
            if (i > 0) expected.push_back(pathOf(i - 1));
            if (i < 2) expected.push_back(pathOf(i + 1));
            // Both lists are sorted because only the set of links matters here, not the order in
            // which the planet names them.
            std::sort(links.begin(), links.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(links, expected);
            ASSERT_EQ(planet->scoreThresholds->get_Count(), 3);
            // The first threshold is compared with the last, so three equal or falling scores
            // would fail.
            EXPECT_LT(planet->scoreThresholds->get_Item(0)->threshold, planet->scoreThresholds->get_Item(2)->threshold);
            ASSERT_EQ(planet->objectives->get_Count(), 3);
            // A set drops repeats. Size 3 after three inserts means that the kinds all differ, and
            // with coin pickup and combo both present the third must be some other kind.
            std::set<std::string> kinds;
            for (int32_t o = 0; o < 3; ++o) {
                const ScriptRef<Game::ObjectiveDef> objective = planet->objectives->get_Item(o);
                kinds.insert(ToUtf8(objective->kind));
                // Parameters are stored as text. One that does not start with a number makes stoi
                // throw, which the test framework reports as a failure of this test.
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
        // Repeats collapse in these sets, so the sizes checked after the loop prove that nothing
        // is shared: 7 weapons with 3 tiers each give 21 paths only if all of them differ.
        std::set<std::string> ids, paths;
        for (int32_t i = 0; i < 7; ++i) {
            const ScriptRef<Game::WeaponDataVO> weapon = config->data->weapons->get_Item(i);
            ids.insert(ToUtf8(weapon->id));
            EXPECT_EQ(weapon->isDefault, i == 0) << ToUtf8(weapon->id);
            ASSERT_EQ(weapon->levels->get_Count(), 3) << ToUtf8(weapon->id);
            for (int32_t tier = 0; tier < 3; ++tier) paths.insert(ToUtf8(weapon->levels->get_Item(tier)->resourcePath));
            // The blaster at index 0 is skipped because its first tier costs nothing, as checked
            // above.
            if (i > 0) {
                EXPECT_GT(weapon->levels->get_Item(0)->cost, 0) << ToUtf8(weapon->id);
            }
            // Each tier must cost more than the one before it. For the blaster, which starts at 0,
            // this also means that its second tier has a price above zero.
            for (int32_t tier = 1; tier < 3; ++tier)
                EXPECT_GT(weapon->levels->get_Item(tier)->cost, weapon->levels->get_Item(tier - 1)->cost) << ToUtf8(weapon->id);
        }
        EXPECT_EQ(ids.size(), 7u);
        EXPECT_EQ(paths.size(), 21u);
        // The numbers are objective kinds, turned into names and looked up among the weapon IDs. A
        // renamed weapon or kind would break the match and give a count of 0.
        for (int32_t kind : {2, 12, 11, 13, 10}) EXPECT_EQ(ids.count(Game::ObjectiveKindName(kind)), 1u) << kind;
        ASSERT_EQ(config->data->progress->slotPrices->get_Count(), 4);
        EXPECT_EQ(config->data->progress->slotPrices->get_Item(1), -1);   // the first slot is free
        EXPECT_LE(config->data->progress->defaultSlotCount, config->data->progress->maxSlotCount);

        EXPECT_GE(config->catalogue->get_Count(), 1);
        EXPECT_GE(config->hints->get_Count(), 1);
        // Every enemy kind once.
        ASSERT_EQ(config->enemies->get_Count(), 9);
        // Nine entries and a set holding 0 to 8 together rule out both a gap and a repeat: if type
        // 3 came twice, the set would have at most eight members.
        std::set<int32_t> types;
        for (int32_t i = 0; i < 9; ++i) types.insert(static_cast<int32_t>(config->enemies->get_Item(i)->type));
        EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    // What was read from the file is destroyed while the persistent manager still exists, and the
    // manager goes afterwards.
    OrvexTest::DestroyObjectsReadFrom({file});
    DestroyPersistentManager();
}

// The ad manager starts the network with them: the sample's own application, no debug lines.
TEST_F(GameContentDataTest, TheAdSettingsAreAResourceWithTheSamplesApplicationAndLoggingOff) {
    const GameContentBuild& build = Built();
    ASSERT_TRUE(build.built);
    // Both paths are lowered, so the comparison ignores case. If no settings were found the
    // recorded path is empty and the comparison shows that.
    EXPECT_EQ(Lower(build.settings.adSettingsResource), Lower(AdSettingsAsset::kResourcePath));
    const std::string file = LevelSharedAssetsFileName(0);
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(file, build.folder.Join("Data/") + file);
    Object* loaded = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(file, kAdSettingsPathID));
    // A dynamic_cast of null is null, so the one assertion below covers an object that was not
    // loaded as well as one of another type.
    auto* asset = dynamic_cast<MonoBehaviour*>(loaded);
    ASSERT_NE(asset, nullptr);
    {
        const auto settings = ScriptRef<AdSettingsAsset>::FromObject(asset->GetInstance());
        ASSERT_TRUE(settings);
        // The asset's own default is a one-character placeholder.
        for (const ScriptRef<ScriptString>& text : {settings->iosAppId, settings->iosAppSignature}) {
            ASSERT_TRUE(text);
            EXPECT_GT(text->GetLength(), 1);
        }
        // Two equal texts would mean that one value had been written into both fields.
        EXPECT_NE(ToUtf8(settings->iosAppId), ToUtf8(settings->iosAppSignature));
        EXPECT_FALSE(settings->isLoggingEnabled);
    }
    OrvexTest::DestroyObjectsReadFrom({file});
    DestroyPersistentManager();
}

TEST_F(GameContentDataTest, TheProjectsTablesHoldEveryTagAndLayerOfTheScriptsAndAMissingOneIsNamed) {
    OrvexTest::LogCapture log;
    // Registering also runs the check, so it returns true only when the tables hold what the
    // scripts use. The loops below then look the entries up one by one, without relying on that
    // answer.
    ASSERT_TRUE(RegisterGameTagsAndLayers());
    for (const char* tag : Names::kScriptTags) EXPECT_NE(StringToTag(tag), -1) << tag;
    for (const Names::ScriptLayer& layer : Names::kScriptLayers) EXPECT_EQ(NameToLayer(layer.name), layer.index) << layer.name;
    // Success must leave no message. The same capture stays open for the two failing cases below,
    // which is why those read its last entry.
    EXPECT_TRUE(log.Get().empty());

    // Without the game's tags; with its tags but one layer under another name.
    ResetTagsAndLayers();
    EXPECT_FALSE(CheckScriptTagsAndLayers());
    ASSERT_FALSE(log.Get().empty());
    // With empty tables the last message names the first tag of the list, so the check gets no
    // further than the first entry it cannot find.
    EXPECT_NE(log.Get().back().message.find(std::string("tag '") + Names::kScriptTags[0] + "'"), std::string::npos)
        << log.Get().back().message;
    ResetTagsAndLayers();
    // The layer's place is taken by another name before the game registers its own. The tags then
    // pass, and the message has to name the layer by its number and the name the scripts expect.
    RegisterLayer(Names::kGroundLayer, "Floor");
    EXPECT_FALSE(RegisterGameTagsAndLayers());
    EXPECT_NE(log.Get().back().message.find(std::string("layer 10 '") + Names::kGroundLayerName + "'"), std::string::npos)
        << log.Get().back().message;
}

// The game's managers starting up from the game's own built resources.
class GameContentStartUpTest : public OrvexTest::GameWorldTest {
protected:
    // The base world comes first, then the persistent manager with its redirects, and only then
    // the load. The resource entries from the built files replace any need for hand-made ones.
    void SetUp() override {
        GameWorldTest::SetUp();
        CreatePersistentManager();
        const std::string data = Built().folder.Join("Data/");
        // Both files are redirected before anything is loaded, because the managers lie in
        // "mainData" and the content lies in the shared assets of level 0.
        for (const std::string& file : {std::string("mainData"), LevelSharedAssetsFileName(0)})
            GetPersistentManager().SetPathRedirect(file, data + file);
        // The index counts the managers from 0 and path IDs start at 1, hence the added one.
        Object* built = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID("mainData", kResourceManagerIndex + 1));
        // Null and the class ID are tested before the static_cast below, which would not notice a
        // wrong object by itself.
        ASSERT_TRUE(built != nullptr && built->GetClassID() == kClassResourceManager);
        // The container belongs to the loaded manager, so its entries are copied into the
        // fixture's list before that manager is destroyed. StoreResources comes last, when the
        // list is complete.
        for (const auto& entry : static_cast<ResourceManager*>(built)->GetContainer()) resourceEntries.emplace_back(entry);
        DestroyObjects(&built, 1);
        StoreResources();
    }
    void TearDown() override {
        // The world is taken down first, then the objects read from the two files, and last the
        // persistent manager through which they were loaded.
        GameWorldTest::TearDown();
        OrvexTest::DestroyObjectsReadFrom({"mainData", LevelSharedAssetsFileName(0)});
        DestroyPersistentManager();
    }
};

TEST_F(GameContentStartUpTest, TheFirstPlanetIsCurrentAndUnlockedWithItsObjectivesTheBlastersFirstTierAndEveryEnemyKindsDetails) {
    using Game::PlanetTable;
    ASSERT_TRUE(Built().built);
    // The call is made for its effect and its result is dropped: it brings up the managers whose
    // state the rest of the test reads.
    Game::AppManager::Instance();
    const ScriptRef<Game::PlanetDataVO> planet = PlanetTable::GetCurrentPlanet();
    ASSERT_TRUE(planet);
    EXPECT_EQ(ToUtf8(planet->id), Names::kFirstPlanetId);
    EXPECT_TRUE(planet->IsUnlocked());
    // The first planet stands at the end of the row and so has a single neighbour.
    ASSERT_EQ(planet->neighbours->get_Count(), 1);
    ASSERT_TRUE(planet->neighbours->get_Item(0));   // the neighbour's path resolves
    EXPECT_FALSE(planet->neighbours->get_Item(0)->IsUnlocked());
    // The link is compared as an object, not by ID: the neighbour must lead back to the very
    // record that the table returned as current.
    EXPECT_EQ(planet->neighbours->get_Item(0)->neighbours->get_Item(0), planet);
    ASSERT_TRUE(Game::ObjectiveManager::DefinitionsByPlanet);
    // The definitions are looked up by the planet's own ID, and three is the number of objectives
    // the configuration gives each planet.
    EXPECT_EQ(Game::ObjectiveManager::DefinitionsByPlanet->get_Item(planet->id)->get_Count(), 3);
    // Restarting the level reloads the battle scene, the build's level 0.
    EXPECT_EQ(ToUtf8(Game::LevelSceneDirectory::Instance()->GetLevelSceneName()), Names::kDefaultLevelScene);
    // A new game starts the blaster at its first tier, so the path must be the prefab at index 0.
    EXPECT_EQ(ToUtf8(Game::GameDataRegistry::Instance()->GetResourcePath(Text(Names::kBlasterWeaponId))),
              Names::kBlasterTierPrefabs[0]);
    ASSERT_TRUE(Game::EncounteredEnemyRecord::Instance);
    EXPECT_EQ(Game::EncounteredEnemyRecord::Instance->detailsByType->get_Count(), 9);
    EXPECT_NE(ToUtf8(Game::AppManager::GetRandomHint()), "");
}

// The sector map's prefabs as the map loads them from the built folder: the map's manager builds
// its interface from them under the interface's root with its camera (this world has no screen
// for a UI root to measure), and each is driven through its screen.
class MapPanelsTest : public GameContentStartUpTest {
protected:
    void SetUp() override {
        // Built before the world is set up, on the project's own tags and layers.
        ResetTagsAndLayers();
        // The result is kept in a local because the assertion can only come after the base class
        // has set up. Calling Built() here also makes sure that the base class finds the build
        // done.
        const bool built = Built().built;
        GameContentStartUpTest::SetUp();
        // An assertion that fails in the base SetUp returns from that function only, so
        // HasFatalFailure is asked here to stop this one too.
        ASSERT_TRUE(built && !HasFatalFailure());
        Game::AppManager::Instance();
        GameObject& root = scene.Make("UI Root");
        uiRoot = Handle(root);
        // The root and the camera share the interface's layer, and the camera's culling mask holds
        // that one bit, so the camera shows the interface and nothing of the world.
        uiRoot->set_layer(Names::kHudLayer);
        ScriptRef<OrvexEngine::GameObject> eye = Handle(scene.MakeChild("Camera", root));
        eye->set_layer(Names::kHudLayer);
        eye->AddComponent<OrvexEngine::Camera>()->set_cullingMask(1 << Names::kHudLayer);
        // The object is made inactive, which leaves time to add the manager and give it its
        // interface root. Activating it first would start the manager without a root to build
        // under.
        mapObject = &scene.Make("Map", false);
        map = ScriptRef<Game::UIManager>::FromObject(
            scene.Add(*mapObject, Orvex::Script::ScriptClassOf<Game::UIManager>::Get()).GetInstance());
        map->interfaceRoot = uiRoot;
        OrvexTest::LogCapture quiet;   // the store's prefabs and the weapons' previews are another group's
        mapObject->Activate();
        // One frame is run so that the map's start-up can finish before a test looks at its
        // panels.
        scene.RunFrame();
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that stopped early, so the object and the root may both
        // be null here.
        if (mapObject != nullptr) mapObject->Deactivate(kNormalDeactivate);
        // The static reference would otherwise carry the destroyed panel over into the next test.
        Game::SectorMap_PlanetPanel::Instance = nullptr;
        if (uiRoot) OrvexEngine::Object::DestroyImmediate(uiRoot);
        physics.reset();   // after the panels' colliders are gone
        // Every prefab read from the shared assets goes, and the next test reads the file afresh.
        OrvexTest::DestroyObjectsReadFrom({LevelSharedAssetsFileName(0)});
        // The base class goes last because it destroys the persistent manager and the world that
        // the steps above still use.
        GameContentStartUpTest::TearDown();
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    // The path is relative to the transform of whatever is passed, a game object or a component,
    // and may lead through several levels, as in "Bar/SettingsButton". Nothing found gives null,
    // which Click turns into a failure.
    template <class T> static ScriptRef<OrvexEngine::GameObject> Find(const ScriptRef<T>& below, const char* path) {
        ScriptRef<OrvexEngine::Transform> found = below->get_transform()->Find(Text(path));
        return found ? found->get_gameObject() : nullptr;
    }
    // The message goes straight to the button with no pointer, camera or collider involved, so a
    // click here says nothing about whether a tap would reach it. A failed assertion leaves only
    // this helper and the calling test continues.
    static void Click(const ScriptRef<OrvexEngine::GameObject>& button) {
        ASSERT_TRUE(button);
        button->SendMessage("OnClick"_s);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame();
    }
    // The result is the registry's own record, so upgrading the weapon through it changes what the
    // map and its panels see.
    static ScriptRef<Game::WeaponDataVO> Weapon(const char* id) {
        return Game::GameDataRegistry::Instance()->get_Items()->get_Item(Text(id));
    }

    ScriptRef<OrvexEngine::GameObject> uiRoot;
    // This stays null until SetUp has made the map, and TearDown tests it for that reason.
    GameObject* mapObject = nullptr;
    ScriptRef<Game::UIManager> map;
    std::unique_ptr<OrvexTest::ScopedPhysicsManager> physics;   // for the tests that pick the panels
};

// The map has already run its first frame in SetUp, so the test looks at what the manager built
// without doing anything itself.
TEST_F(MapPanelsTest, TheMapBuildsItsInterfaceFromTheBuiltPanelsAndTheOverlay) {
    ASSERT_TRUE(map->planetPanel);
    ASSERT_TRUE(map->menuBar);
    ASSERT_TRUE(map->awardBanner);
    EXPECT_EQ(map->planetPanel->get_transform()->get_parent(), uiRoot->get_transform());
    // An instance bears its prefab's name with "(Clone)" added, and the search has to use that
    // full name.
    EXPECT_TRUE(Find(uiRoot, (std::string(Names::kMapOverlayPrefab) + "(Clone)").c_str()));
    // Both wait to be shown; the map hides its menu bar until it shows it.
    EXPECT_FALSE(map->planetPanel->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(map->awardBanner->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(map->menuBar->get_gameObject()->get_activeSelf());
    map->menuBar->ShowMenu();
    EXPECT_TRUE(map->menuBar->get_gameObject()->get_activeSelf());
}

// One visit to the panel is played through: briefing, a slot's loadout, equipping, and the loadout
// opened without a slot. The steps build on each other, so their order matters.
TEST_F(MapPanelsTest, ThePlanetPanelBriefsThePlanetAndItsWeaponButtonsEquipTheirWeapons) {
    const ScriptRef<Game::SectorMap_PlanetPanel> panel = map->planetPanel;
    const ScriptRef<Game::PlanetDataVO> planet = Game::PlanetTable::GetCurrentPlanet();
    ASSERT_TRUE(planet && panel);
    Weapon(Names::kSpreadWeaponId)->Upgrade();   // bought, so it can be used
    {
        OrvexTest::LogCapture quiet;   // no previews among these resources
        map->ShowPlanetPanel();
        Frames(40);   // past the buttons' first interval
    }
    panel->SetPlanet(planet);
    EXPECT_NE(ToUtf8(panel->nameLabel->get_text()), "");
    const ScriptRef<Game::ObjectiveDef> first = planet->objectives->get_Item(0);
    // The panel shows the description in lower case, so the expected text goes through the same
    // conversion.
    EXPECT_EQ(ToUtf8(panel->objectiveLabels->get_Item(0)->get_text()), ToUtf8(System::String::ToLower(first->description)));
    EXPECT_TRUE(panel->objectiveMarks->get_Item(0)->get_activeSelf());
    EXPECT_TRUE(panel->objectiveHeader->get_activeSelf());
    // One slot is owned: the next is for sale and the last locked.
    ASSERT_EQ(panel->slots->get_Count(), 3);
    EXPECT_EQ(panel->slots->get_Item(1)->state, 0);
    // The label is compared with the manager's current price and not with a fixed number, so a
    // changed price in the configuration does not break the test.
    EXPECT_EQ(ToUtf8(panel->slots->get_Item(1)->amountLabel->get_text()),
              std::to_string(Game::ProgressManager::Instance()->NextSlotPrice()));
    EXPECT_EQ(panel->slots->get_Item(2)->state, 3);

    OrvexTest::LogCapture quiet;
    // Clicking the slot's button opens the loadout for that slot, and slot 0 is the one that the
    // equipped weapon must end up in.
    Click(Find(panel->slots->get_Item(0), "Button"));
    // The frames let the opening animation run out before the panel is asked whether the loadout
    // is open.
    Frames(40);
    ASSERT_TRUE(panel->IsLoadoutOpen());
    EXPECT_TRUE(panel->selectionMarker->get_activeSelf());
    // The spread weapon was upgraded at the start of the test, which is why its button shows while
    // the capture weapon's does not.
    EXPECT_TRUE(Find(panel->loadoutAnimator, Names::kSpreadWeaponId)->get_activeSelf());
    EXPECT_FALSE(Find(panel->loadoutAnimator, Names::kCaptureWeaponId)->get_activeSelf());   // not owned
    Click(Find(panel->loadoutAnimator, Names::kSpreadWeaponId));
    const ScriptRef<Game::ProgressManager::Records> equipped = Game::ProgressManager::Instance()->get_EquippedWeapons();
    EXPECT_TRUE(equipped->Contains(Weapon(Names::kSpreadWeaponId)));
    EXPECT_EQ(OrvexEngine::PlayerPrefs::GetInt(Game::ProgressManager::SlotKey(Text(Names::kSpreadWeaponId))), 0);
    // Equipping closes the loadout by itself: no further click is sent, and the frames only let it
    // finish.
    Frames(40);
    EXPECT_TRUE(panel->IsLoadoutClosed());

    // Opened by its own button, the loadout has no slot to fill: a weapon is refused with the
    // loadout's refusal clip.
    Click(Find(panel->slots->get_Item(0)->get_transform()->get_parent(), "LoadoutButton"));
    Frames(40);
    ASSERT_TRUE(panel->IsLoadoutOpen());
    Click(Find(panel->loadoutAnimator, Names::kBlasterWeaponId));
    // The refusal is seen in two ways: the clip is playing right after the click, and the loadout
    // stays open, where an equipped weapon would have closed it.
    EXPECT_TRUE(panel->loadoutAnimator->get_animation()->IsPlaying(Text(Names::kDeniedClip)));
    EXPECT_TRUE(panel->IsLoadoutOpen());
}

TEST_F(MapPanelsTest, EveryWeaponButtonsNameFitsItsFrame) {
    const ScriptRef<Game::SectorMap_PlanetPanel> panel = map->planetPanel;
    // The objects and the widgets are parallel lists: index i in both belongs to the same button.
    ASSERT_TRUE(panel && panel->weaponButtonObjects && panel->weaponButtonWidgets);
    ASSERT_GT(panel->weaponButtonObjects->get_Count(), 0);
    for (int32_t i = 0; i < panel->weaponButtonObjects->get_Count(); ++i) {
        const ScriptRef<OrvexEngine::GameObject> button = panel->weaponButtonObjects->get_Item(i);
        SCOPED_TRACE(ToUtf8(button->get_name()));
        const ScriptRef<UIToolkit::UILabel> label = Find(button, "Label")->GetComponent<UIToolkit::UILabel>();
        ASSERT_TRUE(label);
        // The printed lines, not the wrap width the label reports as its size.
        const OrvexEngine::Vector2 printed =
            label->get_font()->CalculatePrintedSize(label->get_processedText(), false, UIToolkit::UIFont::SymbolStyle::None);
        // The font gives its size in its own units, and the label's scale turns that into the
        // units of the frame, whose scale is its size. A printed width of 5 at scale 20 makes 100
        // and fits a frame of 120.
        const OrvexEngine::Vector3 scale = label->get_transform()->get_localScale();
        const OrvexEngine::Vector3 frame = panel->weaponButtonWidgets->get_Item(i)->get_transform()->get_localScale();
        EXPECT_LT(printed.x * scale.x, frame.x);
        EXPECT_LT(printed.y * scale.y, frame.y);
    }
}

// The settings are opened, the music switch is flipped twice, and the settings are closed. The
// second flip also puts the music setting back to where the test found it.
TEST_F(MapPanelsTest, TheMenuBarOpensAndClosesItsSettingsAndFlipsTheMusicSwitchsLooks) {
    const ScriptRef<Game::SectorMap_MenuBar> bar = map->menuBar;
    ASSERT_TRUE(bar);
    bar->ShowMenu();
    Frames(40);   // past the buttons' first interval
    // The settings' buttons, in the object the bar finds by name inside the settings panel.
    const ScriptRef<OrvexEngine::GameObject> settingsButtons = Find(bar->settingsPanel, Names::kMenuSettingsChildren);
    ASSERT_TRUE(settingsButtons);
    const ScriptRef<OrvexEngine::GameObject> music = Find(settingsButtons, "MusicSwitch");
    ASSERT_TRUE(music);
    // Before the settings open the switch has to be hidden, or finding it active later would prove
    // nothing.
    EXPECT_FALSE(music->get_activeSelf());

    Click(Find(bar, "Bar/SettingsButton"));
    Frames(40);   // the bar slides away, then the settings open
    EXPECT_TRUE(bar->settingsOpen);
    EXPECT_TRUE(bar->settingsPanel->get_activeSelf());
    EXPECT_TRUE(music->get_activeSelf());

    // The switch may start on or off, so the test remembers its state and expects the opposite
    // after one click and the same state after two.
    const bool wasOn = bar->musicOn;
    // The on and off looks are two objects of which one is active. Checking both after the first
    // click catches a flip that shows the new look without hiding the old one.
    const auto look = [&](const char* state) { return Find(bar->musicStates, state)->get_activeSelf(); };
    Click(music);
    EXPECT_NE(bar->musicOn, wasOn);
    EXPECT_EQ(look(Names::kSwitchOnState), !wasOn);
    EXPECT_EQ(look(Names::kSwitchOffState), wasOn);
    // Time has to pass between two clicks on the same button, as the second must not fall into the
    // button's interval.
    Frames(40);
    Click(music);
    EXPECT_EQ(bar->musicOn, wasOn);
    EXPECT_EQ(look(Names::kSwitchOnState), wasOn);

    Click(Find(settingsButtons, "CloseButton"));
    // The flag and the buttons change at once with the click, so no frames are run before these
    // two checks. The bar needs frames to come back.
    EXPECT_FALSE(bar->settingsOpen);
    EXPECT_FALSE(music->get_activeSelf());
    Frames(40);
    // Being active in the hierarchy also requires the parents to be active, so this fails if the
    // bar object is on but something above it is still hidden.
    EXPECT_TRUE(Find(bar, "Bar")->get_activeInHierarchy());
}

// The map keeps taking taps while its settings are open: a tap on the panel beside its buttons is
// the interface's, so that a planet hidden behind the panel does not open, and the buttons are
// still met before the panel.
TEST_F(MapPanelsTest, ATapOnTheOpenSettingsPanelBesideItsButtonsIsTheInterfacesAndItsButtonsComeFirst) {
    const ScriptRef<Game::SectorMap_MenuBar> bar = map->menuBar;
    ASSERT_TRUE(bar);
    // The panel's colliders join the physics world as the settings open.
    physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
    bar->ShowMenu();
    Frames(40);
    Click(Find(bar, "Bar/SettingsButton"));
    Frames(40);
    ASSERT_TRUE(bar->settingsOpen);
    physics->Get().SimulateZeroTimeScale();
    const ScriptRef<OrvexEngine::GameObject> eye = Find(uiRoot, "Camera");
    ASSERT_TRUE(eye);
    // The camera is moved 100 units along z away from the interface, so that it no longer lies in
    // the plane of what it has to look at.
    eye->get_transform()->set_position(OrvexEngine::Vector3(0, 0, -100));
    map->interfaceCamera = eye->GetComponent<OrvexEngine::Camera>();
    // A world point is turned into screen coordinates by the interface's camera and handed to the
    // map as a tap position would be, so unlike Click this goes through the colliders.
    const auto pick = [&](const OrvexEngine::Vector3& world) {
        const OrvexEngine::Vector3 screen = map->interfaceCamera->WorldToScreenPoint(world);
        return map->PickInterfaceObject(OrvexEngine::Vector2(screen.x, screen.y));
    };
    const ScriptRef<OrvexEngine::Transform> panel = bar->settingsPanel->get_transform();
    // The offsets are in the panel's own space and TransformPoint carries them into the world, so
    // they follow the panel if it is moved or scaled. The two points lie on opposite sides of its
    // origin.
    for (const OrvexEngine::Vector3 beside : {OrvexEngine::Vector3(200, 40, 0), OrvexEngine::Vector3(-240, -120, 0)}) {
        const ScriptRef<OrvexEngine::GameObject> hit = pick(panel->TransformPoint(beside));
        ASSERT_TRUE(hit) << beside.x << ", " << beside.y;
        EXPECT_EQ(ToUtf8(hit->get_name()), "Blocker");
    }
    const ScriptRef<OrvexEngine::GameObject> music = Find(bar->settingsPanel, (std::string(Names::kMenuSettingsChildren) + "/MusicSwitch").c_str());
    ASSERT_TRUE(music);
    // The result is compared with the switch itself. If the blocker were met first, this would be
    // the place where it shows.
    EXPECT_EQ(pick(music->get_transform()->get_position()), music);
}

TEST_F(MapPanelsTest, AnAwardShowsTheBannerWithItsMessageAndATapPutsItAway) {
    OrvexTest::LogCapture quiet;   // the award's analytics event
    // The test does not touch the banner: the award is granted through the manager alone, and the
    // map has to show it by itself and within the same call.
    Game::ProgressManager::GrantAward(Text("Pathfinder"), Text("You charted a new sector"));
    const ScriptRef<OrvexEngine::GameObject> banner = map->awardBanner->get_gameObject();
    ASSERT_TRUE(banner->get_activeSelf());
    const auto labels = banner->GetComponentsInChildren<UIToolkit::UILabel>(true);
    ASSERT_GT(labels->GetLength(), 0);
    EXPECT_EQ(ToUtf8(labels->Get(0)->get_text()), "You charted a new sector");
    // The frames give the banner time to come in before the tap is sent.
    Frames(40);
    // The click goes to the parent of the message label, the object that takes the banner's taps.
    // The banner is gone at once, with no frames run before the check.
    Click(labels->Get(0)->get_transform()->get_parent()->get_gameObject());
    EXPECT_FALSE(banner->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
