#include "Tools/NetServices/FacilitatorStandIn.h"

#include <algorithm>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/NatPunchthrough.h"

namespace NetServices {

FacilitatorStandIn::FacilitatorStandIn(NetKit::PeerSettings settings) : m_Peer(std::move(settings)) {}

bool FacilitatorStandIn::Start(uint16_t port, const char* bindHost, int maxConnections) {
    if (!m_Peer.Startup(maxConnections, port, 10, bindHost)) return false;
    m_Peer.SetMaximumIncomingConnections(maxConnections);
    return true;
}

void FacilitatorStandIn::Serve() {
    const uint64_t now = m_Peer.GetTime();
    std::erase_if(m_Introductions, [now](const Introduction& each) { return each.untilMs <= now; });
    while (NetKit::PacketPtr packet = m_Peer.Receive()) {
        if (packet->data.empty()) continue;
        const uint8_t number = packet->data[0];
        if (number == NetKit::kMessageNatPunchthroughRequest) Introduce(*packet);
        else if (number == NetKit::kMessageDisconnection || number == NetKit::kMessageConnectionLost) Left(packet->sender);
    }
}

void FacilitatorStandIn::Tell(uint8_t number, uint64_t targetId, const NetKit::Address& to) {
    NetKit::BitStream report;
    report.WriteU8(number);
    report.WriteU64(targetId);
    m_Peer.Send(report, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to, false);
}

void FacilitatorStandIn::SendConnectAt(const NetKit::Address& to, uint64_t otherId, const NetKit::Address& other, bool initiator) {
    NetKit::BitStream message;
    message.WriteU8(NetKit::kMessageNatConnectAt);
    message.WriteU64(otherId);
    message.WriteAddress(other);
    message.WriteBool(initiator);
    m_Peer.Send(message, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to, false);
}

void FacilitatorStandIn::Introduce(const NetKit::Packet& packet) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint64_t targetId = 0;
    if (!stream.SkipBits(8) || !stream.ReadU64(targetId)) return;
    const std::vector<NetKit::Address> connections = m_Peer.GetConnections();
    const auto target = std::find_if(connections.begin(), connections.end(),
                                     [&](const NetKit::Address& each) { return each != packet.sender && m_Peer.GetIdOf(each) == targetId; });
    if (target == connections.end()) {
        Tell(NetKit::kMessageNatTargetNotConnected, targetId, packet.sender);
        return;
    }
    SendConnectAt(packet.sender, targetId, *target, true);
    SendConnectAt(*target, m_Peer.GetIdOf(packet.sender), packet.sender, false);
    m_Introductions.push_back({packet.sender, *target, targetId, m_Peer.GetTime() + kIntroductionLifeMs});
}

void FacilitatorStandIn::Left(const NetKit::Address& address) {
    for (const Introduction& each : m_Introductions)
        if (each.target == address) Tell(NetKit::kMessageNatTargetConnectionLost, each.targetId, each.initiator);
    std::erase_if(m_Introductions, [&](const Introduction& each) { return each.target == address || each.initiator == address; });
}

}  // namespace NetServices
