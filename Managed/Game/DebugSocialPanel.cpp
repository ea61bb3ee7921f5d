/*
 * Draws a small immediate-mode panel and takes the outcome of its requests back through bool
 * callbacks. Start activates the games service before it authenticates, the buttons in OnGUI send
 * the requests, and the callbacks turn each outcome into status, the one text the label draws.
 * Nothing waits for an answer, so status keeps its earlier text until a callback runs.
 */
#include "Managed/Game/DebugSocialPanel.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/Plugins/GameServicesPlatform.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Callback = System::Action<bool>;

// Binds a panel method by its name, so the text must match a method that takes one bool; renaming
// a callback means changing the text at its call as well.
ScriptRef<Callback> Handler(Game::DebugSocialPanel* panel, const char* method) {
    return BindDelegate<Callback>(ScriptRef<Game::DebugSocialPanel>(panel), method);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::SocialHub;

void DebugSocialPanel::Start() {
    ScriptRef<OrvexEngine::SocialPlatforms::ISocialLocalUser> player = SocialHub::get_localUser();
    // With no local user the text after the colon is empty, and get_userName is not called on
    // null.
    status = ScriptString::FromUtf8("Local player: " + (player ? ToUtf8(player->get_userName()) : std::string()));
    scoreCount = 0;
    GameServices::GameServicesPlatform::Activate();
    // Fetched again because Activate comes in between: the sign-in goes to the user SocialHub
    // gives afterwards, not to the one named in the label.
    player = SocialHub::get_localUser();
    if (player) player->Authenticate(Handler(this, "OnAuthenticated"));
}

void DebugSocialPanel::OnGUI() {
    using OrvexEngine::GUI;
    using OrvexEngine::Rect;
    const float width = static_cast<float>(buttonWidth);
    const float height = static_cast<float>(buttonHeight);
    // A button both draws itself and returns true when clicked, so the request is sent from within
    // the drawing call.
    if (GUI::Button(Rect(reportButtonX, reportButtonY, width, height), "Report achievement"_s)) ReportAchievement();
    if (GUI::Button(Rect(scoreButtonX, scoreButtonY, width, height), "Submit score"_s)) ReportCounterScore();
    GUI::Label(Rect(labelX, labelY, width, height), status);
}

void DebugSocialPanel::OnAuthenticated(bool ok) { status = ok ? "Signed in"_s : "Sign-in failed"_s; }

void DebugSocialPanel::ReportAchievement() {
    LogLine("DebugSocialPanel: reporting the achievement");
    // Without an id nothing is sent and no callback comes, so status stays as it was.
    if (System::String::IsNullOrEmpty(achievementId)) return;
    SocialHub::ReportProgress(achievementId, 100.0, Handler(this, "OnAchievementReported"));
}

void DebugSocialPanel::OnAchievementReported(bool ok) {
    if (!ok) {
        status = "Achievement report failed"_s;
        return;
    }
    status = "Achievement reported"_s;
    SocialHub::ShowAchievementsUI();
}

// Without a signed-in player the service refuses at once, logging why.
void DebugSocialPanel::ReportCounterScore() {
    LogLine("DebugSocialPanel: submitting the score");
    // Counted before the id check, so a press without a leaderboard id raises the score too: after
    // two such presses the first score sent is 3.
    ++scoreCount;
    if (System::String::IsNullOrEmpty(leaderboardId)) return;
    GameServices::GameServicesPlatform::get_Instance()->ReportScore(scoreCount, leaderboardId, Handler(this, "OnScoreReported"));
}

void DebugSocialPanel::OnScoreReported(bool ok) {
    if (!ok) {
        status = "Score report failed"_s;
        return;
    }
    status = ScriptString::FromUtf8("Score " + std::to_string(scoreCount) + " reported");
    SocialHub::ShowAchievementsUI();
}

}  // namespace Game

ORVEX_REGISTER(Game::DebugSocialPanel, Game::kGameImage, "", "DebugSocialPanel") {
    c.field(ORVEX_FIELD(Public, achievementId)).field(ORVEX_FIELD(Public, leaderboardId)).field(ORVEX_FIELD(Public, status))
     .field(ORVEX_FIELD(Public, reportButtonX)).field(ORVEX_FIELD(Public, reportButtonY)).field(ORVEX_FIELD(Public, scoreButtonX))
     .field(ORVEX_FIELD(Public, scoreButtonY)).field(ORVEX_FIELD(Public, buttonWidth)).field(ORVEX_FIELD(Public, buttonHeight))
     .field(ORVEX_FIELD(Public, labelX)).field(ORVEX_FIELD(Public, labelY)).field(ORVEX_FIELD(Public, scoreCount))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnGUI))
     .method(ORVEX_METHOD(Public, ReportAchievement)).method(ORVEX_METHOD(Public, ReportCounterScore))
     .method(ORVEX_METHOD(Public, OnAuthenticated), {"ok"}).method(ORVEX_METHOD(Public, OnAchievementReported), {"ok"})
     .method(ORVEX_METHOD(Public, OnScoreReported), {"ok"});
}
