/*
 * Plays either side of a small network session, server or client, chosen by stored preferences
 * that Awake reads. The server moves a crate, sets a ball rolling and sends a buffered greeting,
 * then watches for the client's spawned object. The client joins directly or through the master
 * server's host list, checks off what it receives, and then spawns, moves and destroys an object
 * of its own before leaving. Report records finished steps as bits in one field, and those bits
 * also decide when the next stage may begin. The client leaves first, and its departure makes the
 * server quit.
 */
#include "Managed/SampleScripts/SampleNetworkSession.h"

#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/MasterServer.h"
#include "Managed/OrvexEngine/Network.h"
#include "Managed/OrvexEngine/NetworkView.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Steps, one bit each, so that each is logged once.
enum Step : int32_t {
    // Each value must stay a separate power of two, because the steps are stored together in one
    // integer and tested with masks.
    kGreeted = 1, kCrateMoved = 2, kBallRolled = 4, kViewIDs = 8, kSpawned = 16, kDestroyed = 32, kSpawnArrived = 64, kSpawnGone = 128,
    kSpawnMoved = 256, kRegistered = 512, kListed = 1024
};
// The steps the client must have seen before it spawns anything: 1 + 2 + 4 + 8 = 15.
constexpr int32_t kClientSteps = kGreeted | kCrateMoved | kBallRolled | kViewIDs;
constexpr int32_t kFramesBeforeDestroy = 30;
// Over 30 frames this moves the spawn by 30 x 0.05 = 1.5, well past the 0.5 at which the server
// reports it as moved.
constexpr float kSpawnStep = 0.05f;
constexpr int32_t kFramesBeforeLeaving = 10;
constexpr int32_t kConnectAttempts = 5;
constexpr const char* kGameType = "OrvexNetworkSession";
constexpr const char* kGameName = "Network session";
// The server may not have registered yet (the list lacks it, or the master server does not know
// the game type and sends no list): the list is asked for again, a bounded number of times.
constexpr float kHostListRetrySeconds = 0.5f;
// With a wait of at least half a second after each request, 40 requests give the host some 20
// seconds to appear.
constexpr int32_t kHostListRequests = 40;
constexpr int32_t kHostListReceived = 4;
constexpr int32_t kHostRegistered = 3;

ScriptRef<GameObject> Find(const char* name) { return GameObject::Find(Text(name)); }

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

using namespace OrvexEngine;

// Logs a step the first time only, and leaves its bit set for the checks in ClientUpdate and
// ReportClientSpawn. Callers can therefore repeat the call every frame while a condition holds.
void SampleNetworkSession::Report(const char* step, int32_t bit) {
    if ((reported & bit) != 0) return;
    reported |= bit;
    print(ORVEX_FILE_ID::Text(std::string("SampleNetworkSession: ") + step));
}

void SampleNetworkSession::Awake() {
    using namespace ORVEX_FILE_ID;
    // Any role other than "server", a missing one included, makes this a client.
    server = ToUtf8(PlayerPrefs::GetString(Text("network.role"))) == "server";
    port = PlayerPrefs::GetInt(Text("network.port"));
    // A negative time means that no host list is awaited. The field's default of zero would not
    // do, since Update and OnMasterServerEvent take zero and above as a pending request.
    hostListRequestedAt = -1.0f;
    const int32_t masterPort = PlayerPrefs::GetInt(Text("network.masterPort"));
    // In each of these settings port 0 means the service is not used; without a master server the
    // client connects directly.
    listed = masterPort != 0;
    if (listed) {
        MasterServer::set_ipAddress(Text("127.0.0.1"));
        MasterServer::set_port(masterPort);
    }
    const int32_t facilitatorPort = PlayerPrefs::GetInt(Text("network.facilitatorPort"));
    if (facilitatorPort != 0) {
        Network::set_useNat(true);
        Network::set_natFacilitatorIP(Text("127.0.0.1"));
        Network::set_natFacilitatorPort(facilitatorPort);
    }
    const int32_t proxyPort = PlayerPrefs::GetInt(Text("network.proxyPort"));
    // Returns early, so set-up that does not concern the proxy belongs above this line.
    if (proxyPort == 0) return;
    Network::set_useProxy(true);
    Network::set_proxyIP(Text("127.0.0.1"));
    Network::set_proxyPort(proxyPort);
}

