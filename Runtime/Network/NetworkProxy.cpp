// The proxy server relays for clients that cannot reach a server: the server asks it for a relay
// port, takes its clients' messages wrapped with their addresses and wraps whatever goes to them;
// a client talks to the proxy as if it were the server. The proxy's messages are taken only from
// the proxy's own address while the proxy is in use: anyone else could claim to relay for any client.
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/Handshake.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/MessageStamp.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkSettings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kProxyHandshakeVersion = 1;

void SendEvent(MessageIdentifier& message, int value) {
    MessageData data = MessageData::Int(value);
    SendMessageToEveryone(message, data);
}

}}  // namespace ::ORVEX_FILE_ID

bool NetworkManager::ResolveProxyAddress() {
    if (m_ProxyAddress.ip != NetKit::Address().ip) return true;
    NetKit::Address resolved;
    const std::string& host = GetNetworkSettings().proxyServerHost;
    if (host.empty() || !NetKit::ResolveHostName(host.c_str(), m_ProxyAddress.port, resolved)) {
        NET_ERROR("Cannot resolve proxy address, make sure you are connected to the internet before connecting to a server.");
        return false;
    }
    m_ProxyAddress = resolved;
    return true;
}

// The address is resolved before its text is taken: an unset one reads as the broadcast address.
bool NetworkManager::ConnectToProxy() {
    if (!ResolveProxyAddress()) return false;
    const std::string proxy = m_ProxyAddress.ToString(false);
    return m_Peer->Connect(proxy.c_str(), m_ProxyAddress.port, m_ProxyPassword.c_str(), int(m_ProxyPassword.size()));
}

bool NetworkManager::IsProxied(const NetKit::Address& address) const {
    const Player* player = IsServer() ? FindPlayer(address) : nullptr;
    return player != nullptr && player->proxied;
}

bool NetworkManager::RelaysFor(const NetKit::Address& relay, const NetKit::Address& client) const {
    const Player* player = IsServer() ? FindPlayer(client) : nullptr;
    return player != nullptr && player->proxied && player->relay == relay;
}

void NetworkManager::ProxiedClientLeft(const NetKit::Address& client) {
    const Player* player = FindPlayer(client);
    if (player == nullptr) return;
    NET_LOG("A proxied client has disconnected from this server. Player ID %d, IP %s", player->playerID, client.ToString().c_str());
    DropPlayer(player->playerID);
}

bool NetworkManager::ProxiedJoinAllowed(const std::string& password) const {
    const std::string expected = m_Peer->GetIncomingPassword();
    // The kit's own comparison: keyed hashes compared in constant time.
    return expected.empty() || NetKit::ProofsMatch(NetKit::PasswordProof(password, 0, 0, 0), NetKit::PasswordProof(expected, 0, 0, 0));
}

void NetworkManager::RefuseProxiedJoin(const NetKit::Address& client, uint8_t outcome) {
    const char* reason = outcome == NetKit::kMessageWrongPassword ? "wrong password" : "no free connections";
    NET_LOG("Refused the proxied join of %s: %s", client.ToString().c_str(), reason);
    NetKit::BitStream refusal;
    NetworkMessages::WriteRelayEnvelope(refusal, client);
    refusal.WriteU8(outcome);
    if (!m_Peer->Send(refusal, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, m_ProxyAddress, false))
        NET_ERROR("Failed to send the refusal to proxied client %s", client.ToString().c_str());
}

// The relay's kit takes a stamp at a message's head into the relay's clock, and the far end's kit
// takes it from there into its own; what the relay passes on behind an envelope or a marker is
// written in the relay's clock here.
void NetworkManager::WriteForRelay(NetKit::BitStream& out, const uint8_t* message, size_t length, const NetKit::Address& relay) const {
    std::vector<uint8_t> bytes(message, message + length);
    NetKit::ShiftMessageStamp(bytes.data(), bytes.size(), m_Peer->GetClockOffset(relay));
    out.WriteBytes(bytes.data(), bytes.size());
}

