// Arrived calls on the scripts of a view's game object: the arguments decoded by the declared
// parameter types, the RPC attribute, the first script in component order, and the names the
// scripting bridge registers as it builds a class's method cache.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Network.h"
#include "Managed/OrvexEngine/NetworkView.h"
#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Platform/NetKit/SendOptions.h"
#include "Platform/NetKit/StringCompressor.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Network/NetworkCallInvocation.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Network/NetworkTestScripts.h"
#include "Tests/Support/ScriptAttaching.h"

namespace {

using NetworkTest::Client;
using NetworkTest::Logged;
using NetworkTest::LoggedError;
using OrvexTest::NetworkCallsSeen;
using Calls = std::vector<std::string>;

template <class T>
ScriptClass* ClassOf() {
    return Orvex::Script::ScriptClassOf<T>::Get();
}

class RemoteCallScriptTest : public NetworkTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        NetworkCallsSeen().clear();
        m_Object = CreateGameObject("Networked", "Transform", "NetworkView", nullptr);
        m_View = static_cast<NetworkView*>(m_Object->QueryComponentExactClassID(kClassNetworkView));
        m_View->SetViewID(NetworkViewID::Allocated(7));
        m_Info.timestamp = 2.5;
        m_Info.sender = 3;
        m_Info.viewID = m_View->GetViewID();
    }
    void TearDown() override {
        DestroyObjectHighLevel(m_Object);
        SessionTest::TearDown();
    }

    template <class... Scripts>
    void Attach() {
        (OrvexTest::AttachScript(*m_Object, ClassOf<Scripts>()), ...);
    }
    bool Invoke(const std::string& name, NetKit::BitStream bits) {
        return InvokeCallOnGameObject(*m_Object, name, bits, m_Info, *m_View);
    }
    // A client's call of the view in a mode that needs no relay bit, with a damage.
    NetKit::BitStream ViewCall(int mode, int32_t damage) const {
        NetKit::BitStream bits;
        WriteNetworkViewID(bits, m_View->GetViewID());
        bits.WriteField(uint64_t(mode), 3);
        bits.WriteI32(damage);
        return bits;
    }
    static NetKit::BitStream Damage(int32_t damage) {
        NetKit::BitStream bits;
        bits.WriteI32(damage);
        return bits;
    }

    GameObject* m_Object = nullptr;
    NetworkView* m_View = nullptr;
    NetworkMessageInfo m_Info;
};

// The arguments of "Everything" up to its arrays.
NetKit::BitStream EverythingScalars() {
    NetKit::BitStream bits;
    bits.WriteBit(true);
    bits.WriteI32(-12);
    bits.WriteFloat(1.5f);
    NetKit::EncodeString("héllo", 4096, bits);
    bits.WriteI32(2);
    WriteNetworkViewID(bits, NetworkViewID::Scene(3, 40));
    for (float value : {1.f, 2.f, 3.f, 0.f, 0.f, 0.f, 1.f}) bits.WriteFloat(value);
    return bits;
}

TEST_F(RemoteCallScriptTest, EveryCarriedTypeArrivesAsDeclared) {
    Attach<NetworkTestScripts::EveryType>();
    NetKit::BitStream bits = EverythingScalars();
    const int32_t numbers[3] = {7, -1, 65536};
    bits.WriteI32(3);
    bits.WriteBytes(numbers, sizeof(numbers));
    bits.WriteI32(2);
    const uint8_t bytes[2] = {0, 255};
    bits.WriteBytes(bytes, 2);
    // A bool element travels as a byte; anything but 0 is true.
    bits.WriteI32(2);
    const uint8_t flags[2] = {0, 9};
    bits.WriteBytes(flags, 2);
    bits.WriteI32(2);
    const float points[6] = {0.f, 4.f, 0.f, 0.f, 5.f, 0.f};
    bits.WriteBytes(points, sizeof(points));
    ASSERT_TRUE(Invoke("Everything", bits));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Everything(1,-12,1.5,héllo,2,3/40/1,1/2/3,0/0/0/1,[7,-1,65536],[0,255],[0,1],4;5;)"});

    // The message info is filled from the call, not read from the bits.
    NetworkCallsSeen().clear();
    ASSERT_TRUE(Invoke("WithInfo", Damage(9)));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"WithInfo(9,2.5,3,7)"});
}

