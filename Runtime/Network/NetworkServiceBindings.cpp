// Internal calls of the managed MasterServer and HostData classes and of Network's outside
// services (the connection tester, the NAT facilitator, the proxy), answered by the master-server
// interface and the network manager.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkScriptPort.h"

namespace { namespace ORVEX_FILE_ID {

// The fields of HostData in declaration order.
enum HostField { kNat, kGameType, kGameName, kConnectedPlayers, kPlayerLimit, kIP, kPort, kPasswordProtected, kComment, kGUID, kHostFields };

ScriptObject* Text(const std::string& text) { return CreateScriptingStringFromStdString(text).Object(); }

// If the array cannot be created, the loop is skipped and the empty reference is returned.
ScriptRef<ScriptArray> Addresses(const std::vector<std::string>& addresses) {
    ScriptRef<ScriptArray> array = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonString), int32_t(addresses.size()));
    for (size_t i = 0; array && i < addresses.size(); ++i) SetScriptingArrayElement(array.Get(), int32_t(i), Text(addresses[i]));
    return array;
}

// Fields are picked by their position in HostField, not by name, so the caller must have checked
// that there are at least kHostFields of them.
ScriptRef<ScriptObject> MakeHostData(ScriptClass& hostClass, const std::vector<const ScriptField*>& fields,
                                     const MasterServerInterface::HostData& host) {
    ScriptRef<ScriptObject> data = CreateScriptingObject(&hostClass);
    if (!data) return data;
    ScriptObject* object = data.Object();
    // Flags and numbers are stored as 32-bit integers. Internal_ConnectToHost loads the NAT flag
    // and the port at that same width, so the two must change together.
    StoreValueAt(object, *fields[kNat], int32_t(host.useNat));
    StoreReferenceField(object, *fields[kGameType], Text(host.gameType));
    StoreReferenceField(object, *fields[kGameName], Text(host.gameName));
    StoreValueAt(object, *fields[kConnectedPlayers], int32_t(host.connectedPlayers));
    StoreValueAt(object, *fields[kPlayerLimit], int32_t(host.playerLimit));
    StoreReferenceField(object, *fields[kIP], Addresses(host.ip).Object());
    StoreValueAt(object, *fields[kPort], int32_t(host.port));
    StoreValueAt(object, *fields[kPasswordProtected], int32_t(host.passwordProtected ? 1 : 0));
    StoreReferenceField(object, *fields[kComment], Text(host.comment));
    StoreReferenceField(object, *fields[kGUID], Text(host.guid));
    return data;
}

template <class T>
T LoadValue(ScriptObject* object, const ScriptField& field) {
    // The type must match the field's width, since exactly that many bytes are copied. An int32_t
    // takes four.
    T value{};
    std::memcpy(&value, FieldAddress(object, field), sizeof(T));
    return value;
}

// The reference is cast to a string unchecked, so this is only for fields that hold one.
std::string LoadText(ScriptObject* object, const ScriptField& field) {
    return ScriptingStringToCpp(static_cast<ScriptString*>(LoadReferenceField(object, field).Object()));
}

// Dotted text for an address that is set; empty for one that is not.
ScriptString* AddressText(const NetKit::Address& address) {
    // The IP alone decides: an address with a port but no IP still gives empty text.
    return CreateScriptingStringFromStdString(address.ip != NetKit::Address().ip ? address.ToString(false) : std::string()).Get();
}

void ReportUnresolved(const std::string& text) { ErrorString("Cannot resolve the address '" + text + "'."); }

// A host name or dotted text, resolved with the address's port kept; false leaves it as it was.
bool Resolve(ScriptString* host, NetKit::Address& address) {
    NetKit::Address resolved;
    const std::string text = ScriptingStringToCpp(host);
    // Empty text is refused before any lookup. The current port is passed in so that changing a
    // host does not change its port.
    if (text.empty() || !NetKit::ResolveHostName(text.c_str(), address.port, resolved)) {
        ReportUnresolved(text);
        return false;
    }
    address = resolved;
    return true;
}

// An identifier is decimal digits alone, within 64 bits: the sign, blanks and overflow that the
// standard parse lets by would name another system.
bool ParseIdentifier(const std::string& text, uint64_t& identifier) {
    // The digit test must come before the parse, because strtoull skips leading blanks and accepts
    // a sign, turning "-1" into 18446744073709551615.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number. 18446744073709551616, one past the 64-bit range, is
    // refused here.
    errno = 0;
    identifier = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE;
}

// False leaves the address as it was.
bool SetPort(NetKit::Address& address, int32_t port) { return ScriptPort(port, false, address.port); }

}}  // namespace ::ORVEX_FILE_ID

