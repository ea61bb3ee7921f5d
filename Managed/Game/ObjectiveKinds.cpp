#include "Managed/Game/ObjectiveKinds.h"

#include "Managed/Game/CoinPickupObjective.h"
#include "Managed/Game/ComboObjective.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PersistentUseLimitObjective.h"
#include "Managed/Game/ScoreObjective.h"
#include "Managed/Game/TimeLimitObjective.h"
#include "Managed/Game/TimedHitsObjective.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

// The five weapon ids double as the names of the objectives that allow only that weapon.
constexpr const char* kKindNames[Game::kObjectiveKindCount] = {
    "NoHurt", "NoBlockLost", Game::Names::kBlasterWeaponId, "CoinPickup", "GroundedKills", "VariantFlagKill",
    "VariantKillWhileStanding", "UseLimit", "PersistentUseLimit", "GroundedCoinChanges",
    Game::Names::kGatlingWeaponId, Game::Names::kRemoteBombWeaponId, Game::Names::kSpreadWeaponId,
    Game::Names::kCaptureWeaponId, "DistinctWeapons", "MultiHit", "Combo", "TimeLimit", "EffectCount", "NoSlowDown",
    "NoCollision", "MultiHitDualComponent", "MultiHitComponent", "MultiHitNamed", "TimedHits", "Score"};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

const char* ObjectiveKindName(int32_t index) { return ORVEX_FILE_ID::kKindNames[index]; }

ScriptRef<Objective> NewObjectiveOfKind(int32_t index) {
    switch (index) {
        case 3: return New<CoinPickupObjective>();
        case 7: return New<UseLimitObjective>();
        case 8: return New<PersistentUseLimitObjective>();
        case 16: return New<ComboObjective>();
        case 17: return New<TimeLimitObjective>();
        case 24: return New<TimedHitsObjective>();
        case 25: return New<ScoreObjective>();
        default:
            LogErrorLine(std::string("Objectives: the kind ") + ORVEX_FILE_ID::kKindNames[index] + " is not built yet");
            return nullptr;
    }
}

}  // namespace Game
