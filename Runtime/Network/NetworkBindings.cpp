// Internal calls of the managed Network and NetworkPlayer classes, read from the network manager.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Network/NetworkManager.h"

ORVEX_INTERNAL_CALL("OrvexEngine.NetworkPlayer::Internal_GetIPAddress", ScriptString*, (int32_t index)) {
    return CreateScriptingStringFromStdString(GetNetworkManager().GetIPAddress(index)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkPlayer::Internal_GetLocalIP", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(GetLocalIP()).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkPlayer::Internal_GetPlayerIndex", int32_t, ()) { return GetNetworkManager().GetPlayerID(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_GetPlayer", int32_t, ()) { return GetNetworkManager().GetPlayerID(); }
