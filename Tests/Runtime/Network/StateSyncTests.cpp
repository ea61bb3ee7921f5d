// The engine's manager as server with a view observing a transform, against kit peers that join
// as clients: initial state, then delta updates only when something moved.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace {

using NetworkTest::Client;
using NetworkTest::Logged;
using NetworkTest::PacketFrom;
using NetworkTest::Relayed;


// A state message as an owner sends it: the timestamp prefix, the number, the view ID and the
// values in full.
NetKit::BitStream OwnersState(uint8_t number, const NetworkViewID& viewID, const std::vector<float>& values) {
    NetKit::BitStream state;
    state.WriteU8(NetKit::kMessageTimestamp);
    state.WriteU64(0);
    state.WriteU8(number);
    WriteNetworkViewID(state, viewID);
    for (float value : values) state.WriteFloat(value);
    return state;
}

class StateSyncTest : public NetworkTest::SessionTest {
protected:
    static void SetUpTestSuite() { OrvexTest::StartObjectModel(); }

    void SetUp() override {
        SessionTest::SetUp();
        m_Object = CreateGameObject("Synced", "Transform", "NetworkView", nullptr);
        m_View = static_cast<NetworkView*>(m_Object->QueryComponentExactClassID(kClassNetworkView));
        ASSERT_NE(m_View, nullptr);
        m_View->SetObserved(m_Object->GetTransformPtr());
        m_View->SetViewID(NetworkViewID::Allocated(5));
    }
    void TearDown() override {
        if (m_Object != nullptr) DestroyObjectHighLevel(m_Object);
        if (m_Mirror != nullptr) DestroyObjectHighLevel(m_Mirror);
        for (GameObject* object : m_Loaded) DestroyObjectHighLevel(object);
        m_Manager.SetUseProxy(false);
        m_Manager.SetProxyAddress({0xFFFFFFFFu, 10746});
        m_Manager.SetDebugLevel(0);
        m_Manager.SetMaxClientBufferedCalls(1024);
        SessionTest::TearDown();
    }

    // A view observing a transform of its own, in the first joined client's batch: it takes that
    // client's states as the owner's.
    NetworkView* AddMirror() {
        m_Mirror = CreateGameObject("Mirror", "Transform", "NetworkView", nullptr);
        auto* view = static_cast<NetworkView*>(m_Mirror->QueryComponentExactClassID(kClassNetworkView));
        view->SetObserved(m_Mirror->GetTransformPtr());
        view->SetViewID(NetworkViewID::Allocated(100));
        return view;
    }

    // A view observing its transform as a level loads it: its scene ID read from the level's file.
    void LoadSceneView(uint32_t id) {
        GameObject* saved = CreateGameObject("Saved", "Transform", "NetworkView", nullptr);
        auto* source = static_cast<NetworkView*>(saved->QueryComponentExactClassID(kClassNetworkView));
        source->SetViewID(NetworkViewID::Scene(0, id));
        const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*source, TransferSkipOwnerReference);
        DestroyObjectHighLevel(saved);
        GameObject* loaded = CreateGameObject("Loaded", "Transform", "NetworkView", nullptr);
        m_Loaded.push_back(loaded);
        auto* view = static_cast<NetworkView*>(loaded->QueryComponentExactClassID(kClassNetworkView));
        ASSERT_FALSE(SerializeTest::ReadFromBytes(*view, bytes, TransferSkipOwnerReference).corrupt);
        view->SetObserved(loaded->GetTransformPtr());
        view->FinishLoad(kAwakeFromRead);
    }

    GameObject* m_Object = nullptr;
    NetworkView* m_View = nullptr;
    GameObject* m_Mirror = nullptr;
    std::vector<GameObject*> m_Loaded;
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

// The server's last state message for view 5 as the client's own state for view 100 (in the
// client's batch), as if the client were the owner sending it.
const NetKit::Packet& LastOf(const Client& client, uint8_t number) {
    const NetKit::PacketPtr* last = nullptr;
    for (const auto& packet : client.inbox)
        if (NetworkMessages::MessageNumber(packet->Data(), packet->Length()) == number) last = &packet;
    return **last;
}

// Reads a state message up to its values: the timestamp and the view ID.
bool ReadStateHeader(NetKit::BitStream& in, uint64_t& time, NetworkViewID& viewID) {
    uint8_t byte = 0;
    return in.ReadU8(byte) && in.ReadU64(time) && in.ReadU8(byte) && ReadNetworkViewID(in, viewID);
}

NetKit::Packet AsClientsState(const Client& client, uint8_t number) {
    const NetKit::Packet& last = LastOf(client, number);
    NetKit::BitStream in(last.Data(), last.Length());
    uint64_t time = 0;
    NetworkViewID viewID;
    ReadStateHeader(in, time, viewID);
    NetKit::BitStream out;
    out.WriteU8(NetKit::kMessageTimestamp);
    out.WriteU64(time);
    out.WriteU8(number);
    WriteNetworkViewID(out, NetworkViewID::Allocated(100));
    for (bool bit = false; in.ReadBit(bit);) out.WriteBit(bit);
    NetKit::Packet packet;
    packet.data.assign(out.GetData(), out.GetData() + out.GetNumberOfBytesUsed());
    packet.sender = client.peer->GetMyBoundAddress();
    packet.fromPeer = true;
    return packet;
}

