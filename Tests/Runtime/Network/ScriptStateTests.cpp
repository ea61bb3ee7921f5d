// A view observing a script: the script's "OnSerializeNetworkView" writes the state the server
// sends and reads the state a client sends for the view it owns, through a stream that works only
// during the call, and may destroy its own view or the next one, or end the session, meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/StatePacker.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Network/NetworkTestScripts.h"
#include "Tests/Support/ScriptAttaching.h"

namespace {

using NetworkTest::Client;
using NetworkTest::Logged;
using OrvexTest::NetworkCallsSeen;
using Calls = std::vector<std::string>;

// The health a receiver in delta mode holds after the state messages a client got, read as the
// script reads them, each against the state the one before left.
int HealthHeldBy(const Client& client) {
    std::vector<uint8_t> held;
    int32_t health = 0;
    for (const auto& packet : client.inbox) {
        NetKit::BitStream stream(packet->Data(), packet->Length());
        uint8_t number = 0;
        NetworkViewID viewID;
        if (!NetworkMessages::ReadMessageNumber(stream, number) || !ReadNetworkViewID(stream, viewID)) continue;
        if (number != NetworkMessages::kInitialState && number != NetworkMessages::kStateUpdate) continue;
        if (number == NetworkMessages::kInitialState) held.clear();
        std::vector<uint8_t> next;
        StatePacker packer(stream, &next, held.data(), int(held.size()), true);
        Vector3f aim;
        packer.Serialize(health);
        packer.Serialize(aim, 0.001f);
        held = std::move(next);
    }
    return health;
}

class ScriptStateTest : public NetworkTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        NetworkCallsSeen().clear();
        m_View = &MakeScriptedView("Scripted", 5, &m_Behaviour);
        m_Object = &m_View->GetGameObject();
    }
    // An object whose view observes a state script, under the view ID.
    static NetworkView& MakeScriptedView(const char* name, int viewID, MonoBehaviour** script = nullptr) {
        GameObject* object = CreateGameObject(name, "Transform", "NetworkView", nullptr);
        MonoBehaviour& behaviour = OrvexTest::AttachScript(*object, Orvex::Script::ScriptClassOf<NetworkTestScripts::StateScript>::Get());
        auto* view = static_cast<NetworkView*>(object->QueryComponentExactClassID(kClassNetworkView));
        view->SetObserved(&behaviour);
        view->SetViewID(NetworkViewID::Allocated(viewID));
        if (script != nullptr) *script = &behaviour;
        return *view;
    }
    void TearDown() override {
        OrvexTest::StateWrittenAction() = nullptr;
        OrvexTest::StateReadAction() = nullptr;
        DestroyObjectHighLevel(m_Object);
        SessionTest::TearDown();
    }
    NetworkTestScripts::StateScript& Script() { return *static_cast<NetworkTestScripts::StateScript*>(m_Behaviour->GetInstance()); }

    GameObject* m_Object = nullptr;
    MonoBehaviour* m_Behaviour = nullptr;
    NetworkView* m_View = nullptr;
};

TEST_F(ScriptStateTest, TheScriptWritesTheStateAndOnlyAChangeIsSentAgain) {
    Script().health = 80;
    Client client;
    ASSERT_TRUE(Join(client, 2));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    // While writing, the info names no sender and no time.
    ASSERT_FALSE(NetworkCallsSeen().empty());
    EXPECT_EQ(NetworkCallsSeen()[0], "writing(80,0,-1,5)");

    // Unchanged, the updates it writes pack to nothing and are not sent.
    for (int i = 0; i < 30; ++i) Round();
    EXPECT_EQ(client.Count(NetworkMessages::kStateUpdate), 0);
    Script().health = 75;
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kStateUpdate) == 1; }));
}

TEST_F(ScriptStateTest, TheScriptReadsTheStateOfTheViewsOwnerWithTheMessageInfo) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    // Player 1 owns IDs 100-199; unreliable mode carries the whole state.
    m_View->SetViewID(NetworkViewID::Allocated(120));
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    NetworkCallsSeen().clear();
    NetKit::BitStream state;
    state.WriteU8(NetKit::kMessageTimestamp);
    state.WriteU64(client.peer->GetTime());
    state.WriteU8(NetworkMessages::kStateUpdate);
    WriteNetworkViewID(state, m_View->GetViewID());
    state.WriteI32(33);
    for (float value : {2.5f, 0.f, 0.f}) state.WriteFloat(value);
    client.peer->Send(state, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([&] { return Script().health == 33; }));
    EXPECT_EQ(Script().aim.x, 2.5f);
    bool read = false;
    for (const std::string& call : NetworkCallsSeen()) read = read || call == "reading(33,2.5,1,120)";
    EXPECT_TRUE(read);
}

