/*
 * Gives scripts a static entry point to whichever social platform is active. The class keeps no
 * state: the platform lives in SocialPlatformHolder, and each call fetches it anew before
 * forwarding. Replacing the platform therefore takes effect from the next call, while work already
 * handed to the earlier one stays with it. The loading and reporting calls return nothing and hand
 * the caller's callback on.
 */
#include "Managed/OrvexEngine/SocialHub.h"

#include "Managed/OrvexEngine/SocialPlatformHolder.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using SocialPlatforms::SocialPlatformHolder;

ScriptRef<SocialPlatforms::ISocialService> SocialHub::get_Active() { return SocialPlatformHolder::get_Instance(); }
// The holder is shared, so this also changes the platform that achievements and local users report
// to.
void SocialHub::set_Active(const ScriptRef<SocialPlatforms::ISocialService>& value) { SocialPlatformHolder::set_Instance(value); }
// The user belongs to the active platform, so a reference kept by the caller may be out of date
// once Active is set again.
ScriptRef<SocialPlatforms::ISocialLocalUser> SocialHub::get_localUser() { return get_Active()->get_localUser(); }
void SocialHub::ReportProgress(const ScriptRef<ScriptString>& achievementID, double progress, const ScriptRef<BoolCallback>& callback) {
    get_Active()->ReportProgress(achievementID, progress, callback);
}
void SocialHub::LoadAchievementDescriptions(
    const ScriptRef<System::Action<ScriptRef<SocialPlatforms::AchievementDescriptions>>>& callback) {
    get_Active()->LoadAchievementDescriptions(callback);
}
void SocialHub::LoadAchievements(const ScriptRef<System::Action<ScriptRef<SocialPlatforms::Achievements>>>& callback) {
    get_Active()->LoadAchievements(callback);
}
void SocialHub::ReportScore(int64_t score, const ScriptRef<ScriptString>& board, const ScriptRef<BoolCallback>& callback) {
    get_Active()->ReportScore(score, board, callback);
}
// The platform picks the concrete class, so callers should rely on IAchievement alone.
ScriptRef<SocialPlatforms::IAchievement> SocialHub::CreateAchievement() { return get_Active()->CreateAchievement(); }
void SocialHub::ShowAchievementsUI() { get_Active()->ShowAchievementsUI(); }

}  // namespace OrvexEngine

// All the entries use the static form, since no instance is involved. localUser has no setter; it
// changes along with the platform.
ORVEX_REGISTER(OrvexEngine::SocialHub, kEngineImage, "OrvexEngine", "SocialHub") {
    c.property("Active", ORVEX_STATIC_METHOD(Public, get_Active), ORVEX_STATIC_METHOD(Public, set_Active))
     .property("localUser", ORVEX_STATIC_METHOD(Public, get_localUser), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, ReportProgress), {"achievementID", "progress", "callback"})
     .method(ORVEX_STATIC_METHOD(Public, LoadAchievementDescriptions), {"callback"})
     .method(ORVEX_STATIC_METHOD(Public, LoadAchievements), {"callback"})
     .method(ORVEX_STATIC_METHOD(Public, ReportScore), {"score", "board", "callback"})
     .method(ORVEX_STATIC_METHOD(Public, CreateAchievement))
     .method(ORVEX_STATIC_METHOD(Public, ShowAchievementsUI));
}
