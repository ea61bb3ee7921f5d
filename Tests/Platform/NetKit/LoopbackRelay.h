// A relay between a client and a server on loopback. The client connects to the relay's near
// side; the server knows the relay's far side as its peer. Every datagram passes through faults
// that drop, hold back, double or bit-flip it, or a cut that drops them all; faults cleared, the
// relay has healed. It can also put datagrams of its own towards the server, as anyone who can
// send from the client's address could. Seeded: the same scene plays the same on every machine.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "Platform/NetKit/UdpSocket.h"

namespace NetKitTest {

struct RelayFaults {
    uint64_t seed = 1;
    int dropPercent = 0;
    int duplicatePercent = 0;
    int reorderPercent = 0;  // held back behind later datagrams
    int flipPercent = 0;     // one bit changed
    bool cut = false;        // nothing gets through
};

class LoopbackRelay {
public:
    // Near side on `nearHost`, far side on `farHost`, forwarding to `server`.
    bool Open(const char* nearHost, const char* farHost, const NetKit::Address& server);
    NetKit::Address Near() const { return m_Near.GetBoundAddress(); }
    NetKit::Address Far() const { return m_Far.GetBoundAddress(); }
    void SetFaults(const RelayFaults& faults);
    // Queues a datagram for the server from the far side; a few go out on each pass, so a long
    // run of them does not overflow the server's socket buffer.
    void Forge(std::vector<uint8_t> bytes) { m_Forged.push_back(std::move(bytes)); }
    bool Forging() const { return !m_Forged.empty(); }
    // Forwards what waits on both sides.
    void Pass();

private:
    struct Direction {
        NetKit::UdpSocket* from;
        NetKit::UdpSocket* to;
        std::vector<std::vector<uint8_t>> held;
    };

    void Forward(Direction& direction, const NetKit::Address& target);
    void Put(Direction& direction, std::vector<uint8_t> bytes, const NetKit::Address& target);
    int Roll();

    NetKit::UdpSocket m_Near, m_Far;
    NetKit::Address m_Server, m_Client;
    RelayFaults m_Faults;
    uint64_t m_State = 1;
    Direction m_ToServer{&m_Near, &m_Far, {}};
    Direction m_ToClient{&m_Far, &m_Near, {}};
    std::deque<std::vector<uint8_t>> m_Forged;
};

}  // namespace NetKitTest
