#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "LoopbackNetwork.h"
#include "Platform/NetKit/UdpSocket.h"

namespace {

using namespace NetKit;
using NetKitTest::LoopbackNetwork;
using NetKitTest::Node;

std::string Host(const Node& node) { return node.Address().ToString(false); }

TEST(Peer, ConnectTellsBothSidesWhoTheOtherIs) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));

    const Packet* accepted = client.First(kMessageConnectionAccepted);
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->sender, server.Address());
    EXPECT_EQ(accepted->senderId, server.peer->GetMyId());
    const Packet* incoming = server.First(kMessageNewIncomingConnection);
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->sender, client.Address());
    EXPECT_EQ(incoming->senderId, client.peer->GetMyId());
    EXPECT_NE(client.peer->GetMyId(), server.peer->GetMyId());
    EXPECT_TRUE(client.peer->IsConnected(server.Address()));
    EXPECT_TRUE(server.peer->IsConnected(client.Address()));
    EXPECT_EQ(server.peer->GetIdOf(client.Address()), client.peer->GetMyId());
    // A second connect to a system already connected does not start.
    EXPECT_FALSE(client.peer->Connect(Host(server).c_str(), server.Address().port, nullptr, 0));
}

TEST(Peer, RefusedConnectionsReportTheReason) {
    struct Case {
        const char* name;
        const char* serverPassword;
        const char* clientPassword;
        int maxIncoming;
        bool banClient;
        uint8_t outcome;
    };
    const Case cases[] = {
        {"right password", "secret", "secret", 4, false, kMessageConnectionAccepted},
        {"wrong password", "secret", "guess", 4, false, kMessageWrongPassword},
        {"no password given", "secret", nullptr, 4, false, kMessageWrongPassword},
        {"no free incoming slot", nullptr, nullptr, 0, false, kMessageNoFreeIncomingConnections},
        {"banned", nullptr, nullptr, 4, true, kMessageBanned},
    };
    for (const Case& c : cases) {
        LoopbackNetwork network;
        Node& server = network.Add(1, 4, c.maxIncoming);
        Node& client = network.Add(2, 1, 0);
        if (c.serverPassword) server.peer->SetIncomingPassword(c.serverPassword, int(std::strlen(c.serverPassword)));
        if (c.banClient) server.peer->AddToBanList("127.0.0.2");
        ASSERT_TRUE(client.peer->Connect(Host(server).c_str(), server.Address().port, c.clientPassword,
                                         c.clientPassword ? int(std::strlen(c.clientPassword)) : 0))
            << c.name;
        ASSERT_TRUE(network.RunUntil([&] { return !client.inbox.empty(); })) << c.name;
        EXPECT_EQ(client.inbox.front()->data[0], c.outcome) << c.name;
        EXPECT_EQ(client.inbox.front()->sender, server.Address()) << c.name;
        const bool accepted = c.outcome == kMessageConnectionAccepted;
        network.Run(5);
        EXPECT_EQ(server.Count(kMessageNewIncomingConnection), accepted ? 1 : 0) << c.name;
        EXPECT_EQ(server.peer->GetConnectionCount(), accepted ? 1 : 0) << c.name;
        EXPECT_EQ(client.peer->GetConnectionCount(), accepted ? 1 : 0) << c.name;
    }
}

TEST(Peer, ABanRunsOutAfterItsTime) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    server.peer->AddToBanList("127.0.0.2", 1000);
    EXPECT_TRUE(server.peer->IsBanned("127.0.0.2"));
    server.clockMs += 1000;
    EXPECT_FALSE(server.peer->IsBanned("127.0.0.2"));
    server.peer->AddToBanList("127.0.0.2");
    server.peer->RemoveFromBanList("127.0.0.2");
    EXPECT_FALSE(server.peer->IsBanned("127.0.0.2"));
}

