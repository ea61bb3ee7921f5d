#include "Managed/Plugins/ReportingOptOutPage.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Managed/Plugins/ReportingSettings.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Application;
using OrvexEngine::GUIAutoLayout;

void ReportingOptOutPage::OnGUI() {
    const bool optedOut = ReportingSettings::s_Client && ReportingSettings::s_Client->OptOut;
    GUIAutoLayout::BeginVertical(nullptr);
    GUIAutoLayout::Label(System::String::Concat("This level: "_s, Application::get_loadedLevelName()), nullptr);
    GUIAutoLayout::Label("The game reports which screens you visit"_s, nullptr);
    GUIAutoLayout::Label("and a few facts about this device,"_s, nullptr);
    GUIAutoLayout::Label("never who you are."_s, nullptr);
    GUIAutoLayout::Label("You can turn reporting off here."_s, nullptr);
    const bool optOut = GUIAutoLayout::Toggle(optedOut, "Do not report"_s, nullptr);
    if (optOut != optedOut) ReportingSettings::SetOptOut(optOut);
    GUIAutoLayout::Label(optOut ? "Reporting is off."_s : "Reporting is on."_s, nullptr);
    if (GUIAutoLayout::Button("Back"_s, nullptr)) Application::LoadLevelAsync("ReportingDemo"_s);
    GUIAutoLayout::EndVertical();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ReportingOptOutPage, Plugins::kPluginsImage, "", "ReportingOptOutPage") {
    c.method(ORVEX_METHOD(Private, OnGUI));
}