TEST_F(RemoteCallScriptTest, ArrayCountsBeyondTheBitsOrBelowZeroFailBeforeAnyArray) {
    Attach<NetworkTestScripts::EveryType>();
    for (int32_t count : {-1, 4, 0x7FFFFFFF}) {
        NetKit::BitStream bits = EverythingScalars();
        bits.WriteI32(count);
        bits.WriteI32(1);  // room for one int, not four
        NetworkTest::Log()->Clear();
        EXPECT_FALSE(Invoke("Everything", bits)) << count;
        EXPECT_TRUE(Logged("Failed to invoke arriving RPC method because the parameters didn't match the function declaration. "
                           "'Everything' of 'EveryType'."))
            << count;
    }
    EXPECT_TRUE(NetworkCallsSeen().empty());
}

TEST_F(RemoteCallScriptTest, AShortCallOrADoubleParameterIsAMismatch) {
    Attach<NetworkTestScripts::Receiver, NetworkTestScripts::DoubleParameter>();
    EXPECT_FALSE(Invoke("Hit", NetKit::BitStream()));
    EXPECT_TRUE(Logged("'Hit' of 'Receiver'."));

    NetKit::BitStream bits = Damage(4);
    bits.WriteU64(0);
    DestroyObjectHighLevel(m_Object);
    m_Object = CreateGameObject("Networked", "Transform", "NetworkView", nullptr);
    m_View = static_cast<NetworkView*>(m_Object->QueryComponentExactClassID(kClassNetworkView));
    Attach<NetworkTestScripts::DoubleParameter>();
    EXPECT_FALSE(Invoke("Hit", bits));
    EXPECT_TRUE(Logged("'Hit' of 'DoubleParameter'."));
    EXPECT_TRUE(NetworkCallsSeen().empty());
}

TEST_F(RemoteCallScriptTest, TheFirstScriptInOrderTakesTheCallAndAFailedCallGoesOn) {
    Attach<NetworkTestScripts::Receiver, NetworkTestScripts::SecondReceiver>();
    ASSERT_TRUE(Invoke("Hit", Damage(5)));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Receiver.Hit(5)"});

    // The first raises: the second gets the same arguments from the start.
    NetworkCallsSeen().clear();
    ASSERT_TRUE(Invoke("Fail", Damage(3)));
    EXPECT_EQ(NetworkCallsSeen(), (Calls{"Receiver.Fail(3)", "SecondReceiver.Fail(3)"}));
}

TEST_F(RemoteCallScriptTest, AMethodWithoutTheAttributeStopsTheSearch) {
    Attach<NetworkTestScripts::WithoutAttribute, NetworkTestScripts::Receiver>();
    EXPECT_FALSE(Invoke("Hit", Damage(1)));
    EXPECT_TRUE(Logged("RPC call failed because the function 'Hit' in 'WithoutAttribute' does not have the RPC attribute."));
    EXPECT_TRUE(NetworkCallsSeen().empty());

    EXPECT_FALSE(Invoke("Missing", Damage(1)));
    EXPECT_TRUE(Logged("RPC call failed because the function 'Missing' does not exist in any script attached to'Networked'"));
}

TEST_F(RemoteCallScriptTest, AReturnedEnumeratorRunsAsACoroutineOfTheScript) {
    Attach<NetworkTestScripts::Receiver>();
    // The body of an enumerator runs only once started: its first step ran.
    ASSERT_TRUE(Invoke("Later", Damage(8)));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Receiver.Later(8) first"});
}

