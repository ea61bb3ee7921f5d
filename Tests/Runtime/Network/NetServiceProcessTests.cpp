// The services' stand-ins as processes of their own on 127.0.0.1: this process registers a server
// with the master server and lists the hosts back through the interface's own query peer, and
// runs connection tests against the tester; every peer on its own thread and the wall clock,
// every wait bounded.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Tests/Runtime/Network/NetworkTestLog.h"
#include "Tests/Runtime/Network/StandInProcess.h"

namespace {

using NetworkTest::StandInProcess;

bool WaitFor(const std::function<void()>& frame, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(NetServiceProcess, AHostRegisteredWithTheMasterServerIsListedBack) {
    StandInProcess standIn;
    ASSERT_TRUE(standIn.Start(ORVEX_NET_SERVICE_TOOL, "master"));
    NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
    NetworkManager& manager = GetNetworkManager();
    manager.Disconnect(0);
    manager.SetDebugLevel(1);
    ASSERT_EQ(manager.InitializeServer(8, 0, "127.0.0.1"), 0);
    MasterServerInterface master(kMemNetwork);
    master.SetLocalAddressSource([] { return std::vector<std::string>{"127.0.0.1"}; });
    SetManagerPtrInContext(kMasterServerInterfaceIndex, &master);
    ASSERT_TRUE(master.SetMasterAddress("127.0.0.1", standIn.Port()));
    const auto frame = [&] {
        manager.NetworkUpdate();
        master.Update();
    };

    master.RegisterHost("OrvexProcessRun", "Two processes", "over loopback");
    EXPECT_TRUE(WaitFor(frame, [&] { return master.GetIdentifier() != -1; }));
    master.QueryHostList("OrvexProcessRun");
    EXPECT_TRUE(WaitFor(frame, [&] { return master.GetHostList().size() == 1; }));
    if (master.GetHostList().size() == 1) {
        const MasterServerInterface::HostData& host = master.GetHostList()[0];
        EXPECT_EQ(host.gameName, "Two processes");
        EXPECT_EQ(host.comment, "over loopback");
        EXPECT_EQ(host.port, int(manager.GetPort()));
        EXPECT_EQ(host.ip, std::vector<std::string>{"127.0.0.1"});
    }

    // The removal and the next queries travel over two connections: ask until a reply lists none.
    master.UnregisterHost();
    int frames = 0;
    const auto frameAndAsk = [&] {
        if (frames++ % 20 == 0) {
            NetworkTest::Log()->Clear();
            master.QueryHostList("OrvexProcessRun");
        }
        frame();
    };
    EXPECT_TRUE(WaitFor(frameAndAsk, [&] { return NetworkTest::Logged("Incoming host list query response") && master.GetHostList().empty(); }));

    SetManagerPtrInContext(kMasterServerInterfaceIndex, nullptr);
    master.ApplicationQuit();
    manager.Disconnect(0);
    manager.SetDebugLevel(0);
    NetworkTest::Log().reset();
}

TEST(NetServiceProcess, TheTesterFindsNoNatAndReachesOrMissesTheServer) {
    StandInProcess standIn;
    ASSERT_TRUE(standIn.Start(ORVEX_NET_SERVICE_TOOL, "tester"));
    NetworkManager& manager = GetNetworkManager();
    manager.Disconnect(0);
    ASSERT_EQ(manager.InitializeServer(8, 0, "127.0.0.1"), 0);
    const NetKit::Address tester = NetKit::Address::FromOctets(127, 0, 0, 1, standIn.Port());
    const auto start = std::chrono::steady_clock::now();
    const auto frame = [&] { manager.NetworkUpdate(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()); };
    const auto result = [&](int kind) {
        if (!manager.StartConnectionTest(tester, kind, 0.0)) return -100;
        WaitFor(frame, [&] { return manager.GetConnectionTesterStatus() != ConnectionTester::kUndetermined; });
        return manager.GetConnectionTesterStatus();
    };

    EXPECT_EQ(result(ConnectionTester::kNatTypeTest), ConnectionTester::kPublicIPIsConnectable);
    EXPECT_EQ(result(ConnectionTester::kPublicAddressTest), ConnectionTester::kPublicIPIsConnectable);
    // A full server still lets the tester in; one that refuses its address does not.
    manager.GetPeer().SetMaximumIncomingConnections(0);
    EXPECT_EQ(result(ConnectionTester::kPublicAddressTest), ConnectionTester::kPublicIPIsConnectable);
    manager.GetPeer().AddToBanList("127.0.0.1");
    EXPECT_EQ(result(ConnectionTester::kPublicAddressTest), ConnectionTester::kPublicIPPortBlocked);
    manager.GetPeer().RemoveFromBanList("127.0.0.1");
    manager.Disconnect(0);
}

}  // namespace

namespace {

// A server and a client, each a network manager of its own on 127.0.0.1, and the stand-in they
// meet through; every peer on its own thread and the wall clock.
class ServicePair : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
        m_Server.SetDebugLevel(2);
        m_Client.SetDebugLevel(2);
    }
    void TearDown() override {
        m_Client.Disconnect(0);
        m_Server.Disconnect(0);
        NetworkTest::Log().reset();
    }
    void Frame() {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
        m_Server.NetworkUpdate(now);
        m_Client.NetworkUpdate(now);
    }
    bool WaitFor(const std::function<bool()>& done) {
        return ::WaitFor([this] { Frame(); }, done);
    }
    static NetKit::Address Local(uint16_t port) { return NetKit::Address::FromOctets(127, 0, 0, 1, port); }
    // The server started behind the proxy stand-in, with its relay granted; `others` use the proxy too.
    bool StartBehindProxy(StandInProcess& proxy, int connections, const char* password, std::vector<NetworkManager*> others) {
        if (!proxy.Start(ORVEX_NET_SERVICE_TOOL, "proxy")) return false;
        others.push_back(&m_Server);
        for (NetworkManager* manager : others) {
            manager->SetUseProxy(true);
            manager->SetProxyAddress(Local(proxy.Port()));
        }
        if (m_Server.InitializeServer(connections, 0, "127.0.0.1") != 0) return false;
        if (password != nullptr) m_Server.GetPeer().SetIncomingPassword(password, int(std::strlen(password)));
        return WaitFor([&] { return m_Server.GetRelayPort() != 0; });
    }

