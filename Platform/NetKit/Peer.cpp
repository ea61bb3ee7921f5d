/*
 * Opens the socket, keeps the lists of connections, pending connects and bans, and passes packets
 * from the network step to the caller. The step runs on the peer's own thread or inside Step and
 * Shutdown, in each case under m_Lock, which also guards the state that callers read and change.
 * Take pops packets under that lock but releases it before plug-ins and remote calls run on the
 * receiving thread. The plug-in list has no lock, so attaching and detaching belong on that same
 * thread. Startup has to succeed before Connect or Send can do anything but answer false.
 */
#include "Platform/NetKit/Peer.h"

#include <algorithm>
#include <exception>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/PeerPlugin.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace NetKit {
namespace { namespace ORVEX_FILE_ID {

// How long a closed connection waits for its notice to be acknowledged.
constexpr uint64_t kCloseGraceMs = 1000;
constexpr uint64_t kOccasionalPingMs = 1000;
// Without occasional pings a quiet connection still says it is alive well inside its time-out.
constexpr uint64_t kKeepAlivePingMs = 3000;

}}  // namespace ::ORVEX_FILE_ID

// The clock is copied from m_Settings because the parameter has already been moved from. This
// relies on m_Settings being declared before m_Clock.
Peer::Peer(PeerSettings settings) : m_Settings(std::move(settings)), m_Clock(m_Settings.clock) {
    FillRandom(&m_MyId, sizeof m_MyId);
    FillRandom(m_Secret.data(), m_Secret.size());
    m_ReceiveBuffer.resize(kMaxDatagramBytes + 1);
    m_PingIntervalMs = ORVEX_FILE_ID::kKeepAlivePingMs;
}

Peer::~Peer() {
    Shutdown(0);
    // Walks a copy, since DetachPlugin erases from m_Plugins and would invalidate the loop's
    // iterators. Plug-ins are told to let go but not deleted: the peer does not own them.
    for (PeerPlugin* plugin : std::vector<PeerPlugin*>(m_Plugins)) DetachPlugin(plugin);
}

bool Peer::Startup(int maxConnections, uint16_t port, int threadSleepMs, const char* bindHost) {
    if (maxConnections < 1) return false;
    {
        Mutex::AutoLock guard(m_Lock);
        if (m_Active) return false;
        // A failed open returns before m_Active is set, so Startup can be tried again, for example
        // with another port.
        if (!m_Socket.Open(bindHost, port)) return false;
        m_Socket.SetFaults(m_Settings.faults);
        m_MaxConnections = maxConnections;
        m_Active = true;
    }
    // Set before the thread starts, because RunThread reads it without the lock. The default of 0
    // becomes 1 ms.
    m_ThreadSleepMs = std::max(threadSleepMs, 1);
    if (m_Settings.ownThread) {
        m_Thread.m_Name = "OrvexNetPeer";
        m_Thread.Run(ThreadEntry, this);
        m_ThreadRunning = true;
    }
    return true;
}

int Peer::ThreadEntry(void* peer) {
    static_cast<Peer*>(peer)->RunThread();
    return 0;
}

void Peer::RunThread() {
    while (!m_Thread.m_ShouldQuit) {
        // Catching inside the loop costs one pass rather than the whole thread. The guard releases
        // the lock as the exception unwinds.
        try {
            // Waits without the lock so that callers can get in meanwhile. That is why Shutdown
            // closes the socket only after StopThread.
            m_Socket.WaitReadable(m_ThreadSleepMs);
            Mutex::AutoLock guard(m_Lock);
            StepLocked(Now());
        } catch (const std::exception& error) {
            ErrorString(FormatString("Network thread: %s", error.what()));
        } catch (...) {
            ErrorString("Network thread: unknown failure");
        }
    }
}

void Peer::StopThread() {
    if (!m_ThreadRunning) return;
    m_Thread.WaitForExit(true);
    // RunThread tests this flag before its first pass, so it is cleared for a thread that a later
    // Startup may run.
    m_Thread.m_ShouldQuit = false;
    m_ThreadRunning = false;
}

void Peer::Step() {
    // With a network thread running, the passes are made there and this call does nothing.
    if (m_ThreadRunning) return;
    Mutex::AutoLock guard(m_Lock);
    if (m_Active) StepLocked(Now());
}

