// The master-server interface against the master-server stand-in on loopback addresses: the
// network manager as the registering server, the interface's own query peer, every peer stepped
// by hand on one clock, every wait bounded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/LightweightDatabase.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Tests/Runtime/Network/HostTable.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Network/NetworkTestLog.h"
#include "Tools/NetServices/MasterServerStandIn.h"

namespace {

using NetworkTest::AddRow;
using NetworkTest::HostTable;
using NetworkTest::Logged;
using NetworkTest::Slot;

class MasterServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer(NetworkTest::ManualPeer(m_ClockMs));
        m_Manager.SetDebugLevel(2);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        m_Interface = std::make_unique<MasterServerInterface>(kMemNetwork, NetworkTest::ManualPeer(m_ClockMs));
        m_Interface->SetClock([this] { return double(m_ClockMs) / 1000.0; });
        m_Interface->SetLocalAddressSource([] { return std::vector<std::string>{"10.0.0.5", "192.168.1.20"}; });
        SetManagerPtrInContext(kMasterServerInterfaceIndex, m_Interface.get());
        ASSERT_TRUE(m_Server.Start(0, "127.0.0.2"));
        ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.2", m_Server.GetPeer().GetMyBoundAddress().port));
    }
    void TearDown() override {
        SetManagerPtrInContext(kMasterServerInterfaceIndex, nullptr);
        m_Interface.reset();
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer({});
        m_Manager.SetDebugLevel(0);
        NetworkTest::Log().reset();
    }

    void Round() {
        m_Manager.GetPeer().Step();
        if (m_Interface->GetQueryPeer().IsActive()) m_Interface->GetQueryPeer().Step();
        m_Server.GetPeer().Step();
        m_Server.Serve();
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_Interface->Update();
        m_ClockMs += 10;
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 1000; ++round) {
            Round();
            if (done()) return true;
        }
        return false;
    }
    void Run(int rounds) {
        for (int round = 0; round < rounds; ++round) Round();
    }
    const NetKit::TableRow* OnlyRow(const char* gameType) {
        const NetKit::Table* table = m_Server.FindTable(gameType);
        return table != nullptr && table->rows.size() == 1 ? &table->rows[0] : nullptr;
    }
    std::string CellText(const char* gameType, const char* column) {
        const NetKit::Table* table = m_Server.FindTable(gameType);
        const NetKit::TableRow* row = OnlyRow(gameType);
        if (row == nullptr) return {};
        for (size_t i = 0; i < table->columns.size(); ++i)
            if (table->columns[i].name == column) return row->cells[i].bytes;
        return {};
    }
    // The master in use sending this peer to the master at `next`, with a facilitator of its own.
    NetKit::Packet RedirectTo(const NetKit::Address& next, const NetKit::Address& facilitator = NetKit::Address::FromOctets(127, 0, 0, 4, 50005)) {
        NetKit::BitStream redirect;
        redirect.WriteU8(201);
        redirect.WriteAddress(next);
        redirect.WriteAddress(facilitator);
        NetKit::Packet packet;
        packet.data.assign(redirect.GetData(), redirect.GetData() + redirect.GetNumberOfBytesUsed());
        packet.sender = m_Interface->GetMasterAddress();
        return packet;
    }
    // Registered as row 1, the host's connection times out and the master lets the row go; the
    // registration resent on the new connection names row 1.
    void ResendAfterTheMasterLetTheRowGo() {
        ASSERT_TRUE(Register());
        NetworkTest::Log()->Clear();
        m_ClockMs += 11000;
        ASSERT_TRUE(RunUntil([&] { return Logged("Sent host registration"); }));
        ASSERT_EQ(m_Interface->GetIdentifier(), 1);
    }
    bool Register(const char* comment = "first") {
        m_Interface->RegisterHost("OrvexArena", "Night match", comment);
        return RunUntil([&] { return m_Interface->GetIdentifier() != -1; });
    }

    uint64_t m_ClockMs = 100000;
    NetworkManager& m_Manager = GetNetworkManager();
    std::unique_ptr<MasterServerInterface> m_Interface;
    NetServices::MasterServerStandIn m_Server{NetworkTest::ManualPeer(m_ClockMs)};
};

TEST_F(MasterServerTest, RegisteredHostComesBackInTheHostListAndGoesWhenUnregistered) {
    ASSERT_TRUE(Register());
    EXPECT_TRUE(m_Interface->IsRegistered());
    EXPECT_TRUE(Logged("Received identifier 1 from master server"));
    ASSERT_NE(OnlyRow("OrvexArena"), nullptr);
    EXPECT_EQ(CellText("OrvexArena", "Game name"), "Night match");

    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty(); }));
    const MasterServerInterface::HostData& host = m_Interface->GetHostList()[0];
    EXPECT_EQ(host.gameType, "OrvexArena");
    EXPECT_EQ(host.gameName, "Night match");
    EXPECT_EQ(host.connectedPlayers, 1);
    EXPECT_EQ(host.playerLimit, 5);
    EXPECT_EQ(host.port, int(m_Manager.GetPort()));
    EXPECT_EQ(host.comment, "first");
    EXPECT_EQ(host.ip, (std::vector<std::string>{"10.0.0.5", "192.168.1.20"}));
    EXPECT_FALSE(host.passwordProtected);
    EXPECT_EQ(host.guid, std::to_string(m_Manager.GetPeer().GetMyId()));

    m_Interface->UnregisterHost();
    EXPECT_FALSE(m_Interface->IsRegistered());
    EXPECT_EQ(m_Interface->GetIdentifier(), -1);
    ASSERT_TRUE(RunUntil([&] { return m_Server.FindTable("OrvexArena")->rows.empty(); }));
}

TEST_F(MasterServerTest, ASecondRegistrationWithinTwoSecondsSendsNothing) {
    ASSERT_TRUE(Register());
    m_ClockMs += 500;
    m_Interface->RegisterHost("OrvexArena", "Night match", "second");
    Run(50);
    EXPECT_EQ(CellText("OrvexArena", "Comment"), "first");
    m_ClockMs += 2000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "third");
    ASSERT_TRUE(RunUntil([&] { return CellText("OrvexArena", "Comment") == "third"; }));
    EXPECT_EQ(m_Server.FindTable("OrvexArena")->rows.size(), 1u);
}

