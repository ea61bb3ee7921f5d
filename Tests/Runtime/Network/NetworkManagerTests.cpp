// The engine's manager against kit peers in this process on loopback addresses, every peer
// stepped by hand on one shared clock, every wait bounded.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"

namespace {

using NetworkTest::Logged;


class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
    }
    void TearDown() override { NetworkTest::Log().reset(); }

    NetKit::PeerSettings Manual() { return NetworkTest::ManualPeer(m_ClockMs); }

    // Steps every peer and runs the manager's frame until `done`, at most 2000 rounds of 10 ms.
    bool RunUntil(NetworkManager& manager, std::vector<NetKit::Peer*> peers, const std::function<bool()>& done) {
        for (int round = 0; round < 2000; ++round) {
            manager.GetPeer().Step();
            for (NetKit::Peer* peer : peers) peer->Step();
            manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
            if (done()) return true;
            m_ClockMs += 10;
        }
        return false;
    }

    // A kit peer speaking the engine's join as a client would.
    struct RawClient {
        std::unique_ptr<NetKit::Peer> peer;
        std::vector<NetKit::PacketPtr> inbox;
        void Drain() {
            while (NetKit::PacketPtr packet = peer->ReceiveLeavingCalls()) inbox.push_back(std::move(packet));
        }
        const NetKit::Packet* First(uint8_t number) const {
            for (const auto& packet : inbox)
                if (!packet->data.empty() && packet->data[0] == number) return packet.get();
            return nullptr;
        }
    };

    RawClient Client(int hostByte) {
        RawClient client{std::make_unique<NetKit::Peer>(Manual()), {}};
        const std::string host = "127.0.0." + std::to_string(hostByte);
        EXPECT_TRUE(client.peer->Startup(1, 0, 0, host.c_str()));
        return client;
    }

    bool Join(NetworkManager& server, RawClient& client, bool sendJoin = true) {
        const uint16_t port = server.GetPort();
        if (!client.peer->Connect("127.0.0.1", port, nullptr, 0)) return false;
        const bool accepted = RunUntil(server, {client.peer.get()}, [&] {
            client.Drain();
            return client.First(NetKit::kMessageConnectionAccepted) != nullptr;
        });
        if (!accepted || !sendJoin) return accepted;
        NetKit::BitStream join;
        NetworkMessages::WriteJoinRequest(join);
        client.peer->Send(join, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(server), false);
        return RunUntil(server, {client.peer.get()}, [&] {
            client.Drain();
            return client.First(NetworkMessages::kClientInit) != nullptr;
        });
    }

    // One round of a server manager and a client manager.
    void Step(NetworkManager& server, NetworkManager& client) {
        server.GetPeer().Step();
        client.GetPeer().Step();
        server.NetworkUpdate(double(m_ClockMs) / 1000.0);
        client.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    // The server running on 127.0.0.1 and the client on 127.0.0.2 joined to it.
    bool JoinManagers(NetworkManager& server, NetworkManager& client) {
        if (server.InitializeServer(4, 0, "127.0.0.1") != 0 || client.Connect("127.0.0.1", server.GetPort(), nullptr, "127.0.0.2") != 0)
            return false;
        for (int round = 0; round < 2000 && !client.IsClient(); ++round) Step(server, client);
        return client.IsClient();
    }
    // The server hands its first player a view-ID batch, asked for or not.
    static bool SendBatch(NetworkManager& server, uint32_t batch) {
        NetKit::BitStream bits;
        bits.WriteU32(batch);
        return server.GetPeer().Call("__RPCReceiveViewIDBatch", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh,
                                     NetKit::Reliability::kReliableOrdered, 0, server.GetPlayers()[0].address, false, nullptr);
    }

    static NetKit::Address ServerAddress(NetworkManager& server) {
        NetKit::Address address;
        address.SetDotted("127.0.0.1", server.GetPort());
        return address;
    }

    uint64_t m_ClockMs = 1000;
};

