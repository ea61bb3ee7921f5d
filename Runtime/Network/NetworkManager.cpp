#include "Runtime/Network/NetworkManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkView.h"

namespace { namespace ORVEX_FILE_ID {

void SendToEveryone(MessageIdentifier& message, MessageData data) { SendMessageToEveryone(message, data); }

constexpr NetKit::Priority kHigh = NetKit::Priority::kHigh;
constexpr NetKit::Reliability kOrdered = NetKit::Reliability::kReliableOrdered;
// The master server, the NAT facilitator, the proxy and the connection tester reaching back.
constexpr int kServiceConnections = 4;

}}  // namespace ::ORVEX_FILE_ID

NetworkManager::NetworkManager(MemoryLabel label, NetKit::PeerSettings settings) : GlobalGameManager(label), m_Peer(std::make_unique<NetKit::Peer>(std::move(settings))) {
    m_Peer->SetOccasionalPing(true);
    RegisterInternalCalls();
    SetCallInvoker({});
    // Not through the master server: it would ask for the manager under construction.
    ResetSession(0, true);
}

NetworkManager::~NetworkManager() {
    DetachNatPlugin();
    StopPingThread();
}

PingTimePtr NetworkManager::Ping(const std::string& address) {
    m_PingQueue.push_back(std::make_shared<PingTime>(address));
    return m_PingQueue.back();
}

void NetworkManager::StartQueuedPing() {
    if (m_PingQueue.empty() || m_PingBusy->load()) return;
    if (m_PingThread.joinable()) m_PingThread.join();
    PingTimePtr ping = m_PingQueue.front();
    m_PingQueue.erase(m_PingQueue.begin());
    m_PingBusy->store(true);
    m_PingThread = std::thread([ping, busy = m_PingBusy] {
        ping->Run();
        busy->store(false);
    });
}

void NetworkManager::StopPingThread() {
    if (m_PingThread.joinable()) m_PingThread.join();
    m_PingQueue.clear();
}

void NetworkManager::NetworkUpdate() {
    TimeManager* time = GetTimeManagerPtr();
    NetworkUpdate(time != nullptr ? time->GetRealtimeSinceStartup() : 0.0);
}

void NetworkManager::NetworkUpdate(double realtime) {
    m_Packet = nullptr;
    m_Realtime = realtime;
    NetKit::PacketPtr packet = m_MessageQueueRunning ? m_Peer->ReceiveLeavingCalls() : nullptr;
    StartQueuedPing();
    while (packet) {
        m_Packet = packet.get();
        MasterServerInterface* master = GetMasterServerInterfacePtr();
        if (master != nullptr && master->IsMasterServer(packet->sender)) master->HandlePacket(*packet);
        else if (!packet->data.empty()) Dispatch(*packet);
        m_Packet = nullptr;
        if (!m_MessageQueueRunning) break;
        packet = m_Peer->ReceiveLeavingCalls();
    }
    // After the frame's packets: an internal address's answer, or the tester's reach-back, that came
    // while the frames stood still (the app away, a long load) is taken before the wait for it is given up.
    CheckInternalConnect();
    if (m_ConnectionTester) m_TesterStatus = m_ConnectionTester->Update(realtime);
    if (!m_Peer->IsActive()) return;
    if (realtime > m_LastSendTime + 1.0 / double(m_SendRate) && !m_Players.empty()) {
        SendState();
        m_LastSendTime = realtime;
    }
    NetKit::SleepMs(0);
}

void NetworkManager::SendState() {
    const NetKit::Address own = GetOwnAddress();
    // By instance ID: the scripts that write a view's state may destroy views, or switch them or
    // their synchronisation off, which takes them off the synchronised list.
    std::vector<int> views;
    for (const NetworkView* view : m_SyncedViews) views.push_back(view->GetInstanceID());
    for (const int id : views) {
        auto* view = dynamic_cast<NetworkView*>(Object::IDToPointer(id));
        if (view == nullptr || !SendsState(*view)) continue;
        const int group = view->GetGroup();
        if (group < 0 || group >= 32 || (m_SendGroups >> group & 1u) == 0) continue;
        if (IsClient() && view->GetOwnerAddress() == own) SendViewState(*view, m_ServerAddress, false);
        else if (IsServer()) SendViewState(*view, view->GetOwnerAddress(), true);
    }
}

