// Prefabs cloned across peers: the server's own instantiate, a client's through the server with
// the relay and the buffer, view IDs handed out in hierarchy order, and the calls refused.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Managed/OrvexEngine/Network.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Runtime/Network/NetworkSession.h"
#include "Tests/Runtime/Network/NetworkTestScripts.h"
#include "Tests/Support/DirectHierarchyLinks.h"
#include "Tests/Support/ScriptAttaching.h"

namespace {

using NetworkTest::Client;
using NetworkTest::Logged;
using OrvexTest::NetworkCallsSeen;
using Calls = std::vector<std::string>;

constexpr NetworkAssetGUID kShipGUID{{1u, 2u, 3u, 0xFFFFFFFFu}};

class NetworkInstantiateTest : public NetworkTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        NetworkCallsSeen().clear();
        OrvexTest::InstantiatedAction() = nullptr;
        m_Prefab = MakeShip(2);
        m_Manager.SetNetworkPrefab(kShipGUID, m_Prefab);
    }
    void TearDown() override {
        OrvexTest::InstantiatedAction() = nullptr;
        m_Manager.SetNetworkPrefab(kShipGUID, nullptr);
        for (int id : m_Made)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object);
        SessionTest::TearDown();
    }

    // A ship with a network view and a script, and `views - 1` turrets below it with a view each.
    GameObject* MakeShip(int views) {
        GameObject* ship = CreateGameObject("Ship", "Transform", "NetworkView", nullptr);
        m_Made.push_back(ship->GetInstanceID());
        OrvexTest::AttachScript(*ship, Orvex::Script::ScriptClassOf<NetworkTestScripts::InstantiateListener>::Get());
        for (int i = 1; i < views; ++i) {
            GameObject* turret = CreateGameObject("Turret", "Transform", "NetworkView", nullptr);
            turret->GetTransformPtr()->SetParent(ship->GetTransformPtr(), 0);
        }
        return ship;
    }
    // The clone's views in hierarchy order, by their IDs.
    static std::vector<uint32_t> ViewIDsOf(GameObject& root) {
        std::vector<uint32_t> ids;
        if (auto* view = static_cast<NetworkView*>(root.QueryComponentExactClassID(kClassNetworkView))) ids.push_back(view->GetViewID().id);
        for (int i = 0; i < root.GetTransformPtr()->GetChildrenCount(); ++i) {
            const std::vector<uint32_t> below = ViewIDsOf(root.GetTransformPtr()->GetChild(i)->GetGameObject());
            ids.insert(ids.end(), below.begin(), below.end());
        }
        return ids;
    }
    GameObject* CloneWithView(uint32_t id) {
        NetworkView* view = m_Manager.FindView(NetworkViewID::Allocated(id));
        if (view == nullptr) return nullptr;
        m_Made.push_back(view->GetGameObject().GetInstanceID());
        return &view->GetGameObject();
    }

    GameObject* m_Prefab = nullptr;
    std::vector<int> m_Made;
};

// The call bits as a peer writes them: group, GUID, component index, place, then the view IDs.
using Place = std::array<float, 7>;
constexpr Place kPlace = {5.f, 0.f, -2.f, 0.f, 0.f, 0.f, 1.f};

NetKit::BitStream InstantiateBits(const NetworkAssetGUID& guid, const std::vector<uint32_t>& ids, uint8_t component = 255,
                                  int32_t count = -1, const Place& place = kPlace) {
    NetKit::BitStream bits;
    bits.WriteU32(0);
    for (uint32_t word : guid.data) bits.WriteU32(word);
    bits.WriteU8(component);
    for (float value : place) bits.WriteFloat(value);
    bits.WriteI32(count >= 0 ? count : int32_t(ids.size()));
    for (uint32_t id : ids) WriteNetworkViewID(bits, NetworkViewID::Allocated(id));
    return bits;
}