TEST_F(RemoteCallScriptTest, AClientsCallReachesTheScriptByTheNameTheBridgeRegistered) {
    // Building the class's method cache registered its RPC methods with the manager.
    Attach<NetworkTestScripts::Receiver>();
    Client client;
    ASSERT_TRUE(Join(client, 2));
    Call(client, "Hit", ViewCall(0, 21));
    ASSERT_TRUE(RunUntil([] { return !NetworkCallsSeen().empty(); }));
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Receiver.Hit(21)"});
}

TEST_F(RemoteCallScriptTest, AForwardedCallIsNotRunOnTheServerAndADisabledViewRunsNone) {
    Attach<NetworkTestScripts::Receiver>();
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    // Mode 3 with the relay bit: the server forwards it to player 2 only.
    NetKit::BitStream forward;
    WriteNetworkViewID(forward, m_View->GetViewID());
    forward.WriteField(3, 3);
    forward.WriteBit(true);
    forward.WriteU32(2);
    forward.WriteI32(4);
    Call(a, "Hit", forward);
    ASSERT_TRUE(RunUntil([&] { return b.callStamps.size() == 1; }));
    EXPECT_TRUE(a.callStamps.empty());
    EXPECT_TRUE(NetworkCallsSeen().empty());

    m_View->SetEnabled(false);
    Call(a, "Hit", ViewCall(0, 5));
    ASSERT_TRUE(RunUntil([] { return Logged("Could't invoke RPC function 'Hit' because the networkView 'AllocatedID: 7' doesn't exist"); }));
    EXPECT_TRUE(NetworkCallsSeen().empty());
}

TEST_F(RemoteCallScriptTest, AScriptsCallToAllRunsHereAndReachesTheClients) {
    MonoBehaviour& caller = OrvexTest::AttachScript(*m_Object, ClassOf<NetworkTestScripts::Caller>());
    Client client;
    ASSERT_TRUE(Join(client, 2));
    ScriptRef<ScriptObject> exception;
    int32_t mode = 6, damage = 7;
    void* arguments[2] = {&mode, &damage};
    ::Invoke(ClassOf<NetworkTestScripts::Caller>()->FindMethod("Fire"), caller.GetInstance(), arguments, &exception);
    ASSERT_FALSE(exception);
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Caller.Hit(7,shot,0)"});
    ASSERT_TRUE(RunUntil([&] { return client.callStamps.size() == 1; }));
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 1u);

    // "Others" leaves this peer out.
    NetworkCallsSeen().clear();
    mode = 1;
    ::Invoke(ClassOf<NetworkTestScripts::Caller>()->FindMethod("Fire"), caller.GetInstance(), arguments, &exception);
    ASSERT_TRUE(RunUntil([&] { return client.callStamps.size() == 2; }));
    EXPECT_TRUE(NetworkCallsSeen().empty());

    // An argument no call can carry sends nothing.
    ::Invoke(ClassOf<NetworkTestScripts::Caller>()->FindMethod("FireUnsupported"), caller.GetInstance(), nullptr, &exception);
    EXPECT_TRUE(Logged("RPC call 'Hit' failed because its argument 0 is of a type a remote call cannot carry."));
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(client.callStamps.size(), 2u);
}

// A client's call to one player that names the server runs on the server: forwarded, it would
// look for the server among the server's own players and be lost as "not connected".
TEST_F(RemoteCallScriptTest, AClientsCallToTheServerAsOnePlayerRunsOnTheServer) {
    Attach<NetworkTestScripts::Receiver>();
    NetworkManager client(kMemNetwork, Manual());
    ASSERT_EQ(client.Connect("127.0.0.1", m_Manager.GetPort(), nullptr, "127.0.0.2"), 0);
    const auto step = [&] {
        client.GetPeer().Step();
        client.NetworkUpdate(double(m_ClockMs) / 1000.0);
        Round();
    };
    for (int round = 0; round < 2000 && !client.IsClient(); ++round) step();
    ASSERT_TRUE(client.IsClient());
    NetKit::BitStream damage = Damage(9);
    ASSERT_TRUE(client.SendCall("Hit", *m_View, 3, m_Manager.GetPlayerID(), damage));
    for (int round = 0; round < 2000 && NetworkCallsSeen().empty(); ++round) step();
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Receiver.Hit(9)"});
    EXPECT_FALSE(Logged("because the player 0 is not connected"));
    client.Disconnect(0);
}