void NetworkManager::ReplacePeer(NetKit::PeerSettings settings) {
    if (m_PeerType != kDisconnected) return;
    DetachNatPlugin();
    m_Peer = std::make_unique<NetKit::Peer>(std::move(settings));
    m_Peer->SetOccasionalPing(true);
    RegisterInternalCalls();
    const std::vector<std::string> names = std::move(m_RemoteCallNames);
    for (const std::string& name : names) RegisterRemoteCall(name);
}

void NetworkManager::AddLoadedView(NetworkView& view) { m_LoadedViews.push_back(&view); }

void NetworkManager::RemoveView(NetworkView& view) {
    UnlinkView(view);
    std::erase(m_LoadedViews, &view);
}

void NetworkManager::LinkView(NetworkView& view) {
    UnlinkView(view);
    (view.GetStateSynchronization() != NetworkView::kSyncOff ? m_SyncedViews : m_UnsyncedViews).push_back(&view);
}

void NetworkManager::UnlinkView(NetworkView& view) {
    std::erase(m_SyncedViews, &view);
    std::erase(m_UnsyncedViews, &view);
}

NetworkView* NetworkManager::FindView(const NetworkViewID& viewID) const { return FindView(viewID, false); }

// A view switched off (its game object hidden, as a fallen player's figure is) is still the one its
// destroy is for: kept, it stayed here for good, and a server passed the destroy on to nobody.
NetworkView* NetworkManager::FindViewToDestroy(const NetworkViewID& viewID) const { return FindView(viewID, true); }

NetworkView* NetworkManager::FindView(const NetworkViewID& viewID, bool orSwitchedOff) const {
    // The all-zero ID is unassigned: each peer's views without an ID are its own, none is another's.
    if (!viewID.IsZero()) {
        for (const std::vector<NetworkView*>* list : {&m_SyncedViews, &m_UnsyncedViews})
            for (NetworkView* view : *list)
                if (view->GetViewID() == viewID) return view;
        // A prefab's view is no view of the scene.
        if (orSwitchedOff)
            for (NetworkView* view : m_LoadedViews)
                if (view->GetViewID() == viewID && !view->IsPersistent() && view->GetGameObjectPtr() != nullptr) return view;
    }
    NET_ERROR("View ID %s not found during lookup. Strange behaviour may occur", viewID.ToString().c_str());
    return nullptr;
}

bool NetworkManager::IsViewIDLoaded(const NetworkViewID& viewID) const {
    return std::any_of(m_LoadedViews.begin(), m_LoadedViews.end(), [&](const NetworkView* view) { return view->GetViewID() == viewID; });
}

bool NetworkManager::IsViewIDUsedByAnother(const NetworkView& view) const {
    for (const std::vector<NetworkView*>* list : {&m_SyncedViews, &m_UnsyncedViews})
        for (const NetworkView* other : *list)
            if (other != &view && other->GetViewID() == view.GetViewID()) return true;
    return false;
}

NetworkViewID NetworkManager::GetNextFreeSceneViewID() const {
    uint32_t largest = 0;
    for (const NetworkView* view : m_LoadedViews)
        if (view->GetViewID().IsSceneID()) largest = std::max(largest, view->GetViewID().id);
    return NetworkViewID::Scene(0, largest + 1);
}

int NetworkManager::GetPlayerIndexOf(int playerID) const {
    for (const Player& player : m_Players)
        if (player.playerID == playerID) return player.playerIndex;
    return -1;
}

void NetworkManager::ApplicationQuit() {
    Disconnect(100, true);
    m_MinimumAllocatableViewIDs = 100;
    DetachNatPlugin();
    m_FacilitatorAddress = NetKit::Address{0xFFFFFFFFu, 50005};
    m_ConnectionTesterAddress = NetKit::Address{0xFFFFFFFFu, 10737};
    m_ConnectionTester.reset();
    m_TesterStatus = -1;
    m_MaxConnections = 0;
    StopPingThread();
    m_ProxyAddress = NetKit::Address{0xFFFFFFFFu, 10746};
    m_UseProxy = false;
    m_ProxyPassword.clear();
}