// Both ends switch a view to unreliable and back: the delta updates after it are read against
// the same state they were packed against, and what did not change stays as it was.
TEST_F(StateSyncTest, ADeltaViewSwitchedToUnreliableAndBackKeepsBothEndsInStep) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    NetworkView* mirrorView = AddMirror();
    Transform* mirror = mirrorView->GetGameObject().GetTransformPtr();
    ASSERT_EQ(mirrorView->GetOwnerAddress(), client.peer->GetMyBoundAddress());
    const auto sent = [&](uint8_t number, int count) { return RunUntil([&] { return client.Count(number) == count; }); };
    const auto bothTo = [&](int mode) {
        m_View->SetStateSynchronization(mode);
        mirrorView->SetStateSynchronization(mode);
    };

    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1.f, 2.f, 3.f));
    ASSERT_TRUE(sent(NetworkMessages::kInitialState, 1));
    m_Manager.Dispatch(AsClientsState(client, NetworkMessages::kInitialState));
    bothTo(NetworkView::kSyncUnreliable);
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(4.f, 2.f, 3.f));
    ASSERT_TRUE(sent(NetworkMessages::kStateUpdate, 1));
    for (int i = 0; i < 5; ++i) Round();
    m_Manager.Dispatch(AsClientsState(client, NetworkMessages::kStateUpdate));
    EXPECT_EQ(mirror->GetLocalPosition(), Vector3f(4.f, 2.f, 3.f));
    bothTo(NetworkView::kSyncReliableDelta);
    const int before = client.Count(NetworkMessages::kStateUpdate);
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(5.f, 2.f, 3.f));
    ASSERT_TRUE(sent(NetworkMessages::kStateUpdate, before + 1));
    m_Manager.Dispatch(AsClientsState(client, NetworkMessages::kStateUpdate));
    EXPECT_EQ(mirror->GetLocalPosition(), Vector3f(5.f, 2.f, 3.f));
    EXPECT_EQ(mirror->GetLocalScale(), Vector3f(1.f, 1.f, 1.f));
}

// The one unreliable state between two delta spells is lost: after the switch back both ends
// pack against the same state, so a value that did not change again still reaches the mirror.
TEST_F(StateSyncTest, ADeltaViewBackFromUnreliableWithTheStateBetweenLostKeepsBothEndsInStep) {
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1.f, 2.f, 3.f));
    Client client;
    ASSERT_TRUE(Join(client, 2));
    NetworkView* mirrorView = AddMirror();
    Transform* mirror = mirrorView->GetGameObject().GetTransformPtr();
    const auto bothTo = [&](int mode) {
        m_View->SetStateSynchronization(mode);
        mirrorView->SetStateSynchronization(mode);
    };
    const auto states = [&] { return client.Count(NetworkMessages::kStateUpdate) + client.Count(NetworkMessages::kInitialState); };
    // The last state message the server sent, whichever its number, as the client's.
    const auto last = [&] {
        const NetKit::PacketPtr* found = nullptr;
        for (const auto& packet : client.inbox) {
            const uint8_t number = NetworkMessages::MessageNumber(packet->Data(), packet->Length());
            if (number == NetworkMessages::kStateUpdate || number == NetworkMessages::kInitialState) found = &packet;
        }
        return AsClientsState(client, NetworkMessages::MessageNumber((*found)->Data(), (*found)->Length()));
    };

    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    m_Manager.Dispatch(last());
    ASSERT_EQ(mirror->GetLocalPosition(), Vector3f(1.f, 2.f, 3.f));
    bothTo(NetworkView::kSyncUnreliable);
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(0.f, 2.f, 3.f));
    int before = states();
    ASSERT_TRUE(RunUntil([&] { return states() > before; }));
    bothTo(NetworkView::kSyncReliableDelta);
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(0.f, 5.f, 3.f));
    before = states();
    ASSERT_TRUE(RunUntil([&] { return states() > before; }));
    m_Manager.Dispatch(last());
    EXPECT_EQ(mirror->GetLocalPosition(), Vector3f(0.f, 5.f, 3.f));
    EXPECT_EQ(mirror->GetLocalScale(), Vector3f(1.f, 1.f, 1.f));
}

// What changed while a view was out of a player's scope reaches the player once it is back in,
// though it changes no more: a delta update would carry only what changes after.
TEST_F(StateSyncTest, AViewBackInScopeBringsWhatChangedWhileOut) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    Transform* mirror = AddMirror()->GetGameObject().GetTransformPtr();
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    m_Manager.Dispatch(AsClientsState(client, NetworkMessages::kInitialState));

    const int index = m_Manager.GetPlayerIndexOf(1);
    m_View->SetScope(index, false);
    m_Object->GetTransformPtr()->SetLocalScale(Vector3f(2.f, 2.f, 2.f));
    for (int i = 0; i < 10; ++i) Round();
    EXPECT_EQ(client.Count(NetworkMessages::kStateUpdate), 0);
    m_View->SetScope(index, true);
    m_View->SetScope(index, true);
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 2; }));
    m_Manager.Dispatch(AsClientsState(client, NetworkMessages::kInitialState));
    EXPECT_EQ(mirror->GetLocalScale(), Vector3f(2.f, 2.f, 2.f));
    // In scope all along, the player gets updates, not the whole state again.
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(3.f, 0.f, 0.f));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kStateUpdate) == 1; }));
    for (int i = 0; i < 10; ++i) Round();
    EXPECT_EQ(client.Count(NetworkMessages::kInitialState), 2);
    m_Manager.Dispatch(AsClientsState(client, NetworkMessages::kStateUpdate));
    EXPECT_EQ(mirror->GetLocalPosition(), Vector3f(3.f, 0.f, 0.f));
    EXPECT_EQ(mirror->GetLocalScale(), Vector3f(2.f, 2.f, 2.f));
}

