/*
 * Gives game tests a data folder on disk, the configuration stored in it, and managers whose
 * static state is wiped before and after each test. GameDataFolder runs the data builder on first
 * use, with FillConfig supplying the content, and MakeConfig redirects the persistent manager to
 * that folder to load the asset. Resource paths collect in resourceEntries, and StoreResources
 * hands the whole list to the fixture's own resource manager, so an entry added by hand takes
 * effect after that call. SetUp has to run first, because it creates that manager.
 */
#include "Tests/Managed/Game/GameWorld.h"

#include <algorithm>
#include <cctype>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/Catalogue.h"
#include "Managed/Game/ComboSettingsVO.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameItemDataVO.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/KeyedIndexVO.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Managed/Game/LeaderboardReporter.h"
#include "Managed/Game/LeaderboardSettingsVO.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/LevelSettingsVO.h"
#include "Managed/Game/ListRecordVO.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Managed/Game/EncounterRecordRelease.h"
#include "Tests/Managed/Game/TrailEmitterReset.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameConfigAsset.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

Str Text(const char* text) { return ScriptString::FromUtf8(text); }

// The resource manager's serialized form.
struct ResourceData {
    std::vector<std::pair<std::string, PPtr<Object>>> container;
    std::vector<ResourceManager_Dependency> dependencies;

    // StoreResources writes this struct and lets the real ResourceManager read the bytes, so the
    // order and types here must match that class's own serialized form. The dependencies stay
    // empty but are still written to keep the layout whole.
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(container, "m_Container");
        transfer.Transfer(dependencies, "m_DependentAssets");
    }
};

// Makes one level per cost, numbered from 0. For "gun" with costs 0, 100 and 250 the levels get
// the paths weapons/gun0 to weapons/gun2 and the labels "gun level 0" to "gun level 2", and
// levelId becomes "gunLevel". A test that wants a level's prefab found must pass the same path to
// AddWeaponPrefab.
ScriptRef<Game::WeaponDataVO> MakeWeapon(const char* id, bool isDefault, std::initializer_list<int32_t> costs) {
    ScriptRef<Game::WeaponDataVO> weapon = New<Game::WeaponDataVO>();
    weapon->id = Text(id);
    weapon->levelId = Text((std::string(id) + "Level").c_str());
    weapon->isDefault = isDefault;
    weapon->levels = New<System::List<ScriptRef<Game::WeaponLevelVO>>>();
    int32_t index = 0;
    for (int32_t cost : costs) {
        ScriptRef<Game::WeaponLevelVO> level = New<Game::WeaponLevelVO>();
        level->cost = cost;
        level->resourcePath = Text(("weapons/" + std::string(id) + std::to_string(index)).c_str());
        level->label = Text((std::string(id) + " level " + std::to_string(index)).c_str());
        weapon->levels->Add(level);
        ++index;
    }
    return weapon;
}

// Appends to the threshold and neighbour lists without creating them, so it relies on PlanetDataVO
// starting with both. A null neighbour leaves that list untouched.
ScriptRef<Game::PlanetDataVO> MakePlanet(const char* id, std::initializer_list<int32_t> thresholds, const char* neighbour) {
    ScriptRef<Game::PlanetDataVO> planet = New<Game::PlanetDataVO>();
    planet->id = Text(id);
    planet->name = Text((std::string("Planet ") + id).c_str());
    for (int32_t value : thresholds) {
        ScriptRef<Game::ScoreThresholdVO> threshold = New<Game::ScoreThresholdVO>();
        threshold->threshold = value;
        planet->scoreThresholds->Add(threshold);
    }
    if (neighbour != nullptr) planet->neighbourIds->Add(Text(neighbour));
    return planet;
}

ScriptRef<Game::ObjectiveDef> MakeObjectiveDef(const char* kind, const char* id, const char* parameter, int32_t reward,
                                               int32_t skipPrice) {
    ScriptRef<Game::ObjectiveDef> def = New<Game::ObjectiveDef>();
    def->kind = Text(kind);
    def->id = Text(id);
    def->description = Text((std::string("Objective ") + id).c_str());
    def->parameter = Text(parameter);
    def->reward = reward;
    def->skipPrice = skipPrice;
    return def;
}

