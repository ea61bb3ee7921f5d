// The engine's manager as a client of a kit peer that plays the server's part in the wire
// formats: state is taken only from the server, never for a view the client owns, and in
// delta mode only after the initial state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace {

using NetworkTest::Logged;

class ClientStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OrvexTest::StartObjectModel(); }

    void SetUp() override {
        SetIsWorldPlaying(true);
        NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer(Manual());
        m_Server = std::make_unique<NetKit::Peer>(Manual());
        ASSERT_TRUE(m_Server->Startup(4, 0, 0, "127.0.0.1"));
        m_Server->SetMaximumIncomingConnections(4);
        ASSERT_EQ(m_Manager.Connect("127.0.0.1", m_Server->GetMyBoundAddress().port, nullptr, "127.0.0.2"), 0);
        ASSERT_TRUE(RunUntil([&] { return m_Manager.IsClient(); }));
        m_Object = CreateGameObject("Remote", "Transform", "NetworkView", nullptr);
        m_View = static_cast<NetworkView*>(m_Object->QueryComponentExactClassID(kClassNetworkView));
        m_View->SetObserved(m_Object->GetTransformPtr());
        // The server's own ID: not this client's.
        m_View->SetViewID(NetworkViewID::Allocated(20));
    }
    void TearDown() override {
        DestroyObjectHighLevel(m_Object);
        m_Manager.Disconnect(0);
        m_Manager.SetUseProxy(false);
        m_Manager.SetProxyAddress({0xFFFFFFFFu, 10746});
        m_Manager.ReplacePeer({});
        m_Server.reset();
        NetworkTest::Log().reset();
        SetIsWorldPlaying(false);
    }

    NetKit::PeerSettings Manual() { return NetworkTest::ManualPeer(m_ClockMs); }

    // Steps both sides; the server peer answers a join with the client init of player 1 (batches 2 and 3).
    bool RunUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 2000; ++round) {
            m_Server->Step();
            m_Manager.GetPeer().Step();
            NetworkTest::AnswerJoins(*m_Server, m_Client);
            m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
            m_ClockMs += 10;
            if (done()) return true;
        }
        return false;
    }

    struct ProxyAnswer {
        bool refuseFirst;  // the server's refusal, passed on, ahead of the client init
        std::optional<NetKit::Address> proxyAfterConnect = {};  // where a script points the proxy once the connect is sent
    };
    // Joins again through the server peer playing the proxy, which answers each proxied join request
    // with the client init of player 1, for `rounds` or until `done`; answers the proxy's address.
    NetKit::Address JoinThroughProxy(ProxyAnswer answer, const std::function<bool()>& done, int rounds = 2000) {
        NetKit::Address proxy;
        proxy.SetDotted("127.0.0.1", m_Server->GetMyBoundAddress().port);
        m_Manager.Disconnect(0);
        m_Manager.SetUseProxy(true);
        m_Manager.SetProxyAddress(proxy);
        EXPECT_EQ(m_Manager.Connect("127.0.0.5", 4000, nullptr, "127.0.0.2"), 0);
        if (answer.proxyAfterConnect) m_Manager.SetProxyAddress(*answer.proxyAfterConnect);
        bool answered = false;
        for (int round = 0; round < rounds && !done(); ++round) {
            m_Server->Step();
            m_Manager.GetPeer().Step();
            while (NetKit::PacketPtr packet = m_Server->Receive()) {
                if (packet->Length() == 0 || packet->data[0] != NetworkMessages::kProxiedJoinRequest) continue;
                const uint8_t refusal[] = {NetKit::kMessageNoFreeIncomingConnections};
                if (answer.refuseFirst)
                    m_Server->Send(refusal, sizeof(refusal), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, packet->sender, false);
                NetKit::BitStream init;
                NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
                m_Server->Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, packet->sender, false);
                answered = true;
            }
            m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
            m_ClockMs += 10;
        }
        EXPECT_TRUE(answered);
        return proxy;
    }

    // A transform state of the view: the position's x, the rest at rest, all ten values in full.
    NetKit::BitStream FullState(uint8_t number, float x) {
        NetKit::BitStream state;
        state.WriteU8(NetKit::kMessageTimestamp);
        state.WriteU64(m_ClockMs);
        state.WriteU8(number);
        WriteNetworkViewID(state, m_View->GetViewID());
        for (float value : {x, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f}) state.WriteFloat(value);
        return state;
    }
    void SendFromServer(const NetKit::BitStream& state) {
        m_Server->Send(state, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, m_Client, false);
    }
    float X() const { return m_Object->GetTransformPtr()->GetLocalPosition().x; }

    NetworkManager& m_Manager = GetNetworkManager();
    uint64_t m_ClockMs = 1000;
    std::unique_ptr<NetKit::Peer> m_Server;
    NetKit::Address m_Client;
    GameObject* m_Object = nullptr;
    NetworkView* m_View = nullptr;
};

