// A script that hears the session ended ("OnDisconnectedFromServer") may end it again, which it
// hears no second time, or begin a new session, which is left whole: on a server that
// disconnects, and on a client whose server or proxy goes away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Network/NetworkTestScripts.h"
#include "Tests/Support/ScriptAttaching.h"

namespace {

using NetworkTest::Client;
using OrvexTest::NetworkCallsSeen;
using Calls = std::vector<std::string>;

class SessionEndTest : public NetworkTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        NetworkCallsSeen().clear();
        m_Object = CreateGameObject("Listener", "Transform", nullptr);
        OrvexTest::AttachScript(*m_Object, Orvex::Script::ScriptClassOf<NetworkTestScripts::SessionListener>::Get());
    }
    void TearDown() override {
        OrvexTest::DisconnectedAction() = nullptr;
        OrvexTest::ConnectedAction() = nullptr;
        OrvexTest::MasterServerAction() = nullptr;
        DestroyObjectHighLevel(m_Object);
        m_Manager.SetUseProxy(false);
        m_Manager.SetProxyAddress({0xFFFFFFFFu, 10746});
        m_Server.reset();
        if (m_Master) SetManagerPtrInContext(kMasterServerInterfaceIndex, nullptr);
        m_Master.reset();
        SessionTest::TearDown();
    }

    // The master-server interface, in the context until the test ends, on the test's clock long
    // after start-up: a registration is held back only within seconds of the last.
    MasterServerInterface& MasterInContext() {
        m_Master = std::make_unique<MasterServerInterface>(kMemNetwork, Manual());
        m_Master->SetClock([this] { return 1000.0 + double(m_ClockMs) / 1000.0; });
        SetManagerPtrInContext(kMasterServerInterfaceIndex, m_Master.get());
        return *m_Master;
    }

    // A fresh kit peer on 127.0.0.1 for the manager to join, playing the server or, with
    // `asProxy`, the proxy.
    bool ListenWithKitPeer(bool asProxy) {
        m_Manager.Disconnect(0);
        NetworkCallsSeen().clear();
        m_Server = std::make_unique<NetKit::Peer>(Manual());
        if (!m_Server->Startup(4, 0, 0, "127.0.0.1")) return false;
        m_Server->SetMaximumIncomingConnections(4);
        m_Manager.SetUseProxy(asProxy);
        m_Manager.SetProxyAddress(m_Server->GetMyBoundAddress());
        return true;
    }

    // The manager as the client of a kit peer that answers its join as the server would; once a
    // client, what the scripts heard on the way is forgotten.
    bool BecomeClient() {
        m_Manager.Disconnect(0);
        NetworkCallsSeen().clear();
        m_Server = std::make_unique<NetKit::Peer>(Manual());
        if (!m_Server->Startup(4, 0, 0, "127.0.0.1")) return false;
        m_Server->SetMaximumIncomingConnections(4);
        if (m_Manager.Connect("127.0.0.1", m_Server->GetMyBoundAddress().port, nullptr, "127.0.0.2") != 0) return false;
        const bool client = RunUntil([&] {
            m_Server->Step();
            NetworkTest::AnswerJoins(*m_Server, m_Client);
            return m_Manager.IsClient();
        });
        if (client) NetworkCallsSeen().clear();
        return client;
    }
    // The server peer closes the client's connection; true once the client heard it.
    bool ServerLeaves() {
        m_Server->CloseConnection(m_Client, true, 0, NetKit::Priority::kLow);
        return RunUntil([&] {
            m_Server->Step();
            return !NetworkCallsSeen().empty();
        });
    }

    GameObject* m_Object = nullptr;
    std::unique_ptr<NetKit::Peer> m_Server;
    std::unique_ptr<MasterServerInterface> m_Master;
    NetKit::Address m_Client;
};

TEST_F(SessionEndTest, AServerThatEndsOrBeginsASessionWhileHearingItEnded) {
    OrvexTest::DisconnectedAction() = [&] { m_Manager.Disconnect(0); };
    m_Manager.Disconnect(0);
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnDisconnectedFromServer(19)"});
    EXPECT_FALSE(m_Manager.IsServer());

    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    Client first;
    ASSERT_TRUE(Join(first, 2));
    NetworkCallsSeen().clear();
    OrvexTest::DisconnectedAction() = [&] { EXPECT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0); };
    m_Manager.Disconnect(0);
    OrvexTest::DisconnectedAction() = nullptr;
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnDisconnectedFromServer(19)"});
    ASSERT_TRUE(m_Manager.IsServer());
    EXPECT_EQ(m_Manager.GetPlayerID(), 0);
    EXPECT_EQ(m_Manager.GetPlayerCount(), 0);
    // The new session numbers its players afresh.
    Client second;
    ASSERT_TRUE(Join(second, 3));
    EXPECT_EQ(m_Manager.GetPlayerCount(), 1);
    EXPECT_TRUE(m_Manager.GetPlayerAddress(1).IsAssigned());
}

