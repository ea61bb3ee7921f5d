/*
 * Pass rolls each outgoing datagram against the configured percentages and appends what leaves
 * now; held datagrams follow the next one that is neither dropped nor held, or leave through Age.
 */
#include "Platform/NetKit/FaultyLink.h"

namespace NetKit {

void FaultyLink::Configure(const LinkFaults& faults) {
    m_Faults = faults;
    m_State = faults.seed ? faults.seed : 1;
    m_Held.clear();
}

int FaultyLink::Roll() {
    // splitmix64: the same seed gives the same faults on every machine.
    uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) % 100);
}

void FaultyLink::Pass(const uint8_t* data, size_t length, uint32_t ip, uint16_t port, std::vector<Datagram>& out) {
    // Roll yields 0 to 99, so 0 percent never hits and 100 always does.
    if (Roll() < m_Faults.dropPercent) return;
    Datagram datagram{std::vector<uint8_t>(data, data + length), ip, port, 0};
    const bool twice = Roll() < m_Faults.duplicatePercent;
    if (Roll() < m_Faults.reorderPercent) {
        m_Held.push_back(datagram);
        // One copy leaves now while its twin stays held.
        if (twice) out.push_back(std::move(datagram));
        return;
    }
    out.push_back(datagram);
    if (twice) out.push_back(datagram);
    for (Datagram& held : m_Held) out.push_back(std::move(held));
    m_Held.clear();
}

void FaultyLink::Age(std::vector<Datagram>& out) {
    std::vector<Datagram> kept;
    for (Datagram& held : m_Held) {
        // A datagram held at age 0 is released by the third Age call.
        if (++held.age >= 3)
            out.push_back(std::move(held));
        else
            kept.push_back(std::move(held));
    }
    m_Held = std::move(kept);
}

}  // namespace NetKit