// The script reading a state destroys its own view: the state is not stored on the freed view,
// and the next state for its ID finds no view.
TEST_F(ScriptStateTest, AViewDestroyedWhileItsStateIsReadIsLeftAlone) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    m_View->SetViewID(NetworkViewID::Allocated(120));
    m_View->SetStateSynchronization(NetworkView::kSyncUnreliable);
    const int objectID = m_Object->GetInstanceID();
    OrvexTest::StateReadAction() = [&] {
        if (Object::IDToPointer(objectID) != nullptr) DestroyObjectHighLevel(m_Object, true);
    };
    NetKit::BitStream state;
    state.WriteU8(NetKit::kMessageTimestamp);
    state.WriteU64(client.peer->GetTime());
    state.WriteU8(NetworkMessages::kStateUpdate);
    WriteNetworkViewID(state, NetworkViewID::Allocated(120));
    state.WriteI32(33);
    for (float value : {2.5f, 0.f, 0.f}) state.WriteFloat(value);
    for (int i = 0; i < 2; ++i)
        client.peer->Send(state, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    ASSERT_TRUE(RunUntil([&] { return Object::IDToPointer(objectID) == nullptr; }));
    m_Object = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Logged("but the NetworkView doesn't exist"); }));
}

// The view reads its state through a script on a child that is switched off (a fallen figure's
// body hidden) while an update comes: the update cannot be read, and the state the next updates
// are sent against stays the one held. Emptied, a value that never changed read 0 from there on.
TEST_F(ScriptStateTest, AnUpdateWhileTheObservedScriptIsSwitchedOffLeavesTheStateReadAgainst) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    GameObject* body = CreateGameObject("Body", "Transform", nullptr);
    body->GetTransformPtr()->SetParent(m_Object->GetTransformPtr(), 0);
    MonoBehaviour& observed = OrvexTest::AttachScript(*body, Orvex::Script::ScriptClassOf<NetworkTestScripts::StateScript>::Get());
    auto& script = *static_cast<NetworkTestScripts::StateScript*>(observed.GetInstance());
    // Player 1 owns IDs 100-199.
    m_View->SetObserved(&observed);
    m_View->SetViewID(NetworkViewID::Allocated(120));
    // The owner's states, each packed against the one before as the owner packs them.
    std::vector<uint8_t> sent;
    const auto send = [&](uint8_t number, int32_t health, float aimX) {
        NetKit::BitStream state;
        state.WriteU8(NetKit::kMessageTimestamp);
        state.WriteU64(client.peer->GetTime());
        state.WriteU8(number);
        WriteNetworkViewID(state, m_View->GetViewID());
        std::vector<uint8_t> next;
        const bool initial = number == NetworkMessages::kInitialState;
        StatePacker packer(state, &next, initial ? nullptr : sent.data(), initial ? 0 : int(sent.size()), false);
        Vector3f aim(aimX, 0.f, 0.f);
        packer.Serialize(health);
        packer.Serialize(aim, 0.001f);
        sent = std::move(next);
        client.peer->Send(state, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
    };
    send(NetworkMessages::kInitialState, 33, 2.5f);
    ASSERT_TRUE(RunUntil([&] { return script.health == 33 && script.aim.x == 2.5f; }));
    body->SetActive(false);
    send(NetworkMessages::kStateUpdate, 33, 3.f);
    for (int i = 0; i < 10; ++i) Round();
    body->SetActive(true);
    send(NetworkMessages::kStateUpdate, 33, 4.f);
    ASSERT_TRUE(RunUntil([&] { return script.aim.x == 4.f; }));
    EXPECT_EQ(script.health, 33);
}

TEST_F(ScriptStateTest, AStreamKeptPastItsCallReachesNoPacker) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    ScriptRef<ScriptObject> exception;
    Invoke(Orvex::Script::ScriptClassOf<NetworkTestScripts::StateScript>::Get()->FindMethod("UseLastStream"), &Script(), nullptr, &exception);
    EXPECT_TRUE(exception);
}

// The script writing the first view's state may destroy that view's object or the next synced
// view's: the state pass reads neither again, and the view that remains is still sent.
TEST_F(ScriptStateTest, AViewDestroyedWhileTheStateIsWrittenLeavesThePassWhole) {
    for (const bool destroyOwn : {true, false}) {
        SCOPED_TRACE(destroyOwn ? "its own view" : "the next view");
        // A fresh session for the second case.
        if (!destroyOwn) {
            TearDown();
            SetUp();
        }
        GameObject* next = &MakeScriptedView("Next", 6).GetGameObject();
        GameObject* doomed = destroyOwn ? m_Object : next;
        GameObject* survivor = destroyOwn ? next : m_Object;
        const int doomedID = doomed->GetInstanceID();
        OrvexTest::StateWrittenAction() = [&] {
            if (Object::IDToPointer(doomedID) != nullptr) DestroyObjectHighLevel(doomed, true);
        };
        {
            Client client;
            ASSERT_TRUE(Join(client, 2));
            ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) >= 1; }));
            for (int i = 0; i < 10; ++i) Round();
            EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
            EXPECT_EQ(client.Count(NetworkMessages::kInitialState), 1);
        }
        OrvexTest::StateWrittenAction() = nullptr;
        m_Object = survivor;
    }
}

