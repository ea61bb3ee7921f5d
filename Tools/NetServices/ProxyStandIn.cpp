#include "Tools/NetServices/ProxyStandIn.h"

#include <algorithm>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"

namespace NetServices {

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kProxiedJoinRequest = 132;
constexpr uint8_t kStateMarker = 133;
constexpr uint8_t kRelayEnvelope = 134;
constexpr uint8_t kRelayed = 135;
constexpr uint8_t kHandshake = 136;
constexpr uint8_t kJoinRequest = 131;
constexpr uint32_t kProtocolVersion = 1;
// The envelope's number and the client's address.
constexpr size_t kEnvelopeBytes = 7;

// The server named by a proxied join request and the password for it; the NAT flag that follows
// is read only to know the request whole.
bool ReadJoin(const NetKit::Packet& packet, NetKit::Address& server, std::string& password) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint32_t version = 0;
    bool hasPassword = false;
    bool useNat = false;
    if (!stream.SkipBits(8) || !stream.ReadU32(version) || !stream.ReadAddress(server) || !stream.ReadBool(hasPassword)) return false;
    if (hasPassword) {
        uint32_t length = 0;
        if (!stream.ReadU32(length) || length > stream.GetNumberOfUnreadBits() / 8) return false;
        password.resize(length);
        if (!stream.ReadBytes(password.data(), length)) return false;
    }
    return stream.ReadBool(useNat) && stream.ReadU32(version);
}

bool IsRelayable(uint8_t number) { return number == NetKit::kMessageRemoteCall || number >= NetKit::kFirstUserMessage; }

}}  // namespace ::ORVEX_FILE_ID

ProxyStandIn::ProxyStandIn(NetKit::PeerSettings settings) : m_Peer(std::move(settings)) {}

bool ProxyStandIn::Start(uint16_t port, const char* bindHost, int maxConnections) {
    if (!m_Peer.Startup(maxConnections, port, 10, bindHost)) return false;
    m_Peer.SetMaximumIncomingConnections(maxConnections);
    return true;
}

void ProxyStandIn::Serve() {
    ExpireWaitingJoins();
    // Calls are passed on as they came, never run here.
    while (NetKit::PacketPtr packet = m_Peer.ReceiveLeavingCalls())
        if (!packet->data.empty()) Handle(*packet);
}

void ProxyStandIn::Send(const NetKit::BitStream& stream, const NetKit::Address& to) {
    m_Peer.Send(stream, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to, false);
}

const ProxyStandIn::Client* ProxyStandIn::FindClient(const NetKit::Address& address) const {
    const auto found = std::find_if(m_Clients.begin(), m_Clients.end(), [&](const Client& each) { return each.address == address; });
    return found != m_Clients.end() ? &*found : nullptr;
}

bool ProxyStandIn::IsClient(const NetKit::Address& address) const {
    return FindClient(address) != nullptr ||
           std::any_of(m_WaitingJoins.begin(), m_WaitingJoins.end(), [&](const Client& each) { return each.address == address; });
}

bool ProxyStandIn::IsServer(const NetKit::Address& address) const {
    return std::any_of(m_Servers.begin(), m_Servers.end(), [&](const Server& each) { return each.address == address; });
}

void ProxyStandIn::Handle(const NetKit::Packet& packet) {
    using namespace ORVEX_FILE_ID;
    const uint8_t number = packet.data[0];
    // Only the kit tells of a connection's end: a system sending one of its own is not leaving.
    if ((number == NetKit::kMessageDisconnection || number == NetKit::kMessageConnectionLost) && !packet.fromPeer) {
        Left(packet.sender);
    } else if (number == kHandshake && !IsClient(packet.sender)) {
        // A client asking for a relay too would stay a server here once it left as a client.
        GrantRelay(packet.sender);
    } else if (number == kProxiedJoinRequest) {
        Join(packet);
    } else if (number == kRelayEnvelope) {
        if (IsServer(packet.sender)) Unwrap(packet);
    } else if (const Client* client = FindClient(packet.sender)) {
        // A client's own messages, its state behind the marker; the kit's reports stay here, behind
        // a timestamp or not: the server would take a relayed leave as the client's.
        const size_t skip = number == kStateMarker ? 1 : 0;
        if (packet.Length() > skip && IsRelayable(NetKit::MessageNumberOf(packet.Data() + skip, packet.Length() - skip)))
            Relay(*client, packet.Data() + skip, packet.Length() - skip);
    }
}

