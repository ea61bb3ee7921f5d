#include "Tools/DataBuilder/GameProjectSettings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The scene of the first planet is the one the game falls back on when no planet names another.
constexpr bool IsFirstPlanetScene(std::string_view scene) {
    const std::string_view word = Names::kLevelSceneWord;
    return scene.substr(0, word.size()) == word && scene.substr(word.size()) == Names::kFirstPlanetId;
}
static_assert(IsFirstPlanetScene(Names::kDefaultLevelScene), "the default level is the first planet's scene");

// The project's own tags, numbered in this order from the first user tag ("Player" is builtin).
constexpr const char* kProjectTags[] = {Names::kEnemyTag,        Names::kGroundTag,  Names::kObstacleTag,
                                        Names::kProjectileTag,   Names::kScriptedEnemyTag, Names::kSlowTag,
                                        Names::kStunTag,         Names::kTouchHazardTag, Names::kStoreItemTag};

// The project's own layer names (0 to 7 are the engine's).
constexpr Names::ScriptLayer kProjectLayers[] = {
    {Names::kTapTargetLayer, Names::kTapTargetLayerName},
    {Names::kGroundLayer, Names::kGroundLayerName},
    {Names::kMenuButtonLayer, Names::kMenuButtonLayerName},
    {Names::kTutorialTriggerLayer, Names::kTutorialTriggerLayerName},
    {Names::kLoggedContactLayer, Names::kLoggedContactLayerName},
    {Names::kLoggedContactLayerAlt, Names::kLoggedContactLayerAltName},
    {Names::kShieldContactLayer, Names::kShieldContactLayerName}};

// Level 6 is the phones' level: the "Good" level's settings under its own name.
constexpr int kQualityLevelCount = 7;
constexpr int kPhoneQualityBase = 3;
const char* const kPhoneQualityName = "Phone";

Object* FindManager(const BuildObjectTable& table, int classID) {
    for (Object* object : table.ObjectsOf(LevelFileName(0)))
        if (object->GetClassID() == classID) return object;
    ErrorString(FormatString("The build has no %s to set the game's settings in", Object::ClassIDToString(classID).c_str()));
    return nullptr;
}

void SetQualityLevels(QualitySettings& quality) {
    std::vector<QualitySetting>& levels = quality.GetLevels();
    levels.clear();
    for (int level = 0; level < kQualityLevelCount - 1; ++level) levels.push_back(QualitySettings::GetDefaultLevel(level));
    QualitySetting phone = QualitySettings::GetDefaultLevel(kPhoneQualityBase);
    phone.name = kPhoneQualityName;
    levels.push_back(phone);
}

}}  // namespace ::ORVEX_FILE_ID

// Everything meets everything, but the interface's touch targets and the shield contacts each meet
// only their own layer: the head-up display's colliders never take part in the world's contacts,
// and a shot's contact sphere touches nothing but shield plates.
void SetGameCollisionMatrix(PhysicsManager& physics) {
    const uint32_t ownLayers[] = {Game::Names::kHudLayer, Game::Names::kShieldContactLayer};
    uint32_t ownBits = 0;
    for (const uint32_t layer : ownLayers) ownBits |= 1u << layer;
    for (int layer = 0; layer < PhysicsManager::kLayerCount; ++layer) {
        const uint32_t bit = 1u << layer;
        physics.SetLayerCollisionMask(layer, (ownBits & bit) != 0 ? bit : ~ownBits);
    }
}

std::string PlanetLevelScene(const char* planetId) { return std::string(Game::Names::kLevelSceneWord) + planetId; }

LevelScenes GameLevelScenes(GameLevelOrder order) {
    using namespace Game::Names;
    LevelScenes levels;
    for (const char* name : {kMainMenuScene, kLoadingScene, kSectorMapScene}) levels.push_back(LevelScenePath(name));
    // Every planet's battle, the first planet's last, where the battle-first order takes it from.
    for (const char* planet : kBattlePlanets)
        if (PlanetLevelScene(planet) != kDefaultLevelScene) levels.push_back(LevelScenePath(PlanetLevelScene(planet).c_str()));
    levels.push_back(LevelScenePath(kDefaultLevelScene));
    if (order == GameLevelOrder::kBattleFirst) std::rotate(levels.begin(), levels.end() - 1, levels.end());
    return levels;
}

int GameLevelIndex(const LevelScenes& levels, const char* sceneName) {
    const auto found = std::find(levels.begin(), levels.end(), LevelScenePath(sceneName));
    return found == levels.end() ? -1 : int(found - levels.begin());
}

bool RegisterGameTagsAndLayers() {
    using namespace ORVEX_FILE_ID;
    int tag = kFirstUserTag;
    for (const char* name : kProjectTags) RegisterTag(tag++, name);
    for (const Names::ScriptLayer& layer : kProjectLayers) RegisterLayer(layer.index, layer.name);
    return CheckScriptTagsAndLayers();
}

bool CheckScriptTagsAndLayers() {
    for (const char* tag : Game::Names::kScriptTags)
        if (StringToTag(tag) == -1) {
            ErrorString(FormatString("The project has no tag '%s', which the game's scripts look up", tag));
            return false;
        }
    for (const Game::Names::ScriptLayer& layer : Game::Names::kScriptLayers)
        if (LayerToName(layer.index) != layer.name) {
            ErrorString(FormatString("The project has no layer %d '%s', which the game's scripts use", layer.index, layer.name));
            return false;
        }
    return true;
}

bool ApplyGameProjectSettings(const BuildObjectTable& table) {
    using namespace ORVEX_FILE_ID;
    Object* physics = FindManager(table, kClassPhysicsManager);
    Object* quality = FindManager(table, kClassQualitySettings);
    if (physics == nullptr || quality == nullptr) return false;
    SetGameCollisionMatrix(*static_cast<PhysicsManager*>(physics));
    SetQualityLevels(*static_cast<QualitySettings*>(quality));
    return true;
}

bool ApplyScreenOrientation(const BuildObjectTable& table, ScreenOrientationSetting orientation) {
    Object* player = ORVEX_FILE_ID::FindManager(table, kClassPlayerSettings);
    if (player == nullptr) return false;
    static_cast<PlayerSettings*>(player)->defaultScreenOrientation = int(orientation);
    return true;
}

// The game's screens are laid out landscape, the battle first's display upright.
bool ApplyGameScreenOrientation(const BuildObjectTable& table, GameLevelOrder order) {
    return ApplyScreenOrientation(table, order == GameLevelOrder::kBattleFirst ? ScreenOrientationSetting::kPortrait
                                                                               : ScreenOrientationSetting::kLandscapeLeft);
}
