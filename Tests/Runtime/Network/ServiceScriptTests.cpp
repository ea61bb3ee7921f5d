// What scripts see of the outside services: the host list as HostData, a connection test and the
// services' addresses, through the managed classes and their internal calls.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/MasterServer.h"
#include "Managed/OrvexEngine/Network.h"
#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Tests/Runtime/Network/HostTable.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Network/NetworkTestLog.h"

namespace {

using OrvexEngine::MasterServer;
using OrvexEngine::Network;

std::string Text(const ScriptRef<ScriptString>& text) { return ScriptingStringToCpp(text.Get()); }

// No session is started here: the fixture's own master-server interface is put in the manager
// context, where the managed MasterServer calls find it, and replies are handed to it directly, so
// the host-list tests need neither a socket nor a running master server.
struct ServiceScripts : ::testing::Test {
    // Builds the reply as it would arrive, the message number first and the table after it, and
    // passes it to the interface as a received packet. PollHostList afterwards returns the rows of
    // this table.
    void ReceiveHosts(const NetKit::Table& table) {
        NetKit::BitStream reply;
        reply.WriteU8(NetKit::kMessageDatabaseQueryReply);
        NetKit::WriteTable(reply, table);
        NetKit::Packet packet;
        packet.data.assign(reply.GetData(), reply.GetData() + reply.GetNumberOfBytesUsed());
        m_Master.HandlePacket(packet);
    }
    void SetUp() override {
        NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
        SetManagerPtrInContext(kMasterServerInterfaceIndex, &m_Master);
    }
    void TearDown() override {
        // The context holds a plain pointer to a member of this fixture, which dies right after
        // TearDown, so it has to be taken out here or a later lookup would reach a destroyed
        // object. The log capture goes last, so it is still in place while the manager quits.
        SetManagerPtrInContext(kMasterServerInterfaceIndex, nullptr);
        GetNetworkManager().ApplicationQuit();
        NetworkTest::Log().reset();
    }
    MasterServerInterface m_Master{kMemNetwork};
};

TEST_F(ServiceScripts, TheHostListReachesScriptsAsHostData) {
    NetKit::Table table = NetworkTest::HostTable();
    // The two slots are joined into one cell and must come out as an array of two addresses, the
    // second at index 1. The last argument is the number of connected players, read back as 3.
    NetworkTest::AddRow(table, "Arena", 25000, NetworkTest::Slot("10.0.0.1") + NetworkTest::Slot("10.0.0.2"), 3);
    NetworkTest::AddRow(table, "Lobby", 25001, NetworkTest::Slot("10.0.0.3"));
    ReceiveHosts(table);

    ScriptRef<MasterServer::Hosts> hosts = MasterServer::PollHostList();
    ASSERT_TRUE(hosts);
    ASSERT_EQ(hosts->GetLength(), 2);
    ScriptRef<OrvexEngine::HostData> arena = hosts->Get(0);
    EXPECT_EQ(Text(arena->get_gameName()), "Arena");
    EXPECT_TRUE(arena->get_useNat());
    EXPECT_EQ(arena->get_connectedPlayers(), 3);
    // The limit of 8 and the identifier 42 are not passed to AddRow above. They rest on what the
    // table helpers fill in, so a change there shows up here and in the NAT test below.
    EXPECT_EQ(arena->get_playerLimit(), 8);
    EXPECT_EQ(arena->get_port(), 25000);
    EXPECT_FALSE(arena->get_passwordProtected());
    EXPECT_EQ(Text(arena->get_guid()), "42");
    ASSERT_EQ(arena->get_ip()->GetLength(), 2);
    EXPECT_EQ(Text(arena->get_ip()->Get(1)), "10.0.0.2");
    EXPECT_EQ(Text(hosts->Get(1)->get_gameName()), "Lobby");

    // A cleared list is polled as an array of length 0, not as null: the length is read without a
    // check.
    MasterServer::ClearHostList();
    EXPECT_EQ(MasterServer::PollHostList()->GetLength(), 0);
}

TEST_F(ServiceScripts, TheServicesAddressesAreSetAndReadByScripts) {
    EXPECT_EQ(Text(Network::get_connectionTesterIP()), "");
    EXPECT_EQ(Network::get_connectionTesterPort(), 10737);
    EXPECT_EQ(Network::get_natFacilitatorPort(), 50005);
    EXPECT_EQ(Network::get_proxyPort(), 10746);
    Network::set_connectionTesterIP(ScriptRef<ScriptString>("127.0.0.1"_s));
    Network::set_connectionTesterPort(4000);
    EXPECT_EQ(GetNetworkManager().GetConnectionTesterAddress(), NetKit::Address::FromOctets(127, 0, 0, 1, 4000));
    EXPECT_EQ(Text(Network::get_connectionTesterIP()), "127.0.0.1");
    Network::set_useNat(true);
    EXPECT_TRUE(GetNetworkManager().GetUseNat());
    Network::set_useNat(false);
    MasterServer::set_ipAddress(ScriptRef<ScriptString>("127.0.0.1"_s));
    MasterServer::set_port(5000);
    EXPECT_EQ(m_Master.GetMasterAddress(), NetKit::Address::FromOctets(127, 0, 0, 1, 5000));
}

// A host that does not resolve is reported and leaves the address in use as it was.
TEST_F(ServiceScripts, AServiceAddressThatDoesNotResolveIsReportedAndKeepsTheOldOne) {
    // All four services first get an address that resolves, so that the one read back after a
    // failed set can be told from one that was never set.
    Network::set_connectionTesterIP(ScriptRef<ScriptString>("127.0.0.1"_s));
    Network::set_natFacilitatorIP(ScriptRef<ScriptString>("127.0.0.1"_s));
    Network::set_proxyIP(ScriptRef<ScriptString>("127.0.0.1"_s));
    MasterServer::set_ipAddress(ScriptRef<ScriptString>("127.0.0.1"_s));
    // The .invalid domain is reserved and never resolves, so the lookup fails whatever name server
    // the machine uses.
    for (const char* host : {"", "no such host.invalid"}) {
        SCOPED_TRACE(host);
        NetworkTest::Log()->Clear();
        MasterServer::set_ipAddress(ScriptRef<ScriptString>(CreateScriptingStringFromStdString(host)));
        EXPECT_TRUE(NetworkTest::LoggedError("Cannot resolve the address"));
        EXPECT_EQ(Text(MasterServer::get_ipAddress()), "127.0.0.1");
        // Cleared so that the master server's error cannot satisfy the check on the next three
        // setters. That check needs just one matching error; the three reads after it show that
        // each address was kept.
        NetworkTest::Log()->Clear();
        Network::set_connectionTesterIP(ScriptRef<ScriptString>(CreateScriptingStringFromStdString(host)));
        Network::set_natFacilitatorIP(ScriptRef<ScriptString>(CreateScriptingStringFromStdString(host)));
        Network::set_proxyIP(ScriptRef<ScriptString>(CreateScriptingStringFromStdString(host)));
        EXPECT_TRUE(NetworkTest::LoggedError("Cannot resolve the address"));
        EXPECT_EQ(Text(Network::get_connectionTesterIP()), "127.0.0.1");
        EXPECT_EQ(Text(Network::get_natFacilitatorIP()), "127.0.0.1");
        EXPECT_EQ(Text(Network::get_proxyIP()), "127.0.0.1");
    }
}

// A port outside 16 bits (or 0 where a peer is to be reached) is refused, never taken as another.
TEST_F(ServiceScripts, PortsThatAreNoPortNumbersAreRefused) {
    // Cut to 16 bits, these would pass for other ports: -1 becomes 65535, 65536 becomes 0 and
    // 65536 + 4000 becomes 4000, a perfectly usable port. The check therefore has to come before
    // any narrowing.
    for (const int32_t port : {0, -1, 65536, 65536 + 4000}) {
        SCOPED_TRACE(port);
        NetworkTest::Log()->Clear();
        Network::set_connectionTesterPort(port);
        Network::set_natFacilitatorPort(port);
        Network::set_proxyPort(port);
        MasterServer::set_port(port);
        EXPECT_EQ(Network::get_connectionTesterPort(), 10737);
        EXPECT_EQ(Network::get_natFacilitatorPort(), 50005);
        EXPECT_EQ(Network::get_proxyPort(), 10746);
        EXPECT_EQ(MasterServer::get_port(), 23466);
        EXPECT_EQ(Network::Connect(ScriptRef<ScriptString>("127.0.0.1"_s), port, ScriptRef<ScriptString>(""_s)), -3);
        EXPECT_TRUE(NetworkTest::LoggedError("is not a port number"));
        EXPECT_FALSE(Network::get_isClient());
    }
    // Port 0 is not in this list because a server may be started on it, as the session tests do
    // with InitializeServer(4, 0, ...). The refusal is -1 here, where Connect gives -3.
    for (const int32_t port : {-1, 65536}) EXPECT_EQ(Network::InitializeServer(2, port), -1);
    EXPECT_FALSE(Network::get_isServer());
    GetNetworkManager().Disconnect(0);
}

TEST_F(ServiceScripts, AListedHostBehindNatIsReachedByItsIdentifierAndItsInternalAddresses) {
    NetKit::Table table = NetworkTest::HostTable();
    NetworkTest::AddRow(table, "Behind NAT", 4000, NetworkTest::Slot("127.0.0.9"));
    ReceiveHosts(table);
    ScriptRef<MasterServer::Hosts> hosts = MasterServer::PollHostList();
    ASSERT_TRUE(hosts && hosts->GetLength() == 1);
    // Given a HostData, Connect takes the NAT route by itself: the row's identifier becomes the
    // punchthrough target and its address is tried as an internal one. The result 0 means only
    // that the attempt began, which is why the connect is still pending below.
    EXPECT_EQ(Network::Connect(hosts->Get(0)), 0);
    NetworkManager& manager = GetNetworkManager();
    EXPECT_EQ(manager.GetNatTargetId(), 42u);
    EXPECT_TRUE(manager.IsInternalConnectPending());
    EXPECT_TRUE(manager.GetUseNat());
    manager.Disconnect(0);
}

// The identifier comes from the master server: one the standard parse would bend into another
// number (a sign, blanks, more than 64 bits) names no host and starts no connect.
TEST_F(ServiceScripts, AListedHostWhoseIdentifierIsNoPlainNumberIsRefused) {
    // What strtoull would make of these: "-1" wraps to 18446744073709551615, " 42" and "+42" give
    // 42, "42 " and "4x" stop early at 42 and 4, and 18446744073709551616, one past the largest
    // 64-bit value, is clamped to that value.
    for (const char* identifier : {"-1", " 42", "+42", "42 ", "18446744073709551616", "", "4x"}) {
        SCOPED_TRACE(identifier);
        NetworkTest::Log()->Clear();
        NetKit::Table table = NetworkTest::HostTable();
        NetworkTest::AddRow(table, "Behind NAT", 4000, NetworkTest::Slot("127.0.0.9"));
        // Cell 12 is the identifier's column. It is overwritten after the helper filled the row
        // and before the table is written into the reply, and the table is built anew each round
        // so that rows[0] is the row just added.
        table.rows[0].cells[12].bytes = identifier;
        ReceiveHosts(table);
        ScriptRef<MasterServer::Hosts> hosts = MasterServer::PollHostList();
        ASSERT_TRUE(hosts && hosts->GetLength() == 1);
        EXPECT_EQ(Network::Connect(hosts->Get(0)), -3);
        EXPECT_TRUE(NetworkTest::LoggedError("is not a number"));
        EXPECT_FALSE(GetNetworkManager().IsInternalConnectPending());
        EXPECT_FALSE(Network::get_isClient());
    }
    // The largest 64-bit number is still a valid identifier. A standard parse of "-1" yields this
    // same value, so the refusal above has to look at the text and cannot go by the parsed number.
    NetKit::Table table = NetworkTest::HostTable();
    NetworkTest::AddRow(table, "Behind NAT", 4000, NetworkTest::Slot("127.0.0.9"));
    table.rows[0].cells[12].bytes = "18446744073709551615";
    ReceiveHosts(table);
    EXPECT_EQ(Network::Connect(MasterServer::PollHostList()->Get(0)), 0);
    EXPECT_EQ(GetNetworkManager().GetNatTargetId(), 18446744073709551615u);
    GetNetworkManager().Disconnect(0);
}

TEST_F(ServiceScripts, AConnectionTestWithoutATesterAddressIsAnError) {
    // The error is the return value of the call itself; no network step is needed to learn of it.
    EXPECT_EQ(Network::TestConnection(), OrvexEngine::ConnectionTesterStatus::Error);
    EXPECT_TRUE(NetworkTest::Logged("the connection tester's address is not set"));
}

// A NAT server's script that points it at another facilitator, there or still on its way to the
// old one, moves it: clients asking the new one find it, and its end is reconnected to.
class FacilitatorScripts : public NetworkTest::SessionTest {
protected:
    // Turns the client into a listening peer on a free port. Being in m_Clients, it is stepped by
    // the session's rounds and its messages are collected in its inbox. The list holds plain
    // pointers, so it must be emptied before the client goes out of scope.
    void Listen(NetworkTest::Client& client) {
        client.peer = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(client.peer->Startup(2, 0, 0, "127.0.0.6"));
        client.peer->SetMaximumIncomingConnections(2);
        m_Clients.push_back(&client);
    }
    // Two kit peers playing facilitators, the manager out of its session and pointed at the old one.
    void ListenAsFacilitators(NetworkTest::Client& old, NetworkTest::Client& next) {
        // An ASSERT inside a helper leaves only that helper, so each call is wrapped to stop the
        // caller as well.
        ASSERT_NO_FATAL_FAILURE(Listen(old));
        ASSERT_NO_FATAL_FAILURE(Listen(next));
        m_Manager.Disconnect(0);
        m_Manager.SetFacilitatorAddress(old.peer->GetMyBoundAddress());
    }
    void TearDown() override {
        // The session ends before the address is put back, since naming another facilitator during
        // a session would make the manager move to it.
        m_Manager.Disconnect(0);
        m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
        m_Manager.SetUseNat(false);
        SessionTest::TearDown();
    }
};

TEST_F(FacilitatorScripts, ANatServersScriptMovesItToTheFacilitatorItNames) {
    for (const bool connectedFirst : {true, false}) {
        SCOPED_TRACE(connectedFirst);
        NetworkTest::Client old, next;
        ASSERT_NO_FATAL_FAILURE(ListenAsFacilitators(old, next));
        m_Manager.SetUseNat(true);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        // In the other case no round runs between starting the server and the script's call, so
        // the connect to the old facilitator is still under way when the new one is named.
        if (connectedFirst) {
            ASSERT_TRUE(RunUntil([&] { return old.Count(NetKit::kMessageNewIncomingConnection) == 1; }));
        }

        Network::set_natFacilitatorPort(next.peer->GetMyBoundAddress().port);
        ASSERT_TRUE(RunUntil([&] { return next.Count(NetKit::kMessageNewIncomingConnection) == 1; }));
        EXPECT_EQ(m_Manager.GetFacilitatorAddress(), next.peer->GetMyBoundAddress());
        // The extra rounds give a late answer from the old facilitator, or the end of its
        // connection, time to arrive. That end must not be handled as a player leaving.
        for (int round = 0; round < 50; ++round) Round();
        EXPECT_FALSE(m_Manager.GetPeer().IsConnected(old.peer->GetMyBoundAddress()));
        EXPECT_FALSE(NetworkTest::LoggedError("A client which was not in the connected player list disconnected"));

        // The new facilitator's end is the server's loss, and it goes back there.
        NetKit::Address server;
        // The sender of the connection message is the server's address as the facilitator sees it,
        // which is needed to close that one connection.
        for (const auto& packet : next.inbox)
            if (packet->data[0] == NetKit::kMessageNewIncomingConnection) server = packet->sender;
        next.peer->CloseConnection(server, true);
        // The count runs over the whole inbox, so the first connection is still in it and a
        // reconnect makes it 2.
        EXPECT_TRUE(RunUntil([&] { return next.Count(NetKit::kMessageNewIncomingConnection) == 2; }));
        // Both peers are locals of this round, so their pointers must leave the list before the
        // next one.
        m_Clients.clear();
        NetworkTest::Log()->Clear();
    }
}

// A NAT connect's facilitator named anew by its script, before or after the old one answered, is
// the one asked for the path; the old one's answer joins nothing.
TEST_F(FacilitatorScripts, ANatConnectAsksTheFacilitatorItsScriptNamesMeanwhile) {
    for (const bool connectedFirst : {true, false}) {
        SCOPED_TRACE(connectedFirst);
        NetworkTest::Client old, next;
        ASSERT_NO_FATAL_FAILURE(ListenAsFacilitators(old, next));
        // No internal addresses are given, so the path to target 77 can come only from a
        // facilitator.
        ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1"), 0);
        if (connectedFirst) {
            ASSERT_TRUE(RunUntil([&] { return old.Count(NetKit::kMessageNatPunchthroughRequest) == 1; }));
        }

        Network::set_natFacilitatorPort(next.peer->GetMyBoundAddress().port);
        EXPECT_TRUE(RunUntil([&] { return next.Count(NetKit::kMessageNatPunchthroughRequest) == 1; }));
        for (int round = 0; round < 50; ++round) Round();
        EXPECT_FALSE(m_Manager.GetPeer().IsConnected(old.peer->GetMyBoundAddress()));
        // The old facilitator was asked once if it had answered before the change. Otherwise it
        // must never be asked, even if its connection completes late.
        EXPECT_EQ(old.Count(NetKit::kMessageNatPunchthroughRequest), connectedFirst ? 1 : 0);
        m_Clients.clear();
        NetworkTest::Log()->Clear();
    }
}

}  // namespace
