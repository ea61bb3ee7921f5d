// Calls by name on a view's scripts: the call bits carry the view ID and a mode; the server runs,
// relays, forwards and buffers them, and replays the buffer to players who join later.
#include <algorithm>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Platform/NetKit/SendOptions.h"
#include "Runtime/Network/NetworkCallInvocation.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkView.h"

namespace { namespace ORVEX_FILE_ID {

constexpr NetKit::Priority kHigh = NetKit::Priority::kHigh;
constexpr NetKit::Reliability kOrdered = NetKit::Reliability::kReliableOrdered;
// The low two bits of a mode choose who runs the call: 0 the server, 1 everyone but the caller, 2
// everyone, 3 one named player. The bit of value 4 stands beside them, so mode 6 is everyone (2)
// with buffering (4).
constexpr int kOnePlayer = 3;
constexpr int kBuffered = 4;

}}  // namespace ::ORVEX_FILE_ID

// An empty invoker puts InvokeCallOnGameObject back instead of clearing the member, which
// ScriptCall calls without testing it.
void NetworkManager::SetCallInvoker(CallInvoker invoker) {
    m_CallInvoker = invoker ? std::move(invoker) : CallInvoker(&InvokeCallOnGameObject);
}

// A name is registered with the peer once; a repeat returns before it gets there. Every name
// shares one handler, ReceiveCall, which learns the name from the call itself. The handler holds
// this manager's pointer, so the manager must outlive the registration.
void NetworkManager::RegisterRemoteCall(const std::string& name) {
    if (std::find(m_RemoteCallNames.begin(), m_RemoteCallNames.end(), name) != m_RemoteCallNames.end()) return;
    m_RemoteCallNames.push_back(name);
    m_Peer->RegisterRemoteCall(name.c_str(), [this](const NetKit::RemoteCallInfo& call) { ReceiveCall(call); });
}

// Packs a call and hands it to the network without running it here; running it on the caller's
// side is left to ScriptCall. False means that the call was refused, or that a client's send or a
// server's one-player send failed.
bool NetworkManager::SendCall(const std::string& name, NetworkView& view, int mode, int targetPlayer, const NetKit::BitStream& arguments) {
    // The kit carries no call without a name or with a longer one: a client's went nowhere in
    // silence, and a server's was buffered to fail at every join.
    if (name.empty() || name.size() > NetKit::kMaxRemoteCallName) {
        NET_ERROR("RPC call '%s' failed: a function name of 1 to %d characters is needed.", name.c_str(), int(NetKit::kMaxRemoteCallName));
        return false;
    }
    // A view without an ID is nobody's on the network: no peer would find it, and a server would
    // buffer the call to fail at every join.
    if (view.GetViewID().IsZero()) {
        NET_ERROR("RPC call '%s' failed: its network view has no view ID yet.", name.c_str());
        return false;
    }
    // ReceiveCall reads the fields in this same order: view ID, three mode bits, for a one-player
    // call a relay bit followed by a 32-bit player number if it is set, then the arguments. A
    // change here needs the same change there.
    NetKit::BitStream bits;
    WriteNetworkViewID(bits, view.GetViewID());
    bits.WriteField(uint64_t(mode & 7), 3);
    const bool toOne = (mode & 3) == ORVEX_FILE_ID::kOnePlayer;
    // A client asks the server to forward a one-player call, unless the player is the server
    // itself, which runs it; the server sends it straight.
    if (toOne && IsClient() && targetPlayer != GetPlayerIDOf(m_ServerAddress)) {
        bits.WriteBit(true);
        bits.WriteU32(uint32_t(targetPlayer));
    } else if (toOne) {
        // The clear bit is written too, because the reader takes one from every one-player call;
        // without it the first argument bit would be read as the relay bit.
        bits.WriteBit(false);
    }
    bits.WriteBits(arguments.GetData(), arguments.GetNumberOfBitsUsed());
    // Nor one larger than a message, behind the envelope of a player the proxy relays to.
    if (NetKit::RemoteCallBytes(name.size(), bits.GetNumberOfBitsUsed()) + NetworkMessages::kRelayHeaderBytes > NetKit::kMaxMessageBytes) {
        NET_ERROR("RPC call '%s' failed: it is larger than a message of the network carries (%u bytes).", name.c_str(),
                  unsigned(NetKit::kMaxMessageBytes));
        return false;
    }
    // Whatever the mode, a client sends to the server alone. The server reads the mode in
    // ReceiveCall and does the broadcasting, forwarding and buffering.
    if (IsClient()) {
        const uint64_t now = GetNetworkTime();
        return m_Peer->Call(name.c_str(), bits.GetData(), bits.GetNumberOfBitsUsed(), ORVEX_FILE_ID::kHigh, ORVEX_FILE_ID::kOrdered, 0,
                            m_ServerAddress, false, &now);
    }
    if (!IsServer()) return false;
    const uint64_t now = GetNetworkTime();
    // A forward that fails returns before the buffering below. A broadcast reports its failures
    // itself and does not change the result. Mode 0 sends nothing, since the server is already the
    // receiver.
    if (toOne) {
        if (!ForwardCall(name, bits, targetPlayer)) return false;
    } else if ((mode & 3) != 0) {
        BroadcastCall(name, bits, NetKit::Address::Unassigned(), &now, view.GetGroup());
    }
    // Buffering does not depend on anyone being connected: a server alone in mode 6 sends to
    // nobody, yet the call is kept for those who join.
    if ((mode & ORVEX_FILE_ID::kBuffered) != 0) {
        BufferCall(name, view.GetViewID(), m_PlayerID, view.GetGroup(), bits.GetData(), bits.GetNumberOfBitsUsed());
    }
    return true;
}

