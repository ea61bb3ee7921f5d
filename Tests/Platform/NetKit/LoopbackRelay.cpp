/*
 * Carries datagrams between two sockets and spoils some on the way. Pass drives it: Forward
 * empties each receiving socket and hands every non-empty datagram that has a target to Put, which
 * rolls for each fault in a fixed order. Both directions draw on one random state, so the order of
 * arrivals decides which datagram meets which fault. Forged datagrams skip Put and go out even
 * during a cut.
 */
#include "LoopbackRelay.h"

#include "Platform/NetKit/Datagram.h"

namespace NetKitTest {
namespace { namespace ORVEX_FILE_ID {

constexpr size_t kForgedPerPass = 64;

}}  // namespace ::ORVEX_FILE_ID

bool LoopbackRelay::Open(const char* nearHost, const char* farHost, const NetKit::Address& server) {
    m_Server = server;
    return m_Near.Open(nearHost, 0) && m_Far.Open(farHost, 0);
}

void LoopbackRelay::SetFaults(const RelayFaults& faults) {
    m_Faults = faults;
    m_State = faults.seed ? faults.seed : 1;
}

// Gives 0 to 99, so a chance of 0 never hits and one of 100 always does.
int LoopbackRelay::Roll() {
    // splitmix64, as the kit's own fault shim.
    uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) % 100);
}

void LoopbackRelay::Put(Direction& direction, std::vector<uint8_t> bytes, const NetKit::Address& target) {
    if (m_Faults.cut || Roll() < m_Faults.dropPercent) return;
    if (Roll() < m_Faults.flipPercent) {
        // Needs at least one byte, which Forward ensures by skipping empty datagrams.
        const int at = Roll() % int(bytes.size());
        bytes[size_t(at)] ^= uint8_t(1u << (Roll() % 8));
    }
    // With A and B held and C let through, the target is sent C, A, B.
    if (Roll() < m_Faults.reorderPercent) {
        direction.held.push_back(std::move(bytes));
        return;
    }
    const int times = Roll() < m_Faults.duplicatePercent ? 2 : 1;
    for (int i = 0; i < times; ++i) direction.to->SendTo(bytes.data(), bytes.size(), target);
    // What was held back goes out behind it.
    for (const std::vector<uint8_t>& held : direction.held) direction.to->SendTo(held.data(), held.size(), target);
    direction.held.clear();
}

void LoopbackRelay::Forward(Direction& direction, const NetKit::Address& target) {
    std::vector<uint8_t> buffer(NetKit::kMaxDatagramBytes + 1);
    NetKit::Address from;
    for (int length; (length = direction.from->ReceiveFrom(buffer.data(), buffer.size(), from)) >= 0;) {
        // The client's address is learned from whatever reaches the near side; the latest sender
        // counts.
        if (direction.from == &m_Near) m_Client = from;
        if (length == 0 || !target.IsAssigned()) continue;
        Put(direction, std::vector<uint8_t>(buffer.begin(), buffer.begin() + length), target);
    }
}

void LoopbackRelay::Pass() {
    // This direction goes first, so a client heard for the first time can already be answered in
    // the same pass.
    Forward(m_ToServer, m_Server);
    Forward(m_ToClient, m_Client);
    if (!m_Faults.cut && m_Faults.reorderPercent == 0) {
        // Healed: nothing stays held.
        for (Direction* direction : {&m_ToServer, &m_ToClient}) {
            const NetKit::Address& target = direction == &m_ToServer ? m_Server : m_Client;
            for (const std::vector<uint8_t>& held : direction->held) direction->to->SendTo(held.data(), held.size(), target);
            direction->held.clear();
        }
    }
    for (size_t i = 0; i < ORVEX_FILE_ID::kForgedPerPass && !m_Forged.empty(); ++i) {
        // Sent from the far side, so the server sees its known peer's address. 150 queued
        // datagrams take three passes: 64, 64 and 22.
        m_Far.SendTo(m_Forged.front().data(), m_Forged.front().size(), m_Server);
        m_Forged.pop_front();
    }
}

}  // namespace NetKitTest
