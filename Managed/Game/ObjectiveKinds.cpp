/*
 * Maps a kind index to its name and to a new objective of the matching class. The name table and
 * the switch share one numbering, so a kind has to hold the same index in both. ObjectiveManager
 * reads the names once to build its lookup from name to index, then passes the index it finds for
 * a definition to the factory.
 */
#include "Managed/Game/ObjectiveKinds.h"

#include <string_view>

#include "Managed/Game/CoinPickupObjective.h"
#include "Managed/Game/ComboObjective.h"
#include "Managed/Game/DistinctWeaponsObjective.h"
#include "Managed/Game/EffectCountObjective.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GroundedCoinChangesObjective.h"
#include "Managed/Game/GroundedKillsObjective.h"
#include "Managed/Game/MultiHitComponentObjective.h"
#include "Managed/Game/MultiHitDualComponentObjective.h"
#include "Managed/Game/MultiHitNamedObjective.h"
#include "Managed/Game/NoBlockLostObjective.h"
#include "Managed/Game/NoCollisionObjective.h"
#include "Managed/Game/NoHurtObjective.h"
#include "Managed/Game/NoSlowDownObjective.h"
#include "Managed/Game/OnlyWeaponObjective.h"
#include "Managed/Game/PersistentUseLimitObjective.h"
#include "Managed/Game/ScoreObjective.h"
#include "Managed/Game/TimeLimitObjective.h"
#include "Managed/Game/TimedHitsObjective.h"
#include "Managed/Game/VariantFlagKillObjective.h"
#include "Managed/Game/VariantKillWhileStandingObjective.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The five weapon ids double as the names of the objectives that allow only that weapon.
constexpr const char* kKindNames[Game::kObjectiveKindCount] = {
    "NoHurt", "NoBlockLost", Game::Names::kBlasterWeaponId, "CoinPickup", "GroundedKills", "VariantFlagKill",
    "VariantKillWhileStanding", "UseLimit", "PersistentUseLimit", "GroundedCoinChanges",
    Game::Names::kGatlingWeaponId, Game::Names::kRemoteBombWeaponId, Game::Names::kSpreadWeaponId,
    Game::Names::kCaptureWeaponId, "DistinctWeapons", "MultiHit", "Combo", "TimeLimit", "EffectCount", "NoSlowDown",
    "NoCollision", "MultiHitDualComponent", "MultiHitComponent", "MultiHitNamed", "TimedHits", "Score"};

// These checks tie the header's named indices to the table at compile time: moving "CoinPickup"
// away from index 3 without changing kCoinPickupKind stops the build. The other entries have no
// such check, so a reordering has to be matched by hand in the switch below.
static_assert(std::string_view(kKindNames[Game::kCoinPickupKind]) == "CoinPickup");
static_assert(std::string_view(kKindNames[Game::kGroundedKillsKind]) == "GroundedKills");
static_assert(std::string_view(kKindNames[Game::kComboKind]) == "Combo");

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// The index is used unchecked, so callers have to keep it within 0 to 25, as the loop up to
// kObjectiveKindCount does.
const char* ObjectiveKindName(int32_t index) { return ORVEX_FILE_ID::kKindNames[index]; }

// The result is still bare: it gets its id, texts and parameter only when the caller runs Init
// with a definition.
ScriptRef<Objective> NewObjectiveOfKind(int32_t index) {
    switch (index) {
        case 0: return New<NoHurtObjective>();
        case 1: return New<NoBlockLostObjective>();
        // One class serves all five weapon names, because OnlyWeaponObjective takes the weapon it
        // allows from its own kind text. Index 10, for example, gives the same class as index 2,
        // and only the kind tells them apart.
        case 2: case 10: case 11: case 12: case 13: return New<OnlyWeaponObjective>();
        case 3: return New<CoinPickupObjective>();
        case 4: return New<GroundedKillsObjective>();
        case 5: return New<VariantFlagKillObjective>();
        case 6: return New<VariantKillWhileStandingObjective>();
        case 7: return New<UseLimitObjective>();
        case 8: return New<PersistentUseLimitObjective>();
        case 9: return New<GroundedCoinChangesObjective>();
        case 14: return New<DistinctWeaponsObjective>();
        case 15: return New<MultiHitObjective>();
        case 16: return New<ComboObjective>();
        case 17: return New<TimeLimitObjective>();
        case 18: return New<EffectCountObjective>();
        case 19: return New<NoSlowDownObjective>();
        case 20: return New<NoCollisionObjective>();
        case 21: return New<MultiHitDualComponentObjective>();
        case 22: return New<MultiHitComponentObjective>();
        case 23: return New<MultiHitNamedObjective>();
        case 24: return New<TimedHitsObjective>();
        case 25: return New<ScoreObjective>();
        default: return nullptr;
    }
}

}  // namespace Game