// Sends a call and, where the caller is among the receivers, runs it here too. The sending comes
// first, so calls that the script makes in turn go out after the one that caused them.
bool NetworkManager::ScriptCall(const std::string& name, NetworkView& view, int mode, int targetPlayer, const NetKit::BitStream& arguments) {
    const int receivers = mode & 3;
    const bool toSelf = receivers == ORVEX_FILE_ID::kOnePlayer && targetPlayer == m_PlayerID;
    // In mode 2 a client runs the call here and the server's relay leaves that client out, so it
    // runs once on each side. In mode 0 a client only sends, while a server runs it.
    const bool runHere = receivers == 2 || (receivers == 0 && IsServer()) || toSelf;
    // A call to oneself does not go through SendCall; it only needs a running session, as client
    // or server.
    const bool sent = toSelf ? IsServer() || IsClient() : SendCall(name, view, mode, targetPlayer, arguments);
    if (!sent || !runHere || view.GetGameObjectPtr() == nullptr) return sent;
    NetworkMessageInfo info;
    // Network time is in milliseconds and scripts get seconds: 2500 becomes 2.5.
    info.timestamp = double(GetNetworkTime()) / 1000.0;
    info.sender = m_PlayerID;
    info.viewID = view.GetViewID();
    // The arguments are const, so the invoker reads from a stream of its own that starts at their
    // first bit.
    NetKit::BitStream bits(arguments.GetData(), arguments.GetNumberOfBitsUsed(), true);
    m_CallInvoker(view.GetGameObject(), name, bits, info, view);
    return sent;
}