// The views of a level loaded during the session are in scope for every player, however the players
// came by their indices: a player that took over a freed index, or one joining before the views'
// first send, left the others without their state for good.
TEST_F(StateSyncTest, AViewLoadedDuringTheSessionSendsItsStateToEveryPlayer) {
    DestroyObjectHighLevel(m_Object);
    m_Object = nullptr;
    Client first, second, third;
    ASSERT_TRUE(Join(first, 2));
    ASSERT_TRUE(Join(second, 3));
    // The first leaves and the third takes its index: the players' order is no longer their indices'.
    first.peer->Shutdown(100);
    ASSERT_TRUE(RunUntil([&] { return m_Manager.GetPlayerCount() == 1; }));
    std::erase(m_Clients, &first);
    ASSERT_TRUE(Join(third, 4));
    ASSERT_EQ(m_Manager.GetPlayerIndexOf(3), 0);
    LoadSceneView(7);
    EXPECT_TRUE(RunUntil([&] { return second.Count(NetworkMessages::kInitialState) == 1 && third.Count(NetworkMessages::kInitialState) == 1; }));

    // A player joining before the loaded view's first send.
    Client fourth;
    ASSERT_TRUE(Join(fourth, 5, 0, [&] { LoadSceneView(8); }));
    EXPECT_TRUE(RunUntil([&] {
        return second.Count(NetworkMessages::kInitialState) == 2 && third.Count(NetworkMessages::kInitialState) == 2 &&
               fourth.Count(NetworkMessages::kInitialState) == 2;
    }));
}

// A view given another ID is another view to the players: a peer's view of that ID may be a new
// one, which takes updates only after a whole state.
TEST_F(StateSyncTest, AViewGivenAnotherIDSendsItsWholeStateUnderIt) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    m_View->SetViewID(NetworkViewID::Allocated(6));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 2; }));
    const NetKit::Packet& state = LastOf(client, NetworkMessages::kInitialState);
    NetKit::BitStream stream(state.Data(), state.Length());
    uint64_t time = 0;
    NetworkViewID viewID;
    ASSERT_TRUE(ReadStateHeader(stream, time, viewID));
    EXPECT_EQ(viewID, NetworkViewID::Allocated(6));
    // The same ID again changes nothing.
    m_View->SetViewID(NetworkViewID::Allocated(6));
    for (int i = 0; i < 10; ++i) Round();
    EXPECT_EQ(client.Count(NetworkMessages::kInitialState), 2);
}

// A view whose observed component cannot be packed sends no state: an empty initial state is read
// by a peer observing a transform as zeros, which shrank its object to nothing.
TEST_F(StateSyncTest, AnObservedComponentThatCannotBePackedSendsNoStateUntilItCan) {
    Client clients[2];
    int host = 2;
    for (const bool none : {false, true}) {
        SCOPED_TRACE(none ? "none" : "not packable");
        m_View->SetObserved(none ? nullptr : m_View);
        Client& client = clients[none ? 1 : 0];
        ASSERT_TRUE(Join(client, host++));
        for (int i = 0; i < 30; ++i) Round();
        EXPECT_EQ(client.Count(NetworkMessages::kInitialState), 0);
        EXPECT_EQ(client.Count(NetworkMessages::kStateUpdate), 0);
        m_View->SetObserved(m_Object->GetTransformPtr());
        EXPECT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    }
    EXPECT_TRUE(Logged("Network View synchronization of  NetworkView is not supported."));
}

TEST_F(StateSyncTest, ServerTakesStateOnlyFromTheViewsOwner) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    // The view's ID is in the server's own batch: a client's state for it is refused.
    const NetKit::BitStream state = OwnersState(NetworkMessages::kInitialState, m_View->GetViewID(), std::vector<float>(10, 9.f));
    client.peer->Send(state, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([] { return Logged("which does not own it, was ignored"); }));
    EXPECT_EQ(m_Object->GetTransformPtr()->GetLocalPosition().x, 0.f);

    // A view the client owns (its first batch starts at 100) takes the client's state.
    m_View->SetViewID(NetworkViewID::Allocated(100));
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    const NetKit::BitStream owned =
        OwnersState(NetworkMessages::kStateUpdate, m_View->GetViewID(), {7.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f});
    client.peer->Send(owned, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([&] { return m_Object->GetTransformPtr()->GetLocalPosition().x == 7.f; }));

    // A truncated state packet is refused without harm.
    const uint8_t cut[3] = {NetworkMessages::kStateUpdate, 0x40, 0};
    client.peer->Send(cut, 2, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([] { return Logged("Malformed state update"); }));
}

