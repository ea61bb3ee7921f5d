#include "Runtime/Network/NetworkView.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Network/NetworkGroup.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"

NetworkView::NetworkView(MemoryLabel label) : Behaviour(label) {
    ClearOwnerAddress();
    GetNetworkManager().AddLoadedView(*this);
}

NetworkView::~NetworkView() {
    GetNetworkManager().RemoveView(*this);
}

void NetworkView::Reset() {
    Behaviour::Reset();
    if (m_Observed.GetInstanceID() == 0 && GetGameObjectPtr() != nullptr) m_Observed = GetGameObject().GetTransformPtr();
}

void NetworkView::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    if (GetGameObjectPtr() != nullptr && GetGameObject().IsActive()) CheckSceneViewID();
    if ((awakeMode & kAwakeFromRead) != 0 && m_ViewID.IsSceneID()) m_ViewID.levelPrefix = uint32_t(GetNetworkManager().GetLevelPrefix());
}

void NetworkView::CheckSceneViewID() {
    if (IsWorldPlaying()) return;
    NetworkManager& manager = GetNetworkManager();
    const int debugLevel = manager.GetDebugLevel();
    if (m_ViewID.IsZero()) {
        NetworkLogLine(debugLevel, 1, kLogModeLog, "Allocating scene view ID to new object");
    } else if (m_ViewID.IsSceneID() && m_ViewID.id != 0 && !manager.IsViewIDUsedByAnother(*this)) {
        return;
    } else {
        NetworkLogLine(debugLevel, 0, kLogModeLog, FormatString("Fixing invalid scene view ID %s", m_ViewID.ToString().c_str()));
    }
    m_ViewID = manager.GetNextFreeSceneViewID();
}

void NetworkView::AddToManager() { GetNetworkManager().LinkView(*this); }
void NetworkView::RemoveFromManager() { GetNetworkManager().UnlinkView(*this); }

void NetworkView::SetStateSynchronization(int mode) {
    const bool linked = IsAddedToManager();
    if (linked) RemoveFromManager();
    // Both ends start again from no state: an unreliable state lost between two delta spells
    // would leave them comparing against different ones.
    if (mode != m_StateSynchronization) {
        m_LastSentState.clear();
        m_LastReceivedState.clear();
    }
    m_StateSynchronization = mode;
    if (linked) AddToManager();
}

void NetworkView::SetGroup(int group) {
    if (CheckNetworkGroup(group, [this] { return FormatString("The network group of '%s' stays %d", GetName(), m_Group); })) m_Group = group;
}

void NetworkView::SetViewID(const NetworkViewID& viewID) {
    NetworkManager& manager = GetNetworkManager();
    NetworkLogLine(manager.GetDebugLevel(), 2, kLogModeLog,
                   FormatString("Assigning a view ID: old view ID '%s', new view ID '%s'\n", m_ViewID.ToString().c_str(),
                                viewID.ToString().c_str()));
    if (manager.IsMine(viewID)) m_OwnerAddress = manager.GetOwnAddress();
    else if (manager.IsServer()) m_OwnerAddress = manager.GetPlayerAddress(manager.GetViewIDAllocator().FindOwner(viewID));
    else ClearOwnerAddress();
    m_Scope.Resize(manager.GetUsedPlayerIndexCount(), true);
    // Under another ID the players' view may be a new one, which takes no update before a whole state.
    if (!(viewID == m_ViewID)) ClearInitialStates();
    m_ViewID = viewID;
}

bool NetworkView::CheckScope(int playerIndex) {
    if (playerIndex < 0) return false;
    if (uint32_t(playerIndex) < m_Scope.Size()) return m_Scope.Test(uint32_t(playerIndex));
    m_Scope.Resize(uint32_t(playerIndex) + 1, true);
    return true;
}

void NetworkView::SetScope(int playerIndex, bool inScope) {
    if (playerIndex < 0) return;
    const bool grown = uint32_t(playerIndex) >= m_Scope.Size();
    // The players below it were never told otherwise: they stay in scope.
    if (grown) m_Scope.Resize(uint32_t(playerIndex) + 1, true);
    // Back in scope, the player gets the whole state: updates carry only what changes from now on,
    // and what changed while out would never reach it.
    if (inScope && !grown && !m_Scope.Test(uint32_t(playerIndex))) SetInitialState(playerIndex, false);
    m_Scope.Set(uint32_t(playerIndex), inScope);
    NetworkLogLine(GetNetworkManager().GetDebugLevel(), 1, kLogModeLog,
                   FormatString(grown ? "New scope index %d is now %s scope for %s" : "Scope index %d is now %s scope for %s", playerIndex,
                                inScope ? "in" : "out of", m_ViewID.ToString().c_str()));
}

void NetworkView::SetInitialState(int playerIndex, bool sent) {
    if (playerIndex < 0) return;
    if (uint32_t(playerIndex) >= m_InitialStateSent.Size()) {
        if (!sent) return;
        m_InitialStateSent.Resize(uint32_t(playerIndex) + 1, false);
    } else {
        NetworkLogLine(GetNetworkManager().GetDebugLevel(), 1, kLogModeLog, FormatString("Initial state being sent to index %d", playerIndex));
    }
    m_InitialStateSent.Set(uint32_t(playerIndex), sent);
}

void NetworkView::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassNetworkView, kClassBehaviour, "NetworkView", sizeof(NetworkView), &ProduceObject<NetworkView>, false);
    // The scripting bridge names each method with the RPC attribute as it builds a class's cache.
    SetRPCMethodCallback([](const char* name) { GetNetworkManager().RegisterRemoteCall(name); });
}

template <class TransferFunction>
void NetworkView::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_StateSynchronization, "m_StateSynchronization");
    transfer.Transfer(m_Observed, "m_Observed");
    transfer.Transfer(m_ViewID, "m_ViewID");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NetworkView)

ORVEX_REGISTER_CLASS_CALLBACKS(NetworkView, kClassNetworkView, &NetworkView::RegisterClass, nullptr, nullptr, nullptr)