void SampleNetworkSession::Connect() {
    // A retry after a failed connection comes through here too, so in listed mode it asks for a
    // fresh list and uses up one of the bounded requests.
    if (listed) return RequestHostList();
    const int32_t result = Network::Connect(ORVEX_FILE_ID::Text("127.0.0.1"), port, ORVEX_FILE_ID::Text(""));
    print(ORVEX_FILE_ID::Text("SampleNetworkSession: connecting, " + std::to_string(result)));
}

void SampleNetworkSession::RequestHostList() {
    using namespace ORVEX_FILE_ID;
    if (++hostListRequests > kHostListRequests) {
        print(Text("SampleNetworkSession: the host never appeared in the host list"));
        Application::Quit();
        return;
    }
    if (hostListRequests == 1) print(Text("SampleNetworkSession: asking for the host list"));
    MasterServer::RequestHostList(Text(kGameType));
    // Starts the wait that Update measures. Real time is used, so the wait does not depend on the
    // game's time scale.
    hostListRequestedAt = Time::get_realtimeSinceStartup();
}

// Joins by what the list gives for the host: its addresses and port.
void SampleNetworkSession::JoinListedHost() {
    using namespace ORVEX_FILE_ID;
    ScriptRef<MasterServer::Hosts> hosts = MasterServer::PollHostList();
    // The list may be null. If no entry has the right name, the request time is left as it is and
    // Update asks again once the wait is over.
    for (int32_t i = 0; hosts && i < hosts->GetLength(); ++i) {
        ScriptRef<HostData> host = hosts->Get(i);
        if (ToUtf8(host->get_gameName()) != kGameName) continue;
        // Marks the request as answered before connecting; otherwise Update would keep asking, and
        // a further list event would start a second connection.
        hostListRequestedAt = -1.0f;
        Report(host->get_port() == port ? "found the host in the list on its port" : "found the host in the list on another port", kListed);
        if (host->get_useNat()) print(Text("SampleNetworkSession: the listed host uses NAT, identifier " + ToUtf8(host->get_guid())));
        print(Text("SampleNetworkSession: connecting, " + std::to_string(Network::Connect(host))));
        return;
    }
}

void SampleNetworkSession::OnMasterServerEvent(int32_t event) {
    using namespace ORVEX_FILE_ID;
    // The same callback serves both roles, so each reacts only to its own event. A list that
    // arrives when none is awaited is ignored.
    if (server && event == kHostRegistered) Report("registered with the master server", kRegistered);
    else if (!server && event == kHostListReceived && hostListRequestedAt >= 0.0f) JoinListedHost();
}

void SampleNetworkSession::Start() {
    using namespace ORVEX_FILE_ID;
    if (!server) {
        Connect();
        return;
    }
    const int32_t result = Network::InitializeServer(4, port);
    print(Text("SampleNetworkSession: server started, " + std::to_string(result)));
    // Comes after the server has been started, since it is the running server that is being
    // announced.
    if (listed) MasterServer::RegisterHost(Text(kGameType), Text(kGameName));
    // Sent before anyone joined: it reaches the client from the buffer.
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(1);
    args->Set(0, Text("hello from the buffer"));
    get_gameObject()->get_networkView()->RPC(Text("Greet"), RPCMode::AllBuffered, args);
    // The client looks for a speed above 2.5, so the ball may lose some of its 3.0 on the way and
    // still count as rolling.
    if (ScriptRef<GameObject> ball = Find("NetworkBall")) ball->get_rigidbody()->set_velocity(Vector3{3.0f, 0.0f, 0.0f});
}

