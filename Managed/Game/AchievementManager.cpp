/*
 * Works as a chain of callbacks: a successful sign-in asks for the descriptions, which fill
 * pendingAchievements with one blank achievement per id, and the player's own achievements then
 * strike out the completed ones. Ids still pending get a tracker if definitions knows them.
 * RegisterTrackers is a second way to build trackers, from definitions alone, without asking the
 * platform. Progress flows back through ReportProgress, which needs the id to be pending still.
 * Each report carries its own ReportAnswer, and that removes the achievement once the platform
 * accepts it as completed.
 */
#include "Managed/Game/AchievementManager.h"

#include <string>

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/AchievementKinds.h"
#include "Managed/Game/AchievementTracker.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::SocialHub;

// Created on first use and kept in the static field, so trackers and report answers all reach the
// same dictionaries.
ScriptRef<AchievementManager> AchievementManager::Instance() {
    if (!instance) instance = New<AchievementManager>();
    return instance;
}

// The handler is bound by its name as text, so renaming the method means changing this string too.
void AchievementManager::Authenticate() {
    SocialHub::get_localUser()->Authenticate(BindDelegate<System::Action<bool>>(this, "OnAuthenticated"));
}

// A failed sign-in ends the chain here: no descriptions are requested and pendingAchievements
// stays as it was.
void AchievementManager::OnAuthenticated(bool success) {
    if (!success) {
        LogLine("Achievements: the player could not sign in to the social platform");
        return;
    }
    SocialHub::LoadAchievementDescriptions(
        BindDelegate<System::Action<ScriptRef<Descriptions>>>(this, "OnDescriptionsLoaded"));
}

// Without descriptions there is nothing pending to follow, so the player's achievements are not asked for.
void AchievementManager::OnDescriptionsLoaded(const ScriptRef<Descriptions>& descriptions) {
    // A null array and an empty one are treated alike. Both leave pendingAchievements untouched,
    // so it is still null after a first run without descriptions, and the other methods check for
    // that.
    if (descriptions && descriptions->GetLength() > 0) {
        pendingAchievements = New<Pending>();
        for (int32_t i = 0; i < descriptions->GetLength(); ++i) {
            const Str id = descriptions->Get(i)->get_id();
            // Only the id is set. This same object later receives the percentage in
            // ReportProgress, so the dictionary is both the set of open ids and the store of
            // objects to report with.
            ScriptRef<Achievement> achievement = SocialHub::CreateAchievement();
            achievement->set_id(id);
            pendingAchievements->Add(id, achievement);
        }
        // Asked for only after the dictionary is full, because the answer removes completed ids
        // from it.
        SocialHub::LoadAchievements(
            BindDelegate<System::Action<ScriptRef<Achievements>>>(this, "OnAchievementsLoaded"));
    }
    LogLine("Achievements: the descriptions are loaded");
}

// Null counts as length zero: nothing is struck out and every described achievement stays pending.
void AchievementManager::OnAchievementsLoaded(const ScriptRef<Achievements>& achievements) {
    trackers = New<Trackers>();
    const int32_t length = achievements ? achievements->GetLength() : 0;
    if (length == 0) LogLine("Achievements: the player has no achievements yet");
    LogLine("Achievements: " + std::to_string(length) + " loaded");
    for (int32_t i = 0; i < length; ++i) {
        const ScriptRef<Achievement> achievement = achievements->Get(i);
        // Achievements begun but not completed stay pending. With a, b and c described, a loaded
        // as completed and b at 40 percent, b and c remain and only a is removed.
        if (!achievement->get_completed()) continue;
        LogLine("Achievements: completed " + ToUtf8(achievement->get_id()));
        if (pendingAchievements) pendingAchievements->Remove(achievement->get_id());
    }
    if (!pendingAchievements) return;
    // CreateTracker adds to trackers and not to the dictionary being walked here.
    for (const auto& entry : *pendingAchievements) {
        if (!HasDefinition(entry.Key)) {
            LogWarningLine("Achievements: no definition for " + ToUtf8(entry.Key));
            continue;
        }
        CreateTracker(entry.Key, definitions->get_Item(entry.Key)->kind);
    }
}

