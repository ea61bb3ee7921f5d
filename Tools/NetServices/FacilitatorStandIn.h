// A NAT facilitator for this machine. A system connected to it asks for a path to another
// connected system by that system's identifier; both are told the other's address as the
// facilitator sees it (70) and punch through themselves. An unknown target is answered 69; a
// target that leaves while an introduction is fresh is reported to the initiator with 71.
#pragma once
#include <cstdint>
#include <vector>

#include "Platform/NetKit/Peer.h"

namespace NetServices {

class FacilitatorStandIn {
public:
    static constexpr uint16_t kDefaultPort = 50005;
    // As long as the two sides may still be punching through.
    static constexpr uint64_t kIntroductionLifeMs = 15000;

    explicit FacilitatorStandIn(NetKit::PeerSettings settings = {});
    bool Start(uint16_t port, const char* bindHost, int maxConnections = 64);
    // Answers every waiting request.
    void Serve();
    NetKit::Peer& GetPeer() { return m_Peer; }

private:
    struct Introduction {
        NetKit::Address initiator;
        NetKit::Address target;
        uint64_t targetId = 0;
        uint64_t untilMs = 0;
    };
    void Introduce(const NetKit::Packet& packet);
    void Left(const NetKit::Address& address);
    void Tell(uint8_t number, uint64_t targetId, const NetKit::Address& to);
    void SendConnectAt(const NetKit::Address& to, uint64_t otherId, const NetKit::Address& other, bool initiator);

    NetKit::Peer m_Peer;
    std::vector<Introduction> m_Introductions;
};

}  // namespace NetServices
