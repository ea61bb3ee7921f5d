// Prefabs cloned on every peer: the call carries the prefab's asset GUID, the place and the IDs
// of every network view in it; each peer clones the prefab, hands its views the IDs in
// hierarchy order and tells the clone's scripts through "OnNetworkInstantiate".
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Network/NetworkCallInvocation.h"
#include "Runtime/Network/NetworkGroup.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/Serialize/TempRemapTable.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBufferedToAll = 6;

// How deep this peer's own instantiates nest through the scripts of the clones they make (a
// prefab whose script instantiates it again as it awakes or hears it was instantiated).
thread_local int s_InstantiateNesting = 0;

bool NamesAnIDTwice(std::vector<NetworkViewID> ids) {
    const auto key = [](const NetworkViewID& id) { return std::tuple(id.levelPrefix, id.id, id.type); };
    std::sort(ids.begin(), ids.end(), [&](const NetworkViewID& a, const NetworkViewID& b) { return key(a) < key(b); });
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

// Depth first: a game object's components in order, then its children in order. A child transform
// without a game object, which a damaged file can leave, is passed over with what lies below it, as
// cloning passes over it.
void ForEachComponent(GameObject& root, const std::function<void(Component&)>& visit) {
    ForEachInHierarchy(root, [&visit](GameObject& gameObject) {
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
            if (Component* component = gameObject.GetComponentPtrAtIndex(i)) visit(*component);
    });
}

}}  // namespace ::ORVEX_FILE_ID

void NetworkManager::SetNetworkPrefab(const NetworkAssetGUID& guid, GameObject* prefab) {
    auto at = std::lower_bound(m_AssetToPrefab.begin(), m_AssetToPrefab.end(), guid,
                               [](const auto& entry, const NetworkAssetGUID& key) { return entry.first < key; });
    if (at != m_AssetToPrefab.end() && at->first == guid) {
        m_PrefabToAsset.erase(at->second.GetInstanceID());
        if (prefab == nullptr) m_AssetToPrefab.erase(at);
        else at->second = PPtr<GameObject>(prefab);
    } else if (prefab != nullptr) {
        m_AssetToPrefab.insert(at, {guid, PPtr<GameObject>(prefab)});
    }
    if (prefab != nullptr) m_PrefabToAsset[prefab->GetInstanceID()] = guid;
}

GameObject* NetworkManager::GetNetworkPrefab(const NetworkAssetGUID& guid) const {
    auto at = std::lower_bound(m_AssetToPrefab.begin(), m_AssetToPrefab.end(), guid,
                               [](const auto& entry, const NetworkAssetGUID& key) { return entry.first < key; });
    if (at == m_AssetToPrefab.end() || !(at->first == guid)) return nullptr;
    Object* object = Object::IDToPointer(at->second.GetInstanceID());
    return object != nullptr && object->GetClassID() == kClassGameObject ? static_cast<GameObject*>(object) : nullptr;
}

