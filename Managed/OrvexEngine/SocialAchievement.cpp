/*
 * Holds an achievement's ID and progress, and passes them to the active social platform on
 * request. The shorter constructors chain into the five-argument one, which fills all the fields.
 * ReportProgress reads the ID and percentage as they stand at the call, so a caller sets both
 * first. The rest of the state is for reading and for the text form.
 */
#include "Managed/OrvexEngine/SocialAchievement.h"

#include "Managed/OrvexEngine/SocialPlatformHolder.h"
#include "Managed/OrvexEngine/SocialTextForms.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine::SocialPlatforms {

// The placeholder ID stands until set_id replaces it.
void SocialAchievement::ctor() { ctor(ScriptString::FromUtf8("unknown"), 0.0); }

// An achievement made this way starts as not completed and visible, with DateTime{0} as its report
// date.
void SocialAchievement::ctor(const ScriptRef<ScriptString>& id, double percent) {
    ctor(id, percent, false, false, System::DateTime{0});
}

// Every construction ends here, so a new field needs its starting value set in this overload. The
// arguments are stored unchecked.
void SocialAchievement::ctor(const ScriptRef<ScriptString>& id, double percent, bool completed, bool hidden,
                             System::DateTime lastReportedDate) {
    m_ID = id;
    m_PercentCompleted = percent;
    m_Completed = completed;
    m_Hidden = hidden;
    m_LastReportedDate = lastReportedDate;
}

ScriptRef<ScriptString> SocialAchievement::ToString() {
    return JoinSocialText({Text(m_ID), Text(m_PercentCompleted), Text(m_Completed), Text(m_Hidden), Text(m_LastReportedDate)});
}

// The platform is looked up at each call and is handed the callback. This method changes none of
// the object's own fields, so completed and lastReportedDate read the same afterwards.
void SocialAchievement::ReportProgress(const ScriptRef<BoolCallback>& callback) {
    SocialPlatformHolder::get_Instance()->ReportProgress(m_ID, m_PercentCompleted, callback);
}

}  // namespace OrvexEngine::SocialPlatforms

// The constructor is overloaded, so each entry spells out its signature to pick one. Properties
// with kNoAccessor are read-only to scripts.
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialAchievement, kEngineImage, "OrvexEngine.SocialPlatforms", "SocialAchievement") {
    using namespace OrvexEngine::SocialPlatforms;
    c.implements<IAchievement>()
     .field(ORVEX_FIELD(Private, m_ID)).field(ORVEX_FIELD(Private, m_Completed)).field(ORVEX_FIELD(Private, m_Hidden))
     .field(ORVEX_FIELD(Private, m_LastReportedDate)).field(ORVEX_FIELD(Private, m_PercentCompleted))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, double)), {"id", "percentCompleted"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, double, bool, bool, System::DateTime)),
           {"id", "percentCompleted", "completed", "hidden", "lastReportedDate"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, ReportProgress), {"callback"})
     .property("id", ORVEX_METHOD(Public, get_id), ORVEX_METHOD(Public, set_id))
     .property("percentCompleted", ORVEX_METHOD(Public, get_percentCompleted), ORVEX_METHOD(Public, set_percentCompleted))
     .property("completed", ORVEX_METHOD(Public, get_completed), kNoAccessor)
     .property("hidden", ORVEX_METHOD(Public, get_hidden), kNoAccessor)
     .property("lastReportedDate", ORVEX_METHOD(Public, get_lastReportedDate), kNoAccessor);
}
