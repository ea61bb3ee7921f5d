// The connection tester's results against a kit peer playing the tester on a loopback address,
// every peer stepped by hand on one clock; the time-out by moving that clock.
#include <gtest/gtest.h>

#include <functional>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Network/ConnectionTester.h"
#include "Tests/Runtime/Network/NetworkSession.h"

namespace {

using NetworkTest::Logged;

class ConnectionTesterTest : public NetworkTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        m_Manager.SetDebugLevel(1);
        m_Tester.peer = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(m_Tester.peer->Startup(4, 0, 0, "127.0.0.7"));
        m_Tester.peer->SetMaximumIncomingConnections(4);
        m_Clients.push_back(&m_Tester);
    }
    void TearDown() override {
        m_Manager.SetDebugLevel(0);
        SessionTest::TearDown();
    }
    void TesterRound() {
        if (ConnectionTester* tester = m_Manager.GetConnectionTester(); tester != nullptr && tester->GetPeer().IsActive())
            tester->GetPeer().Step();
        Round();
    }
    // Starts a test (or, with `begin` false, goes on with the running one) until the tester hears its request.
    bool Start(int kind, bool begin = true) {
        if (begin && !m_Manager.StartConnectionTest(m_Tester.peer->GetMyBoundAddress(), kind, double(m_ClockMs) / 1000.0, Manual())) return false;
        for (int round = 0; round < 500; ++round) {
            TesterRound();
            const uint8_t request = kind == ConnectionTester::kNatTypeTest ? uint8_t(NetKit::kMessageNatTypeDetectionRequest)
                                                                           : ConnectionTester::kMessageTestRequest;
            if (First(request) != nullptr)
                return true;
        }
        return false;
    }
    const NetKit::Packet* First(uint8_t number) const {
        for (const auto& packet : m_Tester.inbox)
            if (!packet->data.empty() && packet->data[0] == number) return packet.get();
        return nullptr;
    }
    int Answer(const std::vector<uint8_t>& answer) {
        const NetKit::Address client = First(NetKit::kMessageNewIncomingConnection)->sender;
        m_Tester.peer->Send(answer.data(), answer.size(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, client, false);
        for (int round = 0; round < 500 && m_Manager.GetConnectionTesterStatus() == ConnectionTester::kUndetermined; ++round) TesterRound();
        return m_Manager.GetConnectionTesterStatus();
    }

    // The public-address test of a client bound to 127.0.0.2, the peers it holds stepped by `withServer`.
    int ReachBack(const std::function<void()>& withServer) {
        m_Tester.inbox.clear();
        if (!Start(ConnectionTester::kPublicAddressTest) || !m_Tester.peer->Connect("127.0.0.2", m_Manager.GetPort(), nullptr, 0))
            return ConnectionTester::kError;
        for (int round = 0; round < 500 && m_Manager.GetConnectionTesterStatus() == ConnectionTester::kUndetermined; ++round) {
            withServer();
            TesterRound();
        }
        return m_Manager.GetConnectionTesterStatus();
    }

    NetworkTest::Client m_Tester;
};

TEST_F(ConnectionTesterTest, NatTypesAndThePortBlockedAnswerGiveTheirResults) {
    struct Case {
        int kind;
        std::vector<uint8_t> answer;
        int status;
    };
    const Case cases[] = {
        {ConnectionTester::kNatTypeTest, {108, 0}, 2}, {ConnectionTester::kNatTypeTest, {108, 1}, 7},
        {ConnectionTester::kNatTypeTest, {108, 2}, 8}, {ConnectionTester::kNatTypeTest, {108, 3}, 5},
        {ConnectionTester::kNatTypeTest, {108, 4}, 6}, {ConnectionTester::kNatTypeTest, {108, 9}, -2},
        {ConnectionTester::kNatTypeTest, {108}, -2},   {ConnectionTester::kPublicAddressTest, {254}, 3},
    };
    for (const Case& each : cases) {
        m_Tester.inbox.clear();
        ASSERT_TRUE(Start(each.kind)) << int(each.answer.back());
        EXPECT_EQ(Answer(each.answer), each.status) << int(each.answer.back());
        EXPECT_FALSE(m_Manager.GetConnectionTester()->GetPeer().IsActive());
    }
    EXPECT_TRUE(Logged("Connection Tester returned invalid NAT type."));
}