// A session ended by the script that hears it begin is gone whole, and the next one starts clean.
TEST_F(SessionEndTest, ASessionEndedWhileHearingItBeganIsGoneWhole) {
    OrvexTest::ConnectedAction() = [&] { m_Manager.Disconnect(0); };
    Client first;
    EXPECT_FALSE(Join(first, 2));
    EXPECT_EQ(NetworkCallsSeen(), (Calls{"OnPlayerConnected(1)", "OnDisconnectedFromServer(19)"}));
    EXPECT_FALSE(m_Manager.IsServer());
    EXPECT_EQ(m_Manager.GetPlayerCount(), 0);
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(NetworkCallsSeen().size(), 2u);

    ASSERT_FALSE(BecomeClient());
    EXPECT_EQ(NetworkCallsSeen(), (Calls{"OnConnectedToServer", "OnDisconnectedFromServer(19)"}));
    EXPECT_FALSE(m_Manager.IsClient());
    EXPECT_EQ(m_Manager.GetPlayerCount(), 0);
    EXPECT_TRUE(RunUntil([&] {
        m_Server->Step();
        return !m_Server->IsConnected(m_Client);
    }));

    OrvexTest::ConnectedAction() = nullptr;
    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    NetworkCallsSeen().clear();
    Client second;
    ASSERT_TRUE(Join(second, 3));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnPlayerConnected(1)"});
    EXPECT_EQ(m_Manager.GetPlayerCount(), 1);
}

// A connect to a host behind NAT begun while the old session's end is told is a session of its
// own: the end of the old one must not drop its wait for the internal addresses or its password.
TEST_F(SessionEndTest, ANatConnectBegunWhileHearingTheSessionEndedIsLeftWhole) {
    OrvexTest::DisconnectedAction() = [&] { EXPECT_EQ(m_Manager.ConnectThroughNat(7, {"127.0.0.9"}, 4000, "secret", "127.0.0.1"), 0); };
    m_Manager.Disconnect(0);
    OrvexTest::DisconnectedAction() = nullptr;
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnDisconnectedFromServer(19)"});
    EXPECT_TRUE(m_Manager.IsInternalConnectPending());
    m_Manager.Disconnect(0);
    m_Manager.SetUseNat(false);
}

// The client hears its server go, directly or as the proxy it reached the server through.
TEST_F(SessionEndTest, AClientThatEndsOrBeginsASessionWhileHearingItsServerWent) {
    // The session keeps stepping the players that joined it.
    Client joining[2];
    for (const bool throughProxy : {false, true}) {
        SCOPED_TRACE(throughProxy);
        ASSERT_TRUE(BecomeClient());
        if (throughProxy) {
            m_Manager.SetUseProxy(true);
            m_Manager.SetProxyAddress(m_Server->GetMyBoundAddress());
        }
        OrvexTest::DisconnectedAction() = [&] { m_Manager.Disconnect(0); };
        ASSERT_TRUE(ServerLeaves());
        for (int i = 0; i < 10; ++i) Round();
        EXPECT_EQ(NetworkCallsSeen(), Calls{"OnDisconnectedFromServer(19)"});
        EXPECT_FALSE(m_Manager.IsClient());
        m_Manager.SetUseProxy(false);

        ASSERT_TRUE(BecomeClient());
        if (throughProxy) {
            m_Manager.SetUseProxy(true);
            m_Manager.SetProxyAddress(m_Server->GetMyBoundAddress());
        }
        OrvexTest::DisconnectedAction() = [&] {
            m_Manager.SetUseProxy(false);
            EXPECT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        };
        ASSERT_TRUE(ServerLeaves());
        OrvexTest::DisconnectedAction() = nullptr;
        EXPECT_EQ(NetworkCallsSeen(), Calls{"OnDisconnectedFromServer(19)"});
        EXPECT_TRUE(m_Manager.IsServer());
        EXPECT_EQ(m_Manager.GetPlayerCount(), 0);
        EXPECT_TRUE(Join(joining[throughProxy ? 1 : 0], throughProxy ? 4 : 3));
        m_Manager.Disconnect(0);
    }
}