// Handles each registered call that arrives. A one-player call with its relay bit set is only
// forwarded; any other is checked against its view and group, relayed if this is the server, and
// then run.
void NetworkManager::ReceiveCall(const NetKit::RemoteCallInfo& call) {
    const std::string name = call.name != nullptr ? call.name : "";
    NetKit::BitStream bits(call.bits, call.bitCount, true);
    NetworkViewID viewID;
    uint64_t mode = 0;
    // These reads also move the stream past the header, so that it stands at the arguments, or at
    // the relay bit of a one-player call.
    if (!ReadNetworkViewID(bits, viewID) || !bits.ReadField(mode, 3)) {
        NET_ERROR("Malformed RPC '%s' from %s refused.", name.c_str(), call.sender.ToString().c_str());
        return;
    }
    NET_TRACE("Received RPC '%s'- mode %d - sender %s", name.c_str(), int(mode & 3), call.sender.ToString().c_str());
    if ((mode & 3) == ORVEX_FILE_ID::kOnePlayer) {
        bool relay = false;
        if (!bits.ReadBit(relay)) {
            NET_ERROR("Malformed RPC '%s' from %s refused.", name.c_str(), call.sender.ToString().c_str());
            return;
        }
        if (relay) {
            uint32_t target = 0;
            // Only a server forwards, so a set relay bit that reaches a client is refused before
            // the target is read.
            if (!IsServer() || !bits.ReadU32(target)) {
                NET_ERROR("Malformed RPC '%s' from %s refused.", name.c_str(), call.sender.ToString().c_str());
                return;
            }
            // The forwarded call reaches its player as the server's: only a player may have it sent.
            if (FindPlayer(call.sender) == nullptr) {
                NET_ERROR("Couldn't relay RPC call '%s' from %s, which is not a connected player", name.c_str(), call.sender.ToString().c_str());
                return;
            }
            // The call is rebuilt with a clear relay bit, so that the target runs it instead of
            // trying to forward it. The 32-bit player number is dropped, and the unread bits,
            // which are the arguments, follow unchanged.
            NetKit::BitStream forward;
            WriteNetworkViewID(forward, viewID);
            forward.WriteField(mode, 3);
            forward.WriteBit(false);
            forward.WriteUnread(bits);
            // The result can be dropped, as ForwardCall logs its own failures.
            ForwardCall(name, forward, int(target));
            return;
        }
    }
    // The view and group checks come before RelayCall, so a server neither broadcasts nor buffers
    // a call that it would not accept itself.
    NetworkView* view = FindView(viewID);
    if (view == nullptr) {
        NET_ERROR("Could't invoke RPC function '%s' because the networkView '%s' doesn't exist", name.c_str(), viewID.ToString().c_str());
        return;
    }
    if (!IsReceiveEnabled(call.sender, view->GetGroup())) {
        NET_LOG("RPC %s is ignored since the group of the network view is disabled.", name.c_str());
        return;
    }
    const int senderID = GetPlayerIDOf(call.sender);
    // Relaying before running keeps the order for the other players: whatever the script sends in
    // answer leaves after this call.
    RelayCall(name, int(mode), viewID, view->GetGroup(), call, senderID);
    NetworkMessageInfo info;
    // A timestamp of -1 tells the script that the call carried none.
    info.timestamp = call.hasTimestamp ? double(call.timestampMs) / 1000.0 : -1.0;
    info.sender = senderID;
    info.viewID = viewID;
    if (m_CallInvoker && view->GetGameObjectPtr() != nullptr) m_CallInvoker(view->GetGameObject(), name, bits, info, *view);
}

// The server's share of a client's call: pass it to the other players and keep it for later ones.
// On a client it does nothing but trace.
void NetworkManager::RelayCall(const std::string& name, int mode, const NetworkViewID& viewID, int group, const NetKit::RemoteCallInfo& call,
                               int senderID) {
    NET_TRACE("Relay RPC - name: %s - mode %d - sender %s", name.c_str(), mode & 3, call.sender.ToString().c_str());
    if (!IsServer()) return;
    // This stream spans the whole call again, header included, because the receivers parse the
    // view ID and mode themselves.
    NetKit::BitStream bits(call.bits, call.bitCount, true);
    const uint64_t* timestamp = call.hasTimestamp ? &call.timestampMs : nullptr;
    // The sender is left out because in mode 2 it has already run the call in ScriptCall, and in
    // mode 1 it must not run it.
    if ((mode & 3) == 1 || (mode & 3) == 2) BroadcastCall(name, bits, call.sender, timestamp, group);
    if ((mode & ORVEX_FILE_ID::kBuffered) == 0) return;
    // The limit is per sender and affects buffering alone; the broadcast above has already gone
    // out. With a limit of 10, a player holding 10 calls has the eleventh refused. The server's
    // own calls reach BufferCall from SendCall without this count.
    const auto held = std::count_if(m_CallBuffer.begin(), m_CallBuffer.end(), [&](const BufferedCall& each) { return each.sender == senderID; });
    if (held >= m_MaxClientBufferedCalls) {
        NET_ERROR("Player %d already has %d calls in the RPC buffer; '%s' was not buffered.", senderID, m_MaxClientBufferedCalls, name.c_str());
        return;
    }
    BufferCall(name, viewID, senderID, group, call.bits, call.bitCount);
}

void NetworkManager::BufferCall(const std::string& name, const NetworkViewID& viewID, int sender, int group, const uint8_t* bits,
                                uint32_t bitCount) {
    // The bits are copied, so the entry does not depend on the packet's memory. Bytes are rounded
    // up, 13 bits taking (13 + 7) / 8 = 2, and the exact bit count is kept for the replay.
    m_CallBuffer.push_back({name, viewID, sender, group, std::vector<uint8_t>(bits, bits + (bitCount + 7) / 8), bitCount});
    NET_LOG("Added RPC '%s' to buffer.", name.c_str());
}

void NetworkManager::BroadcastCall(const std::string& name, const NetKit::BitStream& bits, const NetKit::Address& excluded,
                                   const uint64_t* timestamp, int group) {
    // The loop runs over a copy of the players, so a change to the list during a send cannot
    // invalidate it.
    for (const Player& player : std::vector<Player>(m_Players)) {
        if (player.address == excluded || player.leaving || !IsSendEnabled(player.address, group)) continue;
        if (!CallPlayer(name, bits.GetData(), bits.GetNumberOfBitsUsed(), player.address, timestamp))
            NET_ERROR(player.proxied ? "Couldn't send RPC function '%s' through proxy\n" : "Couldn't send RPC function '%s'\n", name.c_str());
    }
}

