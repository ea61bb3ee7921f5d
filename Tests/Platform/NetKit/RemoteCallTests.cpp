#include <gtest/gtest.h>

#include "LoopbackNetwork.h"
#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/PeerPlugin.h"

namespace {

using namespace NetKit;
using NetKitTest::LoopbackNetwork;
using NetKitTest::Node;

struct Received {
    std::vector<uint8_t> bits;
    uint32_t bitCount = 0;
    Address sender;
    bool hasTimestamp = false;
    uint64_t timestampMs = 0;
    int calls = 0;
};

RemoteCallHandler Recorder(Received& into) {
    return [&into](const RemoteCallInfo& call) {
        into.bits.assign(call.bits, call.bits + (call.bitCount + 7) / 8);
        into.bitCount = call.bitCount;
        into.sender = call.sender;
        into.hasTimestamp = call.hasTimestamp;
        into.timestampMs = call.timestampMs;
        ++into.calls;
    };
}

struct SkewedPair {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4, {}, 1000);
    Node& client = network.Add(2, 1, 0, {}, 9000);  // 8 s ahead
    SkewedPair() {
        EXPECT_TRUE(network.Connect(client, server));
        network.Run(20);
    }
};

TEST(RemoteCall, BitsSenderAndTimestampReachTheRegisteredFunction) {
    SkewedPair pair;
    Received received;
    pair.server.peer->RegisterRemoteCall("Spawn", Recorder(received));
    BitStream parameters;
    parameters.WriteField(0x2A5, 10);
    parameters.WriteBit(true);
    const uint64_t stamp = pair.client.clockMs;
    ASSERT_TRUE(pair.client.peer->Call("Spawn", parameters.GetData(), parameters.GetNumberOfBitsUsed(), Priority::kHigh,
                                       Reliability::kReliableOrdered, 0, pair.server.Address(), false, &stamp));
    ASSERT_TRUE(pair.network.RunUntil([&] { return received.calls == 1; }));
    EXPECT_EQ(received.bitCount, 11u);
    BitStream read(received.bits.data(), received.bitCount, true);
    uint64_t field = 0;
    bool bit = false;
    ASSERT_TRUE(read.ReadField(field, 10) && read.ReadBit(bit));
    EXPECT_EQ(field, 0x2A5u);
    EXPECT_TRUE(bit);
    EXPECT_EQ(received.sender, pair.client.Address());
    EXPECT_TRUE(received.hasTimestamp);
    EXPECT_NEAR(double(received.timestampMs), double(stamp - 8000), 20.0);
    // A run call never reaches the caller as a packet.
    EXPECT_EQ(pair.server.Count(kMessageRemoteCall), 0);

    // Without a timestamp the function is told so.
    ASSERT_TRUE(pair.client.peer->Call("Spawn", nullptr, 0, Priority::kHigh, Reliability::kReliableOrdered, 0, pair.server.Address(),
                                       false, nullptr));
    ASSERT_TRUE(pair.network.RunUntil([&] { return received.calls == 2; }));
    EXPECT_FALSE(received.hasTimestamp);
    EXPECT_EQ(received.bitCount, 0u);
}

TEST(RemoteCall, LeftCallsAreRunByTheHandlerOrAnswerAnError) {
    SkewedPair pair;
    pair.server.leaveCalls = true;
    Received received;
    pair.server.peer->RegisterRemoteCall("Known", Recorder(received));
    const uint8_t bits[] = {0xF0};
    for (const char* name : {"Known", "Unknown"})
        ASSERT_TRUE(pair.client.peer->Call(name, bits, 4, Priority::kHigh, Reliability::kReliableOrdered, 0, pair.server.Address(), false,
                                           nullptr));
    ASSERT_TRUE(pair.network.RunUntil([&] { return pair.server.Count(kMessageRemoteCall) == 2; }));
    EXPECT_EQ(received.calls, 0);

    std::vector<std::string> errors;
    for (const auto& packet : pair.server.inbox)
        if (packet->data[0] == kMessageRemoteCall)
            errors.push_back(pair.server.peer->HandleRemoteCall(packet->Data(), packet->Length(), packet->sender));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "");
    EXPECT_NE(errors[1].find("'Unknown'"), std::string::npos);
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.bitCount, 4u);

    const uint8_t corrupt[] = {kMessageRemoteCall, 0, 1};
    EXPECT_NE(pair.server.peer->HandleRemoteCall(corrupt, sizeof corrupt, pair.client.Address()), "");
    pair.server.peer->UnregisterRemoteCall("Known");
    const std::string after = pair.server.peer->HandleRemoteCall(pair.server.inbox.back()->Data(), pair.server.inbox.back()->Length(),
                                                                 pair.client.Address());
    EXPECT_NE(after, "");
}

TEST(RemoteCall, BroadcastCallSkipsTheExcluded) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& first = network.Add(2, 1, 0);
    Node& second = network.Add(3, 1, 0);
    ASSERT_TRUE(network.Connect(first, server));
    ASSERT_TRUE(network.Connect(second, server));
    Received atFirst, atSecond;
    first.peer->RegisterRemoteCall("Ping", Recorder(atFirst));
    second.peer->RegisterRemoteCall("Ping", Recorder(atSecond));
    ASSERT_TRUE(server.peer->Call("Ping", nullptr, 0, Priority::kHigh, Reliability::kReliableOrdered, 0, first.Address(), true, nullptr));
    ASSERT_TRUE(network.RunUntil([&] { return atSecond.calls == 1; }));
    network.Run(10);
    EXPECT_EQ(atFirst.calls, 0);
    EXPECT_EQ(atSecond.sender, server.Address());
}

class Watcher : public PeerPlugin {
public:
    void OnAttach(Peer&) override { ++attached; }
    void OnDetach(Peer&) override { ++detached; }
    bool OnIncoming(Peer&, const Packet& packet) override {
        seen.push_back(packet.data[0]);
        return packet.data[0] == kFirstUserMessage + 1;
    }
    int attached = 0, detached = 0;
    std::vector<uint8_t> seen;
};

TEST(PeerPlugin, SeesEachPacketFirstAndMayTakeIt) {
    SkewedPair pair;
    Watcher watcher;
    pair.server.peer->AttachPlugin(&watcher);
    pair.server.peer->AttachPlugin(&watcher);
    EXPECT_EQ(watcher.attached, 1);
    for (uint8_t id : {uint8_t(kFirstUserMessage), uint8_t(kFirstUserMessage + 1)})
        pair.client.peer->Send(&id, 1, Priority::kHigh, Reliability::kReliableOrdered, 0, pair.server.Address(), false);
    ASSERT_TRUE(pair.network.RunUntil([&] { return watcher.seen.size() == 2; }));
    EXPECT_EQ(watcher.seen, (std::vector<uint8_t>{kFirstUserMessage, kFirstUserMessage + 1}));
    EXPECT_EQ(pair.server.Count(kFirstUserMessage), 1);
    EXPECT_EQ(pair.server.Count(kFirstUserMessage + 1), 0);

    pair.server.peer->DetachPlugin(&watcher);
    EXPECT_EQ(watcher.detached, 1);
    const uint8_t id = kFirstUserMessage + 1;
    pair.client.peer->Send(&id, 1, Priority::kHigh, Reliability::kReliableOrdered, 0, pair.server.Address(), false);
    ASSERT_TRUE(pair.network.RunUntil([&] { return pair.server.Count(kFirstUserMessage + 1) == 1; }));
    EXPECT_EQ(watcher.seen.size(), 2u);
}

}  // namespace
