// The network session as scripts drive it: starting a server or connecting, the local player,
// instantiating and destroying across peers, view IDs and the buffered calls.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/HostData.h"
#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/NetworkViewID.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

enum class ConnectionTesterStatus : int32_t {
    Error = -2,
    Undetermined = -1,
    PublicIPIsConnectable = 2,
    PublicIPPortBlocked = 3,
    LimitedNATPunchthroughPortRestricted = 5,
    LimitedNATPunchthroughSymmetric = 6,
    NATpunchthroughFullCone = 7,
    NATpunchthroughAddressRestrictedCone = 8,
};

class Network final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Network);
public:
    static NetworkPlayer get_player();
    static int32_t Internal_GetPlayer();
    // 0 on success, else the connection error's code.
    static int32_t InitializeServer(int32_t connections, int32_t listenPort);
    static int32_t Connect(const ScriptRef<ScriptString>& IP, int32_t remotePort, const ScriptRef<ScriptString>& password);
    static void Disconnect(int32_t timeout);
    static bool get_isServer();
    static bool get_isClient();
    // A prefab game object or one of its components, cloned on every peer.
    static ScriptRef<Object> Instantiate(const ScriptRef<Object>& prefab, Vector3 position, Quaternion rotation, int32_t group);
    static void Destroy(NetworkViewID viewID);
    static NetworkViewID AllocateViewID();
    // Buffered calls: of a player, of a view, or of a player in one group.
    static void RemoveRPCs(NetworkPlayer player);
    static void RemoveRPCs(NetworkViewID viewID);
    static void RemoveRPCs(NetworkPlayer player, int32_t group);
    static void SetLevelPrefix(int32_t prefix);

    // Whether this peer can be reached from outside and the NAT it sits behind, against the
    // connection tester: the status so far (-1 while the test runs); a forced test starts anew.
    static ConnectionTesterStatus TestConnection();
    static ConnectionTesterStatus TestConnection(bool forceTest);
    static ConnectionTesterStatus TestConnectionNAT();
    static ConnectionTesterStatus TestConnectionNAT(bool forceTest);
    static ConnectionTesterStatus Internal_TestConnection(bool forceTest, bool natTest);
    static ScriptRef<ScriptString> get_connectionTesterIP();
    static void set_connectionTesterIP(const ScriptRef<ScriptString>& value);
    static int32_t get_connectionTesterPort();
    static void set_connectionTesterPort(int32_t value);
    static ScriptRef<ScriptString> get_natFacilitatorIP();
    static void set_natFacilitatorIP(const ScriptRef<ScriptString>& value);
    static int32_t get_natFacilitatorPort();
    static void set_natFacilitatorPort(int32_t value);
    static bool get_useNat();
    static void set_useNat(bool value);
    static ScriptRef<ScriptString> get_proxyIP();
    static void set_proxyIP(const ScriptRef<ScriptString>& value);
    static int32_t get_proxyPort();
    static void set_proxyPort(int32_t value);
    static bool get_useProxy();
    static void set_useProxy(bool value);
    // A host of the host list: behind NAT by its identifier and internal addresses, else directly.
    static int32_t Connect(const ScriptRef<HostData>& hosts, const ScriptRef<ScriptString>& password);
    static int32_t Connect(const ScriptRef<HostData>& hosts);
};

}  // namespace OrvexEngine