TEST_F(NetworkManagerTest, PlayersJoinWithRisingIDsAndTwoBatchesEach) {
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(8, 0, "127.0.0.1"), 0);
    EXPECT_TRUE(server.IsServer());
    EXPECT_EQ(server.GetPlayerID(), 0);

    std::vector<RawClient> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(Client(2 + i));
        ASSERT_TRUE(Join(server, clients.back()));
        NetworkMessages::ClientInitMessage init;
        const NetKit::Packet* packet = clients.back().First(NetworkMessages::kClientInit);
        ASSERT_TRUE(NetworkMessages::ReadClientInit(packet->Data(), packet->Length(), init));
        EXPECT_EQ(init.clientPlayerID, uint32_t(i + 1));
        EXPECT_EQ(init.serverPlayerID, 0u);
        EXPECT_EQ(init.batchSize, 50u);
        EXPECT_EQ(init.batches.size(), 2u);
    }
    ASSERT_EQ(server.GetPlayerCount(), 3);
    EXPECT_EQ(server.GetPlayers()[2].playerID, 3);
    EXPECT_EQ(server.GetPlayers()[2].playerIndex, 2);
    // The server holds batches 0 and 1; the first client got 2 and 3.
    EXPECT_EQ(server.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(175)), 1);
    EXPECT_EQ(server.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(99)), 0);
    EXPECT_EQ(server.GetIPAddress(2), "127.0.0.3");
    EXPECT_EQ(server.GetIPAddress(9), "");

    // A second join from a known player is ignored.
    NetKit::BitStream again;
    NetworkMessages::WriteJoinRequest(again);
    clients[0].peer->Send(again, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(server), false);
    ASSERT_TRUE(RunUntil(server, {clients[0].peer.get()}, [] { return Logged("second join request"); }));
    EXPECT_EQ(server.GetPlayerCount(), 3);

    // A leave removes the record and frees its index; the next player takes it with ID 4.
    clients[1].peer->Shutdown(0);
    ASSERT_TRUE(RunUntil(server, {}, [&] { return server.GetPlayerCount() == 2; }));
    RawClient late = Client(9);
    ASSERT_TRUE(Join(server, late));
    EXPECT_EQ(server.GetPlayers().back().playerID, 4);
    EXPECT_EQ(server.GetPlayers().back().playerIndex, 1);

    server.Disconnect(0);
    EXPECT_EQ(server.GetPlayerCount(), 0);
    EXPECT_EQ(server.GetPeerType(), NetworkManager::kDisconnected);
}

TEST_F(NetworkManagerTest, ShortTimestampedPacketIsUnhandled) {
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(4, 0, "127.0.0.1"), 0);
    RawClient client = Client(2);
    ASSERT_TRUE(Join(server, client));
    const uint8_t nine[9] = {27, 0, 0, 0, 0, 0, 0, 0, 5};
    client.peer->Send(nine, sizeof(nine), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(server),
                      false);
    ASSERT_TRUE(RunUntil(server, {client.peer.get()}, [] { return Logged("Unhandled message 27 from 127.0.0.2"); }));
    // Malformed engine messages are refused, never read past their end.
    const uint8_t shortJoin[2] = {NetworkMessages::kJoinRequest, 0};
    RawClient other = Client(3);
    ASSERT_TRUE(Join(server, other, false));
    other.peer->Send(shortJoin, sizeof(shortJoin), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                     ServerAddress(server), false);
    ASSERT_TRUE(RunUntil(server, {other.peer.get()}, [] { return Logged("Malformed join request"); }));
    EXPECT_EQ(server.GetPlayerCount(), 1);
}

