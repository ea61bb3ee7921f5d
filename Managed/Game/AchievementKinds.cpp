/*
 * Translates an achievement's kind name into a case number, and a case number into a new tracker.
 * A name's position in kKindNames is its case, and the switch in NewAchievementTracker repeats
 * those positions as plain numbers, so reordering the names without the switch would pair kinds
 * with the wrong trackers. An unknown name gives -1, which the switch answers with null.
 */
#include "Managed/Game/AchievementKinds.h"

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/EnemyFamilyEventTracker.h"
#include "Managed/Game/EnemyKindFiveTracker.h"
#include "Managed/Game/EnemyKindZeroTracker.h"
#include "Managed/Game/EventCountTracker.h"
#include "Managed/Game/FlagCountTracker.h"
#include "Managed/Game/HalfScoreRatioTracker.h"
#include "Managed/Game/HighestTierTracker.h"
#include "Managed/Game/ManualRatioTracker.h"
#include "Managed/Game/PlanetCountTracker.h"
#include "Managed/Game/ScoreRatioTracker.h"
#include "Managed/Game/ScreenFlagTracker.h"
#include "Managed/Game/TopTierCountTracker.h"
#include "Managed/Game/UpgradeOnceTracker.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string_view>

namespace { namespace ORVEX_FILE_ID {

// Cases 10, 12 and 13 name achievements that no tracker follows.
constexpr const char* kKindNames[Game::kAchievementKindCount] = {
    "Tuneup", "Arsenal", "Elite", "Mastered", "BalanceReport", "HalfTheStars", "Swarmbane", "Giantfall",
    "StarCollector", "Wrecks", "Flawlessly", "Challenge", "Social", "Leaderboards", "Overtime", "Hijack"};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// The index is not checked: pass 0 to 15, and not the -1 that AchievementKindCase can return.
const char* AchievementKindName(int32_t kindCase) { return ORVEX_FILE_ID::kKindNames[kindCase]; }

int32_t AchievementKindCase(const ScriptRef<ScriptString>& kind) {
    // A definition without a kind is treated like an unknown name.
    if (!kind) return -1;
    for (int32_t i = 0; i < kAchievementKindCount; ++i)
        if (kind->Equals(std::string_view(ORVEX_FILE_ID::kKindNames[i]))) return i;
    return -1;
}

// For example, "Overtime" is case 14 and makes an EventCountTracker.
ScriptRef<AchievementTracker> NewAchievementTracker(int32_t kindCase, const ScriptRef<AchievementDefinition>& definition) {
    switch (kindCase) {
        case 0: return New<UpgradeOnceTracker>(definition);
        case 1: return New<PlanetCountTracker>(definition);
        case 2: return New<HighestTierTracker>(definition);
        case 3: return New<TopTierCountTracker>(definition);
        case 4: return New<ManualRatioTracker>(definition);
        case 5: return New<HalfScoreRatioTracker>(definition);
        case 6: return New<EnemyKindZeroTracker>(definition);
        case 7: return New<EnemyKindFiveTracker>(definition);
        case 8: return New<ScoreRatioTracker>(definition);
        case 9: return New<FlagCountTracker>(definition);
        case 11: return New<ScreenFlagTracker>(definition);
        case 14: return New<EventCountTracker>(definition);
        case 15: return New<EnemyFamilyEventTracker>(definition);
        // Reached by -1 and by cases 10, 12 and 13, which are "Flawlessly", "Social" and
        // "Leaderboards". Callers must therefore expect a null tracker even for a valid kind name.
        default: return nullptr;
    }
}

}  // namespace Game