    NetworkManager m_Server{kMemNetwork};
    NetworkManager m_Client{kMemNetwork};
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

TEST_F(ServicePair, AClientPunchesThroughTheFacilitatorToAServerAndJoins) {
    StandInProcess facilitator;
    ASSERT_TRUE(facilitator.Start(ORVEX_NET_SERVICE_TOOL, "facilitator"));
    m_Server.SetUseNat(true);
    m_Server.SetFacilitatorAddress(Local(facilitator.Port()));
    m_Client.SetFacilitatorAddress(Local(facilitator.Port()));
    ASSERT_EQ(m_Server.InitializeServer(4, 0, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return NetworkTest::Logged("Connected to facilitator at"); }));

    // A target the facilitator does not know fails with its identifier.
    ASSERT_EQ(m_Client.ConnectThroughNat(424242, {}, 0, nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return NetworkTest::Logged("NAT target 424242 not connected to NAT facilitator 127.0.0.1:"); }));
    m_Client.Disconnect(0);

    ASSERT_EQ(m_Client.ConnectThroughNat(m_Server.GetPeer().GetMyId(), {}, 0, nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
    EXPECT_TRUE(NetworkTest::Logged("Doing NAT punch through to " + std::to_string(m_Server.GetPeer().GetMyId())));
    EXPECT_TRUE(NetworkTest::Logged("Successfully performed NAT punchthrough to 127.0.0.1:" + std::to_string(m_Server.GetPort())));
    EXPECT_TRUE(NetworkTest::Logged("Successfully accepted NAT punchthrough connection from"));
    EXPECT_EQ(m_Client.GetPlayerID(), 1);
}

// A client that would reach servers through the proxy joins a path punched through NAT directly,
// as it was opened: taken for the proxy's, the server's client init was refused, the client
// never joined and the server held a player nobody played.
TEST_F(ServicePair, AClientWithTheProxyOnJoinsAPathPunchedThroughNatDirectly) {
    StandInProcess facilitator;
    ASSERT_TRUE(facilitator.Start(ORVEX_NET_SERVICE_TOOL, "facilitator"));
    m_Server.SetUseNat(true);
    m_Server.SetFacilitatorAddress(Local(facilitator.Port()));
    m_Client.SetFacilitatorAddress(Local(facilitator.Port()));
    m_Client.SetUseProxy(true);
    m_Client.SetProxyAddress(Local(1));
    ASSERT_EQ(m_Server.InitializeServer(4, 0, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return NetworkTest::Logged("Connected to facilitator at"); }));
    ASSERT_EQ(m_Client.ConnectThroughNat(m_Server.GetPeer().GetMyId(), {}, 0, nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
    EXPECT_FALSE(NetworkTest::Logged("which is not the server we connected to"));
    EXPECT_TRUE(m_Client.GetUseProxy());
    m_Client.Disconnect(0);
    m_Client.SetUseProxy(false);
    m_Client.SetProxyAddress({0xFFFFFFFFu, 10746});
}

TEST_F(ServicePair, AnInternalAddressThatAnswersIsJoinedWithoutTheFacilitator) {
    ASSERT_EQ(m_Server.InitializeServer(4, 0, "127.0.0.1"), 0);
    ASSERT_EQ(m_Client.ConnectThroughNat(m_Server.GetPeer().GetMyId(), {"127.0.0.1"}, m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(m_Client.IsInternalConnectPending());
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
    EXPECT_FALSE(m_Client.IsInternalConnectPending());
    EXPECT_FALSE(m_Client.GetUseNat());
}

TEST_F(ServicePair, AClientJoinsAServerThroughTheProxyAndTheyTalkThroughIt) {
    StandInProcess proxy;
    ASSERT_TRUE(proxy.Start(ORVEX_NET_SERVICE_TOOL, "proxy"));
    for (NetworkManager* manager : {&m_Server, &m_Client}) {
        manager->SetUseProxy(true);
        manager->SetProxyAddress(Local(proxy.Port()));
    }
    ASSERT_EQ(m_Server.InitializeServer(4, 0, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Server.GetRelayPort() != 0; }));
    EXPECT_TRUE(NetworkTest::Logged("Successfully initialized relay service from proxy server. Using port"));

    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
    EXPECT_TRUE(NetworkTest::Logged("Sending init req. to 127.0.0.1:" + std::to_string(m_Server.GetPort()) + ", relayed through proxy"));
    EXPECT_TRUE(NetworkTest::Logged("Registering new proxied client 127.0.0.1:" + std::to_string(m_Client.GetPort())));
    ASSERT_EQ(m_Server.GetPlayers().size(), 1u);
    EXPECT_TRUE(m_Server.GetPlayers()[0].proxied);
    EXPECT_EQ(m_Server.GetIPAddress(-2), "127.0.0.1");
    EXPECT_EQ(m_Client.GetPlayerAddress(0), Local(proxy.Port()));

    // View IDs asked for by the client come back through the proxy in an envelope.
    const uint32_t before = m_Client.GetViewIDAllocator().GetAvailableCount();
    ASSERT_FALSE(m_Client.AllocateViewID().IsZero());
    EXPECT_TRUE(WaitFor([&] { return m_Client.GetViewIDAllocator().GetAvailableCount() > before; }));

    // The client leaving the proxy reaches the server as a relayed leave.
    m_Client.Disconnect(200);
    EXPECT_TRUE(WaitFor([&] { return m_Server.GetPlayerCount() == 0; }));
    EXPECT_TRUE(NetworkTest::Logged("A proxied client has disconnected from this server. Player ID 1"));
}

TEST_F(ServicePair, AProxiedClientWithoutTheServersPasswordIsRefusedAsADirectOneIs) {
    StandInProcess proxy;
    ASSERT_TRUE(StartBehindProxy(proxy, 4, "secret", {&m_Client}));

    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), "guess", "127.0.0.1"), 0);
    const char* refused = "The remote system is using a password and has refused our connection because we did not set the correct password.";
    ASSERT_TRUE(WaitFor([&] { return NetworkTest::Logged(refused); }));
    EXPECT_FALSE(m_Client.IsClient());
    EXPECT_EQ(m_Server.GetPlayerCount(), 0);
    EXPECT_TRUE(WaitFor([&] { return !m_Client.GetPeer().IsConnected(Local(proxy.Port())); }));

    m_Client.Disconnect(0);
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), "secret", "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
}

