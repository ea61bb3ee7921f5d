// A peer of the networking kit: one UDP socket, its connections and their reliability layers, run
// by a network thread of its own (or stepped by the caller). The caller takes whole packets from
// a locked queue; connection outcomes arrive there as packets numbered as MessageIds.h says, with
// the remote system as sender.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/Connection.h"
#include "Platform/NetKit/FaultyLink.h"
#include "Platform/NetKit/Handshake.h"
#include "Platform/NetKit/LogThrottle.h"
#include "Platform/NetKit/NetClock.h"
#include "Platform/NetKit/Packet.h"
#include "Platform/NetKit/SendOptions.h"
#include "Platform/NetKit/UdpSocket.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Thread.h"

namespace NetKit {

class BitStream;
class PeerPlugin;

struct RemoteCallInfo {
    const char* name = nullptr;
    const uint8_t* bits = nullptr;
    uint32_t bitCount = 0;
    Address sender;
    bool hasTimestamp = false;
    uint64_t timestampMs = 0;  // in this peer's clock
};
using RemoteCallHandler = std::function<void(const RemoteCallInfo&)>;

struct PeerSettings {
    // Without a thread of its own the peer moves only when the caller runs Step.
    bool ownThread = true;
    // The peer's clock; empty means GetTimeMs.
    ClockFunction clock;
    LinkFaults faults;
};

class Peer {
public:
    static constexpr int kDefaultConnectAttempts = 12;
    static constexpr int kDefaultAttemptIntervalMs = 500;
    static constexpr uint64_t kDefaultTimeoutMs = 10000;

    explicit Peer(PeerSettings settings = {});
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Start-up and shut-down. A null bind host binds every local address; port 0 takes any.
    bool Startup(int maxConnections, uint16_t port, int threadSleepMs = 0, const char* bindHost = nullptr);
    // Notifies every connected system and waits up to `blockMs` for the notices to arrive.
    void Shutdown(int blockMs, int channel = 0, Priority priority = Priority::kLow);
    bool IsActive() const;
    // One pass of the network loop on the calling thread.
    void Step();

    void SetMaximumIncomingConnections(int count);
    int GetMaximumIncomingConnections() const;
    int GetMaximumConnections() const;
    void SetIncomingPassword(const char* password, int length);
    // The next connection from `address` comes in once past the incoming limit and the password.
    void AdmitGuest(const Address& address);
    std::string GetIncomingPassword() const;
    uint64_t GetMyId() const { return m_MyId; }
    Address GetMyBoundAddress() const;
    uint64_t GetTime() const { return Now(); }

    // Connections. Connect is false when it cannot start: inactive, a bad address, no free slot,
    // or a connection to that address exists or is under way. A time-out of 0 is the default.
    bool Connect(const char* host, uint16_t port, const char* password, int passwordLength,
                 int attempts = kDefaultConnectAttempts, int attemptIntervalMs = kDefaultAttemptIntervalMs, int timeoutMs = 0);
    void CloseConnection(const Address& address, bool sendNotification, int channel = 0, Priority priority = Priority::kLow);
    bool IsConnected(const Address& address) const;
    int GetConnectionCount() const;
    // Connections other systems opened to this one, a guest's aside: what the incoming limit holds.
    int GetIncomingConnectionCount() const;
    std::vector<Address> GetConnections() const;
    // The remote system's identifier, 0 when not connected.
    uint64_t GetIdOf(const Address& address) const;

    // Sending to one connected address, or with `broadcast` to every one but it.
    bool Send(const uint8_t* data, size_t length, Priority priority, Reliability reliability, int channel, const Address& address,
              bool broadcast);
    bool Send(const BitStream& stream, Priority priority, Reliability reliability, int channel, const Address& address, bool broadcast);
    // The next packet, or null. Receive also runs remote calls; ReceiveLeavingCalls hands them out
    // for HandleRemoteCall.
    PacketPtr Receive();
    PacketPtr ReceiveLeavingCalls();
    // Queues a packet for the caller as if it had arrived: how plug-ins report.
    void Deliver(PacketPtr packet);

    // Pings: a connected one refreshes the round trip and the clock offset; an unconnected one is
    // answered by a pong packet (kMessagePong, then our send time as a u64).
    void Ping(const Address& address);
    bool PingUnconnected(const char* host, uint16_t port, bool onlyReplyOnAcceptingConnections);
    void SetOccasionalPing(bool on);
    int GetAveragePing(const Address& address) const;
    int GetLastPing(const Address& address) const;
    // The connected system's clock minus ours, as the connection guessed it; 0 when not connected.
    int64_t GetClockOffset(const Address& address) const;