// An engine message may come after the kit's timestamp prefix; it is read as it would be without.
TEST_F(NetworkManagerTest, EngineMessagesAfterATimestampPrefixAreReadAsWithout) {
    const auto stamped = [](const NetKit::BitStream& message) {
        NetKit::BitStream stream;
        stream.WriteU8(NetKit::kMessageTimestamp);
        stream.WriteU64(123456);
        stream.WriteBytes(message.GetData(), message.GetNumberOfBytesUsed());
        return stream;
    };
    const auto send = [](NetKit::Peer& peer, const NetKit::BitStream& stream, const NetKit::Address& to) {
        return peer.Send(stream, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to, false);
    };
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(4, 0, "127.0.0.1"), 0);
    RawClient client = Client(2);
    ASSERT_TRUE(Join(server, client, false));
    NetKit::BitStream join;
    NetworkMessages::WriteJoinRequest(join);
    ASSERT_TRUE(send(*client.peer, stamped(join), ServerAddress(server)));
    ASSERT_TRUE(RunUntil(server, {client.peer.get()}, [&] {
        client.Drain();
        return client.First(NetworkMessages::kClientInit) != nullptr;
    }));
    EXPECT_EQ(server.GetPlayerCount(), 1);
    // A request read whole is taken in silence; the bare number after it is refused.
    NetKit::BitStream remove;
    NetworkMessages::WriteRemoveCalls(remove, {-1, NetworkViewID(), 0xFFFFFFFFu});
    NetKit::BitStream bare;
    bare.WriteU8(NetworkMessages::kRemoveCalls);
    ASSERT_TRUE(send(*client.peer, stamped(remove), ServerAddress(server)) && send(*client.peer, bare, ServerAddress(server)));
    ASSERT_TRUE(RunUntil(server, {client.peer.get()}, [] { return Logged("Remove-calls request from"); }));
    EXPECT_EQ(NetworkTest::TimesLogged("Remove-calls request from"), 1);

    // The client takes a stamped client init from the server it joins.
    RawClient host = Client(3);
    host.peer->SetMaximumIncomingConnections(1);
    NetworkManager joining(kMemNetwork, Manual());
    ASSERT_EQ(joining.Connect("127.0.0.3", host.peer->GetMyBoundAddress().port, nullptr, "127.0.0.4"), 0);
    ASSERT_TRUE(RunUntil(joining, {host.peer.get()}, [&] {
        host.Drain();
        return host.First(NetworkMessages::kJoinRequest) != nullptr;
    }));
    NetKit::BitStream init;
    NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
    ASSERT_TRUE(send(*host.peer, stamped(init), host.First(NetworkMessages::kJoinRequest)->sender));
    EXPECT_TRUE(RunUntil(joining, {host.peer.get()}, [&] { return joining.IsClient(); }));
    EXPECT_EQ(joining.GetPlayerID(), 1);
}

TEST_F(NetworkManagerTest, APlayersMessageClaimingToBeTheKitsOwnReportIsRefused) {
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(4, 0, "127.0.0.1"), 0);
    RawClient client = Client(2);
    ASSERT_TRUE(Join(server, client));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A leave would drop the player while its connection stays (and let it join again for more
    // batches), an accept would make it this server's server, a punch-through result connect to it.
    const Case cases[] = {
        {"leave", {NetKit::kMessageDisconnection}},
        {"leave behind a timestamp", {NetKit::kMessageTimestamp, 0, 0, 0, 0, 0, 0, 0, 1, NetKit::kMessageConnectionLost}},
        {"accepted", {NetKit::kMessageConnectionAccepted}},
        {"wrong password", {NetKit::kMessageWrongPassword}},
        {"pong", {NetKit::kMessagePong, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"punch-through done", {NetworkMessages::kNatPunchthroughSucceeded, 1}},
    };
    for (const Case& c : cases) {
        NetworkTest::Log()->Clear();
        client.inbox.clear();
        client.peer->Send(c.bytes.data(), c.bytes.size(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                          ServerAddress(server), false);
        ASSERT_TRUE(RunUntil(server, {client.peer.get()}, [] { return Logged("is the networking kit's own report; refused."); })) << c.name;
        int rounds = 0;
        RunUntil(server, {client.peer.get()}, [&] { return ++rounds == 20; });
        client.Drain();
        EXPECT_EQ(server.GetPlayerCount(), 1) << c.name;
        EXPECT_FALSE(Logged("A client has disconnected from this server")) << c.name;
        EXPECT_FALSE(Logged("The remote system is using a password")) << c.name;
        EXPECT_EQ(client.First(NetworkMessages::kJoinRequest), nullptr) << c.name;
        EXPECT_TRUE(server.GetPeer().IsConnected(client.peer->GetMyBoundAddress())) << c.name;
    }
    // The kit's own report of the same leave still lets the player go.
    client.peer->Shutdown(0);
    ASSERT_TRUE(RunUntil(server, {}, [&] { return server.GetPlayerCount() == 0; }));
}

TEST_F(NetworkManagerTest, OnlyAPlayerHasTheServerForwardACallToAnother) {
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(4, 0, "127.0.0.1"), 0);
    server.RegisterRemoteCall("Hit");
    RawClient player = Client(2);
    ASSERT_TRUE(Join(server, player));
    RawClient stranger = Client(3);
    ASSERT_TRUE(Join(server, stranger, false));
    // View 5, mode 3, the relay bit, then the target: player 1.
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, NetworkViewID::Allocated(5));
    bits.WriteField(3, 3);
    bits.WriteBit(true);
    bits.WriteU32(1);
    const auto forward = [&](RawClient& from) {
        from.peer->Call("Hit", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                        ServerAddress(server), false, nullptr);
    };
    forward(stranger);
    ASSERT_TRUE(RunUntil(server, {player.peer.get(), stranger.peer.get()},
                         [] { return Logged("Couldn't relay RPC call 'Hit' from 127.0.0.3"); }));
    int rounds = 0;
    RunUntil(server, {player.peer.get(), stranger.peer.get()}, [&] { return ++rounds == 20; });
    player.Drain();
    EXPECT_EQ(player.First(NetKit::kMessageRemoteCall), nullptr);

    // A player's own forward goes through.
    RawClient second = Client(4);
    ASSERT_TRUE(Join(server, second));
    forward(second);
    EXPECT_TRUE(RunUntil(server, {player.peer.get(), second.peer.get()}, [&] {
        player.Drain();
        return player.First(NetKit::kMessageRemoteCall) != nullptr;
    }));
}