// A player that left keeps owning nothing: another system joining from its address and port is a
// new player, which may not move the views of the one before and is sent their state.
TEST_F(StateSyncTest, AViewOfADepartedPlayerIsNotMovedByTheNextPlayerFromItsAddress) {
    Client first;
    ASSERT_TRUE(Join(first, 2));
    NetworkView* mirrorView = AddMirror();
    mirrorView->SetStateSynchronization(NetworkView::kSyncUnreliable);
    const NetKit::Address address = first.peer->GetMyBoundAddress();
    ASSERT_EQ(mirrorView->GetOwnerAddress(), address);
    first.peer->Shutdown(100);
    ASSERT_TRUE(RunUntil([&] { return m_Manager.GetPlayerCount() == 0; }));
    std::erase(m_Clients, &first);

    Client next;
    ASSERT_TRUE(Join(next, 2, address.port));
    ASSERT_EQ(next.peer->GetMyBoundAddress(), address);
    const NetKit::BitStream moved =
        OwnersState(NetworkMessages::kStateUpdate, mirrorView->GetViewID(), {7.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f});
    next.peer->Send(moved, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([] { return Logged("which does not own it, was ignored"); }));
    EXPECT_EQ(m_Mirror->GetTransformPtr()->GetLocalPosition().x, 0.f);
    // The departed player's view reaches the new one like every view of the server.
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& packet : next.inbox) {
            NetKit::BitStream in(packet->Data(), packet->Length());
            uint64_t time = 0;
            NetworkViewID viewID;
            if (NetworkMessages::MessageNumber(packet->Data(), packet->Length()) == NetworkMessages::kInitialState &&
                ReadStateHeader(in, time, viewID) && viewID == mirrorView->GetViewID())
                return true;
        }
        return false;
    }));
}

// A state whose position, rotation or scale holds a value that is no number moves nothing; the
// next sound state of the owner is applied.
TEST_F(StateSyncTest, AStateThatIsNoNumberLeavesTheTransformAlone) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    m_View->SetViewID(NetworkViewID::Allocated(100));
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto send = [&](int at, float value) {
        std::vector<float> values = {2.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f};
        values[size_t(at)] = value;
        client.peer->Send(OwnersState(NetworkMessages::kStateUpdate, m_View->GetViewID(), values), NetKit::Priority::kHigh,
                          NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    };
    // Position, rotation and scale each.
    for (const int at : {0, 5, 8}) {
        SCOPED_TRACE(at);
        NetworkTest::Log()->Clear();
        send(at, at == 5 ? inf : nan);
        ASSERT_TRUE(RunUntil([] { return Logged("Transform state sync refused"); }));
        const Transform& transform = *m_Object->GetTransformPtr();
        EXPECT_EQ(transform.GetLocalPosition(), Vector3f(0.f, 0.f, 0.f));
        EXPECT_EQ(transform.GetLocalScale(), Vector3f(1.f, 1.f, 1.f));
        EXPECT_TRUE(std::isfinite(transform.GetLocalRotation().w));
    }
    send(0, 3.f);
    ASSERT_TRUE(RunUntil([&] { return m_Object->GetTransformPtr()->GetLocalPosition().x == 3.f; }));
}

// The physics module as far as body state goes: what it was handed to set.
class BodyStateRecorder final : public IPhysics {
public:
    void SetBodyState(Component&, const BodyState& state) override { set.push_back(state); }
    void GetBodyState(Component&, BodyState& state) override { state = BodyState{}; }
    Vector3f GetVelocity(Component&) override { return {}; }
    Vector3f GetGravity() override { return {}; }
    void* CreateMeshFromCookedData(int, MemoryStream*) override { return nullptr; }
    void ReleaseTriangleMesh(void*) override {}
    void ReleaseConvexMesh(void*) override {}
    void SetCapsuleHeight(Component&, float) override {}
    ScriptRef<ScriptObject> CreateScriptCollision(const ContactRecord&) override { return {}; }
    PPtr<PhysicMaterial> GetColliderMaterial(Component&) override { return {}; }
    PPtr<Mesh> GetMeshColliderMesh(Component&) override { return {}; }
    bool CookMeshToStream(Mesh&, int, const Matrix4x4f&, bool, MemoryStream&) override { return false; }
    void* CreateMesh(Mesh&, int, const Matrix4x4f&, bool) override { return nullptr; }
    MemoryStream* CookMesh(Mesh&, int) override { return nullptr; }
    void ReleaseCookedData(MemoryStream*) override {}
    void ReleaseHeightField(PhysicsKit::HeightField&) override {}
    PhysicsKit::HeightField* CreateHeightField(const PhysicsKit::HeightFieldDesc&) override { return nullptr; }

    std::vector<BodyState> set;
};

// Stands in the physics module's slot while it lives.
struct InstalledPhysics {
    explicit InstalledPhysics(IPhysics& physics) { SetPhysicsModule(&physics); }
    ~InstalledPhysics() { SetPhysicsModule(before); }
    IPhysics* before = GetPhysicsModule();
};