// Registered again with every field changed, the host is listed once, under its new game type.
TEST_F(MasterServerTest, ARegistrationUnderAnotherGameTypeMovesTheHost) {
    ASSERT_TRUE(Register());
    m_ClockMs += 2500;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "moved");
    ASSERT_TRUE(RunUntil([&] { return CellText("OrvexDuel", "Game name") == "Day match"; }));
    EXPECT_EQ(CellText("OrvexDuel", "Comment"), "moved");
    EXPECT_TRUE(RunUntil([&] { return m_Server.FindTable("OrvexArena")->rows.empty(); }));
    EXPECT_TRUE(RunUntil([&] { return m_Interface->GetIdentifier() != -1 && m_Interface->GetIdentifier() != 1; }));
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return Logged("Incoming host list query response"); }));
    EXPECT_TRUE(m_Interface->GetHostList().empty());
    // Its updates reach the new row.
    m_Manager.GetPeer().SetIncomingPassword("secret", 6);
    m_Interface->SendHostUpdate();
    EXPECT_TRUE(RunUntil([&] { return OnlyRow("OrvexDuel") != nullptr && OnlyRow("OrvexDuel")->cells[8].number == 1; }));
    m_Manager.GetPeer().SetIncomingPassword(nullptr, 0);
}

// The player limit a script gives the server is listed as it is, the server's own place at most
// up to the largest count a host record holds.
TEST_F(MasterServerTest, ThePlayerLimitAtTheTopOfTheRangeIsListedAtTheTop) {
    m_Manager.Disconnect(0);
    ASSERT_EQ(m_Manager.InitializeServer(INT32_MAX, 0, "127.0.0.1"), 0);
    ASSERT_TRUE(Register());
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty(); }));
    EXPECT_EQ(m_Interface->GetHostList()[0].playerLimit, INT32_MAX);
}

TEST_F(MasterServerTest, UnchangedCellsAreNotResentByThePeriodicUpdate) {
    ASSERT_TRUE(Register());
    NetworkTest::Log()->Clear();
    m_ClockMs += 11000;
    Run(5);
    EXPECT_FALSE(Logged("Sent host update"));
    EXPECT_TRUE(m_Interface->IsRegistered());
}

// A registered host that lost its host-list query's connection keeps its registration, which has a
// connection of its own: its listing still follows the host.
TEST_F(MasterServerTest, ALostQueryConnectionLeavesTheHostsListingUpdated) {
    ASSERT_TRUE(Register());
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty(); }));
    const uint16_t queryPort = m_Interface->GetQueryPeer().GetMyBoundAddress().port;
    for (const NetKit::Address& connection : m_Server.GetPeer().GetConnections())
        if (connection.port == queryPort) m_Server.GetPeer().CloseConnection(connection, false);
    // Ten seconds without an answer end it.
    Run(1100);
    ASSERT_FALSE(m_Interface->GetQueryPeer().IsConnected(m_Interface->GetMasterAddress()));
    EXPECT_TRUE(Logged("Connection with master server lost"));
    EXPECT_TRUE(m_Interface->IsRegistered());
    EXPECT_TRUE(m_Manager.GetPeer().IsConnected(m_Interface->GetMasterAddress()));

    // Ten seconds on (those above), the periodic update sends what changed.
    m_Interface->SetDedicatedServer(true);
    ASSERT_TRUE(RunUntil([&] { return Logged("Sent host update to master server with identifier"); }));
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty() && m_Interface->GetHostList()[0].connectedPlayers == 0; }));
    EXPECT_EQ(m_Interface->GetHostList()[0].playerLimit, 4);
}

// Both connections of a registered host lost at once (the app away for more than ten seconds):
// the registration connects again and goes out; the query's loss, told after it, neither ends
// that wait nor asks for another connection.
TEST_F(MasterServerTest, BothConnectionsLostAtOnceRegisterTheHostAgainWithoutAnError) {
    ASSERT_TRUE(Register());
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty(); }));
    NetworkTest::Log()->Clear();
    m_ClockMs += 11000;
    ASSERT_TRUE(RunUntil([&] { return m_Interface->GetIdentifier() > 1; }));
    Run(100);
    EXPECT_TRUE(Logged("Connection with master server lost"));
    EXPECT_FALSE(Logged("Internal error"));
    EXPECT_TRUE(m_Interface->IsRegistered());
}

// A registered host whose host-list query could not connect (every datagram of the query's peer
// lost) stays registered: its own connection holds, and its listing still follows the host.
TEST_F(MasterServerTest, AQueryThatCouldNotConnectLeavesTheHostRegistered) {
    ASSERT_TRUE(Register());
    NetKit::PeerSettings lossy = NetworkTest::ManualPeer(m_ClockMs);
    lossy.faults.dropPercent = 100;
    auto interfaceWithLossyQueries = std::make_unique<MasterServerInterface>(kMemNetwork, lossy);
    interfaceWithLossyQueries->SetClock([this] { return double(m_ClockMs) / 1000.0; });
    interfaceWithLossyQueries->SetLocalAddressSource([] { return std::vector<std::string>{"10.0.0.5", "192.168.1.20"}; });
    ASSERT_TRUE(interfaceWithLossyQueries->SetMasterAddress("127.0.0.2", m_Server.GetPeer().GetMyBoundAddress().port));
    m_Interface->UnregisterHost();
    Run(100);
    SetManagerPtrInContext(kMasterServerInterfaceIndex, interfaceWithLossyQueries.get());
    m_Interface = std::move(interfaceWithLossyQueries);
    m_ClockMs += 3000;
    ASSERT_TRUE(Register("lossy queries"));

    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return Logged("Failed to connect to master server"); }));
    EXPECT_TRUE(m_Interface->IsRegistered());
    m_Interface->SetDedicatedServer(true);
    EXPECT_TRUE(RunUntil([&] { return Logged("Sent host update to master server with identifier"); }));
}

