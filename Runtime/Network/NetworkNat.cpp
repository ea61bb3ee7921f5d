// How the network manager reaches peers behind routers: the internal-address pings, the NAT
// facilitator and its punch-through plugin's reports, the end of a service's connection, and the
// start of a connection test.
#include <algorithm>
#include <cstring>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"

namespace { namespace ORVEX_FILE_ID {

// An internal address that has not answered its ping by then is given up.
constexpr double kInternalConnectSeconds = 5.0;

}}  // namespace ::ORVEX_FILE_ID

void NetworkManager::AttachNatPlugin() {
    if (!m_NatPunchthrough) m_NatPunchthrough = std::make_unique<NetKit::NatPunchthroughClient>();
    m_Peer->AttachPlugin(m_NatPunchthrough.get());
    m_NatPunchthrough->SetFacilitator(m_FacilitatorAddress);
}

void NetworkManager::DetachNatPlugin() {
    m_UseNat = false;
    m_ScriptUseNat.reset();
    // Whatever the flag says now: a script may have switched NAT off while the plugin was attached.
    if (m_NatPunchthrough) m_Peer->DetachPlugin(m_NatPunchthrough.get());
}

void NetworkManager::EndNatConnect() {
    if (!m_ScriptUseNat) return;
    const bool used = *m_ScriptUseNat;
    m_ScriptUseNat.reset();
    if (!used) DetachNatPlugin();
}

void NetworkManager::NatConnectFailed(int code) {
    // A client that joined through NAT stays connected to its facilitator, which may still tell of
    // its target after the join: only a NAT connect under way has failed.
    if (!m_ScriptUseNat) return;
    EndNatConnect();
    FailedToConnect(code);
}

void NetworkManager::CancelPunchthrough() {
    if (m_NatPunchthrough) m_NatPunchthrough->CancelAttempt();
}

bool NetworkManager::ConnectToFacilitator() {
    const std::string host = m_FacilitatorAddress.ToString(false);
    if (m_FacilitatorAddress.ip != NetKit::Address().ip && m_Peer->Connect(host.c_str(), m_FacilitatorAddress.port, nullptr, 0)) return true;
    NET_ERROR("Failed to connect to NAT facilitator at %s", m_FacilitatorAddress.ToString().c_str());
    return false;
}

int NetworkManager::ConnectThroughNat(uint64_t targetId, const std::vector<std::string>& internalIPs, uint16_t port, const char* password,
                                      const char* bindHost) {
    if (!BeginClientSession()) return -3;
    // Room for the facilitator, the server and the connection tester reaching back.
    if (!m_Peer->IsActive() && !m_Peer->Startup(3, 0, 0, bindHost)) {
        NET_ERROR("Failed to initialize network interface. Is the listen port already in use?");
        return -3;
    }
    m_ScriptUseNat = m_UseNat;
    m_UseNat = true;
    m_NatTargetId = targetId;
    m_ServerPassword = password != nullptr ? password : "";
    AttachNatPlugin();
    if (internalIPs.empty()) {
        // Still connected after an attempt that failed: the kit refuses a second connect to it.
        if (m_Peer->IsConnected(m_FacilitatorAddress)) {
            OpenNat(m_FacilitatorAddress);
            return 0;
        }
        if (ConnectToFacilitator()) return 0;
        // A refused connect leaves NAT as the script had it, or a later server would register
        // as behind NAT and wait at a facilitator.
        EndNatConnect();
        return -3;
    }
    m_InternalTargets.clear();
    for (const std::string& ip : internalIPs) {
        NetKit::Address target;
        if (!NetKit::ResolveHostName(ip.c_str(), port, target) || !m_Peer->PingUnconnected(ip.c_str(), port, true)) continue;
        m_InternalTargets.push_back(target);
    }
    m_PendingInternalConnect = true;
    m_InternalConnectStart.reset();
    return 0;
}

void NetworkManager::CheckInternalConnect() {
    if (!m_PendingInternalConnect) return;
    if (!m_InternalConnectStart) m_InternalConnectStart = m_Realtime;
    if (m_Realtime - *m_InternalConnectStart <= ORVEX_FILE_ID::kInternalConnectSeconds) return;
    m_PendingInternalConnect = false;
    NET_ERROR("Unable to connect internally to NAT target(s), no response.");
    // Ended before the scripts hear of it: they may connect again from there.
    EndNatConnect();
    FailedToConnect(-5);
}

void NetworkManager::ReceivePong(const NetKit::Packet& packet) {
    if (!m_PendingInternalConnect) return;
    // Anyone may send a pong: one from an address never pinged would pick the server the
    // password goes to.
    if (std::find(m_InternalTargets.begin(), m_InternalTargets.end(), packet.sender) == m_InternalTargets.end()) {
        NET_ERROR("Pong from %s, which is none of the internal addresses pinged, ignored.", packet.sender.ToString().c_str());
        return;
    }
    m_PendingInternalConnect = false;
    const std::string host = packet.sender.ToString(false);
    const std::string password = m_ServerPassword;
    // A refused connect (the proxy in use not found) has no outcome to come: the scripts would wait for ever.
    if (ConnectToServer(host.c_str(), packet.sender.port, password.c_str()) != 0) FailedToConnect(NetKit::kMessageConnectionAttemptFailed);
}