// A body's state whose position, rotation, velocity or spin holds a value that is no number
// reaches no body; a sound one does, its rotation made a unit one.
TEST_F(StateSyncTest, ABodyStateThatIsNoNumberReachesNoBody) {
    GameObject* body = CreateGameObject("Body", "Transform", "Rigidbody", "NetworkView", nullptr);
    ASSERT_NE(body, nullptr);
    auto& view = *static_cast<NetworkView*>(body->QueryComponentExactClassID(kClassNetworkView));
    view.SetObserved(body->QueryComponentExactClassID(kClassRigidbody));
    BodyStateRecorder physics;
    const InstalledPhysics installed(physics);
    Client client;
    ASSERT_TRUE(Join(client, 2));
    // The client's first batch starts at 100.
    view.SetViewID(NetworkViewID::Allocated(100));
    view.SetStateSynchronization(NetworkView::kSyncUnreliable);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto send = [&](int at, float value) {
        std::vector<float> values = {2.f, 0.f, 0.f, 0.f, 0.f, 0.f, 2.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f};
        if (at >= 0) values[size_t(at)] = value;
        client.peer->Send(OwnersState(NetworkMessages::kStateUpdate, view.GetViewID(), values), NetKit::Priority::kHigh,
                          NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    };
    // Position, rotation, velocity and spin each.
    for (const int at : {1, 3, 9, 12}) {
        SCOPED_TRACE(at);
        NetworkTest::Log()->Clear();
        send(at, at == 3 ? inf : nan);
        EXPECT_TRUE(RunUntil([] { return Logged("Rigidbody state sync refused"); }));
    }
    EXPECT_TRUE(physics.set.empty());
    send(-1, 0.f);
    EXPECT_TRUE(RunUntil([&] { return physics.set.size() == 1; }));
    DestroyObjectHighLevel(body);
    ASSERT_EQ(physics.set.size(), 1u);
    EXPECT_EQ(physics.set[0].position.x, 2.f);
    EXPECT_EQ(physics.set[0].rotation.w, 1.f);
    EXPECT_EQ(physics.set[0].velocity.y, 1.f);
}

// The arguments of a "Hit" call: one int.
NetKit::BitStream CallBits(const NetworkViewID& viewID, int mode, int32_t damage) {
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, viewID);
    bits.WriteField(uint64_t(mode), 3);
    bits.WriteI32(damage);
    return bits;
}

TEST_F(StateSyncTest, BufferedCallRunsRelaysAndReachesALateJoiner) {
    std::vector<int32_t> ran;
    std::vector<int> senders;
    m_Manager.RegisterRemoteCall("Hit");
    m_Manager.SetCallInvoker([&](GameObject&, const std::string& name, NetKit::BitStream& arguments, const NetworkMessageInfo& info,
                                 NetworkView&) {
        int32_t damage = 0;
        EXPECT_EQ(name, "Hit");
        if (!arguments.ReadI32(damage)) return false;
        ran.push_back(damage);
        senders.push_back(info.sender);
        return true;
    });
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    const NetKit::BitStream bits = CallBits(m_View->GetViewID(), 6, 12);
    const uint64_t sent = a.peer->GetTime();
    a.peer->Call("Hit", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                 ServerAddress(), false, &sent);
    ASSERT_TRUE(RunUntil([&] { return b.callStamps.size() == 1; }));
    EXPECT_EQ(ran, std::vector<int32_t>{12});
    EXPECT_EQ(senders, std::vector<int>{1});
    EXPECT_TRUE(a.callStamps.empty());
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    EXPECT_EQ(m_Manager.GetCallBuffer()[0].sender, 1);

    for (int i = 0; i < 50; ++i) Round();
    Client late;
    ASSERT_TRUE(Join(late, 4));
    const uint64_t joined = m_ClockMs;
    ASSERT_TRUE(RunUntil([&] { return late.callStamps.size() == 1; }));
    // Stamped when the buffer was sent at the join, not when the call was first made.
    EXPECT_GT(late.callStamps[0], sent + 400);
    EXPECT_LE(late.callStamps[0], joined);

    // A client naming every player removes only its own calls.
    m_Manager.SetCallInvoker({});
    ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 4, -1, NetKit::BitStream()));
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 2u);
    NetKit::BitStream remove;
    NetworkMessages::WriteRemoveCalls(remove, {-1, NetworkViewID(), 0xFFFFFFFFu});
    b.peer->Send(remove, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    a.peer->Send(remove, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([&] { return m_Manager.GetCallBuffer().size() == 1; }));
    EXPECT_EQ(m_Manager.GetCallBuffer()[0].sender, 0);
}

// A client may clear only its own buffered calls: one naming another player clears nothing, where its
// own calls went, its clone with them for every player joining later.
TEST_F(StateSyncTest, AClientsRemoveRequestNamingAnotherPlayerClearsNothing) {
    m_Manager.RegisterRemoteCall("Hit");
    m_Manager.SetCallInvoker([](GameObject&, const std::string&, NetKit::BitStream&, const NetworkMessageInfo&, NetworkView&) { return true; });
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    Call(a, "Hit", CallBits(m_View->GetViewID(), 6, 12));
    ASSERT_TRUE(RunUntil([&] { return m_Manager.GetCallBuffer().size() == 1; }));
    const auto remove = [&](Client& from, int player) {
        NetKit::BitStream request;
        NetworkMessages::WriteRemoveCalls(request, {player, NetworkViewID(), 0xFFFFFFFFu});
        from.peer->Send(request, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
        for (int round = 0; round < 50; ++round) Round();
    };
    remove(a, 2);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    EXPECT_TRUE(NetworkTest::LoggedError("Remove-calls request from"));
    remove(b, 1);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    remove(a, 1);
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
}

TEST_F(StateSyncTest, AClientsBufferedCallsBeyondItsShareRunAndRelayButAreNotBuffered) {
    m_Manager.SetMaxClientBufferedCalls(2);
    m_Manager.RegisterRemoteCall("Hit");
    int ran = 0;
    m_Manager.SetCallInvoker([&](GameObject&, const std::string&, NetKit::BitStream&, const NetworkMessageInfo&, NetworkView&) {
        ++ran;
        return true;
    });
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    for (int i = 0; i < 3; ++i) Call(a, "Hit", CallBits(m_View->GetViewID(), 6, i));
    ASSERT_TRUE(RunUntil([&] { return b.callStamps.size() == 3; }));
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 2u);
    EXPECT_TRUE(Logged("Player 1 already has 2 calls in the RPC buffer; 'Hit' was not buffered."));
    // The server's own calls are not counted against a client's share.
    ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 4, -1, NetKit::BitStream()));
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 3u);
    m_Manager.SetCallInvoker({});
}

