// The multiplayer connection: one peer of the networking kit as server, client or unconnected,
// the connected players, the per-frame taking and routing of packets and the pacing of state sends.
// Every packet comes from outside: each read is bounded and a malformed one is logged and refused.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/NetKit/LogThrottle.h"
#include "Platform/NetKit/Peer.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Network/BitVector.h"
#include "Runtime/Network/NetworkAssetGUID.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkViewID.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Network/ViewIDAllocator.h"

class ConnectionTester;
class GameObject;
namespace NetKit {
class NatPunchthroughClient;
}
class NetworkView;
class StatePacker;
struct Quaternionf;
struct Vector3f;

// What a call's receiver is told besides its arguments.
struct NetworkMessageInfo {
    double timestamp = -1.0;
    int sender = -1;
    NetworkViewID viewID;
};

class NetworkManager final : public GlobalGameManager {
public:
    enum PeerType { kDisconnected = 0, kServer = 1, kClient = 2 };
    static constexpr uint32_t kProtocolVersion = 1;

    struct Player {
        int playerID = -1;
        int playerIndex = 0;
        NetKit::Address address;
        uint32_t receiveGroups = ~0u;
        uint32_t sendGroups = ~0u;
        bool leaving = false;
        bool proxied = false;
        // The proxy a proxied player joined through: its way here whatever the script sets later.
        NetKit::Address relay;
        std::string identifier;
    };

    explicit NetworkManager(MemoryLabel label, NetKit::PeerSettings settings = {});
    ~NetworkManager() override;

