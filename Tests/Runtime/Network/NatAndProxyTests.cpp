// The punch-through plugin's reports and the proxy's messages as the manager's dispatch meets
// them, against kit peers on loopback addresses on one hand-stepped clock.
#include <gtest/gtest.h>

#include <limits>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/NetworkSettings.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Support/ObjectModelSetup.h"
#include "Tools/NetServices/ProxyStandIn.h"

namespace {

using NetworkTest::Logged;
using NetworkTest::PacketFrom;
using NetworkTest::Relayed;

class NatAndProxyTest : public NetworkTest::SessionTest {
protected:
    static void SetUpTestSuite() { OrvexTest::StartObjectModel(); }
    void SetUp() override {
        SessionTest::SetUp();
        m_Manager.SetDebugLevel(2);
    }
    void TearDown() override {
        m_Manager.SetUseProxy(false);
        m_Manager.SetProxyAddress({0xFFFFFFFFu, 10746});
        m_Manager.SetDebugLevel(0);
        SessionTest::TearDown();
    }
    NetKit::Address Somewhere() { return NetKit::Address::FromOctets(127, 0, 0, 9, 4000); }
    // A kit peer joined as a player at 127.0.0.2, and the proxy the server uses.
    bool JoinAsProxy(NetworkTest::Client& proxy) {
        if (!Join(proxy, 2)) return false;
        m_Manager.SetUseProxy(true);
        m_Manager.SetProxyAddress(proxy.peer->GetMyBoundAddress());
        return true;
    }
    // A join request of `origin` as the proxy relays it.
    static NetKit::BitStream RelayedJoin(const NetKit::Address& origin) {
        NetKit::BitStream join;
        NetworkMessages::WriteJoinRequest(join);
        return Relayed(origin, join);
    }
    // A kit peer at `host` that takes as many incoming connections as it has room for, stepped
    // with the session.
    void Listen(NetworkTest::Client& client, const char* host, int connections) {
        client.peer = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(client.peer->Startup(connections, 0, 0, host));
        client.peer->SetMaximumIncomingConnections(connections);
        m_Clients.push_back(&client);
    }
    // A NAT connect to target 77 through the kit peer playing the facilitator: the address that
    // asked it for the target, unassigned when none did. `afterConnect` runs as a script right after the connect.
    NetKit::Address AskFacilitator(NetworkTest::Client& facilitator, const std::function<void()>& afterConnect = {}) {
        m_Manager.Disconnect(0);
        m_Manager.SetFacilitatorAddress(facilitator.peer->GetMyBoundAddress());
        NetKit::Address client = NetKit::Address::Unassigned();
        const int connected = m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1");
        if (afterConnect) afterConnect();
        if (connected != 0 ||
            !RunUntil([&] { return facilitator.Count(NetKit::kMessageNatPunchthroughRequest) == 1; }))
            return client;
        for (const auto& packet : facilitator.inbox)
            if (packet->data[0] == NetKit::kMessageNatPunchthroughRequest) client = packet->sender;
        return client;
    }
};

TEST_F(NatAndProxyTest, PunchThroughFailuresReportTheirTarget) {
    struct Case {
        uint8_t number;
        bool initiator;
        const char* line;
    };
    const Case cases[] = {
        {69, false, "NAT target 77 not connected to NAT facilitator"},
        {71, false, "Connection to target 77 lost"},
        {73, true, "Initiating NAT punchthrough attempt to target 55 failed"},
        {73, false, "Receiving NAT punchthrough attempt from target 55 failed"},
    };
    for (const Case& each : cases) {
        NetworkTest::Log()->Clear();
        NetKit::BitStream stream;
        stream.WriteU8(each.number);
        if (each.number == 73) stream.WriteBit(each.initiator);
        else stream.WriteU64(77);
        m_Manager.Dispatch(PacketFrom(Somewhere(), stream, 55));
        EXPECT_TRUE(Logged(each.line)) << each.line;
    }
    NetworkTest::Log()->Clear();
    const uint8_t cut[] = {69, 0, 0, 1};
    m_Manager.Dispatch(PacketFrom(Somewhere(), NetKit::BitStream(cut, sizeof(cut))));
    EXPECT_TRUE(Logged("Malformed NAT punchthrough message 69"));
}

// A player's message that claims to be the facilitator's report on a NAT target tells the
// scripts of no failed connect.
TEST_F(NatAndProxyTest, NatTargetReportsAreTakenOnlyFromTheFacilitator) {
    NetworkTest::Client player;
    ASSERT_TRUE(Join(player, 2));
    for (const uint8_t number : {uint8_t(69), uint8_t(71)}) {
        NetworkTest::Log()->Clear();
        NetKit::BitStream forged;
        forged.WriteU8(number);
        forged.WriteU64(77);
        player.peer->Send(forged, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
        ASSERT_TRUE(RunUntil([] { return Logged("which is not the facilitator in use, refused"); })) << int(number);
        EXPECT_FALSE(Logged("NAT target 77 not connected"));
        EXPECT_FALSE(Logged("Connection to target 77 lost"));
    }
    // From the facilitator it is the report it claims to be.
    NetworkTest::Log()->Clear();
    m_Manager.SetFacilitatorAddress(player.peer->GetMyBoundAddress());
    NetKit::BitStream report;
    report.WriteU8(69);
    report.WriteU64(77);
    player.peer->Send(report, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    const bool reported = RunUntil([] { return Logged("NAT target 77 not connected to NAT facilitator"); });
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    EXPECT_TRUE(reported);
}

TEST_F(NatAndProxyTest, ASuccessfulPunchThroughConnectsTheInitiatorToTheSender) {
    NetworkTest::Client target;
    ASSERT_NO_FATAL_FAILURE(Listen(target, "127.0.0.5", 1));
    const uint8_t succeeded[] = {74, 1};
    m_Manager.Dispatch(PacketFrom(target.peer->GetMyBoundAddress(), NetKit::BitStream(succeeded, sizeof(succeeded))));
    EXPECT_TRUE(Logged("Successfully performed NAT punchthrough to 127.0.0.5"));
    EXPECT_TRUE(RunUntil([&] { return target.Count(NetKit::kMessageNewIncomingConnection) > 0; }));

    const uint8_t accepted[] = {74, 0};
    m_Manager.Dispatch(PacketFrom(Somewhere(), NetKit::BitStream(accepted, sizeof(accepted))));
    EXPECT_TRUE(Logged("Successfully accepted NAT punchthrough connection from 127.0.0.9:4000"));
}

TEST_F(NatAndProxyTest, ProxyMessagesAreTakenOnlyFromTheProxyInUse) {
    NetworkTest::Client proxy;
    ASSERT_TRUE(Join(proxy, 2));
    const NetKit::Address proxyAddress = proxy.peer->GetMyBoundAddress();
    // The relay port survives a disconnect: a port no earlier run granted shows what is stored.
    const uint16_t before = m_Manager.GetRelayPort();
    const uint16_t granted = uint16_t(before + 1);
    NetKit::BitStream init;
    init.WriteU8(136);
    init.WriteU32(1);
    init.WriteU16(granted);

    m_Manager.Dispatch(PacketFrom(proxyAddress, init));
    EXPECT_EQ(m_Manager.GetRelayPort(), before);
    EXPECT_TRUE(Logged("which is not the proxy in use"));

    m_Manager.SetUseProxy(true);
    m_Manager.SetProxyAddress(proxyAddress);
    m_Manager.Dispatch(PacketFrom(Somewhere(), init));
    EXPECT_EQ(m_Manager.GetRelayPort(), before);

    NetKit::BitStream noPort;
    noPort.WriteU8(136);
    noPort.WriteU32(1);
    noPort.WriteU16(0);
    m_Manager.Dispatch(PacketFrom(proxyAddress, noPort));
    EXPECT_EQ(m_Manager.GetRelayPort(), before);
    EXPECT_TRUE(Logged("Failed to initialize relay service from proxy server. No available ports reported."));
    m_Manager.Dispatch(PacketFrom(proxyAddress, init));
    EXPECT_EQ(m_Manager.GetRelayPort(), granted);
    EXPECT_TRUE(Logged("Successfully initialized relay service from proxy server. Using port " + std::to_string(granted) + "."));

    // A reply after the kit's timestamp prefix is read as one without it.
    NetKit::BitStream stamped;
    stamped.WriteU8(NetKit::kMessageTimestamp);
    stamped.WriteU64(99);
    stamped.WriteU8(136);
    stamped.WriteU32(1);
    stamped.WriteU16(uint16_t(granted + 1));
    m_Manager.Dispatch(PacketFrom(proxyAddress, stamped));
    EXPECT_EQ(m_Manager.GetRelayPort(), uint16_t(granted + 1));
}

TEST_F(NatAndProxyTest, RelayedMessagesAreDispatchedByTheirInnerNumber) {
    NetworkTest::Client proxy;
    ASSERT_TRUE(JoinAsProxy(proxy));
    const NetKit::Address proxied = NetKit::Address::FromOctets(127, 0, 0, 3, 4001);
    m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), RelayedJoin(proxied)));
    const auto relayed = [&](const NetKit::Address& origin, std::initializer_list<uint8_t> inner) {
        return PacketFrom(proxy.peer->GetMyBoundAddress(), Relayed(origin, std::data(inner), inner.size()));
    };

