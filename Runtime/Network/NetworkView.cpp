#include "Runtime/Network/NetworkView.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoScriptCache.h"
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

void NetworkView::AddToManager() { GetNetworkManager().LinkView(*this); }
void NetworkView::RemoveFromManager() { GetNetworkManager().UnlinkView(*this); }

void NetworkView::SetStateSynchronization(int mode) {
    const bool linked = IsAddedToManager();
    if (linked) RemoveFromManager();
    m_StateSynchronization = mode;
    if (linked) AddToManager();
}

void NetworkView::SetViewID(const NetworkViewID& viewID) {
    NetworkManager& manager = GetNetworkManager();
    if (manager.IsMine(viewID)) m_OwnerAddress = manager.GetOwnAddress();
    else if (manager.IsServer()) m_OwnerAddress = manager.GetPlayerAddress(manager.GetViewIDAllocator().FindOwner(viewID));
    else ClearOwnerAddress();
    m_Scope.Resize(manager.GetUsedPlayerIndexCount(), true);
    m_ViewID = viewID;
}

bool NetworkView::CheckScope(int playerIndex) {
    if (playerIndex < 0) return false;
    if (uint32_t(playerIndex) < m_Scope.Size()) return m_Scope.Test(uint32_t(playerIndex));
    m_Scope.Resize(uint32_t(playerIndex) + 1, false);
    m_Scope.Set(uint32_t(playerIndex), true);
    return true;
}

void NetworkView::SetScope(int playerIndex, bool inScope) {
    if (playerIndex < 0) return;
    if (uint32_t(playerIndex) >= m_Scope.Size()) m_Scope.Resize(uint32_t(playerIndex) + 1, false);
    m_Scope.Set(uint32_t(playerIndex), inScope);
}

void NetworkView::SetInitialState(int playerIndex, bool sent) {
    if (playerIndex < 0) return;
    if (uint32_t(playerIndex) >= m_InitialStateSent.Size()) {
        if (!sent) return;
        m_InitialStateSent.Resize(uint32_t(playerIndex) + 1, false);
    }
    m_InitialStateSent.Set(uint32_t(playerIndex), sent);
}

void NetworkView::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassNetworkView, kClassBehaviour, "NetworkView", sizeof(NetworkView), &ProduceObject<NetworkView>, false);
    // The scripting bridge names each method with the RPC attribute as it builds a class's cache.
    SetRPCMethodCallback([](const char* name) { GetNetworkManager().RegisterRemoteCall(name); });
}

ORVEX_REGISTER_CLASS_CALLBACKS(NetworkView, kClassNetworkView, &NetworkView::RegisterClass, nullptr, nullptr, nullptr)