TEST_F(NetworkInstantiateTest, TheServersInstantiateClonesHereReachesEveryClientAndIsBuffered) {
    Client first;
    ASSERT_TRUE(Join(first, 2));
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(1.f, 2.f, 3.f), Quaternionf(), 0);
    ASSERT_NE(clone, nullptr);
    m_Made.push_back(clone->GetInstanceID());
    auto& ship = static_cast<GameObject&>(*clone);
    // The server's own batch starts at 0, which is no ID: its first two IDs are 1 and 2.
    EXPECT_EQ(ViewIDsOf(ship), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(ship.GetTransformPtr()->GetPosition().x, 1.f);
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnNetworkInstantiate(0,0)"});
    ASSERT_TRUE(RunUntil([&] { return first.instantiates == 1; }));
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    EXPECT_EQ(m_Manager.GetCallBuffer()[0].name, "__RPCNetworkInstantiate");

    Client late;
    ASSERT_TRUE(Join(late, 3));
    ASSERT_TRUE(RunUntil([&] { return late.instantiates == 1; }));
    EXPECT_EQ(first.instantiates, 1);
}

// A prefab whose script network-instantiates it again as it hears it was instantiated: each
// clone made another one level deeper until the stack ran out. Past the nesting limit the
// instantiate is refused with an error, and the clones made up to it stand.
TEST_F(NetworkInstantiateTest, APrefabInstantiatingItselfAsItIsInstantiatedIsRefusedOnceNestedTooDeep) {
    Client first;
    ASSERT_TRUE(Join(first, 2));
    int made = 0;
    OrvexTest::InstantiatedAction() = [&] {
        if (Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(), Quaternionf(), 0)) {
            m_Made.push_back(clone->GetInstanceID());
            ++made;
        }
    };
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(), Quaternionf(), 0);
    OrvexTest::InstantiatedAction() = nullptr;
    ASSERT_NE(clone, nullptr);
    m_Made.push_back(clone->GetInstanceID());
    EXPECT_EQ(made, 31);
    EXPECT_TRUE(NetworkTest::LoggedError("levels deep"));
}

// A clone the server's script hid (a fallen player's figure) and destroys then: the destroy found
// no enabled view, so the clone stayed here, hidden, and stood on every player's screen for good.
TEST_F(NetworkInstantiateTest, TheServersDestroyOfAHiddenCloneDestroysItEverywhere) {
    Client first;
    ASSERT_TRUE(Join(first, 2));
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(1.f, 2.f, 3.f), Quaternionf(), 0);
    ASSERT_NE(clone, nullptr);
    m_Made.push_back(clone->GetInstanceID());
    auto& ship = static_cast<GameObject&>(*clone);
    const int shipID = ship.GetInstanceID();
    const NetworkViewID viewID = static_cast<NetworkView*>(ship.QueryComponentExactClassID(kClassNetworkView))->GetViewID();
    ship.SetActive(false);
    OrvexEngine::Network::Destroy(OrvexEngine::NetworkViewID{viewID.levelPrefix, viewID.id, viewID.type});
    EXPECT_EQ(Object::IDToPointer(shipID), nullptr);
    ASSERT_TRUE(RunUntil([&] { return first.destroys == 1; }));
}

// A clone whose own Awake destroys it: the instantiate answers none and calls nothing on it, and
// the call still goes to the players.
TEST_F(NetworkInstantiateTest, ACloneDestroyedByItsOwnAwakeIsAnsweredAsNone) {
    OrvexTest::AttachScript(*m_Prefab, Orvex::Script::ScriptClassOf<NetworkTestScripts::DestroyedOnAwake>::Get());
    Client first;
    ASSERT_TRUE(Join(first, 2));
    OrvexTest::DestroyOnAwake() = true;
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(1.f, 2.f, 3.f), Quaternionf(), 0);
    OrvexTest::DestroyOnAwake() = false;
    EXPECT_EQ(clone, nullptr);
    EXPECT_TRUE(NetworkCallsSeen().empty());
    EXPECT_NE(Object::IDToPointer(m_Prefab->GetInstanceID()), nullptr);
    ASSERT_TRUE(RunUntil([&] { return first.instantiates == 1; }));
}

// A component instantiated on its own whose script destroys it as it hears of the instantiate:
// the instantiate answers none, not the freed component.
TEST_F(NetworkInstantiateTest, AComponentCloneDestroyedByItsOwnScriptIsAnsweredAsNone) {
    OrvexTest::AttachScript(*m_Prefab, Orvex::Script::ScriptClassOf<NetworkTestScripts::DestroyedOnInstantiate>::Get());
    const int index = m_Prefab->GetComponentCount() - 1;
    Client first;
    ASSERT_TRUE(Join(first, 2));
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(1.f, 2.f, 3.f), Quaternionf(), 0, index);
    EXPECT_EQ(clone, nullptr);
    GameObject* ship = CloneWithView(1);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetComponentCount(), m_Prefab->GetComponentCount() - 1);
}