    // Behind a timestamp prefix the number is the one at byte 16.
    m_Manager.Dispatch(relayed(Somewhere(), {27, 0, 0, 0, 0, 0, 0, 0, 1, 99}));
    EXPECT_TRUE(Logged("Unhandled relayed message 99 from"));

    ASSERT_EQ(m_Manager.GetPlayerCount(), 2);
    m_Manager.Dispatch(relayed(proxied, {19}));
    EXPECT_TRUE(Logged("A proxied client has disconnected from this server. Player ID 2"));
    EXPECT_EQ(m_Manager.GetPlayerCount(), 1);

    NetworkTest::Log()->Clear();
    const uint8_t cut[] = {135, 1, 2};
    m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), NetKit::BitStream(cut, sizeof(cut))));
    EXPECT_TRUE(Logged("Malformed relayed message"));
}

}  // namespace

namespace {

TEST_F(NatAndProxyTest, AServerReconnectsToItsFacilitatorAndIgnoresTheOldOnesEnd) {
    NetworkTest::Client facilitator;
    ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
    m_Manager.SetFacilitatorAddress(facilitator.peer->GetMyBoundAddress());
    ASSERT_TRUE(m_Manager.GetPeer().Connect("127.0.0.6", facilitator.peer->GetMyBoundAddress().port, nullptr, 0));
    ASSERT_TRUE(RunUntil([&] { return facilitator.Count(NetKit::kMessageNewIncomingConnection) == 1; }));

    const auto server = [&] {
        for (const auto& packet : facilitator.inbox)
            if (packet->data[0] == NetKit::kMessageNewIncomingConnection) return packet->sender;
        return NetKit::Address();
    };
    facilitator.peer->CloseConnection(server(), true);
    EXPECT_TRUE(RunUntil([&] { return facilitator.Count(NetKit::kMessageNewIncomingConnection) == 2; }));
    EXPECT_TRUE(Logged("Connection lost to NAT facilitator, reconnecting."));
    EXPECT_FALSE(Logged("A client which was not in the connected player list disconnected"));

    // Moved away, the old facilitator's end is no loss.
    NetworkTest::Log()->Clear();
    m_Manager.ChangeFacilitator(NetKit::Address::FromOctets(127, 0, 0, 8, 50005));
    facilitator.peer->CloseConnection(server(), true);
    for (int round = 0; round < 50; ++round) Round();
    EXPECT_FALSE(Logged("A client which was not in the connected player list disconnected"));
    EXPECT_FALSE(Logged("reconnecting"));
}

}  // namespace

