// In-process peers on loopback addresses, each on a clock of its own that the test moves: every
// round steps every running peer, moves the clocks on and collects what each peer received.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/Peer.h"

namespace NetKitTest {

struct Node {
    uint64_t clockMs = 0;
    std::unique_ptr<NetKit::Peer> peer;
    std::vector<NetKit::PacketPtr> inbox;
    bool stepping = true;     // false: the peer has gone silent
    bool leaveCalls = false;  // collect remote calls as packets instead of running them
    std::string host;

    NetKit::Address Address() const { return peer->GetMyBoundAddress(); }
    // Packets whose first byte is `id`.
    int Count(uint8_t id) const;
    const NetKit::Packet* First(uint8_t id) const;
};

class LoopbackNetwork {
public:
    // A peer on 127.0.0.`hostByte`, running on its own manual clock.
    Node& Add(int hostByte, int maxConnections, int maxIncoming, NetKit::LinkFaults faults = {}, uint64_t startMs = 1000);
    // The system on `node`'s address starts again as a new process, its peer new and the packets it
    // held gone.
    void Restart(Node& node, int maxConnections, int maxIncoming);
    // Steps the peers until `done` holds, at most `maxRounds` rounds of `stepMs` each.
    bool RunUntil(const std::function<bool()>& done, int maxRounds = 3000, uint64_t stepMs = 10);
    void Run(int rounds, uint64_t stepMs = 10);
    // Connects `from` to `to` and runs until both sides heard of it.
    bool Connect(Node& from, Node& to, const char* password = nullptr);
    // Something else that moves in every round, after the peers: a relay between them.
    void AddStep(std::function<void()> step) { m_Steps.push_back(std::move(step)); }

private:
    void Round(uint64_t stepMs);

    std::vector<std::unique_ptr<Node>> m_Nodes;
    std::vector<std::function<void()>> m_Steps;
};

}  // namespace NetKitTest
