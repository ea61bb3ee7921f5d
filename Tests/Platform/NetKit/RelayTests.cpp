// A client and a server talk through a relay that misbehaves and then heals; some scenes also
// forge datagrams from the client's side or flood the server from strangers. Whatever the scene,
// every reliable message arrives once and in order, or the connection is reported lost; refused
// datagrams reach the log at most once a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "LoopbackNetwork.h"
#include "LoopbackRelay.h"
#include "Platform/NetKit/Datagram.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace {

using namespace NetKit;
using NetKitTest::LoopbackNetwork;
using NetKitTest::LoopbackRelay;
using NetKitTest::Node;
using NetKitTest::RelayFaults;

constexpr uint8_t kReal = kFirstUserMessage;
constexpr uint8_t kForged = kFirstUserMessage + 1;
constexpr uint32_t kMessages = 240;
constexpr uint32_t kPerRound = 4;
constexpr int kMaxRounds = 3000;  // 30 s on the peers' clocks
constexpr int kForgeRound = 20;
constexpr uint32_t kOrderedChannel = 0;

enum class Forgery { kNone, kFullOutOfTurnSet, kNextOrderIndex, kStrangerFlood };

struct Scene {
    const char* name;
    RelayFaults faults;
    int faultyRounds;  // then the relay heals
    Forgery forgery;
    bool lost;         // the stream cannot be made whole
};

// Channels 0 and 1 ordered, 2 reliable in any order.
int ChannelOf(uint32_t index) { return int(index % 3); }
Reliability KindOf(int channel) { return channel == 2 ? Reliability::kReliable : Reliability::kReliableOrdered; }

std::vector<uint8_t> Real(uint32_t index) {
    return {kReal, uint8_t(ChannelOf(index)), uint8_t(index >> 8), uint8_t(index)};
}

// `count` forged one-byte messages with reliable numbers from `firstNumber` on, packed into as
// few datagrams as hold them.
std::vector<std::vector<uint8_t>> Forged(uint32_t firstNumber, uint32_t count, Reliability kind, uint8_t channel, uint32_t orderIndex) {
    std::vector<std::vector<uint8_t>> datagrams;
    DatagramWriter writer;
    const std::vector<uint32_t> noAcks;
    uint32_t datagramNumber = 1u << 30;
    const uint8_t payload[] = {kForged};
    MessageHeader header;
    header.reliability = kind;
    header.channel = channel;
    header.orderIndex = orderIndex;
    writer.Begin(datagramNumber++, noAcks, 0, 0);
    for (uint32_t i = 0; i < count; ++i) {
        header.reliableNumber = firstNumber + i;
        if (writer.Size() + MessageRecordSize(header, sizeof payload) > kMaxDatagramBytes) {
            datagrams.push_back(writer.Finish());
            writer.Begin(datagramNumber++, noAcks, 0, 0);
        }
        writer.Add(header, payload, sizeof payload);
    }
    datagrams.push_back(writer.Finish());
    return datagrams;
}

size_t RefusalLines(const OrvexTest::LogCapture& log, const char* text) {
    size_t count = 0;
    for (const OrvexTest::LoggedMessage& entry : log.Get()) count += entry.message.find(text) != std::string::npos;
    return count;
}