namespace {

TEST_F(NatAndProxyTest, AServerConnectedToItsFacilitatorMovesToTheNewOne) {
    NetworkTest::Client old, next;
    ASSERT_NO_FATAL_FAILURE(Listen(old, "127.0.0.6", 2));
    ASSERT_NO_FATAL_FAILURE(Listen(next, "127.0.0.8", 2));
    m_Manager.SetFacilitatorAddress(old.peer->GetMyBoundAddress());
    ASSERT_TRUE(m_Manager.GetPeer().Connect("127.0.0.6", old.peer->GetMyBoundAddress().port, nullptr, 0));
    ASSERT_TRUE(RunUntil([&] { return m_Manager.GetPeer().IsConnected(old.peer->GetMyBoundAddress()); }));

    m_Manager.ChangeFacilitator(next.peer->GetMyBoundAddress());
    EXPECT_TRUE(RunUntil([&] { return next.Count(NetKit::kMessageNewIncomingConnection) == 1; }));
    EXPECT_TRUE(RunUntil([&] { return old.Count(NetKit::kMessageDisconnection) == 1; }));
    EXPECT_FALSE(NetworkTest::LoggedError("Internal problem connecting to new facilitator address"));
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
}

TEST_F(NatAndProxyTest, AFacilitatorTheKitWillNotReconnectToIsReportedAsAnError) {
    // A system the peer is still connected to: the kit refuses a second connect to it.
    NetworkTest::Client facilitator;
    ASSERT_TRUE(Join(facilitator, 7));
    m_Manager.SetFacilitatorAddress(facilitator.peer->GetMyBoundAddress());
    NetKit::BitStream lost;
    lost.WriteU8(NetKit::kMessageConnectionLost);
    m_Manager.Dispatch(PacketFrom(facilitator.peer->GetMyBoundAddress(), lost));
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    EXPECT_TRUE(NetworkTest::LoggedError("Failed to reconnect to NAT facilitator at 127.0.0.7"));
}

// A NAT connect the kit refused leaves NAT off as the script had it: a server started next would
// otherwise wait at a facilitator and register as behind NAT.
TEST_F(NatAndProxyTest, ARefusedNatConnectLeavesNatAsTheScriptHadIt) {
    for (const bool usedNat : {false, true}) {
        SCOPED_TRACE(usedNat);
        m_Manager.Disconnect(0);
        m_Manager.SetUseNat(usedNat);
        NetworkTest::Log()->Clear();
        EXPECT_EQ(m_Manager.ConnectThroughNat(7, {}, 4000, nullptr, "127.0.0.1"), -3);
        EXPECT_TRUE(NetworkTest::LoggedError("Failed to connect to NAT facilitator"));
        EXPECT_EQ(m_Manager.GetUseNat(), usedNat);
    }
    m_Manager.SetUseNat(false);
    m_Manager.Disconnect(0);
    NetworkTest::Log()->Clear();
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    EXPECT_FALSE(NetworkTest::LoggedError("Failed to connect to NAT facilitator"));
}

// A script switching NAT off while its NAT connect reaches the facilitator chooses for what comes
// after the connect: the facilitator was never asked for the target, and the connect waited for good.
TEST_F(NatAndProxyTest, ANatConnectGoesOnWhenTheScriptSwitchesNatOffMeanwhile) {
    NetworkTest::Client facilitator;
    ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
    const bool asked = AskFacilitator(facilitator, [&] { m_Manager.SetUseNat(false); }).IsAssigned();
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    EXPECT_TRUE(asked);
    EXPECT_FALSE(m_Manager.GetUseNat());
}

// The facilitator connection outlives an attempt whose target it did not know: trying again asks
// it once more, where a second connect to it would be refused by the kit.
TEST_F(NatAndProxyTest, ANatConnectTriedAgainAfterAFailureAsksTheFacilitatorAgain) {
    NetworkTest::Client facilitator;
    ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
    const NetKit::Address client = AskFacilitator(facilitator);
    const bool asked = client.IsAssigned();
    NetKit::BitStream unknown;
    unknown.WriteU8(NetKit::kMessageNatTargetNotConnected);
    unknown.WriteU64(77);
    facilitator.peer->Send(unknown, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, client, false);
    const bool told = RunUntil([] { return Logged("NAT target 77 not connected to NAT facilitator"); });

    const int again = m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1");
    const bool askedAgain = RunUntil([&] { return facilitator.Count(NetKit::kMessageNatPunchthroughRequest) == 2; });
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(told);
    EXPECT_EQ(again, 0);
    EXPECT_TRUE(askedAgain);
}

// A punch-through under way goes with the connect it was for, whether the session ended or another
// NAT connect took its place: its target answering later made this peer connect there unasked.
TEST_F(NatAndProxyTest, APunchThroughGivenUpWithItsConnectConnectsNowhere) {
    for (const bool disconnectFirst : {true, false}) {
        NetworkTest::Log()->Clear();
        NetworkTest::Client facilitator, target;
        ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
        // Not stepped yet: it answers no ping until the first connect is given up.
        target.peer = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(target.peer->Startup(1, 0, 0, "127.0.0.5"));
        target.peer->SetMaximumIncomingConnections(1);
        const NetKit::Address client = AskFacilitator(facilitator);
        ASSERT_TRUE(client.IsAssigned());
        NetworkTest::IntroduceToTarget(*facilitator.peer, client, target.peer->GetMyBoundAddress());
        for (int round = 0; round < 50; ++round) Round();

        if (disconnectFirst) m_Manager.Disconnect(0);
        ASSERT_EQ(m_Manager.ConnectThroughNat(99, {}, 4000, nullptr, "127.0.0.1"), 0);
        m_Clients.push_back(&target);
        for (int round = 0; round < 300; ++round) Round();
        EXPECT_FALSE(Logged("Successfully performed NAT punchthrough to 127.0.0.5")) << disconnectFirst;
        EXPECT_EQ(target.Count(NetKit::kMessageNewIncomingConnection), 0) << disconnectFirst;
        std::erase(m_Clients, &target);
        std::erase(m_Clients, &facilitator);
    }
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
}

// A server's connections to the outside services (the master server it registers with, the
// facilitator, the proxy) take none of its players' places: as many players join as it was
// started for, and the next is told there is no room.
TEST_F(NatAndProxyTest, AServerConnectedToItsServicesStillTakesAllItsPlayers) {
    m_Manager.Disconnect(0);
    ASSERT_EQ(m_Manager.InitializeServer(2, 0, "127.0.0.1"), 0);
    NetworkTest::Client service;
    ASSERT_NO_FATAL_FAILURE(Listen(service, "127.0.0.6", 2));
    ASSERT_TRUE(m_Manager.GetPeer().Connect("127.0.0.6", service.peer->GetMyBoundAddress().port, nullptr, 0));
    ASSERT_TRUE(RunUntil([&] { return service.Count(NetKit::kMessageNewIncomingConnection) == 1; }));

    NetworkTest::Client first, second, third;
    ASSERT_TRUE(Join(first, 2));
    ASSERT_TRUE(Join(second, 3));
    EXPECT_EQ(m_Manager.GetPlayerCount(), 2);
    third.peer = std::make_unique<NetKit::Peer>(Manual());
    ASSERT_TRUE(third.peer->Startup(1, 0, 0, "127.0.0.4"));
    m_Clients.push_back(&third);
    ASSERT_TRUE(third.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
    EXPECT_TRUE(RunUntil([&] { return third.Count(NetKit::kMessageNoFreeIncomingConnections) == 1; }));
    EXPECT_EQ(third.Count(NetKit::kMessageConnectionAccepted), 0);
    EXPECT_EQ(m_Manager.GetPlayerCount(), 2);
}

// A server start asked for no room at all is refused before the running session is let go.
TEST_F(NatAndProxyTest, AServerStartWithNoRoomIsRefusedAndEndsNoSession) {
    NetworkTest::Client player;
    ASSERT_TRUE(Join(player, 2));
    for (const int connections : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(connections);
        NetworkTest::Log()->Clear();
        EXPECT_EQ(m_Manager.InitializeServer(connections, 0, "127.0.0.1"), -1);
        EXPECT_TRUE(NetworkTest::LoggedError("Network.InitializeServer needs room for at least one connection"));
        EXPECT_TRUE(m_Manager.IsServer());
        EXPECT_EQ(m_Manager.GetPlayerCount(), 1);
    }
}

// A script may switch NAT off while the punch-through plugin is attached: the plugin still goes
// with the peer's connection (at quit, at the next connect) and never outlives the manager on it.
TEST_F(NatAndProxyTest, ThePunchThroughPluginIsLetGoOnceAScriptSwitchedNatOff) {
    uint64_t clockMs = 1000;
    auto manager = std::make_unique<NetworkManager>(kMemNetwork, NetworkTest::ManualPeer(clockMs));
    manager->SetUseNat(true);
    ASSERT_EQ(manager->InitializeServer(4, 0, "127.0.0.1"), 0);
    manager->SetUseNat(false);
    manager.reset();
    SUCCEED();
}

TEST_F(NatAndProxyTest, PunchThroughAndProxyReportsAreErrorsAtAnyDebugLevel) {
    m_Manager.SetDebugLevel(0);
    const uint8_t notConnected[] = {69, 0, 0, 0, 0, 0, 0, 0, 77};
    const uint8_t lost[] = {71, 0, 0, 0, 0, 0, 0, 0, 77};
    const uint8_t initiated[] = {73, 0x80};
    const uint8_t received[] = {73, 0x00};
    for (const auto& bytes : {NetKit::BitStream(notConnected, sizeof notConnected), NetKit::BitStream(lost, sizeof lost),
                              NetKit::BitStream(initiated, sizeof initiated), NetKit::BitStream(received, sizeof received)})
        m_Manager.Dispatch(PacketFrom(Somewhere(), bytes, 55));
    NetKit::BitStream accepted;
    accepted.WriteU8(NetKit::kMessageConnectionAccepted);
    m_Manager.Dispatch(PacketFrom(m_Manager.GetProxyAddress(), accepted));
    for (const char* line : {"NAT target 77 not connected to NAT facilitator", "Connection to target 77 lost",
                             "Initiating NAT punchthrough attempt to target 55 failed", "Receiving NAT punchthrough attempt from target 55 failed",
                             "Connected to proxy server but proxy support not enabled."})
        EXPECT_TRUE(NetworkTest::LoggedError(line)) << line;
}

TEST_F(NatAndProxyTest, ARelayedJoinMakesAProxiedPlayerWhoseClientInitGoesBackInAnEnvelope) {
    NetworkTest::Client proxy;
    ASSERT_TRUE(JoinAsProxy(proxy));
    NetKit::BitStream relayed = RelayedJoin(Somewhere());
    m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), relayed));

    ASSERT_EQ(m_Manager.GetPlayerCount(), 2);
    EXPECT_TRUE(m_Manager.GetPlayers()[1].proxied);
    EXPECT_EQ(m_Manager.GetPlayers()[1].address, Somewhere());
    EXPECT_TRUE(Logged("Registering new proxied client 127.0.0.9:4000"));
    ASSERT_TRUE(RunUntil([&] { return proxy.Count(NetworkMessages::kRelayEnvelope) > 0; }));
    for (const auto& packet : proxy.inbox) {
        if (packet->data[0] != NetworkMessages::kRelayEnvelope) continue;
        NetKit::BitStream stream(packet->Data(), packet->Length());
        NetKit::Address client;
        ASSERT_TRUE(stream.SkipBits(8) && stream.ReadAddress(client));
        EXPECT_EQ(client, Somewhere());
        NetworkMessages::ClientInitMessage init;
        EXPECT_TRUE(NetworkMessages::ReadClientInit(packet->Data() + 7, packet->Length() - 7, init));
        EXPECT_EQ(init.clientPlayerID, 2u);
    }
    // The same origin joining again is not a second player.
    m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), relayed));
    EXPECT_EQ(m_Manager.GetPlayerCount(), 2);
}