int NetworkManager::InitializeServer(int connections, uint16_t port, const char* bindHost) {
    // Refused before the running session is let go: a refusal ends nothing.
    if (connections < 1) {
        NET_ERROR("Network.InitializeServer needs room for at least one connection; %d was given.", connections);
        return -1;
    }
    // A session that ends and is being told to the scripts is let go whole before a new one begins.
    if (m_Peer->IsActive() || m_TellingDisconnect) Disconnect(0, true);
    ++m_SessionsBegun;
    // The connections to the master server, the facilitator, the proxy and the tester are the server's own: the
    // players keep every place they were given, and the incoming limit keeps them to it.
    const int total = int(std::min<int64_t>(int64_t(connections) + ORVEX_FILE_ID::kServiceConnections, INT32_MAX));
    if (!m_Peer->Startup(total, port, 0, bindHost)) {
        NET_ERROR("Failed to initialize network interface. Is the listen port already in use?");
        return -1;
    }
    m_Peer->SetMaximumIncomingConnections(connections);
    m_MaxConnections = connections;
    m_PeerType = kServer;
    m_PlayerID = 0;
    m_SendGroups = ~0u;
    // Its own size, not one a server this engine joined before handed out.
    m_Allocator.Initialize(ViewIDAllocator::kDefaultBatchSize, uint32_t(m_MinimumAllocatableViewIDs), 0, 0);
    // A server behind NAT waits at the facilitator for punch-through; one behind the proxy asks it for a relay.
    if (m_UseNat) {
        AttachNatPlugin();
        ConnectToFacilitator();
    }
    if (m_UseProxy) {
        if (!ConnectToProxy())
            NET_ERROR("Failed to connect to proxy server at %s\n", m_ProxyAddress.ToString().c_str());
    }
    const uint32_t batches = NetworkMessages::BatchCountFor(m_MinimumAllocatableViewIDs, m_Allocator.GetBatchSize());
    // The server answers owners from its batch table, so its own batches are only recorded there.
    for (uint32_t i = 0; i < batches; ++i) m_Allocator.AddAvailableBatch(m_Allocator.AllocateBatch(0));
    NET_LOG("Running as server. Player ID is 0.");
    return 0;
}

bool NetworkManager::BeginClientSession() {
    // A session that ends and is being told to the scripts is let go whole before a new one begins.
    if (m_TellingDisconnect) Disconnect(0, true);
    if (m_PeerType != kDisconnected) {
        NET_ERROR("Network.Connect refused: this peer is already running as a %s. Disconnect first.", IsServer() ? "server" : "client");
        return false;
    }
    // A new connect supersedes the wait for a NAT host's internal addresses and the punch-through
    // under way: the old target answering would take the new session to it.
    m_PendingInternalConnect = false;
    CancelPunchthrough();
    EndNatConnect();
    // And the join under way: its server's client init would take the new session there.
    // A connect still unanswered is closed once accepted, and its failure tells the scripts nothing.
    if (m_JoiningAddress.IsAssigned() && m_Peer->IsConnected(m_JoiningAddress))
        m_Peer->CloseConnection(m_JoiningAddress, true, 0, NetKit::Priority::kLow);
    m_JoiningAddress = NetKit::Address::Unassigned();
    m_ServerAddress = NetKit::Address::Unassigned();
    // A path punched through NAT is joined directly; a connect chooses its own way.
    m_ServerThroughProxy = false;
    ++m_SessionsBegun;
    return true;
}

int NetworkManager::Connect(const char* ip, uint16_t port, const char* password, const char* bindHost) {
    if (!BeginClientSession()) return -3;
    // Room for the server and for the connection tester reaching back.
    if (!m_Peer->IsActive() && !m_Peer->Startup(2, 0, 0, bindHost)) {
        NET_ERROR("Failed to initialize network interface. Is the listen port already in use?");
        return -3;
    }
    return ConnectToServer(ip, port, password);
}