TEST_F(MasterServerTest, RegistrationErrorsStopBeforeAnythingIsSent) {
    struct Case {
        const char* gameType;
        const char* gameName;
        bool running;
        const char* line;
    };
    const Case cases[] = {
        {"", "Night match", true, "Empty game type given during host registration, aborting"},
        {"OrvexArena", "", true, "Empty game name given during host registration, aborting"},
        {"OrvexArena", "Night match", false, "It's not possible to register a host until it is running."},
    };
    for (const Case& each : cases) {
        NetworkTest::Log()->Clear();
        if (!each.running) m_Manager.Disconnect(0);
        m_Interface->RegisterHost(each.gameType, each.gameName, "");
        EXPECT_TRUE(Logged(each.line)) << each.line;
        EXPECT_FALSE(m_Interface->IsRegistrationPending()) << each.line;
        EXPECT_FALSE(m_Interface->IsRegistered()) << each.line;
    }
}

// No connect begins toward a master address that does not resolve, so none can end a wait: the
// next registration and query, once the address is set, go out.
TEST_F(MasterServerTest, ARegistrationOrQueryThatCouldNotConnectLeavesTheNextOneFree) {
    const uint16_t port = m_Server.GetPeer().GetMyBoundAddress().port;
    m_Interface->ApplicationQuit();
    m_Interface->RegisterHost("OrvexArena", "Night match", "first");
    EXPECT_TRUE(Logged("Internal error while attempting to connect to master server"));
    EXPECT_FALSE(m_Interface->IsRegistrationPending());
    m_Interface->QueryHostList("OrvexArena");
    EXPECT_TRUE(Logged("Cannot resolve master server address"));
    EXPECT_FALSE(m_Interface->IsQueryPending());
    Run(300);
    ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.2", port));
    ASSERT_TRUE(Register());
    EXPECT_EQ(CellText("OrvexArena", "Game name"), "Night match");
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty(); }));
    EXPECT_EQ(m_Interface->GetHostList()[0].gameName, "Night match");
}

// A query whose connection failed, or was stopped with the session, waits for nothing: the next
// query goes out, as the game asks again until its host is listed.
TEST_F(MasterServerTest, AQueryWhoseConnectionFailedOrWasStoppedLeavesTheNextOneFree) {
    const uint16_t port = m_Server.GetPeer().GetMyBoundAddress().port;
    ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.9", port));
    m_Interface->QueryHostList("Nobody");
    ASSERT_TRUE(m_Interface->IsQueryPending());
    ASSERT_TRUE(RunUntil([&] { return Logged("Failed to connect to master server at 127.0.0.9"); }));
    EXPECT_FALSE(m_Interface->IsQueryPending());
    ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.2", port));
    m_Interface->QueryHostList("Nobody");
    EXPECT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));

    NetworkTest::Log()->Clear();
    m_Interface->StopQuery();
    m_Interface->QueryHostList("Nobody");
    ASSERT_TRUE(m_Interface->IsQueryPending());
    m_Manager.Disconnect(0);
    EXPECT_FALSE(m_Interface->IsQueryPending());
    m_Interface->QueryHostList("Nobody");
    EXPECT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));

    // Refused by a master server that bans this host.
    m_Interface->StopQuery();
    m_Server.GetPeer().AddToBanList("127.0.0.1", 0);
    m_Interface->QueryHostList("Nobody");
    ASSERT_TRUE(RunUntil([&] { return Logged("Temporarily banned from the master server"); }));
    EXPECT_FALSE(m_Interface->IsQueryPending());
    m_Server.GetPeer().RemoveFromBanList("127.0.0.1");
    NetworkTest::Log()->Clear();
    m_Interface->QueryHostList("Nobody");
    EXPECT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));
}

// A registration refused by a master server that bans this host waits for nothing: once the ban
// is lifted the host registers.
TEST_F(MasterServerTest, ARegistrationRefusedByABanLeavesTheNextOneFree) {
    m_Server.GetPeer().AddToBanList("127.0.0.1", 0);
    m_Interface->RegisterHost("OrvexArena", "Night match", "first");
    ASSERT_TRUE(RunUntil([&] { return Logged("Temporarily banned from the master server"); }));
    EXPECT_FALSE(m_Interface->IsRegistrationPending());
    m_Server.GetPeer().RemoveFromBanList("127.0.0.1");
    m_ClockMs += 3000;
    ASSERT_TRUE(Register());
    EXPECT_EQ(CellText("OrvexArena", "Game name"), "Night match");
}

// A master server without room refuses the connection: the registration waits for nothing, and
// the next one goes out once there is room.
TEST_F(MasterServerTest, ARegistrationRefusedForWantOfRoomLeavesTheNextOneFree) {
    const int room = m_Server.GetPeer().GetMaximumIncomingConnections();
    m_Server.GetPeer().SetMaximumIncomingConnections(0);
    m_Interface->RegisterHost("OrvexArena", "Night match", "first");
    ASSERT_TRUE(RunUntil([&] { return Logged("has no free incoming connections"); }));
    EXPECT_FALSE(m_Interface->IsRegistrationPending());
    m_Server.GetPeer().SetMaximumIncomingConnections(room);
    m_ClockMs += 3000;
    ASSERT_TRUE(Register());
    EXPECT_EQ(CellText("OrvexArena", "Game name"), "Night match");
}

TEST_F(MasterServerTest, TheIdleQueryPeerStopsAfterTwentySecondsAndTheNextQueryStartsIt) {
    m_Interface->QueryHostList("Nobody");
    ASSERT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));
    ASSERT_TRUE(m_Interface->GetQueryPeer().IsActive());
    m_ClockMs += 19000;
    Round();
    EXPECT_TRUE(m_Interface->GetQueryPeer().IsActive());
    m_ClockMs += 2000;
    Round();
    EXPECT_FALSE(m_Interface->GetQueryPeer().IsActive());

    m_Interface->QueryHostList("Nobody");
    EXPECT_TRUE(m_Interface->GetQueryPeer().IsActive());
    EXPECT_TRUE(m_Interface->IsQueryPending());
}

