// A player of a network session by its index, and the addresses the network manager knows.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

struct NetworkPlayer {
    int32_t index;

    // Empty when the manager knows no address for the player.
    ScriptRef<ScriptString> get_ipAddress();
    static ScriptRef<ScriptString> Internal_GetIPAddress(int32_t index);
    static ScriptRef<ScriptString> Internal_GetLocalIP();
    static int32_t Internal_GetPlayerIndex();
};

}  // namespace OrvexEngine
