/*
 * Passes analytics calls from scripts to the native plugin. Each call first asks whether the game
 * runs on the iOS player; only then is its entry fetched and called, with strings turned into
 * UTF-8 and parameter dictionaries into JSON text. Nothing is queued or returned, so a call made
 * on another platform is simply dropped.
 */
#include "Managed/Plugins/EventAnalytics.h"

#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/Json.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Text = const char*;

// Each entry pairs a native function's name with its C signature. The argument types and their
// order are the contract with the native side, so a change here needs the same change there.
PluginEntry<void(Text)> s_StartSession("_analyticsStartSession");
PluginEntry<void(Text, bool)> s_LogEvent("_analyticsLogEvent");
PluginEntry<void(Text, Text, bool)> s_LogEventWithParameters("_analyticsLogEventWithParameters");
PluginEntry<void(Text, Text)> s_EndTimedEvent("_analyticsEndTimedEvent");
PluginEntry<void(int32_t)> s_SetAge("_analyticsSetAge");
PluginEntry<void(Text)> s_SetGender("_analyticsSetGender");
PluginEntry<void(Text)> s_SetUserId("_analyticsSetUserId");
PluginEntry<void(bool)> s_SetSessionReportsOnCloseEnabled("_analyticsSetSessionReportsOnCloseEnabled");
PluginEntry<void(bool)> s_SetSessionReportsOnPauseEnabled("_analyticsSetSessionReportsOnPauseEnabled");

// Asked anew on every call; any platform code but the iOS player's gives false.
bool OnDevice() { return OrvexEngine::Application::get_platform() == OrvexEngine::PlatformCode::IPhonePlayer; }

// Returns the text by value, so the caller's expression owns it while the native function reads
// it.
std::string JsonText(const ScriptRef<ScriptObject>& parameters) { return ToUtf8(Plugins::Json::Encode(parameters)); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;

void EventAnalytics::StartSession(const Str& apiKey) {
    // The UTF-8 string is a temporary that lives to the end of this statement. The pointer is
    // therefore good for the length of the call only, and native code that wants the text later
    // has to copy it.
    if (OnDevice()) s_StartSession.Get()(ToUtf8(apiKey).c_str());
}

void EventAnalytics::LogEvent(const Str& name, bool isTimed) {
    // No handle comes back: the name is all that a later EndTimedEvent call has in common with
    // this one.
    if (OnDevice()) s_LogEvent.Get()(ToUtf8(name).c_str(), isTimed);
}

void EventAnalytics::LogEventWithParameters(const Str& name, const ScriptRef<Parameters>& parameters, bool isTimed) {
    // Null is replaced before encoding, so the encoder is handed a dictionary in every case.
    ScriptRef<Parameters> given = parameters ? parameters : New<Parameters>();
    if (OnDevice()) s_LogEventWithParameters.Get()(ToUtf8(name).c_str(), JsonText(given).c_str(), isTimed);
}

// The native entry has no form without parameters, so this overload sends an empty dictionary
// through the other one.
void EventAnalytics::EndTimedEvent(const Str& name) { EndTimedEvent(name, New<Parameters>()); }

void EventAnalytics::EndTimedEvent(const Str& name, const ScriptRef<Parameters>& parameters) {
    ScriptRef<Parameters> given = parameters ? parameters : New<Parameters>();
    if (OnDevice()) s_EndTimedEvent.Get()(ToUtf8(name).c_str(), JsonText(given).c_str());
}

void EventAnalytics::SetAge(int32_t age) {
    if (OnDevice()) s_SetAge.Get()(age);
}

void EventAnalytics::SetGender(const Str& gender) {
    if (OnDevice()) s_SetGender.Get()(ToUtf8(gender).c_str());
}

void EventAnalytics::SetUserId(const Str& userId) {
    if (OnDevice()) s_SetUserId.Get()(ToUtf8(userId).c_str());
}

void EventAnalytics::SetSessionReportsOnCloseEnabled(bool on) {
    if (OnDevice()) s_SetSessionReportsOnCloseEnabled.Get()(on);
}

void EventAnalytics::SetSessionReportsOnPauseEnabled(bool on) {
    if (OnDevice()) s_SetSessionReportsOnPauseEnabled.Get()(on);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::EventAnalytics, Plugins::kPluginsImage, "", "EventAnalytics") {
    using Self = Plugins::EventAnalytics;
    using Str = Self::Str;
    using Parameters = ScriptRef<Self::Parameters>;
    // EndTimedEvent has two overloads, so each is registered with its signature spelled out; the
    // bare name would not say which one is meant.
    c.method(ORVEX_STATIC_METHOD(Public, StartSession), {"apiKey"}).method(ORVEX_STATIC_METHOD(Public, LogEvent), {"name", "isTimed"})
     .method(ORVEX_STATIC_METHOD(Public, LogEventWithParameters), {"name", "parameters", "isTimed"})
     .method(ORVEX_STATIC_OVERLOAD(Public, EndTimedEvent, void(const Str&)), {"name"})
     .method(ORVEX_STATIC_OVERLOAD(Public, EndTimedEvent, void(const Str&, const Parameters&)), {"name", "parameters"})
     .method(ORVEX_STATIC_METHOD(Public, SetAge), {"age"}).method(ORVEX_STATIC_METHOD(Public, SetGender), {"gender"})
     .method(ORVEX_STATIC_METHOD(Public, SetUserId), {"userId"})
     .method(ORVEX_STATIC_METHOD(Public, SetSessionReportsOnCloseEnabled), {"on"})
     .method(ORVEX_STATIC_METHOD(Public, SetSessionReportsOnPauseEnabled), {"on"});
}
