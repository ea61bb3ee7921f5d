// Sending and applying the state of a view's observed component: the full state first (128),
// then updates (127), delta-compressed against the last state sent in reliable mode.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/IAnimationStateNetworkProvider.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkScriptState.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/StatePacker.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kPositionDelta = 0.00001f;
constexpr float kRotationDelta = 0.0001f;
constexpr float kAnimationDelta = 0.01f;

// No count travels: both sides hold the same states.
void SerializeAnimation(StatePacker& packer, IAnimationStateNetworkProvider& provider, Component& animation) {
    const int count = provider.GetStateCount(animation);
    std::vector<AnimationStateNetworkRecord> records(size_t(std::max(count, 0)));
    if (!packer.IsReading()) provider.WriteStates(animation, records.data(), count);
    for (AnimationStateNetworkRecord& record : records) {
        bool enabled = record.enabled != 0;
        packer.Serialize(enabled);
        record.enabled = enabled ? 1 : 0;
        packer.Serialize(record.weight, kAnimationDelta);
        packer.Serialize(record.time, kAnimationDelta);
    }
    if (packer.IsReading()) provider.ReadStates(animation, records.data(), count);
}

void SerializeBody(StatePacker& packer, BodyState& state) {
    packer.Serialize(state.position, kPositionDelta);
    packer.Serialize(state.rotation, kRotationDelta);
    packer.Serialize(state.velocity, kPositionDelta);
    packer.Serialize(state.angularVelocity, kPositionDelta);
}

bool IsFinite(const BodyState& state) {
    return ::IsFinite(state.position) && NetworkMessages::IsFinite(state.rotation) && ::IsFinite(state.velocity) &&
           ::IsFinite(state.angularVelocity);
}

}}  // namespace ::ORVEX_FILE_ID

bool NetworkManager::SerializeObserved(NetworkView& view, StatePacker& packer, const NetworkMessageInfo& info) {
    Component* observed = view.GetObserved();
    if (observed == nullptr) {
        if (packer.IsReading())
            NET_REPORT_LOG("Receiving state for an object whose network view exists but the observed object no longer exists");
        return false;
    }
    const int classID = observed->GetClassID();
    IPhysics* physics = GetPhysicsModule();
    if (classID == kClassRigidbody && physics != nullptr) {
        BodyState state;
        physics->GetBodyState(*observed, state);
        ORVEX_FILE_ID::SerializeBody(packer, state);
        if (!packer.IsReading()) return true;
        // A peer's value that is no number would reach the body and every body it touches.
        if (!ORVEX_FILE_ID::IsFinite(state)) {
            ErrorStringObject("Rigidbody state sync refused: a position, rotation or velocity received is not a finite number.",
                              view.GetInstanceID());
            return true;
        }
        state.rotation = NormalizeSafe(state.rotation);
        physics->SetBodyState(*observed, state);
        return true;
    }
    if (classID == kClassTransform) {
        auto& transform = static_cast<Transform&>(*observed);
        Vector3f position = transform.GetLocalPosition();
        Quaternionf rotation = transform.GetLocalRotation();
        Vector3f scale = transform.GetLocalScale();
        packer.Serialize(position, ORVEX_FILE_ID::kPositionDelta);
        packer.Serialize(rotation, ORVEX_FILE_ID::kRotationDelta);
        packer.Serialize(scale, ORVEX_FILE_ID::kPositionDelta);
        if (!packer.IsReading()) return true;
        // A peer's value that is no number would reach the children, the renderers and physics.
        if (!IsFinite(position) || !IsFinite(scale) || !NetworkMessages::IsFinite(rotation)) {
            ErrorStringObject("Transform state sync refused: a position, rotation or scale received is not a finite number.",
                              view.GetInstanceID());
            return true;
        }
        transform.SetLocalTRS(position, NormalizeSafe(rotation), scale);
        return true;
    }
    if (classID == kClassAnimation) {
        // Without the animation module nothing of the animation travels.
        if (IAnimationStateNetworkProvider* provider = GetAnimationStateNetworkProvider())
            ORVEX_FILE_ID::SerializeAnimation(packer, *provider, *observed);
        return true;
    }
    if (classID == kClassMonoBehaviour) {
        SerializeScriptState(static_cast<MonoBehaviour&>(*observed), packer, info);
        return true;
    }
    if (packer.IsReading())
        ErrorStringObject("Network View synchronization error. Received packet but the observed class is not supported as a "
                          "synchronization type",
                          view.GetInstanceID());
    else
        ErrorStringObject(FormatString("Network View synchronization of  %s is not supported. Pack the state manually from a script.",
                                       Object::GetClassName(observed).c_str()),
                          view.GetInstanceID());
    return false;
}

