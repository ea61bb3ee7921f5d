// The component that makes a game object addressable over the network: an ID the same on every
// peer, the component whose state it synchronises, its owner, and per-player scope and
// initial-state bits indexed by player index.
#pragma once
#include <cstdint>
#include <vector>

#include "Platform/NetKit/Address.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Network/BitVector.h"
#include "Runtime/Network/NetworkViewID.h"

class NetworkView : public Behaviour {
public:
    enum Synchronization { kSyncOff = 0, kSyncReliableDelta = 1, kSyncUnreliable = 2 };

    explicit NetworkView(MemoryLabel label);
    ~NetworkView() override;

    int GetClassID() const override { return kClassNetworkView; }
    void Reset() override;
    void FinishLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    const NetworkViewID& GetViewID() const { return m_ViewID; }
    void SetViewID(const NetworkViewID& viewID);
    Component* GetObserved() const { return m_Observed; }
    void SetObserved(Component* observed) { m_Observed = observed; }
    int GetStateSynchronization() const { return m_StateSynchronization; }
    void SetStateSynchronization(int mode);
    int GetGroup() const { return m_Group; }
    void SetGroup(int group);
    const NetKit::Address& GetOwnerAddress() const { return m_OwnerAddress; }
    void ClearOwnerAddress() { m_OwnerAddress = NetKit::Address(); m_OwnerAddress.ip = 0; m_OwnerAddress.port = 0; }
    bool HasOwnerAddress() const { return m_OwnerAddress.ip != 0 || m_OwnerAddress.port != 0; }

    // A player index never touched is in scope.
    bool CheckScope(int playerIndex);
    void SetScope(int playerIndex, bool inScope);
    bool HasInitialState(int playerIndex) const { return m_InitialStateSent.Test(uint32_t(playerIndex)); }
    void SetInitialState(int playerIndex, bool sent);
    void ClearInitialStates() { m_InitialStateSent.Resize(0, false); }

    std::vector<uint8_t>& LastSentState() { return m_LastSentState; }
    std::vector<uint8_t>& LastReceivedState() { return m_LastReceivedState; }
    bool GetInitialStateReceived() const { return m_InitialStateReceived; }
    void SetInitialStateReceived(bool received) { m_InitialStateReceived = received; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NetworkView)

private:
    // Outside play: an unassigned or clashing scene ID becomes the next free one.
    void CheckSceneViewID();

    NetworkViewID m_ViewID;
    PPtr<Component> m_Observed;
    NetKit::Address m_OwnerAddress;
    int m_Group = 0;
    int m_StateSynchronization = kSyncReliableDelta;
    std::vector<uint8_t> m_LastSentState;
    std::vector<uint8_t> m_LastReceivedState;
    BitVector m_InitialStateSent;
    BitVector m_Scope;
    bool m_InitialStateReceived = false;
};
