// The network loop of a peer: datagrams in, handshakes, time-outs and pings, datagrams out.
#include <algorithm>

#include "Platform/NetKit/BigEndian.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/MessageStamp.h"
#include "Platform/NetKit/Peer.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace NetKit {
namespace { namespace ORVEX_FILE_ID {

// Bounds one pass, so a flood cannot starve the connections' timers.
constexpr int kMaxDatagramsPerStep = 4096;

// Gives 9 bytes for one time, or 17 when `both` is set. HandleInternal checks pings and pongs for
// exactly these sizes, so the two must change together.
std::vector<uint8_t> TimeMessage(uint8_t kind, uint64_t first, uint64_t second, bool both) {
    std::vector<uint8_t> bytes(both ? 17 : 9);
    bytes[0] = kind;
    StoreU64(&bytes[1], first);
    if (both) StoreU64(&bytes[9], second);
    return bytes;
}

}}  // namespace ::ORVEX_FILE_ID

// A linear search. The pointer still belongs to m_Connections: it survives the adding of other
// connections, but dangles once RemoveConnection takes this one.
Connection* Peer::Find(const Address& address) {
    for (auto& connection : m_Connections)
        if (connection->address == address) return connection.get();
    return nullptr;
}

const Connection* Peer::Find(const Address& address) const { return const_cast<Peer*>(this)->Find(address); }

// The lowest index that no connection holds: with 0, 1 and 3 taken it gives 2. An index is
// therefore used again after its connection is removed.
uint16_t Peer::FreeSlot() const {
    for (uint16_t slot = 0;; ++slot)
        if (std::none_of(m_Connections.begin(), m_Connections.end(), [slot](const auto& c) { return c->address.systemIndex == slot; }))
            return slot;
}

// Connections we opened and guests do not count, so neither uses up a place under m_MaxIncoming.
int Peer::IncomingCount() const {
    return int(std::count_if(m_Connections.begin(), m_Connections.end(), [](const auto& c) { return c->incoming && !c->guest; }));
}

// An untilMs of 0 is a ban without end. A ban until 5000 still holds at 4999 and is over at 5000;
// an expired entry is passed over here, not removed.
bool Peer::BannedLocked(uint32_t ip, uint64_t nowMs) const {
    for (const Ban& ban : m_Bans)
        if (ban.ip == ip && (ban.untilMs == 0 || nowMs < ban.untilMs)) return true;
    return false;
}

// Does not look for an existing connection to the address; callers settle that with Find first.
// The new connection goes last, and callers finish setting it up through m_Connections.back().
void Peer::AddConnection(const Address& address, uint64_t remoteId, uint64_t clientNonce, bool incoming, uint64_t timeoutMs,
                         uint64_t nowMs) {
    auto connection = std::make_unique<Connection>();
    connection->address = address;
    connection->address.systemIndex = FreeSlot();
    connection->remoteId = remoteId;
    connection->clientNonce = clientNonce;
    connection->incoming = incoming;
    connection->timeoutMs = timeoutMs;
    // The time-out counts from now, so a connection that has not yet received anything gets its
    // full span before StepLocked drops it.
    connection->lastReceiveMs = nowMs;
    connection->nextPingMs = nowMs;
    m_Connections.push_back(std::move(connection));
}

// Destroys the Connection, so a pointer or reference to it must not be used afterwards. An address
// without a connection changes nothing.
void Peer::RemoveConnection(const Address& address) {
    m_Connections.erase(
        std::remove_if(m_Connections.begin(), m_Connections.end(), [&](const auto& c) { return c->address == address; }),
        m_Connections.end());
}

// The clamp keeps the channel within 0 to 31: 40 becomes 31 and -1 becomes 0.
void Peer::QueueInternal(Connection& connection, const std::vector<uint8_t>& payload, Priority priority, Reliability reliability,
                         int channel) {
    connection.Queue(payload.data(), payload.size(), priority, reliability, std::clamp(channel, 0, kChannelCount - 1), true);
}

// Each refusal is counted, but the log decides through Note whether a warning is due now or the
// count waits for the Due call in StepLocked. `why` is kept for that later report, so it must
// outlive this call, as string literals do.
void Peer::Refuse(const Address& from, const char* why) {
    ++m_Statistics.datagramsRefused;
    m_LastRefusedFrom = from;
    m_LastRefusedWhy = why;
    ReportRefused(m_RefusalLog.Note(Now()));
}