// The script call takes any object: a component stands for its game object and answers the
// clone's component of the same place; an object that is neither is refused, never read as one.
TEST_F(NetworkInstantiateTest, TheScriptsInstantiateTakesAGameObjectOrAComponentAndRefusesAnyOtherObject) {
    const auto instantiate = [](Object* prefab) {
        const auto wrapper = ScriptRef<OrvexEngine::Object>::FromObject(ObjectToScriptingObject(prefab));
        return OrvexEngine::Network::Instantiate(wrapper, OrvexEngine::Vector3(1.f, 2.f, 3.f),
                                                 OrvexEngine::Quaternion::get_identity(), 0);
    };
    ScriptRef<OrvexEngine::Object> clone = instantiate(m_Prefab->GetTransformPtr());
    auto* transform = static_cast<Transform*>(ScriptingObjectToObjectOfClass(clone.Object(), kClassTransform));
    ASSERT_NE(transform, nullptr);
    m_Made.push_back(transform->GetGameObject().GetInstanceID());
    EXPECT_EQ(transform->GetClassID(), kClassTransform);
    EXPECT_NE(&transform->GetGameObject(), m_Prefab);
    EXPECT_EQ(transform->GetPosition().y, 2.f);

    auto* asset = static_cast<TextAsset*>(ProduceObject<TextAsset>(kMemTextAsset, kCreateDefault));
    EXPECT_FALSE(instantiate(asset));
    EXPECT_TRUE(Logged("Network.Instantiate needs a prefab game object or one of its components."));
    DestroyObjectHighLevel(asset);
}

TEST_F(NetworkInstantiateTest, AClientsInstantiateWithItsOwnIDsRunsOnTheServerAndIsRelayed) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    // Player 1 owns 100-199.
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {100, 101}));
    ASSERT_TRUE(RunUntil([&] { return b.instantiates == 1; }));
    GameObject* ship = CloneWithView(100);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ViewIDsOf(*ship), (std::vector<uint32_t>{100, 101}));
    EXPECT_EQ(ship->GetTransformPtr()->GetPosition().z, -2.f);
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnNetworkInstantiate(1,0)"});
    EXPECT_EQ(a.instantiates, 0);
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    EXPECT_EQ(m_Manager.GetCallBuffer()[0].sender, 1);

    // IDs of another player's batch are refused: nothing made, relayed or buffered.
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {200, 201}));
    ASSERT_TRUE(RunUntil([] { return Logged("with view IDs it does not own was refused"); }));
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(b.instantiates, 1);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
}

// The names of the calls a client received, in order.
std::vector<std::string> CallNames(const Client& client) {
    std::vector<std::string> names;
    for (const auto& packet : client.inbox) {
        NetKit::RemoteCallView call;
        if (packet->data[0] == NetKit::kMessageRemoteCall && NetKit::ParseRemoteCall(packet->Data(), packet->Length(), call))
            names.emplace_back(call.name);
    }
    return names;
}

