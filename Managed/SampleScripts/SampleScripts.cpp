/*
 * Small behaviours that drive a level change and log what happens around it. Each counts its
 * updates or keeps a flag, so that a step placed in Update happens on one chosen update only. The
 * traveller and the background loader mark themselves to outlive the load, which lets their
 * counters run on into the next level and be reported there. Engine calls go through ORVEX_ICALL
 * by name and signature, and all text goes through Log.
 */
#include "Managed/SampleScripts/SampleScripts.h"

#include <string>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// The local reference holds the string for the length of the call, because the engine is handed
// only a raw pointer.
void Log(const std::string& text) {
    ScriptRef<ScriptString> message = ScriptString::FromUtf8(text);
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(0, message.Get(), nullptr);
}

int32_t LoadedLevel() { return ORVEX_ICALL("OrvexEngine.Application::get_loadedLevel", int32_t())(); }

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

using ORVEX_FILE_ID::Log;
using ORVEX_FILE_ID::LoadedLevel;

void SampleTraveller::Awake() {
    Log("SampleTraveller: Awake in level " + std::to_string(LoadedLevel()));
    // Without this the load of level 1 would destroy the object, and its later level, pause and
    // quit messages would never be logged.
    ORVEX_ICALL("OrvexEngine.Object::DontDestroyOnLoad", void(ScriptObject*))(this);
}

void SampleTraveller::Update() {
    ++updates;
    if (updates == 1) {
        ScriptRef<ScriptString> file = ScriptString::FromUtf8(kSampleScreenshot);
        ORVEX_ICALL("OrvexEngine.Application::CaptureScreenshot", void(ScriptString*, int32_t))(file.Get(), 0);
    }
    // An exact comparison, not "at least": the counter keeps growing after the load, and the
    // request must go out once. Updates 1 to 4 return here, the fifth loads, and the sixth returns
    // again.
    if (updates != kUpdatesBeforeLevelLoad) return;
    Log("SampleTraveller: loading level 1 after " + std::to_string(updates) + " updates");
    // The level is chosen by index, with no name given. Only the last argument differs from the
    // call in SampleAsyncLoader, which loads in the background.
    ORVEX_ICALL("OrvexEngine.Application::LoadLevelAsync", ScriptObject*(ScriptString*, int32_t, bool, bool))(
        nullptr, 1, false, true);
}

void SampleTraveller::OnLevelWasLoaded(int32_t level) {
    Log("SampleTraveller: still here in level " + std::to_string(level) + " after " + std::to_string(updates) +
        " updates");
}

void SampleTraveller::OnApplicationPause(bool paused) {
    Log(std::string("SampleTraveller: paused ") + (paused ? "true" : "false"));
}

// The object is still alive in level 1, so this also reports a quit that SampleQuitter asked for.
void SampleTraveller::OnApplicationQuit() {
    Log("SampleTraveller: quitting after " + std::to_string(updates) + " updates");
}

void SampleQuitter::Awake() { Log("SampleQuitter: Awake in level " + std::to_string(LoadedLevel())); }

void SampleQuitter::Update() {
    ++updates;
    // Updates 1 and 2 return, the third asks to quit, and any that still follow do not ask again.
    if (updates != kUpdatesBeforeQuit) return;
    Log("SampleQuitter: requesting quit");
    ORVEX_ICALL("OrvexEngine.Application::Quit", void())();
}

void SampleAsyncLoader::Awake() { ORVEX_ICALL("OrvexEngine.Object::DontDestroyOnLoad", void(ScriptObject*))(this); }

void SampleAsyncLoader::Update() {
    // The increment has to come before the return: the count must go on after the first update,
    // since OnLevelWasLoaded reports it as the length of the load.
    if (++updates != 1) return;
    Log("SampleAsyncLoader: loading level 1 in the background");
    ORVEX_ICALL("OrvexEngine.Application::LoadLevelAsync", ScriptObject*(ScriptString*, int32_t, bool, bool))(
        nullptr, 1, false, false);
}

void SampleAsyncLoader::OnLevelWasLoaded(int32_t level) {
    Log("SampleAsyncLoader: level " + std::to_string(level) + " loaded after " + std::to_string(updates) + " updates");
}

void SampleLifeLogger::Awake() { LogEvent("Awake"); }
void SampleLifeLogger::OnEnable() { LogEvent("OnEnable"); }
void SampleLifeLogger::Start() { LogEvent("Start"); }
void SampleLifeLogger::OnLevelWasLoaded(int32_t level) { LogEvent("OnLevelWasLoaded " + std::to_string(level)); }
void SampleLifeLogger::OnDisable() { LogEvent("OnDisable"); }
void SampleLifeLogger::OnDestroy() { LogEvent("OnDestroy"); }

// Logs the first update only; the flag is never cleared, so disabling and enabling the object
// again brings no second line.
void SampleLifeLogger::Update() {
    if (updated) return;
    updated = true;
    LogEvent("Update");
}

// The level is asked for at each event, not remembered from Awake, so a line shows which level was
// current when the event came.
void SampleLifeLogger::LogEvent(const std::string& event) {
    Log("SampleLifeLogger: " + event + " in level " + std::to_string(LoadedLevel()));
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SampleTraveller, SampleScripts::kSampleScriptsImage, "", "SampleTraveller") {
    c.field(ORVEX_FIELD(Private, updates))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Public, OnApplicationPause), {"paused"}).method(ORVEX_METHOD(Public, OnApplicationQuit));
}
ORVEX_REGISTER(SampleScripts::SampleQuitter, SampleScripts::kSampleScriptsImage, "", "SampleQuitter") {
    c.field(ORVEX_FIELD(Private, updates)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update));
}
ORVEX_REGISTER(SampleScripts::SampleAsyncLoader, SampleScripts::kSampleScriptsImage, "", "SampleAsyncLoader") {
    c.field(ORVEX_FIELD(Private, updates))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"});
}
// LogEvent is not registered, as only this class's own methods call it.
ORVEX_REGISTER(SampleScripts::SampleLifeLogger, SampleScripts::kSampleScriptsImage, "", "SampleLifeLogger") {
    c.field(ORVEX_FIELD(Private, updated))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnDestroy));
}
