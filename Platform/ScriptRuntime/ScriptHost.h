// Everything the script runtime needs from outside. The engine installs its own at domain
// creation; until then (and in the runtime's own tests) the defaults below serve.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ScriptLogKind : int { Error = 0, Warning = 2, Message = 3 };
// The system texts of System.Environment.
enum class ScriptSystemText : int { OSVersion, MachineName, UserName, CurrentDirectory };

struct ScriptHost {
    void* (*allocate)(size_t size, size_t alignment);
    void (*deallocate)(void* block);
    void (*log)(ScriptLogKind kind, const char* message);
    double (*clock)();                  // seconds, monotonic
    uint32_t (*seed)();                 // for generators created without a seed
    void (*newGuid)(uint8_t out[16]);
    void (*console)(const char* text);  // Console output when nothing was set with Console.SetOut
    const char* (*language)();          // the device's preferred language ("en", "pt-BR"); "" is invariant
    double (*wallClock)();              // seconds since 1970-01-01T00:00:00Z
    using utcOffset_t = int32_t(double utcSeconds);
    utcOffset_t* utcOffset;             // seconds the local time is ahead of UTC at that moment
    // The folders file access may reach; every other path is refused.
    void (*applicationFolders)(std::vector<std::string>& folders);
    bool (*environmentVariable)(const char* name, std::string& value);   // false: not set
    std::string (*systemText)(ScriptSystemText which);
};

const ScriptHost& GetScriptHost();
// Installs a host; null members keep the default of that member.
void SetScriptHost(const ScriptHost& host);

void ScriptLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