// A host list asked for just before the frames stop (the app away) arrives while they stand
// still: the first frame back hands it on before the idle query peer is shut down, which dropped it.
TEST_F(MasterServerTest, AHostListThatCameWhileTheFramesStoodStillIsTakenBeforeTheIdlePeerStops) {
    m_Interface->QueryHostList("Nobody");
    ASSERT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));
    NetworkTest::Log()->Clear();
    m_Interface->QueryHostList("Nobody");
    // The peers' threads go on while the frames stand still.
    for (int i = 0; i < 20; ++i) {
        m_Interface->GetQueryPeer().Step();
        m_Server.GetPeer().Step();
        m_Server.Serve();
        m_ClockMs += 10;
    }
    m_ClockMs += 21000;
    Round();
    EXPECT_TRUE(Logged("Unkown game type"));
    EXPECT_FALSE(m_Interface->GetQueryPeer().IsActive());
}

// Frames that stop for twenty seconds while a query waits for its connection (the app away) stop
// the idle query peer; the query is gone with it, and the next one goes out.
TEST_F(MasterServerTest, AQueryWaitingWhenTheIdleQueryPeerStopsLeavesTheNextOneFree) {
    const uint16_t port = m_Server.GetPeer().GetMyBoundAddress().port;
    ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.9", port));
    m_Interface->QueryHostList("Nobody");
    ASSERT_TRUE(m_Interface->IsQueryPending());
    m_ClockMs += 21000;
    Round();
    EXPECT_FALSE(m_Interface->GetQueryPeer().IsActive());
    EXPECT_FALSE(m_Interface->IsQueryPending());
    ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.2", port));
    m_Interface->QueryHostList("Nobody");
    EXPECT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));
}

// Replies written by hand: the rows of a master server that sends what it likes.
class HostListReplyTest : public ::testing::Test {
protected:
    void SetUp() override { NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>(); }
    void TearDown() override { NetworkTest::Log().reset(); }

    void Receive(const NetKit::BitStream& stream) {
        NetKit::Packet packet;
        packet.data.assign(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
        m_Interface.HandlePacket(packet);
    }
    void Receive(const NetKit::Table& table) {
        NetKit::BitStream stream;
        stream.WriteU8(NetKit::kMessageDatabaseQueryReply);
        NetKit::WriteTable(stream, table);
        Receive(stream);
    }

    MasterServerInterface m_Interface{kMemNetwork, NetworkTest::ManualPeer(m_ClockMs)};
    uint64_t m_ClockMs = 1000;
};

TEST_F(HostListReplyTest, WhatTheMasterServerInterfaceReportsIsAnErrorAtAnyDebugLevel) {
    struct Case {
        uint8_t number;
        const char* line;
    };
    const Case cases[] = {
        {NetKit::kMessageConnectionAttemptFailed, "Failed to connect to master server at"},
        {NetKit::kMessageConnectionLost, "Connection with master server lost"},
        {NetKit::kMessageBanned, "Temporarily banned from the master server"},
        {NetKit::kMessageDatabaseUnknownTable, "Unkown game type"},
        {NetKit::kMessageDatabaseIncorrectPassword, "Incorrect master server password"},
    };
    for (const Case& c : cases) {
        NetKit::BitStream stream;
        stream.WriteU8(c.number);
        Receive(stream);
        EXPECT_TRUE(NetworkTest::LoggedError(c.line)) << c.line;
    }
    NetKit::Table table = HostTable();
    AddRow(table, "No port", 0, Slot("10.0.0.3"));
    AddRow(table, "Twenty bytes", 25001, std::string(20, '\0'));
    Receive(table);
    EXPECT_TRUE(NetworkTest::LoggedError("Received malformed data in the host list from the master server"));
    EXPECT_TRUE(NetworkTest::LoggedError("Malformed data inside IP information packet. Size was 20.000000"));
    m_Interface.QueryHostList("");
    EXPECT_TRUE(NetworkTest::LoggedError("Empty game type given in QueryHostList(), aborting query."));
    m_Interface.RegisterHost("", "Night match", "");
    EXPECT_TRUE(NetworkTest::LoggedError("Empty game type given during host registration, aborting"));
}

TEST_F(HostListReplyTest, MalformedRowsAreSkippedAndOddAddressBlocksKeepTheHost) {
    NetKit::Table table = HostTable();
    AddRow(table, "Good", 25000, Slot("10.0.0.1") + Slot("10.0.0.2"));
    AddRow(table, "No port", 0, Slot("10.0.0.3"));
    AddRow(table, "Twenty bytes", 25001, std::string("10.0.0.4\0\0\0\0\0\0\0\0\0\0\0\0", 20));
    AddRow(table, "Unterminated", 25002, "123.123.123.1234" + Slot("") + Slot("10.0.0.9"));
    AddRow(table, "Huge count", 25003, Slot("10.0.0.5"), 1e300);
    // Beyond 16 bits a port would be connected to as another.
    AddRow(table, "Port past 16 bits", 65536 + 25000, Slot("10.0.0.6"));
    AddRow(table, "Negative port", -1, Slot("10.0.0.7"));
    Receive(table);

    const std::vector<MasterServerInterface::HostData>& hosts = m_Interface.GetHostList();
    ASSERT_EQ(hosts.size(), 4u);
    EXPECT_TRUE(Logged("Received malformed data in the host list from the master server"));
    EXPECT_EQ(hosts[0].gameName, "Good");
    EXPECT_EQ(hosts[0].ip, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
    EXPECT_EQ(hosts[0].port, 25000);
    EXPECT_EQ(hosts[0].guid, "42");
    EXPECT_EQ(hosts[1].gameName, "Twenty bytes");
    EXPECT_TRUE(hosts[1].ip.empty());
    EXPECT_TRUE(Logged("Malformed data inside IP information packet. Size was 20.000000"));
    EXPECT_EQ(hosts[2].ip, (std::vector<std::string>{"123.123.123.1234"}));
    EXPECT_EQ(hosts[3].connectedPlayers, 0);
}

TEST_F(HostListReplyTest, AReplyThatIsNotATableLeavesAnEmptyList) {
    NetKit::Table table = HostTable();
    AddRow(table, "Good", 25000, Slot("10.0.0.1"));
    Receive(table);
    ASSERT_EQ(m_Interface.GetHostList().size(), 1u);

    NetKit::BitStream cut;
    cut.WriteU8(NetKit::kMessageDatabaseQueryReply);
    cut.WriteU32(13);
    Receive(cut);
    EXPECT_TRUE(m_Interface.GetHostList().empty());

    NetKit::Table narrow;
    narrow.columns = {{"Game name", NetKit::CellType::kText}};
    narrow.rows.push_back({1, {{true, 0, "x"}}});
    Receive(narrow);
    EXPECT_TRUE(m_Interface.GetHostList().empty());
}

}  // namespace

namespace {

// A host stopped while its registration waited for the master server, by a disconnect or by
// starting the server again, registers in its next session.
TEST_F(MasterServerTest, ARegistrationWaitingWhenTheSessionEndsLeavesTheNextSessionsFree) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "the server started again" : "disconnected");
        m_ClockMs += 3000;
        m_Interface->RegisterHost("OrvexArena", "Night match", "cut short");
        ASSERT_TRUE(m_Interface->IsRegistrationPending());
        if (!restart) m_Manager.Disconnect(0);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        EXPECT_FALSE(m_Interface->IsRegistrationPending());
        ASSERT_TRUE(Register("next session"));
        EXPECT_EQ(CellText("OrvexArena", "Comment"), "next session");
        m_Manager.Disconnect(100);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        ASSERT_TRUE(RunUntil([&] { return m_Server.FindTable("OrvexArena")->rows.empty(); }));
    }
}