std::optional<bool> NetworkManager::PackState(NetworkView& view, NetKit::BitStream& stream, std::vector<uint8_t>* newState, const uint8_t* previous,
                               int previousSize, uint8_t number) {
    stream.Reset();
    stream.WriteU8(NetKit::kMessageTimestamp);
    stream.WriteU64(GetNetworkTime());
    stream.WriteU8(number);
    WriteNetworkViewID(stream, view.GetViewID());
    StatePacker packer = newState != nullptr ? StatePacker(stream, newState, previous, previousSize, false) : StatePacker(stream, false);
    NetworkMessageInfo info;
    info.viewID = view.GetViewID();
    const uint32_t headerBits = stream.GetNumberOfBitsUsed();
    if (!SerializeObserved(view, packer, info)) return std::nullopt;
    // A script with nothing to write yet packs no state at all, not one of zeros.
    if (stream.GetNumberOfBitsUsed() == headerBits) return std::nullopt;
    return packer.HasChanged();
}

bool NetworkManager::SendsState(const NetworkView& view) {
    return view.IsAddedToManager() && view.GetStateSynchronization() != NetworkView::kSyncOff && !view.GetViewID().IsZero();
}

void NetworkManager::SendViewState(NetworkView& view, const NetKit::Address& target, bool broadcast) {
    // By address: the scripts that write the state may end the session, which lets every player go.
    std::vector<NetKit::Address> updates, initials;
    for (const Player& player : m_Players) {
        const bool addressed = broadcast ? player.address != target : player.address == target;
        const int group = view.GetGroup();
        const bool groupOn = group >= 0 && group < 32 && (player.sendGroups >> group & 1u) != 0;
        if (!IsClient() && !(addressed && groupOn)) continue;
        if (!view.CheckScope(player.playerIndex)) continue;
        (view.HasInitialState(player.playerIndex) ? updates : initials).push_back(player.address);
    }
    const bool delta = view.GetStateSynchronization() == NetworkView::kSyncReliableDelta;
    const NetKit::Reliability reliability = delta ? NetKit::Reliability::kReliableOrdered : NetKit::Reliability::kUnreliableSequenced;
    NetKit::BitStream stream;
    // The scripts that write the state may destroy the view: nothing of it is sent then.
    const ObjectDestroyWatch self(view);
    if (!updates.empty()) {
        std::vector<uint8_t> newState;
        newState.reserve(view.LastSentState().size());
        const std::vector<uint8_t>& last = view.LastSentState();
        const bool changed =
            PackState(view, stream, delta ? &newState : nullptr, last.data(), int(last.size()), NetworkMessages::kStateUpdate).value_or(false);
        if (self.Gone()) return;
        if (changed) {
            for (const NetKit::Address& address : updates)
                if (const Player* player = FindPlayer(address)) SendStateToPlayer(stream, reliability, *player, false, view.GetInstanceID());
            NET_TRACE("Sending generic state update, broadcast %s, view ID '%s'\n", broadcast ? "on" : "off",
                      view.GetViewID().ToString().c_str());
            // Emptied by a whole state, as a receiver empties its own: back in delta mode both
            // ends pack against the same state.
            view.LastSentState() = std::move(newState);
        }
    }
    // Switched off while its script wrote the update: a joining player gets no first state of it,
    // and the script is not asked to write one.
    if (!updates.empty() && !SendsState(view)) return;
    if (!initials.empty()) {
        std::vector<uint8_t> newState;
        const std::optional<bool> packed = PackState(view, stream, delta ? &newState : nullptr, nullptr, 0, NetworkMessages::kInitialState);
        if (self.Gone()) return;
        // A state with nothing of the observed in it is read as all zeros, and would become the state
        // the players holding one are sent updates against: the players get their first state once
        // the observed packs.
        if (!packed) return;
        for (const NetKit::Address& address : initials)
            if (const Player* player = FindPlayer(address)) {
                view.SetInitialState(player->playerIndex, true);
                SendStateToPlayer(stream, NetKit::Reliability::kReliableOrdered, *player, true, view.GetInstanceID());
            }
        NET_TRACE("Sending generic initial state update, broadcast %s, view ID '%s'\n", broadcast ? "on" : "off",
                  view.GetViewID().ToString().c_str());
        view.LastSentState() = std::move(newState);
    }
}

