#include "Managed/OrvexEngine/NetworkPlayer.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<ScriptString> NetworkPlayer::get_ipAddress() { return Internal_GetIPAddress(index); }
ScriptRef<ScriptString> NetworkPlayer::Internal_GetIPAddress(int32_t index) {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.NetworkPlayer::Internal_GetIPAddress", ScriptString*(int32_t))(index));
}
ScriptRef<ScriptString> NetworkPlayer::Internal_GetLocalIP() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.NetworkPlayer::Internal_GetLocalIP", ScriptString*())());
}
int32_t NetworkPlayer::Internal_GetPlayerIndex() {
    return ORVEX_ICALL("OrvexEngine.NetworkPlayer::Internal_GetPlayerIndex", int32_t())();
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::NetworkPlayer, kEngineImage, "OrvexEngine", "NetworkPlayer") {
    c.field(ORVEX_FIELD(Internal, index))
     .property("ipAddress", ORVEX_METHOD(Public, get_ipAddress), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetIPAddress), {"index"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetLocalIP))
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetPlayerIndex));
}