// As after a direct refusal, which leaves no connection behind: the proxy's is still closing.
TEST_F(ServicePair, AProxiedClientRefusedConnectsAgainAtOnce) {
    StandInProcess proxy;
    ASSERT_TRUE(StartBehindProxy(proxy, 4, "secret", {&m_Client}));

    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), "guess", "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return NetworkTest::Logged("did not set the correct password"); }));
    EXPECT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), "secret", "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
}

// The proxy lets a client go whose server left before answering its join: the client's connect
// fails, once (the failure's line is logged with it), and it joins the server when it is back.
TEST_F(ServicePair, AProxiedClientWhoseServerLeftBeforeAnsweringFailsToConnectAndJoinsLater) {
    StandInProcess proxy;
    ASSERT_TRUE(StartBehindProxy(proxy, 4, nullptr, {&m_Client}));
    const char* ended = "ended before the server let this peer join";
    // The server takes none of its messages: the test takes the relayed join for it, unanswered.
    m_Server.SetMessageQueueRunning(false);
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] {
        NetKit::PacketPtr packet = m_Server.GetPeer().Receive();
        return packet && packet->Length() > 0 && packet->data[0] == NetworkMessages::kRelayed;
    }));
    m_Server.SetMessageQueueRunning(true);
    m_Server.Disconnect(200);
    ASSERT_TRUE(WaitFor([&] { return NetworkTest::Logged(ended); }));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(NetworkTest::TimesLogged(ended), 1);
    EXPECT_FALSE(m_Client.IsClient());

    ASSERT_EQ(m_Server.InitializeServer(4, 0, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Server.GetRelayPort() != 0; }));
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
}