// What the server's scripts send for the clone as it is made goes out after the clone's own call:
// a destroy or call that came first would find no view on the other players, and a buffered call
// that came first would find none on every player who joins later.
TEST_F(NetworkInstantiateTest, WhatTheServersScriptsSendForAClientsCloneFollowsTheClone) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    OrvexTest::InstantiatedAction() = [this] {
        NetworkView* view = m_Manager.FindView(NetworkViewID::Allocated(100));
        ASSERT_NE(view, nullptr);
        NetKit::BitStream damage;
        damage.WriteI32(7);
        m_Manager.SendCall("Hit", *view, 6, -1, damage);
    };
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {100, 101}));
    ASSERT_TRUE(RunUntil([&] { return b.callStamps.size() == 1; }));
    ASSERT_NE(CloneWithView(100), nullptr);
    EXPECT_EQ(CallNames(b), (std::vector<std::string>{"__RPCNetworkInstantiate", "Hit"}));
    ASSERT_EQ(m_Manager.GetCallBuffer().size(), 2u);
    EXPECT_EQ(m_Manager.GetCallBuffer()[0].name, "__RPCNetworkInstantiate");
    EXPECT_EQ(m_Manager.GetCallBuffer()[1].name, "Hit");

    Client late;
    ASSERT_TRUE(Join(late, 4));
    ASSERT_TRUE(RunUntil([&] { return late.callStamps.size() == 1; }));
    EXPECT_EQ(CallNames(late), (std::vector<std::string>{"__RPCNetworkInstantiate", "Hit"}));

    // A destroy by the server's script as the clone is made reaches the others after the clone.
    OrvexTest::InstantiatedAction() = [this] {
        if (NetworkView* view = m_Manager.FindView(NetworkViewID::Allocated(102))) m_Manager.NetworkDestroy(*view);
    };
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {102, 103}));
    ASSERT_TRUE(RunUntil([&] { return b.destroys == 1; }));
    EXPECT_EQ(CallNames(b), (std::vector<std::string>{"__RPCNetworkInstantiate", "Hit", "__RPCNetworkInstantiate", "__RPCNetworkDestroy"}));
}

TEST_F(NetworkInstantiateTest, AClientsInstantiateWithAViewIDAlreadyInUseIsRefused) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {100, 101}));
    ASSERT_TRUE(RunUntil([&] { return b.instantiates == 1; }));
    ASSERT_NE(CloneWithView(100), nullptr);
    // The same IDs again would make views no lookup finds, as often as the client likes.
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {101, 102}));
    ASSERT_TRUE(RunUntil([] { return Logged("with a view ID already in use was refused"); }));
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(b.instantiates, 1);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
    EXPECT_EQ(NetworkCallsSeen(), Calls{"OnNetworkInstantiate(1,0)"});

    // One free ID named for both views: the second view would carry an ID its first already uses.
    NetworkTest::Log()->Clear();
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {103, 103}));
    ASSERT_TRUE(RunUntil([] { return Logged("with a view ID already in use was refused"); }));
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(CloneWithView(103), nullptr);
    EXPECT_EQ(b.instantiates, 1);
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
}

TEST_F(NetworkInstantiateTest, ViewIDsThatDoNotMatchThePrefabsViews) {
    Client a;
    ASSERT_TRUE(Join(a, 2));
    GameObject* three = MakeShip(3);
    const NetworkAssetGUID threeGUID{{9u, 9u, 9u, 9u}};
    m_Manager.SetNetworkPrefab(threeGUID, three);

    // Too few: the first two views take them, the third keeps its own.
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(threeGUID, {110, 111}));
    ASSERT_TRUE(RunUntil([] { return Logged("Network.Instantiate received non-matching number of view id's as contained in prefab"); }));
    GameObject* ship = CloneWithView(110);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ViewIDsOf(*ship), (std::vector<uint32_t>{110, 111, 0}));

    // Too many: both views take theirs and the error is logged again.
    NetworkTest::Log()->Clear();
    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {120, 121, 122}));
    ASSERT_TRUE(RunUntil([] { return Logged("non-matching number of view id's"); }));
    ship = CloneWithView(120);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ViewIDsOf(*ship), (std::vector<uint32_t>{120, 121}));
    m_Manager.SetNetworkPrefab(threeGUID, nullptr);
    m_Made.push_back(three->GetInstanceID());
}

// A damaged file can leave a prefab's transform without a game object: it is not cloned, nor is
// what lies below it, and the views counted for the clone are the ones it gets.
TEST_F(NetworkInstantiateTest, APrefabTransformWithoutAGameObjectIsPassedOverWithItsViews) {
    Client first;
    ASSERT_TRUE(Join(first, 2));
    auto* lost = static_cast<Transform*>(Object::Produce(kClassTransform, 0, kMemBaseObject, kCreateDefault));
    lost->Reset();
    OrvexTest::LinkUnder(*lost, *m_Prefab->GetTransformPtr());
    GameObject* below = CreateGameObject("Below", "Transform", "NetworkView", nullptr);
    OrvexTest::LinkUnder(*below->GetTransformPtr(), *lost);
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(1.f, 2.f, 3.f), Quaternionf(), 0);
    ASSERT_NE(clone, nullptr);
    m_Made.push_back(clone->GetInstanceID());
    EXPECT_EQ(ViewIDsOf(static_cast<GameObject&>(*clone)), (std::vector<uint32_t>{1, 2}));
    ASSERT_TRUE(RunUntil([&] { return first.instantiates == 1; }));
    EXPECT_FALSE(Logged("non-matching number of view id's"));
    OrvexTest::UnlinkDirectly(*below->GetTransformPtr());
    DestroyObjectHighLevel(below);
    m_Prefab->GetTransformPtr()->GetChildrenInternal().pop_back();
    OrvexTest::UnlinkDirectly(*lost);
    Object::DestroySingleObject(lost);
}

