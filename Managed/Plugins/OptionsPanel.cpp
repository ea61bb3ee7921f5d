/*
 * Draws an immediate-mode panel over preference values and writes them back on each edit. Load
 * copies the stored values into the fields, OnGUI shows the fields and compares what each control
 * returns with them, and a difference updates the field and calls Save. Because an edit is stored
 * at once, the reload that Update does on a key press finds the edited values again. Load and Save
 * must agree on the key names and on how the switch is written as text.
 */
#include "Managed/Plugins/OptionsPanel.h"

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kDefaultText = "Player";
constexpr const char* kOnText = "on";
constexpr const char* kOffText = "off";

// Puts the shared prefix before the name: "level" becomes "options.level". Changing the prefix
// would leave values saved earlier unread.
ScriptRef<ScriptString> Key(const char* name) { return ScriptString::FromUtf8(std::string("options.") + name); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::GUIAutoLayout;
using OrvexEngine::PlayerPrefs;

// These match the fallbacks in Load, so change both together. The switch gets its starting value
// from Load, whose fallback is on.
void OptionsPanel::ctor() {
    textValue = ScriptString::FromUtf8(ORVEX_FILE_ID::kDefaultText);
    levelValue = 100.0f;
    counterValue = 123;
}

void OptionsPanel::Start() { Load(); }

void OptionsPanel::Update() {
    // Replaces all four fields with the stored values, so a field changed from elsewhere without
    // Save is lost at the next press.
    if (OrvexEngine::Input::get_anyKeyDown()) Load();
}

void OptionsPanel::Load() {
    levelValue = PlayerPrefs::GetFloat(ORVEX_FILE_ID::Key("level"), 100.0f);
    // The switch is stored as text. Only exactly "on" reads as true; "off" and anything else read
    // as false.
    switchValue = ToUtf8(PlayerPrefs::GetString(ORVEX_FILE_ID::Key("switch"), ScriptString::FromUtf8(ORVEX_FILE_ID::kOnText))) == ORVEX_FILE_ID::kOnText;
    counterValue = PlayerPrefs::GetInt(ORVEX_FILE_ID::Key("counter"), 123);
    textValue = PlayerPrefs::GetString(ORVEX_FILE_ID::Key("text"), ScriptString::FromUtf8(ORVEX_FILE_ID::kDefaultText));
}

// Writes all four values whichever one changed, the counter included, though no control here edits
// it.
void OptionsPanel::Save() {
    PlayerPrefs::SetFloat(ORVEX_FILE_ID::Key("level"), levelValue);
    PlayerPrefs::SetString(ORVEX_FILE_ID::Key("switch"), ScriptString::FromUtf8(switchValue ? ORVEX_FILE_ID::kOnText : ORVEX_FILE_ID::kOffText));
    PlayerPrefs::SetInt(ORVEX_FILE_ID::Key("counter"), counterValue);
    PlayerPrefs::SetString(ORVEX_FILE_ID::Key("text"), textValue);
    // The setters change the preferences in memory; this writes them out.
    PlayerPrefs::Save();
}

void OptionsPanel::OnGUI() {
    const int32_t width = OrvexEngine::Screen::get_width();
    const int32_t height = OrvexEngine::Screen::get_height();
    // Centres a 450 by 400 area: 225 and 200 are half its size. On a 1920 by 1080 screen its
    // corner is at (735, 340).
    GUIAutoLayout::BeginArea(OrvexEngine::Rect(float(width / 2 - 225), float(height / 2 - 200), 450, 400));
    GUIAutoLayout::BeginVertical(nullptr);
    const bool inEditor = static_cast<int32_t>(OrvexEngine::Application::get_platform()) == 0;
    const std::string about = std::string("These values live in the player preferences.{0}") +
                              (inEditor ? "In the editor they are kept per project.{0}" : "") + "They are saved as soon as they change.";
    // The one format argument. Each {0} in the text becomes the platform's line break, one of them
    // outside the editor and two in it.
    const std::vector<ScriptRef<ScriptObject>> lineBreak{System::Environment::get_NewLine()};
    GUIAutoLayout::TextArea(ScriptString::FromUtf8(System::String::FormatUtf8(about, lineBreak)), nullptr);

    GUIAutoLayout::Space(12);
    // The cast drops the fraction, so a level of 49.9 is shown as 49 %, while the field and the
    // stored value keep it.
    GUIAutoLayout::Label(ScriptString::FromUtf8("Level: " + std::to_string(static_cast<int32_t>(levelValue)) + " %"), nullptr);
    const float level = GUIAutoLayout::Slider(levelValue, 0, 100, nullptr);
    // A tolerance rather than equality, so that rounding in the slider does not cause a save on
    // each GUI pass.
    if (!OrvexEngine::Mathf::Approximately(level, levelValue)) {
        levelValue = level;
        Save();
    }
    GUIAutoLayout::Space(12);
    const bool on = GUIAutoLayout::Toggle(switchValue, "Switch"_s, nullptr);
    if (on != switchValue) {
        switchValue = on;
        Save();
    }
    GUIAutoLayout::Space(12);
    GUIAutoLayout::Label(ScriptString::FromUtf8("Counter: " + std::to_string(counterValue)), nullptr);
    GUIAutoLayout::Space(12);
    GUIAutoLayout::Label("Name:"_s, nullptr);
    ScriptRef<ScriptString> text = GUIAutoLayout::TextField(textValue, nullptr);
    // Compares the characters, not the references, so an equal string in another object does not
    // trigger a save.
    if (ToUtf8(text) != ToUtf8(textValue)) {
        textValue = text;
        Save();
    }
    // The groups close in the reverse order of their opening, and no early return may skip them.
    GUIAutoLayout::EndVertical();
    GUIAutoLayout::EndArea();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::OptionsPanel, Plugins::kPluginsImage, "", "OptionsPanel") {
    c.field(ORVEX_FIELD(Public, textValue)).field(ORVEX_FIELD(Public, levelValue)).field(ORVEX_FIELD(Public, switchValue))
     .field(ORVEX_FIELD(Public, counterValue))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnGUI)).method(ORVEX_METHOD(Public, Load)).method(ORVEX_METHOD(Public, Save));
}
