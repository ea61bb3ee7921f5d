// An achievement as game code reports its progress through the games-service platform.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace GameServices {

// Setters store values as given: a percentCompleted of 150 is kept and reported unclamped, so any
// range rule has to be applied by the caller or the platform.
class GameServicesAchievement final : public ScriptObject, public OrvexEngine::SocialPlatforms::IAchievement {
    ORVEX_SCRIPT_CLASS(GameServicesAchievement);
public:
    using BoolCallback = OrvexEngine::SocialPlatforms::BoolCallback;

    void ReportProgress(const ScriptRef<BoolCallback>& callback) override;
    ScriptRef<ScriptString> get_id() override { return id; }
    void set_id(const ScriptRef<ScriptString>& value) override { id = value; }
    double get_percentCompleted() override { return percentCompleted; }
    void set_percentCompleted(double value) override { percentCompleted = value; }
    // A fixed answer, not derived from percentCompleted: it stays false even at 100.
    bool get_completed() override { return false; }
    bool get_hidden() override { return false; }
    // Reads the date set by the constructor; no setter goes with it, here or in the registration.
    System::DateTime get_lastReportedDate() override { return lastReportedDate; }

    ScriptRef<ScriptString> id;
    double percentCompleted;
    System::DateTime lastReportedDate;

private:
    void ctor();
};

}  // namespace GameServices
