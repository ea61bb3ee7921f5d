#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "LoopbackNetwork.h"

namespace {

using namespace NetKit;
using NetKitTest::LoopbackNetwork;
using NetKitTest::Node;

constexpr LinkFaults kBadLink{7, 20, 20, 30};

std::vector<uint8_t> Numbered(uint8_t channel, uint32_t index) {
    return {kFirstUserMessage, channel, uint8_t(index >> 24), uint8_t(index >> 16), uint8_t(index >> 8), uint8_t(index)};
}

uint32_t IndexOf(const Packet& packet) {
    return uint32_t(packet.data[2]) << 24 | uint32_t(packet.data[3]) << 16 | uint32_t(packet.data[4]) << 8 | packet.data[5];
}

struct LinkedPair {
    LoopbackNetwork network;
    Node* sender = nullptr;
    Node* receiver = nullptr;

    explicit LinkedPair(const LinkFaults& faults) {
        receiver = &network.Add(1, 4, 4, faults);
        sender = &network.Add(2, 1, 0, faults);
    }
    std::vector<const Packet*> User() const {
        std::vector<const Packet*> packets;
        for (const auto& packet : receiver->inbox)
            if (packet->data[0] == kFirstUserMessage) packets.push_back(packet.get());
        return packets;
    }
};

TEST(Reliability, EachKindKeepsItsPromiseOverALossyLink) {
    constexpr int kChannels = 4;
    constexpr uint32_t kPerChannel = 60;
    const Reliability kinds[] = {Reliability::kUnreliable, Reliability::kUnreliableSequenced, Reliability::kReliable,
                                 Reliability::kReliableOrdered};
    for (uint64_t seed : {3u, 11u}) {
        for (Reliability kind : kinds) {
            LinkFaults faults = kBadLink;
            faults.seed = seed;
            LinkedPair pair(faults);
            ASSERT_TRUE(pair.network.Connect(*pair.sender, *pair.receiver)) << int(kind);
            const Address to = pair.receiver->Address();
            // A few messages per round, so datagrams are lost, doubled and overtaken between them.
            for (uint32_t index = 0; index < kPerChannel; ++index) {
                for (uint8_t channel = 0; channel < kChannels; ++channel) {
                    const std::vector<uint8_t> message = Numbered(channel, index);
                    ASSERT_TRUE(pair.sender->peer->Send(message.data(), message.size(), Priority::kHigh, kind, channel, to, false));
                }
                pair.network.Run(1);
            }
            const size_t all = kChannels * kPerChannel;
            const bool reliable = kind == Reliability::kReliable || kind == Reliability::kReliableOrdered;
            if (reliable) {
                ASSERT_TRUE(pair.network.RunUntil([&] { return pair.User().size() >= all; })) << int(kind) << " seed " << seed;
            }
            pair.network.Run(50);

            std::map<uint8_t, std::vector<uint32_t>> byChannel;
            std::set<std::pair<uint8_t, uint32_t>> seen;
            for (const Packet* packet : pair.User()) {
                byChannel[packet->data[1]].push_back(IndexOf(*packet));
                EXPECT_TRUE(seen.insert({packet->data[1], IndexOf(*packet)}).second) << "delivered twice, kind " << int(kind);
            }
            if (reliable) {
                EXPECT_EQ(seen.size(), all) << int(kind);
            } else {
                EXPECT_LT(seen.size(), all) << "a lossy link lost nothing, kind " << int(kind);
                EXPECT_GT(seen.size(), all / 3) << int(kind);
            }
            const bool ordered = kind == Reliability::kReliableOrdered || kind == Reliability::kUnreliableSequenced;
            for (const auto& [channel, indices] : byChannel) {
                if (ordered) {
                    EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end())) << int(kind) << " channel " << int(channel);
                }
            }
            EXPECT_GT(pair.sender->peer->GetStatistics().messagesResent + pair.receiver->peer->GetStatistics().duplicatesDropped, 0u);
        }
    }
}

TEST(Reliability, UnreliableKindsGoOutOfOrderUnderReordering) {
    // The counterpart of the test above: without sequencing, a reordering link is visible.
    LinkedPair pair(LinkFaults{5, 0, 0, 50});
    ASSERT_TRUE(pair.network.Connect(*pair.sender, *pair.receiver));
    for (uint32_t index = 0; index < 100; ++index) {
        const std::vector<uint8_t> message = Numbered(0, index);
        pair.sender->peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kUnreliable, 0, pair.receiver->Address(),
                                false);
        pair.network.Run(1);
    }
    pair.network.Run(20);
    std::vector<uint32_t> indices;
    for (const Packet* packet : pair.User()) indices.push_back(IndexOf(*packet));
    EXPECT_EQ(indices.size(), 100u);
    EXPECT_FALSE(std::is_sorted(indices.begin(), indices.end()));
}