// A count of 0 prints nothing. Above 1, the warning gives the total but names the sender and
// reason of the latest refusal alone.
void Peer::ReportRefused(uint64_t count) {
    // A flood of junk must not become a flood of warnings.
    const std::string from = m_LastRefusedFrom.ToString();
    if (count == 1)
        WarningString(FormatString("Refused a datagram from %s: %s", from.c_str(), m_LastRefusedWhy));
    else if (count > 1)
        WarningString(FormatString("Refused %llu datagrams since the last report, the latest from %s: %s", (unsigned long long)count, from.c_str(),
                                   m_LastRefusedWhy));
}

// Tells the caller of an event through the same queue as user data: a packet whose single byte is
// the message number. Unlike DeliverUser it does not set fromPeer.
void Peer::Outcome(uint8_t id, const Address& from, uint64_t senderId) {
    PacketPtr packet = std::make_unique<Packet>();
    packet->data.push_back(id);
    packet->sender = from;
    packet->senderId = senderId;
    m_Incoming.push_back(std::move(packet));
}

// Goes straight to the socket, outside any connection, so nothing acknowledges or resends it. A
// lost handshake message is made good by the repeated attempts in StepLocked.
void Peer::SendOffline(const OfflineMessage& message, const Address& to) {
    const std::vector<uint8_t> bytes = WriteOffline(message);
    m_Socket.SendTo(bytes.data(), bytes.size(), to);
    ++m_Statistics.datagramsSent;
}

// Nothing is stored about the asker. The server nonce is derived from m_Secret, the address and
// the client nonce, so HandleProof can compute it again and compare.
void Peer::SendChallenge(uint64_t clientNonce, const Address& to) {
    OfflineMessage challenge;
    challenge.kind = kDatagramChallenge;
    challenge.id = m_MyId;
    challenge.clientNonce = clientNonce;
    challenge.serverNonce = ChallengeFor(m_Secret, to, clientNonce);
    SendOffline(challenge, to);
}

// Sends whichever step the handshake has reached: the request until a challenge has come, the
// proof from then on. A resend after a lost reply thus repeats the proof and does not start over.
void Peer::SendAttempt(PendingConnect& pending) {
    OfflineMessage message;
    message.id = m_MyId;
    message.clientNonce = pending.clientNonce;
    if (!pending.challenged) {
        message.kind = kDatagramConnectRequest;
        message.code = kProtocolVersion;
    } else {
        message.kind = kDatagramProof;
        message.serverNonce = pending.serverNonce;
        // The other side computes the same proof from the nonces and the id in this message, so
        // the id hashed here must be the one sent.
        message.proof = PasswordProof(pending.password, pending.clientNonce, pending.serverNonce, m_MyId);
        // Kept for the clock guess when the reply comes. A resent proof overwrites it, so the
        // guess counts from the latest one.
        message.time = pending.proofSentMs = Now();
    }
    SendOffline(message, pending.address);
}

