/*
 * Runs one test at a time against a connection tester, over a peer separate from the network peer
 * being tested. Start connects, and each Update feeds the received packets to HandlePacket, which
 * asks for the test once connected and turns an answer or a failure into a status through Finish.
 * The NAT test runs through the detection plugin. The public-address test admits the tester to the
 * owner's network peer and sends that peer's port; it succeeds through ReachedFromOutside.
 */
#include "Runtime/Network/ConnectionTester.h"

#include <iterator>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"

namespace { namespace ORVEX_FILE_ID {

// The tester's NAT types (0 to 4) as results.
constexpr int kStatusOfNatType[] = {ConnectionTester::kPublicIPIsConnectable, ConnectionTester::kNATPunchthroughFullCone,
                                    ConnectionTester::kNATPunchthroughAddressRestrictedCone, ConnectionTester::kLimitedNATPunchthroughPortRestricted,
                                    ConnectionTester::kLimitedNATPunchthroughSymmetric};

}}  // namespace ::ORVEX_FILE_ID

ConnectionTester::ConnectionTester(const NetKit::Address& tester, NetKit::PeerSettings settings, NetworkManager* owner)
    : m_Peer(std::make_unique<NetKit::Peer>(std::move(settings))), m_TesterAddress(tester), m_Owner(owner) {}

NetworkManager& ConnectionTester::Owner() const { return m_Owner != nullptr ? *m_Owner : GetNetworkManager(); }

ConnectionTester::~ConnectionTester() {
    // A test given up before its end lets the tester past nothing after it.
    if (IsRunning()) Owner().GetPeer().AdmitGuest(NetKit::Address());
    // m_Detection is declared after m_Peer and so is destroyed before it. Without the detach the
    // peer would still hold a pointer to a destroyed plugin.
    m_Peer->DetachPlugin(&m_Detection);
}

// The kind is recorded before anything can fail, so that Finish files a failed start under the
// right test. Results of earlier tests stay until a test of the same kind ends.
bool ConnectionTester::Start(int kind, std::optional<double> now) {
    m_TestKind = kind;
    m_StartTime = now;
    m_Status = kUndetermined;
    m_RequestWaiting = false;
    const std::string host = m_TesterAddress.ToString(false);
    const bool started = m_Peer->IsActive() || m_Peer->Startup(1, 0);
    if (started) m_Peer->AttachPlugin(&m_Detection);
    if (started && m_Peer->Connect(host.c_str(), m_TesterAddress.port, nullptr, 0)) return true;
    // A test that could not begin has failed, each frame after too.
    Finish(kError);
    return false;
}

// After only a NAT test that ended in 7, both kinds answer 7. After only a public-address test
// that ended in 2, the NAT kind still answers -1. A failure counts as an own result, so -2 is
// returned without falling back to the NAT result.
int ConnectionTester::AnswerTo(int kind) const {
    const int own = m_Results[ResultSlot(kind)];
    return own != kUndetermined || kind == kNatTypeTest ? own : m_Results[ResultSlot(kNatTypeTest)];
}

void ConnectionTester::Finish(int status) {
    m_Status = status;
    // ResultSlot maps everything but the NAT test to slot 1, so without this check a call with no
    // test running would overwrite the public-address result. The kind is cleared only afterwards,
    // since it selects the slot.
    if (m_TestKind != kNoTest) m_Results[ResultSlot(m_TestKind)] = status;
    m_TestKind = kNoTest;
    m_RequestWaiting = false;
    // Past the limit and the password only while a test waits for the tester.
    Owner().GetPeer().AdmitGuest(NetKit::Address());
    m_Peer->Shutdown(200, 0, NetKit::Priority::kLow);
}

void ConnectionTester::ReachedFromOutside() { Finish(kPublicIPIsConnectable); }