void SampleNetworkSession::Greet(const ScriptRef<ScriptString>& text) {
    // The call goes to all, the sender included, so the server's own copy is left out here.
    if (!server) Report(("greeted: " + ToUtf8(text)).c_str(), ORVEX_FILE_ID::kGreeted);
}

// Behind the proxy: -2 once the relay is granted.
void SampleNetworkSession::OnServerInitialized(NetworkPlayer player) {
    print(ORVEX_FILE_ID::Text("SampleNetworkSession: server initialized, " + std::to_string(player.index)));
}

void SampleNetworkSession::OnPlayerConnected(NetworkPlayer player) {
    print(ORVEX_FILE_ID::Text("SampleNetworkSession: player " + std::to_string(player.index) + " connected"));
}

void SampleNetworkSession::OnPlayerDisconnected(NetworkPlayer player) {
    // The spawn's destruction may have arrived in the same network frame as the leaving.
    ReportClientSpawn();
    print(ORVEX_FILE_ID::Text("SampleNetworkSession: player " + std::to_string(player.index) + " left"));
    // The server serves a single client: the first departure closes the session and ends the run.
    Network::Disconnect(200);
    Application::Quit();
}

void SampleNetworkSession::OnConnectedToServer() { print(ORVEX_FILE_ID::Text("SampleNetworkSession: connected to the server")); }

// Failures are counted before the test, so the fifth one quits: the first attempt plus four
// retries.
void SampleNetworkSession::OnFailedToConnect(int32_t error) {
    print(ORVEX_FILE_ID::Text("SampleNetworkSession: failed to connect, " + std::to_string(error)));
    // The server's process may not listen yet.
    if (++connectAttempts < ORVEX_FILE_ID::kConnectAttempts) Connect();
    else Application::Quit();
}

void SampleNetworkSession::Update() {
    // The order matters: a connected client no longer looks at the host list. While a connection
    // is being made the request time is negative, so none of the branches runs.
    if (server) ServerUpdate();
    else if (Network::get_isClient()) ClientUpdate();
    else if (hostListRequestedAt >= 0.0f && Time::get_realtimeSinceStartup() - hostListRequestedAt > ORVEX_FILE_ID::kHostListRetrySeconds)
        RequestHostList();
}

void SampleNetworkSession::ServerUpdate() {
    using namespace ORVEX_FILE_ID;
    if (ScriptRef<GameObject> crate = Find("NetworkCrate")) {
        ScriptRef<Transform> transform = crate->get_transform();
        Vector3 position = transform->get_position();
        // The client reports the crate once x exceeds 0.5; starting from 0 that takes about 11
        // frames.
        position.x += 0.05f;
        transform->set_position(position);
    }
    ReportClientSpawn();
}

void SampleNetworkSession::ReportClientSpawn() {
    using namespace ORVEX_FILE_ID;
    // Instances carry the prefab's name with "(Clone)" added, so the prefab must be named
    // NetworkSpawn for this search to find it.
    ScriptRef<GameObject> spawned = Find("NetworkSpawn(Clone)");
    if (spawned) {
        Report("the client's spawn arrived", kSpawnArrived);
        if (spawned->get_transform()->get_position().x > 0.5f) Report("the client's spawn moved", kSpawnMoved);
    } else if ((reported & kSpawnArrived) != 0) {
        // Absence counts as destruction only after the spawn has been seen; before that it has
        // simply not arrived.
        Report("the client's spawn was destroyed", kSpawnGone);
    }
}