// Arrived datagrams are handled before attempts and time-outs are judged, so an answer already
// waiting in the socket counts in this pass. Connections are flushed last, which sends what the
// handling has queued.
void Peer::StepLocked(uint64_t nowMs) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < kMaxDatagramsPerStep; ++i) {
        Address from;
        const int length = m_Socket.ReceiveFrom(m_ReceiveBuffer.data(), m_ReceiveBuffer.size(), from);
        // A negative length ends the reading. A length of 0 is a datagram too and goes on to be
        // refused as empty.
        if (length < 0) break;
        ++m_Statistics.datagramsReceived;
        if (size_t(length) > kMaxDatagramBytes) {
            Refuse(from, "longer than any datagram of ours");
            continue;
        }
        HandleDatagram(m_ReceiveBuffer.data(), size_t(length), from, nowMs);
    }
    // Reports refusals that were held back earlier, even when nothing arrived in this pass.
    ReportRefused(m_RefusalLog.Due(nowMs));

    // The index moves on in each branch that keeps the entry; after an erase the next entry
    // already stands at i.
    for (size_t i = 0; i < m_Pending.size();) {
        PendingConnect& pending = m_Pending[i];
        // Until our close of the old connection is done, the other side would take an attempt for it.
        const Connection* closing = Find(pending.address);
        if (nowMs < pending.nextAttemptMs || (closing && closing->state == Connection::State::kClosing)) {
            ++i;
            continue;
        }
        // Reached one interval after the last attempt was sent, so that attempt gets as long for
        // its answer as the others.
        if (pending.attemptsLeft == 0) {
            Outcome(kMessageConnectionAttemptFailed, pending.address, pending.serverId);
            m_Pending.erase(m_Pending.begin() + ptrdiff_t(i));
            continue;
        }
        SendAttempt(pending);
        --pending.attemptsLeft;
        pending.nextAttemptMs = nowMs + pending.intervalMs;
        ++i;
    }

    // Addresses are gathered and removed after the loop, since erasing from m_Connections inside
    // it would invalidate its iterators.
    std::vector<Address> gone;
    for (auto& connection : m_Connections) {
        Connection& c = *connection;
        // Our own close ends as soon as everything is acknowledged, or at the deadline if the
        // other side stays silent.
        if (c.state == Connection::State::kClosing && (!c.HasUnacknowledged() || nowMs >= c.closeDeadlineMs)) {
            gone.push_back(c.address);
            continue;
        }
        // With the last datagram at 1000 and a time-out of 10000, the connection goes at 11001. A
        // closing one goes without a message, because its end was already asked for or reported.
        if (nowMs > c.lastReceiveMs + c.timeoutMs || c.Stalled(nowMs)) {
            if (c.state == Connection::State::kConnected) Outcome(kMessageConnectionLost, c.address, c.remoteId);
            gone.push_back(c.address);
            continue;
        }
        // With a time-out of 10000 and a ping interval of 5000 the next ping is due after 2500 ms,
        // so a single lost ping does not end the connection.
        if (c.state == Connection::State::kConnected && nowMs >= c.nextPingMs) {
            QueueInternal(c, TimeMessage(kInternalPing, nowMs, 0, false), Priority::kImmediate, Reliability::kUnreliable, 0);
            // Often enough that the answers keep this side's own time-out from running out.
            c.nextPingMs = nowMs + std::min(m_PingIntervalMs, c.timeoutMs / 4);
        }
        const Address to = c.address;
        c.Flush(nowMs, [this, &to](const std::vector<uint8_t>& bytes) { m_Socket.SendTo(bytes.data(), bytes.size(), to); },
                m_Statistics);
    }
    for (const Address& address : gone) RemoveConnection(address);
    m_Socket.AgeHeld();
}

// The first byte decides the path: connected datagrams need a known connection, while others are
// parsed as handshake messages or unconnected pings and pongs.
void Peer::HandleDatagram(const uint8_t* data, size_t length, const Address& from, uint64_t nowMs) {
    if (length == 0) {
        Refuse(from, "empty");
        return;
    }
    if (data[0] != kDatagramConnected) {
        OfflineMessage message;
        if (!ParseOffline(data, length, message)) {
            Refuse(from, "not a datagram of ours");
            return;
        }
        HandleOffline(message, from, nowMs);
        return;
    }
    Connection* connection = Find(from);
    if (!connection) {
        Refuse(from, "not connected");
        return;
    }
    ConnectedDatagram datagram;
    if (!ParseConnectedDatagram(data, length, datagram)) {
        // The caller is told, but the connection stays and nothing of the datagram reaches it.
        Refuse(from, "corrupt or tampered");
        Outcome(kMessageTampered, from, connection->remoteId);
        return;
    }
    // One datagram can yield no message or several, so they are collected first and then handled
    // in order.
    std::vector<DeliveredMessage> messages;
    connection->Receive(datagram, nowMs, messages, m_Statistics);
    for (DeliveredMessage& message : messages) {
        // The state is looked at again for each message: once a disconnect notice has been
        // handled, user messages after it in the list are dropped.
        if (message.internal)
            HandleInternal(*connection, message.data, nowMs);
        else if (connection->state == Connection::State::kConnected)
            DeliverUser(*connection, std::move(message.data));
    }
    // A deadline of 0 marks a close asked for by the other side, as HandleInternal sets it.
    if (connection->state == Connection::State::kClosing && connection->closeDeadlineMs == 0) {
        // The notice's acknowledgement goes out before the connection does.
        connection->Flush(nowMs, [this, &from](const std::vector<uint8_t>& bytes) { m_Socket.SendTo(bytes.data(), bytes.size(), from); },
                          m_Statistics);
        // `connection` dangles from here on, so this has to stay the last step.
        RemoveConnection(from);
    }
}