    // Bans by dotted address; 0 ms bans until removed.
    void AddToBanList(const char* ip, uint64_t milliseconds = 0);
    void RemoveFromBanList(const char* ip);
    bool IsBanned(const char* ip) const;

    // Remote calls by name.
    void RegisterRemoteCall(const char* name, RemoteCallHandler handler);
    void UnregisterRemoteCall(const char* name);
    // With a timestamp the receiver's handler gets it in its own clock.
    bool Call(const char* name, const uint8_t* bits, uint32_t bitCount, Priority priority, Reliability reliability, int channel,
              const Address& address, bool broadcast, const uint64_t* timestampMs);
    // Runs the registered function of a remote-call packet; the answer is an error text, empty on success.
    std::string HandleRemoteCall(const uint8_t* data, size_t length, const Address& sender);

    void AttachPlugin(PeerPlugin* plugin);
    void DetachPlugin(PeerPlugin* plugin);

    PeerStatistics GetStatistics() const;

private:
    struct PendingConnect {
        Address address;
        std::string password;
        uint64_t clientNonce = 0;
        uint64_t serverNonce = 0;
        uint64_t serverId = 0;
        bool challenged = false;
        int attemptsLeft = 0;
        uint64_t intervalMs = 0;
        uint64_t nextAttemptMs = 0;
        uint64_t timeoutMs = 0;
        uint64_t proofSentMs = 0;
    };
    struct Ban {
        uint32_t ip;
        uint64_t untilMs;  // 0: for good
    };

    uint64_t Now() const { return m_Clock ? m_Clock() : GetTimeMs(); }
    static int ThreadEntry(void* peer);
    void RunThread();
    void StepLocked(uint64_t nowMs);
    void HandleDatagram(const uint8_t* data, size_t length, const Address& from, uint64_t nowMs);
    void HandleOffline(const OfflineMessage& message, const Address& from, uint64_t nowMs);
    void HandleProof(const OfflineMessage& message, const Address& from, uint64_t nowMs);
    void HandleInternal(Connection& connection, const std::vector<uint8_t>& data, uint64_t nowMs);
    void DeliverUser(Connection& connection, std::vector<uint8_t>&& data);
    void SendAttempt(PendingConnect& pending);
    void SendOffline(const OfflineMessage& message, const Address& to);
    void SendChallenge(uint64_t clientNonce, const Address& to);
    void Refuse(const Address& from, const char* why);
    void ReportRefused(uint64_t count);
    void Outcome(uint8_t id, const Address& from, uint64_t senderId);
    Connection* Find(const Address& address);
    const Connection* Find(const Address& address) const;
    int IncomingCount() const;
    uint16_t FreeSlot() const;
    bool BannedLocked(uint32_t ip, uint64_t nowMs) const;
    void AddConnection(const Address& address, uint64_t remoteId, uint64_t clientNonce, bool incoming, uint64_t timeoutMs,
                       uint64_t nowMs);
    void RemoveConnection(const Address& address);
    void QueueInternal(Connection& connection, const std::vector<uint8_t>& payload, Priority priority, Reliability reliability, int channel);
    PacketPtr Take(bool runCalls);
    void StopThread();

    PeerSettings m_Settings;
    ClockFunction m_Clock;
    uint64_t m_MyId = 0;
    std::array<uint8_t, 32> m_Secret{};

    mutable Mutex m_Lock;  // everything below
    UdpSocket m_Socket;
    bool m_Active = false;
    int m_MaxConnections = 0;
    int m_MaxIncoming = 0;
    std::string m_IncomingPassword;
    Address m_Guest;
    uint64_t m_PingIntervalMs = 1000;
    std::vector<std::unique_ptr<Connection>> m_Connections;
    std::vector<PendingConnect> m_Pending;
    std::vector<Ban> m_Bans;
    std::deque<PacketPtr> m_Incoming;
    PeerStatistics m_Statistics;
    LogThrottle m_RefusalLog;
    Address m_LastRefusedFrom;
    const char* m_LastRefusedWhy = "";
    std::vector<uint8_t> m_ReceiveBuffer;

    // Caller's thread only.
    std::map<std::string, RemoteCallHandler, std::less<>> m_RemoteCalls;
    std::vector<PeerPlugin*> m_Plugins;

    Thread m_Thread;
    int m_ThreadSleepMs = 0;
    bool m_ThreadRunning = false;
};

}  // namespace NetKit