TEST_F(ConnectionTesterTest, ThePublicAddressTestAsksWithTheNetworkPeersPort) {
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
    const NetKit::Packet* request = First(ConnectionTester::kMessageTestRequest);
    NetKit::BitStream stream(request->Data(), request->Length());
    uint32_t port = 0;
    ASSERT_TRUE(stream.SkipBits(8) && stream.ReadU32(port));
    EXPECT_EQ(port, m_Manager.GetPort());
    EXPECT_EQ(Answer({99}), ConnectionTester::kUndetermined);
    EXPECT_TRUE(Logged("Received invalid message type 99 from connection tester"));
}

// A script may ask before it starts its server: the tester cannot reach port 0, so the request
// waits for the network peer and asks on its port once it runs.
TEST_F(ConnectionTesterTest, ATestAskedBeforeTheNetworkPeerRunsAsksOnItsPortOnceItDoes) {
    m_Manager.Disconnect(0);
    ASSERT_FALSE(m_Manager.GetPeer().IsActive());
    ASSERT_FALSE(Start(ConnectionTester::kPublicAddressTest));
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kUndetermined);
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest, false));
    const NetKit::Packet* request = First(ConnectionTester::kMessageTestRequest);
    NetKit::BitStream stream(request->Data(), request->Length());
    uint32_t port = 0;
    ASSERT_TRUE(stream.SkipBits(8) && stream.ReadU32(port));
    EXPECT_NE(port, 0u);
    EXPECT_EQ(port, m_Manager.GetPort());
    ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
    for (int round = 0; round < 500 && m_Manager.GetConnectionTesterStatus() == ConnectionTester::kUndetermined; ++round) TesterRound();
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kPublicIPIsConnectable);
}

TEST_F(ConnectionTesterTest, TheTesterReachingTheNetworkPeerMeansReachable) {
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
    ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
    for (int round = 0; round < 500 && m_Manager.GetConnectionTesterStatus() == ConnectionTester::kUndetermined; ++round) TesterRound();
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kPublicIPIsConnectable);
    EXPECT_FALSE(m_Manager.GetConnectionTester()->GetPeer().IsActive());
}

// The tester has no player place and no password: its reach-back comes in past both, once, and
// is let go at once.
TEST_F(ConnectionTesterTest, TheTesterReachesAServerThatIsFullOrHasAPassword) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "password");
        NetworkTest::Client player;
        ASSERT_EQ(m_Manager.InitializeServer(1, 0, "127.0.0.1"), 0);
        if (full) ASSERT_TRUE(Join(player, 20));
        else m_Manager.GetPeer().SetIncomingPassword("secret", 6);
        m_Tester.inbox.clear();
        ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
        ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
        for (int round = 0; round < 500 && m_Manager.GetConnectionTesterStatus() == ConnectionTester::kUndetermined; ++round) TesterRound();
        EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kPublicIPIsConnectable);
        EXPECT_TRUE(RunUntil([&] { return !m_Tester.peer->IsConnected(ServerAddress()); }));
        // Once only: the same address asking again is held to the limit and the password.
        m_Tester.inbox.clear();
        ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
        const uint8_t refusal = full ? uint8_t(NetKit::kMessageNoFreeIncomingConnections) : uint8_t(NetKit::kMessageWrongPassword);
        EXPECT_TRUE(RunUntil([&] { return First(refusal) != nullptr; }));
        EXPECT_EQ(m_Manager.GetPlayerCount(), full ? 1 : 0);
        std::erase(m_Clients, &player);
        m_Manager.GetPeer().SetIncomingPassword(nullptr, 0);
    }
}