// A well-formed message returns from its case. A wrong size or an unknown number breaks out to the
// refusal at the end.
void Peer::HandleInternal(Connection& connection, const std::vector<uint8_t>& data, uint64_t nowMs) {
    using namespace ORVEX_FILE_ID;
    switch (data[0]) {
        case kInternalPing:
            if (data.size() != 9) break;
            // Sends back the asker's own time untouched, followed by our clock, so the asker can
            // work out both the round trip and the clock difference without keeping a list of its
            // pings.
            QueueInternal(connection, TimeMessage(kInternalPong, LoadU64(&data[1]), nowMs, true), Priority::kImmediate,
                          Reliability::kUnreliable, 0);
            return;
        case kInternalPong:
            if (data.size() != 17) break;
            // The first time is our clock when the ping left, the second the other side's clock
            // when it answered. A ping sent at 1000 whose pong is handled at 1080 took 80 ms.
            connection.RecordRoundTrip(LoadU64(&data[1]), LoadU64(&data[9]), nowMs);
            return;
        case kInternalDisconnect:
            if (data.size() != 1) break;
            // If we were closing already, the notice brings no message to the caller.
            if (connection.state == Connection::State::kConnected) Outcome(kMessageDisconnection, connection.address, connection.remoteId);
            // Removed once the datagram that carried it is handled (its acknowledgement goes out no more).
            connection.state = Connection::State::kClosing;
            connection.closeDeadlineMs = 0;
            return;
        default: break;
    }
    Refuse(connection.address, "malformed kit message");
}

// Takes over the bytes, so the stamp must be shifted before they are moved into the packet. With a
// clockOffsetMs of 300, a stamp of 1300 reaches the caller as 1000.
void Peer::DeliverUser(Connection& connection, std::vector<uint8_t>&& data) {
    using namespace ORVEX_FILE_ID;
    // Timestamps travel in the sender's clock and reach the caller in ours.
    ShiftMessageStamp(data.data(), data.size(), -connection.clockOffsetMs);
    PacketPtr packet = std::make_unique<Packet>();
    packet->data = std::move(data);
    packet->sender = connection.address;
    packet->senderId = connection.remoteId;
    packet->fromPeer = true;
    m_Incoming.push_back(std::move(packet));
}

// Answers to our own attempts are matched by address and client nonce together, so a late answer
// to an earlier attempt at the same address is ignored.
void Peer::HandleOffline(const OfflineMessage& message, const Address& from, uint64_t nowMs) {
    switch (message.kind) {
        case kDatagramConnectRequest: {
            if (message.code != kProtocolVersion) {
                Refuse(from, "another protocol version");
                return;
            }
            // A banned system gets an answer, not silence, so its attempt ends at once and is not
            // repeated until it runs out.
            if (BannedLocked(from.ip, nowMs)) {
                OfflineMessage reply;
                reply.id = m_MyId;
                reply.clientNonce = message.clientNonce;
                reply.kind = kDatagramConnectReply;
                reply.code = kMessageBanned;
                SendOffline(reply, from);
            } else {
                SendChallenge(message.clientNonce, from);
            }
            return;
        }
        case kDatagramChallenge:
            for (PendingConnect& pending : m_Pending)
                if (pending.address == from && pending.clientNonce == message.clientNonce) {
                    // Later attempts from StepLocked now send the proof. A further challenge for
                    // the same attempt replaces the server nonce, which lets it go on after the
                    // server has restarted.
                    pending.challenged = true;
                    pending.serverNonce = message.serverNonce;
                    pending.serverId = message.id;
                    // Sent at once, without using up an attempt or moving the time of the next
                    // one.
                    SendAttempt(pending);
                    return;
                }
            return;
        case kDatagramProof: HandleProof(message, from, nowMs); return;
        case kDatagramConnectReply: {
            auto found = std::find_if(m_Pending.begin(), m_Pending.end(), [&](const PendingConnect& p) {
                return p.address == from && p.clientNonce == message.clientNonce;
            });
            // A repeated answer to a finished attempt.
            if (found == m_Pending.end()) return;
            // The code becomes the message number the caller sees, so values outside this list are
            // refused and cannot pass for some other message.
            uint8_t outcome = message.code;
            if (outcome != kMessageConnectionAccepted && outcome != kMessageAlreadyConnected && outcome != kMessageNoFreeIncomingConnections &&
                outcome != kMessageBanned && outcome != kMessageWrongPassword) {
                Refuse(from, "unknown connect outcome");
                return;
            }
            // That system connected to us meanwhile: a second connection to one address would take
            // none of its datagrams, and its time-out would take the live one with it.
            if (outcome == kMessageConnectionAccepted && Find(from)) outcome = kMessageAlreadyConnected;
            if (outcome == kMessageConnectionAccepted) {
                AddConnection(from, message.id, found->clientNonce, false, found->timeoutMs, nowMs);
                // Assumes the server stamped its reply halfway through the round trip: a proof
                // sent at 1000 with its reply at 1100 puts the stamp at 1050 of our clock.
                // proofSentMs comes from Now() and may be later than this pass's nowMs; the min
                // then gives 0 where the unsigned subtraction would wrap.
                m_Connections.back()->GuessClockOffset(message.time, found->proofSentMs + (nowMs - std::min(nowMs, found->proofSentMs)) / 2);
            }
            Outcome(outcome, from, message.id);
            // Erased last, because the steps above still read from `found`.
            m_Pending.erase(found);
            return;
        }
        case kDatagramUnconnectedPing: {
            if (BannedLocked(from.ip, nowMs)) return;
            // A nonzero code asks for an answer only if there is room, so a full peer stays
            // silent.
            if (message.code && (IncomingCount() >= m_MaxIncoming || int(m_Connections.size()) >= m_MaxConnections)) return;
            OfflineMessage pong;
            pong.kind = kDatagramUnconnectedPong;
            // The asker's own time goes back to it, so it need not remember when it pinged.
            pong.time = message.time;
            pong.id = m_MyId;
            SendOffline(pong, from);
            return;
        }
        case kDatagramUnconnectedPong: {
            PacketPtr packet = std::make_unique<Packet>();
            packet->data = ORVEX_FILE_ID::TimeMessage(kMessagePong, message.time, 0, false);
            packet->sender = from;
            packet->senderId = message.id;
            m_Incoming.push_back(std::move(packet));
            return;
        }
        default: Refuse(from, "unexpected kind");
    }
}