// A host let go, or registered again, before the master server's identifier for its row came back
// is listed once at most: the row whose identifier comes late is removed, and no other is touched.
TEST_F(MasterServerTest, ARowLetGoBeforeItsIdentifierCameIsRemovedWhenItComes) {
    const auto rows = [&](const char* gameType) {
        const NetKit::Table* table = m_Server.FindTable(gameType);
        return table != nullptr ? table->rows.size() : 0u;
    };
    m_Interface->RegisterHost("OrvexArena", "Night match", "first");
    ASSERT_TRUE(RunUntil([&] { return m_Interface->IsRegistered(); }));
    ASSERT_EQ(m_Interface->GetIdentifier(), -1);
    m_Interface->UnregisterHost();
    Run(100);
    EXPECT_EQ(rows("OrvexArena"), 0u);
    EXPECT_EQ(m_Interface->GetIdentifier(), -1);

    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "second");
    ASSERT_TRUE(m_Interface->IsRegistered());
    ASSERT_EQ(m_Interface->GetIdentifier(), -1);
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "moved");
    Run(100);
    EXPECT_EQ(rows("OrvexArena"), 0u);
    EXPECT_EQ(rows("OrvexDuel"), 1u);
    EXPECT_NE(m_Interface->GetIdentifier(), -1);
    EXPECT_EQ(CellText("OrvexDuel", "Comment"), "moved");

    // Sent again before its first answer, the host keeps one row, its last.
    m_Interface->UnregisterHost();
    Run(100);
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "once");
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "twice");
    Run(100);
    EXPECT_EQ(rows("OrvexDuel"), 1u);
    EXPECT_EQ(CellText("OrvexDuel", "Comment"), "twice");
    m_Interface->UnregisterHost();
    Run(100);
    EXPECT_EQ(rows("OrvexDuel"), 0u);

    // A registration whose connection ends before its answer owes nothing to the next one.
    m_Manager.Disconnect(100);
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "cut off");
    ASSERT_TRUE(RunUntil([&] { return m_Interface->IsRegistered(); }));
    m_Server.GetPeer().CloseConnection(m_Manager.GetOwnAddress(), true);
    Run(100);
    ASSERT_FALSE(m_Manager.GetPeer().IsConnected(m_Interface->GetMasterAddress()));
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "again");
    ASSERT_TRUE(RunUntil([&] { return m_Interface->GetIdentifier() != -1; }));
    Run(100);
    EXPECT_EQ(rows("OrvexDuel"), 1u);
    EXPECT_EQ(CellText("OrvexDuel", "Comment"), "again");
}

// A server started again on its port right after an abrupt end finds the master server still
// holding the old connection; once that goes, the host registers.
TEST_F(MasterServerTest, ARegistrationToldAlreadyConnectedLeavesTheNextOneFree) {
    ASSERT_TRUE(Register());
    const uint16_t port = m_Manager.GetPort();
    m_Manager.Disconnect(0);
    ASSERT_EQ(m_Manager.InitializeServer(4, port, "127.0.0.1"), 0);
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "again");
    ASSERT_TRUE(RunUntil([&] { return Logged("Already connected to the master server"); }));
    EXPECT_FALSE(m_Interface->IsRegistrationPending());
    Run(1100);
    m_Interface->RegisterHost("OrvexArena", "Night match", "again");
    ASSERT_TRUE(RunUntil([&] { return m_Interface->GetIdentifier() != -1; }));
    EXPECT_EQ(CellText("OrvexArena", "Comment"), "again");
}

// A host that registers and asks for the host list at about the same time has two connections
// under way; each one's acceptance sends what waited for it, in either order.
TEST_F(MasterServerTest, ARegistrationAndAQueryStartedTogetherBothGoOut) {
    for (const bool queryFirst : {true, false}) {
        SCOPED_TRACE(queryFirst ? "the query's connection first" : "the registration's connection first");
        m_Manager.Disconnect(100);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        m_Interface->StopQuery();
        NetworkTest::Log()->Clear();
        m_ClockMs += 3000;
        if (queryFirst) m_Interface->QueryHostList("OrvexArena");
        else m_Interface->RegisterHost("OrvexArena", "Night match", "both");
        Round();
        if (queryFirst) m_Interface->RegisterHost("OrvexArena", "Night match", "both");
        else m_Interface->QueryHostList("OrvexArena");
        Run(300);
        EXPECT_FALSE(Logged("Internal error"));
        EXPECT_NE(m_Interface->GetIdentifier(), -1);
        EXPECT_TRUE(Logged("Incoming host list query response") || Logged("Unkown game type"));
    }
}

