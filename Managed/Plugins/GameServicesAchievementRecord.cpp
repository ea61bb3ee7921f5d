/*
 * Fills a plain record of one achievement's state and formats it as a single line of text. The
 * constructor stores what it is given, apart from replacing null strings, and ToString reads the
 * fields as they stand when it is called.
 */
#include "Managed/Plugins/GameServicesAchievementRecord.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices::Api {

void AchievementRecord::ctor(const Str& achievementId_, const Str& name_, const Str& description_, bool isIncremental_, bool isUnlocked_,
                             int32_t currentSteps_, int32_t totalSteps_) {
    // A null string becomes an empty one here and in the next two lines, so a newly built record
    // has no null text. The fields are public, so a later write can still break that.
    achievementId = achievementId_ ? achievementId_ : ScriptRef<ScriptString>(""_s);
    name = name_ ? name_ : ScriptRef<ScriptString>(""_s);
    description = description_ ? description_ : ScriptRef<ScriptString>(""_s);
    isIncremental = isIncremental_;
    isUnlocked = isUnlocked_;
    currentSteps = currentSteps_;
    totalSteps = totalSteps_;
}

// Flags are spelled True and False, and steps are written as current/total: currentSteps 3 and
// totalSteps 10 end the line with "steps=3/10".
ScriptRef<ScriptString> AchievementRecord::ToString() {
    return ScriptString::FromUtf8("[Achievement] id=" + ToUtf8(achievementId) + ", name=" + ToUtf8(name) + ", desc=" +
                                  ToUtf8(description) + ", incremental=" + (isIncremental ? "True" : "False") + ", unlocked=" +
                                  (isUnlocked ? "True" : "False") + ", steps=" + std::to_string(currentSteps) + "/" +
                                  std::to_string(totalSteps));
}

}  // namespace GameServices::Api

ORVEX_REGISTER(GameServices::Api::AchievementRecord, Plugins::kPluginsImage, "GameServices.Api", "AchievementRecord") {
    c.field(ORVEX_FIELD(Public, achievementId)).field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, description))
     .field(ORVEX_FIELD(Public, isIncremental)).field(ORVEX_FIELD(Public, isUnlocked)).field(ORVEX_FIELD(Public, currentSteps))
     .field(ORVEX_FIELD(Public, totalSteps))
     .ctor(ORVEX_METHOD(Public, ctor), {"achievementId", "name", "description", "isIncremental", "isUnlocked", "currentSteps", "totalSteps"})
     .method(ORVEX_METHOD(Public, ToString));
}