    int GetClassID() const override { return kClassNetworkManager; }
    void FinishLoad(int awakeMode) override;
    void ManagerFrameHook() override { NetworkUpdate(); }
    void ManagerQuitHook() override { ApplicationQuit(); }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NetworkManager)

    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // One frame of receiving, dispatch and state pacing; `realtime` is seconds since start-up.
    void NetworkUpdate(double realtime);
    void NetworkUpdate();
    void ApplicationQuit();

    // 0 on success, -1 when the peer could not start. A null bind host binds every local address.
    int InitializeServer(int connections, uint16_t port, const char* bindHost = nullptr);
    // 0 on success, -2 when the proxy could not be contacted, -3 when the kit refused the connect.
    // With the proxy in use the connect goes to the proxy, which relays to the server given.
    int Connect(const char* ip, uint16_t port, const char* password, const char* bindHost = nullptr);
    // Reaches a server behind NAT by its kit identifier: pings its internal addresses (the first to
    // answer within 5 s is connected to) and, when there are none, punches through the facilitator.
    int ConnectThroughNat(uint64_t targetId, const std::vector<std::string>& internalIPs, uint16_t port, const char* password,
                          const char* bindHost = nullptr);
    uint64_t GetNatTargetId() const { return m_NatTargetId; }
    bool IsInternalConnectPending() const { return m_PendingInternalConnect; }
    void Disconnect(int blockMs, bool reset = true);

    bool IsServer() const { return m_PeerType == kServer; }
    bool IsClient() const { return m_PeerType == kClient; }
    int GetPeerType() const { return m_PeerType; }
    int GetPlayerID() const { return m_PlayerID; }
    int GetPlayerCount() const { return int(m_Players.size()); }
    const std::vector<Player>& GetPlayers() const { return m_Players; }
    int GetPlayerIDOf(const NetKit::Address& address) const;
    const Player* FindPlayer(const NetKit::Address& address) const;
    NetKit::Address GetPlayerAddress(int playerID) const;
    // Dotted text without port; empty for an unknown player. Player -2 is a client's server, or the
    // proxy of a server that uses one.
    std::string GetIPAddress(int playerID) const;
    bool IsReceiveEnabled(const NetKit::Address& address, int group) const;
    bool IsSendEnabled(const NetKit::Address& address, int group) const;
    uint16_t GetPort() const;
    uint64_t GetNetworkTime() const { return m_Peer->GetTime(); }

    int GetDebugLevel() const { return m_DebugLevel; }
    void SetDebugLevel(int level) { m_DebugLevel = level; }
    float GetSendRate() const { return m_SendRate; }
    void SetSendRate(float rate) { m_SendRate = rate; }
    double GetLastSendTime() const { return m_LastSendTime; }
    bool GetMessageQueueRunning() const { return m_MessageQueueRunning; }
    void SetMessageQueueRunning(bool running) { m_MessageQueueRunning = running; }
    int GetMinimumAllocatableViewIDs() const { return m_MinimumAllocatableViewIDs; }
    void SetMinimumAllocatableViewIDs(int count) { m_MinimumAllocatableViewIDs = count; }
    int GetMaxConnections() const { return m_MaxConnections; }
    bool GetUseNat() const { return m_UseNat; }
    // Also the choice a NAT connect under way leaves NAT use at when it ends.
    void SetUseNat(bool useNat) {
        m_UseNat = useNat;
        if (m_ScriptUseNat) m_ScriptUseNat = useNat;
    }
    // The outside services that help peers behind routers.
    const NetKit::Address& GetFacilitatorAddress() const { return m_FacilitatorAddress; }
    void SetFacilitatorAddress(const NetKit::Address& address) { m_FacilitatorAddress = address; }
    // Moves the network peer's facilitator connection to the new address; `connect` connects there
    // even when the peer is not connected to the current one.
    void ChangeFacilitator(const NetKit::Address& address, bool connect = false);
    // A new facilitator address, a script's or the master server's.
    void PointFacilitatorAt(const NetKit::Address& address);
    const NetKit::Address& GetProxyAddress() const { return m_ProxyAddress; }
    void SetProxyAddress(const NetKit::Address& address) { m_ProxyAddress = address; }
    bool GetUseProxy() const { return m_UseProxy; }
    void SetUseProxy(bool useProxy) { m_UseProxy = useProxy; }
    uint16_t GetRelayPort() const { return m_RelayPort; }
    const std::string& GetProxyPassword() const { return m_ProxyPassword; }
    void SetProxyPassword(const std::string& password) { m_ProxyPassword = password; }
    // A connection test against the tester at `address` (a kind of ConnectionTester::TestKind)
    // from `realtime` on, the frame's clock, or from the next frame without it; its status is taken each frame.
    bool StartConnectionTest(const NetKit::Address& address, int kind, std::optional<double> realtime, NetKit::PeerSettings settings = {});
    int GetConnectionTesterStatus() const { return m_TesterStatus; }
    const NetKit::Address& GetConnectionTesterAddress() const { return m_ConnectionTesterAddress; }
    void SetConnectionTesterAddress(const NetKit::Address& address) { m_ConnectionTesterAddress = address; }
    // A script's test: unless forced, what the tests run tell (a NAT type asked after only the
    // public-address test ran starts the NAT-type test), else a new test against the tester's
    // address, the NAT-type test or the public-address one.
    int TestConnection(bool force, bool natTest);
    ConnectionTester* GetConnectionTester() { return m_ConnectionTester.get(); }
    const ViewIDAllocator& GetViewIDAllocator() const { return m_Allocator; }
    NetKit::Peer& GetPeer() { return *m_Peer; }
    // Only while unconnected: a peer of other settings (tests run it by hand on their own clock).
    void ReplacePeer(NetKit::PeerSettings settings);

    // Views: every loaded one, and the enabled ones by whether they synchronise state.
    void AddLoadedView(NetworkView& view);
    void RemoveView(NetworkView& view);
    void LinkView(NetworkView& view);
    void UnlinkView(NetworkView& view);
    // The first enabled view with the ID, synchronised ones first; null when none.
    NetworkView* FindView(const NetworkViewID& viewID) const;
    // Also a view switched off, for its destroy.
    NetworkView* FindViewToDestroy(const NetworkViewID& viewID) const;
    // Whether an enabled view other than this one carries its ID.
    bool IsViewIDUsedByAnother(const NetworkView& view) const;
    // Prefix 0, one above the largest scene ID of the loaded views (1 when there is none).
    NetworkViewID GetNextFreeSceneViewID() const;
    // Stamped into the scene view IDs of the levels loaded from now on.
    int GetLevelPrefix() const { return m_LevelPrefix; }
    // 0 to 32767, what a scene view ID carries; any other is refused.
    void SetLevelPrefix(int prefix);
    bool IsMine(const NetworkViewID& viewID) const { return m_Allocator.FindOwner(viewID) == m_PlayerID; }
    NetKit::Address GetOwnAddress() const { return m_Peer->GetMyBoundAddress(); }
    uint32_t GetUsedPlayerIndexCount() const { return m_UsedPlayerIndices.Size(); }
    int GetPlayerIndexOf(int playerID) const;

    // Remote calls. Modes: low bits 0 server, 1 others, 2 all, 3 one player; bit 2 buffers on the server.
    struct BufferedCall {
        std::string name;
        NetworkViewID viewID;
        int sender = -1;
        int group = 0;
        std::vector<uint8_t> bits;
        uint32_t bitCount = 0;
    };
    // Runs an arrived call on the scripts of the view's game object; true when one took it. The
    // scripts' own invocation unless replaced (null restores it).
    using CallInvoker = std::function<bool(GameObject&, const std::string& name, NetKit::BitStream& arguments,
                                           const NetworkMessageInfo& info, NetworkView& view)>;
    void SetCallInvoker(CallInvoker invoker);
    // The scripting bridge names every method with the RPC attribute here as it builds a class's cache.
    void RegisterRemoteCall(const std::string& name);
    // Sends a call of the view with the given argument bits; false when it could not go out.
    bool SendCall(const std::string& name, NetworkView& view, int mode, int targetPlayer, const NetKit::BitStream& arguments);
    // A script's call: sent as its mode says, and run here as well where this peer is among the
    // receivers (every peer, the server's own call to the server, a call to itself).
    bool ScriptCall(const std::string& name, NetworkView& view, int mode, int targetPlayer, const NetKit::BitStream& arguments);
    void RemoveBufferedCalls(int playerID, const NetworkViewID& viewID, uint32_t groupMask);
    const std::vector<BufferedCall>& GetCallBuffer() const { return m_CallBuffer; }

    // Queues an ICMP round trip to the dotted address; the frame starts one at a time on the worker.
    PingTimePtr Ping(const std::string& address);

    // View IDs for new views: server batches are recorded for their owners; a client takes from
    // its batches and asks for another when fewer than the minimum are left.
    NetworkViewID AllocateViewID();
    // Destroys the view's game object here and on every peer.
    void NetworkDestroy(NetworkView& view);
    // The prefabs that may be instantiated over the network, by asset GUID; null removes one.
    void SetNetworkPrefab(const NetworkAssetGUID& guid, GameObject* prefab);
    GameObject* GetNetworkPrefab(const NetworkAssetGUID& guid) const;
    // Clones the prefab (or the component of it at `componentIndex`, 255 for the prefab itself)
    // here and on every peer, its views taking new IDs; null when the prefab is not a network
    // prefab, this peer is not connected or no IDs are left.
    Object* NetworkInstantiate(GameObject& prefab, const Vector3f& position, const Quaternionf& rotation, int group,
                               int componentIndex = 255);
    int GetMaxClientBatches() const { return m_MaxClientBatches; }
    void SetMaxClientBatches(int count) { m_MaxClientBatches = count; }
    int GetMaxClientBufferedCalls() const { return m_MaxClientBufferedCalls; }
    void SetMaxClientBufferedCalls(int count) { m_MaxClientBufferedCalls = count; }

    // Sends a view's state to the target, or with `broadcast` to every player but it.
    void SendViewState(NetworkView& view, const NetKit::Address& target, bool broadcast);
    // On the synchronised list with an ID: the scripts writing a state may switch a view off meanwhile.
    static bool SendsState(const NetworkView& view);

    // Routes one packet by its message number, as the frame does for each it takes.
    void Dispatch(const NetKit::Packet& packet);
    // The receiver every script call registered by name runs through.
    void ReceiveCall(const NetKit::RemoteCallInfo& call);