// A script that ends the session from inside an arriving call ends it whole: the call was relayed
// and buffered first, the buffer goes with the session, and the next session replays nothing.
TEST_F(RemoteCallScriptTest, ASessionEndedFromInsideAnArrivingCallIsGoneWhole) {
    Attach<NetworkTestScripts::Receiver>();
    Client first, second;
    ASSERT_TRUE(Join(first, 2));
    ASSERT_TRUE(Join(second, 3));
    OrvexTest::HitAction() = [&] { m_Manager.Disconnect(0); };
    Call(first, "Hit", ViewCall(6, 3));
    ASSERT_TRUE(RunUntil([] { return !NetworkCallsSeen().empty(); }));
    OrvexTest::HitAction() = nullptr;
    EXPECT_EQ(NetworkCallsSeen(), Calls{"Receiver.Hit(3)"});
    EXPECT_FALSE(m_Manager.IsServer());
    EXPECT_EQ(m_Manager.GetPlayerCount(), 0);
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(NetworkCallsSeen().size(), 1u);

    ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    Client third;
    ASSERT_TRUE(Join(third, 4));
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_TRUE(third.callStamps.empty());
    EXPECT_EQ(m_Manager.GetPlayerCount(), 1);
}

TEST_F(RemoteCallScriptTest, TheManagedViewAndViewIDAnswerFromTheEngine) {
    auto* view = static_cast<OrvexEngine::NetworkView*>(ObjectToScriptingObject(m_View));
    const OrvexEngine::NetworkViewID allocated = OrvexEngine::Network::AllocateViewID();
    ASSERT_NE(allocated.m_ID, 0u);
    view->set_viewID(allocated);
    EXPECT_EQ(m_View->GetViewID(), NetworkViewID::Allocated(allocated.m_ID));
    EXPECT_TRUE(view->get_isMine());
    EXPECT_EQ(view->get_owner().index, 0);
    EXPECT_EQ(ToUtf8(allocated.ToString()), "AllocatedID: " + std::to_string(allocated.m_ID));
    EXPECT_EQ(OrvexEngine::NetworkView::Find(allocated).Object(), view);
    view->set_stateSynchronization(2);
    view->set_group(3);
    EXPECT_EQ(m_View->GetStateSynchronization(), 2);
    EXPECT_EQ(m_View->GetGroup(), 3);
    for (const int outside : {32, 40, -1, INT32_MIN}) view->set_group(outside);
    EXPECT_EQ(m_View->GetGroup(), 3);
    EXPECT_TRUE(Logged("40 is not a network group (0 to 31)."));
    EXPECT_TRUE(OrvexEngine::Network::get_isServer());
    // No player 9 is connected: it has no scope to set.
    EXPECT_FALSE(view->SetScope(OrvexEngine::NetworkPlayer{9}, false));
}

// A name the kit cannot carry is refused when the call is made, not buffered to fail at every join.
TEST_F(RemoteCallScriptTest, ACallWithoutANameOrWithTooLongAOneIsRefusedAndNotBuffered) {
    for (const std::string& name : {std::string(), std::string(NetKit::kMaxRemoteCallName + 1, 'h')})
        EXPECT_FALSE(m_Manager.SendCall(name, *m_View, 4, -1, NetKit::BitStream())) << name.size();
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    EXPECT_TRUE(LoggedError("RPC call '' failed: a function name of 1 to 255 characters is needed."));
    EXPECT_TRUE(m_Manager.SendCall(std::string(NetKit::kMaxRemoteCallName, 'h'), *m_View, 4, -1, NetKit::BitStream()));
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
}

