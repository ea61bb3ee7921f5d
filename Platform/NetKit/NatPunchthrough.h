// NAT punch-through through a facilitator that both systems are connected to. The initiator asks
// the facilitator for a path to a target by its system identifier; the facilitator tells both
// sides the other's public address, and each then sends unconnected pings to the other, which opens
// its own router for the other's traffic. The first pong from the other side proves the path open.
//
// Reports handed to the caller, with the other system as sender:
//   69 target not connected to the facilitator (u64 target identifier), from the facilitator;
//   71 the target left the facilitator during the attempt (u64 target identifier), from it;
//   73 the attempt failed (one bit: this side initiated it);
//   74 the path is open (byte 1: this side initiated it).
#pragma once
#include <cstdint>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/PeerPlugin.h"

namespace NetKit {

enum NatPunchthroughMessage : uint8_t {
    kMessageNatPunchthroughRequest = 68,  // to the facilitator: u64 target identifier
    kMessageNatTargetNotConnected = 69,
    kMessageNatConnectAt = 70,  // from the facilitator: u64 other's identifier, other's address, bool this side initiated
    kMessageNatTargetConnectionLost = 71,
    kMessageNatPunchthroughFailed = 73,
    kMessageNatPunchthroughSucceeded = 74,
};

class NatPunchthroughClient final : public PeerPlugin {
public:
    static constexpr uint64_t kPingIntervalMs = 250;
    static constexpr uint64_t kAttemptTimeoutMs = 10000;

    void OnAttach(Peer& peer) override;
    void OnDetach(Peer&) override;
    bool OnIncoming(Peer& peer, const Packet& packet) override;
    void OnUpdate(Peer& peer) override;

    // Introductions are taken only from this facilitator: anyone else could make us ping any address.
    void SetFacilitator(const Address& facilitator) { m_Facilitator = facilitator; }
    // Asks the facilitator, which the peer must be connected to, for a path to the target.
    bool OpenNat(uint64_t targetId, const Address& facilitator);
    bool IsAttemptRunning() const { return m_Attempt.running; }
    // Gives up the attempt under way: nothing of it is reported, whatever the other side answers later.
    void CancelAttempt() { m_Attempt = {}; }

private:
    struct Attempt {
        bool running = false;
        bool initiator = false;
        Address other;
        uint64_t otherId = 0;
        uint64_t deadlineMs = 0;
        uint64_t nextPingMs = 0;
    };
    void StartAttempt(Peer& peer, const Packet& packet);
    void Finish(Peer& peer, bool opened);

    Peer* m_Peer = nullptr;
    Address m_Facilitator;
    Attempt m_Attempt;
};

}  // namespace NetKit