TEST_F(ConnectionTesterTest, TheTesterReachesAClientConnectedToItsServer) {
    NetKit::Peer server(Manual());
    ASSERT_TRUE(server.Startup(4, 0, 0, "127.0.0.1"));
    server.SetMaximumIncomingConnections(4);
    m_Manager.Disconnect(0);
    ASSERT_EQ(m_Manager.Connect("127.0.0.1", server.GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
    NetKit::Address client;
    const auto withServer = [&] {
        server.Step();
        NetworkTest::AnswerJoins(server, client);
    };
    ASSERT_TRUE(RunUntil([&] {
        withServer();
        return m_Manager.IsClient();
    }));
    EXPECT_EQ(ReachBack(withServer), ConnectionTester::kPublicIPIsConnectable);
    EXPECT_TRUE(m_Manager.IsClient());
    m_Manager.Disconnect(0);
}

// A client that came through NAT holds its facilitator besides its server.
TEST_F(ConnectionTesterTest, TheTesterReachesAClientConnectedThroughNat) {
    NetKit::Peer facilitator(Manual());
    NetKit::Peer server(Manual());
    for (NetKit::Peer* peer : {&facilitator, &server}) {
        ASSERT_TRUE(peer->Startup(4, 0, 0, peer == &server ? "127.0.0.1" : "127.0.0.6"));
        peer->SetMaximumIncomingConnections(4);
    }
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress(facilitator.GetMyBoundAddress());
    ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, server.GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
    NetKit::Address client;
    const auto withServer = [&] {
        facilitator.Step();
        while (facilitator.Receive()) {}
        server.Step();
        NetworkTest::AnswerJoins(server, client);
    };
    const bool atFacilitator = RunUntil([&] {
        withServer();
        return m_Manager.GetPeer().IsConnected(facilitator.GetMyBoundAddress());
    });
    const uint8_t punched[] = {NetworkMessages::kNatPunchthroughSucceeded, 1};
    NetKit::Packet succeeded;
    succeeded.data.assign(punched, punched + sizeof(punched));
    succeeded.sender = server.GetMyBoundAddress();
    m_Manager.Dispatch(succeeded);
    const bool joined = RunUntil([&] {
        withServer();
        return m_Manager.IsClient();
    });
    const int status = ReachBack(withServer);
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
    ASSERT_TRUE(atFacilitator);
    ASSERT_TRUE(joined);
    EXPECT_EQ(status, ConnectionTester::kPublicIPIsConnectable);
}

TEST_F(ConnectionTesterTest, ATestThatEndedWithoutTheTesterLetsItPastNothing) {
    m_Manager.GetPeer().SetIncomingPassword("secret", 6);
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
    EXPECT_EQ(Answer({254}), ConnectionTester::kPublicIPPortBlocked);
    m_Tester.inbox.clear();
    ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
    EXPECT_TRUE(RunUntil([&] { return First(NetKit::kMessageWrongPassword) != nullptr; }));
    m_Manager.GetPeer().SetIncomingPassword(nullptr, 0);
}

// A test given up for another while it waits for the tester's reach-back no longer lets that address in.
TEST_F(ConnectionTesterTest, ATestAbandonedMidRunLetsTheTesterPastNothing) {
    m_Manager.GetPeer().SetIncomingPassword("secret", 6);
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
    m_Tester.inbox.clear();
    ASSERT_TRUE(Start(ConnectionTester::kNatTypeTest));
    ASSERT_TRUE(m_Manager.GetConnectionTester()->IsRunning());
    m_Tester.inbox.clear();
    ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
    EXPECT_TRUE(RunUntil([&] { return First(NetKit::kMessageWrongPassword) != nullptr; }));
    EXPECT_EQ(First(NetKit::kMessageConnectionAccepted), nullptr);
    m_Manager.GetPeer().SetIncomingPassword(nullptr, 0);
}

// The public-address test tells no NAT type: asked for one after it, a script gets the NAT-type
// test's answer, and each question keeps its own answer after.
TEST_F(ConnectionTesterTest, ANatTypeAskedAfterThePublicAddressTestRunsItsOwnTest) {
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
    EXPECT_EQ(Answer({254}), ConnectionTester::kPublicIPPortBlocked);
    m_Tester.inbox.clear();
    EXPECT_EQ(m_Manager.TestConnection(false, true), ConnectionTester::kUndetermined);
    ASSERT_TRUE(Start(ConnectionTester::kNatTypeTest, false));
    EXPECT_EQ(m_Manager.TestConnection(false, false), ConnectionTester::kPublicIPPortBlocked);
    EXPECT_EQ(Answer({108, 3}), ConnectionTester::kLimitedNATPunchthroughPortRestricted);
    EXPECT_EQ(m_Manager.TestConnection(false, true), ConnectionTester::kLimitedNATPunchthroughPortRestricted);
    EXPECT_EQ(m_Manager.TestConnection(false, false), ConnectionTester::kPublicIPPortBlocked);
    // A NAT type tells how this peer is reached: asked after it, the public-address question starts nothing.
    m_Tester.inbox.clear();
    ASSERT_TRUE(Start(ConnectionTester::kNatTypeTest));
    EXPECT_EQ(Answer({108, 1}), ConnectionTester::kNATPunchthroughFullCone);
    EXPECT_EQ(m_Manager.TestConnection(false, false), ConnectionTester::kNATPunchthroughFullCone);
    for (int round = 0; round < 50; ++round) TesterRound();
    EXPECT_EQ(First(ConnectionTester::kMessageTestRequest), nullptr);
}

// A test the tester's peer could not begin has failed, and stays failed frame after frame.
TEST_F(ConnectionTesterTest, ATestThatCouldNotBeginStaysFailed) {
    NetKit::Address nowhere = m_Tester.peer->GetMyBoundAddress();
    nowhere.port = 0;
    EXPECT_FALSE(m_Manager.StartConnectionTest(nowhere, ConnectionTester::kPublicAddressTest, double(m_ClockMs) / 1000.0, Manual()));
    EXPECT_EQ(m_Manager.TestConnection(false, false), ConnectionTester::kError);
    for (int round = 0; round < 5; ++round) TesterRound();
    EXPECT_EQ(m_Manager.TestConnection(false, false), ConnectionTester::kError);
}

TEST_F(ConnectionTesterTest, ATestThatHearsNothingForSixtySecondsFails) {
    ASSERT_TRUE(Start(ConnectionTester::kNatTypeTest));
    m_ClockMs += 59000;
    TesterRound();
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kUndetermined);
    m_ClockMs += 2000;
    TesterRound();
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kError);
    EXPECT_TRUE(Logged("Timeout during connection test"));
}