// A joined client that asks the proxy to join again is let go by it as a client that left: its
// server lets its player go, and the client joins afresh from the same address.
TEST_F(ServicePair, AProxiedClientAskingToJoinAgainIsLetGoWholeAndJoinsAfresh) {
    StandInProcess proxy;
    ASSERT_TRUE(StartBehindProxy(proxy, 4, nullptr, {&m_Client}));
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));

    NetKit::BitStream again;
    NetworkMessages::WriteProxiedJoinRequest(again, Local(m_Server.GetPort()), "", false);
    ASSERT_TRUE(m_Client.GetPeer().Send(again, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, Local(proxy.Port()), false));
    EXPECT_TRUE(WaitFor([&] { return !m_Client.IsClient() && m_Server.GetPlayerCount() == 0; }));
    EXPECT_TRUE(NetworkTest::Logged("A proxied client has disconnected from this server. Player ID 1"));

    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
}

// Only the kit tells the proxy of a connection's end: a client sending a leave of its own, bare,
// behind a timestamp or as marked state, is no client that left, and stays its server's player.
TEST_F(ServicePair, AProxiedClientSendingALeaveOfItsOwnStaysAPlayer) {
    StandInProcess proxy;
    ASSERT_TRUE(StartBehindProxy(proxy, 4, nullptr, {&m_Client}));
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
    const auto send = [&](const NetKit::BitStream& stream) {
        return m_Client.GetPeer().Send(stream, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, Local(proxy.Port()), false);
    };
    for (const uint8_t number : {uint8_t(NetKit::kMessageDisconnection), uint8_t(NetKit::kMessageConnectionLost)})
        for (const int form : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(number) + " form " + std::to_string(form));
            NetKit::BitStream forged;
            if (form == 2) forged.WriteU8(NetworkMessages::kProxyStateMarker);
            if (form >= 1) {
                forged.WriteU8(NetKit::kMessageTimestamp);
                forged.WriteU64(5);
            }
            forged.WriteU8(number);
            // A malformed remove-calls request behind it shows when the server has taken what came before.
            NetKit::BitStream marker;
            marker.WriteU8(NetworkMessages::kRemoveCalls);
            const int heard = NetworkTest::TimesLogged("Remove-calls request from");
            ASSERT_TRUE(send(forged) && send(marker));
            ASSERT_TRUE(WaitFor([&] { return NetworkTest::TimesLogged("Remove-calls request from") > heard; }));
            EXPECT_EQ(m_Server.GetPlayerCount(), 1);
            EXPECT_TRUE(m_Client.IsClient());
        }
    EXPECT_FALSE(NetworkTest::Logged("A proxied client has disconnected from this server."));
}

