// The network session as scripts drive it: starting a server or connecting, the local player,
// instantiating and destroying across peers, view IDs and the buffered calls.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/NetworkViewID.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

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
};

}  // namespace OrvexEngine