// The string names the managed class and method that this body answers, so it must agree with the
// managed declaration.
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::get_ipAddress", ScriptString*, ()) {
    return ORVEX_FILE_ID::AddressText(GetMasterServerInterface().GetMasterAddress());
}
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::set_ipAddress", void, (ScriptString* host)) {
    MasterServerInterface& master = GetMasterServerInterface();
    // Refused in silence, the host went on registering with and asking the master it had before.
    const std::string text = ScriptingStringToCpp(host);
    // The current port is passed along with the new host, so a script can set host and port in
    // either order.
    if (!master.SetMasterAddress(text, master.GetMasterAddress().port)) ORVEX_FILE_ID::ReportUnresolved(text);
}
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::get_port", int32_t, ()) { return GetMasterServerInterface().GetMasterAddress().port; }
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::set_port", void, (int32_t port)) {
    uint16_t master = 0;
    // Zero is refused as well, since a remote server needs a definite port. A refused value leaves
    // the present port in place: a plain cast would have turned 65537 into 1.
    if (ScriptPort(port, false, master)) GetMasterServerInterface().SetMasterPort(master);
}
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::get_updateRate", int32_t, ()) { return GetMasterServerInterface().GetUpdateRate(); }
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::set_updateRate", void, (int32_t seconds)) { GetMasterServerInterface().SetUpdateRate(seconds); }
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::get_dedicatedServer", bool, ()) { return GetMasterServerInterface().GetDedicatedServer(); }
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::set_dedicatedServer", void, (bool dedicated)) {
    GetMasterServerInterface().SetDedicatedServer(dedicated);
}
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::RegisterHost", void, (ScriptString* gameType, ScriptString* gameName, ScriptString* comment)) {
    GetMasterServerInterface().RegisterHost(ScriptingStringToCpp(gameType), ScriptingStringToCpp(gameName), ScriptingStringToCpp(comment));
}
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::UnregisterHost", void, ()) { GetMasterServerInterface().UnregisterHost(); }
// Nothing is returned here; the script reads the hosts through PollHostList.
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::RequestHostList", void, (ScriptString* gameType)) {
    GetMasterServerInterface().QueryHostList(ScriptingStringToCpp(gameType));
}
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::ClearHostList", void, ()) { GetMasterServerInterface().ClearHostList(); }
// Builds a new managed array of HostData objects from the master-server interface's host list at
// each call. The list is only read, so polling again does not use it up.
ORVEX_INTERNAL_CALL("OrvexEngine.MasterServer::PollHostList", ScriptArray*, ()) {
    using namespace ORVEX_FILE_ID;
    ScriptClass* hostClass = GetCommonScriptingClasses().Class(kCommonHostData);
    if (hostClass == nullptr) return nullptr;
    const std::vector<const ScriptField*> fields = InstanceFields(*hostClass);
    // MakeHostData indexes up to kGUID, position 9, so a class with fewer than ten fields would be
    // read past the end of the vector. Further fields after those ten do no harm.
    if (fields.size() < kHostFields) return nullptr;
    const std::vector<MasterServerInterface::HostData>& hosts = GetMasterServerInterface().GetHostList();
    ScriptRef<ScriptArray> array = CreateScriptingArray(hostClass, int32_t(hosts.size()));
    // An array that could not be created skips the loop, and the script gets null.
    for (size_t i = 0; array && i < hosts.size(); ++i)
        SetScriptingArrayElement(array.Get(), int32_t(i), MakeHostData(*hostClass, fields, hosts[i]).Object());
    return array.Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_TestConnection", int32_t, (bool force, bool natTest)) {
    return GetNetworkManager().TestConnection(force, natTest);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_connectionTesterIP", ScriptString*, ()) {
    return ORVEX_FILE_ID::AddressText(GetNetworkManager().GetConnectionTesterAddress());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_connectionTesterIP", void, (ScriptString* host)) {
    // The setters for an outside service's address change one half of it: they copy the current
    // address, replace the host or the port, and store the whole. A value that is refused is
    // reported and nothing is stored.
    NetKit::Address address = GetNetworkManager().GetConnectionTesterAddress();
    if (ORVEX_FILE_ID::Resolve(host, address)) GetNetworkManager().SetConnectionTesterAddress(address);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_connectionTesterPort", int32_t, ()) { return GetNetworkManager().GetConnectionTesterAddress().port; }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_connectionTesterPort", void, (int32_t port)) {
    NetKit::Address address = GetNetworkManager().GetConnectionTesterAddress();
    // SetPort writes into the local copy, so the manager sees the new port only through the call
    // that follows it.
    if (ORVEX_FILE_ID::SetPort(address, port)) GetNetworkManager().SetConnectionTesterAddress(address);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_natFacilitatorIP", ScriptString*, ()) {
    return ORVEX_FILE_ID::AddressText(GetNetworkManager().GetFacilitatorAddress());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_natFacilitatorIP", void, (ScriptString* host)) {
    NetKit::Address address = GetNetworkManager().GetFacilitatorAddress();
    // The facilitator's address is handed over through PointFacilitatorAt, for a new host and a
    // new port alike.
    if (ORVEX_FILE_ID::Resolve(host, address)) GetNetworkManager().PointFacilitatorAt(address);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_natFacilitatorPort", int32_t, ()) { return GetNetworkManager().GetFacilitatorAddress().port; }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_natFacilitatorPort", void, (int32_t port)) {
    NetKit::Address address = GetNetworkManager().GetFacilitatorAddress();
    if (ORVEX_FILE_ID::SetPort(address, port)) GetNetworkManager().PointFacilitatorAt(address);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_useNat", bool, ()) { return GetNetworkManager().GetUseNat(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_useNat", void, (bool useNat)) { GetNetworkManager().SetUseNat(useNat); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_proxyIP", ScriptString*, ()) { return ORVEX_FILE_ID::AddressText(GetNetworkManager().GetProxyAddress()); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_proxyIP", void, (ScriptString* host)) {
    NetKit::Address address = GetNetworkManager().GetProxyAddress();
    // As with the other services, the proxy's port survives a change of host.
    if (ORVEX_FILE_ID::Resolve(host, address)) GetNetworkManager().SetProxyAddress(address);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_proxyPort", int32_t, ()) { return GetNetworkManager().GetProxyAddress().port; }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_proxyPort", void, (int32_t port)) {
    NetKit::Address address = GetNetworkManager().GetProxyAddress();
    if (ORVEX_FILE_ID::SetPort(address, port)) GetNetworkManager().SetProxyAddress(address);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_useProxy", bool, ()) { return GetNetworkManager().GetUseProxy(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::set_useProxy", void, (bool useProxy)) { GetNetworkManager().SetUseProxy(useProxy); }