TEST(Peer, UnansweredConnectFailsAfterItsAttempts) {
    LoopbackNetwork network;
    Node& silent = network.Add(1, 4, 4);
    silent.stepping = false;
    Node& client = network.Add(2, 1, 0);
    const uint64_t start = client.clockMs;
    ASSERT_TRUE(client.peer->Connect(Host(silent).c_str(), silent.Address().port, nullptr, 0, 12, 500));
    ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageConnectionAttemptFailed) > 0; }));
    // Twelve requests 500 ms apart, the failure when the twelfth has had its time.
    EXPECT_EQ(client.peer->GetStatistics().datagramsSent, 12u);
    EXPECT_EQ(client.clockMs - start, 6000u + 10u);
    EXPECT_EQ(client.First(kMessageConnectionAttemptFailed)->sender, silent.Address());
    EXPECT_EQ(client.inbox.size(), 1u);
}

TEST(Peer, SilentPeerIsLostAfterTheTimeOut) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(client.peer->Connect(Host(server).c_str(), server.Address().port, nullptr, 0, 12, 500, 2000));
    ASSERT_TRUE(network.RunUntil([&] { return server.Count(kMessageNewIncomingConnection) == 1; }));
    network.Run(300);  // pings keep a quiet connection alive
    EXPECT_EQ(client.Count(kMessageConnectionLost), 0);
    EXPECT_EQ(server.Count(kMessageConnectionLost), 0);

    server.stepping = false;
    const uint64_t silentFrom = client.clockMs;
    ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageConnectionLost) == 1; }));
    // Counted from the last datagram heard, which a ping answer brought at most a quarter of the
    // time-out before the silence began.
    EXPECT_GE(client.clockMs - silentFrom, 1500u);
    EXPECT_LE(client.clockMs - silentFrom, 2010u);
    EXPECT_EQ(client.First(kMessageConnectionLost)->sender, server.Address());
    EXPECT_EQ(client.peer->GetConnectionCount(), 0);
}

TEST(Peer, CloseWithoutNotificationLeavesTheOtherSideToTimeOut) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    client.peer->CloseConnection(server.Address(), false);
    EXPECT_EQ(client.peer->GetConnectionCount(), 0);
    ASSERT_TRUE(network.RunUntil([&] { return server.Count(kMessageConnectionLost) == 1; }, 2000));
    EXPECT_EQ(server.Count(kMessageDisconnection), 0);
    EXPECT_EQ(client.Count(kMessageDisconnection) + client.Count(kMessageConnectionLost), 0);
}

TEST(Peer, CloseWithNotificationTellsTheOtherSide) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    server.peer->CloseConnection(client.Address(), true);
    EXPECT_FALSE(server.peer->IsConnected(client.Address()));
    ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageDisconnection) == 1; }));
    EXPECT_EQ(client.First(kMessageDisconnection)->sender, server.Address());
    ASSERT_TRUE(network.RunUntil([&] { return server.peer->GetConnections().empty() && client.peer->GetConnections().empty(); }));
    // Neither side hears of the connection again.
    network.Run(1200);
    EXPECT_EQ(client.Count(kMessageConnectionLost), 0);
    EXPECT_EQ(server.Count(kMessageConnectionLost) + server.Count(kMessageDisconnection), 0);
}

TEST(Peer, RestartedSystemOnAnAddressStillConnectedIsAlreadyConnected) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    const uint16_t port = client.Address().port;
    // Gone without a word, then back on the same address before the server noticed.
    client.peer->Shutdown(0);
    ASSERT_TRUE(client.peer->Startup(1, port, 0, "127.0.0.2"));
    ASSERT_TRUE(client.peer->Connect(Host(server).c_str(), server.Address().port, nullptr, 0));
    ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageAlreadyConnected) == 1; }));
    EXPECT_EQ(server.Count(kMessageNewIncomingConnection), 1);
}

