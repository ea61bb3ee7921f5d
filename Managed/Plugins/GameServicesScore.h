// A score as game code reports it through the games-service platform.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace GameServices {

class GameServicesScore final : public ScriptObject, public OrvexEngine::SocialPlatforms::IScore {
    ORVEX_SCRIPT_CLASS(GameServicesScore);
public:
    using BoolCallback = OrvexEngine::SocialPlatforms::BoolCallback;

    void ReportScore(const ScriptRef<BoolCallback>& callback) override;
    ScriptRef<ScriptString> get_leaderboardID() override { return leaderboardID; }
    void set_leaderboardID(const ScriptRef<ScriptString>& value) override { leaderboardID = value; }
    int64_t get_value() override { return value; }
    void set_value(int64_t value_) override { value = value_; }
    System::DateTime get_date() override { return System::DateTime::FromParts(1970, 1, 1); }
    ScriptRef<ScriptString> get_formattedValue() override;
    ScriptRef<ScriptString> get_userID() override;
    int32_t get_rank() override { return 1; }

    ScriptRef<ScriptString> leaderboardID;
    int64_t value;
};

}  // namespace GameServices
