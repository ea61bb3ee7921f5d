/*
 * Turns analytics calls into lines of text at the end of a log file. RegisterAnalyticsEntries puts
 * the functions here into the plugin entry table under their names; when one is called, it formats
 * its arguments through Text and Flag and passes the line to Record. Nothing is kept in memory
 * between calls: Record reads the log back, adds the line and replaces the file.
 */
#include "Platform/Services/AnalyticsNatives.h"

#include <cstdint>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Runtime/Core/Platform/ApplicationPaths.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Building a std::string from null is undefined, so a null argument becomes empty text:
// LogEvent(nullptr, true) records the name as nothing between two spaces.
std::string Text(const char* text) { return text != nullptr ? text : ""; }
std::string Flag(bool on) { return on ? "1" : "0"; }

// The whole log is rewritten, so that a crash mid-write leaves the old log whole.
void Record(const std::string& line) {
    const std::string path = AnalyticsLogPath();
    CreateDirectoryRecursive(PathJoin(DeviceLibraryFolder(), "Analytics"));
    std::string log;
    // Before the first call there is no log to read; the result is ignored, so the line is still
    // written.
    ReadStringFromFile(log, path);
    log += line;
    log += '\n';
    // The entries return nothing, so a failed write shows up in the debug log and not at the
    // caller.
    if (!ReplaceFileWithBytes(log.data(), log.size(), path))
        ErrorString("Analytics: could not write " + path);
}

// The API key is a secret: the log, a plain file, says only whether one was given.
void StartSession(const char* apiKey) { Record(std::string("StartSession ") + (Text(apiKey).empty() ? "without a key" : "with a key")); }
void LogEvent(const char* name, bool timed) { Record("LogEvent " + Text(name) + " " + Flag(timed)); }
void LogEventWithParameters(const char* name, const char* json, bool timed) {
    Record("LogEventWithParameters " + Text(name) + " " + Text(json) + " " + Flag(timed));
}
void EndTimedEvent(const char* name, const char* json) { Record("EndTimedEvent " + Text(name) + " " + Text(json)); }
void SetAge(int32_t age) { Record("SetAge " + std::to_string(age)); }
void SetGender(const char* gender) { Record("SetGender " + Text(gender)); }
void SetUserId(const char* userId) { Record("SetUserId " + Text(userId)); }
void SetSessionReportsOnCloseEnabled(bool on) { Record("SetSessionReportsOnCloseEnabled " + Flag(on)); }
void SetSessionReportsOnPauseEnabled(bool on) { Record("SetSessionReportsOnPauseEnabled " + Flag(on)); }

// The cast lets functions with different parameters share one table. It also drops the parameter
// types, so whoever calls an entry must cast back to its exact signature; a changed parameter list
// here is not caught at compile time.
template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

}}  // namespace ::ORVEX_FILE_ID

std::string AnalyticsLogPath() { return PathJoin(PathJoin(DeviceLibraryFolder(), "Analytics"), "calls.log"); }

void RegisterAnalyticsEntries() {
    using namespace ORVEX_FILE_ID;
    RegisterPluginEntry("_analyticsStartSession", Entry(&StartSession));
    RegisterPluginEntry("_analyticsLogEvent", Entry(&LogEvent));
    RegisterPluginEntry("_analyticsLogEventWithParameters", Entry(&LogEventWithParameters));
    RegisterPluginEntry("_analyticsEndTimedEvent", Entry(&EndTimedEvent));
    RegisterPluginEntry("_analyticsSetAge", Entry(&SetAge));
    RegisterPluginEntry("_analyticsSetGender", Entry(&SetGender));
    RegisterPluginEntry("_analyticsSetUserId", Entry(&SetUserId));
    RegisterPluginEntry("_analyticsSetSessionReportsOnCloseEnabled", Entry(&SetSessionReportsOnCloseEnabled));
    RegisterPluginEntry("_analyticsSetSessionReportsOnPauseEnabled", Entry(&SetSessionReportsOnPauseEnabled));
}
