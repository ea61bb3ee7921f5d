/*
 * Fills the battle's data in one fixed sequence: the game's content and scripts, the shared
 * assets, the prefabs, and then the title, loading, sector-map and planet scenes. Each stage
 * leaves its pointers in assets, paths or prefabs, and later stages dereference them without a
 * check, so the order matters and the first failure ends the build. Groups shared between levels
 * take path ids from separate starting points in level 0's shared assets. Both entry points run
 * this same content step and write the Game Center configuration only after it succeeds.
 */
#include "Tools/DataBuilder/BattleDataFolder.h"

#include <iterator>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/AchievementContent.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePaths.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BattlePrefabs.h"
#include "Tools/DataBuilder/BattleScene.h"
#include "Tools/DataBuilder/BattleWeapons.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/LoadingScene.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SectorMapScene.h"
#include "Tools/DataBuilder/TitleScene.h"

namespace { namespace ORVEX_FILE_ID {

// In the shared assets, around the game's content: the scripts before the configuration, the
// sounds just after it, then the meshes and materials, the enemies' path clips, then the prefabs' objects, all
// before the panels.
constexpr int kFirstScriptPathID = kExtraAssetPathID;
// Sounds have the 80 ids from +20 up to the assets at +100.
constexpr int kFirstSoundPathID = kGameConfigPathID + 20;
constexpr int kFirstAssetPathID = kGameConfigPathID + 100;
// Counted from the configuration, assets run from +100, path clips from +180 and prefabs from
// +200, which leaves 80 ids for assets and 20 for path clips. A group that outgrows its span
// reaches the ids of the next, so the later starts have to move with it.
constexpr int kFirstPathClipPathID = kFirstAssetPathID + 80;
constexpr int kFirstPrefabPathID = kFirstAssetPathID + 100;

// The game from its title plays landscape; the battle first keeps the upright screen of its
// shipped runs.
HudScreen BattleHudScreen(GameLevelOrder order) { return order == GameLevelOrder::kTitleFirst ? HudScreen::kLandscape : HudScreen::kUpright; }

}}  // namespace ::ORVEX_FILE_ID

