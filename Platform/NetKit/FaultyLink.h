// A seeded stand-in for a bad network between the socket and the wire: it drops, duplicates and
// holds back outgoing datagrams, so tests can see the reliability kinds work over a lossy path.
#pragma once
#include <cstdint>
#include <vector>

namespace NetKit {

struct LinkFaults {
    uint64_t seed = 1;
    int dropPercent = 0;
    int duplicatePercent = 0;
    int reorderPercent = 0;  // held back behind later datagrams

    bool Any() const { return dropPercent > 0 || duplicatePercent > 0 || reorderPercent > 0; }
};

class FaultyLink {
public:
    struct Datagram {
        std::vector<uint8_t> bytes;
        uint32_t ip;
        uint16_t port;
        int age;
    };

    void Configure(const LinkFaults& faults);
    bool Active() const { return m_Faults.Any(); }
    // The datagrams to put on the wire now, in order, for one that is to be sent.
    void Pass(const uint8_t* data, size_t length, uint32_t ip, uint16_t port, std::vector<Datagram>& out);
    // Held datagrams that waited long enough.
    void Age(std::vector<Datagram>& out);

private:
    int Roll();

    LinkFaults m_Faults;
    uint64_t m_State = 1;
    std::vector<Datagram> m_Held;
};

}  // namespace NetKit