// The argument supplies ids and kinds, but the definitions member decides: an entry whose id is
// not in that member is skipped, and CreateTracker takes the definition from there as well. The
// argument itself must not be null.
void AchievementManager::RegisterTrackers(const ScriptRef<Definitions>& given) {
    trackers = New<Trackers>();
    if (given->get_Count() == 0) LogLine("Achievements: no definitions to register");
    for (const auto& entry : *given)
        if (HasDefinition(entry.Value->id)) CreateTracker(entry.Value->id, entry.Value->kind);
}

// Expects trackers to exist and definitions to hold the id; both callers see to that first. A kind
// without a case, or a null result from the factory, simply leaves the achievement without a
// tracker.
void AchievementManager::CreateTracker(const Str& achievementId, const Str& kind) {
    const int32_t kindCase = AchievementKindCase(kind);
    if (kindCase < 0) return;
    ScriptRef<AchievementTracker> tracker = NewAchievementTracker(kindCase, definitions->get_Item(achievementId));
    if (tracker) trackers->Add(achievementId, tracker);
}

// Reports made while signed out are dropped without a log line. The pending check stops reports
// for achievements already completed, as well as for ids the platform never described.
void AchievementManager::ReportProgress(const Str& achievementId, double percent, int32_t) {
    if (!SocialHub::get_localUser()->get_authenticated()) return;
    ScriptRef<Achievement> achievement;
    if (!pendingAchievements || !pendingAchievements->TryGetValue(achievementId, achievement)) {
        LogLine("Achievements: " + ToUtf8(achievementId) + " is not pending, nothing is reported");
        return;
    }
    achievement->set_percentCompleted(percent);
    // A new answer object for each report lets the callback know which achievement it concerns,
    // even with several reports under way.
    ScriptRef<ReportAnswer> answer = New<ReportAnswer>();
    answer->achievement = achievement;
    achievement->ReportProgress(BindDelegate<System::Action<bool>>(answer, "Invoke"));
}

// The tests run left to right, so a null dictionary or a null id gives false before the lookup.
// Callers rely on this before they use get_Item.
bool AchievementManager::HasDefinition(const Str& achievementId) {
    return definitions && achievementId && definitions->ContainsKey(achievementId);
}

void AchievementManager::ReportAnswer::Invoke(bool success) {
    // The platform answers no as well for a report it does not send because it holds as much
    // progress already, as every visit's unchanged percent is.
    if (!success) {
        LogLine("Achievements: the service took no report of " + ToUtf8(achievement->get_id()) +
                " (refused, or it holds that progress already)");
        return;
    }
    const ScriptRef<AchievementManager> manager = AchievementManager::Instance();
    // Accepted partial progress keeps the entry, so later reports can follow. After a completed
    // one is removed, ReportProgress turns further reports away as not pending.
    if (achievement->get_completed() && manager->pendingAchievements) manager->pendingAchievements->Remove(achievement->get_id());
}

}  // namespace Game

ORVEX_REGISTER(Game::AchievementManager::ReportAnswer, Game::kGameImage, "", "ReportAnswer") {
    c.nestedIn<Game::AchievementManager>().field(ORVEX_FIELD(Public, achievement)).method(ORVEX_METHOD(Public, Invoke), {"success"});
}
// The callback names passed to BindDelegate above must match the method names registered here.
ORVEX_REGISTER(Game::AchievementManager, Game::kGameImage, "", "AchievementManager") {
    c.field(ORVEX_FIELD(Public, pendingAchievements)).field(ORVEX_FIELD(Public, trackers)).field(ORVEX_FIELD(Public, definitions))
     .field(ORVEX_FIELD(Private, instance))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, Authenticate))
     .method(ORVEX_METHOD(Public, OnAuthenticated), {"success"})
     .method(ORVEX_METHOD(Public, OnDescriptionsLoaded), {"descriptions"})
     .method(ORVEX_METHOD(Public, OnAchievementsLoaded), {"achievements"})
     .method(ORVEX_METHOD(Public, RegisterTrackers), {"given"})
     .method(ORVEX_METHOD(Public, CreateTracker), {"achievementId", "kind"})
     .method(ORVEX_METHOD(Public, ReportProgress), {"achievementId", "percent", "value"});
}