// The script writing one view's state switches the next view off, or its synchronisation: that
// view's state is neither written nor sent in the same pass.
TEST_F(ScriptStateTest, AViewSwitchedOffWhileAnotherStateIsWrittenSendsNothing) {
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "synchronisation off");
        NetworkView* nextView = &MakeScriptedView("Next", 6);
        GameObject* next = &nextView->GetGameObject();
        OrvexTest::StateWrittenAction() = [&] {
            if (disable) nextView->SetEnabled(false);
            else nextView->SetStateSynchronization(NetworkView::kSyncOff);
        };
        NetworkCallsSeen().clear();
        {
            Client client;
            ASSERT_TRUE(Join(client, 2));
            ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) >= 1; }));
            for (int i = 0; i < 10; ++i) Round();
            EXPECT_EQ(client.Count(NetworkMessages::kInitialState), 1);
            for (const std::string& call : NetworkCallsSeen()) EXPECT_EQ(call.find(",6)"), std::string::npos) << call;
        }
        OrvexTest::StateWrittenAction() = nullptr;
        DestroyObjectHighLevel(next);
        m_Manager.Disconnect(0);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    }
}

// The script writing the state for the players holding one switches its own view off, or its
// synchronisation: the player joining in that pass is sent no first state of a view that is off,
// and the script is not asked to write it again.
TEST_F(ScriptStateTest, AViewSwitchedOffWhileWritingItsStateSendsNoFirstStateToAJoiningPlayer) {
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "disabled" : "synchronisation off");
        Client first, second;
        ASSERT_TRUE(Join(first, 2));
        ASSERT_TRUE(RunUntil([&] { return first.Count(NetworkMessages::kInitialState) == 1; }));
        // In the first pass with both players: the first player's update is written, then the second's first state.
        size_t writes = 0;
        OrvexTest::StateWrittenAction() = [&] {
            if (m_Manager.GetPlayerCount() < 2 || writes != 0) return;
            writes = NetworkCallsSeen().size();
            if (disable) m_View->SetEnabled(false);
            else m_View->SetStateSynchronization(NetworkView::kSyncOff);
        };
        ASSERT_TRUE(Join(second, 3));
        ASSERT_TRUE(RunUntil([&] { return writes != 0; }));
        for (int i = 0; i < 10; ++i) Round();
        EXPECT_EQ(NetworkCallsSeen().size(), writes);
        EXPECT_EQ(second.Count(NetworkMessages::kInitialState), 0);
        OrvexTest::StateWrittenAction() = nullptr;
        m_View->SetEnabled(true);
        m_View->SetStateSynchronization(NetworkView::kSyncReliableDelta);
        m_Manager.Disconnect(0);
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
        NetworkCallsSeen().clear();
        std::erase(m_Clients, &first);
        std::erase(m_Clients, &second);
    }
}

// The script writing a changed state ends the session: the players it was to go to are gone,
// and nothing is sent to them, nor a failed send reported.
TEST_F(ScriptStateTest, ASessionEndedWhileTheStateIsWrittenSendsItToNobody) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    ASSERT_TRUE(RunUntil([&] { return client.Count(NetworkMessages::kInitialState) == 1; }));
    Script().health = 75;
    OrvexTest::StateWrittenAction() = [&] { m_Manager.Disconnect(0); };
    ASSERT_TRUE(RunUntil([&] { return !m_Manager.IsServer(); }));
    for (int i = 0; i < 10; ++i) Round();
    EXPECT_EQ(client.Count(NetworkMessages::kStateUpdate), 0);
    EXPECT_FALSE(Logged("Failed to send state update"));
}

// A player joins while the script has nothing to write: it gets its first state once the script
// writes, and the players already holding a state keep decoding the updates against it.
TEST_F(ScriptStateTest, APlayerJoiningWhileTheScriptWritesNothingLeavesTheOthersInStep) {
    Script().health = 80;
    Client first;
    ASSERT_TRUE(Join(first, 2));
    ASSERT_TRUE(RunUntil([&] { return first.Count(NetworkMessages::kInitialState) == 1; }));
    Script().quiet = true;
    Client second;
    ASSERT_TRUE(Join(second, 3));
    for (int i = 0; i < 30; ++i) Round();
    EXPECT_EQ(second.Count(NetworkMessages::kInitialState), 0);

    Script().quiet = false;
    Script().health = 0;
    Script().aim.x = 2.f;
    ASSERT_TRUE(RunUntil([&] { return first.Count(NetworkMessages::kStateUpdate) == 1 && second.Count(NetworkMessages::kInitialState) == 1; }));
    for (int i = 0; i < 10; ++i) Round();
    EXPECT_EQ(HealthHeldBy(first), 0);
    EXPECT_EQ(HealthHeldBy(second), 0);
}

}  // namespace