void NetworkManager::FinishLoad(int awakeMode) {
    GlobalGameManager::FinishLoad(awakeMode);
    // A file is ordered by GUID as written; one read from elsewhere is put in order, the first of equal GUIDs kept.
    std::stable_sort(m_AssetToPrefab.begin(), m_AssetToPrefab.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_AssetToPrefab.erase(std::unique(m_AssetToPrefab.begin(), m_AssetToPrefab.end(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; }),
                          m_AssetToPrefab.end());
    m_PrefabToAsset.clear();
    for (const auto& [guid, prefab] : m_AssetToPrefab) m_PrefabToAsset[prefab.GetInstanceID()] = guid;
}

Object* NetworkManager::NetworkInstantiate(GameObject& prefab, const Vector3f& position, const Quaternionf& rotation, int group,
                                           int componentIndex) {
    using namespace ORVEX_FILE_ID;
    const auto found = m_PrefabToAsset.find(prefab.GetInstanceID());
    if (found == m_PrefabToAsset.end()) {
        NET_ERROR("Network.Instantiate of '%s' failed because the prefab is not one of the network prefabs.", prefab.GetName());
        return nullptr;
    }
    if (!IsServer() && !IsClient()) {
        NET_ERROR("Failed Network.Instantiate because we are not connected.");
        return nullptr;
    }
    if (CallbackNesting::TooDeep(s_InstantiateNesting)) {
        NET_ERROR("Network.Instantiate of '%s' failed because network instantiates are being made from the scripts of their own clones "
                  "%d levels deep.",
                  prefab.GetName(), CallbackNesting::kMaxDepth);
        return nullptr;
    }
    // The clone would be made here alone.
    if (!CheckNetworkGroup(group, [&prefab] { return FormatString("Network.Instantiate of '%s' failed", prefab.GetName()); })) return nullptr;
    // Every other peer refuses such a call: the clone would stand here alone.
    if (!::IsFinite(position) || !NetworkMessages::IsFinite(rotation)) {
        NET_ERROR("Network.Instantiate of '%s' failed because its position or rotation is not a finite number.", prefab.GetName());
        return nullptr;
    }
    NetworkMessages::InstantiateMessage call;
    call.group = uint32_t(group);
    call.guid = found->second;
    call.componentIndex = uint8_t(componentIndex);
    call.position = position;
    call.rotation = rotation;
    ForEachComponent(prefab, [&](Component& component) {
        if (component.GetClassID() == kClassNetworkView) call.viewIDs.push_back(AllocateViewID());
    });
    for (const NetworkViewID& viewID : call.viewIDs)
        if (viewID.IsZero()) return nullptr;
    NetKit::BitStream bits;
    NetworkMessages::WriteInstantiate(bits, call);
    const uint64_t now = GetNetworkTime();
    if (IsClient()) {
        m_Peer->Call(kInstantiateCall, bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered,
                     0, m_ServerAddress, false, &now);
    } else {
        BroadcastCall(kInstantiateCall, bits, NetKit::Address::Unassigned(), &now, group);
        BufferCall(kInstantiateCall, NetworkViewID(), m_PlayerID, group, bits.GetData(), bits.GetNumberOfBitsUsed());
    }
    const CallbackNesting nesting(s_InstantiateNesting);
    return InstantiateFromCall(call, m_PlayerID, double(now) / 1000.0);
}

bool NetworkManager::MayInstantiate(const NetworkMessages::InstantiateMessage& call, const NetKit::Address& sender) const {
    // A client takes instantiates only from its server; a server only with the sender's own IDs.
    if (IsClient()) return sender == m_ServerAddress;
    const int senderID = GetPlayerIDOf(sender);
    return std::all_of(call.viewIDs.begin(), call.viewIDs.end(),
                       [&](const NetworkViewID& viewID) { return !viewID.IsSceneID() && m_Allocator.FindOwner(viewID) == senderID; });
}

void NetworkManager::ReceiveInstantiate(const NetKit::RemoteCallInfo& call) {
    NetKit::BitStream bits(call.bits, call.bitCount, true);
    NetworkMessages::InstantiateMessage instantiate;
    if (!NetworkMessages::ReadInstantiate(bits, instantiate)) {
        NET_ERROR("Malformed Network.Instantiate from %s refused.", call.sender.ToString().c_str());
        return;
    }
    if (!IsReceiveEnabled(call.sender, int(instantiate.group))) {
        NET_LOG("Network.Instantiate was ignored since the group of the network view is disabled.");
        return;
    }
    if (!MayInstantiate(instantiate, call.sender)) {
        NET_ERROR("Network.Instantiate from %s with view IDs it does not own was refused.", call.sender.ToString().c_str());
        return;
    }
    // A second view with an ID would never be found, and an ID used again lets one batch clone
    // without end; an ID named twice in the call is one its first view already uses.
    const auto loaded = [&](const NetworkViewID& viewID) { return IsViewIDLoaded(viewID); };
    if (IsServer() && (std::any_of(instantiate.viewIDs.begin(), instantiate.viewIDs.end(), loaded) ||
                       ORVEX_FILE_ID::NamesAnIDTwice(instantiate.viewIDs))) {
        NET_ERROR("Network.Instantiate from %s with a view ID already in use was refused.", call.sender.ToString().c_str());
        return;
    }
    const int senderID = GetPlayerIDOf(call.sender);
    // Relayed and buffered whether or not the clone could be made here, and before it is made:
    // what its scripts send for it must reach the other players after it.
    RelayCall(kInstantiateCall, ORVEX_FILE_ID::kBufferedToAll, NetworkViewID(), int(instantiate.group), call, senderID);
    // A peer's rotation of any length places the clone as the unit rotation it stands for.
    instantiate.rotation = NormalizeSafe(instantiate.rotation);
    InstantiateFromCall(instantiate, senderID, call.hasTimestamp ? double(call.timestampMs) / 1000.0 : -1.0);
}

Object* NetworkManager::InstantiateFromCall(const NetworkMessages::InstantiateMessage& call, int senderID, double timestamp) {
    using namespace ORVEX_FILE_ID;
    GameObject* prefab = GetNetworkPrefab(call.guid);
    if (prefab == nullptr) {
        bool known = false;
        for (const auto& entry : m_AssetToPrefab) known = known || entry.first == call.guid;
        if (known) NET_ERROR("Network.Instantiate sent component but found asset is not a prefab.");
        else NET_ERROR("Network.Instantiate on the receiving client failed because the asset couldn't be found in the project");
        return nullptr;
    }
    Object* source = prefab;
    if (call.componentIndex != NetworkMessages::InstantiateMessage::kWholePrefab) {
        if (call.componentIndex >= prefab->GetComponentCount() || prefab->GetComponentPtrAtIndex(call.componentIndex) == nullptr) {
            NET_ERROR("Network.Instantiate component index is out of bounds.");
            return nullptr;
        }
        source = prefab->GetComponentPtrAtIndex(call.componentIndex);
    }
    TempRemapTable clones;
    Object* clone = InstantiateObjectNoAwake(*source, call.position, call.rotation, clones);
    if (clone == nullptr) return nullptr;
    GameObject& root = clone->GetClassID() == kClassGameObject ? *static_cast<GameObject*>(clone)
                                                                : static_cast<Component*>(clone)->GetGameObject();
    int left = int(call.viewIDs.size());
    ForEachComponent(root, [&](Component& component) {
        if (component.GetClassID() != kClassNetworkView) return;
        if (left <= 0) {
            left = -1;
            return;
        }
        static_cast<NetworkView&>(component).SetViewID(call.viewIDs[call.viewIDs.size() - size_t(left)]);
        --left;
    });
    if (left != 0) NET_ERROR("Network.Instantiate received non-matching number of view id's as contained in prefab");
    const int rootID = root.GetInstanceID();
    // A component cloned on its own is answered by its ID too: its scripts may destroy it alone.
    const int cloneID = clone->GetInstanceID();
    AwakeClonedObjects(clones);
    // A clone's own Awake may have destroyed it.
    if (Object::IDToPointer(rootID) == nullptr) return nullptr;

    NetworkMessageInfo info;
    info.timestamp = timestamp;
    info.sender = senderID;
    std::vector<int> scripts;
    ForEachComponent(root, [&](Component& component) {
        if (component.GetClassID() == kClassMonoBehaviour) scripts.push_back(component.GetInstanceID());
    });
    // A script may destroy what the walk found: each is looked up again before its call.
    for (int scriptID : scripts) {
        auto* behaviour = static_cast<MonoBehaviour*>(Object::IDToPointer(scriptID));
        if (behaviour == nullptr) continue;
        if (behaviour->GetInstance() == nullptr) {
            ErrorStringObject(FormatString("Network instantiated object, %s, has a missing script component attached",
                                           behaviour->GetGameObject().GetName()),
                              behaviour->GetGameObject().GetInstanceID());
            continue;
        }
        if (const ScriptingMethod* method = behaviour->GetMethod(kOnNetworkInstantiate)) {
            NetKit::BitStream empty;
            InvokeCallOnScript(*behaviour, *method, empty, info, 0);
        }
    }
    return Object::IDToPointer(cloneID);
}
