/*
 * Runs one punch-through attempt at a time, driven from the thread that receives packets. An
 * introduction from the facilitator fills m_Attempt, OnUpdate then pings the other address until
 * the deadline, and a pong from that address ends the attempt early. Both endings go through
 * Finish, which queues a report for the caller. OpenNat needs an attached peer, and attaching or
 * detaching forgets the attempt without a report.
 */
#include "Platform/NetKit/NatPunchthrough.h"

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/Peer.h"

namespace NetKit {

void NatPunchthroughClient::OnAttach(Peer& peer) {
    m_Peer = &peer;
    m_Attempt = {};
}

void NatPunchthroughClient::OnDetach(Peer&) {
    m_Peer = nullptr;
    m_Attempt = {};
}

bool NatPunchthroughClient::OpenNat(uint64_t targetId, const Address& facilitator) {
    if (m_Peer == nullptr) return false;
    // Set before the request goes out, because OnIncoming accepts introductions from this address
    // alone. It stays set even when the send fails.
    m_Facilitator = facilitator;
    BitStream request;
    request.WriteU8(kMessageNatPunchthroughRequest);
    request.WriteU64(targetId);
    return m_Peer->Send(request, Priority::kHigh, Reliability::kReliableOrdered, 0, facilitator, false);
}

bool NatPunchthroughClient::OnIncoming(Peer& peer, const Packet& packet) {
    if (packet.data.empty()) return false;
    if (packet.data[0] == kMessageNatConnectAt) {
        // Not ours to act on: the caller sees it and refuses it.
        if (packet.sender != m_Facilitator) return false;
        StartAttempt(peer, packet);
        return true;
    }
    // The other side's pong: our ping went through its router, so its traffic reaches us too.
    if (packet.data[0] == kMessagePong && m_Attempt.running && packet.sender == m_Attempt.other) {
        Finish(peer, true);
        return true;
    }
    return false;
}

void NatPunchthroughClient::StartAttempt(Peer& peer, const Packet& packet) {
    BitStream stream(packet.Data(), packet.Length());
    Attempt attempt;
    if (!stream.SkipBits(8) || !stream.ReadU64(attempt.otherId) || !stream.ReadAddress(attempt.other) || !stream.ReadBool(attempt.initiator) ||
        !attempt.other.IsAssigned() || attempt.other.port == 0)
        return;  // malformed: dropped
    attempt.running = true;
    attempt.deadlineMs = peer.GetTime() + kAttemptTimeoutMs;
    attempt.nextPingMs = 0;
    // The attempt is built in a local first, so a malformed introduction leaves a running one
    // untouched, while a good one replaces it without a report.
    m_Attempt = attempt;
    // With the next ping time at 0 this sends the first ping right away instead of waiting for the
    // next update.
    OnUpdate(peer);
}

void NatPunchthroughClient::OnUpdate(Peer& peer) {
    if (!m_Attempt.running) return;
    const uint64_t now = peer.GetTime();
    if (now >= m_Attempt.deadlineMs) {
        Finish(peer, false);
        return;
    }
    if (now < m_Attempt.nextPingMs) return;
    m_Attempt.nextPingMs = now + kPingIntervalMs;
    const std::string host = m_Attempt.other.ToString(false);
    peer.PingUnconnected(host.c_str(), m_Attempt.other.port, false);
}

void NatPunchthroughClient::Finish(Peer& peer, bool opened) {
    BitStream report;
    if (opened) {
        report.WriteU8(kMessageNatPunchthroughSucceeded);
        report.WriteU8(m_Attempt.initiator ? 1 : 0);
    } else {
        report.WriteU8(kMessageNatPunchthroughFailed);
        report.WriteBit(m_Attempt.initiator);
    }
    auto packet = std::make_unique<Packet>();
    packet->data.assign(report.GetData(), report.GetData() + report.GetNumberOfBytesUsed());
    packet->sender = m_Attempt.other;
    packet->senderId = m_Attempt.otherId;
    // Cleared after the report has taken its fields and before delivery, so a second pong or a
    // later update finds nothing running and cannot report twice.
    m_Attempt = {};
    peer.Deliver(std::move(packet));
}

}  // namespace NetKit