TEST(RelayScenes, EveryReliableMessageArrivesOnceInOrderOrTheConnectionIsLost) {
    const Scene scenes[] = {
        {"drop", {.seed = 3, .dropPercent = 30}, 200, Forgery::kNone, false},
        {"reorder", {.seed = 4, .reorderPercent = 40}, 200, Forgery::kNone, false},
        {"duplicate", {.seed = 5, .duplicatePercent = 40}, 200, Forgery::kNone, false},
        {"flip", {.seed = 6, .flipPercent = 15}, 200, Forgery::kNone, false},
        {"everything at once", {.seed = 7, .dropPercent = 15, .duplicatePercent = 15, .reorderPercent = 30, .flipPercent = 5}, 300,
         Forgery::kNone, false},
        {"cut shorter than the time-out", {.cut = true}, 300, Forgery::kNone, false},
        {"cut longer than the time-out", {.cut = true}, 1300, Forgery::kNone, true},
        // The set of numbers held out of turn fills up while the stream still waits for its base.
        {"a full out-of-turn set", {.seed = 8, .dropPercent = 20}, 100, Forgery::kFullOutOfTurnSet, false},
        // A message nobody sent takes the next place of an ordered channel: the real one can no
        // longer be delivered, so the stream cannot be whole.
        {"a forged message at the next order index", {}, 0, Forgery::kNextOrderIndex, true},
        {"a flood from strangers", {.seed = 9, .dropPercent = 10}, 200, Forgery::kStrangerFlood, false},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        OrvexTest::LogCapture log;
        LoopbackNetwork network;
        Node& server = network.Add(1, 4, 4);
        Node& client = network.Add(2, 1, 0);
        LoopbackRelay relay;
        ASSERT_TRUE(relay.Open("127.0.0.3", "127.0.0.4", server.Address()));
        network.AddStep([&] { relay.Pass(); });
        ASSERT_TRUE(client.peer->Connect("127.0.0.3", relay.Near().port, nullptr, 0));
        ASSERT_TRUE(network.RunUntil(
            [&] { return client.Count(kMessageConnectionAccepted) == 1 && server.Count(kMessageNewIncomingConnection) == 1; }));
        UdpSocket stranger;
        ASSERT_TRUE(stranger.Open("127.0.0.5", 0));

        relay.SetFaults(scene.faults);
        const uint64_t start = server.clockMs;
        auto lost = [&] { return client.Count(kMessageConnectionLost) + server.Count(kMessageConnectionLost) > 0; };
        uint32_t sent = 0, orderedSent = 0;
        auto playing = [&](int round) {
            return round <= scene.faultyRounds || sent < kMessages || uint32_t(server.Count(kReal)) < kMessages;
        };
        for (int round = 0; round < kMaxRounds && !lost() && playing(round); ++round) {
            for (uint32_t i = 0; i < kPerRound && sent < kMessages; ++i, ++sent) {
                const std::vector<uint8_t> message = Real(sent);
                const int channel = ChannelOf(sent);
                orderedSent += channel == kOrderedChannel;
                ASSERT_TRUE(client.peer->Send(message.data(), message.size(), Priority::kHigh, KindOf(channel), channel, relay.Near(), false));
            }
            if (round == scene.faultyRounds) relay.SetFaults({});
            if (round == kForgeRound && scene.forgery == Forgery::kFullOutOfTurnSet) {
                // Well above any number the client uses, well past what the set may hold.
                for (auto& datagram : Forged(1000, 70000, Reliability::kReliable, 2, 0)) relay.Forge(std::move(datagram));
            }
            if (round == kForgeRound && scene.forgery == Forgery::kNextOrderIndex) {
                for (auto& datagram : Forged(100000, 1, Reliability::kReliableOrdered, kOrderedChannel, orderedSent))
                    relay.Forge(std::move(datagram));
            }
            if (scene.forgery == Forgery::kStrangerFlood && round < scene.faultyRounds) {
                const uint8_t junk[] = {0x40, 0xDE, 0xAD, 0xBE, 0xEF, 0, 0, 0, 1, 0, 0, uint8_t(round)};
                for (int i = 0; i < 30; ++i) stranger.SendTo(junk, sizeof junk, server.Address());
            }
            network.Run(1);
        }

        std::map<int, std::vector<uint32_t>> byChannel;
        std::set<uint32_t> seen;
        for (const auto& packet : server.inbox) {
            if (packet->data[0] != kReal) continue;
            ASSERT_EQ(packet->Length(), 4u);
            const uint32_t index = uint32_t(packet->data[2]) << 8 | packet->data[3];
            EXPECT_TRUE(seen.insert(index).second) << "delivered twice: " << index;
            byChannel[packet->data[1]].push_back(index);
        }
        for (const auto& [channel, indices] : byChannel) {
            if (KindOf(channel) == Reliability::kReliableOrdered) {
                EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end())) << "channel " << channel;
            }
        }
        if (scene.lost) {
            EXPECT_TRUE(lost());
        } else {
            EXPECT_FALSE(lost());
            EXPECT_EQ(seen.size(), kMessages);
            EXPECT_TRUE(client.peer->IsConnected(relay.Near()));
        }
        // However many were refused, at most one warning a second.
        const uint64_t seconds = (server.clockMs - start) / 1000;
        EXPECT_LE(RefusalLines(log, "Refused "), seconds + 2);
        if (scene.forgery == Forgery::kStrangerFlood) {
            EXPECT_GE(server.peer->GetStatistics().datagramsRefused, 30u * uint64_t(scene.faultyRounds) / 2);
            EXPECT_GE(RefusalLines(log, "datagrams since the last report"), 1u);
        }
    }
}

TEST(RelayScenes, AStampSentBeforeAnyPingCameBackArrivesInTheReceiversClock) {
    // The first ping of one side is lost, so until its next ping that side knows the other's clock
    // only from the connect handshake.
    struct Case {
        const char* name;
        bool serverPingLost;  // else the client's ping, and its answer to the server's
    };
    const Case cases[] = {{"the server's first ping is lost, the client sends", true}, {"the client's first ping is lost, the server sends", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackNetwork network;
        Node& server = network.Add(1, 4, 4, {}, 5'000'000);
        Node& client = network.Add(2, 1, 0, {}, 9'000'000);
        LoopbackRelay relay;
        ASSERT_TRUE(relay.Open("127.0.0.3", "127.0.0.4", server.Address()));
        bool cut = false, healed = false;
        network.AddStep([&] {
            const bool due = c.serverPingLost ? server.Count(kMessageNewIncomingConnection) == 1 : client.Count(kMessageConnectionAccepted) == 1;
            if (!cut && due) {
                relay.SetFaults({.cut = true});
                cut = true;
            } else if (cut && !healed) {
                relay.SetFaults({});
                healed = true;
            }
            relay.Pass();
        });
        ASSERT_TRUE(client.peer->Connect("127.0.0.3", relay.Near().port, nullptr, 0));
        ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageConnectionAccepted) == 1; }));
        ASSERT_TRUE(cut);

        Node& sender = c.serverPingLost ? client : server;
        Node& receiver = c.serverPingLost ? server : client;
        std::vector<uint8_t> message{kMessageTimestamp};
        for (int shift = 56; shift >= 0; shift -= 8) message.push_back(uint8_t(sender.clockMs >> shift));
        message.push_back(kReal);
        const uint64_t receiverAtSending = receiver.clockMs;
        ASSERT_TRUE(sender.peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kReliable, 0,
                                      c.serverPingLost ? relay.Near() : relay.Far(), false));
        ASSERT_TRUE(network.RunUntil([&] { return receiver.Count(kMessageTimestamp) == 1; }, 200));
        const Packet* arrived = receiver.First(kMessageTimestamp);
        ASSERT_EQ(arrived->Length(), 10u);
        uint64_t stamped = 0;
        for (int i = 1; i < 9; ++i) stamped = stamped << 8 | arrived->data[size_t(i)];
        // The moment of sending on the receiver's clock, within the round trips of the handshake.
        EXPECT_NEAR(double(stamped), double(receiverAtSending), 50.0);
    }
}

}  // namespace