void SampleNetworkSession::ClientUpdate() {
    using namespace ORVEX_FILE_ID;
    ScriptRef<GameObject> crate = Find("NetworkCrate");
    if (crate && crate->get_transform()->get_position().x > 0.5f) Report("the crate moved", kCrateMoved);
    ScriptRef<GameObject> ball = Find("NetworkBall");
    if (ball && ball->get_rigidbody()->get_velocity().x > 2.5f) Report("the ball rolls", kBallRolled);
    // A few per frame: the batches that run out are refilled from the server meanwhile.
    for (int i = 0; i < 10 && viewIDsTaken < kViewIDsToTake; ++i) {
        // An ID of 0 means that none is available now; the loop stops and goes on in the next
        // frame. At ten per frame, 150 IDs take at least 15 frames.
        if (Network::AllocateViewID().m_ID == 0) break;
        if (++viewIDsTaken == kViewIDsToTake) Report("took 150 view IDs", kViewIDs);
    }
    if ((reported & kClientSteps) != kClientSteps) return;
    // The bit is set only when an object came back, so a spawn that gave nothing is tried again in
    // the next frame. The return leaves the first movement to the following frame.
    if ((reported & kSpawned) == 0) {
        spawn = ScriptRef<GameObject>::FromObject(
            Network::Instantiate(spawnPrefab, Vector3{0.0f, 2.0f, 0.0f}, Quaternion::get_identity(), 0).Object());
        if (spawn) Report("spawned the prefab", kSpawned);
        return;
    }
    // The client owns the spawn: its state goes to the server.
    if (spawn && framesSinceSpawn < kFramesBeforeDestroy) {
        ScriptRef<Transform> transform = spawn->get_transform();
        Vector3 position = transform->get_position();
        position.x += kSpawnStep;
        transform->set_position(position);
    }
    // The equality test makes this happen once, while the counter goes on rising to time the
    // departure.
    if (++framesSinceSpawn == kFramesBeforeDestroy && spawn) {
        Network::Destroy(spawn->get_networkView()->get_viewID());
        Report("destroyed the spawn", kDestroyed);
    }
    // Reached at 30 + 10 = 40, so ten frames lie between destroying the spawn and disconnecting,
    // in which the server can receive the destruction.
    if (framesSinceSpawn == kFramesBeforeDestroy + kFramesBeforeLeaving) {
        print(Text("SampleNetworkSession: leaving"));
        Network::Disconnect(200);
        Application::Quit();
    }
}

}  // namespace SampleScripts

// Only spawnPrefab is registered as a serialized field, so the level data supplies it and the rest
// is run-time state. The RPC attribute must stay directly after Greet's registration, as it marks
// that method as callable over the network.
ORVEX_REGISTER(SampleScripts::SampleNetworkSession, SampleScripts::kSampleScriptsImage, "", "SampleNetworkSession") {
    c.field(ORVEX_FIELD(Public, spawnPrefab))
     .nonSerialized(ORVEX_FIELD(Private, server)).nonSerialized(ORVEX_FIELD(Private, port))
     .nonSerialized(ORVEX_FIELD(Private, reported)).nonSerialized(ORVEX_FIELD(Private, viewIDsTaken))
     .nonSerialized(ORVEX_FIELD(Private, framesSinceSpawn)).nonSerialized(ORVEX_FIELD(Private, connectAttempts)).nonSerialized(ORVEX_FIELD(Private, spawn))
     .nonSerialized(ORVEX_FIELD(Private, listed)).nonSerialized(ORVEX_FIELD(Private, hostListRequests)).nonSerialized(ORVEX_FIELD(Private, hostListRequestedAt))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnServerInitialized), {"player"}).method(ORVEX_METHOD(Public, OnPlayerConnected), {"player"}).method(ORVEX_METHOD(Public, OnPlayerDisconnected), {"player"})
     .method(ORVEX_METHOD(Public, OnConnectedToServer)).method(ORVEX_METHOD(Public, OnFailedToConnect), {"error"})
     .method(ORVEX_METHOD(Public, OnMasterServerEvent), {"event"})
     .method(ORVEX_METHOD(Public, Greet), {"text"}).methodAttribute<OrvexEngine::RPC>();
}
