// One achievement of the local player and its progress.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {

// The fields have no initial values of their own; a ctor overload has to run before they are read.
class SocialAchievement final : public ScriptObject, public IAchievement {
    ORVEX_SCRIPT_CLASS(SocialAchievement);
public:
    void ctor();
    void ctor(const ScriptRef<ScriptString>& id, double percent);
    void ctor(const ScriptRef<ScriptString>& id, double percent, bool completed, bool hidden, System::DateTime lastReportedDate);
    ScriptRef<ScriptString> ToString() override;
    void ReportProgress(const ScriptRef<BoolCallback>& callback) override;
    ScriptRef<ScriptString> get_id() override { return m_ID; }
    // Changes which achievement the next ReportProgress names.
    void set_id(const ScriptRef<ScriptString>& value) override { m_ID = value; }
    double get_percentCompleted() override { return m_PercentCompleted; }
    // Stored without a range check, and without touching completed: setting 100 here leaves
    // get_completed as it was.
    void set_percentCompleted(double value) override { m_PercentCompleted = value; }
    bool get_completed() override { return m_Completed; }
    bool get_hidden() override { return m_Hidden; }
    System::DateTime get_lastReportedDate() override { return m_LastReportedDate; }

    ScriptRef<ScriptString> m_ID;
    // Kept apart from the percentage and set by the constructor, not worked out from
    // m_PercentCompleted.
    bool m_Completed;
    bool m_Hidden;
    System::DateTime m_LastReportedDate;
    double m_PercentCompleted;
};

}  // namespace OrvexEngine::SocialPlatforms