// A join whose connection ends before the server answered it fails the connect, told once, as the
// proxy's connection ending does for a client joining through it; the peer then joins afresh.
TEST_F(SessionEndTest, AJoinWhoseConnectionEndsBeforeTheAnswerFailsOnceAndJoinsAgain) {
    for (const bool throughProxy : {false, true})
        for (const bool withNotice : {true, false}) {
            SCOPED_TRACE(std::string(throughProxy ? "proxied" : "direct") + (withNotice ? ", closed" : ", lost"));
            ASSERT_TRUE(ListenWithKitPeer(throughProxy));
            // The kit peer plays the server or the proxy: it takes the join, and answers it when told to.
            NetKit::Address joining;
            const auto takeJoin = [&](bool answer) {
                m_Server->Step();
                while (NetKit::PacketPtr packet = m_Server->Receive()) {
                    const uint8_t number = packet->Length() > 0 ? packet->data[0] : 0;
                    if (number != NetworkMessages::kJoinRequest && number != NetworkMessages::kProxiedJoinRequest) continue;
                    joining = packet->sender;
                    if (!answer) continue;
                    NetKit::BitStream init;
                    NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
                    m_Server->Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, joining, false);
                }
            };
            ASSERT_EQ(m_Manager.Connect("127.0.0.1", m_Server->GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
            ASSERT_TRUE(RunUntil([&] {
                takeJoin(false);
                return joining.IsAssigned();
            }));
            m_Server->CloseConnection(joining, withNotice, 0, NetKit::Priority::kLow);
            ASSERT_TRUE(RunUntil([&] {
                m_Server->Step();
                return !NetworkCallsSeen().empty();
            }));
            for (int i = 0; i < 20; ++i) Round();
            EXPECT_EQ(NetworkCallsSeen(), Calls{"OnFailedToConnect(15)"});
            EXPECT_FALSE(m_Manager.IsClient());

            NetworkCallsSeen().clear();
            joining = NetKit::Address::Unassigned();
            ASSERT_EQ(m_Manager.Connect("127.0.0.1", m_Server->GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
            EXPECT_TRUE(RunUntil([&] {
                takeJoin(true);
                return m_Manager.IsClient();
            }));
            EXPECT_EQ(NetworkCallsSeen(), Calls{"OnConnectedToServer"});
        }
}

// A script connects again before its first connect has joined: the first server's client init,
// or its connect's failure, came after and took the client there or told the scripts it failed.
TEST_F(SessionEndTest, AConnectReplacedBeforeItsJoinJoinsAndTellsNothing) {
    for (const bool joined : {true, false}) {
        SCOPED_TRACE(joined);
        m_Manager.Disconnect(0);
        NetworkCallsSeen().clear();
        NetKit::Peer first(Manual());
        ASSERT_TRUE(first.Startup(1, 0, 0, "127.0.0.3"));
        first.SetMaximumIncomingConnections(joined ? 1 : 0);
        NetKit::Address joining;
        const auto takeJoin = [&] {
            first.Step();
            while (NetKit::PacketPtr packet = first.Receive())
                if (packet->Length() > 0 && packet->data[0] == NetworkMessages::kJoinRequest) joining = packet->sender;
        };
        ASSERT_EQ(m_Manager.Connect("127.0.0.3", first.GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
        // Unjoined, the first server refuses the connect once the second has begun.
        if (joined) {
            ASSERT_TRUE(RunUntil([&] {
                takeJoin();
                return joining.IsAssigned();
            }));
        }
        m_Server = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(m_Server->Startup(4, 0, 0, "127.0.0.1"));
        m_Server->SetMaximumIncomingConnections(4);
        ASSERT_EQ(m_Manager.Connect("127.0.0.1", m_Server->GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
        if (joined) {
            NetKit::BitStream init;
            NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
            first.Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, joining, false);
        }
        ASSERT_TRUE(RunUntil([&] {
            takeJoin();
            m_Server->Step();
            NetworkTest::AnswerJoins(*m_Server, m_Client);
            return m_Manager.IsClient();
        }));
        for (int i = 0; i < 100; ++i) {
            takeJoin();
            m_Server->Step();
            Round();
        }
        EXPECT_EQ(NetworkCallsSeen(), Calls{"OnConnectedToServer"});
        ASSERT_EQ(m_Manager.GetPlayers().size(), 1u);
        EXPECT_EQ(m_Manager.GetPlayers()[0].address, m_Server->GetMyBoundAddress());
    }
}

// The proxy passing on the server's refusal may close its connection in the same step: the client
// still hears the refusal, once, and no end of a join on top of it.
TEST_F(SessionEndTest, AProxyClosingAsItPassesOnARefusalFailsTheJoinWithTheRefusal) {
    for (const uint8_t refusal : {uint8_t(NetKit::kMessageWrongPassword), uint8_t(NetKit::kMessageNoFreeIncomingConnections)}) {
        SCOPED_TRACE(int(refusal));
        ASSERT_TRUE(ListenWithKitPeer(true));
        ASSERT_EQ(m_Manager.Connect("127.0.0.1", 4000, nullptr, "127.0.0.2"), 0);
        NetKit::Address joining;
        ASSERT_TRUE(RunUntil([&] {
            m_Server->Step();
            while (NetKit::PacketPtr packet = m_Server->Receive())
                if (packet->Length() > 0 && packet->data[0] == NetworkMessages::kProxiedJoinRequest) joining = packet->sender;
            return joining.IsAssigned();
        }));
        NetKit::BitStream refused;
        refused.WriteU8(refusal);
        m_Server->Send(refused, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, joining, false);
        m_Server->CloseConnection(joining, true, 0, NetKit::Priority::kLow);
        for (int i = 0; i < 40; ++i) {
            m_Server->Step();
            Round();
        }
        EXPECT_EQ(NetworkCallsSeen(), Calls{"OnFailedToConnect(" + std::to_string(refusal) + ")"});
        EXPECT_FALSE(m_Manager.IsClient());
    }
}

// A NAT host's internal address answers, but the connect to it is refused (the proxy in use
// cannot be found): the scripts hear the connect failed, or they would wait for ever.
TEST_F(SessionEndTest, AnInternalNatAddressThatAnswersButCannotBeJoinedFailsTheConnect) {
    m_Manager.Disconnect(0);
    NetworkCallsSeen().clear();
    m_Server = std::make_unique<NetKit::Peer>(Manual());
    ASSERT_TRUE(m_Server->Startup(1, 0, 0, "127.0.0.9"));
    m_Server->SetMaximumIncomingConnections(1);
    m_Manager.SetUseProxy(true);
    ASSERT_EQ(m_Manager.ConnectThroughNat(77, {"127.0.0.9"}, m_Server->GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
    ASSERT_TRUE(RunUntil([&] {
        m_Server->Step();
        return !m_Manager.IsInternalConnectPending();
    }));
    for (int i = 0; i < 20; ++i) {
        m_Server->Step();
        Round();
    }
    EXPECT_TRUE(NetworkTest::Logged("Cannot resolve proxy address"));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnFailedToConnect(15)"});
    EXPECT_FALSE(m_Manager.GetUseNat());
}

// A client that joined through NAT stays connected to its facilitator, which may still tell of the
// target it introduced (its connection there lost, say) after the join: the scripts, in session,
// were told the connect had failed.
TEST_F(SessionEndTest, ANatTargetReportAfterTheJoinTellsTheScriptsNothing) {
    for (const uint8_t number : {uint8_t(NetworkMessages::kNatTargetNotConnected), uint8_t(NetworkMessages::kNatTargetConnectionLost)}) {
        SCOPED_TRACE(int(number));
        m_Manager.Disconnect(0);
        NetKit::Peer facilitator(Manual());
        ASSERT_TRUE(facilitator.Startup(2, 0, 0, "127.0.0.6"));
        facilitator.SetMaximumIncomingConnections(2);
        m_Server = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(m_Server->Startup(1, 0, 0, "127.0.0.5"));
        m_Server->SetMaximumIncomingConnections(1);
        m_Manager.SetFacilitatorAddress(facilitator.GetMyBoundAddress());
        ASSERT_EQ(m_Manager.ConnectThroughNat(77, {}, 4000, nullptr, "127.0.0.1"), 0);
        NetKit::Address client = NetKit::Address::Unassigned();
        ASSERT_TRUE(RunUntil([&] {
            facilitator.Step();
            while (NetKit::PacketPtr packet = facilitator.Receive())
                if (packet->data[0] == NetKit::kMessageNatPunchthroughRequest) client = packet->sender;
            return client.IsAssigned();
        }));
        NetworkTest::IntroduceToTarget(facilitator, client, m_Server->GetMyBoundAddress());
        ASSERT_TRUE(RunUntil([&] {
            facilitator.Step();
            m_Server->Step();
            NetworkTest::AnswerJoins(*m_Server, m_Client);
            return m_Manager.IsClient();
        }));
        NetworkCallsSeen().clear();
        NetKit::BitStream report;
        report.WriteU8(number);
        report.WriteU64(77);
        facilitator.Send(report, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, client, false);
        for (int i = 0; i < 20; ++i) {
            facilitator.Step();
            m_Server->Step();
            Round();
        }
        EXPECT_TRUE(NetworkTest::Logged(number == NetworkMessages::kNatTargetNotConnected ? "NAT target 77 not connected"
                                                                                           : "Connection to target 77 lost"));
        EXPECT_EQ(NetworkCallsSeen(), Calls{});
        EXPECT_TRUE(m_Manager.IsClient());
        m_Manager.Disconnect(0);
        NetworkCallsSeen().clear();
    }
    m_Manager.SetFacilitatorAddress({0xFFFFFFFFu, 50005});
    m_Manager.SetUseNat(false);
}

}  // namespace

namespace {

// A script that hears its master-server connection failed or ended, and registers or asks for the
// host list again from there, starts a wait of its own: the registration was dropped as one still
// waiting, and the query's wait was cleared behind it, so its host list never came.
TEST_F(SessionEndTest, AMasterServerRequestMadeAgainWhileHearingTheLastOneFailedGoesOut) {
    MasterServerInterface& master = MasterInContext();
    // Nobody listens there: the kit gives the connect up after its attempts.
    ASSERT_TRUE(master.SetMasterAddress("127.0.0.9", 4999));
    master.RegisterHost("OrvexArena", "Night match", "");
    ASSERT_TRUE(master.IsRegistrationPending());
    int retries = 0;
    OrvexTest::MasterServerAction() = [&] {
        if (retries++ == 0) master.RegisterHost("OrvexArena", "Night match", "");
    };
    ASSERT_TRUE(RunUntil([] { return !NetworkCallsSeen().empty(); }));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnFailedToConnectToMasterServer(15)"});
    EXPECT_TRUE(master.IsRegistrationPending());

    // The query's connection ends, and the script asks again as it hears it.
    NetworkCallsSeen().clear();
    OrvexTest::MasterServerAction() = [&] { master.QueryHostList("OrvexArena"); };
    NetKit::Packet ended;
    ended.data = {NetKit::kMessageDisconnection};
    ended.sender = master.GetMasterAddress();
    master.HandlePacket(ended, true);
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnDisconnectedFromMasterServer(19)"});
    EXPECT_TRUE(master.IsQueryPending());
}

// A host that registers again from every failure it hears of, before it runs as a server, hears
// of the next failure inside its own registration: 32 levels deep the next registration is refused
// with an error and tells nothing, where before the registrations nested until the stack ran out.
// So too a host-list query asked again from every refused connect to a master at port 0.
TEST_F(SessionEndTest, AMasterServerRequestMadeAgainFromEveryFailureItHearsIsRefusedOnceNestedTooDeep) {
    MasterServerInterface& master = MasterInContext();
    m_Manager.Disconnect(0);
    NetworkCallsSeen().clear();
    OrvexTest::MasterServerAction() = [&] { master.RegisterHost("OrvexArena", "Night match", ""); };
    master.RegisterHost("OrvexArena", "Night match", "");
    OrvexTest::MasterServerAction() = nullptr;
    EXPECT_EQ(NetworkCallsSeen(), Calls(32, "OnMasterServerEvent(2)"));
    EXPECT_EQ(NetworkTest::TimesLogged("It's not possible to register a host until it is running."), 32);
    EXPECT_EQ(NetworkTest::TimesLogged("Can't register the host with the master server because master-server requests are "
                                       "being made from their own master-server events 32 levels deep."),
              1);
    EXPECT_FALSE(master.IsRegistrationPending());
    NetworkCallsSeen().clear();
    master.RegisterHost("OrvexArena", "Night match", "");
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnMasterServerEvent(2)"});

    ASSERT_TRUE(master.SetMasterAddress("127.0.0.9", 0));
    NetworkCallsSeen().clear();
    OrvexTest::MasterServerAction() = [&] { master.QueryHostList("OrvexArena"); };
    master.QueryHostList("OrvexArena");
    OrvexTest::MasterServerAction() = nullptr;
    EXPECT_EQ(NetworkCallsSeen(), Calls(32, "OnFailedToConnectToMasterServer(-3)"));
    EXPECT_EQ(NetworkTest::TimesLogged("Can't ask the master server for the host list because master-server requests are "
                                       "being made from their own master-server events 32 levels deep."),
              1);
    EXPECT_FALSE(master.IsQueryPending());
}

}  // namespace
