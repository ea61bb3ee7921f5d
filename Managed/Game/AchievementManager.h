// The game's achievements on the social platform: it signs the local player in, learns which
// achievements exist and which are still open, and keeps one tracker for every open achievement
// that has a local definition. Trackers report their percentages through it.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"

#include <cstdint>

namespace Game {

class AchievementDefinition;
class AchievementTracker;

class AchievementManager final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AchievementManager);
public:
    using Str = ScriptRef<ScriptString>;
    using Achievement = OrvexEngine::SocialPlatforms::IAchievement;
    using Achievements = OrvexEngine::SocialPlatforms::Achievements;
    using Descriptions = OrvexEngine::SocialPlatforms::AchievementDescriptions;
    using Pending = System::Dictionary<Str, ScriptRef<Achievement>>;
    using Trackers = System::Dictionary<Str, ScriptRef<AchievementTracker>>;
    using Definitions = System::Dictionary<Str, ScriptRef<AchievementDefinition>>;

    // The answer of one progress report, with the achievement it was for.
    class ReportAnswer final : public ScriptObject {
        ORVEX_SCRIPT_CLASS(ReportAnswer);
    public:
        ScriptRef<Achievement> achievement;
        void Invoke(bool success);
    };

    ScriptRef<Pending> pendingAchievements;
    ScriptRef<Trackers> trackers;
    ScriptRef<Definitions> definitions;

    static inline ScriptRef<AchievementManager> instance;

    static ScriptRef<AchievementManager> Instance();
    void Authenticate();
    void OnAuthenticated(bool success);
    void OnDescriptionsLoaded(const ScriptRef<Descriptions>& descriptions);
    void OnAchievementsLoaded(const ScriptRef<Achievements>& achievements);
    void RegisterTrackers(const ScriptRef<Definitions>& given);
    void CreateTracker(const Str& achievementId, const Str& kind);
    // The value is accepted and not used.
    void ReportProgress(const Str& achievementId, double percent, int32_t value);

private:
    bool HasDefinition(const Str& achievementId);
};

}  // namespace Game
