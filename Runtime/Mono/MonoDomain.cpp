/*
 * Connects the engine to the script runtime at start-up and disconnects it at the end.
 * Initialization stores the assembly paths, installs the host callbacks, creates the domain and
 * then installs the services for managed objects; clean-up swaps the callbacks and removes the
 * services before it shuts the domain down. The paths and the language live in function-local
 * statics, which the callbacks and the path test read later.
 */
#include "Runtime/Mono/MonoDomain.h"

#include <algorithm>
#include <cstring>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/GUID.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptComponentServices.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kRootDomainName = "Orvex Root Domain";
constexpr const char* kRuntimeVersion = "v2.0.50727";

// The runtime's own diagnostics go to the engine log.
void LogFromRuntime(ScriptLogKind kind, const char* message) {
    // Kinds other than error and warning become plain log lines.
    const int mode = kind == ScriptLogKind::Error ? kLogModeError : kind == ScriptLogKind::Warning ? kLogModeWarning : kLogModeLog;
    DebugStringToConsole(message, 0, "", 0, mode);
}

void PrintFromRuntime(const char* text) { PrintConsole("%s", text); }

void DropLog(ScriptLogKind, const char*) {}

// New GUIDs of scripts draw from the same stream as the engine's, which the device layer seeds.
void NewGuidForRuntime(uint8_t out[16]) {
    uint32_t words[4];
    // Four 32-bit words fill exactly the 16 bytes of the output.
    GenerateGUID(words);
    std::memcpy(out, words, sizeof(words));
}

std::string& ManagedLanguage() {
    static std::string language = "en";
    return language;
}
// The pointer stays good only until the language is next set, since it points into the shared
// string.
const char* LanguageForRuntime() { return ManagedLanguage().c_str(); }

// The paths of start-up, for the platform-assembly query.
std::vector<std::string>& MonoPaths() {
    static std::vector<std::string> paths;
    return paths;
}

bool AnswerPlatformAssembly(const std::string& path) {
    const bool platform = IsPlatformAssemblyPath(path);
    PrintConsole(platform ? "Platform assembly: %s (this message is harmless)\n" : "Non platform assembly: %s (this message is harmless)\n",
                 path.c_str());
    return platform;
}

}}  // namespace ::ORVEX_FILE_ID

bool InitializeMonoFromMain(const std::vector<std::string>& monoPaths, const std::string& configPath) {
    using namespace ORVEX_FILE_ID;
    for (size_t i = 0; i < monoPaths.size(); ++i) PrintConsole("Mono path[%d] = '%s'\n", (int)i, monoPaths[i].c_str());
    PrintConsole("Mono config path = '%s'\n", configPath.c_str());
    MonoPaths() = monoPaths;
    ScriptHost host{};
    host.log = &LogFromRuntime;
    host.console = &PrintFromRuntime;
    host.newGuid = &NewGuidForRuntime;
    host.language = &LanguageForRuntime;
    // The callbacks go in before the domain is created, so that creation can already log and ask
    // for the language.
    SetScriptHost(host);
    Domain* domain = Domain::Create(kRootDomainName, kRuntimeVersion);
    if (!domain) return false;
    Orvex::Script::Image* engine = domain->FindImage(kEngineImage);
    // A failed layout check is only logged; start-up goes on and still returns true.
    if (!ScriptingWrapper::CheckLayout(engine ? engine->FindClass("OrvexEngine", "Object") : nullptr))
        ErrorString("The managed Object class lacks the wrapper fields m_InstanceID and m_CachedPtr after the object header");
    InstallScriptingObjectServices();
    InstallScriptComponentServices();
    return true;
}

void CleanupMono() {
    // Only the log callback is set, to one that drops each message, so what the runtime reports
    // while shutting down does not reach the engine log.
    ScriptHost host{};
    host.log = &ORVEX_FILE_ID::DropLog;
    SetScriptHost(host);
    if (GetIScriptingObjects()) SetIScriptingObjects(nullptr);
    UninstallScriptComponentServices();
    SetPlatformAssemblyQuery(nullptr);
    Domain::Shutdown();
    ORVEX_FILE_ID::MonoPaths().clear();
}

void SetManagedRuntimeLanguage(const std::string& language) { ORVEX_FILE_ID::ManagedLanguage() = language; }

void InstallPlatformAssemblyQuery() { SetPlatformAssemblyQuery(&ORVEX_FILE_ID::AnswerPlatformAssembly); }

bool IsPlatformAssemblyPath(const std::string& path) {
    std::string directory = path;
    ConvertBackslashesToSlashes(directory);
    directory = DeleteLastPathNameComponent(directory);
    const std::vector<std::string>& paths = ORVEX_FILE_ID::MonoPaths();
    // With the start-up path "C:/Game/Managed", the file "C:\Game\Managed\A.dll" is reduced to
    // "C:/Game/Managed" and matches. The comparison is exact, so letter case counts and subfolders
    // do not match.
    return std::find(paths.begin(), paths.end(), directory) != paths.end();
}