// The notice of a close waits up to a second for its acknowledgement. A system that let the
// connection go and connects again meanwhile is taken anew, not refused as already connected;
// and a connect of ours to a system whose connection we are closing (a refusal passed on over
// it, then a new try) waits for the close, which the other side takes first.
TEST(Peer, AConnectWhileAConnectionClosesMakesANewOne) {
    struct Case {
        const char* name;
        bool serverCloses;  // with notice; else the client closes with notice
        int serverDisconnections;
    };
    for (const Case& c : {Case{"the server closes, the client let go", true, 0}, Case{"the client closes", false, 1}}) {
        SCOPED_TRACE(c.name);
        LoopbackNetwork network;
        Node& server = network.Add(1, 4, 4);
        Node& client = network.Add(2, 1, 0);
        ASSERT_TRUE(network.Connect(client, server));
        client.peer->CloseConnection(server.Address(), !c.serverCloses);
        if (c.serverCloses) {
            server.peer->CloseConnection(client.Address(), true);
            network.Run(2);
        }
        ASSERT_TRUE(client.peer->Connect(Host(server).c_str(), server.Address().port, nullptr, 0));
        ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageAlreadyConnected) + client.Count(kMessageConnectionAccepted) == 2; }));
        EXPECT_EQ(client.Count(kMessageAlreadyConnected), 0);
        EXPECT_EQ(server.Count(kMessageNewIncomingConnection), 2);
        EXPECT_EQ(server.Count(kMessageDisconnection), c.serverDisconnections);
        // Past the old connection's grace the new one lives on both sides.
        network.Run(300);
        EXPECT_TRUE(server.peer->IsConnected(client.Address()));
        EXPECT_TRUE(client.peer->IsConnected(server.Address()));
        EXPECT_EQ(client.Count(kMessageConnectionLost) + server.Count(kMessageConnectionLost), 0);
        // A connection that is open is still no place for a second one.
        EXPECT_FALSE(client.peer->Connect(Host(server).c_str(), server.Address().port, nullptr, 0));
    }
}

TEST(Peer, AnAcceptFromASystemAlreadyConnectedAddsNoSecondConnection) {
    LoopbackNetwork network;
    Node& first = network.Add(1, 4, 4);
    Node& second = network.Add(2, 4, 4);
    // One attempt with no time for an answer: it has failed by the time its proof arrives, and
    // the proof still makes a connection on the other side.
    ASSERT_TRUE(second.peer->Connect(Host(first).c_str(), first.Address().port, nullptr, 0, 1, 1));
    ASSERT_TRUE(network.RunUntil([&] { return second.Count(kMessageConnectionAttemptFailed) == 1; }));
    // Meanwhile the other side connects this way: its own accept comes from a system it holds.
    ASSERT_TRUE(first.peer->Connect(Host(second).c_str(), second.Address().port, nullptr, 0));
    ASSERT_TRUE(network.RunUntil([&] { return first.Count(kMessageAlreadyConnected) + first.Count(kMessageConnectionAccepted) == 1; }));
    EXPECT_EQ(first.Count(kMessageNewIncomingConnection), 1);
    EXPECT_EQ(first.Count(kMessageAlreadyConnected), 1);
    EXPECT_EQ(first.peer->GetConnectionCount(), 1);
    // Past the time-out the one connection still lives on both sides.
    network.Run(1500);
    EXPECT_TRUE(first.peer->IsConnected(second.Address()));
    EXPECT_TRUE(second.peer->IsConnected(first.Address()));
    EXPECT_EQ(first.Count(kMessageConnectionLost) + second.Count(kMessageConnectionLost), 0);
    const std::vector<uint8_t> message{kFirstUserMessage};
    ASSERT_TRUE(first.peer->Send(message.data(), message.size(), Priority::kHigh, Reliability::kReliableOrdered, 0, second.Address(), false));
    EXPECT_TRUE(network.RunUntil([&] { return second.Count(kFirstUserMessage) == 1; }));
}