TEST_F(ClientStateTest, UnreliableStateFromTheServerIsApplied) {
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    // Mode 2 needs no initial state first.
    SendFromServer(FullState(NetworkMessages::kStateUpdate, 3.f));
    ASSERT_TRUE(RunUntil([&] { return X() == 3.f; }));
}

TEST_F(ClientStateTest, DeltaUpdatesWaitForTheInitialState) {
    m_Manager.SetDebugLevel(0);
    NetKit::BitStream update;
    update.WriteU8(NetKit::kMessageTimestamp);
    update.WriteU64(m_ClockMs);
    update.WriteU8(NetworkMessages::kStateUpdate);
    WriteNetworkViewID(update, m_View->GetViewID());
    update.WriteBit(true);
    update.WriteFloat(5.f);
    SendFromServer(update);
    ASSERT_TRUE(RunUntil([] { return Logged("but no initial state has ever been sent. Ignoring message."); }));
    EXPECT_EQ(X(), 0.f);

    // The initial state in delta mode: each value behind a changed bit, compared with zero.
    NetKit::BitStream initial;
    initial.WriteU8(NetKit::kMessageTimestamp);
    initial.WriteU64(m_ClockMs);
    initial.WriteU8(NetworkMessages::kInitialState);
    WriteNetworkViewID(initial, m_View->GetViewID());
    initial.WriteBit(true);
    initial.WriteFloat(6.f);
    for (int i = 0; i < 5; ++i) initial.WriteBit(false);
    for (int i = 0; i < 4; ++i) {
        initial.WriteBit(true);
        initial.WriteFloat(1.f);
    }
    SendFromServer(initial);
    ASSERT_TRUE(RunUntil([&] { return X() == 6.f; }));
    EXPECT_TRUE(m_View->GetInitialStateReceived());
}

TEST_F(ClientStateTest, StateForAViewTheClientOwnsIsRefused) {
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    // Batch 2 (IDs 100-149) is this client's.
    m_View->SetViewID(NetworkViewID::Allocated(120));
    ASSERT_TRUE(m_View->HasOwnerAddress());
    SendFromServer(FullState(NetworkMessages::kStateUpdate, 4.f));
    ASSERT_TRUE(RunUntil([] { return Logged("State update for an object this players owns has been received. Packet was ignored."); }));
    EXPECT_EQ(X(), 0.f);
}

TEST_F(ClientStateTest, StateFromAnotherSystemThanTheServerIsNotApplied) {
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    const NetKit::BitStream state = FullState(NetworkMessages::kStateUpdate, 8.f);
    NetKit::Packet packet;
    packet.data.assign(state.GetData(), state.GetData() + state.GetNumberOfBytesUsed());
    packet.sender.SetDotted("127.0.0.9", 4000);
    m_Manager.SetDebugLevel(1);
    m_Manager.Dispatch(packet);
    EXPECT_TRUE(Logged("and ignored it because the channel 0 is disabled."));
    EXPECT_EQ(X(), 0.f);
    m_Manager.SetDebugLevel(0);
}

// A script's NetworkPlayer -2 on a client stands for its server; out of a session it is nobody.
TEST_F(ClientStateTest, PlayerMinusTwoIsTheServersAddressWhileConnected) {
    EXPECT_EQ(m_Manager.GetIPAddress(-2), "127.0.0.1");
    EXPECT_EQ(m_Manager.GetIPAddress(0), "127.0.0.1");
    EXPECT_EQ(m_Manager.GetIPAddress(7), "");
    m_Manager.Disconnect(0);
    EXPECT_EQ(m_Manager.GetIPAddress(-2), "");
}