bool NetworkManager::SendToPlayer(const NetKit::BitStream& stream, NetKit::Priority priority, NetKit::Reliability reliability,
                                  const NetKit::Address& address) {
    if (!IsProxied(address)) return m_Peer->Send(stream, priority, reliability, 0, address, false);
    const NetKit::Address& relay = FindPlayer(address)->relay;
    NetKit::BitStream wrapped;
    NetworkMessages::WriteRelayEnvelope(wrapped, address);
    WriteForRelay(wrapped, stream.GetData(), stream.GetNumberOfBytesUsed(), relay);
    return m_Peer->Send(wrapped, priority, reliability, 0, relay, false);
}

bool NetworkManager::SendStateTo(const NetKit::BitStream& stream, NetKit::Reliability reliability, const NetKit::Address& address) {
    if (!IsClient() || !m_ServerThroughProxy) return SendToPlayer(stream, NetKit::Priority::kHigh, reliability, address);
    NetKit::BitStream marked;
    marked.WriteU8(NetworkMessages::kProxyStateMarker);
    WriteForRelay(marked, stream.GetData(), stream.GetNumberOfBytesUsed(), address);
    return m_Peer->Send(marked, NetKit::Priority::kHigh, reliability, 0, address, false);
}

bool NetworkManager::CallPlayer(const std::string& name, const uint8_t* bits, uint32_t bitCount, const NetKit::Address& address,
                                const uint64_t* timestamp) {
    if (!IsProxied(address))
        return m_Peer->Call(name.c_str(), bits, bitCount, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, address, false,
                            timestamp);
    const std::vector<uint8_t> call = NetKit::WriteRemoteCall(name, bits, bitCount, timestamp);
    if (call.empty()) return false;
    const NetKit::Address& relay = FindPlayer(address)->relay;
    NetKit::BitStream wrapped;
    NetworkMessages::WriteRelayEnvelope(wrapped, address);
    WriteForRelay(wrapped, call.data(), call.size(), relay);
    return m_Peer->Send(wrapped, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, relay, false);
}

void NetworkManager::ProxyAccepted(const NetKit::Packet& packet) {
    if (!m_UseProxy) {
        NET_ERROR("Connected to proxy server but proxy support not enabled.");
        return;
    }
    NetKit::BitStream init;
    init.WriteU8(NetworkMessages::kProxyInit);
    init.WriteU32(ORVEX_FILE_ID::kProxyHandshakeVersion);
    if (!m_Peer->Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, packet.sender, false))
        NET_ERROR("Failed to send server init to proxy server.");
    else
        NET_LOG("Sending init req. to proxy server at %s", packet.sender.ToString().c_str());
}

// The relay handshake and the relayed messages are a server's: a client that took them would
// drop its server's record as a proxied player or tell its scripts a server had started.
bool NetworkManager::FromProxyToServer(const NetKit::Packet& packet) const {
    if (IsServer()) return true;
    NET_ERROR("Proxy message %d from %s refused: only a server takes the proxy's relay messages.",
              int(NetworkMessages::MessageNumber(packet.Data(), packet.Length())), packet.sender.ToString().c_str());
    return false;
}

void NetworkManager::ReceiveProxyInit(const NetKit::Packet& packet) {
    if (!FromProxyToServer(packet)) return;
    if (!m_UseProxy || packet.sender != m_ProxyAddress) {
        NET_ERROR("Ignored a proxy message from %s, which is not the proxy in use", packet.sender.ToString().c_str());
        return;
    }
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint8_t number = 0;
    uint32_t version = 0;
    uint16_t port = 0;
    if (!NetworkMessages::ReadMessageNumber(stream, number) || !stream.ReadU32(version) || !stream.ReadU16(port)) {
        NET_ERROR("Malformed proxy handshake reply from %s", packet.sender.ToString().c_str());
        return;
    }
    NET_TRACE("Proxy version %d", int(version));
    if (port == 0) {
        NET_TRACE("Failed to initialize relay service from proxy server. No available ports reported.");
        ORVEX_FILE_ID::SendEvent(kMsgOnServerInitialized, -1);
        return;
    }
    m_RelayPort = port;
    NET_TRACE("Successfully initialized relay service from proxy server. Using port %u.", unsigned(port));
    ORVEX_FILE_ID::SendEvent(kMsgOnServerInitialized, -2);
}