void Peer::Shutdown(int blockMs, int channel, Priority priority) {
    {
        Mutex::AutoLock guard(m_Lock);
        if (!m_Active) return;
        // With no time to wait, no notice is queued and the connections are simply dropped further
        // down.
        if (blockMs > 0) {
            const std::vector<uint8_t> notice{kInternalDisconnect};
            for (auto& connection : m_Connections) {
                if (connection->state != Connection::State::kConnected) continue;
                QueueInternal(*connection, notice, priority, Reliability::kReliableOrdered, channel);
                connection->state = Connection::State::kClosing;
                connection->closeDeadlineMs = Now() + uint64_t(blockMs);
            }
        }
    }
    if (blockMs > 0) {
        // Bounded by the wall clock, whatever clock the peer runs on.
        const uint64_t until = GetTimeMs() + uint64_t(blockMs);
        // Waits for the step to remove the closing connections, running the step itself when there
        // is no thread. If the peer's clock is driven by hand and stands still, the close
        // deadlines do not pass, and the wall-clock bound is what ends the loop.
        for (;;) {
            {
                Mutex::AutoLock guard(m_Lock);
                if (!m_ThreadRunning) StepLocked(Now());
                if (m_Connections.empty()) break;
            }
            if (GetTimeMs() >= until) break;
            SleepMs(1);
        }
    }
    // Must run without m_Lock: the thread takes that lock for its pass, so waiting for its exit
    // while holding it would deadlock.
    StopThread();
    Mutex::AutoLock guard(m_Lock);
    m_Socket.Close();
    // Pending connects and unread packets go without an outcome for the caller. Bans, the
    // password, the incoming limit and the plug-ins stay in place for a later Startup.
    m_Connections.clear();
    m_Pending.clear();
    m_Incoming.clear();
    m_Active = false;
}

bool Peer::IsActive() const {
    Mutex::AutoLock guard(m_Lock);
    return m_Active;
}

void Peer::SetMaximumIncomingConnections(int count) {
    Mutex::AutoLock guard(m_Lock);
    m_MaxIncoming = std::max(count, 0);
}

int Peer::GetMaximumIncomingConnections() const {
    Mutex::AutoLock guard(m_Lock);
    return m_MaxIncoming;
}

int Peer::GetMaximumConnections() const {
    Mutex::AutoLock guard(m_Lock);
    return m_MaxConnections;
}

void Peer::SetIncomingPassword(const char* password, int length) {
    Mutex::AutoLock guard(m_Lock);
    // A null password or a length below 1 clears it. The explicit length lets a password contain
    // zero bytes.
    m_IncomingPassword.assign(password && length > 0 ? password : "", password && length > 0 ? size_t(length) : 0);
}

void Peer::AdmitGuest(const Address& address) {
    Mutex::AutoLock guard(m_Lock);
    // One address is held at a time, so a second call replaces the guest named before.
    m_Guest = address;
}

std::string Peer::GetIncomingPassword() const {
    Mutex::AutoLock guard(m_Lock);
    return m_IncomingPassword;
}

Address Peer::GetMyBoundAddress() const {
    Mutex::AutoLock guard(m_Lock);
    return m_Socket.GetBoundAddress();
}

bool Peer::Connect(const char* host, uint16_t port, const char* password, int passwordLength, int attempts, int attemptIntervalMs,
                   int timeoutMs) {
    Address address;
    // Resolved before the lock is taken, because a name lookup can block for long and would hold
    // up the network step.
    if (!ResolveHostName(host, port, address) || port == 0) return false;
    Mutex::AutoLock guard(m_Lock);
    if (!m_Active) return false;
    // A connection closing here is let go first: its attempts wait for that (see the step).
    const Connection* existing = Find(address);
    const bool closing = existing && existing->state == Connection::State::kClosing;
    if (existing && !closing) return false;
    for (const PendingConnect& pending : m_Pending)
        if (pending.address == address) return false;
    // The connection closing at this address gives up its slot to the new one, so it is not
    // counted. With a limit of 4, four connections including that one and nothing pending make 4 -
    // 1 = 3, and the connect may start; without a closing one, 4 is refused.
    if (int(m_Connections.size() + m_Pending.size()) - (closing ? 1 : 0) >= m_MaxConnections) return false;
    PendingConnect pending;
    pending.address = address;
    if (password && passwordLength > 0) pending.password.assign(password, size_t(passwordLength));
    FillRandom(&pending.clientNonce, sizeof pending.clientNonce);
    pending.attemptsLeft = std::max(attempts, 1);
    pending.intervalMs = uint64_t(std::max(attemptIntervalMs, 1));
    // Nothing is sent here: the first attempt is due at once and waits for the step. True
    // therefore means the connect is queued, and its outcome arrives later as a packet.
    pending.nextAttemptMs = Now();
    pending.timeoutMs = timeoutMs > 0 ? uint64_t(timeoutMs) : kDefaultTimeoutMs;
    m_Pending.push_back(std::move(pending));
    return true;
}

