/*
 * Holds what trackers share: the constructor copies the id and kind from the definition and then
 * subscribes, while the subscription methods are empty here and are left to derived classes.
 * Progress reaches the manager by two ways, SetProgress for a percentage and Complete for an
 * outright finish that is also saved in the preferences. A derived handler can raise the saved
 * counter with NextSavedCount and pass the result to SetRatio.
 */
#include "Managed/Game/AchievementTracker.h"

#include <limits>

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/AchievementManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Subscribe comes last so that a handler finds the id, kind and zeroed numbers in place. This is
// an ordinary method and not a C++ constructor, so the virtual call reaches the derived class's
// override.
void AchievementTracker::ctor(const ScriptRef<AchievementDefinition>& definition) {
    achievementId = definition->id;
    kind = definition->kind;
    progress = 0;
    count = 0;
    Subscribe();
}

void AchievementTracker::Unsubscribe() {}
void AchievementTracker::Subscribe() {}

void AchievementTracker::SetProgress(double percent) {
    progress = percent;
    AchievementManager::Instance()->ReportProgress(achievementId, percent, count);
    if (percent == 100.0) Unsubscribe();
}

// The first id is stored alone and later ones are appended after the separator. Saving comes
// before reporting, so the id is kept even if the manager drops the report because the player is
// signed out.
void AchievementTracker::Complete() {
    const Str key(Name<Names::kCompletedAchievementsKey>());
    if (PrefsStore::HasKey(key))
        PrefsStore::SetString(key, System::String::Concat(PrefsStore::GetString(key), Str(Name<Names::kCompletedAchievementsSeparator>()),
                                                          achievementId));
    else
        PrefsStore::SetString(key, achievementId);
    AchievementManager::Instance()->ReportProgress(achievementId, 100.0, 0);
}

int32_t AchievementTracker::get_Count() { return count; }
void AchievementTracker::set_Count(int32_t value) { count = value; }
double AchievementTracker::get_Progress() { return progress; }

// A count at the largest integer (only a damaged or edited save holds one) stays there: one more
// would wrap it to the most negative and save that.
int32_t AchievementTracker::NextSavedCount() {
    // Trackers of the same kind share one saved counter. A saved 4 is stored and returned as 5;
    // the count member is not changed.
    const int32_t saved = SaveStateManager::GetCounter(kind);
    const int32_t next = saved < std::numeric_limits<int32_t>::max() ? saved + 1 : saved;
    SaveStateManager::SetCounter(kind, next);
    return next;
}

// A total of zero (nothing attainable yet) has no percentage: reporting it would send NaN or infinity.
void AchievementTracker::SetRatio(double part, double total) {
    if (total == 0.0) return;
    // Dividing first makes equal parts exactly 1 and so exactly 100, the value SetProgress
    // compares with: 7 of 7 gives 100, 3 of 12 gives 25.
    SetProgress(part / total * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::AchievementTracker, Game::kGameImage, "", "AchievementTracker") {
    c.field(ORVEX_FIELD(Public, achievementId)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, progress))
     .field(ORVEX_FIELD(Public, count))
     .ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, SetProgress), {"percent"}).method(ORVEX_METHOD(Public, Complete))
     .property("Count", ORVEX_METHOD(Public, get_Count), ORVEX_METHOD(Public, set_Count))
     .property("Progress", ORVEX_METHOD(Public, get_Progress), kNoAccessor);
}