// Nothing is rolled back on failure: objects already made and ids already assigned stay in
// `objects` and `table`.
bool BuildBattleContent(BuildObjects& objects, BuildObjectTable& table, GameLevelOrder order) {
    using namespace ORVEX_FILE_ID;
    const std::string shared = LevelSharedAssetsFileName(0);
    // One script table serves the shared prefabs and all the scenes below.
    BuildScripts scripts(objects, table, shared, kFirstScriptPathID);
    Shader* diffuse = FindDiffuse(table);
    // The shader is tested first because the assets are made from it by reference.
    if (diffuse == nullptr || !AddGameContent(objects, table, scripts) || !ApplyGameScreenOrientation(table, order)) return false;
    // A script the game adds by class name, which no scene places: loaded with the level, so that
    // the lookup by name finds it.
    MonoScript* tween = scripts.ScriptFor(Tween::TweenKit::StaticClass());
    if (tween == nullptr || !AddToLevelPreload(table, {tween})) return false;
    const BattleAssets assets = MakeBattleAssets(objects, *diffuse);
    const std::vector<Object*> assetList = assets.All();
    // An empty list stands for an asset that could not be made, so it is tested before ids are
    // handed out. The models, sounds and path clips below follow the same pattern.
    if (assetList.empty() || !table.AssignConsecutive(assetList, shared, kFirstAssetPathID) || !AddToLevelPreload(table, assetList))
        return false;
    const std::vector<Object*> modelAssets = assets.models.All();
    // The models are made with the other assets but numbered from a start of their own, so they do
    // not use up the 80 ids above.
    if (modelAssets.empty() || !table.AssignConsecutive(modelAssets, shared, kModelGroupPathID) || !AddToLevelPreload(table, modelAssets))
        return false;
    const std::vector<Object*> soundList = assets.sounds.All();
    if (soundList.empty() || !table.AssignConsecutive(soundList, shared, kFirstSoundPathID) || !AddToLevelPreload(table, soundList))
        return false;
    const BattlePaths paths = MakeBattlePaths(objects);
    const std::vector<Object*> pathClips = paths.All();
    if (pathClips.empty() || !table.AssignConsecutive(pathClips, shared, kFirstPathClipPathID) || !AddToLevelPreload(table, pathClips))
        return false;
    // This build writes into the shared assets file instead of a level's own, so that scenes can
    // refer to the prefabs.
    SceneBuild prefabScene(objects, table, scripts, 0, shared, kFirstPrefabPathID);
    BattlePrefabs prefabs;
    // The order carries data: AddBattlePrefabs sets the enemy shot, AddBattleShooters the shots,
    // and the gunship and module enemies then dereference both. The short-circuiting || keeps a
    // later call from running on pointers that a failed one left null.
    if (!AddBattlePrefabs(prefabScene, assets, prefabs) || !prefabScene.Finish() ||
        !AddBattleShooters(objects, table, scripts, assets, prefabs.shooters) ||
        !AddBattleGunship(objects, table, scripts, assets, *prefabs.enemyShot, prefabs.shooters.shots, prefabs.effects, prefabs.gunship) ||
        !AddModuleEnemies(objects, table, scripts, assets, *prefabs.enemyShot, *prefabs.shooters.shots.bomb, prefabs.modules))
        return false;
    std::vector<Object*> roots = {prefabs.walker, prefabs.twinShooter, prefabs.enemyShot, prefabs.blasterShot, prefabs.coin,
                                  prefabs.block, prefabs.impact, prefabs.effects.hit, prefabs.effects.death, prefabs.soundManager, prefabs.fingerMotion,
                                  prefabs.fingerDrag, prefabs.fingerTap};
    // The weapons come last among the prefabs, since they are given the whole set made so far.
    if (!AddToLevelPreload(table, roots) || !AddResource(table, Game::Names::kSoundManagerPrefab, *prefabs.soundManager) ||
        !AddBattleWeapons(objects, table, scripts, assets, prefabs))
        return false;
    // Level indices are looked up by scene name, so a different `order` moves the scenes without
    // changes here.
    const LevelScenes levels = GameLevelScenes(order);
    SceneBuild title(objects, table, scripts, GameLevelIndex(levels, Game::Names::kMainMenuScene), kExtraScenePathID);
    SceneBuild loading(objects, table, scripts, GameLevelIndex(levels, Game::Names::kLoadingScene), kExtraScenePathID);
    SceneBuild map(objects, table, scripts, GameLevelIndex(levels, Game::Names::kSectorMapScene), kExtraScenePathID);
    if (!AddTitleScene(title, prefabs) || !title.Finish() || !AddLoadingScene(loading, objects, table) ||
        !loading.Finish() || !AddSectorMapScene(map, objects, table, assets, prefabs) || !map.Finish())
        return false;
    // `level` is the planet's place in kBattlePlanets, not its index among the built levels; that
    // one comes from the planet's scene name.
    for (int level = 0; level < int(std::size(kBattlePlanets)); ++level) {
        const char* planet = kBattlePlanets[level];
        SceneBuild battle(objects, table, scripts, GameLevelIndex(levels, PlanetLevelScene(planet).c_str()), kExtraScenePathID);
        if (!AddBattleScene(battle, objects, table, assets, prefabs, paths, BattleHudScreen(order), planet, level) || !battle.Finish())
            return false;
    }
    return true;
}

bool RunBattleDataFolderBuild(const std::string& folder, GameLevelOrder order) {
    // `order` is captured by value, and the objects come from the run itself, unlike in the
    // function below.
    return RunLevelsDataFolderBuild(folder, GameLevelScenes(order), [order](BuildObjects& objects, BuildObjectTable& table) {
        return BuildBattleContent(objects, table, order);
    }) && WriteGameCenterConfiguration(folder);
}

bool BuildBattleDataFolder(const std::string& folder, BuildObjects& objects, GameLevelOrder order) {
    // The caller's `objects` is captured by reference and has to outlive this call.
    return BuildLevelsDataFolder(folder, GameLevelScenes(order),
                                 [&objects, order](BuildObjectTable& table) { return BuildBattleContent(objects, table, order); }) &&
           WriteGameCenterConfiguration(folder);
}