void Peer::CloseConnection(const Address& address, bool sendNotification, int channel, Priority priority) {
    Mutex::AutoLock guard(m_Lock);
    // Also cancels a connect still under way to this address, with no outcome packet queued here.
    m_Pending.erase(std::remove_if(m_Pending.begin(), m_Pending.end(), [&](const PendingConnect& p) { return p.address == address; }),
                    m_Pending.end());
    Connection* connection = Find(address);
    // A connection already closing keeps its first deadline, so repeated calls neither send a
    // second notice nor prolong the wait.
    if (!connection || connection->state != Connection::State::kConnected) return;
    if (!sendNotification) {
        RemoveConnection(address);
        return;
    }
    // The notice needs a live connection to be sent and acknowledged, so the connection stays in
    // the list as closing instead of being removed here. IsConnected and Send treat it as gone
    // from now on.
    QueueInternal(*connection, {kInternalDisconnect}, priority, Reliability::kReliableOrdered, channel);
    connection->state = Connection::State::kClosing;
    connection->closeDeadlineMs = Now() + ORVEX_FILE_ID::kCloseGraceMs;
}

bool Peer::IsConnected(const Address& address) const {
    Mutex::AutoLock guard(m_Lock);
    const Connection* connection = Find(address);
    return connection && connection->state == Connection::State::kConnected;
}

int Peer::GetConnectionCount() const {
    Mutex::AutoLock guard(m_Lock);
    return int(std::count_if(m_Connections.begin(), m_Connections.end(),
                             [](const auto& c) { return c->state == Connection::State::kConnected; }));
}

int Peer::GetIncomingConnectionCount() const {
    Mutex::AutoLock guard(m_Lock);
    return IncomingCount();
}

std::vector<Address> Peer::GetConnections() const {
    Mutex::AutoLock guard(m_Lock);
    std::vector<Address> addresses;
    for (const auto& connection : m_Connections)
        if (connection->state == Connection::State::kConnected) addresses.push_back(connection->address);
    return addresses;
}

uint64_t Peer::GetIdOf(const Address& address) const {
    Mutex::AutoLock guard(m_Lock);
    const Connection* connection = Find(address);
    // The state is not checked, so a closing connection still answers with its identifier. The
    // ping and clock-offset getters below behave the same way.
    return connection ? connection->remoteId : 0;
}

bool Peer::Send(const uint8_t* data, size_t length, Priority priority, Reliability reliability, int channel, const Address& address,
                bool broadcast) {
    if (!data || length == 0 || length > kMaxMessageBytes || channel < 0 || channel >= kChannelCount) return false;
    Mutex::AutoLock guard(m_Lock);
    if (!m_Active) return false;
    if (!broadcast) {
        Connection* connection = Find(address);
        return connection && connection->state == Connection::State::kConnected &&
               connection->Queue(data, length, priority, reliability, channel, false);
    }
    // For a broadcast, the address is the one left out, which suits passing a message on without
    // echoing it to its sender. The answer is true even when there is nobody to send to, and what
    // Queue answers is not reported.
    for (auto& connection : m_Connections)
        if (connection->state == Connection::State::kConnected && connection->address != address)
            connection->Queue(data, length, priority, reliability, channel, false);
    return true;
}

bool Peer::Send(const BitStream& stream, Priority priority, Reliability reliability, int channel, const Address& address, bool broadcast) {
    return Send(stream.GetData(), stream.GetNumberOfBytesUsed(), priority, reliability, channel, address, broadcast);
}

PacketPtr Peer::Receive() { return Take(true); }

PacketPtr Peer::ReceiveLeavingCalls() { return Take(false); }

void Peer::Deliver(PacketPtr packet) {
    Mutex::AutoLock guard(m_Lock);
    m_Incoming.push_back(std::move(packet));
}

// Drains the queue first, and runs the plug-ins' updates once when it is found empty. With an
// empty queue the first pass updates and loops; the second returns a report an update delivered,
// or null. A call that returns a queued packet before that skips the updates, so callers should
// receive until they get null.
PacketPtr Peer::Take(bool runCalls) {
    bool updated = false;
    for (;;) {
        PacketPtr packet;
        {
            // The lock covers just the pop. Plug-ins and remote-call handlers run after it is
            // released and can call Send or Deliver, which take it themselves.
            Mutex::AutoLock guard(m_Lock);
            if (!m_Incoming.empty()) {
                packet = std::move(m_Incoming.front());
                m_Incoming.pop_front();
            } else if (updated) {
                return nullptr;
            }
        }
        if (!packet) {
            // Once the plug-ins have seen what came: an answer that waits here (the caller's frames
            // stood still) must not lose to a time-out. What they report is taken in the same call.
            for (PeerPlugin* plugin : std::vector<PeerPlugin*>(m_Plugins)) plugin->OnUpdate(*this);
            updated = true;
            continue;
        }
        bool taken = false;
        // The first plug-in to answer true keeps the packet from the later ones and from the
        // caller. Reports queued through Deliver pass through here too. The copied list lets a
        // plug-in detach itself during its call without breaking the loop.
        for (PeerPlugin* plugin : std::vector<PeerPlugin*>(m_Plugins))
            if (plugin->OnIncoming(*this, *packet)) {
                taken = true;
                break;
            }
        if (taken) continue;
        if (runCalls && packet->Length() > 0 && packet->data[0] == kMessageRemoteCall) {
            // A call that fails is logged and dropped, and the loop goes on to the next packet, so
            // a bad call does not end the receive.
            const std::string error = HandleRemoteCall(packet->Data(), packet->Length(), packet->sender);
            if (!error.empty()) ErrorString(error);
            continue;
        }
        return packet;
    }
}

