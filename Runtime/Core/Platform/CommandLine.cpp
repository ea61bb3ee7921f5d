/*
 * Keeps the argument pointers and scans them on each lookup; only the two session flags are worked
 * out once, when the command line is set. Before that, lookups find nothing and the session counts
 * as interactive.
 */
#include "Runtime/Core/Platform/CommandLine.h"

#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

int s_Argc = 0;
const char* const* s_Argv = nullptr;
bool s_BatchMode = false;
bool s_AutomatedMode = false;

bool IsSwitch(const char* argument, const char* name) {
    return argument != nullptr && argument[0] == '-' && StrICmp(argument + 1, name) == 0;
}

}}  // namespace ::ORVEX_FILE_ID

void SetCommandLine(int argc, const char* const* argv) {
    using namespace ORVEX_FILE_ID;
    s_Argc = argv != nullptr && argc > 0 ? argc : 0;
    s_Argv = argv;
    // The lookups read s_Argc and s_Argv, so both must be stored first.
    s_BatchMode = HasCommandLineArgument("batchmode");
    s_AutomatedMode = HasCommandLineArgument("automated");
}

bool HasCommandLineArgument(const char* name) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < s_Argc; ++i)
        if (IsSwitch(s_Argv[i], name)) return true;
    return false;
}

bool IsInteractiveSession() { return !ORVEX_FILE_ID::s_BatchMode && !ORVEX_FILE_ID::s_AutomatedMode; }

std::vector<std::string> GetCommandLineValues(const char* name) {
    using namespace ORVEX_FILE_ID;
    std::vector<std::string> values;
    int i = 0;
    while (i < s_Argc && !IsSwitch(s_Argv[i], name)) ++i;
    // The first ++i steps over the switch itself; if it was not found, i is already at the end and
    // the list stays empty. For "-x a b -y c", the name x gives a and b. A value such as -5 also
    // ends the list.
    for (++i; i < s_Argc && s_Argv[i] != nullptr && s_Argv[i][0] != '-'; ++i) values.push_back(s_Argv[i]);
    return values;
}

std::string GetFirstCommandLineValue(const char* name) {
    const std::vector<std::string> values = GetCommandLineValues(name);
    return values.empty() ? std::string() : values.front();
}
