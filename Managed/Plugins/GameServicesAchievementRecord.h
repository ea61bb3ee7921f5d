// The state of one achievement as a games-service client reports it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices::Api {

// A snapshot with public fields and no link back to a client: changing a field reports nothing to
// the service.
class AchievementRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AchievementRecord);
public:
    using Str = ScriptRef<ScriptString>;

    void ctor(const Str& achievementId, const Str& name, const Str& description, bool isIncremental, bool isUnlocked,
              int32_t currentSteps, int32_t totalSteps);
    ScriptRef<ScriptString> ToString() override;

    ScriptRef<ScriptString> achievementId;
    ScriptRef<ScriptString> name;
    ScriptRef<ScriptString> description;
    bool isIncremental;
    bool isUnlocked;
    // Stored with no check against totalSteps or isIncremental, so code computing a fraction must
    // allow for a zero total.
    int32_t currentSteps;
    int32_t totalSteps;
};

}  // namespace GameServices::Api
