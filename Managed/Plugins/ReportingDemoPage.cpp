#include "Managed/Plugins/ReportingDemoPage.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Managed/Plugins/ReportingSettings.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

struct Link {
    const char* caption;
    const char* a;
    const char* b;
    const char* c;
    const char* address;
};
constexpr Link kLinks[] = {
    {"Visit the site", "link", "site", "home page", "https://www.example.com/"},
    {"Read the guide", "link", "guide", "getting started", "https://www.example.com/guide"},
    {"Ask for help", "link", "help", "support", "https://www.example.com/help"},
};
constexpr const char* kReachabilityTexts[] = {"Offline: hits are dropped", "Online over the carrier network", "Online over the local network"};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Application;
using OrvexEngine::GUIAutoLayout;

void ReportingDemoPage::OnGUI() {
    ScriptRef<ReportingSettings> settings = ReportingSettings::get_Instance();
    if (!Object::op_Implicit(settings)) {
        GUIAutoLayout::Label("Add the reporting settings to the first scene"_s, nullptr);
        GUIAutoLayout::Label("and fill in the tracking id to try this page."_s, nullptr);
        return;
    }
    GUIAutoLayout::BeginHorizontal(nullptr);
    GUIAutoLayout::Label("App label:"_s, nullptr);
    GUIAutoLayout::Label(settings->AppLabel, nullptr);
    GUIAutoLayout::BeginVertical(nullptr);
    GUIAutoLayout::Label("Levels"_s, nullptr);
    GUIAutoLayout::Label(System::String::Concat("This level: "_s, Application::get_loadedLevelName()), nullptr);
    if (GUIAutoLayout::Button("Open the opt-out page"_s, nullptr)) Application::LoadLevelAsync("ReportingOptOut"_s);
    GUIAutoLayout::Label("Views"_s, nullptr);
    if (GUIAutoLayout::Button("Track the shop view"_s, nullptr)) ReportingSettings::TrackView("Shop"_s);
    if (GUIAutoLayout::Button("Track the map view"_s, nullptr)) ReportingSettings::TrackView("Map"_s);
    GUIAutoLayout::Label("Links"_s, nullptr);
    ScriptRef<ReportingClient> client = ReportingSettings::s_Client;
    for (const ORVEX_FILE_ID::Link& link : ORVEX_FILE_ID::kLinks) {
        if (!GUIAutoLayout::Button(ScriptString::FromUtf8(link.caption), nullptr)) continue;
        client->ReportActionHit(ScriptString::FromUtf8(link.a), ScriptString::FromUtf8(link.b), ScriptString::FromUtf8(link.c));
        Application::OpenURL(ScriptString::FromUtf8(link.address));
    }
    if (GUIAutoLayout::Button("Rate the game"_s, nullptr)) {
        client->ReportEvent("Sample"_s, "Rate"_s, nullptr, -1);
        Application::OpenURL("https://www.example.com/rate"_s);
    }
    GUIAutoLayout::Label("Session"_s, nullptr);
    if (GUIAutoLayout::Button("Quit"_s, nullptr)) Quit();
    const int32_t reachability = static_cast<int32_t>(Application::get_internetReachability());
    GUIAutoLayout::Label(ScriptString::FromUtf8(ORVEX_FILE_ID::kReachabilityTexts[reachability]), nullptr);
    GUIAutoLayout::EndVertical();
    GUIAutoLayout::EndHorizontal();
}

void ReportingDemoPage::Quit() {
    ScriptRef<ReportingClient> client = ReportingSettings::s_Client;
    if (client && !client->OptOut) {
        client->BeginHit(static_cast<int32_t>(ReportingClient::HitKind::View));
        client->WriteViewName("Quit"_s);
        client->WriteSessionMark(false);
        client->Send();
    }
    get_gameObject()->SetActive(false);
    Application::Quit();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ReportingDemoPage, Plugins::kPluginsImage, "", "ReportingDemoPage") {
    c.method(ORVEX_METHOD(Private, OnGUI)).method(ORVEX_METHOD(Private, Quit));
}
