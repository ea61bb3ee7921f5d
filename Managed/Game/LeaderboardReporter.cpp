/*
 * Sends scores to the social platform through one shared reporter made on first use. Settings have
 * to be assigned from outside before a score can go out, and the platform's answer comes back to
 * OnScoreReported, which just logs it.
 */
#include "Managed/Game/LeaderboardReporter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/LeaderboardSettingsVO.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void LeaderboardReporter::ctor() { name = "LeaderboardReporter"_s; }

ScriptRef<LeaderboardReporter> LeaderboardReporter::Instance() {
    // Later calls return this same object, so settings assigned once serve every caller of
    // Instance.
    if (!instance) instance = New<LeaderboardReporter>();
    return instance;
}

void LeaderboardReporter::ReportScore(int32_t score) {
    // Checked before the settings, so a signed-out player's score is dropped without a warning.
    // Nothing is kept for a later try.
    if (!OrvexEngine::SocialHub::get_localUser()->get_authenticated()) return;
    if (!settings) {   // a configuration without a leaderboard
        LogWarningLine("LeaderboardReporter: no leaderboard settings, the score is not reported");
        return;
    }
    // The callback is bound by its name as text, so renaming OnScoreReported means changing this
    // string and the registration with it.
    OrvexEngine::SocialHub::ReportScore(int64_t{score}, settings->leaderboardId,
                                        BindDelegate<OrvexEngine::SocialPlatforms::BoolCallback>(this, "OnScoreReported"));
}

void LeaderboardReporter::OnScoreReported(bool success) {
    LogLine(success ? "LeaderboardReporter: score reported" : "LeaderboardReporter: score not reported");
}

}  // namespace Game

ORVEX_REGISTER(Game::LeaderboardReporter, Game::kGameImage, "", "LeaderboardReporter") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, settings))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Public, ReportScore), {"score"}).method(ORVEX_METHOD(Public, OnScoreReported), {"success"});
}