TEST_F(MasterServerTest, DisconnectingTheServerRemovesItsHostAndStopsTheQuery) {
    ASSERT_TRUE(Register());
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return !m_Interface->GetHostList().empty(); }));
    m_Manager.Disconnect(0);
    EXPECT_FALSE(m_Interface->IsRegistered());
    EXPECT_FALSE(m_Interface->GetQueryPeer().IsActive());
    EXPECT_TRUE(RunUntil([&] { return m_Server.FindTable("OrvexArena")->rows.empty(); }));
}

}  // namespace

namespace {

TEST_F(MasterServerTest, ARedirectMovesTheHostToTheNewMasterAndTheFacilitatorWithIt) {
    NetServices::MasterServerStandIn next{NetworkTest::ManualPeer(m_ClockMs)};
    ASSERT_TRUE(next.Start(0, "127.0.0.3"));
    ASSERT_TRUE(Register());
    const NetKit::Address nextAddress = next.GetPeer().GetMyBoundAddress();
    m_Interface->HandlePacket(RedirectTo(nextAddress));

    EXPECT_EQ(m_Interface->GetMasterAddress(), nextAddress);
    EXPECT_EQ(m_Manager.GetFacilitatorAddress(), NetKit::Address::FromOctets(127, 0, 0, 4, 50005));
    const auto both = [&] {
        Round();
        next.GetPeer().Step();
        next.Serve();
    };
    for (int round = 0; round < 1000 && (next.FindTable("OrvexArena") == nullptr); ++round) both();
    ASSERT_NE(next.FindTable("OrvexArena"), nullptr);
    EXPECT_EQ(next.FindTable("OrvexArena")->rows.size(), 1u);
    for (int round = 0; round < 100; ++round) both();
    EXPECT_FALSE(Logged("Lost connection to master server"));
    EXPECT_FALSE(Logged("Disconnected from master server"));
}

// A NAT connect still on its way to its facilitator when a redirect names another asks the new
// one: the old one's connect is closed, and the connect waited for an answer nobody would send.
TEST_F(MasterServerTest, ANatConnectUnderWayFollowsARedirectToTheNewFacilitator) {
    NetKit::Peer old(NetworkTest::ManualPeer(m_ClockMs)), next(NetworkTest::ManualPeer(m_ClockMs));
    for (NetKit::Peer* facilitator : {&old, &next}) {
        ASSERT_TRUE(facilitator->Startup(2, 0, 0, "127.0.0.6"));
        facilitator->SetMaximumIncomingConnections(2);
    }
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress(old.GetMyBoundAddress());
    ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1"), 0);
    m_Interface->HandlePacket(RedirectTo(m_Interface->GetMasterAddress(), next.GetMyBoundAddress()));
    bool asked = false;
    for (int round = 0; round < 1000 && !asked; ++round) {
        Round();
        old.Step();
        next.Step();
        while (NetKit::PacketPtr packet = next.Receive()) asked = asked || packet->data[0] == NetKit::kMessageNatPunchthroughRequest;
        while (old.Receive()) {
        }
    }
    m_Manager.Disconnect(0);
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    EXPECT_TRUE(asked);
}

// A server that never registered, redirected while it asks for host lists, has no host to move:
// its host lists come from the new master, as a client's do.
TEST_F(MasterServerTest, ARedirectOfAServerThatNeverRegisteredMovesOnlyItsQueries) {
    NetServices::MasterServerStandIn next{NetworkTest::ManualPeer(m_ClockMs)};
    ASSERT_TRUE(next.Start(0, "127.0.0.3"));
    m_Interface->QueryHostList("OrvexArena");
    ASSERT_TRUE(RunUntil([&] { return Logged("Unkown game type"); }));
    m_Interface->HandlePacket(RedirectTo(next.GetPeer().GetMyBoundAddress()), true);
    EXPECT_TRUE(Logged("Redirecting master server host list queries to"));
    for (int round = 0; round < 300; ++round) {
        Round();
        next.GetPeer().Step();
        next.Serve();
    }
    EXPECT_FALSE(m_Interface->IsRegistered());
    EXPECT_EQ(next.FindTable(""), nullptr);
    EXPECT_FALSE(Logged("Sent new host update to master server"));
    EXPECT_FALSE(Logged("Empty game type given during host registration"));
    EXPECT_EQ(NetworkTest::TimesLogged("Unkown game type"), 2);
}


// Unregistered before the identifier of its row came, a host redirected keeps its connection to
// the master left behind: that master still answers, and the row it names is removed there.
TEST_F(MasterServerTest, ARowLetGoJustBeforeARedirectIsRemovedFromTheMasterLeftBehind) {
    ASSERT_TRUE(Register());
    m_Interface->UnregisterHost();
    Run(100);
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "second");
    ASSERT_TRUE(m_Interface->IsRegistered());
    m_Interface->UnregisterHost();
    m_Interface->HandlePacket(RedirectTo(NetKit::Address::FromOctets(127, 0, 0, 9, 4000)));
    EXPECT_TRUE(Logged("Redirecting master server host list queries to"));
    ASSERT_TRUE(RunUntil([&] { return Logged("Received identifier 2"); }));
    Run(100);
    EXPECT_TRUE(m_Server.FindTable("OrvexArena")->rows.empty());
    EXPECT_EQ(m_Interface->GetIdentifier(), -1);
}

// The rows a master left behind still owed an identifier for go with its connection: taken for
// the host's next rows there, the host registered again was removed at once.
TEST_F(MasterServerTest, RowsOwedByAMasterLeftBehindGoWithItsConnection) {
    ASSERT_TRUE(Register());
    m_Interface->UnregisterHost();
    Run(100);
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "second");
    m_Interface->UnregisterHost();
    const NetKit::Address first = m_Interface->GetMasterAddress();
    m_Interface->HandlePacket(RedirectTo(NetKit::Address::FromOctets(127, 0, 0, 9, 4000)));
    m_Server.GetPeer().CloseConnection(m_Manager.GetOwnAddress(), true);
    Run(100);
    ASSERT_FALSE(m_Manager.GetPeer().IsConnected(first));

    m_Interface->HandlePacket(RedirectTo(first));
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "third");
    ASSERT_TRUE(RunUntil([&] { return m_Interface->GetIdentifier() != -1; }));
    Run(100);
    EXPECT_EQ(CellText("OrvexArena", "Comment"), "third");
}

