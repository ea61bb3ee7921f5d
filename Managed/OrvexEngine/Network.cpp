/*
 * Exposes the engine's network session to scripts as static methods, which turn typed references
 * and structs into raw pointers and integers for an internal call and wrap what comes back. No
 * session state is kept here: the role, addresses, ports and flags are read from and written to
 * the engine on each access. Several overloads funnel into one shared call, as the connection
 * tests do, and the buffered-call removals by player or by view. The registrations at the end give
 * scripts their names, signatures and parameter names.
 */
#include "Managed/OrvexEngine/Network.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Shared by the removals by player and by view. The view ID is a by-value parameter, so the
// pointer given to the engine refers to a local copy that lives until the call returns.
void RemoveCalls(int32_t player, OrvexEngine::NetworkViewID viewID, uint32_t groupMask) {
    ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_RemoveRPCs", void(int32_t, OrvexEngine::NetworkViewID*, uint32_t))(player, &viewID,
                                                                                                                      groupMask);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// The engine knows the local player only as a number, which is wrapped here into the struct that
// scripts compare and print.
NetworkPlayer Network::get_player() { return NetworkPlayer{Internal_GetPlayer()}; }
int32_t Network::Internal_GetPlayer() { return ORVEX_ICALL("OrvexEngine.Network::Internal_GetPlayer", int32_t())(); }
// The public name differs from the engine's, which has the Internal_ prefix. The result code is
// returned as it comes, so a failure shows only if the caller looks at it; nothing is raised here.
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
// Position and rotation are by-value parameters, so their addresses stay valid for the whole call
// and the caller's values are untouched. The clone comes back typed as the base Object, and a
// caller wanting a more specific type has to cast it.
ScriptRef<Object> Network::Instantiate(const ScriptRef<Object>& prefab, Vector3 position, Quaternion rotation, int32_t group) {
    return ScriptRef<Object>::FromObject(ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_Instantiate",
                                                     ScriptObject*(ScriptObject*, Vector3*, Quaternion*, int32_t))(prefab.Object(), &position,
                                                                                                                  &rotation, group));
}
void Network::Destroy(NetworkViewID viewID) { ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_Destroy", void(NetworkViewID*))(&viewID); }
NetworkViewID Network::AllocateViewID() {
    // The engine returns the ID by writing through the pointer, not as a result, so the local is
    // initialised first and then returned by value.
    NetworkViewID viewID{};
    ORVEX_ICALL("OrvexEngine.Network::INTERNAL_CALL_AllocateViewID", void(NetworkViewID*))(&viewID);
    return viewID;
}
// Selects by player alone: the view is the unassigned ID, and the mask has all 32 bits set so that
// no group is left out.
void Network::RemoveRPCs(NetworkPlayer player) { ORVEX_FILE_ID::RemoveCalls(player.index, NetworkViewID::get_unassigned(), 0xFFFFFFFFu); }
// Selects by view alone: -1 fills the player's place, and the mask again covers all 32 groups.
void Network::RemoveRPCs(NetworkViewID viewID) { ORVEX_FILE_ID::RemoveCalls(-1, viewID, 0xFFFFFFFFu); }
// The engine refuses a number that is no group, with an error, rather than remove nothing unseen.
void Network::RemoveRPCs(NetworkPlayer player, int32_t group) {
    // The group crosses as a plain number, not as a mask bit. Building the mask here would mean
    // shifting a 32-bit one by the group, which C++ leaves undefined for 32 or more, and the
    // engine could no longer tell which number was asked for.
    ORVEX_ICALL("OrvexEngine.Network::Internal_RemoveRPCsInGroup", void(int32_t, int32_t))(player.index, group);
}
void Network::SetLevelPrefix(int32_t prefix) { ORVEX_ICALL("OrvexEngine.Network::SetLevelPrefix", void(int32_t))(prefix); }

// The four public forms differ only in two flags: the plain ones pass forceTest as false, and the
// NAT ones pass natTest as true. TestConnectionNAT(true), for instance, becomes
// Internal_TestConnection(true, true).
ConnectionTesterStatus Network::TestConnection() { return Internal_TestConnection(false, false); }
ConnectionTesterStatus Network::TestConnection(bool forceTest) { return Internal_TestConnection(forceTest, false); }
ConnectionTesterStatus Network::TestConnectionNAT() { return Internal_TestConnection(false, true); }
ConnectionTesterStatus Network::TestConnectionNAT(bool forceTest) { return Internal_TestConnection(forceTest, true); }
ConnectionTesterStatus Network::Internal_TestConnection(bool forceTest, bool natTest) {
    // The enum has a fixed int32_t base, so the cast keeps whatever number the engine returns,
    // even one without an enumerator, such as 4. Code that switches on the status needs a default
    // case.
    return ConnectionTesterStatus(ORVEX_ICALL("OrvexEngine.Network::Internal_TestConnection", int32_t(bool, bool))(forceTest, natTest));
}
ScriptRef<ScriptString> Network::get_connectionTesterIP() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Network::get_connectionTesterIP", ScriptString*())());
}
// The value goes straight to the engine, as with the other address, port and flag setters below.
// Since nothing is stored here, the matching getter reports what the engine holds, not what was
// last passed in.
void Network::set_connectionTesterIP(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.Network::set_connectionTesterIP", void(ScriptString*))(value.Get());
}
int32_t Network::get_connectionTesterPort() { return ORVEX_ICALL("OrvexEngine.Network::get_connectionTesterPort", int32_t())(); }
void Network::set_connectionTesterPort(int32_t value) { ORVEX_ICALL("OrvexEngine.Network::set_connectionTesterPort", void(int32_t))(value); }
ScriptRef<ScriptString> Network::get_natFacilitatorIP() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Network::get_natFacilitatorIP", ScriptString*())());
}
void Network::set_natFacilitatorIP(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.Network::set_natFacilitatorIP", void(ScriptString*))(value.Get());
}
int32_t Network::get_natFacilitatorPort() { return ORVEX_ICALL("OrvexEngine.Network::get_natFacilitatorPort", int32_t())(); }
void Network::set_natFacilitatorPort(int32_t value) { ORVEX_ICALL("OrvexEngine.Network::set_natFacilitatorPort", void(int32_t))(value); }
bool Network::get_useNat() { return ORVEX_ICALL("OrvexEngine.Network::get_useNat", bool())(); }
void Network::set_useNat(bool value) { ORVEX_ICALL("OrvexEngine.Network::set_useNat", void(bool))(value); }
ScriptRef<ScriptString> Network::get_proxyIP() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Network::get_proxyIP", ScriptString*())());
}
void Network::set_proxyIP(const ScriptRef<ScriptString>& value) { ORVEX_ICALL("OrvexEngine.Network::set_proxyIP", void(ScriptString*))(value.Get()); }
int32_t Network::get_proxyPort() { return ORVEX_ICALL("OrvexEngine.Network::get_proxyPort", int32_t())(); }
void Network::set_proxyPort(int32_t value) { ORVEX_ICALL("OrvexEngine.Network::set_proxyPort", void(int32_t))(value); }
bool Network::get_useProxy() { return ORVEX_ICALL("OrvexEngine.Network::get_useProxy", bool())(); }
void Network::set_useProxy(bool value) { ORVEX_ICALL("OrvexEngine.Network::set_useProxy", void(bool))(value); }
// The host entry crosses as one managed object, so its fields are not unpacked here and the choice
// between a NAT and a direct connection is left to the engine.
int32_t Network::Connect(const ScriptRef<HostData>& hosts, const ScriptRef<ScriptString>& password) {
    return ORVEX_ICALL("OrvexEngine.Network::Internal_ConnectToHost", int32_t(ScriptObject*, ScriptString*))(hosts.Object(), password.Get());
}
// Delegates to the overload above, so that both forms reach the host through the same engine call.
int32_t Network::Connect(const ScriptRef<HostData>& hosts) { return Connect(hosts, ""_s); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ConnectionTesterStatus, kEngineImage, "OrvexEngine", "ConnectionTesterStatus") {
    // These names and numbers repeat the C++ enum by hand, so a change to one list must be made in
    // the other. The values have gaps, with nothing at 0, 1 or 4, so they cannot serve as
    // consecutive indexes.
    c.constant("Error", -2).constant("Undetermined", -1).constant("PublicIPIsConnectable", 2).constant("PublicIPPortBlocked", 3)
     .constant("LimitedNATPunchthroughPortRestricted", 5).constant("LimitedNATPunchthroughSymmetric", 6)
     .constant("NATpunchthroughFullCone", 7).constant("NATpunchthroughAddressRestrictedCone", 8);
}