TEST_F(StateSyncTest, RemovingBufferedCallsByPlayerViewAndGroup) {
    struct Case {
        int player;
        NetworkViewID view;
        uint32_t mask;
        size_t left;
    };
    const Case cases[] = {
        {-1, NetworkViewID(), 0xFFFFFFFFu, 0},
        {-1, NetworkViewID(), 0u, 2},
        {0, NetworkViewID(), 0xFFFFFFFFu, 0},
        {5, NetworkViewID(), 0xFFFFFFFFu, 2},
        {-1, NetworkViewID::Allocated(6), 0xFFFFFFFFu, 2},
        {-1, NetworkViewID::Allocated(5), 0x2u, 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 4, -1, NetKit::BitStream()));
        ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 6, -1, NetKit::BitStream()));
        m_Manager.RemoveBufferedCalls(c.player, c.view, c.mask);
        EXPECT_EQ(m_Manager.GetCallBuffer().size(), c.left) << c.player << " " << c.mask;
        m_Manager.RemoveBufferedCalls(-1, NetworkViewID(), 0xFFFFFFFFu);
    }
}

TEST_F(StateSyncTest, MalformedCallsAreRefused) {
    m_Manager.RegisterRemoteCall("Hit");
    Client a;
    ASSERT_TRUE(Join(a, 2));
    const uint8_t shortBits[1] = {0x40};
    a.peer->Call("Hit", shortBits, 7, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false, nullptr);
    ASSERT_TRUE(RunUntil([] { return Logged("Malformed RPC 'Hit'"); }));
    // A forward request naming a player that is not there.
    NetKit::BitStream forward;
    WriteNetworkViewID(forward, m_View->GetViewID());
    forward.WriteField(3, 3);
    forward.WriteBit(true);
    forward.WriteU32(77);
    a.peer->Call("Hit", forward.GetData(), forward.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                 ServerAddress(), false, nullptr);
    ASSERT_TRUE(RunUntil([] { return Logged("because the player 77 is not connected"); }));
}

// A view given no ID yet (added while playing) is nobody's on the network: its state went out under
// the all-zero ID, which every peer's own unassigned view took as its own, and calls to that ID ran.
TEST_F(StateSyncTest, AViewWithoutAnIDSendsNoStateAndTakesNoCall) {
    int ran = 0;
    m_Manager.RegisterRemoteCall("Hit");
    m_Manager.SetCallInvoker([&](GameObject&, const std::string&, NetKit::BitStream&, const NetworkMessageInfo&, NetworkView&) {
        ++ran;
        return true;
    });
    m_View->SetViewID(NetworkViewID());
    Client client;
    ASSERT_TRUE(Join(client, 2));
    const NetKit::BitStream bits = CallBits(NetworkViewID(), 0, 12);
    client.peer->Call("Hit", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                      ServerAddress(), false, nullptr);
    ASSERT_TRUE(RunUntil([] { return Logged("because the networkView 'AllocatedID: 0' doesn't exist"); }));
    for (int i = 0; i < 30; ++i) Round();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(client.Count(NetworkMessages::kInitialState), 0);
    EXPECT_EQ(client.Count(NetworkMessages::kStateUpdate), 0);

    m_View->SetViewID(NetworkViewID::Allocated(5));
    EXPECT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
}

TEST_F(StateSyncTest, BatchRequestsAreAnsweredUpToTheCap) {
    const int cap = m_Manager.GetMaxClientBatches();
    m_Manager.SetMaxClientBatches(3);
    Client a;
    ASSERT_TRUE(Join(a, 2));
    auto request = [&] {
        a.peer->Call("__RPCRequestViewIDBatch", nullptr, 0, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                     ServerAddress(), false, nullptr);
    };
    request();
    ASSERT_TRUE(RunUntil([&] { return a.batches.size() == 1; }));
    EXPECT_EQ(a.batches[0], 4u);
    EXPECT_EQ(m_Manager.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(225)), 1);
    request();
    ASSERT_TRUE(RunUntil([] { return Logged("already holds 3 view-ID batches"); }));
    EXPECT_EQ(a.batches.size(), 1u);
    m_Manager.SetMaxClientBatches(cap);
}

// A client that network-instantiates all session long takes new IDs for every clone: its batch
// requests are answered past a few thousand IDs, up to its share of the IDs the wire can carry.
TEST_F(StateSyncTest, AClientKeepsGettingBatchesAllSessionLong) {
    Client a;
    ASSERT_TRUE(Join(a, 2));
    for (int i = 0; i < 100; ++i)
        a.peer->Call("__RPCRequestViewIDBatch", nullptr, 0, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                     ServerAddress(), false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return a.batches.size() == 100; }));
    EXPECT_FALSE(Logged("view-ID batches; the request was refused"));
    EXPECT_EQ(m_Manager.GetViewIDAllocator().FindOwner(NetworkViewID::Allocated(a.batches.back() * 50)), 1);
}

