// System.Environment: the process's environment as the host (the device layer) describes it.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/OperatingSystem.h"
#include "Platform/ScriptRuntime/ClassLibrary/Version.h"

namespace System {
class Environment {
public:
    // Milliseconds of the host's clock, wrapping through negative values after 24.9 days.
    static int32_t get_TickCount();
    static ScriptRef<ScriptString> get_NewLine();
    // Null when the variable is not set; ArgumentNullException for a null name.
    static ScriptRef<ScriptString> GetEnvironmentVariable(const ScriptRef<ScriptString>& variable);
    static ScriptRef<OperatingSystem> get_OSVersion();
    static ScriptRef<ScriptString> get_MachineName();
    static ScriptRef<ScriptString> get_UserName();
    // The machine's own name: a Unix user belongs to no network domain.
    static ScriptRef<ScriptString> get_UserDomainName() { return get_MachineName(); }
    static ScriptRef<ScriptString> get_CurrentDirectory();
    // The runtime's own version.
    static ScriptRef<Version> get_Version();
};
}  // namespace System