int NetworkManager::ConnectToServer(const char* ip, uint16_t port, const char* password) {
    DetachNatPlugin();
    const char* text = password != nullptr ? password : "";
    m_ServerThroughProxy = m_UseProxy;
    if (m_ServerThroughProxy) {
        // The proxy is told the server's address: without one it would be sent none, or the last one.
        NetKit::Address server;
        if (!NetKit::ResolveHostName(ip, port, server)) {
            NET_ERROR("Failed to connect: the server's address '%s' could not be resolved.", ip != nullptr ? ip : "");
            return -3;
        }
        if (!ConnectToProxy()) {
            NET_ERROR("Failed to connect to proxy server at %s\n", m_ProxyAddress.ToString().c_str());
            return -2;
        }
        NET_LOG("Sent connect request to proxy at %s\n", m_ProxyAddress.ToString().c_str());
        m_JoiningAddress = m_ProxyAddress;
        m_ServerAddress = server;
        if (*text != '\0') m_ServerPassword = text;
    } else {
        if (!m_Peer->Connect(ip, port, text, int(std::strlen(text)))) {
            NET_ERROR("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
            return -3;
        }
        NetKit::ResolveHostName(ip, port, m_JoiningAddress);
        m_ServerPassword = text;
    }
    NET_LOG("Running as client. No player ID set yet.");
    return 0;
}

void NetworkManager::Disconnect(int blockMs, bool reset) {
    if (MasterServerInterface* master = GetMasterServerInterfacePtr()) master->EndSession();
    ResetSession(blockMs, reset);
}

void NetworkManager::ResetSession(int blockMs, bool reset) {
    m_Peer->Shutdown(blockMs, 0, NetKit::Priority::kLow);
    if ((m_PeerType == kServer || m_PeerType == kClient) && !TellDisconnected(NetKit::kMessageDisconnection)) return;
    if (reset) m_Peer->SetIncomingPassword(nullptr, 0);
    m_Players.clear();
    m_PeerType = kDisconnected;
    m_MessageQueueRunning = true;
    m_SendGroups = 0;
    m_LevelPrefix = 0;
    m_ServerAddress = NetKit::Address::Unassigned();
    m_JoiningAddress = NetKit::Address::Unassigned();
    m_ServerPassword.clear();
    m_PlayerID = -1;
    m_LastPlayerID = 0;
    m_LastSendTime = -1.0;
    m_PendingInternalConnect = false;
    CancelPunchthrough();
    EndNatConnect();
    m_UsedPlayerIndices.Resize(0, false);
    m_CallBuffer.clear();
    for (NetworkView* view : m_LoadedViews) {
        view->ClearInitialStates();
        view->ClearOwnerAddress();
    }
}

void NetworkManager::Dispatch(const NetKit::Packet& packet) {
    const uint8_t number = NetworkMessages::MessageNumber(packet.Data(), packet.Length());
    const std::string sender = packet.sender.ToString();
    // Only the kit tells of connections: a peer claiming to could drop itself from the players
    // while connected, redirect a client or fail a connect. The proxy passes on the server's
    // refusal of a proxied join as the kit's wrong-password or no-free-connections outcome.
    const bool passedOn = (number == NetKit::kMessageWrongPassword || number == NetKit::kMessageNoFreeIncomingConnections) && IsRelayedRefusal(packet);
    if (packet.fromPeer && NetworkMessages::IsKitReport(number) && !passedOn) {
        NET_ERROR("Message %d from %s is the networking kit's own report; refused.", int(number), sender.c_str());
        return;
    }
    switch (number) {
        case NetKit::kMessageConnectedPing: break;
        case NetKit::kMessageRemoteCall: {
            const std::string error = m_Peer->HandleRemoteCall(packet.Data(), packet.Length(), packet.sender);
            if (!error.empty()) NET_ERROR("%s", error.c_str());
            break;
        }
        case NetKit::kMessageConnectionAccepted:
            if (packet.sender == m_FacilitatorAddress) FacilitatorAccepted(packet);
            else if (IsServer() && packet.sender == m_ProxyAddress) ProxyAccepted(packet);
            else ConnectionAccepted(packet);
            break;
        case NetKit::kMessageConnectionAttemptFailed:
            NET_ERROR("The connection request to %s failed. Are you sure the server can be connected to?", sender.c_str());
            ConnectFailed(packet, number);
            break;
        case NetKit::kMessageAlreadyConnected:
            NET_ERROR("Failed to connect to %s because this system is already connected. This can occur when the network connection "
                      "is disconnected too quickly for the remote system to receive the disconnect notification, for example when "
                      "using Network.Disconnect(0).",
                      sender.c_str());
            ConnectFailed(packet, number);
            break;
        case NetKit::kMessageNewIncomingConnection:
            if (m_ConnectionTester && packet.sender == m_ConnectionTester->GetAddress()) {
                // The tester came in as a guest, past the password: it has told what it came to tell.
                m_Peer->CloseConnection(packet.sender, true, 0, NetKit::Priority::kLow);
                m_ConnectionTester->ReachedFromOutside();
                m_TesterStatus = m_ConnectionTester->GetStatus();
            } else if (IsServer()) {
                NET_LOG("New connection established (%s)", sender.c_str());
            } else {
                m_Peer->CloseConnection(packet.sender, true, 0, NetKit::Priority::kLow);
                NET_ERROR("New incoming connection but not a server.");
            }
            break;
        case NetKit::kMessageNoFreeIncomingConnections:
            NET_ERROR("The system we attempted to connect to is not accepting new connections.");
            if (passedOn) EndRelayedJoin();
            ConnectFailed(packet, number, passedOn);
            break;
        case NetKit::kMessageDisconnection:
        case NetKit::kMessageConnectionLost:
            if (!ServiceConnectionEnded(packet, number)) ConnectionLost(packet, number);
            break;
        case NetworkMessages::kPublicKeyMismatch:
            NET_ERROR("We preset an RSA public key which does not match what the system we connected to is using.");
            ConnectFailed(packet, number);
            break;
        case NetKit::kMessageBanned:
            NET_ERROR("We are banned from the system we attempted to connect to.");
            ConnectFailed(packet, number);
            break;
        case NetKit::kMessageWrongPassword:
            if (packet.sender == m_ProxyAddress && !passedOn)
                NET_ERROR("The proxy server is using a password and has refused our connection because we did not set it correctly.");
            else
                NET_ERROR("The remote system is using a password and has refused our connection because we did not set the correct password.");
            if (passedOn) EndRelayedJoin();
            ConnectFailed(packet, number, passedOn);
            break;
        case NetKit::kMessageTampered: NET_ERROR("A packet has been tampered with in transit."); break;
        case NetKit::kMessagePong:
            NET_REPORT_LOG("Received pong from %s", sender.c_str());
            ReceivePong(packet);
            break;
        case NetworkMessages::kStateUpdate:
        case NetworkMessages::kInitialState: ReceiveState(packet); break;
        case NetworkMessages::kClientInit: ClientInit(packet); break;
        case NetworkMessages::kRemoveCalls: ReceiveRemoveCalls(packet); break;
        case NetworkMessages::kJoinRequest: JoinRequest(packet); break;
        case NetworkMessages::kNatTargetNotConnected:
        case NetworkMessages::kNatTargetConnectionLost:
        case NetworkMessages::kNatPunchthroughFailed:
        case NetworkMessages::kNatPunchthroughSucceeded: ReceiveNatMessage(packet, number); break;
        case NetworkMessages::kRelayed: ReceiveRelayed(packet); break;
        case NetworkMessages::kProxyInit: ReceiveProxyInit(packet); break;
        default: NET_ERROR("Unhandled message %d from %s", int(packet.data[0]), sender.c_str()); break;
    }
}

bool NetworkManager::IsRelayedRefusal(const NetKit::Packet& packet) const {
    // While a join through the proxy stands, a refusal the proxy sends over its connection is the
    // server's, passed on. The proxy may have closed that connection right behind it.
    return packet.fromPeer && m_ServerThroughProxy && m_PeerType == kDisconnected && m_JoiningAddress.IsAssigned() &&
           packet.sender == m_JoiningAddress;
}

void NetworkManager::EndRelayedJoin() {
    m_Peer->CloseConnection(m_JoiningAddress, true);
    // The refusal ended the join: the end of the proxy's connection after it tells nothing more,
    // and no client init may start a session on the connection just closed.
    m_JoiningAddress = NetKit::Address::Unassigned();
    m_ServerAddress = NetKit::Address::Unassigned();
}

void NetworkManager::ConnectFailed(const NetKit::Packet& packet, uint8_t number, bool passedOn) {
    // The facilitator cannot be reached: the NAT connect it was for ends before the scripts hear of it.
    const bool natConnect = packet.sender == m_FacilitatorAddress && m_ScriptUseNat;
    if (packet.sender == m_FacilitatorAddress) EndNatConnect();
    // A connect that a later one replaced has no scripts waiting for it: the new one is under way.
    if (!IsServer() && !passedOn && !natConnect && packet.sender != m_JoiningAddress) {
        NET_LOG("The connect to %s, replaced by a later one, failed.", packet.sender.ToString().c_str());
        return;
    }
    FailedToConnect(number);
}

void NetworkManager::FailedToConnect(int code) { ORVEX_FILE_ID::SendToEveryone(kMsgOnFailedToConnect, MessageData::Int(code)); }

bool NetworkManager::JoinEnded(const NetKit::Address& sender) {
    if (m_PeerType != kDisconnected || !m_JoiningAddress.IsAssigned() || sender != m_JoiningAddress) return false;
    NET_ERROR("The connection to %s ended before the server let this peer join.", sender.ToString().c_str());
    m_JoiningAddress = NetKit::Address::Unassigned();
    // No client init may start a session from here on: the join is over.
    m_ServerAddress = NetKit::Address::Unassigned();
    FailedToConnect(NetKit::kMessageConnectionAttemptFailed);
    return true;
}

void NetworkManager::ConnectionAccepted(const NetKit::Packet& packet) {
    // An earlier connect that this peer moved on from, or one to itself: joining there too would
    // leave this peer a player of a server it is not a client of.
    if (m_PeerType != kDisconnected || packet.sender != m_JoiningAddress) {
        NET_ERROR("Connection to %s accepted, but it is not the server this peer is joining; closed.", packet.sender.ToString().c_str());
        m_Peer->CloseConnection(packet.sender, true, 0, NetKit::Priority::kLow);
        return;
    }
    NetKit::BitStream join;
    if (m_ServerThroughProxy) {
        NetworkMessages::WriteProxiedJoinRequest(join, m_ServerAddress, m_ServerPassword, m_UseNat);
        NET_LOG("Sending init req. to %s, relayed through proxy", m_ServerAddress.ToString().c_str());
    } else {
        m_ServerAddress = packet.sender;
        NetworkMessages::WriteJoinRequest(join);
    }
    if (!m_Peer->Send(join, ORVEX_FILE_ID::kHigh, ORVEX_FILE_ID::kOrdered, 0, packet.sender, false))
        NET_ERROR("Failed to send client init to server.");
    NET_LOG("Connected to %s\n", packet.sender.ToString().c_str());
}

int NetworkManager::TakePlayerIndex() {
    uint32_t index = 0;
    while (m_UsedPlayerIndices.Test(index)) ++index;
    if (index >= m_UsedPlayerIndices.Size()) m_UsedPlayerIndices.Resize(index + 1, false);
    m_UsedPlayerIndices.Set(index, true);
    // A player taking over a freed index gets every view's initial state again.
    for (NetworkView* view : m_LoadedViews) {
        view->SetInitialState(int(index), false);
        view->SetScope(int(index), true);
    }
    return int(index);
}

void NetworkManager::JoinRequest(const NetKit::Packet& packet, const NetKit::Address* origin) {
    if (!IsServer()) {
        NET_ERROR("Join request from %s but not a server.", packet.sender.ToString().c_str());
        return;
    }
    const NetKit::Address& joining = origin != nullptr ? *origin : packet.sender;
    // A system joins once: a repeated request would register a second player for one connection.
    if (FindPlayer(joining) != nullptr) {
        NET_ERROR("Ignoring a second join request from %s, which is already a player.", joining.ToString().c_str());
        return;
    }
    uint32_t version = 0;
    std::string password;
    if (!NetworkMessages::ReadJoinRequest(packet.Data(), packet.Length(), version, origin != nullptr ? &password : nullptr)) {
        NET_ERROR("Malformed join request from %s refused.", packet.sender.ToString().c_str());
        return;
    }
    // A direct join passed the password check when its connection was made; a relayed one has
    // only the proxy's connection behind it.
    if (origin != nullptr && !ProxiedJoinAllowed(password)) {
        RefuseProxiedJoin(joining, NetKit::kMessageWrongPassword);
        return;
    }
    // The kit holds direct joins to the server's connections; a relayed one takes no connection
    // of the kit's, so the seats are counted here, a direct system's whose join is still to come with them.
    if (origin != nullptr && ProxiedPlayerCount() + m_Peer->GetIncomingConnectionCount() >= m_MaxConnections) {
        RefuseProxiedJoin(joining, NetKit::kMessageNoFreeIncomingConnections);
        return;
    }
    const int playerID = ++m_LastPlayerID;
    NET_TRACE("Network protocol version %d connected", int(version));
    Player player;
    player.playerID = playerID;
    player.playerIndex = TakePlayerIndex();
    player.address = joining;
    player.proxied = origin != nullptr;
    if (player.proxied) player.relay = m_ProxyAddress;
    player.identifier = std::to_string(packet.senderId);
    if (player.proxied) NET_LOG("Registering new proxied client %s", joining.ToString().c_str());
    m_Players.push_back(player);
    HoldIncomingToFreeSeats();

    NetworkMessages::ClientInitMessage init;
    init.serverPlayerID = uint32_t(m_PlayerID);
    init.clientPlayerID = uint32_t(playerID);
    init.batchSize = m_Allocator.GetBatchSize();
    const uint32_t batches = NetworkMessages::BatchCountFor(m_MinimumAllocatableViewIDs, init.batchSize);
    for (uint32_t i = 0; i < batches; ++i) init.batches.push_back(m_Allocator.AllocateBatch(playerID));
    NET_TRACE("Allocated %d batches of size %d for player %d", int(batches), int(init.batchSize), playerID);
    NetKit::BitStream stream;
    NetworkMessages::WriteClientInit(stream, init);
    if (SendToPlayer(stream, ORVEX_FILE_ID::kHigh, ORVEX_FILE_ID::kOrdered, joining))
        NET_LOG("Sent initalization to player %d", playerID);
    else
        NET_ERROR("Failed to send initialization message to new client");
    SendCallBuffer(m_Players.back());
    ORVEX_FILE_ID::SendToEveryone(kMsgOnPlayerConnected, MessageData::Int(playerID));
}

void NetworkManager::ClientInit(const NetKit::Packet& packet) {
    // Only the server this client connected to may set it up, or the proxy the join went through:
    // a script may have pointed the proxy setting elsewhere since.
    const NetKit::Address& expected = m_ServerThroughProxy ? m_JoiningAddress : m_ServerAddress;
    if (m_PeerType != kDisconnected || !m_ServerAddress.IsAssigned() || packet.sender != expected) {
        NET_ERROR("Client init from %s, which is not the server we connected to, refused.", packet.sender.ToString().c_str());
        return;
    }
    NetworkMessages::ClientInitMessage init;
    if (!NetworkMessages::ReadClientInit(packet.Data(), packet.Length(), init)) {
        NET_ERROR("Malformed client init from %s refused.", packet.sender.ToString().c_str());
        return;
    }
    m_PlayerID = int(init.clientPlayerID);
    m_Allocator.Initialize(init.batchSize, uint32_t(m_MinimumAllocatableViewIDs), int(init.serverPlayerID), m_PlayerID);
    for (uint32_t batch : init.batches) m_Allocator.FeedBatch(batch);
    Player server;
    server.playerID = int(init.serverPlayerID);
    server.playerIndex = 0;
    server.address = packet.sender;
    m_Players.push_back(server);
    m_PeerType = kClient;
    m_SendGroups = ~0u;
    if (m_ServerThroughProxy) m_ServerAddress = m_JoiningAddress;
    ORVEX_FILE_ID::SendToEveryone(kMsgOnConnectedToServer, MessageData());
    NET_LOG("Set player ID to %d\n", m_PlayerID);
}

void NetworkManager::ConnectionLost(const NetKit::Packet& packet, uint8_t number) {
    if (IsServer()) {
        auto player = std::find_if(m_Players.begin(), m_Players.end(), [&](const Player& p) { return p.address == packet.sender; });
        if (player == m_Players.end()) {
            NET_ERROR("A client which was not in the connected player list disconnected. ???");
            return;
        }
        NET_LOG("A client has disconnected from this server. Player ID %d, IP %s", player->playerID,
                packet.sender.ToString().c_str());
        DropPlayer(player->playerID);
        return;
    }
    if (IsClient() && packet.sender == m_ServerAddress) {
        NET_REPORT_LOG("The server has disconnected from the client. Most likely the server has shut down.");
        if (!TellDisconnected(number)) return;
        m_PeerType = kDisconnected;
        m_Players.clear();
        // The session went with its server: a client init from it now would start one unasked.
        m_ServerAddress = NetKit::Address::Unassigned();
        return;
    }
    JoinEnded(packet.sender);
}

bool NetworkManager::TellDisconnected(int number) {
    if (m_TellingDisconnect) return true;
    const uint32_t begun = m_SessionsBegun;
    m_TellingDisconnect = true;
    ORVEX_FILE_ID::SendToEveryone(kMsgOnDisconnectedFromServer, MessageData::Int(number));
    m_TellingDisconnect = false;
    return m_SessionsBegun == begun;
}

void NetworkManager::DropPlayer(int playerID) {
    auto player = std::find_if(m_Players.begin(), m_Players.end(), [&](const Player& p) { return p.playerID == playerID; });
    if (player == m_Players.end()) return;
    player->leaving = true;
    const int index = player->playerIndex;
    ORVEX_FILE_ID::SendToEveryone(kMsgOnPlayerDisconnected, MessageData::Int(playerID));
    // A script that disconnected meanwhile has let every player go already.
    const auto left = std::find_if(m_Players.begin(), m_Players.end(), [&](const Player& p) { return p.playerID == playerID; });
    if (left == m_Players.end()) return;
    m_UsedPlayerIndices.Set(uint32_t(index), false);
    // Its views are owned by no player now: another system from its address is not it.
    for (NetworkView* view : m_LoadedViews)
        if (view->GetOwnerAddress() == left->address) view->ClearOwnerAddress();
    m_Players.erase(left);
    HoldIncomingToFreeSeats();
}

int NetworkManager::ProxiedPlayerCount() const {
    return int(std::count_if(m_Players.begin(), m_Players.end(), [](const Player& p) { return p.proxied; }));
}

void NetworkManager::HoldIncomingToFreeSeats() {
    // A proxied player holds a seat but no connection of the kit's.
    if (IsServer()) m_Peer->SetMaximumIncomingConnections(m_MaxConnections - ProxiedPlayerCount());
}

const NetworkManager::Player* NetworkManager::FindPlayer(const NetKit::Address& address) const {
    for (const Player& player : m_Players)
        if (player.address == address) return &player;
    return nullptr;
}

int NetworkManager::GetPlayerIDOf(const NetKit::Address& address) const {
    const Player* player = FindPlayer(address);
    return player != nullptr ? player->playerID : -1;
}

NetKit::Address NetworkManager::GetPlayerAddress(int playerID) const {
    for (const Player& player : m_Players)
        if (player.playerID == playerID) return player.address;
    return NetKit::Address::Unassigned();
}

std::string NetworkManager::GetIPAddress(int playerID) const {
    // Player -2 is the server to a client, and the proxy to a server that uses one.
    if (playerID == -2 && IsClient()) return m_ServerAddress.ToString(false);
    if (playerID == -2 && IsServer() && m_UseProxy) return m_ProxyAddress.ToString(false);
    const NetKit::Address address = GetPlayerAddress(playerID);
    return address.IsAssigned() ? address.ToString(false) : std::string();
}

bool NetworkManager::IsReceiveEnabled(const NetKit::Address& address, int group) const {
    const Player* player = FindPlayer(address);
    return player != nullptr && group >= 0 && group < 32 && (player->receiveGroups >> group & 1u) != 0;
}

bool NetworkManager::IsSendEnabled(const NetKit::Address& address, int group) const {
    const Player* player = FindPlayer(address);
    if (player == nullptr) {
        NET_LOG("NetworkPlayer instance not found for address %s, probably not connected", address.ToString().c_str());
        return false;
    }
    return group >= 0 && group < 32 && (player->sendGroups >> group & 1u) != 0;
}

void NetworkManager::SetLevelPrefix(int prefix) {
    if (prefix < 0 || prefix > int(NetworkViewID::kMaxLevelPrefix)) {
        NET_ERROR("Network.SetLevelPrefix: %d is not a level prefix (0 to %u); the prefix stays %d.", prefix, NetworkViewID::kMaxLevelPrefix,
                  m_LevelPrefix);
        return;
    }
    m_LevelPrefix = prefix;
}

uint16_t NetworkManager::GetPort() const { return m_Peer->IsActive() ? m_Peer->GetMyBoundAddress().port : 0; }

NetworkManager& GetNetworkManager() {
    if (Object* manager = GetManagerPtrFromContext(kNetworkManagerIndex)) return *static_cast<NetworkManager*>(manager);
    static NetworkManager standIn(kMemNetwork);
    return standIn;
}

void NetworkManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassNetworkManager, kClassGlobalGameManager, "NetworkManager", sizeof(NetworkManager),
                          &ProduceObject<NetworkManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(NetworkManager, kClassNetworkManager, &NetworkManager::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void NetworkManager::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_DebugLevel, "m_DebugLevel");
    transfer.Transfer(m_SendRate, "m_Sendrate");
    // At a rate of 0 or no number the next send time never comes.
    if (transfer.IsReading() && !(m_SendRate > 0.0f)) {
        NET_ERROR("Invalid network send rate %g in the project settings, using %g", double(m_SendRate), double(kDefaultSendRate));
        m_SendRate = kDefaultSendRate;
    }
    transfer.Transfer(m_AssetToPrefab, "m_AssetToPrefab");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NetworkManager)