TEST_F(StateSyncTest, ClientsDestroyOnlyTheirOwnViews) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, m_View->GetViewID());
    auto destroy = [&] {
        a.peer->Call("__RPCNetworkDestroy", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh,
                     NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false, nullptr);
    };
    destroy();
    ASSERT_TRUE(RunUntil([] { return Logged("which does not own it, was refused"); }));
    EXPECT_NE(m_Manager.FindView(m_View->GetViewID()), nullptr);

    // Player 1 owns IDs 100-199: its destroy goes through and reaches the other client.
    m_View->SetViewID(NetworkViewID::Allocated(120));
    bits.Reset();
    WriteNetworkViewID(bits, m_View->GetViewID());
    destroy();
    ASSERT_TRUE(RunUntil([&] { return b.destroys == 1; }));
    m_Object = nullptr;
    EXPECT_EQ(m_Manager.FindView(NetworkViewID::Allocated(120)), nullptr);
    EXPECT_EQ(a.destroys, 0);
}

// A view switched off where its destroy arrives (its game object hidden there, as a player's
// fallen figure is) is the one the destroy is for: the server kept it and passed the destroy on
// to nobody, so every other player kept the figure for good.
TEST_F(StateSyncTest, ADestroyOfAViewSwitchedOffHereDestroysItAndIsPassedOn) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    // Player 1 owns IDs 100-199.
    m_View->SetViewID(NetworkViewID::Allocated(120));
    m_Object->SetActive(false);
    const int objectID = m_Object->GetInstanceID();
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, m_View->GetViewID());
    a.peer->Call("__RPCNetworkDestroy", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh,
                 NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return b.destroys == 1; }));
    EXPECT_EQ(Object::IDToPointer(objectID), nullptr);
    m_Object = nullptr;
}

TEST_F(StateSyncTest, ADestroyOfAViewTheServerCannotFindIsNotPassedOn) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    // ID 250 is in player 2's batches; the server has no view of it to check its owner against.
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, NetworkViewID::Allocated(250));
    a.peer->Call("__RPCNetworkDestroy", bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh,
                 NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false, nullptr);
    ASSERT_TRUE(RunUntil([] { return Logged("Couldn't perform remote Network.Destroy because the network view 'AllocatedID: 250'"); }));
    for (int i = 0; i < 30; ++i) Round();
    EXPECT_EQ(b.destroys, 0);
}

TEST_F(StateSyncTest, WhatGoesToAProxiedPlayerIsTracedAndItsFailuresNameTheProxy) {
    // The proxy is not connected: everything for its client fails.
    const NetKit::Address proxy = NetKit::Address::FromOctets(127, 0, 0, 9, 4000);
    const NetKit::Address client = NetKit::Address::FromOctets(127, 0, 0, 9, 4001);
    m_Manager.SetDebugLevel(2);
    m_Manager.SetUseProxy(true);
    m_Manager.SetProxyAddress(proxy);
    const auto relayed = [&](const NetKit::BitStream& inner) { m_Manager.Dispatch(PacketFrom(proxy, Relayed(client, inner))); };
    ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 4, -1, NetKit::BitStream()));
    NetKit::BitStream join;
    NetworkMessages::WriteJoinRequest(join);
    relayed(join);
    ASSERT_EQ(m_Manager.GetPlayerCount(), 1);
    ASSERT_TRUE(m_Manager.GetPlayers()[0].proxied);
    EXPECT_TRUE(Logged("Couldn't send buffered RPCs to proxied client"));
    ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 1, -1, NetKit::BitStream()));
    EXPECT_TRUE(Logged("Couldn't send RPC function 'Hit' through proxy"));
    EXPECT_FALSE(m_Manager.SendCall("Hit", *m_View, 3, 1, NetKit::BitStream()));
    EXPECT_TRUE(Logged("Server sending proxied relay specific target RPC 'Hit' to 127.0.0.9:4001"));

    ASSERT_TRUE(RunUntil([] { return Logged("Failed to send relayed initial update"); }));
    EXPECT_TRUE(Logged("Sending initial state relay message through proxy, destination is 127.0.0.9:4001"));
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1.f, 2.f, 3.f));
    ASSERT_TRUE(RunUntil([] { return Logged("Failed to send relayed state update"); }));
    EXPECT_TRUE(Logged("Sending state update relay message through proxy, destination is 127.0.0.9:4001"));

    NetKit::BitStream state;
    state.WriteU8(NetworkMessages::kStateUpdate);
    WriteNetworkViewID(state, m_View->GetViewID());
    relayed(state);
    EXPECT_TRUE(Logged("State update from client 127.0.0.9:4001, through proxy"));
}

TEST_F(StateSyncTest, ASendThatKeepsFailingIsLoggedOnceASecondWithItsCount) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    // The kit forgets the connection while the player stays: every update from now on fails.
    m_Manager.GetPeer().CloseConnection(client.peer->GetMyBoundAddress(), false);
    NetworkTest::Log()->Clear();
    const uint64_t start = m_ClockMs;
    for (int i = 0; i < 300; ++i) {
        m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(float(i), 0.f, 0.f));
        Round();
    }
    size_t lines = 0, counted = 0;
    for (const OrvexTest::LoggedMessage& entry : NetworkTest::Log()->Get()) {
        lines += entry.message.find("Failed to send state update") != std::string::npos;
        counted += entry.message.find("times since the last report") != std::string::npos;
    }
    EXPECT_GE(lines, 2u);
    EXPECT_LE(lines, (m_ClockMs - start) / 1000 + 1);
    EXPECT_GE(counted, 1u);
}