// A host behind NAT is reached by its identifier text and internal addresses; any other directly.
ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_ConnectToHost", int32_t, (ScriptObject* host, ScriptString* password)) {
    using namespace ORVEX_FILE_ID;
    ScriptClass* hostClass = GetCommonScriptingClasses().Class(kCommonHostData);
    // A missing class gives an empty field list, so the size test below covers both that case and
    // a class with too few fields.
    const std::vector<const ScriptField*> fields = hostClass != nullptr ? InstanceFields(*hostClass) : std::vector<const ScriptField*>();
    if (host == nullptr || fields.size() < kHostFields) {
        ErrorString("Network.Connect needs a host of the host list.");
        // Each failure found in this function is reported and returns -3; any other result comes
        // from the manager's connect call.
        return -3;
    }
    std::vector<std::string> addresses;
    // A host object without an address array leaves the list empty. That stops a direct connection
    // below, but not one through NAT.
    if (ScriptRef<ScriptObject> array = LoadReferenceField(host, *fields[kIP])) {
        auto* list = static_cast<ScriptArray*>(array.Object());
        for (int32_t i = 0; i < GetScriptingArraySize(list); ++i)
            addresses.push_back(ScriptingStringToCpp(static_cast<ScriptString*>(list->GetReference(i).Object())));
    }
    uint16_t port = 0;
    // The port comes from a managed object that a script may have filled in, so it gets the same
    // range check as a port set directly.
    if (!ScriptPort(LoadValue<int32_t>(host, *fields[kPort]), false, port)) return -3;
    const std::string text = ScriptingStringToCpp(password);
    // An empty password is passed as null. Otherwise the pointer refers to the characters of text,
    // which must stay alive and unchanged until the connect call returns.
    const char* secret = text.empty() ? nullptr : text.c_str();
    NetworkManager& manager = GetNetworkManager();
    // Zero in the NAT field means a direct connection; any other value takes the route by
    // identifier.
    if (LoadValue<int32_t>(host, *fields[kNat]) == 0) {
        if (addresses.empty()) {
            ErrorString("Network.Connect: the host has no address.");
            return -3;
        }
        // Only the first address is tried on the direct route.
        return manager.Connect(addresses.front().c_str(), port, secret);
    }
    const std::string guid = LoadText(host, *fields[kGUID]);
    uint64_t target = 0;
    // The identifier is needed on the NAT route alone, so a host reached directly may have an
    // empty or unreadable one.
    if (!ParseIdentifier(guid, target)) {
        ErrorString("Network.Connect: the host's identifier '" + guid + "' is not a number.");
        return -3;
    }
    // All the addresses go along with the identifier here, where the direct route uses just one.
    return manager.ConnectThroughNat(target, addresses, port, secret);
}