TEST_F(NatAndProxyTest, ARelayedJoinIsCheckedForTheServersPasswordAsADirectOneIs) {
    struct Case {
        const char* name;
        const char* password;  // null: a join request without the password field
        bool joins;
    };
    const Case cases[] = {
        {"no password field", nullptr, false},
        {"no password", "", false},
        {"wrong password", "guess", false},
        {"right password", "secret", true},
    };
    NetworkTest::Client proxy;
    ASSERT_TRUE(JoinAsProxy(proxy));
    m_Manager.GetPeer().SetIncomingPassword("secret", 6);
    uint16_t port = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetKit::Address origin = NetKit::Address::FromOctets(127, 0, 0, 9, ++port);
        NetKit::BitStream relayed = RelayedJoin(origin);
        if (c.password) NetworkMessages::WritePassword(relayed, c.password);
        const int players = m_Manager.GetPlayerCount();
        const size_t heard = proxy.inbox.size();
        m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), relayed));
        EXPECT_EQ(m_Manager.GetPlayerCount(), players + (c.joins ? 1 : 0));
        // The client hears through the proxy what a direct join hears from the kit: the client
        // init, or the wrong-password outcome.
        ASSERT_TRUE(RunUntil([&] { return proxy.inbox.size() > heard; }));
        const NetKit::Packet& answer = *proxy.inbox[heard];
        NetKit::BitStream stream(answer.Data(), answer.Length());
        NetKit::Address client;
        ASSERT_TRUE(stream.SkipBits(8) && stream.ReadAddress(client));
        EXPECT_EQ(answer.data[0], NetworkMessages::kRelayEnvelope);
        EXPECT_EQ(client, origin);
        ASSERT_GT(answer.Length(), 7u);
        EXPECT_EQ(answer.data[7], c.joins ? uint8_t(NetworkMessages::kClientInit) : uint8_t(NetKit::kMessageWrongPassword));
    }
    m_Manager.GetPeer().SetIncomingPassword(nullptr, 0);
}

