#include "Tools/NetServices/ConnectionTesterStandIn.h"

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/NatTypeDetection.h"

namespace NetServices {

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kTestRequest = 253;
constexpr uint8_t kPortBlocked = 254;

uint64_t Key(const NetKit::Address& address) { return uint64_t(address.ip) << 16 | address.port; }

}}  // namespace ::ORVEX_FILE_ID

ConnectionTesterStandIn::ConnectionTesterStandIn(NetKit::PeerSettings settings) : m_Peer(std::move(settings)) {}

bool ConnectionTesterStandIn::Start(uint16_t port, const char* bindHost, int maxConnections) {
    if (!m_Peer.Startup(maxConnections, port, 10, bindHost)) return false;
    m_Peer.SetMaximumIncomingConnections(maxConnections);
    return true;
}

void ConnectionTesterStandIn::Answer(const NetKit::Address& to, const uint8_t* bytes, size_t length) {
    m_Peer.Send(bytes, length, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to, false);
}

void ConnectionTesterStandIn::ReachBack(const NetKit::Packet& packet) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint32_t port = 0;
    if (!stream.SkipBits(8) || !stream.ReadU32(port) || port == 0 || port > 0xFFFF) return;
    NetKit::Address target = packet.sender;
    target.port = uint16_t(port);
    const std::string host = target.ToString(false);
    if (m_Peer.Connect(host.c_str(), target.port, nullptr, 0)) {
        m_ReachBacks[ORVEX_FILE_ID::Key(target)] = packet.sender;
        return;
    }
    Answer(packet.sender, &ORVEX_FILE_ID::kPortBlocked, 1);
}

void ConnectionTesterStandIn::Serve() {
    while (NetKit::PacketPtr packet = m_Peer.Receive()) {
        if (packet->data.empty()) continue;
        const uint8_t number = packet->data[0];
        auto reachBack = m_ReachBacks.find(ORVEX_FILE_ID::Key(packet->sender));
        if (reachBack != m_ReachBacks.end()) {
            // The asker's network peer either took the tester's connection or did not.
            if (number != NetKit::kMessageConnectionAccepted) Answer(reachBack->second, &ORVEX_FILE_ID::kPortBlocked, 1);
            else m_Peer.CloseConnection(packet->sender, true);
            m_ReachBacks.erase(reachBack);
            continue;
        }
        if (number == ORVEX_FILE_ID::kTestRequest) {
            ReachBack(*packet);
        } else if (number == NetKit::kMessageNatTypeDetectionRequest) {
            const uint8_t result[] = {NetKit::kMessageNatTypeDetectionResult, NetKit::kNatTypeNone};
            Answer(packet->sender, result, sizeof(result));
        }
    }
}

}  // namespace NetServices