private:
    static constexpr const char* kInstantiateCall = "__RPCNetworkInstantiate";
    // Disconnect without the master server's part.
    void ResetSession(int blockMs, bool reset);
    // The enabled views first; with `orSwitchedOff` then any other view of the scene.
    NetworkView* FindView(const NetworkViewID& viewID, bool orSwitchedOff) const;
    void ConnectionAccepted(const NetKit::Packet& packet);
    // From a client, or relayed by the proxy with the client's address as origin.
    void JoinRequest(const NetKit::Packet& packet, const NetKit::Address* origin = nullptr);
    void ClientInit(const NetKit::Packet& packet);
    void ConnectionLost(const NetKit::Packet& packet, uint8_t number);
    // Tells the scripts the session ended; false when one of them began a new session meanwhile,
    // which the caller then leaves alone. Told once, however often a script ends it again.
    bool TellDisconnected(int number);
    void FailedToConnect(int code);
    // The kit's report that a connect to `packet`'s sender failed, told to the scripts unless a later
    // connect replaced it (`passedOn`: the proxy's, for the join it ended); one from the facilitator
    // also ends the NAT connect it was for.
    void ConnectFailed(const NetKit::Packet& packet, uint8_t number, bool passedOn = false);
    // The end of the connection a join goes through before the server's answer fails the connect,
    // once; false when `sender` carries no join.
    bool JoinEnded(const NetKit::Address& sender);
    // False, with an error, while this peer is a server or a client: a second connect would make
    // another system its server under the running session.
    bool BeginClientSession();
    // A wrong-password or no-free-connections outcome the proxy passes on from the server a client
    // joins through it.
    bool IsRelayedRefusal(const NetKit::Packet& packet) const;
    void EndRelayedJoin();
    // Removes a player that left, telling the scripts first.
    void DropPlayer(int playerID);
    void ReceiveNatMessage(const NetKit::Packet& packet, uint8_t number);
    void FacilitatorAccepted(const NetKit::Packet& packet);
    // Asks the facilitator, which the peer is connected to, for a path to the NAT target.
    void OpenNat(const NetKit::Address& facilitator);
    void ReceivePong(const NetKit::Packet& packet);
    void AttachNatPlugin();
    void DetachNatPlugin();
    // A NAT connect whose path is open, or that ended without one, leaves NAT use as the script had it.
    void EndNatConnect();
    // A report that the NAT connect under way failed ends it and tells the scripts; with none under way it tells nothing.
    void NatConnectFailed(int code);
    // The punch-through under way, if any, ends unreported: a session that ends takes it along.
    void CancelPunchthrough();
    bool ConnectToFacilitator();
    void CheckInternalConnect();
    // Connects to the server, also after a NAT answer: through the proxy when it is in use, else straight.
    int ConnectToServer(const char* ip, uint16_t port, const char* password);
    bool ResolveProxyAddress();
    bool ConnectToProxy();
    bool IsProxied(const NetKit::Address& address) const;
    bool RelaysFor(const NetKit::Address& relay, const NetKit::Address& client) const;
    // A relayed join is checked against the incoming password as the kit checks a direct one; a
    // refused client hears the kit's wrong-password outcome through the proxy.
    bool ProxiedJoinAllowed(const std::string& password) const;
    void ProxiedClientLeft(const NetKit::Address& client);
    void RefuseProxiedJoin(const NetKit::Address& client, uint8_t outcome);
    int ProxiedPlayerCount() const;
    void HoldIncomingToFreeSeats();
    // To a player, behind the relay envelope when the proxy reaches it.
    bool SendToPlayer(const NetKit::BitStream& stream, NetKit::Priority priority, NetKit::Reliability reliability, const NetKit::Address& address);
    // `length` bytes of a message for the relay to pass on, its stamp in the relay's clock.
    void WriteForRelay(NetKit::BitStream& out, const uint8_t* message, size_t length, const NetKit::Address& relay) const;
    // State to a player; a client behind the proxy marks it for the proxy.
    bool SendStateTo(const NetKit::BitStream& stream, NetKit::Reliability reliability, const NetKit::Address& address);
    // One pack of a view's state to one player of its update or initial list, failures logged.
    void SendStateToPlayer(const NetKit::BitStream& stream, NetKit::Reliability reliability, const Player& player, bool initial, int instanceID);
    void ReportSendFailure(NetKit::LogThrottle& throttle, const char* text, int instanceID);
    bool CallPlayer(const std::string& name, const uint8_t* bits, uint32_t bitCount, const NetKit::Address& address, const uint64_t* timestamp);
    // The end of a connection to the tester, the facilitator or the proxy; false for any other.
    bool ServiceConnectionEnded(const NetKit::Packet& packet, uint8_t number);
    void ProxyAccepted(const NetKit::Packet& packet);
    void ReceiveProxyInit(const NetKit::Packet& packet);
    bool FromProxyToServer(const NetKit::Packet& packet) const;
    void ReceiveRelayed(const NetKit::Packet& packet);
    void SendState();
    void RelayCall(const std::string& name, int mode, const NetworkViewID& viewID, int group, const NetKit::RemoteCallInfo& call, int senderID);
    void BroadcastCall(const std::string& name, const NetKit::BitStream& bits, const NetKit::Address& excluded, const uint64_t* timestamp,
                       int group);
    bool ForwardCall(const std::string& name, const NetKit::BitStream& bits, int playerID);
    void BufferCall(const std::string& name, const NetworkViewID& viewID, int sender, int group, const uint8_t* bits, uint32_t bitCount);
    void SendCallBuffer(const Player& player);
    void ReceiveRemoveCalls(const NetKit::Packet& packet);
    void RegisterInternalCalls();
    void ReceiveBatchRequest(const NetKit::RemoteCallInfo& call);
    void ReceiveBatch(const NetKit::RemoteCallInfo& call);
    void ReceiveDestroy(const NetKit::RemoteCallInfo& call);
    void ReceiveInstantiate(const NetKit::RemoteCallInfo& call);
    // The clone, or null (logged) when the call names no usable prefab.
    Object* InstantiateFromCall(const NetworkMessages::InstantiateMessage& call, int senderID, double timestamp);
    bool MayInstantiate(const NetworkMessages::InstantiateMessage& call, const NetKit::Address& sender) const;
    // Whether any loaded view, enabled or not, carries the ID.
    bool IsViewIDLoaded(const NetworkViewID& viewID) const;
    void ReceiveState(const NetKit::Packet& packet);
    void ApplyState(NetworkView& view, NetKit::BitStream& stream, const NetworkMessageInfo& info, uint8_t number);
    // Writes the prefix, number and view ID, then the observed state; true when anything changed,
    // none when the observed component is gone or of no kind that packs.
    std::optional<bool> PackState(NetworkView& view, NetKit::BitStream& stream, std::vector<uint8_t>* newState, const uint8_t* previous,
                   int previousSize, uint8_t number);
    bool SerializeObserved(NetworkView& view, StatePacker& packer, const NetworkMessageInfo& info);
    int TakePlayerIndex();
    void StartQueuedPing();
    void StopPingThread();

    std::unique_ptr<NetKit::Peer> m_Peer;
    bool m_MessageQueueRunning = true;
    static constexpr float kDefaultSendRate = 15.0f;
    float m_SendRate = kDefaultSendRate;
    double m_LastSendTime = -1.0;
    int m_PeerType = kDisconnected;
    // While the scripts hear that the session ended, and how many sessions were begun.
    bool m_TellingDisconnect = false;
    uint32_t m_SessionsBegun = 0;
    int m_PlayerID = -1;
    int m_LastPlayerID = 0;
    int m_MinimumAllocatableViewIDs = 100;
    int m_LevelPrefix = 0;
    const NetKit::Packet* m_Packet = nullptr;
    NetKit::Address m_ServerAddress;
    // The system the last connect went to: only its acceptance starts the join.
    NetKit::Address m_JoiningAddress;
    std::string m_ServerPassword;
    std::vector<Player> m_Players;
    int m_DebugLevel = 0;
    ViewIDAllocator m_Allocator;
    uint32_t m_SendGroups = 0;
    BitVector m_UsedPlayerIndices;
    int m_MaxConnections = 0;
    bool m_UseNat = false;
    // The script's NAT use while a NAT connect has it on for itself.
    std::optional<bool> m_ScriptUseNat;
    std::unique_ptr<NetKit::NatPunchthroughClient> m_NatPunchthrough;
    uint64_t m_NatTargetId = 0;
    bool m_PendingInternalConnect = false;
    // Set by the first update after the connect: the last frame's clock may be long past (a level
    // load, the app away) and would end the wait at once.
    std::optional<double> m_InternalConnectStart;
    // The internal addresses pinged: only their pongs may choose the server.
    std::vector<NetKit::Address> m_InternalTargets;
    // The frame's realtime, as the last update was given it.
    double m_Realtime = 0.0;
    NetKit::Address m_FacilitatorAddress{0xFFFFFFFFu, 50005};
    NetKit::Address m_PreviousFacilitatorAddress;
    NetKit::Address m_ProxyAddress{0xFFFFFFFFu, 10746};
    bool m_UseProxy = false;
    // How this client's join and session reach the server, fixed as the join begins: the flag
    // above is the scripts' choice for the joins to come.
    bool m_ServerThroughProxy = false;
    std::string m_ProxyPassword;
    uint16_t m_RelayPort = 0;
    // A send that keeps failing is logged once a second, with how often it failed meanwhile.
    NetKit::LogThrottle m_StateSendFailures;
    NetKit::LogThrottle m_InitialSendFailures;
    std::unique_ptr<ConnectionTester> m_ConnectionTester;
    int m_TesterStatus = -1;
    NetKit::Address m_ConnectionTesterAddress{0xFFFFFFFFu, 10737};
    std::vector<NetworkView*> m_SyncedViews;
    std::vector<NetworkView*> m_UnsyncedViews;
    std::vector<NetworkView*> m_LoadedViews;
    std::vector<BufferedCall> m_CallBuffer;
    std::vector<std::string> m_RemoteCallNames;
    CallInvoker m_CallInvoker;
    // Below each client's share of the ID space (a client asking for batches without end would
    // exhaust it); a lower cap for tests.
    int m_MaxClientBatches = INT32_MAX;
    // Every buffered call is kept until removed and replayed to each player who joins: a client
    // buffering without end would grow the server's memory and every join without bound.
    int m_MaxClientBufferedCalls = 1024;
    std::vector<std::pair<NetworkAssetGUID, PPtr<GameObject>>> m_AssetToPrefab;
    std::map<int, NetworkAssetGUID> m_PrefabToAsset;
    std::vector<PingTimePtr> m_PingQueue;
    std::thread m_PingThread;
    std::shared_ptr<std::atomic<bool>> m_PingBusy = std::make_shared<std::atomic<bool>>(false);
};

// Manager 13 of the manager context; without loaded managers, one of the process's own.
NetworkManager& GetNetworkManager();

// This device's own IPv4 address as dotted text, "0.0.0.0" when it has none.
std::string GetLocalIP();
