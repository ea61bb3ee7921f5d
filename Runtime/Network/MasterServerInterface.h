// Registration of this server with a master server and host-list queries for a game type. The
// master server is a lightweight-database table server: a game type is a table, a host a row of
// eight named cells. Registration goes over the network manager's peer; queries over a private
// peer of one connection. Every reply comes from outside: each is bounded and a malformed row is
// logged and skipped.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/NetKit/LightweightDatabase.h"
#include "Platform/NetKit/Peer.h"
#include "Runtime/Core/Objects/GameManager.h"

class MasterServerInterface final : public GlobalGameManager {
public:
    static constexpr uint16_t kDefaultMasterServerPort = 23466;
    static constexpr double kRegistrationHoldSeconds = 2.0;
    static constexpr double kQueryIdleSeconds = 20.0;
    static constexpr int kAddressSlotBytes = 16;
    // Placed after the message number of every row-update and table-query request.
    static constexpr NetKit::DatabaseVersion kVersionBytes{2, 0, 0};

    struct HostData {
        int useNat = 0;
        std::string gameType;
        std::string gameName;
        int connectedPlayers = 0;
        int playerLimit = 0;
        std::vector<std::string> ip;
        int port = 0;
        bool passwordProtected = false;
        std::string comment;
        std::string guid;  // the text the master server adds to each row
    };

    explicit MasterServerInterface(MemoryLabel label, NetKit::PeerSettings querySettings = {});
    ~MasterServerInterface() override;
    MasterServerInterface(const MasterServerInterface&) = delete;
    MasterServerInterface& operator=(const MasterServerInterface&) = delete;

    int GetClassID() const override { return kClassMasterServerInterface; }
    void ManagerFrameHook() override { Update(); }
    void ManagerQuitHook() override { ApplicationQuit(); }
    static void RegisterClass();

    void RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment);
    void SendHostUpdate();
    void UnregisterHost();
    void QueryHostList(const std::string& gameType);
    void StopQuery();
    // The network session ends: the host is let go, and the query stopped.
    void EndSession();
    void QueryAgain() { QueryHostList(m_QueryGameType); }
    // Packets of the network peer, or with `fromQueryPeer` of the query peer.
    void HandlePacket(const NetKit::Packet& packet, bool fromQueryPeer = false);
    void Update();
    void ApplicationQuit();

    const std::vector<HostData>& GetHostList() const { return m_HostList; }
    void ClearHostList() { m_HostList.clear(); }
    int GetIdentifier() const { return m_Identifier; }
    bool IsRegistered() const { return m_Registered; }
    bool IsRegistrationPending() const { return m_RegistrationPending; }
    bool IsQueryPending() const { return m_QueryPending; }
    const NetKit::Address& GetMasterAddress() const { return m_MasterAddress; }
    // The master server's address, or the one before it (a redirect's or a script's).
    bool IsMasterServer(const NetKit::Address& address) const { return address == m_MasterAddress || address == m_OldMasterAddress; }
    // A dotted address or a host name; false leaves the address as it was.
    bool SetMasterAddress(const std::string& host, uint16_t port);
    void SetMasterPort(uint16_t port);
    int GetUpdateRate() const { return m_UpdateRate; }
    void SetUpdateRate(int seconds) { m_UpdateRate = seconds; }
    bool GetDedicatedServer() const { return m_DedicatedServer; }
    void SetDedicatedServer(bool dedicated) { m_DedicatedServer = dedicated; }
    NetKit::Peer& GetQueryPeer() { return *m_QueryPeer; }
    // Seconds of the wall clock; tests give their own.
    void SetClock(std::function<double()> clock);
    // The local addresses registered; the machine's own unless replaced (empty restores them).
    void SetLocalAddressSource(std::function<std::vector<std::string>()> source);

private:
    using Cells = std::vector<NetKit::NamedCell>;
    double Now() const { return m_Clock(); }
    void SyncDebugLevel();
    bool ResolveMasterAddress();
    bool EnsureRegistrationConnection();
    // Sends the stored host information once connected to the master server.
    void SendRegistration();
    // Whether a connect to the master server began.
    bool ConnectQueryPeer();
    bool RebuildCells();
    void SendRowUpdate();
    void ReceiveHostList(const NetKit::Packet& packet);
    void ReceiveRedirect(const NetKit::Packet& packet);
    void PointAt(const NetKit::Address& master);
    // The master at `master` is the one in use from now on; the old one's answers are told apart.
    void MoveTo(const NetKit::Address& master);
    bool HasHostToMove() const;
    // A registered host's information goes to the master in use, and leaves the one before.
    void MoveHost();
    void ReceiveText(const NetKit::Packet& packet);
    // Asks the master server to drop the registered row, when connected to it; no identifier after.
    bool RemoveRow();
    // An identifier arrived: false when its row was let go before it came, and is removed now.
    bool KeepIdentifiedRow(uint32_t identifier, const NetKit::Address& master);
    // The connection to `master` ended: the identifiers it owed will not come.
    void ForgetRowsOf(const NetKit::Address& master);
    void SendRowRemoval(const std::string& table, uint32_t identifier, const NetKit::Address& master);
    void DetachRegistrationClient();

    std::unique_ptr<NetKit::Peer> m_QueryPeer;
    NetKit::DatabaseClient m_QueryClient;
    NetKit::DatabaseClient m_RegistrationClient;
    NetKit::Peer* m_RegistrationPeer = nullptr;
    bool m_RegistrationPending = false;
    bool m_QueryPending = false;
    std::string m_GameType, m_GameName, m_Comment;
    std::string m_QueryGameType;
    std::vector<HostData> m_HostList;
    int m_Identifier = -1;
    // The master that gave it.
    NetKit::Address m_IdentifierMaster;
    // The new rows sent whose identifier has not come back, oldest first (each master server answers
    // each of its own with one, in order); only the last one sent is wanted, and only while registered.
    struct UnansweredRow {
        std::string table;
        NetKit::Address master;
        bool wanted = true;
    };
    std::deque<UnansweredRow> m_UnansweredRows;
    // The table of the last update naming its row.
    std::string m_IdentifiedTable;
    bool m_Registered = false;
    double m_LastUpdateTime = 0.0;
    NetKit::Address m_MasterAddress;
    // After a redirect the old master's connection ends: that end is not a loss to report.
    NetKit::Address m_OldMasterAddress;
    int m_UpdateRate = 10;
    Cells m_Cells;
    bool m_DedicatedServer = false;
    double m_LastQueryTime = 0.0;
    int m_DebugLevel = 0;
    std::function<double()> m_Clock;
    std::function<std::vector<std::string>()> m_LocalAddresses;
};

// Manager 14 of the manager context; without loaded managers, one of the process's own.
MasterServerInterface& GetMasterServerInterface();
// Null while the manager context holds none.
MasterServerInterface* GetMasterServerInterfacePtr();

// This device's IPv4 addresses that are up, loopback left out, as dotted text.
std::vector<std::string> GetLocalAddresses();
