/*
 * Builds the content of the game's configuration in memory, section by section. Constant tables
 * hold the planets, weapons, store items and enemies as plain C++ values, and a builder for each
 * table turns its rows into script objects with script strings. FillGameConfig calls the builders
 * and hangs their results on the configuration it is given. Ids tie the sections together: planet
 * keys join the sector's id to a planet's, and image and level names are derived from record ids,
 * so renaming an id also changes what is derived from it.
 */
#include "Tools/DataBuilder/GameConfigContent.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/ComboSettingsVO.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameItemDataVO.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/KeyedIndexVO.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Managed/Game/LeaderboardSettingsVO.h"
#include "Managed/Game/LevelSettingsVO.h"
#include "Managed/Game/ListRecordVO.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveKinds.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/Game/WeaponStatVO.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Tools/DataBuilder/AchievementContent.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Str = ScriptRef<ScriptString>;
using EnemyType = Game::EnemyBehavior::EnemyType;

// Takes a std::string, so a C string passed here is converted first and must not be null.
Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// The parameter is kept as text even where it is a number. The caller words the same target into
// the description, so both have to come from one value.
ScriptRef<Game::ObjectiveDef> Objective(int32_t kind, const char* id, const char* description, const char* parameter,
                                        int32_t reward, int32_t skipPrice) {
    ScriptRef<Game::ObjectiveDef> def = New<Game::ObjectiveDef>();
    // The kind is stored by its name, not its number.
    def->kind = Text(Game::ObjectiveKindName(kind));
    def->id = Text(id);
    def->description = Text(description);
    def->parameter = Text(parameter);
    def->reward = reward;
    def->skipPrice = skipPrice;
    return def;
}

// One row of the planet table. The objective targets are strings because each goes unchanged into
// both a description and an objective's parameter.
struct PlanetContent {
    const char* id;
    const char* name;
    // The planets a win here unlocks.
    std::vector<const char*> neighbours;
    // In rising order in the table below, and added to the planet's list in this order.
    int32_t thresholds[3];
    // The targets of its coin, combo and grounded-kills objectives.
    const char* coins;
    const char* combo;
    const char* kills;
};

// Adds straight to the planet's neighbour, threshold and objective lists without making them, so
// it relies on a new record already having them. The weapon and sector lists further down are made
// explicitly before use.
ScriptRef<Game::PlanetDataVO> Planet(const PlanetContent& content) {
    ScriptRef<Game::PlanetDataVO> planet = New<Game::PlanetDataVO>();
    planet->id = Text(content.id);
    planet->name = Text(content.name);
    // A neighbour is stored by its full key, the sector's id, the separator and the planet's id,
    // not by the bare id in the table. The sector part is fixed, so a neighbour in another sector
    // cannot be expressed here.
    for (const char* neighbour : content.neighbours)
        planet->neighbourIds->Add(Text(std::string(Names::kScoredSector) + Names::kPlanetKeySeparator + neighbour));
    // Each threshold needs a record of its own: the list takes references, so one reused record
    // would end with the last value in every place.
    for (int32_t threshold : content.thresholds) {
        ScriptRef<Game::ScoreThresholdVO> record = New<Game::ScoreThresholdVO>();
        record->threshold = threshold;
        planet->scoreThresholds->Add(record);
    }
    const std::string coins = std::string("Pick up ") + content.coins + " coins";
    const std::string combo = std::string("Destroy ") + content.combo + " enemies in one combo";
    const std::string kills = std::string("Destroy ") + content.kills + " enemies while on the ground";
    // The ids "coins", "combo" and "grounded" repeat on every planet, so an objective is told
    // apart only together with its planet. The last two numbers are the reward and the price of
    // skipping, twice the reward in all three. For the first planet this row reads "Pick up 3
    // coins", with parameter "3", reward 50 and skip price 100.
    planet->objectives->Add(Objective(Game::kCoinPickupKind, "coins", coins.c_str(), content.coins, 50, 100));
    planet->objectives->Add(Objective(Game::kComboKind, "combo", combo.c_str(), content.combo, 75, 150));
    planet->objectives->Add(Objective(Game::kGroundedKillsKind, "grounded", kills.c_str(), content.kills, 100, 200));
    return planet;
}