ORVEX_REGISTER(OrvexEngine::Network, kEngineImage, "OrvexEngine", "Network") {
    // Properties with kNoAccessor in second place are read-only to scripts. The three Connect
    // overloads share one script name and are told apart by signature, so each is registered with
    // its parameter types written out.
    c.property("player", ORVEX_STATIC_METHOD(Public, get_player), kNoAccessor)
     .property("isServer", ORVEX_STATIC_METHOD(Public, get_isServer), kNoAccessor)
     .property("isClient", ORVEX_STATIC_METHOD(Public, get_isClient), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetPlayer))
     .method(ORVEX_STATIC_METHOD(Public, InitializeServer), {"connections", "listenPort"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Connect, int32_t(const ScriptRef<ScriptString>&, int32_t, const ScriptRef<ScriptString>&)),
             {"IP", "remotePort", "password"})
     .method(ORVEX_STATIC_METHOD(Public, Disconnect), {"timeout"})
     .method(ORVEX_STATIC_METHOD(Public, Instantiate), {"prefab", "position", "rotation", "group"})
     .method(ORVEX_STATIC_METHOD(Public, AllocateViewID))
     .method(ORVEX_STATIC_METHOD(Public, SetLevelPrefix), {"prefix"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TestConnection, OrvexEngine::ConnectionTesterStatus()))
     .method(ORVEX_STATIC_OVERLOAD(Public, TestConnection, OrvexEngine::ConnectionTesterStatus(bool)), {"forceTest"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TestConnectionNAT, OrvexEngine::ConnectionTesterStatus()))
     .method(ORVEX_STATIC_OVERLOAD(Public, TestConnectionNAT, OrvexEngine::ConnectionTesterStatus(bool)), {"forceTest"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_TestConnection), {"forceTest", "natTest"})
     .property("connectionTesterIP", ORVEX_STATIC_METHOD(Public, get_connectionTesterIP), ORVEX_STATIC_METHOD(Public, set_connectionTesterIP))
     .property("connectionTesterPort", ORVEX_STATIC_METHOD(Public, get_connectionTesterPort),
               ORVEX_STATIC_METHOD(Public, set_connectionTesterPort))
     .property("natFacilitatorIP", ORVEX_STATIC_METHOD(Public, get_natFacilitatorIP), ORVEX_STATIC_METHOD(Public, set_natFacilitatorIP))
     .property("natFacilitatorPort", ORVEX_STATIC_METHOD(Public, get_natFacilitatorPort), ORVEX_STATIC_METHOD(Public, set_natFacilitatorPort))
     .property("useNat", ORVEX_STATIC_METHOD(Public, get_useNat), ORVEX_STATIC_METHOD(Public, set_useNat))
     .property("proxyIP", ORVEX_STATIC_METHOD(Public, get_proxyIP), ORVEX_STATIC_METHOD(Public, set_proxyIP))
     .property("proxyPort", ORVEX_STATIC_METHOD(Public, get_proxyPort), ORVEX_STATIC_METHOD(Public, set_proxyPort))
     .property("useProxy", ORVEX_STATIC_METHOD(Public, get_useProxy), ORVEX_STATIC_METHOD(Public, set_useProxy))
     .method(ORVEX_STATIC_OVERLOAD(Public, Connect, int32_t(const ScriptRef<OrvexEngine::HostData>&, const ScriptRef<ScriptString>&)), {"hosts", "password"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Connect, int32_t(const ScriptRef<OrvexEngine::HostData>&)), {"hosts"});
}