// A prefab holding a chain 300,000 levels deep (a damaged or forged asset) is instantiated, the view
// at its bottom given the last ID: the walks over its components took a call per level and ran out
// of stack, ending the process.
TEST_F(NetworkInstantiateTest, APrefabThreeHundredThousandLevelsDeepIsInstantiatedWithTheViewAtItsBottom) {
    Transform* bottom = m_Prefab->GetTransformPtr();
    for (int i = 0; i < 300000; ++i) {
        GameObject* level = CreateGameObjectWithHideFlags("Level", true, 0, "Transform", nullptr);
        OrvexTest::LinkUnder(*level->GetTransformPtr(), *bottom);
        bottom = level->GetTransformPtr();
    }
    GameObject* viewAtBottom = CreateGameObject("Bottom", "Transform", "NetworkView", nullptr);
    OrvexTest::LinkUnder(*viewAtBottom->GetTransformPtr(), *bottom);
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(1.f, 2.f, 3.f), Quaternionf(), 0);
    ASSERT_NE(clone, nullptr);
    m_Made.push_back(clone->GetInstanceID());
    Transform* cloneBottom = static_cast<GameObject&>(*clone).GetTransformPtr();
    cloneBottom = cloneBottom->GetChild(cloneBottom->GetChildrenCount() - 1);
    while (cloneBottom->GetChildrenCount() > 0) cloneBottom = cloneBottom->GetChild(0);
    auto* view = static_cast<NetworkView*>(cloneBottom->GetGameObject().QueryComponentExactClassID(kClassNetworkView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewID().id, 3u);
    EXPECT_FALSE(Logged("non-matching number of view id's"));
}

TEST_F(NetworkInstantiateTest, UnknownAssetsBadIndicesAndCountsBeyondTheBits) {
    Client a;
    ASSERT_TRUE(Join(a, 2));
    struct Case {
        NetKit::BitStream bits;
        const char* logged;
        size_t buffered;
    };
    const NetworkAssetGUID unknown{{4u, 4u, 4u, 4u}};
    Case cases[] = {
        // A failed instantiate is still relayed and buffered.
        {InstantiateBits(unknown, {}), "Network.Instantiate on the receiving client failed because the asset couldn't be found in the project",
         1},
        {InstantiateBits(kShipGUID, {}, 7), "Network.Instantiate component index is out of bounds.", 2},
        {InstantiateBits(kShipGUID, {130}, 255, 0x10000000), "Malformed Network.Instantiate", 2},
    };
    for (Case& c : cases) {
        NetworkTest::Log()->Clear();
        Call(a, "__RPCNetworkInstantiate", c.bits);
        ASSERT_TRUE(RunUntil([&] { return Logged(c.logged); })) << c.logged;
        EXPECT_EQ(m_Manager.GetCallBuffer().size(), c.buffered) << c.logged;
    }
    EXPECT_TRUE(NetworkCallsSeen().empty());
}