// The first planet is open from the start (the table opens its sector's first); its win opens the
// second, whose win opens the special one. Each leads back to the one before.
ScriptRef<Game::SectorListVO> Planets() {
    // The order of the rows is the order of the sector's list, so the first planet has to stay
    // first. Targets and thresholds grow from row to row.
    const PlanetContent planets[] = {
        {Names::kFirstPlanetId, Names::kFirstPlanetName, {Names::kSecondPlanetId}, {100, 400, 900}, "3", "2", "3"},
        {Names::kSecondPlanetId, Names::kSecondPlanetName, {Names::kFirstPlanetId, Names::kSpecialPlanetId}, {200, 600, 1200}, "6", "3", "5"},
        {Names::kSpecialPlanetId, Names::kSpecialPlanetName, {Names::kSecondPlanetId}, {300, 800, 1500}, "9", "4", "6"}};
    ScriptRef<Game::SectorDataVO> sector = New<Game::SectorDataVO>();
    // The same id begins the neighbour keys and the default selection. If it differed here, those
    // keys would name a sector that is not in the list.
    sector->id = Text(Names::kScoredSector);
    sector->name = Text("Outer Ring");
    for (const PlanetContent& planet : planets) sector->planetList->Add(Planet(planet));
    ScriptRef<Game::SectorListVO> list = New<Game::SectorListVO>();
    list->sectors = New<System::List<ScriptRef<Game::SectorDataVO>>>();
    list->sectors->Add(sector);
    // Written in the same key form as the neighbours, and names the planet at the head of the
    // list.
    list->defaultSelection = Text(std::string(Names::kScoredSector) + Names::kPlanetKeySeparator + Names::kFirstPlanetId);
    list->appName = Text("Orbit Defence");
    return list;
}

// One row of the weapon table. Both pointer members lead to arrays read at indices 0 to 2, so each
// needs at least three entries; only the icons may be null.
struct WeaponContent {
    const char* id;
    const char* displayName;
    const char* const* tierPrefabs;
    // The store's icon of each tier; none for a weapon the store does not list.
    const char* const* tierIcons;
    // The price of reaching each tier: the first is the weapon's purchase price.
    int32_t tierCosts[3];
    // The store's two stat bars at the first tier (0 to 1); each tier adds a step to both.
    float power;
    float rate;
};

// The blaster is owned from the start; the store sells the rest, dearer the more they do, the
// cheapest within what a first won battle pays. The plain and homing kinds are not sold.
constexpr WeaponContent kDefaultWeapon = {Names::kBlasterWeaponId, "Blaster", Names::kBlasterTierPrefabs, Names::kBlasterTierIcons,
                                          {0, 300, 800}, 0.3f, 0.5f};
// The position in this table becomes the sort number, so moving a row moves the weapon in the
// store. Rows without icons keep a number too: the listed weapons here get 1, 3, 4 and 5, with
// gaps where the unlisted ones stand.
constexpr WeaponContent kStoreWeapons[] = {
    {Names::kPlainWeaponId, "Pea shooter", Names::kPlainTierPrefabs, nullptr, {150, 250, 500}, 0.2f, 0.4f},
    {Names::kSpreadWeaponId, "Spread", Names::kSpreadTierPrefabs, Names::kSpreadTierIcons, {250, 600, 1000}, 0.4f, 0.4f},
    {Names::kHomingWeaponRecordId, "Seeker", Names::kHomingTierPrefabs, nullptr, {600, 800, 1300}, 0.4f, 0.3f},
    {Names::kGatlingWeaponId, "Gatling", Names::kGatlingTierPrefabs, Names::kGatlingTierIcons, {900, 1100, 1600}, 0.3f, 0.7f},
    {Names::kCaptureWeaponId, "Capture", Names::kCaptureTierPrefabs, Names::kCaptureTierIcons, {1200, 1400, 2000}, 0.5f, 0.2f},
    {Names::kRemoteBombWeaponId, "Remote bomb", Names::kRemoteBombTierPrefabs, Names::kRemoteBombTierIcons, {1500, 1800, 2500}, 0.7f,
     0.1f}};
// The third tier adds two steps, 0.3 in all, so a first-tier stat above 0.7 would pass the end of
// its bar. The remote bomb's power and the Gatling's rate start at 0.7 and reach about 1.0.
constexpr float kStatStepPerTier = 0.15f;

ScriptRef<Game::WeaponStatVO> Stat(const char* text, float value) {
    ScriptRef<Game::WeaponStatVO> stat = New<Game::WeaponStatVO>();
    stat->text = Text(text);
    stat->value = value;
    return stat;
}