// A player proxied here is still relayed by the proxy it joined through after a script turns the
// proxy off or points it elsewhere; only a join needs the proxy in use.
void NetworkManager::ReceiveRelayed(const NetKit::Packet& packet) {
    if (!FromProxyToServer(packet)) return;
    NetKit::BitStream stream(packet.Data(), packet.Length());
    NetKit::Packet inner;
    const bool read = stream.SkipBits(8) && stream.ReadAddress(inner.sender) && packet.Length() > NetworkMessages::kRelayHeaderBytes;
    const bool fromProxyInUse = m_UseProxy && packet.sender == m_ProxyAddress;
    if (!fromProxyInUse && !(read && RelaysFor(packet.sender, inner.sender))) {
        NET_ERROR("Ignored a relayed message from %s, which is not the proxy in use", packet.sender.ToString().c_str());
        return;
    }
    if (!read) {
        NET_ERROR("Malformed relayed message from %s", packet.sender.ToString().c_str());
        return;
    }
    inner.data.assign(packet.data.begin() + NetworkMessages::kRelayHeaderBytes, packet.data.end());
    // Stamped in the relay's clock (see WriteForRelay): read in ours.
    NetKit::ShiftMessageStamp(inner.data.data(), inner.data.size(), -m_Peer->GetClockOffset(packet.sender));
    const uint8_t number = NetworkMessages::MessageNumber(inner.Data(), inner.Length());
    if (number == NetworkMessages::kJoinRequest && !fromProxyInUse) {
        NET_ERROR("Ignored a relayed join from %s, which is not the proxy in use", packet.sender.ToString().c_str());
        return;
    }
    // A proxy speaks only for the clients it relays for: naming a direct player, or one another proxy
    // relays for, it could drop that player or clear its buffered calls.
    if (FindPlayer(inner.sender) != nullptr && !RelaysFor(packet.sender, inner.sender)) {
        NET_ERROR("Ignored a relayed message from %s for player %s, which it does not relay for", packet.sender.ToString().c_str(),
                  inner.sender.ToString().c_str());
        return;
    }
    switch (number) {
        case NetKit::kMessageRemoteCall: {
            const std::string error = m_Peer->HandleRemoteCall(inner.Data(), inner.Length(), inner.sender);
            if (!error.empty()) NET_ERROR("Error receiving proxy RPC: %s", error.c_str());
            break;
        }
        case NetKit::kMessageDisconnection: ProxiedClientLeft(inner.sender); break;
        case NetworkMessages::kStateUpdate:
        case NetworkMessages::kInitialState:
            NET_TRACE("State update from client %s, through proxy", inner.sender.ToString().c_str());
            ReceiveState(inner);
            break;
        // A proxied client's Network.RemoveRPCs, as a direct client's.
        case NetworkMessages::kRemoveCalls: ReceiveRemoveCalls(inner); break;
        case NetworkMessages::kJoinRequest: {
            uint32_t version = 0;
            NetworkMessages::ReadJoinRequest(inner.Data(), inner.Length(), version);
            NET_TRACE("Proxy version %d", int(version));
            inner.senderId = packet.senderId;
            JoinRequest(inner, &inner.sender);
            break;
        }
        default: NET_ERROR("Unhandled relayed message %d from %s", int(number), packet.sender.ToString().c_str());
    }
}
