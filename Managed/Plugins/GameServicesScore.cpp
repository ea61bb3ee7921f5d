#include "Managed/Plugins/GameServicesScore.h"

#include "Managed/Plugins/GameServicesPlatform.h"
#include "Managed/Plugins/PluginsImage.h"

namespace GameServices {

void GameServicesScore::ReportScore(const ScriptRef<BoolCallback>& callback) {
    GameServicesPlatform::get_Instance()->ReportScore(value, leaderboardID, callback);
}

ScriptRef<ScriptString> GameServicesScore::get_formattedValue() { return ScriptString::FromUtf8(std::to_string(value)); }

ScriptRef<ScriptString> GameServicesScore::get_userID() { return ""_s; }

}  // namespace GameServices

ORVEX_REGISTER(GameServices::GameServicesScore, Plugins::kPluginsImage, "GameServices", "GameServicesScore") {
    c.implements<OrvexEngine::SocialPlatforms::IScore>()
     .field(ORVEX_FIELD(Private, leaderboardID)).field(ORVEX_FIELD(Private, value))
     .method(ORVEX_METHOD(Public, ReportScore), {"callback"})
     .property("leaderboardID", ORVEX_METHOD(Public, get_leaderboardID), ORVEX_METHOD(Public, set_leaderboardID))
     .property("value", ORVEX_METHOD(Public, get_value), ORVEX_METHOD(Public, set_value))
     .property("date", ORVEX_METHOD(Public, get_date), kNoAccessor)
     .property("formattedValue", ORVEX_METHOD(Public, get_formattedValue), kNoAccessor)
     .property("userID", ORVEX_METHOD(Public, get_userID), kNoAccessor).property("rank", ORVEX_METHOD(Public, get_rank), kNoAccessor);
}