void NetworkManager::FacilitatorAccepted(const NetKit::Packet& packet) {
    const std::string facilitator = packet.sender.ToString();
    NET_LOG("Connected to facilitator at %s\n", facilitator.c_str());
    // The NAT connect under way, not the live flag: a script switching NAT off meanwhile chooses
    // for what comes after the connect.
    if (!m_ScriptUseNat || IsServer() || !m_NatPunchthrough) return;
    OpenNat(packet.sender);
}

void NetworkManager::OpenNat(const NetKit::Address& facilitator) {
    NET_LOG("Doing NAT punch through to %llu using %s\n", static_cast<unsigned long long>(m_NatTargetId), facilitator.ToString().c_str());
    m_NatPunchthrough->OpenNat(m_NatTargetId, facilitator);
}

void NetworkManager::ReceiveNatMessage(const NetKit::Packet& packet, uint8_t number) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    stream.SkipBits(8);
    const std::string facilitator = m_FacilitatorAddress.ToString();
    if (number == NetworkMessages::kNatTargetNotConnected || number == NetworkMessages::kNatTargetConnectionLost) {
        // Only the facilitator tells of NAT targets: any player could otherwise fail the scripts' connect.
        if (packet.fromPeer && packet.sender != m_FacilitatorAddress) {
            NET_ERROR("NAT facilitator message %d from %s, which is not the facilitator in use, refused.", int(number),
                      packet.sender.ToString().c_str());
            return;
        }
        uint64_t target = 0;
        if (!stream.ReadU64(target)) {
            NET_ERROR("Malformed NAT punchthrough message %d from %s", int(number), packet.sender.ToString().c_str());
            return;
        }
        if (number == NetworkMessages::kNatTargetNotConnected)
            NET_ERROR("NAT target %llu not connected to NAT facilitator %s\n", static_cast<unsigned long long>(target), facilitator.c_str());
        else
            NET_ERROR("Connection to target %llu lost\n", static_cast<unsigned long long>(target));
        NatConnectFailed(number);
        return;
    }
    if (number == NetworkMessages::kNatPunchthroughFailed) {
        bool initiator = false;
        if (!stream.ReadBit(initiator)) {
            NET_ERROR("Malformed NAT punchthrough message %d from %s", int(number), packet.sender.ToString().c_str());
            return;
        }
        const unsigned long long sender = packet.senderId;
        if (initiator) {
            NET_ERROR("Initiating NAT punchthrough attempt to target %llu failed\n", sender);
            NatConnectFailed(number);
        } else {
            NET_ERROR("Receiving NAT punchthrough attempt from target %llu failed\n", sender);
        }
        return;
    }
    if (packet.Length() < 2) {
        NET_ERROR("Malformed NAT punchthrough message %d from %s", int(number), packet.sender.ToString().c_str());
        return;
    }
    const std::string sender = packet.sender.ToString();
    if (packet.data[1] == 0) {
        NET_LOG("Successfully accepted NAT punchthrough connection from %s\n", sender.c_str());
        return;
    }
    // A client stays connected to its facilitator after the join: a later introduction there must
    // not take its server's place, nor start a join after a NAT connect failed or ended.
    if (IsClient() || (!IsServer() && !m_ScriptUseNat)) {
        NET_ERROR("NAT punchthrough to %s done, but this peer already has its server or is not connecting through NAT; not connected.",
                  sender.c_str());
        return;
    }
    NET_LOG("Successfully performed NAT punchthrough to %s\n", sender.c_str());
    m_ServerAddress = packet.sender;
    m_JoiningAddress = packet.sender;
    const std::string host = packet.sender.ToString(false);
    if (!m_Peer->Connect(host.c_str(), packet.sender.port, m_ServerPassword.c_str(), int(m_ServerPassword.size())))
        NET_ERROR("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
    // The path is open: the connect goes on without NAT, as one after an internal address's answer does.
    EndNatConnect();
}