// The kit holds direct joins to the server's connections; relayed ones are counted with them,
// and with a direct system connected whose join is still to come.
TEST_F(NatAndProxyTest, RelayedJoinsAreHeldToTheServersConnections) {
    NetworkTest::Client proxy;
    ASSERT_TRUE(JoinAsProxy(proxy));
    NetworkTest::Client direct;
    direct.peer = std::make_unique<NetKit::Peer>(Manual());
    ASSERT_TRUE(direct.peer->Startup(1, 0, 0, "127.0.0.3"));
    m_Clients.push_back(&direct);
    direct.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0);
    ASSERT_TRUE(RunUntil([&] { return direct.Count(NetKit::kMessageConnectionAccepted) > 0; }));
    for (uint16_t port = 4001; port <= 4003; ++port) {
        SCOPED_TRACE(port);
        const NetKit::Address origin = NetKit::Address::FromOctets(127, 0, 0, 9, port);
        NetKit::BitStream relayed = RelayedJoin(origin);
        const size_t heard = proxy.inbox.size();
        m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), relayed));
        ASSERT_TRUE(RunUntil([&] { return proxy.inbox.size() > heard; }));
        const NetKit::Packet& answer = *proxy.inbox[heard];
        ASSERT_GT(answer.Length(), 7u);
        const bool room = port < 4003;
        EXPECT_EQ(answer.data[7], room ? uint8_t(NetworkMessages::kClientInit) : uint8_t(NetKit::kMessageNoFreeIncomingConnections));
    }
    EXPECT_TRUE(Logged("Refused the proxied join of 127.0.0.9:4003: no free connections"));
    NetKit::BitStream join;
    NetworkMessages::WriteJoinRequest(join);
    direct.peer->Send(join, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([&] { return direct.Count(NetworkMessages::kClientInit) > 0; }));
    EXPECT_EQ(m_Manager.GetPlayerCount(), 4);
}

// A proxied client's Network.RemoveRPCs reaches the server through the proxy as a direct one's
// does: its buffered calls stayed, for every player who joins later.
TEST_F(NatAndProxyTest, AProxiedClientRemovesItsBufferedCalls) {
    NetworkTest::Client proxy;
    ASSERT_TRUE(JoinAsProxy(proxy));
    const NetKit::Address origin = Somewhere();
    const auto relayed = [&](const std::vector<uint8_t>& inner) {
        return PacketFrom(proxy.peer->GetMyBoundAddress(), Relayed(origin, inner.data(), inner.size()));
    };
    NetKit::BitStream join;
    NetworkMessages::WriteJoinRequest(join);
    m_Manager.Dispatch(relayed({join.GetData(), join.GetData() + join.GetNumberOfBytesUsed()}));
    ASSERT_EQ(m_Manager.GetPlayerCount(), 2);

    GameObject* object = CreateGameObject("Target", "Transform", "NetworkView", nullptr);
    auto* view = static_cast<NetworkView*>(object->QueryComponentExactClassID(kClassNetworkView));
    view->SetViewID(NetworkViewID::Allocated(5));
    m_Manager.SetCallInvoker([](GameObject&, const std::string&, NetKit::BitStream&, const NetworkMessageInfo&, NetworkView&) { return true; });
    m_Manager.RegisterRemoteCall("Hit");
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, view->GetViewID());
    bits.WriteField(6, 3);
    m_Manager.Dispatch(relayed(NetKit::WriteRemoteCall("Hit", bits.GetData(), bits.GetNumberOfBitsUsed(), nullptr)));
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 1u);

    NetKit::BitStream remove;
    NetworkMessages::WriteRemoveCalls(remove, {-1, NetworkViewID(), ~0u});
    m_Manager.Dispatch(relayed({remove.GetData(), remove.GetData() + remove.GetNumberOfBytesUsed()}));
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    m_Manager.SetCallInvoker(nullptr);
    DestroyObjectHighLevel(object);
}

TEST_F(NatAndProxyTest, LosingTheProxyLetsTheProxiedPlayersGo) {
    NetworkTest::Client proxy;
    ASSERT_TRUE(JoinAsProxy(proxy));
    for (uint16_t port : {4001, 4002}) {
        NetKit::BitStream relayed = RelayedJoin(NetKit::Address::FromOctets(127, 0, 0, 9, port));
        m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), relayed));
    }
    ASSERT_EQ(m_Manager.GetPlayerCount(), 3);
    NetKit::BitStream lost;
    lost.WriteU8(NetKit::kMessageConnectionLost);
    m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), lost));
    ASSERT_EQ(m_Manager.GetPlayerCount(), 1);
    EXPECT_FALSE(m_Manager.GetPlayers()[0].proxied);
    EXPECT_TRUE(Logged("A proxied client has disconnected from this server. Player ID 3, IP 127.0.0.9:4002"));
}

