// The native plugin entries that managed code calls by name. A missing name raises
// EntryPointNotFoundException at its first call.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <atomic>

namespace Orvex::Script { using PluginFunction = void (*)(); }

void RegisterPluginEntry(const char* name, Orvex::Script::PluginFunction function);
// Null when the name has no entry.
Orvex::Script::PluginFunction FindPluginEntry(const char* name);

template <class Sig> class PluginEntry {
public:
    explicit PluginEntry(const char* name) : m_Name(name) {}
    Sig* Get() {
        Orvex::Script::PluginFunction f = m_Function.load(std::memory_order_acquire);
        if (!f) {
            f = FindPluginEntry(m_Name);
            if (!f) RaiseMissing(m_Name);
            m_Function.store(f, std::memory_order_release);
        }
        return reinterpret_cast<Sig*>(f);
    }
private:
    [[noreturn]] static void RaiseMissing(const char* name);
    const char* m_Name;
    std::atomic<Orvex::Script::PluginFunction> m_Function{nullptr};
};

namespace Orvex::Script { [[noreturn]] void RaiseEntryPointNotFound(const char* name); }
template <class Sig> void PluginEntry<Sig>::RaiseMissing(const char* name) { Orvex::Script::RaiseEntryPointNotFound(name); }

// A string a plugin returned (allocated with malloc): copied into a managed string, then freed.
ScriptRef<ScriptString> TakePluginString(char* text);