// A view without an ID is found by no peer: its call is refused where it is made.
TEST_F(RemoteCallScriptTest, ACallOfAViewWithoutAnIDIsRefusedAndNotBuffered) {
    Client client;
    ASSERT_TRUE(Join(client, 2));
    m_View->SetViewID(NetworkViewID());
    EXPECT_FALSE(m_Manager.SendCall("Hit", *m_View, 5, -1, Damage(3)));
    EXPECT_TRUE(LoggedError("RPC call 'Hit' failed: its network view has no view ID yet."));
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_TRUE(client.callStamps.empty());
}

TEST_F(RemoteCallScriptTest, RemovingAPlayersCallsInANumberThatIsNoGroupRemovesNoneWithAnError) {
    m_View->SetGroup(5);
    ASSERT_TRUE(m_Manager.SendCall("Hit", *m_View, 4, -1, NetKit::BitStream()));
    const OrvexEngine::NetworkPlayer server{0};
    for (const int outside : {32, -1, INT32_MIN}) OrvexEngine::Network::RemoveRPCs(server, outside);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    EXPECT_TRUE(LoggedError("No buffered RPCs of player 0 were removed: 32 is not a network group (0 to 31)."));
    EXPECT_TRUE(LoggedError("No buffered RPCs of player 0 were removed: -1 is not a network group (0 to 31)."));
    OrvexEngine::Network::RemoveRPCs(server, 4);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    OrvexEngine::Network::RemoveRPCs(server, 5);
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
}

}  // namespace

namespace {

using Arguments = OrvexEngine::NetworkView::Arguments;

ScriptRef<Arguments> OneArgument(const ScriptRef<ScriptObject>& value) {
    ScriptRef<Arguments> args = Arguments::Create(1);
    args->Set(0, value);
    return args;
}

// A script's call the kit could not carry whole is refused when it is made: a text past the
// longest a call carries arrived cut short, and a call past the largest message went nowhere from
// a client in silence and from a server was buffered to fail at every join.
TEST_F(RemoteCallScriptTest, AScriptsCallTooLargeToCarryWholeIsRefusedAndNotBuffered) {
    auto* view = static_cast<OrvexEngine::NetworkView*>(ObjectToScriptingObject(m_View));
    Client client;
    ASSERT_TRUE(Join(client, 2));

    const ScriptRef<ScriptString> name = ScriptString::FromUtf8("Hit");
    const auto text = [](size_t length) { return ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8(std::string(length, 'a')).Object()); };
    view->RPC(name, OrvexEngine::RPCMode::OthersBuffered, OneArgument(text(5000)));
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    EXPECT_TRUE(LoggedError("RPC call 'Hit' failed because its argument 0, a text of 5000 bytes, is longer than a remote call carries (4095)."));

    ScriptRef<ScriptArrayOf<uint8_t>> bytes = ScriptArrayOf<uint8_t>::Create(int32_t(NetKit::kMaxMessageBytes));
    view->RPC(name, OrvexEngine::RPCMode::OthersBuffered, OneArgument(ScriptRef<ScriptObject>::FromObject(bytes.Object())));
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    EXPECT_TRUE(LoggedError("RPC call 'Hit' failed: it is larger than a message of the network carries (1048576 bytes)."));

    // The longest text and a large array still go, and are kept for the players who join later.
    view->RPC(name, OrvexEngine::RPCMode::OthersBuffered, OneArgument(text(4095)));
    bytes = ScriptArrayOf<uint8_t>::Create(int32_t(NetKit::kMaxMessageBytes) - 1024);
    view->RPC(name, OrvexEngine::RPCMode::OthersBuffered, OneArgument(ScriptRef<ScriptObject>::FromObject(bytes.Object())));
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return client.callStamps.size() == 2; }));
}

}  // namespace
