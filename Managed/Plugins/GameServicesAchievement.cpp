/*
 * Holds one achievement's identifier and progress and passes a report on to the shared
 * GameServicesPlatform instance. Game code sets id and percentCompleted first, then calls
 * ReportProgress, which reads both at that moment. The registration publishes the class under the
 * IAchievement interface.
 */
#include "Managed/Plugins/GameServicesAchievement.h"

#include "Managed/Plugins/GameServicesPlatform.h"
#include "Managed/Plugins/PluginsImage.h"

namespace GameServices {

void GameServicesAchievement::ctor() {
    id = ""_s;
    // The starting value is the Unix epoch, midnight on 1 January 1970. ReportProgress does not
    // touch it.
    lastReportedDate = System::DateTime::FromParts(1970, 1, 1, 0, 0, 0);
}

// The callback is handed to the platform as it came; this method neither checks nor invokes it.
void GameServicesAchievement::ReportProgress(const ScriptRef<BoolCallback>& callback) {
    GameServicesPlatform::get_Instance()->ReportProgress(id, percentCompleted, callback);
}

}  // namespace GameServices

ORVEX_REGISTER(GameServices::GameServicesAchievement, Plugins::kPluginsImage, "GameServices", "GameServicesAchievement") {
    c.implements<OrvexEngine::SocialPlatforms::IAchievement>()
     .field(ORVEX_FIELD(Private, id)).field(ORVEX_FIELD(Private, percentCompleted)).field(ORVEX_FIELD(Private, lastReportedDate))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Public, ReportProgress), {"callback"})
     .property("id", ORVEX_METHOD(Public, get_id), ORVEX_METHOD(Public, set_id))
     .property("percentCompleted", ORVEX_METHOD(Public, get_percentCompleted), ORVEX_METHOD(Public, set_percentCompleted))
     .property("completed", ORVEX_METHOD(Public, get_completed), kNoAccessor)
     .property("hidden", ORVEX_METHOD(Public, get_hidden), kNoAccessor)
     .property("lastReportedDate", ORVEX_METHOD(Public, get_lastReportedDate), kNoAccessor);
}
