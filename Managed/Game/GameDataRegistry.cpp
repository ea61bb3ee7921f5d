/*
 * Keeps the weapon records and answers questions about them by id. Load has to run first: it fills
 * the records, slot prices and achievements that the other methods read. From an id the path leads
 * to the record, then to the tier its level selects, then to that tier's resource path, and from
 * there to one spawned object that is kept for later calls. The maps belong to the registry
 * object, while the slot prices are static and outlast it.
 */
#include "Managed/Game/GameDataRegistry.h"

#include <string>

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

bool IsEmpty(const ScriptRef<ScriptString>& text) { return !text || text->GetLength() == 0; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::GameObject;
using OrvexEngine::Object;

void GameDataRegistry::ctor() {
    // The maps exist from construction on, so Load can add to them and lookups before Load find
    // them empty.
    Items = New<RecordMap>();
    Instances = New<ObjectMap>();
    Achievements = New<AchievementMap>();
}

ScriptRef<GameDataRegistry> GameDataRegistry::Instance() {
    // A cached registry that has been destroyed is no longer live, so the search starts over:
    // first for an existing one, then by creating one. A newly created registry has empty maps
    // until Load is called on it.
    if (IsLive(instance)) return instance;
    instance = FindExact<GameDataRegistry>();
    if (!IsLive(instance)) instance = CreateOnNewObject<GameDataRegistry>(Name<Names::kGameDataRegistryObject>());
    return instance;
}

// Keeps the records across scene changes, so they need not be loaded again for each level.
void GameDataRegistry::Awake() { Object::DontDestroyOnLoad(get_gameObject()); }

void GameDataRegistry::Load(const ScriptRef<GameDataVO>& section) {
    for (ScriptRef<WeaponDataVO> record : *section->weapons) {
        // Progress is loaded before the record can be found by id. Weapon ids must be unique, as
        // Add does not accept a key twice; for the same reason one section is loaded only once
        // into a registry.
        record->LoadProgress();
        Items->Add(record->id, record);
    }
    SlotPrices = section->progress->slotPrices;
    // The achievements are optional, unlike the weapons and the progress part, which are used
    // without a test.
    if (!section->achievements) return;
    for (ScriptRef<AchievementDefinition> definition : *section->achievements) {
        // The first definition with an id wins. Testing here keeps a null or repeated key away
        // from Add, so one bad entry does not stop the rest.
        if (!definition->id || Achievements->ContainsKey(definition->id)) {
            LogWarningLine("GameDataRegistry: an achievement without an id or with one given twice is left out");
            continue;
        }
        Achievements->Add(definition->id, definition);
    }
}

ScriptRef<GameDataRegistry::RecordMap> GameDataRegistry::get_Items() { return Items; }

ScriptRef<GameDataRegistry::Records> GameDataRegistry::StartingRecords() {
    // The list is new on each call, but it holds the registry's own records, so a change to one of
    // them is seen everywhere.
    ScriptRef<Records> starting = New<Records>();
    for (const auto& entry : *Items)
        if (entry.Value->isDefault) starting->Add(entry.Value);
    return starting;
}

int32_t GameDataRegistry::TierOf(const ScriptRef<WeaponDataVO>& record) {
    const int32_t count = record->levels ? record->levels->get_Count() : 0;
    // Handled before the clamp, whose upper bound would otherwise be -1 and lie below its lower
    // bound.
    if (count == 0) {
        LogErrorLine("GameDataRegistry: weapon " + ToUtf8(record->id) + " has no levels");
        return -1;
    }
    // With three levels, a stored level of 5 gives tier 2 and one of -1 gives tier 0.
    return OrvexEngine::Mathf::Clamp(record->level, 0, count - 1);
}

GameDataRegistry::Str GameDataRegistry::GetResourcePath(const Str& id) {
    ScriptRef<WeaponDataVO> record;
    // An unknown id is answered without a log line here; GetInstance logs the missing path itself.
    if (!Items->TryGetValue(id, record)) return ""_s;
    const int32_t tier = TierOf(record);
    return tier < 0 ? Str(""_s) : record->levels->get_Item(tier)->resourcePath;
}

GameDataRegistry::Str GameDataRegistry::GetTierText(const Str& id) {
    // The id must be one that Load has added, since get_Item, unlike the TryGetValue in
    // GetResourcePath, expects the key to be there.
    ScriptRef<WeaponDataVO> record = Items->get_Item(id);
    const int32_t tier = TierOf(record);
    return tier < 0 ? Str(""_s) : record->levels->get_Item(tier)->label;
}

ScriptRef<GameObject> GameDataRegistry::GetInstance(const Str& id) {
    const Str path = GetResourcePath(id);
    if (IsEmpty(path)) {
        LogErrorLine("GameDataRegistry: no weapon resource for " + ToUtf8(id));
        return nullptr;
    }
    ScriptRef<GameObject> current;
    Instances->TryGetValue(id, current);
    // A live object is returned as it is, even if the record's level has since moved to a tier
    // with another path: the path matters only when spawning.
    if (IsLive(current)) return current;
    ScriptRef<Object> prefab = OrvexEngine::Resources::Load(path);
    if (!IsLive(prefab)) {
        LogErrorLine("GameDataRegistry: nothing to spawn at " + ToUtf8(path) + " for " + ToUtf8(id));
        return nullptr;
    }
    current = as_cast<GameObject>(
        Object::Instantiate(prefab, OrvexEngine::Vector3::get_zero(), OrvexEngine::Quaternion::get_identity()));
    // set_Item replaces the entry of an object destroyed meanwhile, for example with its scene;
    // Add would refuse the id that is already there.
    Instances->set_Item(id, current);
    return current;
}

ScriptRef<GameDataRegistry::Components> GameDataRegistry::GetComponents(const ScriptRef<Records>& records) {
    ScriptRef<Components> result = New<Components>();
    for (int32_t i = 0; i < records->get_Count(); ++i) {
        ScriptRef<GameObject> object = GetInstance(records->get_Item(i)->id);
        // Records without an object or a weapon component are left out, so the result can be
        // shorter than the input and its positions need not match. GetInstance has already logged
        // the missing object.
        if (!IsLive(object)) continue;
        ScriptRef<WeaponBehaviour> component = object->GetComponent<WeaponBehaviour>();
        if (IsLive(component)) result->Add(component);
        else LogErrorLine("GameDataRegistry: no weapon on " + ToUtf8(object->get_name()));
    }
    return result;
}

// The badge promises purchases in the store: a weapon the store does not list cannot be bought there.
int32_t GameDataRegistry::CountAffordableUpgrades() {
    int32_t count = 0;
    // Each cost is tested on its own and nothing is summed: two upgrades at 100 are two tests
    // against 100, not one against 200.
    for (const auto& entry : *Instance()->Items)
        if (entry.Value->listedInStore && LevelManager::CanAfford(entry.Value->NextLevelCost())) ++count;
    return count;
}

int32_t GameDataRegistry::PriceAt(int32_t index) {
    // With three prices, indexes 0 to 2 are answered, while -1 and 3 give -1. The list is null
    // until the first Load.
    if (!SlotPrices || index < 0 || index >= SlotPrices->get_Count()) return -1;
    return SlotPrices->get_Item(index);
}

}  // namespace Game

ORVEX_REGISTER(Game::GameDataRegistry, Game::kGameImage, "", "GameDataRegistry") {
    c.field(ORVEX_FIELD(Public, Items)).field(ORVEX_FIELD(Public, Instances)).field(ORVEX_FIELD(Public, Achievements))
     .field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, SlotPrices))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Public, Load), {"section"})
     .method(ORVEX_METHOD(Public, get_Items)).method(ORVEX_METHOD(Public, StartingRecords))
     .method(ORVEX_METHOD(Public, GetResourcePath), {"id"}).method(ORVEX_METHOD(Public, GetTierText), {"id"})
     .method(ORVEX_METHOD(Public, GetInstance), {"id"}).method(ORVEX_METHOD(Public, GetComponents), {"records"})
     .method(ORVEX_STATIC_METHOD(Public, CountAffordableUpgrades)).method(ORVEX_METHOD(Public, PriceAt), {"index"});
}
