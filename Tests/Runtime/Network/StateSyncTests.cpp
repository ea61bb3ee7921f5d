// The engine's manager as server with a view observing a transform, against kit peers that join
// as clients: initial state, then delta updates only when something moved.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "LogCapture.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace {

using NetworkTest::Logged;


struct Client {
    std::unique_ptr<NetKit::Peer> peer;
    std::vector<NetKit::PacketPtr> inbox;
    int Count(uint8_t number) const {
        int count = 0;
        for (const auto& packet : inbox) count += NetworkMessages::MessageNumber(packet->Data(), packet->Length()) == number;
        return count;
    }
};

class StateSyncTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OrvexTest::StartObjectModel(); }

    void SetUp() override {
        NetworkTest::StartCapture();
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer(Manual());
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        m_Object = CreateGameObject("Synced", "Transform", "NetworkView", nullptr);
        m_View = static_cast<NetworkView*>(m_Object->QueryComponentExactClassID(kClassNetworkView));
        ASSERT_NE(m_View, nullptr);
        m_View->SetObserved(m_Object->GetTransformPtr());
        m_View->SetViewID(NetworkViewID::Allocated(5));
    }
    void TearDown() override {
        DestroyObjectHighLevel(m_Object);
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer({});
        NetworkTest::StopCapture();
    }

    NetKit::PeerSettings Manual() {
        NetKit::PeerSettings settings;
        settings.ownThread = false;
        settings.clock = [this] { return m_ClockMs; };
        return settings;
    }

    void Round() {
        m_Manager.GetPeer().Step();
        for (Client* client : m_Clients) {
            client->peer->Step();
            while (NetKit::PacketPtr packet = client->peer->ReceiveLeavingCalls()) client->inbox.push_back(std::move(packet));
        }
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 2000; ++round) {
            Round();
            if (done()) return true;
        }
        return false;
    }

    bool Join(Client& client, int hostByte) {
        client.peer = std::make_unique<NetKit::Peer>(Manual());
        const std::string host = "127.0.0." + std::to_string(hostByte);
        if (!client.peer->Startup(1, 0, 0, host.c_str())) return false;
        m_Clients.push_back(&client);
        client.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0);
        if (!RunUntil([&] { return client.Count(NetKit::kMessageConnectionAccepted) > 0; })) return false;
        NetKit::BitStream join;
        NetworkMessages::WriteJoinRequest(join);
        client.peer->Send(join, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
        return RunUntil([&] { return client.Count(NetworkMessages::kClientInit) > 0; });
    }

    NetKit::Address ServerAddress() {
        NetKit::Address address;
        address.SetDotted("127.0.0.1", m_Manager.GetPort());
        return address;
    }

    NetworkManager& m_Manager = GetNetworkManager();
    uint64_t m_ClockMs = 1000;
    GameObject* m_Object = nullptr;
    NetworkView* m_View = nullptr;
    std::vector<Client*> m_Clients;
};

TEST_F(StateSyncTest, InitialStateThenUpdatesOnlyWhenMoved) {
    Client first;
    ASSERT_TRUE(Join(first, 2));
    ASSERT_TRUE(RunUntil([&] { return first.Count(NetworkMessages::kInitialState) == 1; }));
    // Unmoved: no update however many sends pass.
    for (int i = 0; i < 30; ++i) Round();
    EXPECT_EQ(first.Count(NetworkMessages::kStateUpdate), 0);
    EXPECT_EQ(first.Count(NetworkMessages::kInitialState), 1);

    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1.f, 2.f, 3.f));
    ASSERT_TRUE(RunUntil([&] { return first.Count(NetworkMessages::kStateUpdate) == 1; }));

    // A late joiner gets the full state while the first keeps receiving updates.
    Client late;
    ASSERT_TRUE(Join(late, 3));
    ASSERT_TRUE(RunUntil([&] { return late.Count(NetworkMessages::kInitialState) == 1; }));
    for (int i = 0; i < 10; ++i) Round();
    EXPECT_EQ(late.Count(NetworkMessages::kStateUpdate), 0);
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(4.f, 2.f, 3.f));
    ASSERT_TRUE(RunUntil([&] { return late.Count(NetworkMessages::kStateUpdate) == 1 && first.Count(NetworkMessages::kStateUpdate) == 2; }));
    EXPECT_EQ(first.Count(NetworkMessages::kInitialState), 1);
}

TEST_F(StateSyncTest, ServerTakesStateOnlyFromTheViewsOwner) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    // The view's ID is in the server's own batch: a client's state for it is refused.
    NetKit::BitStream state;
    state.WriteU8(NetKit::kMessageTimestamp);
    state.WriteU64(0);
    state.WriteU8(NetworkMessages::kInitialState);
    WriteNetworkViewID(state, m_View->GetViewID());
    for (int i = 0; i < 10; ++i) state.WriteFloat(9.f);
    client.peer->Send(state, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([] { return Logged("which does not own it, was ignored"); }));
    EXPECT_EQ(m_Object->GetTransformPtr()->GetLocalPosition().x, 0.f);

    // A view the client owns (its first batch starts at 100) takes the client's state.
    m_View->SetViewID(NetworkViewID::Allocated(100));
    NetKit::BitStream owned;
    owned.WriteU8(NetKit::kMessageTimestamp);
    owned.WriteU64(0);
    owned.WriteU8(NetworkMessages::kStateUpdate);
    WriteNetworkViewID(owned, m_View->GetViewID());
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    const float values[10] = {7.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f};
    for (float value : values) owned.WriteFloat(value);
    client.peer->Send(owned, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([&] { return m_Object->GetTransformPtr()->GetLocalPosition().x == 7.f; }));

    // A truncated state packet is refused without harm.
    const uint8_t cut[3] = {NetworkMessages::kStateUpdate, 0x40, 0};
    client.peer->Send(cut, 2, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([] { return Logged("Malformed state update"); }));
}

}  // namespace