bool NetworkManager::ServiceConnectionEnded(const NetKit::Packet& packet, uint8_t number) {
    if (m_ConnectionTester && packet.sender == m_ConnectionTester->GetAddress()) return true;
    if (IsServer() && m_PreviousFacilitatorAddress.IsAssigned() && packet.sender == m_PreviousFacilitatorAddress) return true;
    if (IsServer() && packet.sender == m_FacilitatorAddress) {
        const std::string host = m_FacilitatorAddress.ToString(false);
        if (m_Peer->Connect(host.c_str(), m_FacilitatorAddress.port, nullptr, 0))
            NET_REPORT_LOG("Connection lost to NAT facilitator, reconnecting.\n");
        else
            NET_ERROR("Failed to reconnect to NAT facilitator at %s\n", m_FacilitatorAddress.ToString().c_str());
        return true;
    }
    // A NAT connect waits for the facilitator to introduce it to its server: without the facilitator
    // nothing more comes, and the connect would wait for ever. An attempt it began goes on alone.
    if (!IsServer() && m_ScriptUseNat && !m_PendingInternalConnect && packet.sender == m_FacilitatorAddress) {
        if (m_NatPunchthrough && m_NatPunchthrough->IsAttemptRunning()) return true;
        NET_ERROR("The connection to the NAT facilitator at %s ended before it introduced this peer to its server.",
                  packet.sender.ToString().c_str());
        EndNatConnect();
        FailedToConnect(NetKit::kMessageConnectionAttemptFailed);
        return true;
    }
    const bool relayedHere = IsServer() && std::any_of(m_Players.begin(), m_Players.end(), [&](const Player& player) {
        return player.proxied && player.relay == packet.sender;
    });
    if (packet.sender != m_ProxyAddress && !relayedHere) return false;
    NET_TRACE("Lost connection to proxy server at %s", packet.sender.ToString().c_str());
    if (IsClient()) {
        // The proxy was this client's way to its server: the client is no longer connected.
        if (!TellDisconnected(number)) return true;
        m_PeerType = kDisconnected;
        m_Players.clear();
        return true;
    }
    // A client still joining through the proxy has lost its way to the server as a direct one
    // loses its connection.
    if (JoinEnded(packet.sender)) return true;
    if (IsServer()) {
        // The proxy was the proxied players' only way here: without it they are gone, and sending
        // to them could only fail from now on.
        std::vector<NetKit::Address> proxied;
        for (const Player& player : m_Players)
            if (player.proxied && player.relay == packet.sender) proxied.push_back(player.address);
        for (const NetKit::Address& client : proxied) ProxiedClientLeft(client);
    }
    return true;
}

void NetworkManager::ChangeFacilitator(const NetKit::Address& address, bool connect) {
    // Asked before the close: a connection closing with notice no longer counts as connected.
    const bool wasConnected = m_Peer->IsConnected(m_FacilitatorAddress);
    m_Peer->CloseConnection(m_FacilitatorAddress, true, 0, NetKit::Priority::kLow);
    m_PreviousFacilitatorAddress = m_FacilitatorAddress;
    m_FacilitatorAddress = address;
    if (m_NatPunchthrough) m_NatPunchthrough->SetFacilitator(address);
    if (!wasConnected && !connect) return;
    const std::string host = address.ToString(false);
    if (!m_Peer->Connect(host.c_str(), address.port, nullptr, 0)) NET_ERROR("Internal problem connecting to new facilitator address");
}

void NetworkManager::PointFacilitatorAt(const NetKit::Address& address) {
    // A server waits at its facilitator for punch-through, and a NAT connect asks its facilitator for
    // the path: each moves there, connected or on its way. Left behind, the server would wait where
    // no client asks for it, and the connect would hear from nobody.
    const bool natConnect = m_ScriptUseNat && !m_PendingInternalConnect;
    if (address == m_FacilitatorAddress || (!IsServer() && !natConnect)) {
        m_FacilitatorAddress = address;
        return;
    }
    if (natConnect) CancelPunchthrough();
    ChangeFacilitator(address, natConnect || m_UseNat);
}

int NetworkManager::TestConnection(bool force, bool natTest) {
    const int kind = natTest ? ConnectionTester::kNatTypeTest : ConnectionTester::kPublicAddressTest;
    if (m_ConnectionTester && !force) {
        const int answer = m_ConnectionTester->AnswerTo(kind);
        if (answer != ConnectionTester::kUndetermined || m_ConnectionTester->IsRunning()) return answer;
        // Only the public-address test ended, which tells no NAT type: the NAT-type test runs now.
        m_ConnectionTester->Start(kind, std::nullopt);
        m_TesterStatus = m_ConnectionTester->GetStatus();
        return m_TesterStatus;
    }
    if (m_ConnectionTesterAddress.ip == NetKit::Address().ip) {
        NET_ERROR("Cannot test the connection: the connection tester's address is not set.");
        return ConnectionTester::kError;
    }
    StartConnectionTest(m_ConnectionTesterAddress, kind, std::nullopt);
    return m_TesterStatus;
}

bool NetworkManager::StartConnectionTest(const NetKit::Address& address, int kind, std::optional<double> realtime, NetKit::PeerSettings settings) {
    m_ConnectionTester = std::make_unique<ConnectionTester>(address, std::move(settings), this);
    const bool started = m_ConnectionTester->Start(kind, realtime);
    m_TesterStatus = m_ConnectionTester->GetStatus();
    return started;
}