TEST_F(NetworkManagerTest, StatePacingNeedsPlayersAndKeepsTheSendRate) {
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(4, 0, "127.0.0.1"), 0);
    for (double t : {1.0, 50.0, 1000.0}) server.NetworkUpdate(t);
    EXPECT_EQ(server.GetLastSendTime(), -1.0);

    RawClient client = Client(2);
    ASSERT_TRUE(Join(server, client));
    const double start = server.GetLastSendTime() + 10.0;
    server.NetworkUpdate(start);
    EXPECT_EQ(server.GetLastSendTime(), start);
    server.NetworkUpdate(start + 0.05);
    EXPECT_EQ(server.GetLastSendTime(), start);
    server.NetworkUpdate(start + 0.07);
    EXPECT_EQ(server.GetLastSendTime(), start + 0.07);
}

TEST_F(NetworkManagerTest, ClientTakesItsSetUpOnlyFromItsServer) {
    NetworkManager server(kMemNetwork, Manual());
    ASSERT_EQ(server.InitializeServer(4, 0, "127.0.0.1"), 0);
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_EQ(client.Connect("127.0.0.1", server.GetPort(), nullptr, "127.0.0.2"), 0);
    for (int round = 0; round < 2000 && !client.IsClient(); ++round) {
        server.GetPeer().Step();
        client.GetPeer().Step();
        server.NetworkUpdate(double(m_ClockMs) / 1000.0);
        client.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    ASSERT_TRUE(client.IsClient());
    EXPECT_EQ(client.GetPlayerID(), 1);
    ASSERT_EQ(client.GetPlayerCount(), 1);
    EXPECT_EQ(client.GetPlayers()[0].playerID, 0);
    EXPECT_EQ(client.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(120)), 1);
    EXPECT_EQ(client.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(20)), 0);

    // The server going away takes the client back to unconnected.
    server.Disconnect(0);
    for (int round = 0; round < 2000 && client.IsClient(); ++round) {
        client.GetPeer().Step();
        client.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    EXPECT_FALSE(client.IsClient());
    EXPECT_EQ(client.GetPlayerCount(), 0);
}

// A connect made while a session runs is refused and leaves the session as it was: a server
// connecting to its own address would join itself as a player, and a client connecting to a
// second server would take that one for its server and no longer hear its own go away.
TEST_F(NetworkManagerTest, AConnectWhileASessionRunsIsRefusedAndTheSessionStaysWhole) {
    NetworkManager server(kMemNetwork, Manual());
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_TRUE(JoinManagers(server, client));
    EXPECT_EQ(server.Connect("127.0.0.1", server.GetPort(), nullptr), -3);
    EXPECT_TRUE(NetworkTest::LoggedError("Network.Connect refused: this peer is already running as a server"));
    NetKit::Peer other(Manual());
    ASSERT_TRUE(other.Startup(4, 0, 0, "127.0.0.5"));
    other.SetMaximumIncomingConnections(4);
    int otherJoins = 0;
    const auto step = [&] {
        other.Step();
        while (NetKit::PacketPtr packet = other.Receive()) otherJoins += packet->data[0] == NetworkMessages::kJoinRequest;
        Step(server, client);
    };
    EXPECT_EQ(server.GetPlayerCount(), 1);
    EXPECT_EQ(client.Connect("127.0.0.5", other.GetMyBoundAddress().port, nullptr), -3);
    EXPECT_TRUE(NetworkTest::LoggedError("Network.Connect refused: this peer is already running as a client"));
    for (int round = 0; round < 50; ++round) step();
    EXPECT_EQ(server.GetPlayerCount(), 1);
    EXPECT_EQ(server.GetPlayers()[0].playerID, 1);
    EXPECT_EQ(otherJoins, 0);

    server.Disconnect(0);
    for (int round = 0; round < 2000 && client.IsClient(); ++round) step();
    EXPECT_FALSE(client.IsClient());
}

