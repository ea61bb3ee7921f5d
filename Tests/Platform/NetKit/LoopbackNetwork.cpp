/*
 * Runs several peers without threads of their own, so a test decides when each one works and what
 * time it reads. Round does the work: it steps each running peer and drains it into its node's
 * inbox, then runs the added steps, then moves the clocks. RunUntil, Run and Connect repeat
 * rounds, and tests read the outcome through Count and First. Nodes are held by pointer, so
 * references from Add stay valid as more are added.
 */
#include "LoopbackNetwork.h"

#include <cstring>

namespace NetKitTest {

int Node::Count(uint8_t id) const {
    int count = 0;
    for (const auto& packet : inbox) count += packet->Length() > 0 && packet->data[0] == id;
    return count;
}

const NetKit::Packet* Node::First(uint8_t id) const {
    for (const auto& packet : inbox)
        if (packet->Length() > 0 && packet->data[0] == id) return packet.get();
    return nullptr;
}

namespace { namespace ORVEX_FILE_ID {

void StartPeer(Node& node, int maxConnections, int maxIncoming, NetKit::LinkFaults faults, uint16_t port) {
    NetKit::PeerSettings settings;
    settings.ownThread = false;
    // Reads the node at each call, so moving clockMs moves the peer's time. The node must stay in
    // place while its peer lives.
    settings.clock = [raw = &node] { return raw->clockMs; };
    settings.faults = faults;
    node.peer = std::make_unique<NetKit::Peer>(settings);
    node.peer->Startup(maxConnections, port, 0, node.host.c_str());
    node.peer->SetMaximumIncomingConnections(maxIncoming);
}

}}  // namespace ::ORVEX_FILE_ID

Node& LoopbackNetwork::Add(int hostByte, int maxConnections, int maxIncoming, NetKit::LinkFaults faults, uint64_t startMs) {
    auto node = std::make_unique<Node>();
    Node* raw = node.get();
    raw->clockMs = startMs;
    raw->host = "127.0.0." + std::to_string(hostByte);
    ORVEX_FILE_ID::StartPeer(*raw, maxConnections, maxIncoming, faults, 0);
    m_Nodes.push_back(std::move(node));
    return *raw;
}

void LoopbackNetwork::Restart(Node& node, int maxConnections, int maxIncoming) {
    // Read before the reset, since Address() asks the peer for it. The old peer goes before the
    // new one starts on the same port.
    const uint16_t port = node.Address().port;
    node.peer.reset();
    ORVEX_FILE_ID::StartPeer(node, maxConnections, maxIncoming, {}, port);
}

void LoopbackNetwork::Round(uint64_t stepMs) {
    for (auto& node : m_Nodes) {
        if (!node->stepping) continue;
        node->peer->Step();
        while (NetKit::PacketPtr packet = node->leaveCalls ? node->peer->ReceiveLeavingCalls() : node->peer->Receive())
            node->inbox.push_back(std::move(packet));
    }
    for (const auto& step : m_Steps) step();
    for (auto& node : m_Nodes)
        if (node->stepping) node->clockMs += stepMs;
}

bool LoopbackNetwork::RunUntil(const std::function<bool()>& done, int maxRounds, uint64_t stepMs) {
    for (int round = 0; round < maxRounds; ++round) {
        if (done()) return true;
        Round(stepMs);
    }
    // Tested once more, since the last round may have met the condition.
    return done();
}

void LoopbackNetwork::Run(int rounds, uint64_t stepMs) {
    for (int round = 0; round < rounds; ++round) Round(stepMs);
}

bool LoopbackNetwork::Connect(Node& from, Node& to, const char* password) {
    const NetKit::Address target = to.Address();
    const std::string host = target.ToString(false);
    if (!from.peer->Connect(host.c_str(), target.port, password, password ? int(std::strlen(password)) : 0)) return false;
    // Earlier connections may have left such packets in the inboxes, so a reconnect has to raise
    // each count, say from 1 to 2.
    const int accepted = from.Count(NetKit::kMessageConnectionAccepted);
    const int incoming = to.Count(NetKit::kMessageNewIncomingConnection);
    return RunUntil([&] {
        return from.Count(NetKit::kMessageConnectionAccepted) > accepted && to.Count(NetKit::kMessageNewIncomingConnection) > incoming;
    });
}

}  // namespace NetKitTest