// A weapon record and its three tiers: the price of reaching each, its prefab, its text and, for
// the store, its icon and stats.
ScriptRef<Game::WeaponDataVO> Weapon(const WeaponContent& content, int32_t sortOrder, bool startsOwned) {
    // Ownership from the start and listing in the store are separate matters: the first comes from
    // the caller, the second from whether the row has icons.
    ScriptRef<Game::WeaponDataVO> weapon = New<Game::WeaponDataVO>();
    weapon->id = Text(content.id);
    // Derived from the weapon's id, so it is distinct as long as the ids are.
    weapon->levelId = Text(std::string(content.id) + "Level");
    weapon->isDefault = startsOwned;
    weapon->displayName = Text(content.displayName);
    weapon->sortOrder = sortOrder;
    weapon->listedInStore = content.tierIcons != nullptr;
    weapon->levels = New<System::List<ScriptRef<Game::WeaponLevelVO>>>();
    // The tier count is fixed at three here and in the size of the cost array; a fourth tier needs
    // both changed, along with the prefab and icon arrays.
    for (int tier = 0; tier < 3; ++tier) {
        ScriptRef<Game::WeaponLevelVO> level = New<Game::WeaponLevelVO>();
        level->cost = content.tierCosts[tier];
        level->resourcePath = Text(content.tierPrefabs[tier]);
        level->label = Text("Tier " + std::to_string(tier + 1));
        // The null check covers the whole array, which must not be indexed for an unlisted weapon,
        // and Text cannot take a null pointer either.
        level->iconPath = Text(content.tierIcons != nullptr ? content.tierIcons[tier] : "");
        level->stats = New<System::List<ScriptRef<Game::WeaponStatVO>>>();
        // For the blaster the power runs 0.3, 0.45, 0.6 and the rate 0.5, 0.65, 0.8 over tiers 0
        // to 2.
        level->stats->Add(Stat("Power", content.power + kStatStepPerTier * float(tier)));
        level->stats->Add(Stat("Rate", content.rate + kStatStepPerTier * float(tier)));
        weapon->levels->Add(level);
    }
    return weapon;
}

ScriptRef<Game::GameDataVO> Data() {
    ScriptRef<Game::GameDataVO> data = New<Game::GameDataVO>();
    data->name = Text("Orbit Defence data");
    data->weapons = New<System::List<ScriptRef<Game::WeaponDataVO>>>();
    // The store lists the weapons on sale first, the cheapest centred as it opens, the blaster last.
    int32_t sortOrder = 0;
    // The blaster is first in the list but last in sort order: its number is the size of the store
    // table, 6, while the others take 0 to 5. Taking the size keeps it last when a weapon is
    // added.
    data->weapons->Add(Weapon(kDefaultWeapon, int32_t(std::size(kStoreWeapons)), true));
    for (const WeaponContent& weapon : kStoreWeapons) data->weapons->Add(Weapon(weapon, sortOrder++, false));
    data->progress = New<Game::ProgressSettingsVO>();
    // By slot number from 1; -1 is a free slot.
    data->progress->slotPrices = New<System::List<int32_t>>();
    // Index 0 belongs to no slot and only shifts the rest: slot 1 is free, slot 2 costs 500 and
    // slot 3 costs 1200. The list therefore needs one entry more than the maximum slot count, and
    // the free slot 1 matches the default count of 1.
    for (int32_t price : {-1, -1, 500, 1200}) data->progress->slotPrices->Add(price);
    data->progress->defaultSlotCount = 1;
    data->progress->maxSlotCount = 3;
    data->achievements = AchievementDefinitions();
    return data;
}

// One row of the store catalogue. The price and the quantity handed over are separate numbers: the
// coin pack costs 1 and holds 500.
struct ItemContent {
    const char* id;
    const char* title;
    const char* description;
    int32_t price;
    int32_t quantity;
    int32_t itemKind;
    int32_t priceKind;
};

// The coin pack's 500 stands in its description and in its quantity, and the two must be changed
// together.
ScriptRef<System::List<ScriptRef<Game::GameItemDataVO>>> Catalogue() {
    const ItemContent items[] = {
        {"shield", "Shield", "Shrugs off one hit.", 150, 1, 2, 1},
        {"magnet", "Coin magnet", "Coins fly to you from further away.", 250, 1, 2, 1},
        {"coinPack", "Coin pack", "A pouch of 500 coins.", 1, 500, 3, 2}};
    auto catalogue = New<System::List<ScriptRef<Game::GameItemDataVO>>>();
    for (const ItemContent& content : items) {
        ScriptRef<Game::GameItemDataVO> item = New<Game::GameItemDataVO>();
        item->id = Text(content.id);
        item->title = Text(content.title);
        item->description = Text(content.description);
        // The id is used with its case unchanged, so "coinPack" gives "icon_coinPack".
        item->iconName = Text(std::string("icon_") + content.id);
        item->price = content.price;
        item->quantity = content.quantity;
        item->itemKind = content.itemKind;
        item->priceKind = content.priceKind;
        catalogue->Add(item);
    }
    return catalogue;
}