// A place that is no number makes no clone and goes to no one; a rotation of another length than
// one places the clone as the unit rotation.
TEST_F(NetworkInstantiateTest, AnInstantiateAtNoNumberIsRefused) {
    Client a, b;
    ASSERT_TRUE(Join(a, 2));
    ASSERT_TRUE(Join(b, 3));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const int at : {0, 2, 3, 6}) {
        SCOPED_TRACE(at);
        NetworkTest::Log()->Clear();
        Place place = kPlace;
        place[size_t(at)] = at == 3 ? inf : nan;
        Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {100 + uint32_t(at)}, 255, -1, place));
        ASSERT_TRUE(RunUntil([] { return Logged("Malformed Network.Instantiate"); }));
        EXPECT_EQ(m_Manager.FindView(NetworkViewID::Allocated(100 + uint32_t(at))), nullptr);
    }
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(b.instantiates, 0);
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    EXPECT_TRUE(NetworkCallsSeen().empty());

    Call(a, "__RPCNetworkInstantiate", InstantiateBits(kShipGUID, {110, 111}, 255, -1, {5.f, 0.f, -2.f, 0.f, 0.f, 0.f, 4.f}));
    ASSERT_TRUE(RunUntil([&] { return b.instantiates == 1; }));
    GameObject* ship = CloneWithView(110);
    ASSERT_NE(ship, nullptr);
    EXPECT_FLOAT_EQ(ship->GetTransformPtr()->GetRotation().w, 1.f);
}

// A group outside 0 to 31 reaches no player: the clone would stand here alone, and the buffered
// call would be ignored by every player who joins later.
TEST_F(NetworkInstantiateTest, AnInstantiateInAGroupNoPlayerCanHaveIsRefused) {
    for (const int group : {32, -1, 256}) {
        SCOPED_TRACE(group);
        NetworkTest::Log()->Clear();
        EXPECT_EQ(m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(0.f, 0.f, 0.f), Quaternionf(), group), nullptr);
        EXPECT_TRUE(NetworkTest::LoggedError("is not a network group"));
    }
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    EXPECT_TRUE(NetworkCallsSeen().empty());
    Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(0.f, 0.f, 0.f), Quaternionf(), 31);
    ASSERT_NE(clone, nullptr);
    m_Made.push_back(clone->GetInstanceID());
    EXPECT_EQ(m_Manager.GetCallBuffer().size(), 1u);
}

// Every other peer refuses a place that is no number: the clone would stand here alone, and the
// buffered call would be refused by every player who joins later.
TEST_F(NetworkInstantiateTest, AScriptsInstantiateAtNoNumberMakesNothing) {
    Client a;
    ASSERT_TRUE(Join(a, 2));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        Vector3f position;
        Quaternionf rotation;
    } cases[] = {
        {Vector3f(nan, 0.f, 0.f), Quaternionf()},
        {Vector3f(0.f, 0.f, -inf), Quaternionf()},
        {Vector3f(0.f, 0.f, 0.f), Quaternionf(0.f, nan, 0.f, 1.f)},
        {Vector3f(0.f, 0.f, 0.f), Quaternionf(0.f, 0.f, 0.f, inf)},
    };
    const uint32_t viewsBefore = m_Manager.GetViewIDAllocator().GetAvailableCount();
    for (const auto& c : cases) {
        NetworkTest::Log()->Clear();
        Object* clone = m_Manager.NetworkInstantiate(*m_Prefab, c.position, c.rotation, 0);
        if (clone != nullptr) m_Made.push_back(clone->GetInstanceID());
        EXPECT_EQ(clone, nullptr);
        EXPECT_TRUE(NetworkTest::LoggedError("position or rotation is not a finite number"));
    }
    EXPECT_EQ(m_Manager.GetViewIDAllocator().GetAvailableCount(), viewsBefore);
    EXPECT_TRUE(m_Manager.GetCallBuffer().empty());
    for (int i = 0; i < 20; ++i) Round();
    EXPECT_EQ(a.instantiates, 0);
    EXPECT_TRUE(NetworkCallsSeen().empty());
}

TEST_F(NetworkInstantiateTest, OnlyNetworkPrefabsInstantiateAndOnlyWhileConnected) {
    GameObject* other = CreateGameObject("Other", "Transform", nullptr);
    m_Made.push_back(other->GetInstanceID());
    EXPECT_EQ(m_Manager.NetworkInstantiate(*other, Vector3f(0.f, 0.f, 0.f), Quaternionf(), 0), nullptr);
    EXPECT_TRUE(Logged("the prefab is not one of the network prefabs"));
    m_Manager.Disconnect(0);
    EXPECT_EQ(m_Manager.NetworkInstantiate(*m_Prefab, Vector3f(0.f, 0.f, 0.f), Quaternionf(), 0), nullptr);
    EXPECT_TRUE(Logged("Failed Network.Instantiate because we are not connected."));
}

}  // namespace