// Decides in order on ban, challenge, existing connection, password and room. A connection is
// stored only after all of these, so a failed attempt leaves no state behind.
void Peer::HandleProof(const OfflineMessage& message, const Address& from, uint64_t nowMs) {
    OfflineMessage reply;
    reply.kind = kDatagramConnectReply;
    reply.id = m_MyId;
    reply.clientNonce = message.clientNonce;
    reply.time = nowMs;
    auto answer = [&](uint8_t outcome) {
        reply.code = outcome;
        SendOffline(reply, from);
    };
    if (BannedLocked(from.ip, nowMs)) return answer(kMessageBanned);
    if (message.serverNonce != ChallengeFor(m_Secret, from, message.clientNonce)) {
        // Given before this system restarted, most likely: a challenge of ours lets the attempt go on.
        SendChallenge(message.clientNonce, from);
        return;
    }
    if (const Connection* existing = Find(from)) {
        // The same nonce means our acceptance was lost and the proof came again. It is accepted
        // once more, without a second connection or a second message to the caller.
        if (existing->incoming && existing->clientNonce == message.clientNonce) return answer(kMessageConnectionAccepted);
        if (existing->state != Connection::State::kClosing) return answer(kMessageAlreadyConnected);
        // A new attempt while our close waits for its acknowledgement: that system let the old
        // connection go, and refused it would not come back (a server's facilitator, say).
        RemoveConnection(from);
    }
    // The expected guest needs no password and no incoming place, but the limit on all connections
    // still holds for it.
    const bool guest = m_Guest.IsAssigned() && from == m_Guest;
    if (!guest && !m_IncomingPassword.empty() &&
        !ProofsMatch(message.proof, PasswordProof(m_IncomingPassword, message.clientNonce, message.serverNonce, message.id)))
        return answer(kMessageWrongPassword);
    // Our own attempts under way reserve places: with a maximum of 8, six connections and two
    // pending attempts leave no room.
    if ((!guest && IncomingCount() >= m_MaxIncoming) || int(m_Connections.size() + m_Pending.size()) >= m_MaxConnections)
        return answer(kMessageNoFreeIncomingConnections);
    AddConnection(from, message.id, message.clientNonce, true, kDefaultTimeoutMs, nowMs);
    // The length of the trip is not known yet, so the proof's travel time stays in this first
    // guess.
    m_Connections.back()->GuessClockOffset(message.time, nowMs);
    if (guest) {
        m_Connections.back()->guest = true;
        // The exemption serves one connection; the next proof from that address is treated like
        // any other.
        m_Guest = Address();
    }
    answer(kMessageConnectionAccepted);
    Outcome(kMessageNewIncomingConnection, from, message.id);
}

}  // namespace NetKit