// The proxy's clock is its own, an hour ahead of the server's and its client's here: the stamps
// of what it relays are in its clock both ways, and each end takes them into its own.
TEST_F(NatAndProxyTest, AProxiedPlayersStampsAreReadInTheClockOfEachEnd) {
    constexpr uint64_t kHourMs = 3600000;
    NetKit::PeerSettings proxySettings;
    proxySettings.ownThread = false;
    proxySettings.clock = [this] { return m_ClockMs + kHourMs; };
    NetServices::ProxyStandIn proxy(proxySettings);
    ASSERT_TRUE(proxy.Start(0, "127.0.0.3"));
    const NetKit::Address proxyAddress = proxy.GetPeer().GetMyBoundAddress();
    m_Manager.Disconnect(0);
    m_Manager.ReplacePeer(Manual());
    m_Manager.SetUseProxy(true);
    m_Manager.SetProxyAddress(proxyAddress);
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    const auto frame = [&] {
        proxy.GetPeer().Step();
        proxy.Serve();
        Round();
    };
    const auto runUntil = [&](const std::function<bool()>& done) {
        for (int round = 0; round < 2000 && !done(); ++round) frame();
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return m_Manager.GetRelayPort() != 0; }));

    NetworkTest::Client client;
    client.peer = std::make_unique<NetKit::Peer>(Manual());
    ASSERT_TRUE(client.peer->Startup(1, 0, 0, "127.0.0.4"));
    client.peer->RegisterRemoteCall("Hit", [&client](const NetKit::RemoteCallInfo& call) { client.callStamps.push_back(call.timestampMs); });
    m_Clients.push_back(&client);
    client.peer->Connect("127.0.0.3", proxyAddress.port, nullptr, 0);
    ASSERT_TRUE(runUntil([&] { return client.Count(NetKit::kMessageConnectionAccepted) > 0; }));
    NetKit::BitStream join;
    NetworkMessages::WriteProxiedJoinRequest(join, ServerAddress(), "", false);
    client.peer->Send(join, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, proxyAddress, false);
    ASSERT_TRUE(runUntil([&] { return client.Count(NetworkMessages::kClientInit) > 0; }));

    GameObject* object = CreateGameObject("Target", "Transform", "NetworkView", nullptr);
    auto* view = static_cast<NetworkView*>(object->QueryComponentExactClassID(kClassNetworkView));
    view->SetViewID(m_Manager.AllocateViewID());
    std::vector<double> heard;
    m_Manager.SetCallInvoker([&heard](GameObject&, const std::string&, NetKit::BitStream&, const NetworkMessageInfo& info, NetworkView&) {
        heard.push_back(info.timestamp);
        return true;
    });
    m_Manager.RegisterRemoteCall("Hit");

    // The client's call, stamped in its clock, as the server's scripts hear of it.
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, view->GetViewID());
    bits.WriteField(0, 3);
    const uint64_t called = client.peer->GetTime();
    client.peer->Call("Hit", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                      proxyAddress, false, &called);
    ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
    EXPECT_NEAR(heard[0], double(called) / 1000.0, 1.0);

    // The server's state and call, stamped in its clock, as the client reads them.
    ASSERT_TRUE(runUntil([&] { return client.Count(NetworkMessages::kInitialState) > 0; }));
    uint64_t stateStamp = 0;
    for (const auto& packet : client.inbox)
        if (NetworkMessages::MessageNumber(packet->Data(), packet->Length()) == NetworkMessages::kInitialState) {
            NetKit::BitStream in(packet->Data(), packet->Length());
            ASSERT_TRUE(in.SkipBits(8) && in.ReadU64(stateStamp));
        }
    EXPECT_NEAR(double(stateStamp), double(m_ClockMs), 1000.0);
    NetKit::BitStream none;
    const uint64_t sent = m_Manager.GetPeer().GetTime();
    ASSERT_TRUE(m_Manager.SendCall("Hit", *view, 1, -1, none));
    ASSERT_TRUE(runUntil([&] { return !client.callStamps.empty(); }));
    EXPECT_NEAR(double(client.callStamps[0]), double(sent), 1000.0);

    m_Manager.SetCallInvoker(nullptr);
    DestroyObjectHighLevel(object);
    m_Manager.Disconnect(0);
    m_Clients.clear();
}

// Also when the connect begins after no frame ran for a while (a level load, the app away): timed
// from the last frame's clock, it failed at once.
TEST_F(NatAndProxyTest, InternalAddressesThatNeverAnswerFailTheConnectAfterFiveSeconds) {
    for (const uint64_t stoodStillMs : {0u, 8000u}) {
        NetworkTest::Log()->Clear();
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer(Manual());
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += stoodStillMs;
        const uint64_t start = m_ClockMs;
        ASSERT_EQ(m_Manager.ConnectThroughNat(7, {"127.0.0.9"}, 4000, nullptr, "127.0.0.1"), 0);
        ASSERT_TRUE(m_Manager.IsInternalConnectPending());
        ASSERT_TRUE(RunUntil([&] { return Logged("Unable to connect internally to NAT target(s), no response."); }));
        EXPECT_GT(m_ClockMs - start, 5000u) << stoodStillMs;
        EXPECT_LT(m_ClockMs - start, 5100u) << stoodStillMs;
        EXPECT_FALSE(m_Manager.IsInternalConnectPending());
        m_Manager.SetUseNat(false);
    }
}

// An internal address's answer that came while the frames stood still (the app away, a long load)
// is taken before the wait for it is given up: the frame back failed the connect with it waiting.
TEST_F(NatAndProxyTest, AnInternalAddressThatAnsweredWhileTheFramesStoodStillIsJoined) {
    NetworkTest::Client target;
    ASSERT_NO_FATAL_FAILURE(Listen(target, "127.0.0.9", 1));
    m_Manager.Disconnect(0);
    m_Manager.ReplacePeer(Manual());
    ASSERT_EQ(m_Manager.ConnectThroughNat(7, {"127.0.0.9"}, target.peer->GetMyBoundAddress().port, nullptr, "127.0.0.1"), 0);
    m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
    // The peers' threads go on while the frames stand still.
    for (int i = 0; i < 10; ++i) {
        m_Manager.GetPeer().Step();
        target.peer->Step();
        m_ClockMs += 10;
    }
    m_ClockMs += 6000;
    m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
    EXPECT_FALSE(Logged("Unable to connect internally"));
    EXPECT_FALSE(m_Manager.IsInternalConnectPending());
    EXPECT_TRUE(RunUntil([&] { return target.Count(NetKit::kMessageNewIncomingConnection) > 0; }));
    m_Manager.Disconnect(0);
    std::erase(m_Clients, &target);
    m_Manager.SetUseNat(false);
}