// A second connect made before the first was answered is the one joined: the first server's
// acceptance is closed, so it never holds this peer as a player of its own.
TEST_F(NetworkManagerTest, ASecondConnectBeforeTheFirstIsAnsweredJoinsOnlyTheSecondServer) {
    NetKit::Peer first(Manual()), second(Manual());
    for (auto [peer, host] : {std::pair{&first, "127.0.0.5"}, std::pair{&second, "127.0.0.6"}}) {
        ASSERT_TRUE(peer->Startup(4, 0, 0, host));
        peer->SetMaximumIncomingConnections(4);
    }
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_EQ(client.Connect("127.0.0.5", first.GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
    ASSERT_EQ(client.Connect("127.0.0.6", second.GetMyBoundAddress().port, nullptr), 0);
    int firstJoins = 0;
    NetKit::Address joined;
    for (int round = 0; round < 2000 && !client.IsClient(); ++round) {
        first.Step();
        second.Step();
        client.GetPeer().Step();
        while (NetKit::PacketPtr packet = first.Receive()) firstJoins += packet->data[0] == NetworkMessages::kJoinRequest;
        NetworkTest::AnswerJoins(second, joined);
        client.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    ASSERT_TRUE(client.IsClient());
    EXPECT_EQ(client.GetPlayers()[0].address.port, second.GetMyBoundAddress().port);
    EXPECT_EQ(firstJoins, 0);
    EXPECT_TRUE(NetworkTest::LoggedError("it is not the server this peer is joining; closed."));
    NetKit::Address firstAddress;
    firstAddress.SetDotted("127.0.0.5", first.GetMyBoundAddress().port);
    for (int round = 0; round < 2000 && client.GetPeer().IsConnected(firstAddress); ++round) {
        first.Step();
        client.GetPeer().Step();
        m_ClockMs += 10;
    }
    EXPECT_FALSE(client.GetPeer().IsConnected(firstAddress));
}

// A direct connect made while a connect through NAT waits for the host's internal addresses
// ends that wait: the session it began is not reported failed five seconds on, nor taken over
// by a late answer from an internal address.
TEST_F(NetworkManagerTest, ADirectConnectEndsTheWaitForANatHostsInternalAddresses) {
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_EQ(client.ConnectThroughNat(7, {"127.0.0.9"}, 4000, nullptr, "127.0.0.2"), 0);
    ASSERT_TRUE(client.IsInternalConnectPending());
    NetKit::Peer server(Manual());
    ASSERT_TRUE(server.Startup(4, 0, 0, "127.0.0.5"));
    server.SetMaximumIncomingConnections(4);
    ASSERT_EQ(client.Connect("127.0.0.5", server.GetMyBoundAddress().port, nullptr), 0);
    EXPECT_FALSE(client.IsInternalConnectPending());
    NetKit::Address joined;
    for (int round = 0; round < 700; ++round) {
        server.Step();
        NetworkTest::AnswerJoins(server, joined);
        client.GetPeer().Step();
        client.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    EXPECT_TRUE(client.IsClient());
    EXPECT_FALSE(Logged("Unable to connect internally to NAT target(s), no response."));
}

TEST_F(NetworkManagerTest, ABatchBeyondTheLastEncodableIDIsRefusedEvenFromTheServer) {
    NetworkManager server(kMemNetwork, Manual());
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_TRUE(JoinManagers(server, client));
    const uint32_t available = client.GetViewIDAllocator().GetAvailableCount();
    // The last batch number: one past it wraps to 0, and its IDs wrap around the 32 bits.
    ASSERT_TRUE(SendBatch(server, 0xFFFFFFFFu));
    for (int round = 0; round < 2000 && !Logged("Failed receiving RPC batch index"); ++round) Step(server, client);
    EXPECT_TRUE(Logged("Failed receiving RPC batch index"));
    EXPECT_EQ(client.GetViewIDAllocator().GetAvailableCount(), available);
}

// A batch the client did not ask for is taken without counting as the answer to a request: one
// counted so left the client waiting for an answer it never asked, and it never asked again.
TEST_F(NetworkManagerTest, ABatchNobodyAskedForLeavesTheClientAskingForMore) {
    NetworkManager server(kMemNetwork, Manual());
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_TRUE(JoinManagers(server, client));
    const ViewIDAllocator& allocator = client.GetViewIDAllocator();
    const uint32_t joined = allocator.GetAvailableCount();
    ASSERT_TRUE(SendBatch(server, 40));
    for (int round = 0; round < 2000 && allocator.GetAvailableCount() == joined; ++round) Step(server, client);
    ASSERT_EQ(allocator.GetAvailableCount(), joined + allocator.GetBatchSize());
    EXPECT_EQ(allocator.GetRequestsInFlight(), 0);

    // Taken down below the minimum, the client asks for a batch and gets it.
    while (allocator.GetAvailableCount() >= allocator.GetMinimumAvailable()) client.AllocateViewID();
    EXPECT_EQ(allocator.GetRequestsInFlight(), 1);
    const uint32_t low = allocator.GetAvailableCount();
    for (int round = 0; round < 2000 && allocator.GetAvailableCount() == low; ++round) Step(server, client);
    EXPECT_EQ(allocator.GetAvailableCount(), low + allocator.GetBatchSize());
    EXPECT_EQ(allocator.GetRequestsInFlight(), 0);
}

TEST_F(NetworkManagerTest, ASendTestForAnAddressWithoutAPlayerIsAPlainLogLine) {
    NetworkManager server(kMemNetwork, Manual());
    const NetKit::Address nobody = NetKit::Address::FromOctets(127, 0, 0, 9, 4000);
    EXPECT_FALSE(server.IsSendEnabled(nobody, 0));
    EXPECT_FALSE(Logged("NetworkPlayer instance not found"));
    server.SetDebugLevel(1);
    EXPECT_FALSE(server.IsSendEnabled(nobody, 0));
    EXPECT_TRUE(Logged("NetworkPlayer instance not found for address 127.0.0.9:4000, probably not connected"));
    EXPECT_FALSE(NetworkTest::LoggedError("NetworkPlayer instance not found"));
}

TEST(LocalAddress, AnswersDottedTextWithoutConfiguredProbe) {
    const std::string address = GetLocalIP();
    NetKit::Address parsed;
    EXPECT_TRUE(parsed.SetDotted(address.c_str(), 0)) << address;
    EXPECT_NE(address, "127.0.0.1");
}

}  // namespace

namespace {

bool FinishPing(NetworkManager& manager, const PingTimePtr& ping) {
    // The frame starts the queued ping; the worker gives up after a one-second receive time-out.
    for (int round = 0; round < 400 && !ping->IsDone(); ++round) {
        manager.NetworkUpdate(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ping->IsDone();
}

TEST(Ping, AddressesThatCannotAnswerEndWithMinusOne) {
    NetworkManager manager(kMemNetwork);
    for (const char* address : {"", "not.an.address"}) {
        PingTimePtr ping = manager.Ping(address);
        ASSERT_TRUE(FinishPing(manager, ping)) << address;
        EXPECT_EQ(ping->GetTime(), -1) << address;
    }
}

TEST(Ping, LoopbackAnswers) {
    const int probe = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (probe < 0) GTEST_SKIP() << "unprivileged ICMP sockets are not allowed here";
    close(probe);
    NetworkManager manager(kMemNetwork);
    PingTimePtr ping = manager.Ping("127.0.0.1");
    ASSERT_TRUE(FinishPing(manager, ping));
    EXPECT_GE(ping->GetTime(), 0);
}

}  // namespace

namespace {

TEST(LocalAddress, WithoutAnyInterfaceIsAllZeros) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A network namespace of its own holds only a loopback that is down.
        char answer[32] = "refused";
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) std::snprintf(answer, sizeof(answer), "%s", GetLocalIP().c_str());
        const ssize_t written = write(pipeFds[1], answer, std::strlen(answer));
        _exit(written > 0 ? 0 : 1);
    }
    close(pipeFds[1]);
    char buffer[32] = {};
    const ssize_t got = read(pipeFds[0], buffer, sizeof(buffer) - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GT(got, 0);
    if (std::string(buffer) == "refused") GTEST_SKIP() << "network namespaces are refused here";
    EXPECT_EQ(std::string(buffer), "0.0.0.0");
}

}  // namespace