TEST_F(ClientStateTest, APeerOutOfSessionTakesNoNetworkDestroy) {
    // Out of a session the peer may still hear the facilitator or a server that has not let it in yet.
    m_Manager.Disconnect(0);
    ASSERT_FALSE(m_Manager.IsClient() || m_Manager.IsServer());
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, m_View->GetViewID());
    const std::vector<uint8_t> call = NetKit::WriteRemoteCall("__RPCNetworkDestroy", bits.GetData(), bits.GetNumberOfBitsUsed(), nullptr);
    NetKit::Packet packet;
    packet.data = call;
    packet.sender.SetDotted("127.0.0.9", 4000);
    m_Manager.Dispatch(packet);
    EXPECT_TRUE(Logged("Network destroy of view 'AllocatedID: 20' from 127.0.0.9:4000, which does not own it, was refused."));
    EXPECT_EQ(m_Manager.FindView(NetworkViewID::Allocated(20)), m_View);
}

// A client's Network.Destroy of a view it does not own, which the server would refuse, leaves the
// view in place; one of its own goes.
TEST_F(ClientStateTest, AClientNetworkDestroysOnlyItsOwnViews) {
    const int id = m_Object->GetInstanceID();
    m_Manager.NetworkDestroy(*m_View);
    if (Object::IDToPointer(id) == nullptr) m_Object = nullptr;
    ASSERT_NE(m_Object, nullptr);
    EXPECT_TRUE(NetworkTest::LoggedError("Network.Destroy of view 'AllocatedID: 20' refused: a client may destroy only the views it owns."));

    m_View->SetViewID(NetworkViewID::Allocated(120));
    m_Manager.NetworkDestroy(*m_View);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    m_Object = nullptr;
}

// The server's address is let go with the session: a client init it sends after the connection
// was lost would otherwise make this peer its client again without a connect.
TEST_F(ClientStateTest, AClientInitFromTheServerAfterTheConnectionWasLostIsRefused) {
    NetKit::Packet lost;
    lost.data = {NetKit::kMessageConnectionLost};
    lost.sender.SetDotted("127.0.0.1", m_Server->GetMyBoundAddress().port);
    m_Manager.Dispatch(lost);
    ASSERT_FALSE(m_Manager.IsClient());

    NetKit::BitStream init;
    NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
    NetKit::Packet late;
    late.data.assign(init.GetData(), init.GetData() + init.GetNumberOfBytesUsed());
    late.sender = lost.sender;
    late.fromPeer = true;
    m_Manager.Dispatch(late);
    EXPECT_FALSE(m_Manager.IsClient());
    EXPECT_TRUE(Logged("which is not the server we connected to, refused."));
}