// While the internal addresses are pinged, a pong from any other address is no answer: it would
// choose the server the client connects to with its password.
TEST_F(NatAndProxyTest, OnlyAPongFromAPingedInternalAddressChoosesTheServer) {
    m_Manager.Disconnect(0);
    m_Manager.ReplacePeer(Manual());
    ASSERT_EQ(m_Manager.ConnectThroughNat(7, {"127.0.0.9"}, 4000, "secret", "127.0.0.1"), 0);
    ASSERT_TRUE(m_Manager.IsInternalConnectPending());
    NetKit::BitStream pong;
    pong.WriteU8(NetKit::kMessagePong);
    pong.WriteU64(0);
    for (const NetKit::Address& stranger : {NetKit::Address::FromOctets(127, 0, 0, 7, 4000), NetKit::Address::FromOctets(127, 0, 0, 9, 4001)}) {
        m_Manager.Dispatch(PacketFrom(stranger, pong));
        EXPECT_TRUE(m_Manager.IsInternalConnectPending());
    }
    EXPECT_TRUE(Logged("which is none of the internal addresses pinged, ignored"));
    m_Manager.Dispatch(PacketFrom(Somewhere(), pong));
    EXPECT_FALSE(m_Manager.IsInternalConnectPending());
    m_Manager.SetUseNat(false);
}

