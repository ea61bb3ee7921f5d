// The internal calls that hand out view-ID batches and destroy views on every peer, and their registration.
#include <algorithm>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkView.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kRequestBatch = "__RPCRequestViewIDBatch";
constexpr const char* kReceiveBatch = "__RPCReceiveViewIDBatch";
constexpr const char* kDestroy = "__RPCNetworkDestroy";
constexpr NetKit::Priority kHigh = NetKit::Priority::kHigh;
constexpr NetKit::Reliability kOrdered = NetKit::Reliability::kReliableOrdered;

}}  // namespace ::ORVEX_FILE_ID

void NetworkManager::RegisterInternalCalls() {
    m_Peer->RegisterRemoteCall(ORVEX_FILE_ID::kRequestBatch, [this](const NetKit::RemoteCallInfo& call) { ReceiveBatchRequest(call); });
    m_Peer->RegisterRemoteCall(ORVEX_FILE_ID::kReceiveBatch, [this](const NetKit::RemoteCallInfo& call) { ReceiveBatch(call); });
    m_Peer->RegisterRemoteCall(ORVEX_FILE_ID::kDestroy, [this](const NetKit::RemoteCallInfo& call) { ReceiveDestroy(call); });
    m_Peer->RegisterRemoteCall(kInstantiateCall, [this](const NetKit::RemoteCallInfo& call) { ReceiveInstantiate(call); });
}

NetworkViewID NetworkManager::AllocateViewID() {
    // The server cuts batches for itself as it needs them.
    if (IsServer() && m_Allocator.GetAvailableCount() < m_Allocator.GetMinimumAvailable())
        m_Allocator.AddAvailableBatch(m_Allocator.AllocateBatch(m_PlayerID));
    const NetworkViewID viewID = m_Allocator.TakeViewID();
    if (IsClient() && m_Allocator.GetRequestsInFlight() == 0 && m_Allocator.GetAvailableCount() < m_Allocator.GetMinimumAvailable()) {
        if (m_Peer->Call(ORVEX_FILE_ID::kRequestBatch, nullptr, 0, ORVEX_FILE_ID::kHigh, ORVEX_FILE_ID::kOrdered, 0, m_ServerAddress, false,
                         nullptr))
            m_Allocator.AddRequest();
    }
    if (viewID.IsZero()) NET_ERROR("No view IDs are left: more are being requested from the server.");
    return viewID;
}

void NetworkManager::ReceiveBatchRequest(const NetKit::RemoteCallInfo& call) {
    const int playerID = GetPlayerIDOf(call.sender);
    if (!IsServer() || playerID < 0) {
        NET_ERROR("Failed to send RPC batch to because he is not in the player list!");
        return;
    }
    // A client takes new IDs for every clone all session long: it may hold its share of the IDs the
    // wire can carry, and no more, so that it leaves the others theirs.
    const uint32_t batchSize = m_Allocator.GetBatchSize();
    const int share = int(NetworkMessages::BatchesThatFitViewIDs(batchSize) / (uint32_t(std::max(m_MaxConnections, 0)) + 1u));
    const int cap = std::min(m_MaxClientBatches, share);
    if (m_Allocator.CountBatchesOf(playerID) >= cap || !NetworkMessages::BatchFitsViewIDs(m_Allocator.GetBatchCount(), batchSize)) {
        NET_ERROR("Player %d already holds %d view-ID batches; the request was refused.", playerID, m_Allocator.CountBatchesOf(playerID));
        return;
    }
    const uint32_t batch = m_Allocator.AllocateBatch(playerID);
    NetKit::BitStream bits;
    bits.WriteU32(batch);
    if (CallPlayer(ORVEX_FILE_ID::kReceiveBatch, bits.GetData(), bits.GetNumberOfBitsUsed(), call.sender, nullptr))
        NET_TRACE("Sent batch %d of size %d to %d\n", int(batch), int(m_Allocator.GetBatchSize()), playerID);
    else
        NET_ERROR("Failed to send RPC batch to client!");
}

void NetworkManager::ReceiveBatch(const NetKit::RemoteCallInfo& call) {
    NetKit::BitStream bits(call.bits, call.bitCount, true);
    uint32_t batch = 0;
    // Only the server hands out batches, and only a batch whose IDs fit the encodable range.
    if (!bits.ReadU32(batch) || !IsClient() || call.sender != m_ServerAddress ||
        !NetworkMessages::BatchFitsViewIDs(batch, m_Allocator.GetBatchSize())) {
        NET_ERROR("Failed receiving RPC batch index");
        return;
    }
    m_Allocator.FeedBatch(batch);
    m_Allocator.AnswerRequest();
}

void NetworkManager::NetworkDestroy(NetworkView& view) {
    // The server refuses a client's destroy of a view it does not own: gone here alone, the view
    // would live on everywhere else and its state would keep arriving for nothing.
    if (IsClient() && view.GetOwnerAddress() != GetOwnAddress()) {
        NET_ERROR("Network.Destroy of view '%s' refused: a client may destroy only the views it owns.", view.GetViewID().ToString().c_str());
        return;
    }
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, view.GetViewID());
    if (IsClient()) {
        m_Peer->Call(ORVEX_FILE_ID::kDestroy, bits.GetData(), bits.GetNumberOfBitsUsed(), ORVEX_FILE_ID::kHigh, ORVEX_FILE_ID::kOrdered, 0,
                     m_ServerAddress, false, nullptr);
    } else if (IsServer()) {
        BroadcastCall(ORVEX_FILE_ID::kDestroy, bits, NetKit::Address::Unassigned(), nullptr, view.GetGroup());
    }
    DestroyObjectHighLevel(view.GetGameObjectPtr());
}

void NetworkManager::ReceiveDestroy(const NetKit::RemoteCallInfo& call) {
    NetKit::BitStream bits(call.bits, call.bitCount, true);
    NetworkViewID viewID;
    if (!ReadNetworkViewID(bits, viewID)) {
        NET_ERROR("Malformed network destroy from %s refused.", call.sender.ToString().c_str());
        return;
    }
    NET_TRACE("Network destroying view ID '%s'", viewID.ToString().c_str());
    NetworkView* view = FindViewToDestroy(viewID);
    if (view == nullptr) {
        NET_ERROR("Couldn't perform remote Network.Destroy because the network view '%s' could not be located.", viewID.ToString().c_str());
        // Whose view it is cannot be checked here: passed on, the destroy could take any player's.
        return;
    }
    // A client may destroy only its own views; a client takes destroys only from its server; out of
    // a session nobody may destroy anything.
    const bool allowed = IsServer() ? view->GetOwnerAddress() == call.sender : IsClient() && call.sender == m_ServerAddress;
    if (!allowed) {
        NET_ERROR("Network destroy of view '%s' from %s, which does not own it, was refused.", viewID.ToString().c_str(),
                  call.sender.ToString().c_str());
        return;
    }
    const int group = view->GetGroup();
    DestroyObjectHighLevel(view->GetGameObjectPtr());
    if (IsServer()) BroadcastCall(ORVEX_FILE_ID::kDestroy, NetKit::BitStream(call.bits, call.bitCount, true), call.sender, nullptr, group);
}
