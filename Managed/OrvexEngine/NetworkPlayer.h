// A player of a network session by its index, and the addresses the network manager knows.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

struct NetworkPlayer {
    int32_t index;

    int32_t GetHashCode() const { return index; }
    // Only another player of the same index is equal.
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    // The local interface's address for the local player; empty when the manager knows none.
    ScriptRef<ScriptString> get_ipAddress() const;
    ScriptRef<ScriptString> ToString() const;
    static ScriptRef<ScriptString> Internal_GetIPAddress(int32_t index);
    static ScriptRef<ScriptString> Internal_GetLocalIP();
    static int32_t Internal_GetPlayerIndex();
};

}  // namespace OrvexEngine