TEST(Peer, UnconnectedPingIsAnsweredByAPong) {
    LoopbackNetwork network;
    Node& open = network.Add(1, 4, 4);
    Node& full = network.Add(3, 4, 0);
    Node& pinger = network.Add(2, 1, 0);
    const uint64_t sentAt = pinger.clockMs;
    ASSERT_TRUE(pinger.peer->PingUnconnected(Host(open).c_str(), open.Address().port, false));
    ASSERT_TRUE(pinger.peer->PingUnconnected(Host(full).c_str(), full.Address().port, true));
    ASSERT_TRUE(network.RunUntil([&] { return pinger.Count(kMessagePong) == 1; }));
    network.Run(10);
    ASSERT_EQ(pinger.Count(kMessagePong), 1);  // the full one answers only who may connect
    const Packet* pong = pinger.First(kMessagePong);
    EXPECT_EQ(pong->sender, open.Address());
    EXPECT_EQ(pong->senderId, open.peer->GetMyId());
    ASSERT_EQ(pong->Length(), 9u);
    uint64_t echoed = 0;
    for (int i = 1; i < 9; ++i) echoed = echoed << 8 | pong->data[size_t(i)];
    EXPECT_EQ(echoed, sentAt);
    EXPECT_EQ(open.peer->GetConnectionCount(), 0);
}

TEST(Peer, ConnectedPingMeasuresTheRoundTrip) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    client.peer->Ping(server.Address());
    ASSERT_TRUE(network.RunUntil([&] { return client.peer->GetLastPing(server.Address()) >= 0; }));
    EXPECT_LE(client.peer->GetLastPing(server.Address()), 50);
    EXPECT_GE(client.peer->GetAveragePing(server.Address()), 0);
    EXPECT_EQ(client.peer->GetLastPing(Address::FromOctets(127, 0, 0, 9, 1)), -1);
}

TEST(Peer, DatagramsFromStrangersAreRefusedAndCounted) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    UdpSocket stranger;
    ASSERT_TRUE(stranger.Open("127.0.0.3", 0));
    const uint8_t junk[] = {0x40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const uint8_t notOurs[] = {0x99, 0x00};
    const uint8_t empty[1] = {0};
    stranger.SendTo(junk, sizeof junk, server.Address());
    stranger.SendTo(notOurs, sizeof notOurs, server.Address());
    stranger.SendTo(empty, 0, server.Address());
    const uint64_t before = server.peer->GetStatistics().datagramsRefused;
    ASSERT_TRUE(network.RunUntil([&] { return server.peer->GetStatistics().datagramsRefused >= before + 3; }, 100));
    EXPECT_TRUE(server.peer->IsConnected(client.Address()));
    EXPECT_EQ(server.Count(kMessageNewIncomingConnection), 1);
}

TEST(Peer, CorruptDatagramFromAConnectedSystemIsReportedAsTampered) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    // A connected datagram whose checksum fails, from the client's address, stands for one
    // changed on the way.
    const Address clientAddress = client.Address();
    client.stepping = false;
    client.peer->Shutdown(0);
    UdpSocket same;
    ASSERT_TRUE(same.Open("127.0.0.2", clientAddress.port));
    const uint8_t bent[] = {0x40, 0xDE, 0xAD, 0xBE, 0xEF, 0, 0, 0, 1, 0, 0};
    same.SendTo(bent, sizeof bent, server.Address());
    ASSERT_TRUE(network.RunUntil([&] { return server.Count(kMessageTampered) == 1; }, 100));
    EXPECT_EQ(server.First(kMessageTampered)->sender, clientAddress);
    EXPECT_TRUE(server.peer->IsConnected(clientAddress));
}