int ConnectionTester::Update(double now) {
    m_DebugLevel = Owner().GetDebugLevel();
    if (m_TestKind != kNoTest && !m_StartTime) m_StartTime = now;
    // Taken before the time-out: an answer that came while the frames stood still (the app away) is the result.
    if (m_Peer->IsActive() && m_TestKind != kNoTest)
        while (NetKit::PacketPtr packet = m_Peer->Receive()) HandlePacket(*packet);
    // The packets above may have ended the test, so the kind is checked again. The start time is
    // set by now, because a running test without one got it at the top of this update. Exactly 60
    // seconds is still in time.
    if (m_TestKind != kNoTest && now - *m_StartTime > kTimeoutSeconds) {
        NET_REPORT_LOG("Timeout during connection test");
        Finish(kError);
        return kError;
    }
    // A request held back for want of a running network peer is tried again each frame until that
    // peer is active or the test ends.
    if (m_Peer->IsActive() && m_TestKind != kNoTest && m_RequestWaiting && Owner().GetPeer().IsActive()) Request();
    return m_Status;
}

void ConnectionTester::HandlePacket(const NetKit::Packet& packet) {
    m_DebugLevel = Owner().GetDebugLevel();
    const std::string tester = m_TesterAddress.ToString();
    if (packet.data.empty()) return;
    const uint8_t number = packet.data[0];
    switch (number) {
        case NetKit::kMessageConnectionAccepted: Request(); break;
        case NetKit::kMessageConnectionAttemptFailed:
            NET_LOG("Failed to connect to connection tester at %s", tester.c_str());
            Finish(kError);
            break;
        case NetKit::kMessageAlreadyConnected:
            NET_LOG("Already connected to connection tester, attempting to trigger new test.");
            Request();
            break;
        case NetKit::kMessageNoFreeIncomingConnections:
            NET_ERROR("The connection tester is not accepting new connections, test finished.");
            Finish(kError);
            break;
        case NetKit::kMessageDisconnection:
            NET_LOG("Disconnected from connection tester.");
            Finish(kError);
            break;
        case NetKit::kMessageConnectionLost:
            NET_ERROR("Lost connection to connection tester.");
            Finish(kError);
            break;
        case NetKit::kMessageBanned:
            NET_LOG("The connection tester has banned this connection.");
            Finish(kError);
            break;
        case NetKit::kMessageNatTypeDetectionResult: {
            // A packet without a type byte becomes -1 and is refused like a type past the table.
            // Type 2, for example, gives status 8, while 5 is out of range and ends the test as an
            // error.
            const int natType = packet.data.size() > 1 ? packet.data[1] : -1;
            if (natType < 0 || natType >= int(std::size(ORVEX_FILE_ID::kStatusOfNatType))) {
                NET_ERROR("Connection Tester returned invalid NAT type.");
                Finish(kError);
            } else {
                Finish(ORVEX_FILE_ID::kStatusOfNatType[natType]);
            }
            break;
        }
        case kMessagePortBlocked: Finish(kPublicIPPortBlocked); break;
        // An unknown message leaves the test running, so a proper answer can still follow before
        // the time-out.
        default: NET_LOG("Received invalid message type %d from connection tester at %s", int(number), tester.c_str());
    }
}

void ConnectionTester::Request() {
    m_DebugLevel = Owner().GetDebugLevel();
    // This test is done by the plugin on the tester's own peer, so it returns before the check for
    // a running network peer.
    if (m_TestKind == kNatTypeTest) {
        NET_LOG("Starting NAT connection test.");
        m_Detection.DetectNatType(m_TesterAddress);
        return;
    }
    // Without a running network peer there is no port to reach: the request waits for one, within the time-out.
    m_RequestWaiting = !Owner().GetPeer().IsActive();
    if (m_RequestWaiting) {
        NET_LOG("Connection Tester waits for the network peer to run before requesting a test on its port.");
        return;
    }
    const uint16_t port = Owner().GetPort();
    // The tester reaches back as no player: a full or password-protected peer still lets it in.
    Owner().GetPeer().AdmitGuest(m_TesterAddress);
    // The message is the byte 253 followed by the port widened to 32 bits. It is sent after the
    // tester is admitted, so that a quick attempt to reach back is not turned away.
    NetKit::BitStream request;
    request.WriteU8(kMessageTestRequest);
    request.WriteU32(port);
    m_Peer->Send(request, NetKit::Priority::kHigh, NetKit::Reliability::kReliable, 0, m_TesterAddress, false);
    NET_LOG("Connection Tester requesting test on external IP and port %d", int(port));
}