// Sent on to another master and back while its connect to the other one was still under way, a
// host registers with the master in use: that late connect's outcome is not the registration's.
TEST_F(MasterServerTest, AConnectToAMasterLeftBehindLeavesTheRegistrationWithTheMasterInUse) {
    NetServices::MasterServerStandIn next{NetworkTest::ManualPeer(m_ClockMs)};
    ASSERT_TRUE(next.Start(0, "127.0.0.3"));
    ASSERT_TRUE(Register());
    const NetKit::Address first = m_Interface->GetMasterAddress();
    m_Interface->HandlePacket(RedirectTo(next.GetPeer().GetMyBoundAddress()));
    ASSERT_TRUE(m_Interface->IsRegistrationPending());
    m_Interface->UnregisterHost();
    // The other master answers late: the connect to it is still under way when the host comes back.
    Run(100);
    m_Interface->HandlePacket(RedirectTo(first));
    m_ClockMs += 3000;
    m_Interface->RegisterHost("OrvexArena", "Night match", "back");
    ASSERT_TRUE(m_Interface->IsRegistrationPending());
    // The late connect is accepted while the one to the master in use still waits.
    for (int round = 0; round < 100; ++round) {
        m_Manager.GetPeer().Step();
        next.GetPeer().Step();
        next.Serve();
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_Interface->Update();
        m_ClockMs += 10;
    }
    ASSERT_TRUE(m_Manager.GetPeer().IsConnected(next.GetPeer().GetMyBoundAddress()));
    for (int round = 0; round < 300; ++round) {
        Round();
        next.GetPeer().Step();
        next.Serve();
    }
    EXPECT_TRUE(m_Interface->IsRegistered());
    EXPECT_EQ(CellText("OrvexArena", "Comment"), "back");
    EXPECT_EQ(next.FindTable("OrvexArena"), nullptr);
    EXPECT_FALSE(Logged("Internal error"));
}
}  // namespace

namespace {

// Another game's host, "Elsewhere", as its own client lists it.
NetKit::RowUpdate AnotherHostsRow() {
    NetKit::RowUpdate update;
    update.table = "OrvexArena";
    update.updateMode = 1;
    update.cells = {{"Game name", NetKit::CellType::kText, {true, 0.0, "Elsewhere"}},
                    {"IP address", NetKit::CellType::kBinary, {true, 0.0, NetworkTest::Slot("10.0.0.9")}},
                    {"Port", NetKit::CellType::kNumber, {true, 4000.0, {}}}};
    return update;
}

// The query peer has room for one connection: still connected to the master left behind, it
// could not connect to the one in use, and every later host list failed.
TEST_F(MasterServerTest, TheHostListIsAskedOfTheMasterInUseAfterARedirectOrANewAddress) {
    NetServices::MasterServerStandIn next{NetworkTest::ManualPeer(m_ClockMs)};
    ASSERT_TRUE(next.Start(0, "127.0.0.3"));
    const auto both = [&] {
        Round();
        next.GetPeer().Step();
        next.Serve();
    };
    const auto listed = [&](const char* gameName) {
        m_Interface->ClearHostList();
        m_Interface->QueryHostList("OrvexArena");
        for (int round = 0; round < 1000; ++round) {
            both();
            const std::vector<MasterServerInterface::HostData>& hosts = m_Interface->GetHostList();
            if (hosts.size() == 1 && hosts[0].gameName == gameName) return true;
        }
        return false;
    };
    ASSERT_TRUE(Register());
    ASSERT_TRUE(listed("Night match"));

    // A registered server redirected: its host moves, and its next host list comes from the new master.
    m_Interface->HandlePacket(RedirectTo(next.GetPeer().GetMyBoundAddress()));
    for (int round = 0; round < 1000 && next.FindTable("OrvexArena") == nullptr; ++round) both();
    ASSERT_NE(next.FindTable("OrvexArena"), nullptr);
    EXPECT_TRUE(listed("Night match"));
    EXPECT_FALSE(Logged("Too many connected peers"));

    // The script sets the first master's address again, a host there to list.
    m_Interface->UnregisterHost();
    m_ClockMs += 2500;
    NetworkTest::Client other;
    other.peer = std::make_unique<NetKit::Peer>(NetworkTest::ManualPeer(m_ClockMs));
    ASSERT_TRUE(other.peer->Startup(1, 0, 0, "127.0.0.5"));
    ASSERT_TRUE(other.peer->Connect("127.0.0.2", m_Server.GetPeer().GetMyBoundAddress().port, nullptr, 0));
    for (int round = 0; round < 100; ++round) {
        other.peer->Step();
        both();
    }
    NetKit::DatabaseClient client(MasterServerInterface::kVersionBytes);
    other.peer->AttachPlugin(&client);
    client.UpdateRow(m_Server.GetPeer().GetMyBoundAddress(), AnotherHostsRow());
    for (int round = 0; round < 100; ++round) {
        other.peer->Step();
        both();
    }
    ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.2", m_Server.GetPeer().GetMyBoundAddress().port));
    EXPECT_TRUE(listed("Elsewhere"));
    EXPECT_FALSE(Logged("Too many connected peers"));
    other.peer->DetachPlugin(&client);
}

}  // namespace