ScriptRef<Game::SectorDataVO> MakeSector() {
    ScriptRef<Game::SectorDataVO> sector = New<Game::SectorDataVO>();
    sector->id = Text("inner");
    sector->name = Text("Inner");
    // The neighbour is named by sector and planet together, "inner_beta", although the planet's
    // own id is just "beta". Renaming either the sector or that planet means changing this text
    // too.
    sector->planetList->Add(MakePlanet("alpha", {100, 300, 600}, "inner_beta"));
    sector->planetList->get_Item(0)->objectives->Add(MakeObjectiveDef("CoinPickup", "coins", "10", 50, 30));
    sector->planetList->Add(MakePlanet("beta", {}, nullptr));
    return sector;
}

// The asset and its script as the build places them.
int ConfigAssetPathID() { return OrvexTest::kGameConfigScriptPathID + 1; }

int BuiltObjectID(const char* file, int pathID) { return GetPersistentManager().IDForPathAndPathID(file, pathID); }

// Destroys the whole game object and not just the component. A reference that isn't live is passed
// over, so the clearing code can call this for managers that a test never created.
template <class T> void DestroyObjectOf(const ScriptRef<T>& component) {
    if (Game::IsLive(component)) OrvexEngine::Object::DestroyImmediate(component->get_gameObject());
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace ORVEX_FILE_ID;

const int kGameConfigScriptPathID = kExtraAssetPathID;

const std::string& GameDataFolder() {
    // Both statics are set up once, on the first call. The folder comes first because the
    // initializer below needs it, and it is also destroyed after the path.
    static TemporaryFolder folder;
    static const std::string data = [] {
        const std::string path = folder.Join("Data");
        // Kept outside the callback so that the objects it holds last until the builder has
        // finished writing.
        BuildObjects objects;
        const bool built = BuildDataFolder(path, [&](BuildObjectTable& table) {
            Game::GameConfig* config = AddGameConfig(objects, table, kGameConfigFile, kGameConfigScriptPathID);
            if (config != nullptr) FillConfig(config);
            // A false result fails the build, which the expectation below then reports.
            return config != nullptr;
        });
        // An ASSERT cannot be used in a lambda that returns a value. After a failure the path is
        // still returned and kept, so the message appears once, in the test that asked first, and
        // later tests fail when they load from the folder.
        EXPECT_TRUE(built) << "the data builder could not write the game's data folder";
        return path;
    }();
    return data;
}

// Runs inside the data builder, so what it sets is what later loads read back from disk. Each
// record is created before its members are set, and records given no values here keep what their
// constructors set.
void FillConfig(const ScriptRef<Game::GameConfig>& config) {
    config->general = New<Game::GameSettingsVO>();
    config->general->tuningValue = 2.5f;
    config->level = New<Game::LevelSettingsVO>();
    config->level->combo = New<Game::ComboSettingsVO>();
    config->planets = New<Game::SectorListVO>();
    config->planets->sectors = New<System::List<ScriptRef<Game::SectorDataVO>>>();
    config->planets->sectors->Add(MakeSector());
    config->planets->appName = Text("Test Orbit");
    config->data = New<Game::GameDataVO>();
    config->data->weapons = New<System::List<ScriptRef<Game::WeaponDataVO>>>();
    config->data->weapons->Add(MakeWeapon("gun", true, {0, 100, 250}));
    config->data->weapons->Add(MakeWeapon("laser", false, {300}));
    config->data->progress = New<Game::ProgressSettingsVO>();
    config->data->progress->slotPrices = New<System::List<int32_t>>();
    // There is one price more than the limit of three slots set below: the 400 at index 3 lies
    // beyond it.
    for (int32_t price : {-1, -1, 200, 400}) config->data->progress->slotPrices->Add(price);
    config->data->progress->defaultSlotCount = 1;
    config->data->progress->maxSlotCount = 3;
    config->spawnIndex = New<Game::KeyedIndexVO>();
    config->catalogue = New<System::List<ScriptRef<Game::GameItemDataVO>>>();
    ScriptRef<Game::GameItemDataVO> shield = New<Game::GameItemDataVO>();
    shield->id = Text("shield");
    shield->itemKind = 2;
    shield->priceKind = 1;
    shield->price = 50;
    config->catalogue->Add(shield);
    config->units = New<Game::ListRecordVO>();
    config->records = New<Game::KeyedValueVO>();
    config->records->key = Text("services");
    config->leaderboard = New<Game::LeaderboardSettingsVO>();
    config->hints = New<System::List<Str>>();
    config->hints->Add(Text("Aim for the big ones."));
    config->hints->Add(Text("Coins fly to you."));
}

void GameWorldTest::SetUp() {
    FreshInstallTest::SetUp();
    // Static state left behind by earlier tests in the same program is cleared before this test's
    // resource manager exists.
    ClearManagers();
    m_Resources = static_cast<ResourceManager*>(Object::Produce(kClassResourceManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kResourceManagerIndex, m_Resources);
    m_Quality.Install();
}

void GameWorldTest::TearDown() {
    // Goes first, because unloading the configuration needs the persistent manager that the next
    // line may destroy.
    ClearManagers();
    // The flag is set when MakeConfig creates the persistent manager, so a test that never loaded
    // the configuration has none to destroy.
    if (m_ReadsGameData) DestroyPersistentManager();
    m_Quality.Restore();
    // The context lets go of the resource manager before it is deleted, so it never holds a
    // dangling pointer.
    SetManagerPtrInContext(kResourceManagerIndex, nullptr);
    Object::DestroySingleObject(m_Resources);
    FreshInstallTest::TearDown();
}

void GameWorldTest::StoreResources() {
    ResourceData data;
    // Works on a copy, so resourceEntries keeps the spelling it was given while the manager gets,
    // say, "weapons/gun0" for "Weapons/Gun0". Every call passes the complete list, not just the
    // newest entry.
    data.container = resourceEntries;
    for (auto& entry : data.container)   // the build files resources by their lower-case path
        std::transform(entry.first.begin(), entry.first.end(), entry.first.begin(), [](char c) { return char(std::tolower(c)); });
    ReadObjectFromBuffer(*m_Resources, SerializeTest::WriteToBytes(data), 0);
}

// The prefab is an ordinary object in the fixture's scene, and the resource entry points at that
// very object. It is stored before returning, so the path is known to the resource manager at
// once.
GameObject& GameWorldTest::AddWeaponPrefab(const char* path, const char* name) {
    GameObject& prefab = scene.Make(name);
    scene.Add(prefab, Game::WeaponBehaviour::StaticClass());
    resourceEntries.emplace_back(path, PPtr<Object>(&prefab));
    StoreResources();
    return prefab;
}

ScriptRef<Game::GameConfig> GameWorldTest::MakeConfig(bool store) {
    const std::string& data = GameDataFolder();
    // Done once per test, however often MakeConfig is called. The redirects let the two plain file
    // names resolve to the built folder.
    if (!m_ReadsGameData) {
        CreatePersistentManager();
        for (const char* file : {"mainData", kGameConfigFile}) GetPersistentManager().SetPathRedirect(file, data + "/" + file);
        m_ReadsGameData = true;
    }
    if (store) {
        // Path IDs in the built file start at 1 while manager indices start at 0, hence the added
        // one.
        Object* built = LoadPersistentObject(BuiltObjectID("mainData", kResourceManagerIndex + 1));
        EXPECT_TRUE(built != nullptr && built->GetClassID() == kClassResourceManager);
        if (built == nullptr) return nullptr;
        // Only paths not yet in the list are taken over. Entries a test added earlier therefore
        // win over the built ones, and a second call adds no duplicates.
        for (const auto& entry : static_cast<ResourceManager*>(built)->GetContainer())
            if (std::none_of(resourceEntries.begin(), resourceEntries.end(), [&](const auto& e) { return e.first == entry.first; }))
                resourceEntries.emplace_back(entry.first, entry.second);
        DestroyObjects(&built, 1);   // unloaded: a later load reads it again
        StoreResources();
    }
    // Runs with or without `store`, which decides only whether the built resource entries are
    // merged in.
    auto* asset = static_cast<MonoBehaviour*>(LoadPersistentObject(BuiltObjectID(kGameConfigFile, ConfigAssetPathID())));
    EXPECT_NE(asset, nullptr);
    // EXPECT does not stop the function, so a failed load has to be turned into a null reference
    // here.
    return asset != nullptr ? ScriptRef<Game::GameConfig>::FromObject(asset->GetInstance()) : nullptr;
}

void GameWorldTest::UnloadConfig() {
    // SetUp reaches this before a persistent manager has been created, and the object IDs below
    // are looked up through it.
    if (GetPersistentManagerPtr() == nullptr) return;
    // The asset goes before the script it is an instance of. Either one is skipped when it is not
    // loaded.
    for (int pathID : {ConfigAssetPathID(), kGameConfigScriptPathID})
        if (Object* loaded = Object::IDToPointer(BuiltObjectID(kGameConfigFile, pathID))) DestroyObjects(&loaded, 1);
}

void ClearObjectiveManager() {
    using Game::ObjectiveManager;
    // Has to run while the list and the manager still exist, as both are dropped just below.
    if (ObjectiveManager::ActiveObjectives) ObjectiveManager::DeactivateAll();
    DestroyObjectOf(ObjectiveManager::SingletonInstance);
    ObjectiveManager::SingletonInstance = nullptr;
    ObjectiveManager::ActiveObjectives = nullptr;
    ObjectiveManager::LevelObjectives = nullptr;
    ObjectiveManager::CreatedObjectives = nullptr;
    ObjectiveManager::CompletedObjectives = nullptr;
    ObjectiveManager::DefinitionsByPlanet = nullptr;
    // The one flag whose cleared state is true rather than null.
    ObjectiveManager::ListSettled = true;
}

// Objects are destroyed first and the static references reset afterwards; the other way round, the
// references needed to find the objects would be gone. A static added to one of these managers
// needs a reset here too, or its value carries over into the next test.
void GameWorldTest::ClearManagers() {
    using namespace Game;
    UnloadConfig();
    ClearObjectiveManager();
    // The registered instances are reached through the registry, so they must go before its own
    // object is destroyed further down.
    if (IsLive(GameDataRegistry::instance))
        for (const auto& entry : *GameDataRegistry::instance->Instances)
            if (IsLive(entry.Value)) OrvexEngine::Object::DestroyImmediate(entry.Value);
    OrvexTest::ReleaseEncounterRecord(EncounteredEnemyRecord::Instance);
    DestroyObjectOf(AppManager::instance);
    DestroyObjectOf(ProgressManager::instance);
    DestroyObjectOf(GameDataRegistry::instance);
    DestroyObjectOf(LevelManager::SingletonInstance);
    DestroyObjectOf(SoundManager::instance);
    DestroyObjectOf(NameGenerator::instance);
    DestroyObjectOf(LevelSceneDirectory::instance);
    OrvexTest::ResetTrailEmitter();
    LevelSceneDirectory::instance = nullptr;
    AppManager::instance = nullptr;
    AppManager::launchTime = -1.0f;
    AppManager::hints = nullptr;
    AppManager::Initialized = nullptr;
    ProgressManager::instance = nullptr;
    // These two match the slot counts that FillConfig writes, one open and three at most.
    ProgressManager::defaultSlotCount = 1;
    ProgressManager::maxSlotCount = 3;
    // Drops the handlers an earlier test subscribed, which would otherwise still be called.
    ProgressManager::LivesChanged = nullptr;
    GameDataRegistry::instance = nullptr;
    GameDataRegistry::SlotPrices = nullptr;
    LevelManager::SingletonInstance = nullptr;
    LevelManager::Records = nullptr;
    LevelManager::CurrentRecord = nullptr;
    // The level settings the app manager applies from the configuration, back to the class's own.
    LevelManager::ComboWindow = 5.0f;
    LevelManager::ComboBonusPerLevel = 0.0f;
    LevelManager::PointsPerLife = 100;
    LevelManager::PointsPerBlock = 500;
    LevelManager::LevelExtraValue = 100;
    LevelManager::ComboLevel = 0;
    LevelManager::ComboKills = 0;
    SoundManager::instance = nullptr;
    NameGenerator::instance = nullptr;
    // Clearing the instance does not cover the generator's remaining class state, so it is reset
    // separately.
    NameGenerator::Reset();
    // From here on just references are dropped; this function destroys no object for the
    // catalogue, the reporter or the planet table.
    Catalogue::instance = nullptr;
    LeaderboardReporter::instance = nullptr;
    PlanetTable::sectors = nullptr;
    PlanetTable::currentPlanet = nullptr;
}

}  // namespace OrvexTest
