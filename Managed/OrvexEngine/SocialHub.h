// The static facade game code calls: each member forwards to the active platform.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine {

// Has no fields and declares no constructor for scripts; every member is static.
class SocialHub final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SocialHub);
public:
    using BoolCallback = SocialPlatforms::BoolCallback;
    static ScriptRef<SocialPlatforms::ISocialService> get_Active();
    // Set this before the calls meant for the new platform, as each call uses the one active at
    // that moment.
    static void set_Active(const ScriptRef<SocialPlatforms::ISocialService>& value);
    static ScriptRef<SocialPlatforms::ISocialLocalUser> get_localUser();
    // Takes the ID and progress directly, so no achievement object is needed to report.
    static void ReportProgress(const ScriptRef<ScriptString>& achievementID, double progress, const ScriptRef<BoolCallback>& callback);
    static void LoadAchievementDescriptions(
        const ScriptRef<System::Action<ScriptRef<SocialPlatforms::AchievementDescriptions>>>& callback);
    // Returns before giving any result of its own; the achievements arrive as the callback's
    // argument.
    static void LoadAchievements(const ScriptRef<System::Action<ScriptRef<SocialPlatforms::Achievements>>>& callback);
    static void ReportScore(int64_t score, const ScriptRef<ScriptString>& board, const ScriptRef<BoolCallback>& callback);
    static ScriptRef<SocialPlatforms::IAchievement> CreateAchievement();
    static void ShowAchievementsUI();
};

}  // namespace OrvexEngine
