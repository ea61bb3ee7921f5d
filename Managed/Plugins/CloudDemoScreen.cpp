/*
 * Draws the demo buttons and runs the matching cloud call in the same pass in which a button
 * reports a press. OnGUI lays out the two columns; the preference half works mainly through
 * CloudPrefs, the document half mainly through CloudFileStore and iCloudBinding. Set and Get
 * buttons share fixed demo keys, and the file buttons share one file name, so a Get button asks
 * for what its Set button stored. Answers are turned into text and sent to the debug log.
 */
#include "Managed/Plugins/CloudDemoScreen.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/Plugins/CloudFileStore.h"
#include "Managed/Plugins/CloudPrefs.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonLog.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/iCloudBinding.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kDemoFile = "cloudDemo.txt";

// Drawing and testing are one call, so a Pressed call skipped by a condition would also leave its
// button undrawn.
bool Pressed(const char* caption) { return OrvexEngine::GUIAutoLayout::Button(ScriptString::FromUtf8(caption), nullptr); }

void Log(const std::string& line) { OrvexEngine::Debug::Log(ScriptString::FromUtf8(line)); }

std::string YesNo(bool value) { return value ? "true" : "false"; }

ScriptRef<ScriptString> Key(const char* name) { return ScriptString::FromUtf8(name); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;

void CloudDemoScreen::OnGUI() {
    ORVEX_FRAME();
    CheckConsoleToggle();
    BeginColumn();
    PreferenceButtons();
    // The true argument carries the layout on into the second column, which is why no second
    // BeginColumn comes before DocumentButtons; the last EndColumn closes it.
    EndColumn(true);
    DocumentButtons();
    EndColumn();
}

void CloudDemoScreen::PreferenceButtons() {
    if (Pressed("Synchronize")) Log("synchronize: " + YesNo(CloudPrefs::Synchronize()));
    if (Pressed("Identity token")) Log("identity token: " + ToUtf8(iCloudBinding::UbiquityIdentityToken()));
    if (Pressed("Set int")) CloudPrefs::SetInt(Key("demoInt"), 42);
    if (Pressed("Get int")) Log("int: " + std::to_string(CloudPrefs::GetInt(Key("demoInt"))));
    if (Pressed("Set string")) CloudPrefs::SetString(Key("demoString"), "cloud text"_s);
    if (Pressed("Get string")) Log("string: " + ToUtf8(CloudPrefs::GetString(Key("demoString"))));
    if (Pressed("Set bool")) CloudPrefs::SetBool(Key("demoBool"), true);
    if (Pressed("Get bool")) Log("bool: " + YesNo(CloudPrefs::GetBool(Key("demoBool"))));
    if (Pressed("Set float")) CloudPrefs::SetFloat(Key("demoFloat"), 2.5f);
    // Single::ToString writes 2.5 as "2.5", where std::to_string would give "2.500000".
    if (Pressed("Get float")) Log("float: " + ToUtf8(System::Single::ToString(CloudPrefs::GetFloat(Key("demoFloat")))));
    if (Pressed("Set dictionary")) {
        ScriptRef<JsonDictionary> dictionary = New<JsonDictionary>();
        dictionary->set_Item(Key("pilot"), "Ada"_s);
        dictionary->set_Item(Key("ship"), "Lark"_s);
        // CloudPrefs encodes the two entries as JSON and sends them to the cloud only, so no
        // player preference holds them.
        CloudPrefs::SetDictionary(Key("demoDictionary"), dictionary);
    }
    if (Pressed("Get dictionary")) JsonLog::LogObject(CloudPrefs::GetDictionary(Key("demoDictionary")));
    // Not limited to the demo keys: CloudPrefs clears the cloud store and the player preferences
    // with it.
    if (Pressed("Remove all")) CloudPrefs::RemoveAll();
}

void CloudDemoScreen::DocumentButtons() {
    if (Pressed("Is cloud available")) Log("cloud available: " + YesNo(CloudPrefs::get_IsCloudAvailable()));
    if (Pressed("Is file in the cloud")) {
        // Two separate questions about one file: it can be in the cloud without its contents being
        // on this device yet.
        Log("in the cloud: " + YesNo(iCloudBinding::IsFileInCloud(Key(kDemoFile))));
        Log("downloaded: " + YesNo(iCloudBinding::IsFileDownloaded(Key(kDemoFile))));
    }
    if (Pressed("Write file")) {
        // A new random number at each press lets "Read file" show which write it returned.
        const std::string text = "random number: " + std::to_string(OrvexEngine::Random::Range(0, 10000));
        Log("written: " + YesNo(CloudFileStore::WriteText(Key(kDemoFile), ScriptString::FromUtf8(text))));
    }
    if (Pressed("Read file")) Log("read: " + ToUtf8(CloudFileStore::ReadText(Key(kDemoFile))));
    if (Pressed("Evict file")) Log("evicted: " + YesNo(iCloudBinding::EvictFile(Key(kDemoFile))));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CloudDemoScreen, Plugins::kPluginsImage, "", "CloudDemoScreen") {
    c.ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, OnGUI)).method(ORVEX_METHOD(Private, PreferenceButtons))
     .method(ORVEX_METHOD(Private, DocumentButtons));
}
