/*
 * Sends the same event to several analytics receivers and starts their sessions. StartSession
 * opens the sessions first, raises the stored launch count and then sends the launch event through
 * LogEvent like any other. Calls to the maker SDK are left out in the editor, while the other
 * receivers are called there too. Session and progress reports take their numbers from Figures,
 * read afresh at each call.
 */
#include "Managed/Game/AnalyticsManager.h"

#include <limits>

#include "Managed/Game/AnalyticsHitSender.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/BrindlecapSDK.h"
#include "Managed/Plugins/EventAnalytics.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Str = Game::AnalyticsManager::Str;

// The hit sender's page for every event.
constexpr char kHitPage[] = "Game";
constexpr char kLaunchEvent[] = "Launch";
constexpr char kLaunchParameter[] = "launch";

bool InEditor() { return OrvexEngine::Application::get_isEditor(); }

// The figures the maker SDK's session and progress reports carry.
struct SdkFigures {
    double currency;
    int32_t first;
    int32_t second;
};

SdkFigures Figures() {
    return {double(Game::LevelManager::get_Coins()), Game::SaveStateManager::GetSummaryFirst(),
            Game::SaveStateManager::GetSummarySecond()};
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void AnalyticsManager::StartSession() {
    // ApiKey may be null, and the binding is then given an empty string instead.
    Plugins::EventAnalytics::StartSession(ApiKey ? ApiKey : System::String::get_Empty());
    const Str launches = Name<Names::kLaunchCountKey>();
    // Held at the largest count: one more past it was an overflow, which wrapped to the most negative.
    const int32_t count = PrefsStore::GetInt(launches);
    // The test comes before the addition because signed overflow is undefined in C++: 41 becomes
    // 42, while 2147483647 is written back unchanged.
    PrefsStore::SetInt(launches, count < std::numeric_limits<int32_t>::max() ? count + 1 : count);
    if (!InEditor()) {
        const SdkFigures figures = Figures();
        Plugins::BrindlecapSDK::StartSession(figures.currency, 0.0, figures.first, figures.second, 0);
    }
    // The value is empty, so the hit sender leaves out the label and its event text is
    // (Launch*launch).
    LogEvent(ScriptString::FromUtf8(kLaunchEvent), ScriptString::FromUtf8(kLaunchParameter), System::String::get_Empty());
}

void AnalyticsManager::LogEvent(const Str& eventName, const Str& key, const Str& value) {
    LogLine("Analytics: " + ToUtf8(eventName) + " " + ToUtf8(key) + " " + ToUtf8(value));
    // The event name becomes the hit's category, the key its action and the value its label. An
    // empty name or key therefore leaves the hit without event text, though the other receivers
    // are still called.
    AnalyticsHitSender::TrackEvent(ScriptString::FromUtf8(kHitPage), eventName, key, value, 0);
    auto parameters = New<Plugins::EventAnalytics::Parameters>();
    parameters->Add(key, value);
    Plugins::ReportingClient::get_Instance()->ReportEvent(eventName, key, value, -1);
    Plugins::EventAnalytics::LogEventWithParameters(eventName, parameters, false);
    if (!InEditor()) Plugins::BrindlecapSDK::LogEvent(eventName, key, value);
}

void AnalyticsManager::ReportProgress() {
    // Returns before the figures are read, so in the editor neither the coins nor the save summary
    // are fetched here.
    if (InEditor()) return;
    const SdkFigures figures = Figures();
    Plugins::BrindlecapSDK::ReportProgress(figures.currency, 0.0, figures.first, figures.second, 0);
}

void AnalyticsManager::ShowSdkNotice() {
    if (!InEditor()) Plugins::BrindlecapSDK::ShowRewardNotice();
}

void AnalyticsManager::OpenSdkPage() {
    if (!InEditor()) Plugins::BrindlecapSDK::OpenPortal();
}

}  // namespace Game

ORVEX_REGISTER(Game::AnalyticsManager, Game::kGameImage, "", "AnalyticsManager") {
    c.field(ORVEX_FIELD(Public, ApiKey)).method(ORVEX_STATIC_METHOD(Public, StartSession))
     .method(ORVEX_STATIC_METHOD(Public, LogEvent), {"eventName", "key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, ReportProgress)).method(ORVEX_STATIC_METHOD(Public, ShowSdkNotice))
     .method(ORVEX_STATIC_METHOD(Public, OpenSdkPage));
}