TEST(Peer, AMessageCarryingAKitNumberIsMarkedAsThePeersOwn) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(network.Connect(client, server));
    EXPECT_FALSE(server.First(kMessageNewIncomingConnection)->fromPeer);
    // The same first byte as the kit's report of a leave; only the kit's own report is its.
    const uint8_t leave[] = {kMessageDisconnection};
    ASSERT_TRUE(client.peer->Send(leave, sizeof leave, Priority::kHigh, Reliability::kReliableOrdered, 0, server.Address(), false));
    ASSERT_TRUE(network.RunUntil([&] { return server.Count(kMessageDisconnection) == 1; }, 100));
    EXPECT_TRUE(server.First(kMessageDisconnection)->fromPeer);
    EXPECT_TRUE(server.peer->IsConnected(client.Address()));
    client.peer->CloseConnection(server.Address(), true);
    ASSERT_TRUE(network.RunUntil([&] { return server.Count(kMessageDisconnection) == 2; }, 100));
    std::vector<bool> fromPeer;
    for (const auto& packet : server.inbox)
        if (packet->data[0] == kMessageDisconnection) fromPeer.push_back(packet->fromPeer);
    EXPECT_EQ(fromPeer, (std::vector<bool>{true, false}));
}

TEST(Peer, OwnThreadPeersConnectTalkAndShutDown) {
    Peer server;
    Peer client;
    ASSERT_TRUE(server.Startup(4, 0, 0, "127.0.0.1"));
    server.SetMaximumIncomingConnections(4);
    ASSERT_TRUE(client.Startup(1, 0, 0, "127.0.0.2"));
    const Address serverAddress = server.GetMyBoundAddress();
    ASSERT_TRUE(client.Connect("127.0.0.1", serverAddress.port, nullptr, 0));

    // Bounded waits on the real clock: at most 5 s each, a millisecond at a time.
    auto waitFor = [](Peer& peer, uint8_t id) -> PacketPtr {
        for (int i = 0; i < 5000; ++i) {
            while (PacketPtr packet = peer.Receive())
                if (packet->data[0] == id) return packet;
            SleepMs(1);
        }
        return nullptr;
    };
    ASSERT_NE(waitFor(client, kMessageConnectionAccepted), nullptr);
    ASSERT_NE(waitFor(server, kMessageNewIncomingConnection), nullptr);
    const uint8_t hello[] = {kFirstUserMessage, 'h', 'i'};
    ASSERT_TRUE(client.Send(hello, sizeof hello, Priority::kHigh, Reliability::kReliableOrdered, 0, serverAddress, false));
    PacketPtr got = waitFor(server, kFirstUserMessage);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->data, std::vector<uint8_t>(hello, hello + 3));
    client.Shutdown(500);
    EXPECT_FALSE(client.IsActive());
    ASSERT_NE(waitFor(server, kMessageDisconnection), nullptr);
    EXPECT_EQ(server.GetConnectionCount(), 0);
}

}  // namespace

// The server went away and came back on its address between its challenge and our answer: the
// answer names a challenge the new process never gave, and the attempt goes on with a fresh one.
TEST(Peer, AConnectGoesThroughWhenTheServerRestartsMidHandshake) {
    LoopbackNetwork network;
    Node& server = network.Add(1, 4, 4);
    Node& client = network.Add(2, 1, 0);
    ASSERT_TRUE(client.peer->Connect(Host(server).c_str(), server.Address().port, nullptr, 0));
    // The server is stepped first in a round: the request goes out, then the challenge is given and answered.
    network.Run(2);
    network.Restart(server, 4, 4);
    ASSERT_TRUE(network.RunUntil([&] { return client.Count(kMessageConnectionAccepted) + client.Count(kMessageConnectionAttemptFailed) == 1; }));
    EXPECT_EQ(client.Count(kMessageConnectionAccepted), 1);
    EXPECT_EQ(server.Count(kMessageNewIncomingConnection), 1);
    EXPECT_TRUE(server.peer->IsConnected(client.Address()));
}
