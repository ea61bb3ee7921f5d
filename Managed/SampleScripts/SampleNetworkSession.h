// Not in the sample data; tests place it in a level of their own with a networked crate (its
// transform observed), a networked ball (its body observed) and a network prefab. Its role
// ("server" or "client"), port and the proxy's port (0 for none) come from the preferences. The
// server starts, sends a buffered greeting, moves the crate and lets the ball roll, reports the
// client's spawn arriving, moving and going, and quits when the client leaves. The client joins
// (asking again while the server is not up yet), reports the greeting, the crate's and the ball's
// state, takes view IDs past its first batches, spawns the prefab, moves it and destroys it, then
// leaves and quits.
// With a master server's port in the preferences (on 127.0.0.1) the server registers as a host and
// the client joins the host it finds in the host list, asking again while the list lacks it.
// With a facilitator's port (on 127.0.0.1) both use NAT, and the server is listed as a NAT host.
// Each step is logged once.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/NetworkPlayer.h"

namespace SampleScripts {

class SampleNetworkSession final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleNetworkSession);
public:
    static constexpr int32_t kViewIDsToTake = 150;

    ScriptRef<OrvexEngine::GameObject> spawnPrefab;

    void Awake();
    void Start();
    void Update();
    void OnServerInitialized(OrvexEngine::NetworkPlayer player);
    void OnPlayerConnected(OrvexEngine::NetworkPlayer player);
    void OnPlayerDisconnected(OrvexEngine::NetworkPlayer player);
    void OnConnectedToServer();
    void OnFailedToConnect(int32_t error);
    void OnMasterServerEvent(int32_t event);
    void Greet(const ScriptRef<ScriptString>& text);

private:
    void Connect();
    void RequestHostList();
    void JoinListedHost();
    void ServerUpdate();
    void ReportClientSpawn();
    void ClientUpdate();
    void Report(const char* step, int32_t bit);

    bool server;
    int32_t port;
    int32_t reported;
    int32_t viewIDsTaken;
    int32_t framesSinceSpawn;
    int32_t connectAttempts;
    bool listed;
    int32_t hostListRequests;
    // When the host list was last asked for; -1 while none is awaited.
    float hostListRequestedAt;
    ScriptRef<OrvexEngine::GameObject> spawn;
};

}  // namespace SampleScripts