// A proxy address not yet set is resolved from the settings' host, and the connect goes there.
TEST_F(NatAndProxyTest, AProxyNamedOnlyInTheSettingsIsConnectedToAtItsResolvedAddress) {
    NetKit::Peer proxy(Manual());
    ASSERT_TRUE(proxy.Startup(4, 0, 0, "127.0.0.3"));
    proxy.SetMaximumIncomingConnections(4);
    const NetKit::Address proxyAddress = proxy.GetMyBoundAddress();
    std::string& host = GetNetworkSettings().proxyServerHost;
    const std::string saved = host;
    host = "127.0.0.3";
    const auto connected = [&] {
        proxy.Step();
        while (proxy.Receive()) {
        }
        return m_Manager.GetPeer().IsConnected(proxyAddress);
    };
    m_Manager.SetUseProxy(true);

    m_Manager.Disconnect(0);
    m_Manager.SetProxyAddress({0xFFFFFFFFu, proxyAddress.port});
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    EXPECT_TRUE(RunUntil(connected)) << "server";

    m_Manager.Disconnect(0);
    m_Manager.SetProxyAddress({0xFFFFFFFFu, proxyAddress.port});
    EXPECT_EQ(m_Manager.Connect("127.0.0.1", 4000, nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(RunUntil(connected)) << "client";
    host = saved;
}

TEST_F(NatAndProxyTest, AWrongPasswordFromTheProxyNamesTheProxy) {
    m_Manager.SetProxyAddress(Somewhere());
    NetKit::BitStream refused;
    refused.WriteU8(NetKit::kMessageWrongPassword);
    m_Manager.Dispatch(PacketFrom(Somewhere(), refused));
    EXPECT_TRUE(Logged("The proxy server is using a password and has refused our connection because we did not set it correctly."));
}

}  // namespace

namespace {

// A NAT connect turns NAT use on for itself; once its path is open, or when it ends without one
// (its target unknown to the facilitator, the punch-through failed, the internal addresses silent,
// the session given up), NAT use is as the script had it: left on, the next server of the process
// waited at a facilitator and was listed as behind NAT.
TEST_F(NatAndProxyTest, ANatConnectEndedWithoutAJoinLeavesNatAsTheScriptHadIt) {
    NetworkTest::Client facilitator;
    ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
    const NetKit::Address facilitatorAddress = facilitator.peer->GetMyBoundAddress();
    const auto report = [&](std::initializer_list<uint8_t> bytes) {
        const std::vector<uint8_t> data(bytes);
        m_Manager.Dispatch(PacketFrom(facilitatorAddress, NetKit::BitStream(data.data(), data.size())));
    };
    enum End { kTargetNotConnected, kTargetLost, kPunchThroughFailed, kInternalSilent, kDisconnected, kOpened };
    for (const End end : {kTargetNotConnected, kTargetLost, kPunchThroughFailed, kInternalSilent, kDisconnected, kOpened}) {
        for (const bool usedNat : {false, true}) {
            SCOPED_TRACE(testing::Message() << "end " << int(end) << ", NAT " << usedNat);
            m_Manager.Disconnect(0);
            m_Manager.SetFacilitatorAddress(facilitatorAddress);
            m_Manager.SetUseNat(usedNat);
            const std::vector<std::string> internal = end == kInternalSilent ? std::vector<std::string>{"127.0.0.9"} : std::vector<std::string>{};
            ASSERT_EQ(m_Manager.ConnectThroughNat(77, internal, 4000, nullptr, "127.0.0.1"), 0);
            EXPECT_TRUE(m_Manager.GetUseNat());
            NetworkTest::Log()->Clear();
            switch (end) {
                case kTargetNotConnected: report({69, 0, 0, 0, 0, 0, 0, 0, 77}); break;
                case kTargetLost: report({71, 0, 0, 0, 0, 0, 0, 0, 77}); break;
                case kPunchThroughFailed: report({73, 0x80}); break;
                case kInternalSilent: ASSERT_TRUE(RunUntil([] { return Logged("Unable to connect internally to NAT target(s)"); })); break;
                case kDisconnected: m_Manager.Disconnect(0); break;
                case kOpened: {
                    const uint8_t opened[] = {74, 1};
                    m_Manager.Dispatch(PacketFrom(Somewhere(), NetKit::BitStream(opened, sizeof(opened))));
                    EXPECT_TRUE(Logged("Successfully performed NAT punchthrough to 127.0.0.9:4000"));
                    break;
                }
            }
            EXPECT_EQ(m_Manager.GetUseNat(), usedNat);
        }
    }
    // A choice the script made while the connect was under way is the one it leaves.
    m_Manager.Disconnect(0);
    m_Manager.SetUseNat(false);
    ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1"), 0);
    m_Manager.SetUseNat(true);
    report({69, 0, 0, 0, 0, 0, 0, 0, 77});
    EXPECT_TRUE(m_Manager.GetUseNat());

    // The next server is behind NAT only when the script asked for it.
    m_Manager.Disconnect(0);
    m_Manager.SetUseNat(false);
    ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1"), 0);
    report({69, 0, 0, 0, 0, 0, 0, 0, 77});
    m_Manager.Disconnect(0);
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    const bool behindNat = m_Manager.GetUseNat();
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
    std::erase(m_Clients, &facilitator);
    EXPECT_FALSE(behindNat);
}

// A client that joined through NAT with NAT left on stays connected to its facilitator: a later
// introduction there, to whatever address, opens a path but leaves the client's server as it is.
TEST_F(NatAndProxyTest, APunchThroughAfterTheJoinLeavesTheClientsServerAlone) {
    NetworkTest::Client facilitator, server, stranger;
    ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
    ASSERT_NO_FATAL_FAILURE(Listen(server, "127.0.0.5", 1));
    ASSERT_NO_FATAL_FAILURE(Listen(stranger, "127.0.0.7", 1));
    m_Manager.SetUseNat(true);
    const NetKit::Address client = AskFacilitator(facilitator);
    ASSERT_TRUE(client.IsAssigned());
    NetworkTest::IntroduceToTarget(*facilitator.peer, client, server.peer->GetMyBoundAddress());
    ASSERT_TRUE(RunUntil([&] { return server.Count(NetworkMessages::kJoinRequest) == 1; }));
    NetKit::BitStream init;
    NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
    server.peer->Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, server.inbox.back()->sender, false);
    ASSERT_TRUE(RunUntil([&] { return m_Manager.IsClient(); }));

    NetworkTest::Log()->Clear();
    NetworkTest::IntroduceToTarget(*facilitator.peer, client, stranger.peer->GetMyBoundAddress());
    for (int round = 0; round < 300; ++round) Round();
    EXPECT_TRUE(Logged("already has its server"));
    EXPECT_EQ(stranger.Count(NetKit::kMessageNewIncomingConnection), 0);
    EXPECT_EQ(m_Manager.GetIPAddress(-2), "127.0.0.5");
    EXPECT_TRUE(m_Manager.IsClient());
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
    for (NetworkTest::Client* each : {&facilitator, &server, &stranger}) std::erase(m_Clients, each);
}

// The facilitator's connection ends while a NAT connect waits for its introduction: nothing more
// can come, and the connect fails. Once the facilitator has introduced the two, the attempt goes on
// without it.
TEST_F(NatAndProxyTest, AFacilitatorGoneBeforeItsIntroductionFailsTheNatConnect) {
    for (const bool introduced : {false, true}) {
        SCOPED_TRACE(introduced ? "after the introduction" : "before the introduction");
        NetworkTest::Client facilitator, server;
        ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
        ASSERT_NO_FATAL_FAILURE(Listen(server, "127.0.0.5", 1));
        const NetKit::Address client = AskFacilitator(facilitator);
        ASSERT_TRUE(client.IsAssigned());
        NetworkTest::Log()->Clear();
        if (introduced) {
            NetworkTest::IntroduceToTarget(*facilitator.peer, client, server.peer->GetMyBoundAddress());
            Round();
            Round();
        }
        facilitator.peer->CloseConnection(client, true, 0, NetKit::Priority::kLow);
        if (introduced) {
            EXPECT_TRUE(RunUntil([&] { return server.Count(NetKit::kMessageNewIncomingConnection) > 0; }));
            EXPECT_FALSE(Logged("ended before it introduced"));
        } else {
            EXPECT_TRUE(RunUntil([] { return Logged("The connection to the NAT facilitator at 127.0.0.6"); }));
            EXPECT_FALSE(m_Manager.GetUseNat());
        }
        m_Manager.Disconnect(0);
        std::erase(m_Clients, &facilitator);
        std::erase(m_Clients, &server);
    }
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
}

// The punch-through's answer that came while the frames stood still (the app away) is taken before
// the attempt is timed out: the frame back failed the attempt with the path open and its answer waiting.
TEST_F(NatAndProxyTest, APunchThroughAnsweredWhileTheFramesStoodStillJoins) {
    NetworkTest::Client facilitator, server;
    ASSERT_NO_FATAL_FAILURE(Listen(facilitator, "127.0.0.6", 2));
    ASSERT_NO_FATAL_FAILURE(Listen(server, "127.0.0.5", 1));
    const NetKit::Address client = AskFacilitator(facilitator);
    ASSERT_TRUE(client.IsAssigned());
    NetworkTest::Log()->Clear();
    NetworkTest::IntroduceToTarget(*facilitator.peer, client, server.peer->GetMyBoundAddress());
    facilitator.peer->Step();
    m_Manager.GetPeer().Step();
    m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
    // The peers' threads go on while the frames stand still.
    for (int i = 0; i < 10; ++i) {
        server.peer->Step();
        m_Manager.GetPeer().Step();
        m_ClockMs += 10;
    }
    m_ClockMs += NetKit::NatPunchthroughClient::kAttemptTimeoutMs + 1000;
    m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
    EXPECT_FALSE(Logged("Initiating NAT punchthrough attempt to target"));
    EXPECT_TRUE(Logged("Successfully performed NAT punchthrough to 127.0.0.5"));
    EXPECT_TRUE(RunUntil([&] { return server.Count(NetKit::kMessageNewIncomingConnection) > 0; }));
    m_Manager.Disconnect(0);
    std::erase(m_Clients, &facilitator);
    std::erase(m_Clients, &server);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
}

// The facilitator cannot be reached: the failed connect ends the NAT connect, as the NAT connect's
// other endings do, and NAT is left as the script had it when its scripts hear of the failure.
TEST_F(NatAndProxyTest, AFacilitatorThatCannotBeReachedLeavesNatAsTheScriptHadIt) {
    m_Manager.Disconnect(0);
    m_Manager.SetUseNat(false);
    m_Manager.SetFacilitatorAddress(NetKit::Address::FromOctets(127, 0, 0, 6, 4001));
    ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(RunUntil([] { return Logged("The connection request to 127.0.0.6:4001 failed"); }));
    EXPECT_FALSE(m_Manager.GetUseNat());
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
}

}  // namespace