void NetworkManager::SendStateToPlayer(const NetKit::BitStream& stream, NetKit::Reliability reliability, const Player& player, bool initial,
                                       int instanceID) {
    if (player.proxied)
        NET_TRACE(initial ? "Sending initial state relay message through proxy, destination is %s"
                          : "Sending state update relay message through proxy, destination is %s",
                  player.address.ToString().c_str());
    if (SendStateTo(stream, reliability, player.address)) return;
    const char* text = initial ? (player.proxied ? "Failed to send relayed initial update" : "Failed to send initial update")
                               : (player.proxied ? "Failed to send relayed state update" : "Failed to send state update");
    ReportSendFailure(initial ? m_InitialSendFailures : m_StateSendFailures, text, instanceID);
}

void NetworkManager::ReportSendFailure(NetKit::LogThrottle& throttle, const char* text, int instanceID) {
    const uint64_t count = throttle.Note(m_Peer->GetTime());
    if (count == 1)
        ErrorStringObject(text, instanceID);
    else if (count > 1)
        ErrorStringObject(FormatString("%s (%llu times since the last report)", text, (unsigned long long)count), instanceID);
}

void NetworkManager::ReceiveState(const NetKit::Packet& packet) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint8_t number = 0;
    NetworkMessageInfo info;
    if (!NetworkMessages::ReadMessageNumber(stream, number, &info.timestamp)) return;
    NetworkViewID viewID;
    if (!ReadNetworkViewID(stream, viewID)) {
        NET_ERROR("Malformed state update from %s refused.", packet.sender.ToString().c_str());
        return;
    }
    NetworkView* view = FindView(viewID);
    if (view == nullptr) {
        NET_ERROR("Received state update for view id' %s' but the NetworkView doesn't exist", viewID.ToString().c_str());
        return;
    }
    if (!IsReceiveEnabled(packet.sender, view->GetGroup())) {
        NET_LOG("Received state update for view '%s' and ignored it because the channel %d is disabled.\n", viewID.ToString().c_str(),
                view->GetGroup());
        return;
    }
    if (IsClient()) {
        if (view->HasOwnerAddress()) {
            NET_ERROR("State update for an object this players owns has been received. Packet was ignored.");
            return;
        }
        if (packet.sender != m_ServerAddress) {
            NET_ERROR("State update was received from someone else than the server. Packet was ignored. Sender was %s",
                      packet.sender.ToString().c_str());
            return;
        }
    } else if (IsServer() && view->GetOwnerAddress() != packet.sender) {
        // Only a view's owner may move it.
        NET_ERROR("State update for view '%s' from %s, which does not own it, was ignored.", viewID.ToString().c_str(),
                  packet.sender.ToString().c_str());
        return;
    }
    info.sender = GetPlayerIDOf(packet.sender);
    info.viewID = viewID;
    ApplyState(*view, stream, info, number);
}

void NetworkManager::ApplyState(NetworkView& view, NetKit::BitStream& stream, const NetworkMessageInfo& info, uint8_t number) {
    const bool delta = view.GetStateSynchronization() == NetworkView::kSyncReliableDelta;
    const bool initial = number == NetworkMessages::kInitialState;
    if (initial) {
        view.SetInitialStateReceived(true);
    } else if (delta && !view.GetInitialStateReceived()) {
        NET_ERROR("Received state update for view ID %s but no initial state has ever been sent. Ignoring message.\n",
                  view.GetViewID().ToString().c_str());
        return;
    }
    std::vector<uint8_t> newState;
    newState.reserve(view.LastReceivedState().size());
    // A whole state is packed against none.
    const std::vector<uint8_t>& last = view.LastReceivedState();
    const int lastSize = initial ? 0 : int(last.size());
    StatePacker packer = delta ? StatePacker(stream, &newState, last.data(), lastSize, true) : StatePacker(stream, true);
    // The script that reads the state may destroy the view: nothing is kept of it then.
    const ObjectDestroyWatch self(view);
    const uint32_t start = stream.GetReadOffset();
    SerializeObserved(view, packer, info);
    if (self.Gone()) return;
    // Nothing was read (the observed script's object is switched off): the state held stays the one
    // the next updates are read against. Emptied, every value they leave unchanged would read 0.
    if (stream.GetReadOffset() == start) return;
    NET_TRACE("Received state update for view ID %s\n", view.GetViewID().ToString().c_str());
    view.LastReceivedState() = std::move(newState);
}