// The tester's answer that came while the frames stood still for over a minute (the app away) is
// taken before the test is timed out: the frame back failed the test with the answer waiting.
TEST_F(ConnectionTesterTest, AnAnswerThatCameWhileTheFramesStoodStillIsTheResult) {
    ASSERT_TRUE(Start(ConnectionTester::kNatTypeTest));
    const uint8_t answer[] = {NetKit::kMessageNatTypeDetectionResult, 1};
    m_Tester.peer->Send(answer, sizeof(answer), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                        First(NetKit::kMessageNewIncomingConnection)->sender, false);
    // The peers' threads go on while the frames stand still.
    for (int i = 0; i < 10; ++i) {
        m_Tester.peer->Step();
        m_Manager.GetConnectionTester()->GetPeer().Step();
        m_ClockMs += 10;
    }
    m_ClockMs += 61000;
    Round();
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kNATPunchthroughFullCone);
    EXPECT_FALSE(Logged("Timeout during connection test"));
}

// The tester's reach-back, which comes in at the network peer, came while the frames stood still
// for over a minute: the frame back timed the test out with it waiting, and the script was told -2.
TEST_F(ConnectionTesterTest, AReachBackThatCameWhileTheFramesStoodStillIsTheResult) {
    ASSERT_TRUE(Start(ConnectionTester::kPublicAddressTest));
    ASSERT_TRUE(m_Tester.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0));
    // The peers' threads go on while the frames stand still.
    for (int i = 0; i < 10; ++i) {
        m_Tester.peer->Step();
        m_Manager.GetPeer().Step();
        m_ClockMs += 10;
    }
    m_ClockMs += 61000;
    Round();
    EXPECT_EQ(m_Manager.GetConnectionTesterStatus(), ConnectionTester::kPublicIPIsConnectable);
    EXPECT_EQ(m_Manager.TestConnection(false, false), ConnectionTester::kPublicIPIsConnectable);
    EXPECT_FALSE(Logged("Timeout during connection test"));
}

// A script's test begun after no frame ran for over a minute (the app away) has its minute from the
// next frame on: timed from the last frame's clock, it failed at once.
TEST_F(ConnectionTesterTest, AScriptsTestBegunAfterTheFramesStoodStillHasItsMinute) {
    m_Manager.SetConnectionTesterAddress(m_Tester.peer->GetMyBoundAddress());
    Round();
    m_ClockMs += 61000;
    EXPECT_EQ(m_Manager.TestConnection(true, true), ConnectionTester::kUndetermined);
    Round();
    m_ClockMs += 59000;
    Round();
    const int withinTheMinute = m_Manager.GetConnectionTesterStatus();
    const bool timedOutEarly = Logged("Timeout during connection test");
    m_ClockMs += 2000;
    Round();
    const int afterIt = m_Manager.GetConnectionTesterStatus();
    m_Manager.SetConnectionTesterAddress({0xFFFFFFFFu, ConnectionTester::kDefaultPort});
    EXPECT_EQ(withinTheMinute, ConnectionTester::kUndetermined);
    EXPECT_FALSE(timedOutEarly);
    EXPECT_EQ(afterIt, ConnectionTester::kError);
}

}  // namespace