// One row of the enemy table. The type is the value the scripts' own enum uses; the id serves as
// text and as the stem of the image name.
struct EnemyContent {
    EnemyType type;
    const char* id;
    const char* title;
    const char* description;
    float health;
    float speed;
    int32_t reward;
};

// One entry for each of the nine kinds.
ScriptRef<System::List<ScriptRef<Game::EnemyDetails>>> Enemies() {
    // The type is stated in each row rather than taken from its position, so the order of the rows
    // does not decide which details belong to which kind.
    const EnemyContent enemies[] = {
        {EnemyType::Drifter, "drifter", "Drifter", "Wanders the surface and rams what it meets.", 2, 3, 10},
        {EnemyType::Shooter, "shooter", "Twin Shooter", "Stands its ground and fires in pairs.", 3, 2, 15},
        {EnemyType::Carrier, "carrier", "Carrier", "Hauls blocks away from the buildings.", 4, 2, 20},
        {EnemyType::Gunship, "gunship", "Gunship", "Hovers behind a shield and sweeps the ground.", 12, 4, 60},
        {EnemyType::Hatch, "hatch", "Hatch", "Opens only to the right key.", 20, 0, 100},
        {EnemyType::Bomber, "bomber", "Bomber", "Drops blasts from above.", 5, 5, 25},
        {EnemyType::Seeker, "seeker", "Seeker", "Homes in on the vehicle.", 2, 6, 15},
        {EnemyType::Lancer, "lancer", "Lancer", "Charges in a straight line.", 4, 8, 20},
        {EnemyType::Warden, "warden", "Warden", "Guards the planet's core.", 30, 1, 150}};
    auto list = New<System::List<ScriptRef<Game::EnemyDetails>>>();
    for (const EnemyContent& content : enemies) {
        ScriptRef<Game::EnemyDetails> details = New<Game::EnemyDetails>();
        details->id = Text(content.id);
        details->title = Text(content.title);
        details->description = Text(content.description);
        details->type = content.type;
        details->health = content.health;
        details->speed = content.speed;
        details->reward = content.reward;
        // "drifter" gives "enemy_drifter", so the image has to be renamed along with the id.
        details->imageName = Text(std::string("enemy_") + content.id);
        list->Add(details);
    }
    return list;
}

}}  // namespace ::ORVEX_FILE_ID

// Assigns a new object to each section instead of adding to what is there, so a second call
// replaces the content and does not double it. Nested sections are made before their fields are
// set.
void FillGameConfig(const ScriptRef<Game::GameConfig>& config) {
    using namespace ORVEX_FILE_ID;
    config->general = New<Game::GameSettingsVO>();
    config->general->tuningValue = 1.0f;
    // The first of the three layout kinds the menus show.
    config->general->layoutKind = 0;
    config->level = New<Game::LevelSettingsVO>();
    config->level->combo = New<Game::ComboSettingsVO>();
    config->level->combo->bonusPerLevel = 10;
    config->level->combo->window = 3;
    config->level->combo->cap = 5;
    config->level->pointsPerLife = 100;
    config->level->pointsPerBlock = 50;
    config->level->extraValue = 0;
    config->planets = Planets();
    config->data = Data();
    // The entries are made but left without content, so the section holds an empty collection and
    // not a null reference.
    config->spawnIndex = New<Game::KeyedIndexVO>();
    config->spawnIndex->entries = New<Game::KeyedIndexVO::Entries>();
    config->catalogue = Catalogue();
    // Only the name and the switch are set here, and only the key in the records below; their
    // other fields stay as New leaves them.
    config->units = New<Game::ListRecordVO>();
    config->units->name = Text("units");
    config->units->enabled = true;
    config->records = New<Game::KeyedValueVO>();
    config->records->key = Text("services");
    config->leaderboard = New<Game::LeaderboardSettingsVO>();
    config->leaderboard->leaderboardId = Text("orbit.best");
    // The hints are kept in the order written here.
    config->hints = New<System::List<Str>>();
    for (const char* hint : {"Hold the fire area to keep shooting.", "Coins fly to you when you drive close.",
                             "Destroy enemies quickly to build a combo.", "Shooters stop to fire: drive out of their line."})
        config->hints->Add(Text(hint));
    config->enemies = Enemies();
}
