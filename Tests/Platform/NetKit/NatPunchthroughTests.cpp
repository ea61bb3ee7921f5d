// The punch-through plug-in between two peers introduced by a third that plays the facilitator.
#include <gtest/gtest.h>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Tests/Platform/NetKit/LoopbackNetwork.h"

namespace {

using NetKitTest::LoopbackNetwork;
using NetKitTest::Node;

// Plays the facilitator's part by hand: tells `to` the other side's id and address, and whether
// `to` is the one that started the attempt. The order of the writes is the message's layout. It is
// only queued here; the network has to run before it arrives.
void Introduce(Node& facilitator, const Node& to, uint64_t otherId, const NetKit::Address& other, bool initiator) {
    NetKit::BitStream message;
    message.WriteU8(NetKit::kMessageNatConnectAt);
    message.WriteU64(otherId);
    message.WriteAddress(other);
    message.WriteBool(initiator);
    facilitator.peer->Send(message, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to.Address(), false);
}

// The facilitator is an ordinary peer with no plug-in; a and b are both connected to it before
// their plug-ins are attached. Nothing connects a to b, so a test that needs that link makes it
// itself.
struct PunchThrough : ::testing::Test {
    void SetUp() override {
        facilitator = &network.Add(1, 4, 4);
        a = &network.Add(2, 4, 4);
        b = &network.Add(3, 4, 4);
        ASSERT_TRUE(network.Connect(*a, *facilitator));
        ASSERT_TRUE(network.Connect(*b, *facilitator));
        a->peer->AttachPlugin(&pluginA);
        b->peer->AttachPlugin(&pluginB);
        pluginA.SetFacilitator(facilitator->Address());
        pluginB.SetFacilitator(facilitator->Address());
    }
    void TearDown() override {
        // The plug-ins are declared after the network and so are destroyed before it. Detaching
        // here keeps the peers from holding pointers to plug-ins that are gone.
        a->peer->DetachPlugin(&pluginA);
        b->peer->DetachPlugin(&pluginB);
    }
    LoopbackNetwork network;
    Node* facilitator = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    NetKit::NatPunchthroughClient pluginA, pluginB;
};

TEST_F(PunchThrough, BothSidesReportTheOpenPathWithWhoStartedIt) {
    // The two introductions mirror each other and differ in the flag, which comes back as the
    // second byte of each report: 1 at a, 0 at b.
    Introduce(*facilitator, *a, b->peer->GetMyId(), b->Address(), true);
    Introduce(*facilitator, *b, a->peer->GetMyId(), a->Address(), false);
    ASSERT_TRUE(network.RunUntil([&] { return a->Count(NetKit::kMessageNatPunchthroughSucceeded) && b->Count(NetKit::kMessageNatPunchthroughSucceeded); }));
    const NetKit::Packet* atA = a->First(NetKit::kMessageNatPunchthroughSucceeded);
    const NetKit::Packet* atB = b->First(NetKit::kMessageNatPunchthroughSucceeded);
    // Checked before data[1] is read, as the report is the message number and one byte for the
    // flag.
    ASSERT_EQ(atA->Length(), 2u);
    EXPECT_EQ(atA->data[1], 1);
    EXPECT_EQ(atA->sender, b->Address());
    EXPECT_EQ(atA->senderId, b->peer->GetMyId());
    EXPECT_EQ(atB->data[1], 0);
    EXPECT_EQ(atB->sender, a->Address());
    // The pongs that proved the path are the plug-in's own.
    EXPECT_EQ(a->Count(NetKit::kMessagePong), 0);
}

TEST_F(PunchThrough, AnAttemptNobodyAnswersFailsAfterItsTimeOut) {
    const NetKit::Address nobody = NetKit::Address::FromOctets(127, 0, 0, 9, 4000);
    const uint64_t start = a->clockMs;
    // No node has this address, and 99 is a made-up id; both must come back in the failure report
    // so the caller can tell which attempt ended.
    Introduce(*facilitator, *a, 99, nobody, true);
    ASSERT_TRUE(network.RunUntil([&] { return a->Count(NetKit::kMessageNatPunchthroughFailed) > 0; }));
    // Only a lower bound, because the introduction takes some rounds to reach a after `start` is
    // read.
    EXPECT_GE(a->clockMs - start, NetKit::NatPunchthroughClient::kAttemptTimeoutMs);
    const NetKit::Packet* failed = a->First(NetKit::kMessageNatPunchthroughFailed);
    NetKit::BitStream stream(failed->Data(), failed->Length());
    bool initiator = false;
    // Skips the message number to reach the flag, which is read here as a single bit.
    ASSERT_TRUE(stream.SkipBits(8) && stream.ReadBit(initiator));
    EXPECT_TRUE(initiator);
    EXPECT_EQ(failed->sender, nobody);
    EXPECT_EQ(failed->senderId, 99u);
}

TEST_F(PunchThrough, IntroductionsFromAnyoneButTheFacilitatorAreNotActedOn) {
    ASSERT_TRUE(network.Connect(*a, *b));
    // Well formed, and sent over a real connection; only the sender is wrong, since pluginA was
    // given another facilitator's address.
    Introduce(*b, *a, 99, NetKit::Address::FromOctets(127, 0, 0, 9, 4000), true);
    // Malformed: no address.
    const uint8_t cut[] = {NetKit::kMessageNatConnectAt, 0, 0};
    // This one has the right sender, but its three bytes end inside the 64-bit id.
    facilitator->peer->Send(cut, sizeof(cut), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, a->Address(), false);
    network.Run(100);
    EXPECT_FALSE(pluginA.IsAttemptRunning());
    EXPECT_EQ(a->Count(NetKit::kMessageNatPunchthroughFailed), 0);
    // Two such messages were sent to a, and exactly one is expected to show up in its inbox.
    EXPECT_EQ(a->Count(NetKit::kMessageNatConnectAt), 1);
}

}  // namespace
