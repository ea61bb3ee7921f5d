/*
 * Holds the process-wide map from entry names to plugin functions, with one mutex around
 * registration and lookup, and turns a plugin's returned text into a managed string.
 */
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

namespace { namespace ORVEX_FILE_ID {
std::mutex g_Mutex;
// Built on first use, so registration during static initialisation works whatever order the source
// files initialise in.
std::unordered_map<std::string, Orvex::Script::PluginFunction>& Entries() {
    static std::unordered_map<std::string, Orvex::Script::PluginFunction> entries;
    return entries;
}
}}  // namespace ::ORVEX_FILE_ID

void RegisterPluginEntry(const char* name, Orvex::Script::PluginFunction function) {
    std::lock_guard<std::mutex> lock(ORVEX_FILE_ID::g_Mutex);
    // A repeated name replaces the old function, but a PluginEntry that has already resolved keeps
    // its cached pointer.
    ORVEX_FILE_ID::Entries()[name] = function;
}

Orvex::Script::PluginFunction FindPluginEntry(const char* name) {
    std::lock_guard<std::mutex> lock(ORVEX_FILE_ID::g_Mutex);
    auto found = ORVEX_FILE_ID::Entries().find(name);
    return found == ORVEX_FILE_ID::Entries().end() ? nullptr : found->second;
}

namespace Orvex::Script {
void RaiseEntryPointNotFound(const char* name) {
    RaiseSystemException("EntryPointNotFoundException", FormatExceptionMessage("%s", name), ScriptSourceLocation::Unknown());
}
}  // namespace Orvex::Script

ScriptRef<ScriptString> TakePluginString(char* text) {
    if (!text) return nullptr;
    ScriptRef<ScriptString> s = ScriptString::FromUtf8(text);
    std::free(text);
    return s;
}