// A joined client asking the proxy for a relay is no server of its own: once it left, a system
// from its address and port joins as any other.
TEST_F(ServicePair, AProxiedClientAskingForARelayJoinsAgainFromItsAddressOnceItLeft) {
    StandInProcess proxy;
    ASSERT_TRUE(StartBehindProxy(proxy, 4, nullptr, {&m_Client}));
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
    const uint16_t port = m_Client.GetPort();
    NetKit::BitStream handshake;
    handshake.WriteU8(NetworkMessages::kProxyInit);
    handshake.WriteU32(1);
    ASSERT_TRUE(m_Client.GetPeer().Send(handshake, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, Local(proxy.Port()), false));
    m_Client.Disconnect(200);
    ASSERT_TRUE(WaitFor([&] { return m_Server.GetPlayerCount() == 0; }));

    ASSERT_TRUE(m_Client.GetPeer().Startup(2, port, 0, "127.0.0.1"));
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));
}

TEST_F(ServicePair, AProxiedClientFindingTheServerFullIsRefusedAsADirectOneIs) {
    StandInProcess proxy;
    NetworkManager second(kMemNetwork);
    ASSERT_TRUE(StartBehindProxy(proxy, 1, nullptr, {&m_Client, &second}));
    ASSERT_EQ(m_Client.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor([&] { return m_Client.IsClient() && m_Server.GetPlayerCount() == 1; }));

    ASSERT_EQ(second.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    const auto secondFrame = [&] {
        second.NetworkUpdate();
        return NetworkTest::Logged("The system we attempted to connect to is not accepting new connections.");
    };
    ASSERT_TRUE(WaitFor(secondFrame));
    EXPECT_FALSE(second.IsClient());
    EXPECT_EQ(m_Server.GetPlayerCount(), 1);
    EXPECT_TRUE(WaitFor([&] {
        second.NetworkUpdate();
        return !second.GetPeer().IsConnected(Local(proxy.Port()));
    }));
    second.Disconnect(0);

    // Nor is the seat the proxied player holds free for a direct join, until that player leaves.
    second.SetUseProxy(false);
    NetworkTest::Log().reset();
    NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
    ASSERT_EQ(second.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    ASSERT_TRUE(WaitFor(secondFrame));
    EXPECT_EQ(m_Server.GetPlayerCount(), 1);
    second.Disconnect(0);
    m_Client.Disconnect(200);
    ASSERT_TRUE(WaitFor([&] { return m_Server.GetPlayerCount() == 0; }));
    ASSERT_EQ(second.Connect("127.0.0.1", m_Server.GetPort(), nullptr, "127.0.0.1"), 0);
    EXPECT_TRUE(WaitFor([&] {
        second.NetworkUpdate();
        return second.IsClient() && m_Server.GetPlayerCount() == 1;
    }));
    second.Disconnect(0);
}

}  // namespace

namespace {

TEST_F(ServicePair, AScriptsConnectionTestRunsOnceUntilForced) {
    StandInProcess tester;
    ASSERT_TRUE(tester.Start(ORVEX_NET_SERVICE_TOOL, "tester"));
    ASSERT_EQ(m_Server.InitializeServer(4, 0, "127.0.0.1"), 0);
    m_Server.SetConnectionTesterAddress(Local(tester.Port()));
    EXPECT_EQ(m_Server.TestConnection(false, true), ConnectionTester::kUndetermined);
    ASSERT_TRUE(WaitFor([&] { return m_Server.GetConnectionTesterStatus() != ConnectionTester::kUndetermined; }));
    EXPECT_EQ(m_Server.TestConnection(false, false), ConnectionTester::kPublicIPIsConnectable);
    // A forced test starts anew: the public-address test, which the tester answers by reaching the server.
    EXPECT_EQ(m_Server.TestConnection(true, false), ConnectionTester::kUndetermined);
    EXPECT_TRUE(WaitFor([&] { return m_Server.GetConnectionTesterStatus() == ConnectionTester::kPublicIPIsConnectable; }));
    EXPECT_TRUE(NetworkTest::Logged("Connection Tester requesting test on external IP and port " + std::to_string(m_Server.GetPort())));
}

}  // namespace