// A server's batch size is its own: one its engine took from a server it joined before (any size a
// client accepts) cut this server's batches past the view IDs a wire can carry, and every client
// refused the init of its join.
TEST_F(ClientStateTest, AServerCutsItsOwnBatchesWhateverTheServerItJoinedBeforeUsed) {
    const uint16_t port = m_Server->GetMyBoundAddress().port;
    m_Manager.Disconnect(0);
    ASSERT_EQ(m_Manager.Connect("127.0.0.1", port, nullptr, "127.0.0.2"), 0);
    for (int round = 0; round < 2000 && !m_Manager.IsClient(); ++round) {
        m_Server->Step();
        m_Manager.GetPeer().Step();
        while (NetKit::PacketPtr packet = m_Server->Receive()) {
            if (packet->Length() == 0 || packet->data[0] != NetworkMessages::kJoinRequest) continue;
            NetKit::BitStream init;
            NetworkMessages::WriteClientInit(init, {1, 0, 1, 1u << 29, {0}});
            m_Server->Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, packet->sender, false);
        }
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    ASSERT_TRUE(m_Manager.IsClient());
    m_Manager.Disconnect(0);

    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    NetKit::Peer joining(Manual());
    ASSERT_TRUE(joining.Startup(1, 0, 0, "127.0.0.3"));
    NetKit::Address server;
    server.SetDotted("127.0.0.1", m_Manager.GetPort());
    joining.Connect("127.0.0.1", server.port, nullptr, 0);
    NetworkMessages::ClientInitMessage received;
    bool sentJoin = false, gotInit = false, readable = false;
    for (int round = 0; round < 2000 && !gotInit; ++round) {
        m_Manager.GetPeer().Step();
        joining.Step();
        while (NetKit::PacketPtr packet = joining.Receive()) {
            if (packet->data[0] == NetKit::kMessageConnectionAccepted && !sentJoin) {
                NetKit::BitStream join;
                NetworkMessages::WriteJoinRequest(join);
                joining.Send(join, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, server, false);
                sentJoin = true;
            } else if (NetworkMessages::MessageNumber(packet->Data(), packet->Length()) == NetworkMessages::kClientInit) {
                gotInit = true;
                readable = NetworkMessages::ReadClientInit(packet->Data(), packet->Length(), received);
            }
        }
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    ASSERT_TRUE(gotInit);
    EXPECT_TRUE(readable);
    EXPECT_EQ(received.batchSize, 50u);
    EXPECT_EQ(received.batches, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(m_Manager.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(120)), int(received.clientPlayerID));
}

// The proxy's handshake reply and its relayed messages are a server's: a client joined through the
// proxy that took them dropped its server's record while it stayed a client, and told its scripts
// a server had started.
TEST_F(ClientStateTest, AClientJoinedThroughTheProxyTakesNoServersProxyMessages) {
    const NetKit::Address proxy = JoinThroughProxy({false}, [&] { return m_Manager.IsClient(); });
    ASSERT_TRUE(m_Manager.IsClient());
    const uint16_t relayPort = m_Manager.GetRelayPort();
    const auto fromProxy = [&](const NetKit::BitStream& stream) {
        NetKit::Packet packet;
        packet.data.assign(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
        packet.sender = proxy;
        packet.fromPeer = true;
        m_Manager.Dispatch(packet);
    };

    NetKit::BitStream reply;
    reply.WriteU8(NetworkMessages::kProxyInit);
    reply.WriteU32(1);
    reply.WriteU16(uint16_t(relayPort + 1));
    fromProxy(reply);
    EXPECT_EQ(m_Manager.GetRelayPort(), relayPort);
    EXPECT_FALSE(Logged("Successfully initialized relay service"));

    NetKit::BitStream left;
    left.WriteU8(NetworkMessages::kRelayed);
    left.WriteAddress(proxy);
    left.WriteU8(NetKit::kMessageDisconnection);
    fromProxy(left);
    EXPECT_TRUE(m_Manager.IsClient());
    ASSERT_EQ(m_Manager.GetPlayerCount(), 1);
    EXPECT_EQ(m_Manager.GetPlayers()[0].address, proxy);
    EXPECT_FALSE(Logged("A proxied client has disconnected from this server."));
}

// A refusal the proxy passes on ends the join: a client init behind it made this peer a client of a
// server whose connection it had just closed, with nothing left to tell it the session was gone.
TEST_F(ClientStateTest, AClientInitAfterTheProxysPassedOnRefusalIsRefused) {
    JoinThroughProxy({true}, [] { return false; }, 300);
    EXPECT_TRUE(Logged("The system we attempted to connect to is not accepting new connections."));
    EXPECT_FALSE(m_Manager.IsClient());
    EXPECT_EQ(m_Manager.GetPlayerCount(), 0);
}

// A client's own state goes to its server as the session reaches it: a script that switches the
// proxy on or off mid-session changes the way of the sessions to come. Marked for a proxy it never
// went through, the state reached the server as an unknown message, and the player stood still
// for everyone else.
TEST_F(ClientStateTest, AProxySwitchedMidSessionLeavesTheWayTheClientsStateTakes) {
    struct Case {
        bool throughProxy;
        uint8_t firstByte;
    };
    for (const Case& c : {Case{false, NetKit::kMessageTimestamp}, Case{true, NetworkMessages::kProxyStateMarker}}) {
        SCOPED_TRACE(c.throughProxy);
        if (c.throughProxy) JoinThroughProxy({false}, [&] { return m_Manager.IsClient(); });
        ASSERT_TRUE(m_Manager.IsClient());
        // Batch 2 (IDs 100-149) is this client's.
        m_View->SetViewID(NetworkViewID::Allocated(110));
        ASSERT_TRUE(m_View->HasOwnerAddress());
        m_Manager.SetUseProxy(!c.throughProxy);
        std::vector<uint8_t> state;
        for (int round = 0; round < 200 && state.empty(); ++round) {
            m_Server->Step();
            m_Manager.GetPeer().Step();
            while (NetKit::PacketPtr packet = m_Server->Receive()) {
                const uint8_t first = packet->Length() > 0 ? packet->data[0] : 0;
                if (first == NetKit::kMessageTimestamp || first == NetworkMessages::kProxyStateMarker) state = packet->data;
            }
            m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
            m_ClockMs += 10;
        }
        ASSERT_FALSE(state.empty());
        EXPECT_EQ(state[0], c.firstByte);
        EXPECT_EQ(m_Manager.GetUseProxy(), !c.throughProxy);
    }
}

// The proxy passes a client's state on behind the marker, where its kit leaves the stamp as it
// is: the client writes it in the proxy's clock, here an hour ahead of its own, as the server
// reads what the proxy relays.
TEST_F(ClientStateTest, AClientsStateThroughTheProxyIsStampedInTheProxysClock) {
    constexpr uint64_t kHourMs = 3600000;
    NetKit::PeerSettings ahead;
    ahead.ownThread = false;
    ahead.clock = [this] { return m_ClockMs + kHourMs; };
    m_Server = std::make_unique<NetKit::Peer>(ahead);
    ASSERT_TRUE(m_Server->Startup(4, 0, 0, "127.0.0.1"));
    m_Server->SetMaximumIncomingConnections(4);
    JoinThroughProxy({false}, [&] { return m_Manager.IsClient(); });
    ASSERT_TRUE(m_Manager.IsClient());
    m_View->SetViewID(NetworkViewID::Allocated(110));
    std::vector<uint8_t> state;
    for (int round = 0; round < 200 && state.empty(); ++round) {
        m_Server->Step();
        m_Manager.GetPeer().Step();
        while (NetKit::PacketPtr packet = m_Server->Receive())
            if (packet->Length() > 10 && packet->data[0] == NetworkMessages::kProxyStateMarker) state = packet->data;
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    ASSERT_FALSE(state.empty());
    NetKit::BitStream in(state.data(), state.size());
    uint64_t stamp = 0;
    ASSERT_TRUE(in.SkipBits(16) && in.ReadU64(stamp));
    EXPECT_NEAR(double(stamp), double(m_ClockMs + kHourMs), 1000.0);
}

// The proxy a join began through sees it through: a script pointing the proxy elsewhere before the
// join was answered sent a direct join request to the proxy and refused the client init it relayed.
TEST_F(ClientStateTest, AProxyMovedWhileJoiningLeavesTheJoinWithTheProxyItBeganThrough) {
    const NetKit::Address proxy =
        JoinThroughProxy({false, NetKit::Address::FromOctets(127, 0, 0, 9, 4000)}, [&] { return m_Manager.IsClient(); });
    ASSERT_TRUE(m_Manager.IsClient());
    EXPECT_EQ(m_Manager.GetIPAddress(-2), proxy.ToString(false));
    EXPECT_FALSE(Logged("which is not the server we connected to"));
}

}  // namespace

namespace {

// A server whose address does not resolve is refused before the proxy is asked, as a direct connect
// to it is: the proxy was sent the address of the server joined before, or none, and the connect
// was reported begun.
TEST_F(ClientStateTest, AConnectThroughTheProxyToAServerThatDoesNotResolveIsRefused) {
    JoinThroughProxy({false}, [&] { return m_Manager.IsClient(); });
    ASSERT_TRUE(m_Manager.IsClient());
    m_Manager.Disconnect(0);
    NetworkTest::Log()->Clear();
    EXPECT_EQ(m_Manager.Connect("no such host.invalid", 4000, nullptr, "127.0.0.2"), -3);
    EXPECT_TRUE(NetworkTest::LoggedError("could not be resolved"));
    bool asked = false;
    for (int round = 0; round < 200; ++round) {
        m_Server->Step();
        m_Manager.GetPeer().Step();
        while (NetKit::PacketPtr packet = m_Server->Receive())
            asked = asked || (packet->Length() > 0 && packet->data[0] == NetworkMessages::kProxiedJoinRequest);
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    EXPECT_FALSE(asked);
    EXPECT_FALSE(m_Manager.IsClient());
}

}  // namespace