TEST(Reliability, LargeMessageFragmentsAndReassembles) {
    LinkedPair pair(kBadLink);
    ASSERT_TRUE(pair.network.Connect(*pair.sender, *pair.receiver));
    std::vector<uint8_t> big(64 * 1024);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 31 + i / 251);
    big[0] = kFirstUserMessage;
    const uint64_t sentBefore = pair.sender->peer->GetStatistics().datagramsSent;
    for (Reliability kind : {Reliability::kReliableOrdered, Reliability::kUnreliable})
        ASSERT_TRUE(pair.sender->peer->Send(big.data(), big.size(), Priority::kMedium, kind, 3, pair.receiver->Address(), false));
    ASSERT_TRUE(pair.network.RunUntil([&] { return pair.User().size() == 2; }));
    for (const Packet* packet : pair.User()) EXPECT_EQ(packet->data, big);
    EXPECT_GE(pair.sender->peer->GetStatistics().datagramsSent - sentBefore, 2 * 55u);

    // The largest message goes out a window at a time and still arrives whole.
    std::vector<uint8_t> largest(kMaxMessageBytes);
    for (size_t i = 0; i < largest.size(); ++i) largest[i] = uint8_t(i / 7);
    largest[0] = kFirstUserMessage;
    ASSERT_TRUE(pair.sender->peer->Send(largest.data(), largest.size(), Priority::kLow, Reliability::kReliable, 0, pair.receiver->Address(),
                                        false));
    ASSERT_TRUE(pair.network.RunUntil([&] { return pair.User().size() == 3; }));
    EXPECT_EQ(pair.User()[2]->data, largest);

    // Beyond the largest message the sender refuses at once.
    std::vector<uint8_t> huge(kMaxMessageBytes + 1, kFirstUserMessage);
    EXPECT_FALSE(pair.sender->peer->Send(huge.data(), huge.size(), Priority::kLow, Reliability::kReliable, 0, pair.receiver->Address(),
                                         false));
}

TEST(Reliability, HigherPriorityLeavesFirst) {
    LinkedPair pair(LinkFaults{});
    ASSERT_TRUE(pair.network.Connect(*pair.sender, *pair.receiver));
    const Address to = pair.receiver->Address();
    const Priority order[] = {Priority::kLow, Priority::kMedium, Priority::kImmediate, Priority::kHigh};
    for (Priority priority : order) {
        const std::vector<uint8_t> message = Numbered(0, uint32_t(priority));
        pair.sender->peer->Send(message.data(), message.size(), priority, Reliability::kReliable, 0, to, false);
    }
    ASSERT_TRUE(pair.network.RunUntil([&] { return pair.User().size() == 4; }));
    std::vector<uint32_t> arrived;
    for (const Packet* packet : pair.User()) arrived.push_back(IndexOf(*packet));
    EXPECT_EQ(arrived, (std::vector<uint32_t>{0, 1, 2, 3}));
}

TEST(Reliability, BroadcastReachesEveryoneButTheExcluded) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 8, 8);
    Node* clients[3] = {&network.Add(2, 1, 0), &network.Add(3, 1, 0), &network.Add(4, 1, 0)};
    for (Node* client : clients) ASSERT_TRUE(network.Connect(*client, server));
    const std::vector<uint8_t> message = Numbered(0, 42);
    ASSERT_TRUE(server.peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kReliableOrdered, 0,
                                  clients[1]->Address(), true));
    ASSERT_TRUE(network.RunUntil([&] { return clients[0]->Count(kFirstUserMessage) == 1 && clients[2]->Count(kFirstUserMessage) == 1; }));
    network.Run(20);
    EXPECT_EQ(clients[1]->Count(kFirstUserMessage), 0);
    // To one address that is not connected, nothing is sent.
    EXPECT_FALSE(server.peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kReliable, 0,
                                   Address::FromOctets(127, 0, 0, 9, 9), false));
    EXPECT_FALSE(server.peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kReliable, kChannelCount,
                                   clients[0]->Address(), false));
}

TEST(Reliability, TimestampsArriveInTheReceiversClock) {
    LoopbackNetwork network;
    Node& receiver = network.Add(1, 4, 4, {}, 1000);
    Node& sender = network.Add(2, 1, 0, {}, 6000);  // its clock runs 5 s ahead
    ASSERT_TRUE(network.Connect(sender, receiver));
    network.Run(20);  // the first pings tell the clocks apart
    std::vector<uint8_t> message{kMessageTimestamp};
    const uint64_t sentAt = sender.clockMs;
    for (int shift = 56; shift >= 0; shift -= 8) message.push_back(uint8_t(sentAt >> shift));
    message.push_back(kFirstUserMessage);
    ASSERT_TRUE(sender.peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kReliable, 0, receiver.Address(), false));
    ASSERT_TRUE(network.RunUntil([&] { return receiver.Count(kMessageTimestamp) == 1; }));
    const Packet* arrived = receiver.First(kMessageTimestamp);
    ASSERT_EQ(arrived->Length(), 10u);
    EXPECT_EQ(arrived->data[9], kFirstUserMessage);
    uint64_t stamped = 0;
    for (int i = 1; i < 9; ++i) stamped = stamped << 8 | arrived->data[size_t(i)];
    // The same moment on the receiver's clock, within one round trip.
    EXPECT_NEAR(double(stamped), double(sentAt - 5000), 20.0);
}

}  // namespace
