#include "Managed/OrvexEngine/Network.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

void RemoveCalls(int32_t player, OrvexEngine::NetworkViewID viewID, uint32_t groupMask) {
    ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_RemoveRPCs", void(int32_t, OrvexEngine::NetworkViewID*, uint32_t))(player, &viewID,
                                                                                                                      groupMask);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

NetworkPlayer Network::get_player() { return NetworkPlayer{Internal_GetPlayer()}; }
int32_t Network::Internal_GetPlayer() { return ORVEX_ICALL("OrvexEngine.Network::Internal_GetPlayer", int32_t())(); }
int32_t Network::InitializeServer(int32_t connections, int32_t listenPort) {
    return ORVEX_ICALL("OrvexEngine.Network::Internal_InitializeServer", int32_t(int32_t, int32_t))(connections, listenPort);
}
int32_t Network::Connect(const ScriptRef<ScriptString>& IP, int32_t remotePort, const ScriptRef<ScriptString>& password) {
    return ORVEX_ICALL("OrvexEngine.Network::Internal_Connect", int32_t(ScriptString*, int32_t, ScriptString*))(IP.Get(), remotePort,
                                                                                                             password.Get());
}
void Network::Disconnect(int32_t timeout) { ORVEX_ICALL("OrvexEngine.Network::Disconnect", void(int32_t))(timeout); }
bool Network::get_isServer() { return ORVEX_ICALL("OrvexEngine.Network::get_isServer", bool())(); }
bool Network::get_isClient() { return ORVEX_ICALL("OrvexEngine.Network::get_isClient", bool())(); }
ScriptRef<Object> Network::Instantiate(const ScriptRef<Object>& prefab, Vector3 position, Quaternion rotation, int32_t group) {
    return ScriptRef<Object>::FromObject(ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_Instantiate",
                                                     ScriptObject*(ScriptObject*, Vector3*, Quaternion*, int32_t))(prefab.Object(), &position,
                                                                                                                  &rotation, group));
}
void Network::Destroy(NetworkViewID viewID) { ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_Destroy", void(NetworkViewID*))(&viewID); }
NetworkViewID Network::AllocateViewID() {
    NetworkViewID viewID{};
    ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_AllocateViewID", void(NetworkViewID*))(&viewID);
    return viewID;
}
void Network::RemoveRPCs(NetworkPlayer player) { ORVEX_FILE_ID::RemoveCalls(player.index, NetworkViewID::get_unassigned(), 0xFFFFFFFFu); }
void Network::RemoveRPCs(NetworkViewID viewID) { ORVEX_FILE_ID::RemoveCalls(-1, viewID, 0xFFFFFFFFu); }
void Network::RemoveRPCs(NetworkPlayer player, int32_t group) {
    ORVEX_FILE_ID::RemoveCalls(player.index, NetworkViewID::get_unassigned(), group >= 0 && group < 32 ? 1u << group : 0u);
}
void Network::SetLevelPrefix(int32_t prefix) { ORVEX_ICALL("OrvexEngine.Network::SetLevelPrefix", void(int32_t))(prefix); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Network, kEngineImage, "OrvexEngine", "Network") {
    c.property("player", ORVEX_STATIC_METHOD(Public, get_player), kNoAccessor)
     .property("isServer", ORVEX_STATIC_METHOD(Public, get_isServer), kNoAccessor)
     .property("isClient", ORVEX_STATIC_METHOD(Public, get_isClient), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetPlayer))
     .method(ORVEX_STATIC_METHOD(Public, InitializeServer), {"connections", "listenPort"})
     .method(ORVEX_STATIC_METHOD(Public, Connect), {"IP", "remotePort", "password"})
     .method(ORVEX_STATIC_METHOD(Public, Disconnect), {"timeout"})
     .method(ORVEX_STATIC_METHOD(Public, Instantiate), {"prefab", "position", "rotation", "group"})
     .method(ORVEX_STATIC_METHOD(Public, AllocateViewID))
     .method(ORVEX_STATIC_METHOD(Public, SetLevelPrefix), {"prefix"});
}