// Sends to one player under the server's current time, not the time of the original call. SendCall
// relies on the result to report failure to its caller.
bool NetworkManager::ForwardCall(const std::string& name, const NetKit::BitStream& bits, int playerID) {
    const NetKit::Address address = GetPlayerAddress(playerID);
    if (!address.IsAssigned()) {
        NET_ERROR("Couldn't relay RPC call '%s' because the player %d is not connected", name.c_str(), playerID);
        return false;
    }
    if (IsProxied(address)) NET_TRACE("Server sending proxied relay specific target RPC '%s' to %s", name.c_str(), address.ToString().c_str());
    const uint64_t now = GetNetworkTime();
    if (!CallPlayer(name, bits.GetData(), bits.GetNumberOfBitsUsed(), address, &now)) {
        NET_ERROR("Couldn't relay RPC call '%s'", name.c_str());
        return false;
    }
    return true;
}

// Replays the calls in the order they were buffered, all stamped with the time of this replay. One
// that fails is logged and the rest still go out.
void NetworkManager::SendCallBuffer(const Player& player) {
    const uint64_t now = GetNetworkTime();
    for (const BufferedCall& call : m_CallBuffer)
        if (!CallPlayer(call.name, call.bits.data(), call.bitCount, player.address, &now))
            NET_ERROR(player.proxied ? "Couldn't send buffered RPCs to proxied client" : "Couldn't send buffered RPCs to client");
}

// On a client this only asks the server to remove the calls; otherwise it erases them from the
// local buffer. A zero view ID matches any view and player -1 any sender, but the group mask
// applies in every case.
void NetworkManager::RemoveBufferedCalls(int playerID, const NetworkViewID& viewID, uint32_t groupMask) {
    if (IsClient()) {
        NetKit::BitStream stream;
        NetworkMessages::WriteRemoveCalls(stream, {playerID, viewID, groupMask});
        if (m_Peer->Send(stream, ORVEX_FILE_ID::kHigh, ORVEX_FILE_ID::kOrdered, 0, m_ServerAddress, false))
            NET_LOG("Sent remove RPCs player command to server");
        else
            NET_ERROR("Failed to send remove RPCs command to network");
        return;
    }
    int removed = 0;
    std::erase_if(m_CallBuffer, [&](const BufferedCall& call) {
        // The range test must come first, as shifting a 32-bit mask by a negative count or by 32
        // or more is undefined. Group 3 matches a mask of 8, since 8 >> 3 is 1.
        const bool groupMatches = call.group >= 0 && call.group < 32 && (groupMask >> call.group & 1u) != 0;
        if (!groupMatches || !(viewID.IsZero() || viewID == call.viewID) || !(playerID == -1 || playerID == call.sender)) return false;
        NET_LOG("RPC %s with %s, player ID %d and group %d, removed from RPC buffer.", call.name.c_str(), call.viewID.ToString().c_str(),
                call.sender, call.group);
        ++removed;
        return true;
    });
    NET_LOG("%d RPC function were removed with RemoveRPC", removed);
}

void NetworkManager::ReceiveRemoveCalls(const NetKit::Packet& packet) {
    NetworkMessages::RemoveCallsMessage message;
    const int senderID = GetPlayerIDOf(packet.sender);
    // The role is tested first because on a client RemoveBufferedCalls would send a request of its
    // own. A negative sender must stop here too, since -1 would mean every player below.
    if (!IsServer() || senderID < 0 || !NetworkMessages::ReadRemoveCalls(packet.Data(), packet.Length(), message)) {
        NET_ERROR("Remove-calls request from %s refused.", packet.sender.ToString().c_str());
        return;
    }
    // A client may clear only the calls it sent: naming every player clears its own, naming another
    // clears nothing, not its own in that player's place.
    if (message.playerID != -1 && message.playerID != senderID) {
        NET_ERROR("Remove-calls request from %s for the calls of player %d, which are not its own, refused.", packet.sender.ToString().c_str(),
                  message.playerID);
        return;
    }
    // The sender's own number is passed, not the message's: a request for -1 from player 4 clears
    // the calls of player 4 only.
    RemoveBufferedCalls(senderID, message.viewID, message.groupMask);
}
