// Everything the script runtime needs from outside. The engine installs its own at domain
// creation; until then (and in the runtime's own tests) the defaults below serve.
#pragma once
#include <cstddef>
#include <cstdint>

enum class ScriptLogKind : int { Error = 0, Warning = 2, Message = 3 };

struct ScriptHost {
    void* (*allocate)(size_t size, size_t alignment);
    void (*deallocate)(void* block);
    void (*log)(ScriptLogKind kind, const char* message);
    double (*clock)();                  // seconds, monotonic
    uint32_t (*seed)();                 // for generators created without a seed
    void (*newGuid)(uint8_t out[16]);
    void (*console)(const char* text);  // Console output when nothing was set with Console.SetOut
    const char* (*language)();          // the device's preferred language ("en", "pt-BR"); "" is invariant
};

const ScriptHost& GetScriptHost();
// Installs a host; null members keep the default of that member.
void SetScriptHost(const ScriptHost& host);

void ScriptLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