void Peer::Ping(const Address& address) {
    Mutex::AutoLock guard(m_Lock);
    // Makes the connection's next ping due at once; sending it is left to the step.
    if (Connection* connection = Find(address)) connection->nextPingMs = 0;
}

bool Peer::PingUnconnected(const char* host, uint16_t port, bool onlyReplyOnAcceptingConnections) {
    Address address;
    if (!ResolveHostName(host, port, address)) return false;
    Mutex::AutoLock guard(m_Lock);
    if (!m_Active) return false;
    OfflineMessage ping;
    ping.kind = kDatagramUnconnectedPing;
    // Our own send time travels in the ping and comes back in the pong, so the caller can work out
    // the round trip without keeping a record.
    ping.time = Now();
    ping.code = onlyReplyOnAcceptingConnections ? 1 : 0;
    SendOffline(ping, address);
    return true;
}

void Peer::SetOccasionalPing(bool on) {
    Mutex::AutoLock guard(m_Lock);
    m_PingIntervalMs = on ? ORVEX_FILE_ID::kOccasionalPingMs : ORVEX_FILE_ID::kKeepAlivePingMs;
}

int Peer::GetAveragePing(const Address& address) const {
    Mutex::AutoLock guard(m_Lock);
    const Connection* connection = Find(address);
    // -1 marks an address with no connection, since 0 can be a real round trip on a fast link.
    return connection ? connection->averagePingMs : -1;
}

int Peer::GetLastPing(const Address& address) const {
    Mutex::AutoLock guard(m_Lock);
    const Connection* connection = Find(address);
    return connection ? connection->lastPingMs : -1;
}

int64_t Peer::GetClockOffset(const Address& address) const {
    Mutex::AutoLock guard(m_Lock);
    const Connection* connection = Find(address);
    return connection ? connection->clockOffsetMs : 0;
}

void Peer::AddToBanList(const char* ip, uint64_t milliseconds) {
    Address address;
    if (!address.SetDotted(ip, 0)) return;
    Mutex::AutoLock guard(m_Lock);
    // Stored as a point on the peer's clock, with 0 kept for a ban without end: 60000 ms asked for
    // at 5000 ends at 65000.
    const uint64_t until = milliseconds ? Now() + milliseconds : 0;
    // An address has one entry, and the latest call wins even if it shortens the ban. Ports play
    // no part, and a connection already open is not closed here.
    for (Ban& ban : m_Bans)
        if (ban.ip == address.ip) {
            ban.untilMs = until;
            return;
        }
    m_Bans.push_back({address.ip, until});
}

void Peer::RemoveFromBanList(const char* ip) {
    Address address;
    if (!address.SetDotted(ip, 0)) return;
    Mutex::AutoLock guard(m_Lock);
    m_Bans.erase(std::remove_if(m_Bans.begin(), m_Bans.end(), [&](const Ban& ban) { return ban.ip == address.ip; }), m_Bans.end());
}

bool Peer::IsBanned(const char* ip) const {
    Address address;
    if (!address.SetDotted(ip, 0)) return false;
    Mutex::AutoLock guard(m_Lock);
    return BannedLocked(address.ip, Now());
}

void Peer::AttachPlugin(PeerPlugin* plugin) {
    // A second entry for the same plug-in would hand it each packet twice, so duplicates are
    // ignored, as is null.
    if (!plugin || std::find(m_Plugins.begin(), m_Plugins.end(), plugin) != m_Plugins.end()) return;
    m_Plugins.push_back(plugin);
    plugin->OnAttach(*this);
}

void Peer::DetachPlugin(PeerPlugin* plugin) {
    auto found = std::find(m_Plugins.begin(), m_Plugins.end(), plugin);
    if (found == m_Plugins.end()) return;
    // Taken off the list before OnDetach, so a plug-in that detaches again from inside that call
    // finds nothing to do.
    m_Plugins.erase(found);
    plugin->OnDetach(*this);
}

PeerStatistics Peer::GetStatistics() const {
    Mutex::AutoLock guard(m_Lock);
    return m_Statistics;
}

}  // namespace NetKit
