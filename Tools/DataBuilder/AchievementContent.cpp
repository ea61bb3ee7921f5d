#include "Tools/DataBuilder/AchievementContent.h"

#include <vector>

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/AchievementKinds.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/Services/GameCenterService.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

struct AchievementContent {
    const char* id;
    const char* title;
    const char* achieved;
    const char* unachieved;
    int32_t points;
};

// By kind case. The kinds that no tracker follows (10, 12 and 13) are on the service all the same.
constexpr AchievementContent kAchievements[Game::kAchievementKindCount] = {
    {"orbit.tuneup", "Tune-up", "You upgraded a weapon.", "Upgrade a weapon in the store.", 10},
    {"orbit.arsenal", "Arsenal", "You upgraded four times.", "Upgrade weapons four times.", 20},
    {"orbit.elite", "Elite", "A weapon reached its top tier.", "Bring a weapon to its top tier.", 30},
    {"orbit.mastered", "Mastered", "Four weapons at their top tier.", "Bring four weapons to their top tier.", 50},
    {"orbit.balance", "Balance Report", "The books balance.", "Balance the books.", 10},
    {"orbit.halfstars", "Half the Stars", "You earned half the stars of the sector.", "Earn half the stars of the sector.", 20},
    {"orbit.swarmbane", "Swarmbane", "You shot down 1000 drones.", "Shoot down 1000 drones.", 50},
    {"orbit.giantfall", "Giantfall", "You brought down 500 giants.", "Bring down 500 giants.", 50},
    {"orbit.stars", "Star Collector", "You earned every star of the sector.", "Earn every star of the sector.", 50},
    {"orbit.wrecks", "Wrecks", "100 building blocks fell.", "See 100 building blocks fall.", 20},
    {"orbit.flawless", "Flawlessly", "A planet won without a scratch.", "Win a planet without a scratch.", 20},
    {"orbit.challenge", "Challenge", "You rose to the challenge.", "Rise to the challenge.", 20},
    {"orbit.social", "Social", "You shared the game.", "Share the game.", 10},
    {"orbit.leaderboards", "Leaderboards", "You posted a score.", "Post a score.", 10},
    {"orbit.overtime", "Overtime", "25 battles fought.", "Fight 25 battles.", 30},
    {"orbit.hijack", "Hijack", "You brought down a carrier.", "Bring down a carrier.", 30},
};

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<System::List<ScriptRef<Game::AchievementDefinition>>> AchievementDefinitions() {
    using namespace ORVEX_FILE_ID;
    ScriptRef<System::List<ScriptRef<Game::AchievementDefinition>>> list = New<System::List<ScriptRef<Game::AchievementDefinition>>>();
    for (int32_t kindCase = 0; kindCase < Game::kAchievementKindCount; ++kindCase) {
        ScriptRef<Game::AchievementDefinition> definition = New<Game::AchievementDefinition>();
        definition->id = ScriptString::FromUtf8(kAchievements[kindCase].id);
        definition->kind = ScriptString::FromUtf8(Game::AchievementKindName(kindCase));
        list->Add(definition);
    }
    return list;
}

bool WriteGameCenterConfiguration(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    std::vector<GameCenterAchievementDescription> descriptions;
    for (const AchievementContent& content : kAchievements) {
        GameCenterAchievementDescription d;
        d.identifier = content.id;
        d.title = content.title;
        d.achievedDescription = content.achieved;
        d.unachievedDescription = content.unachieved;
        d.maximumPoints = content.points;
        descriptions.push_back(d);
    }
    const std::string path = PathJoin(folder, kGameCenterConfigurationFile);
    if (GameCenterService::WriteGameConfiguration(path, descriptions)) return true;
    ErrorString(("The Game Center configuration could not be written to " + path).c_str());
    return false;
}