namespace {

// The master server let the host's row go with its lost connection: the update resent naming it
// comes back with a new row's identifier. Unregistered before that came, the new row is removed.
TEST_F(MasterServerTest, ARowMadeAnewAfterALostConnectionIsRemovedWhenUnregisteredBeforeItsIdentifierCame) {
    ASSERT_NO_FATAL_FAILURE(ResendAfterTheMasterLetTheRowGo());
    m_Interface->UnregisterHost();
    EXPECT_TRUE(RunUntil([&] { return Logged("Received identifier 2"); }));
    Run(100);
    EXPECT_TRUE(m_Server.FindTable("OrvexArena")->rows.empty());
    EXPECT_EQ(m_Interface->GetIdentifier(), -1);
}

// The update resent naming a row the master let go is answered with a new row's identifier; a
// registration sent again before that came, under the same game type or another, takes it, and its
// own comes after. The host keeps one row, the registration's.
class RowMadeAnewRaceTest : public MasterServerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RowMadeAnewRaceTest, ARegistrationSentBeforeTheAnswerToAnUpdateNamingALostRowKeepsOneRow) {
    const char* gameType = GetParam();
    const auto rows = [&](const char* type) {
        const NetKit::Table* table = m_Server.FindTable(type);
        return table != nullptr ? table->rows.size() : 0u;
    };
    ASSERT_NO_FATAL_FAILURE(ResendAfterTheMasterLetTheRowGo());
    m_Interface->UnregisterHost();
    m_ClockMs += 2500;
    m_Interface->RegisterHost(gameType, "Night match", "again");
    ASSERT_TRUE(RunUntil([&] { return Logged("Received identifier 3"); }));
    Run(100);
    EXPECT_EQ(rows("OrvexArena") + rows("OrvexDuel"), 1u);
    const NetKit::TableRow* row = OnlyRow(gameType);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(CellText(gameType, "Comment"), "again");
    EXPECT_EQ(m_Interface->GetIdentifier(), int(row->rowId));
    m_ClockMs += 3000;
    m_Interface->UnregisterHost();
    EXPECT_TRUE(RunUntil([&] { return rows("OrvexArena") + rows("OrvexDuel") == 0; }));
}

INSTANTIATE_TEST_SUITE_P(SameOrOtherGameType, RowMadeAnewRaceTest, ::testing::Values("OrvexArena", "OrvexDuel"));

// Unregistered, the host has no game type to be listed under: an update then sent nothing the
// master could take, and the next registration's identifier went to it, leaving the row listed.
TEST_F(MasterServerTest, AHostUpdateAfterUnregisteringSendsNothingAndTheNextRegistrationKeepsItsRow) {
    ASSERT_TRUE(Register());
    m_Interface->UnregisterHost();
    ASSERT_TRUE(RunUntil([&] { return m_Server.FindTable("OrvexArena")->rows.empty(); }));
    m_Interface->SetDedicatedServer(true);
    m_Interface->SendHostUpdate();
    EXPECT_FALSE(m_Interface->IsRegistered());
    Run(50);
    m_ClockMs += 2500;
    m_Interface->RegisterHost("OrvexDuel", "Day match", "again");
    ASSERT_TRUE(RunUntil([&] { return OnlyRow("OrvexDuel") != nullptr; }));
    EXPECT_TRUE(RunUntil([&] { return m_Interface->GetIdentifier() == 2; }));
    m_Interface->UnregisterHost();
    EXPECT_TRUE(RunUntil([&] { return m_Server.FindTable("OrvexDuel")->rows.empty(); }));
}

}  // namespace

namespace {

// A script points the master server elsewhere while the host's registration waits for its
// connection, or once the host is listed: the host is listed with the master in use, and with it
// alone. The wait was for the old master, whose acceptance was then no master's: it stayed, and
// every registration after it did nothing for the rest of the session. A listed host's row is the
// old master's: the new one, where another host holds a row of that number, refused the update.
TEST_F(MasterServerTest, AScriptsNewMasterAddressMovesTheHostThere) {
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "registering");
        NetServices::MasterServerStandIn next{NetworkTest::ManualPeer(m_ClockMs)};
        ASSERT_TRUE(next.Start(0, "127.0.0.3"));
        const NetKit::Address nextAddress = next.GetPeer().GetMyBoundAddress();
        NetKit::Peer other(NetworkTest::ManualPeer(m_ClockMs));
        ASSERT_TRUE(other.Startup(1, 0, 0, "127.0.0.5"));
        ASSERT_TRUE(other.Connect("127.0.0.3", nextAddress.port, nullptr, 0));
        NetKit::DatabaseClient otherClient(MasterServerInterface::kVersionBytes);
        const auto both = [&] {
            Round();
            other.Step();
            while (other.Receive()) {
            }
            next.GetPeer().Step();
            next.Serve();
        };
        for (int round = 0; round < 100; ++round) both();
        // Another host listed there first, under the first row number a master gives.
        other.AttachPlugin(&otherClient);
        otherClient.UpdateRow(nextAddress, AnotherHostsRow());
        for (int round = 0; round < 100; ++round) both();

        const NetKit::Address first = m_Interface->GetMasterAddress();
        if (listed) ASSERT_TRUE(Register());
        else m_Interface->RegisterHost("OrvexArena", "Night match", "first");
        ASSERT_TRUE(m_Interface->SetMasterAddress("127.0.0.3", nextAddress.port));
        for (int round = 0; round < 300; ++round) both();
        const NetKit::Table* table = next.FindTable("OrvexArena");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rows.size(), 2u);
        const NetKit::Table* left = m_Server.FindTable("OrvexArena");
        EXPECT_TRUE(left == nullptr || left->rows.empty());
        EXPECT_TRUE(m_Interface->IsRegistered());
        EXPECT_FALSE(Logged("is not the server this peer is joining"));
        // And the host's next registration goes out.
        m_ClockMs += 3000;
        m_Interface->RegisterHost("OrvexArena", "Night match", "moved");
        for (int round = 0; round < 300; ++round) both();
        EXPECT_EQ(table->rows.size(), 2u);
        EXPECT_TRUE(Logged("Sent host registration"));

        m_Interface->UnregisterHost();
        for (int round = 0; round < 50; ++round) both();
        other.DetachPlugin(&otherClient);
        NetworkTest::Log()->Clear();
        m_Interface->SetMasterAddress("127.0.0.2", first.port);
        m_ClockMs += 3000;
    }
}

}  // namespace
