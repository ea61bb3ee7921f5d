// What the network manager's dispatch does with the NAT punch-through plugin's reports and with
// the proxy server's handshake and relayed messages. The proxy's messages are taken only from the
// proxy's own address while the proxy is in use: anyone else could claim to relay for any client.
#include <cstring>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"

namespace { namespace ORVEX_FILE_ID {

// ProxyAccepted sends this after the message number. The version that comes back in
// ReceiveProxyInit is only traced, not compared with this one.
constexpr uint32_t kProxyHandshakeVersion = 1;
// The relayed message's number, then the origin's address (48 bits).
constexpr size_t kRelayHeaderBytes = 7;

// The integer is all a receiver gets to tell outcomes apart: ReceiveProxyInit sends -1 for no
// relay port and -2 for one obtained, ServiceConnectionEnded the number of the message that ended
// the connection.
void SendEvent(MessageIdentifier& message, int value) {
    MessageData data = MessageData::Int(value);
    SendMessageToEveryone(message, data);
}

}}  // namespace ::ORVEX_FILE_ID

// The number decides how the rest of the packet is read: a 64-bit target id for the two target
// reports, a single bit for a failed punch-through, a flag byte otherwise. The last branch doesn't
// test the number, so the caller must pass only NAT message numbers.
void NetworkManager::ReceiveNatMessage(const NetKit::Packet& packet, uint8_t number) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    // Steps over the message number, which the caller has already read. The result needs no check
    // here, as a packet too short for it also fails the read or length test of its branch.
    stream.SkipBits(8);
    const std::string facilitator = m_FacilitatorAddress.ToString();
    if (number == NetworkMessages::kNatTargetNotConnected || number == NetworkMessages::kNatTargetConnectionLost) {
        uint64_t target = 0;
        if (!stream.ReadU64(target)) {
            NET_ERROR("Malformed NAT punchthrough message %d from %s", int(number), packet.sender.ToString().c_str());
            return;
        }
        if (number == NetworkMessages::kNatTargetNotConnected)
            NET_REPORT_LOG("NAT target %llu not connected to NAT facilitator %s\n", static_cast<unsigned long long>(target), facilitator.c_str());
        else
            NET_REPORT_LOG("Connection to target %llu lost\n", static_cast<unsigned long long>(target));
        FailedToConnect(number);
        return;
    }
    if (number == NetworkMessages::kNatPunchthroughFailed) {
        bool initiator = false;
        if (!stream.ReadBit(initiator)) {
            NET_ERROR("Malformed NAT punchthrough message %d from %s", int(number), packet.sender.ToString().c_str());
            return;
        }
        const unsigned long long sender = packet.senderId;
        // Only the side that began the punch-through was trying to connect, so only it reports a
        // failed connection; the other side just logs.
        if (initiator) {
            NET_REPORT_LOG("Initiating NAT punchthrough attempt to target %llu failed\n", sender);
            FailedToConnect(number);
        } else {
            NET_REPORT_LOG("Receiving NAT punchthrough attempt from target %llu failed\n", sender);
        }
        return;
    }
    // One byte of number and one of flag: this test is what makes reading data[1] below valid.
    if (packet.Length() < 2) {
        NET_ERROR("Malformed NAT punchthrough message %d from %s", int(number), packet.sender.ToString().c_str());
        return;
    }
    const std::string sender = packet.sender.ToString();
    // Zero marks the accepting side, which has nothing more to do; the side with a nonzero flag
    // makes the connection.
    if (packet.data[1] == 0) {
        NET_LOG("Successfully accepted NAT punchthrough connection from %s\n", sender.c_str());
        return;
    }
    NET_LOG("Successfully performed NAT punchthrough to %s\n", sender.c_str());
    m_ServerAddress = packet.sender;
    const std::string host = packet.sender.ToString(false);
    if (!m_Peer->Connect(host.c_str(), packet.sender.port, m_ServerPassword.c_str(), int(m_ServerPassword.size())))
        NET_ERROR("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
}

// Returns true when the connection belonged to a service (tester, facilitator or proxy) and has
// been dealt with here, false when the sender is none of these.
bool NetworkManager::ServiceConnectionEnded(const NetKit::Packet& packet, uint8_t number) {
    if (m_ConnectionTester && packet.sender == m_ConnectionTester->GetAddress()) return true;
    // ChangeFacilitator left this one on purpose, so its loss is swallowed without a reconnect.
    // The IsAssigned test keeps an address that was never set from matching.
    if (IsServer() && m_PreviousFacilitatorAddress.IsAssigned() && packet.sender == m_PreviousFacilitatorAddress) return true;
    if (IsServer() && packet.sender == m_FacilitatorAddress) {
        const std::string host = m_FacilitatorAddress.ToString(false);
        if (m_Peer->Connect(host.c_str(), m_FacilitatorAddress.port, nullptr, 0))
            NET_REPORT_LOG("Connection lost to NAT facilitator, reconnecting.\n");
        else
            NET_REPORT_LOG("Failed to reconnect to NAT facilitator at %s\n", m_FacilitatorAddress.ToString().c_str());
        // True even if the reconnect failed: the loss was still the facilitator's.
        return true;
    }
    if (packet.sender != m_ProxyAddress) return false;
    NET_TRACE("Lost connection to proxy server at %s", packet.sender.ToString().c_str());
    // A client reaches its server through the proxy, so losing the proxy means losing the server.
    // A server gets only the trace.
    if (IsClient()) ORVEX_FILE_ID::SendEvent(kMsgOnDisconnectedFromServer, number);
    return true;
}