// A script that turns the proxy off or points it elsewhere mid-session changes where later servers
// and joins go: the players already relayed keep the proxy they came through, both ways.
// The proxy speaks only for the clients it relays for: a relayed message naming a direct player, or one
// another proxy relays for, neither drops that player nor clears its buffered calls.
TEST_F(StateSyncTest, ARelayedMessageNamingAPlayerTheProxyDoesNotRelayForIsIgnored) {
    m_Manager.RegisterRemoteCall("Hit");
    m_Manager.SetCallInvoker([](GameObject&, const std::string&, NetKit::BitStream&, const NetworkMessageInfo&, NetworkView&) { return true; });
    Client direct;
    ASSERT_TRUE(Join(direct, 2));
    Call(direct, "Hit", CallBits(m_View->GetViewID(), 6, 12));
    ASSERT_TRUE(RunUntil([&] { return m_Manager.GetCallBuffer().size() == 1; }));
    const NetKit::Address oldProxy = NetKit::Address::FromOctets(127, 0, 0, 8, 4000);
    const NetKit::Address proxy = NetKit::Address::FromOctets(127, 0, 0, 9, 4000);
    const NetKit::Address proxied = NetKit::Address::FromOctets(127, 0, 0, 8, 4001);
    const auto relayed = [&](const NetKit::Address& from, const NetKit::Address& client, const NetKit::BitStream& inner) {
        m_Manager.Dispatch(PacketFrom(from, Relayed(client, inner)));
    };
    m_Manager.SetUseProxy(true);
    m_Manager.SetProxyAddress(oldProxy);
    NetKit::BitStream join;
    NetworkMessages::WriteJoinRequest(join);
    relayed(oldProxy, proxied, join);
    ASSERT_EQ(m_Manager.GetPlayerCount(), 2);
    m_Manager.SetProxyAddress(proxy);

    NetKit::BitStream remove;
    NetworkMessages::WriteRemoveCalls(remove, {-1, NetworkViewID(), 0xFFFFFFFFu});
    NetKit::BitStream leave;
    leave.WriteU8(NetKit::kMessageDisconnection);
    for (const NetKit::Address& client : {direct.peer->GetMyBoundAddress(), proxied}) {
        NetworkTest::Log()->Clear();
        relayed(proxy, client, remove);
        relayed(proxy, client, leave);
        EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u) << client.ToString();
        EXPECT_EQ(m_Manager.GetPlayerCount(), 2) << client.ToString();
        EXPECT_TRUE(NetworkTest::LoggedError("which it does not relay for")) << client.ToString();
    }
    // Its own proxy still speaks for the proxied player.
    relayed(oldProxy, proxied, leave);
    EXPECT_EQ(m_Manager.GetPlayerCount(), 1);
}

TEST_F(StateSyncTest, AProxiedPlayerKeepsItsProxyWhenTheScriptSwitchesTheProxyMidSession) {
    Client proxy;
    ASSERT_TRUE(Join(proxy, 2));
    const NetKit::Address client = NetKit::Address::FromOctets(127, 0, 0, 9, 4001);
    const auto relayed = [&](const std::vector<uint8_t>& inner) {
        m_Manager.Dispatch(PacketFrom(proxy.peer->GetMyBoundAddress(), Relayed(client, inner.data(), inner.size())));
    };
    struct Case {
        const char* name;
        bool useProxy;
        NetKit::Address proxyAddress;
    };
    const Case cases[] = {
        {"proxy turned off", false, proxy.peer->GetMyBoundAddress()},
        {"proxy moved", true, NetKit::Address::FromOctets(127, 0, 0, 9, 4000)},
    };
    m_Manager.SetDebugLevel(2);
    for (const Case& c : cases) {
        m_Manager.SetUseProxy(true);
        m_Manager.SetProxyAddress(proxy.peer->GetMyBoundAddress());
        NetKit::BitStream join;
        NetworkMessages::WriteJoinRequest(join);
        relayed(std::vector<uint8_t>(join.GetData(), join.GetData() + join.GetNumberOfBytesUsed()));
        ASSERT_EQ(m_Manager.GetPlayerCount(), 2) << c.name;
        ASSERT_TRUE(RunUntil([&] { return proxy.Count(NetworkMessages::kRelayEnvelope) > 0; })) << c.name;
        proxy.inbox.clear();

        m_Manager.SetUseProxy(c.useProxy);
        m_Manager.SetProxyAddress(c.proxyAddress);
        NetworkTest::Log()->Clear();
        EXPECT_TRUE(m_Manager.SendCall("Hit", *m_View, 3, m_Manager.GetPlayerIDOf(client), NetKit::BitStream())) << c.name;
        EXPECT_TRUE(RunUntil([&] { return proxy.Count(NetworkMessages::kRelayEnvelope) > 0; })) << c.name;
        relayed({NetworkMessages::kStateUpdate, 0, 0, 0, 0});
        EXPECT_TRUE(Logged("State update from client 127.0.0.9:4001, through proxy")) << c.name;
        relayed({NetKit::kMessageDisconnection});
        EXPECT_EQ(m_Manager.GetPlayerCount(), 1) << c.name;
        // A new join needs the proxy in use.
        relayed(std::vector<uint8_t>(join.GetData(), join.GetData() + join.GetNumberOfBytesUsed()));
        EXPECT_EQ(m_Manager.GetPlayerCount(), 1) << c.name;
    }
}

}  // namespace