void ProxyStandIn::GrantRelay(const NetKit::Address& server) {
    NetKit::BitStream reply;
    reply.WriteU8(ORVEX_FILE_ID::kHandshake);
    reply.WriteU32(kVersion);
    auto found = std::find_if(m_Servers.begin(), m_Servers.end(), [&](const Server& each) { return each.address == server; });
    // Port 0 tells the server that none is left.
    if (found == m_Servers.end() && m_NextRelayPort != 0) found = m_Servers.insert(m_Servers.end(), {server, m_NextRelayPort++});
    reply.WriteU16(found != m_Servers.end() ? found->relayPort : 0);
    Send(reply, server);
    if (found == m_Servers.end()) return;
    for (const Client& waiting : m_WaitingJoins)
        if (waiting.server == server) {
            m_Clients.push_back({waiting.address, server, waiting.password});
            RelayJoin(m_Clients.back());
        }
    std::erase_if(m_WaitingJoins, [&](const Client& each) { return each.server == server; });
}

void ProxyStandIn::ExpireWaitingJoins() {
    const uint64_t now = m_Peer.GetTime();
    for (const Client& waiting : m_WaitingJoins)
        if (waiting.waitUntilMs <= now) m_Peer.CloseConnection(waiting.address, true);
    std::erase_if(m_WaitingJoins, [now](const Client& each) { return each.waitUntilMs <= now; });
}

void ProxyStandIn::LetGo(const NetKit::Address& address) {
    m_Peer.CloseConnection(address, true);
    // The kit tells no end of a connection closed here: it is forgotten now, as if it had left.
    Left(address);
}

void ProxyStandIn::Join(const NetKit::Packet& packet) {
    NetKit::Address server;
    std::string password;
    // A client joins once; a malformed request is let go.
    if (!ORVEX_FILE_ID::ReadJoin(packet, server, password) || IsClient(packet.sender) || IsServer(packet.sender)) {
        LetGo(packet.sender);
        return;
    }
    if (!IsServer(server)) {
        m_WaitingJoins.push_back({packet.sender, server, password, m_Peer.GetTime() + kJoinWaitMs});
        return;
    }
    m_Clients.push_back({packet.sender, server, password});
    RelayJoin(m_Clients.back());
}

void ProxyStandIn::RelayJoin(const Client& client) {
    NetKit::BitStream join;
    join.WriteU8(ORVEX_FILE_ID::kJoinRequest);
    join.WriteU32(ORVEX_FILE_ID::kProtocolVersion);
    // The server checks the password itself, as it would on a direct connect.
    join.WriteBool(!client.password.empty());
    if (!client.password.empty()) {
        join.WriteU32(uint32_t(client.password.size()));
        join.WriteBytes(client.password.data(), client.password.size());
    }
    Relay(client, join.GetData(), join.GetNumberOfBytesUsed());
}

void ProxyStandIn::Relay(const Client& client, const uint8_t* message, size_t length) {
    NetKit::BitStream relayed;
    relayed.WriteU8(ORVEX_FILE_ID::kRelayed);
    relayed.WriteAddress(client.address);
    relayed.WriteBytes(message, length);
    Send(relayed, client.server);
}

void ProxyStandIn::Unwrap(const NetKit::Packet& packet) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    NetKit::Address target;
    if (!stream.SkipBits(8) || !stream.ReadAddress(target) || packet.Length() <= ORVEX_FILE_ID::kEnvelopeBytes) return;
    // A server reaches only its own clients.
    const Client* client = FindClient(target);
    if (client == nullptr || client->server != packet.sender) return;
    m_Peer.Send(packet.Data() + ORVEX_FILE_ID::kEnvelopeBytes, packet.Length() - ORVEX_FILE_ID::kEnvelopeBytes, NetKit::Priority::kHigh,
                NetKit::Reliability::kReliableOrdered, 0, target, false);
}

void ProxyStandIn::Left(const NetKit::Address& address) {
    std::erase_if(m_WaitingJoins, [&](const Client& each) { return each.address == address; });
    if (const Client* client = FindClient(address)) {
        const uint8_t leaving = NetKit::kMessageDisconnection;
        Relay(*client, &leaving, 1);
        std::erase_if(m_Clients, [&](const Client& each) { return each.address == address; });
        return;
    }
    if (!IsServer(address)) return;
    for (const Client& client : m_Clients)
        if (client.server == address) m_Peer.CloseConnection(client.address, true);
    std::erase_if(m_Clients, [&](const Client& each) { return each.server == address; });
    std::erase_if(m_Servers, [&](const Server& each) { return each.address == address; });
}

}  // namespace NetServices
