/*
 * Logs what an earlier run left in PlayerPrefs, then overwrites it and saves, so the reads must
 * stay ahead of the writes.
 */
#include "Managed/SampleScripts/SamplePreferences.h"

#include <cstdio>
#include <string>

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

std::string Number(float value) {
    char text[32];
    // "%g" drops trailing zeros, so 0.75f gives "0.75" and the fallback -1.0f gives "-1"; six
    // significant digits fit easily in 32 characters.
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

void SamplePreferences::Awake() {
    using namespace ORVEX_FILE_ID;
    using OrvexEngine::PlayerPrefs;
    // The fallbacks below (-1, -1, "none", -2) differ from the values stored at the end, so the
    // log tells a missing key from a kept one.
    const int32_t run = PlayerPrefs::GetInt(Text("runs")) + 1;
    // "@" and "_" name one key, and a value keeps the type it was stored with.
    const std::string found = "SamplePreferences: run " + std::to_string(run) + " found int " +
                              std::to_string(PlayerPrefs::GetInt(Text("lives@left"), -1)) + " float " +
                              Number(PlayerPrefs::GetFloat(Text("volume"), -1.0f)) + " string '" +
                              ToUtf8(PlayerPrefs::GetString(Text("player_name"), Text("none"))) + "' lives as float " +
                              Number(PlayerPrefs::GetFloat(Text("lives_left"), -2.0f));
    print(Text(found));
    PlayerPrefs::SetInt(Text("runs"), run);
    // Stored with "_" but read above with "@"; the player's name does the reverse, so both
    // spellings are exercised.
    PlayerPrefs::SetInt(Text("lives_left"), 3);
    PlayerPrefs::SetFloat(Text("volume"), 0.75f);
    PlayerPrefs::SetString(Text("player@name"), Text("Ada"));
    PlayerPrefs::Save();
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SamplePreferences, SampleScripts::kSampleScriptsImage, "", "SamplePreferences") {
    c.method(ORVEX_METHOD(Public, Awake));
}
