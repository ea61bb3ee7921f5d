// A connection tester for this machine. A public-address test (253 and a port) is answered by
// connecting back to the asker's address at that port from the tester's own socket, so that the
// asker's network peer sees the tester arrive; when that fails the asker is told 254. A NAT-type
// request is answered 108 with no NAT: every peer here shares one address space.
#pragma once
#include <cstdint>
#include <map>

#include "Platform/NetKit/Peer.h"

namespace NetServices {

class ConnectionTesterStandIn {
public:
    static constexpr uint16_t kDefaultPort = 10737;

    explicit ConnectionTesterStandIn(NetKit::PeerSettings settings = {});
    bool Start(uint16_t port, const char* bindHost, int maxConnections = 64);
    // Answers every waiting request.
    void Serve();
    NetKit::Peer& GetPeer() { return m_Peer; }

private:
    void ReachBack(const NetKit::Packet& packet);
    void Answer(const NetKit::Address& to, const uint8_t* bytes, size_t length);

    NetKit::Peer m_Peer;
    // Address reached back to, and the asker to tell when that fails.
    std::map<uint64_t, NetKit::Address> m_ReachBacks;
};

}  // namespace NetServices