void NetworkManager::ChangeFacilitator(const NetKit::Address& address) {
    m_Peer->CloseConnection(m_FacilitatorAddress, true, 0, NetKit::Priority::kLow);
    // Saved before the overwrite below, so that ServiceConnectionEnded can recognise the old
    // facilitator.
    m_PreviousFacilitatorAddress = m_FacilitatorAddress;
    m_FacilitatorAddress = address;
    // The new facilitator is dialled now only if the peer still counts the old one as connected;
    // otherwise just the stored addresses change.
    if (!m_Peer->IsConnected(m_PreviousFacilitatorAddress)) return;
    const std::string host = address.ToString(false);
    if (!m_Peer->Connect(host.c_str(), address.port, nullptr, 0)) NET_ERROR("Internal problem connecting to new facilitator address");
}

// Opens the relay handshake with a five-byte request, one of number and four of version;
// ReceiveProxyInit takes the answer.
void NetworkManager::ProxyAccepted(const NetKit::Packet& packet) {
    if (!m_UseProxy) {
        NET_REPORT_LOG("Connected to proxy server but proxy support not enabled.");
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

void NetworkManager::ReceiveProxyInit(const NetKit::Packet& packet) {
    if (!m_UseProxy || packet.sender != m_ProxyAddress) {
        NET_ERROR("Ignored a proxy message from %s, which is not the proxy in use", packet.sender.ToString().c_str());
        return;
    }
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint32_t version = 0;
    uint16_t port = 0;
    if (!stream.SkipBits(8) || !stream.ReadU32(version) || !stream.ReadU16(port)) {
        NET_ERROR("Malformed proxy handshake reply from %s", packet.sender.ToString().c_str());
        return;
    }
    NET_TRACE("Proxy version %d", int(version));
    // Port 0 means the proxy had none to give. m_RelayPort keeps its earlier value.
    if (port == 0) {
        NET_TRACE("Failed to initialize relay service from proxy server. No available ports reported.");
        ORVEX_FILE_ID::SendEvent(kMsgOnServerInitialized, -1);
        return;
    }
    // Stored before the event goes out, so whatever reacts to it finds the port set.
    m_RelayPort = port;
    NET_TRACE("Successfully initialized relay service from proxy server. Using port %u.", unsigned(port));
    ORVEX_FILE_ID::SendEvent(kMsgOnServerInitialized, -2);
}

// Unwraps the envelope into a packet that names the client as sender, so the handlers below treat
// it as the client's own message.
void NetworkManager::ReceiveRelayed(const NetKit::Packet& packet) {
    if (!m_UseProxy || packet.sender != m_ProxyAddress) {
        NET_ERROR("Ignored a relayed message from %s, which is not the proxy in use", packet.sender.ToString().c_str());
        return;
    }
    NetKit::BitStream stream(packet.Data(), packet.Length());
    NetKit::Packet inner;
    // A packet of exactly 7 bytes is an envelope with nothing inside and is refused; 8 is the
    // least accepted, leaving one byte for the inner number.
    if (!stream.SkipBits(8) || !stream.ReadAddress(inner.sender) || packet.Length() <= ORVEX_FILE_ID::kRelayHeaderBytes) {
        NET_ERROR("Malformed relayed message from %s", packet.sender.ToString().c_str());
        return;
    }
    // A 20-byte packet leaves a 13-byte inner message, starting at its own number.
    inner.data.assign(packet.data.begin() + ORVEX_FILE_ID::kRelayHeaderBytes, packet.data.end());
    const uint8_t number = NetworkMessages::MessageNumber(inner.Data(), inner.Length());
    switch (number) {
        case NetKit::kMessageRemoteCall: {
            const std::string error = m_Peer->HandleRemoteCall(inner.Data(), inner.Length(), inner.sender);
            if (!error.empty()) NET_ERROR("Error receiving proxy RPC: %s", error.c_str());
            break;
        }
        case NetKit::kMessageDisconnection: {
            const Player* player = FindPlayer(inner.sender);
            // A disconnection for a client with no player record, such as a repeated one, is
            // ignored.
            if (player == nullptr) break;
            NET_LOG("A proxied client has disconnected from this server. Player ID %d, IP %s", player->playerID, inner.sender.ToString().c_str());
            DropPlayer(player->playerID);
            break;
        }
        case NetworkMessages::kStateUpdate:
        case NetworkMessages::kInitialState: ReceiveState(inner); break;
        default: NET_ERROR("Unhandled relayed message %d from %s", int(number), packet.sender.ToString().c_str());
    }
}

// Replaces any earlier tester, whose address ServiceConnectionEnded then no longer recognises. The
// status is reset before Start, so an old result can't pass for the new test's.
bool NetworkManager::StartConnectionTest(const NetKit::Address& address, int kind, double realtime, NetKit::PeerSettings settings) {
    m_ConnectionTester = std::make_unique<ConnectionTester>(address, std::move(settings));
    m_TesterStatus = ConnectionTester::kUndetermined;
    return m_ConnectionTester->Start(kind, realtime);
}
