/*
 * Fills a fixed table with the script module names, sets the start-up flags and has the native
 * plugin entries registered. The table's count is both the next free position and the sign that
 * registration has happened. Before that, the flags getter shows the header's defaults and lookups
 * find nothing.
 */
#include "Libraries/RegisterStaticModules.h"

#include <cstring>

#include "Libraries/NativePluginEntries.h"

namespace { namespace ORVEX_FILE_ID {

// The compiled modules, in file-name order of their assemblies.
const char* const kModules[kStaticModuleCount] = {
    "Game-firstpass",          // the plugin libraries and service bindings
    "Game",                    // the game's own scripts
    "SecondaryScripts-firstpass",
    "SecondaryScripts",
    "SecondaryScriptsRuntime",
    "GamesServiceHelper",
    "RestHelper",
    "System.Core",
    "System.Xml",
    "System",
    "OrvexEngine",
    "SecondaryScriptsSupport",
    "VectorLines",
    "mscorlib",
};

StaticModuleFlags s_Flags;
StaticModuleTable s_Table = {};

}}  // namespace ::ORVEX_FILE_ID

void RegisterStaticModules() {
    using namespace ORVEX_FILE_ID;
    s_Flags.useGyroscope = false;
    s_Flags.aheadOfTimeOnly = true;
    s_Flags.scriptMethodDirectCalls = false;
    // The flags are set again on each call, but the table is filled once. Without this return a
    // second call would write a 15th name past the 14 places.
    if (s_Table.count != 0) return;
    for (const char* name : kModules) s_Table.names[s_Table.count++] = name;
    RegisterNativePluginEntries();
}

const StaticModuleFlags& GetStaticModuleFlags() { return ORVEX_FILE_ID::s_Flags; }

const StaticModuleTable* GetStaticModuleTable() { return &ORVEX_FILE_ID::s_Table; }

bool IsStaticModuleRegistered(const char* name) {
    using namespace ORVEX_FILE_ID;
    // strcmp must not receive null. The comparison is exact, so "game" does not match "Game".
    if (name == nullptr) return false;
    for (size_t i = 0; i < s_Table.count; ++i)
        if (std::strcmp(s_Table.names[i], name) == 0) return true;
    return false;
}
