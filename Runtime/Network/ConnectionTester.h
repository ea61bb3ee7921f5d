// Tells this peer whether it can be reached from outside and what kind of NAT it sits behind,
// through a connection tester reached over a peer of its own. Results: 2 reached from outside or
// no NAT, 3 the tester answered 254, 7 full cone, 8 address-restricted cone, 5 port-restricted
// cone, 6 symmetric, -2 any failure; -1 while undetermined.
#pragma once
#include <memory>
#include <optional>

#include "Platform/NetKit/NatTypeDetection.h"
#include "Platform/NetKit/Peer.h"

class NetworkManager;

class ConnectionTester {
public:
    enum Status { kUndetermined = -1, kError = -2, kPublicIPIsConnectable = 2, kPublicIPPortBlocked = 3, kLimitedNATPunchthroughPortRestricted = 5,
                  kLimitedNATPunchthroughSymmetric = 6, kNATPunchthroughFullCone = 7, kNATPunchthroughAddressRestrictedCone = 8 };
    enum TestKind { kNoTest = 0, kNatTypeTest = 1, kPublicAddressTest = 2 };
    static constexpr uint8_t kMessageTestRequest = 253;
    static constexpr uint8_t kMessagePortBlocked = 254;
    static constexpr double kTimeoutSeconds = 60.0;
    static constexpr uint16_t kDefaultPort = 10737;

    // The owner's network peer is the one tested; without one, the process's network manager.
    ConnectionTester(const NetKit::Address& tester, NetKit::PeerSettings settings = {}, NetworkManager* owner = nullptr);
    ~ConnectionTester();
    ConnectionTester(const ConnectionTester&) = delete;
    ConnectionTester& operator=(const ConnectionTester&) = delete;

    // Starts the peer and connects it to the tester; the test is asked for once connected. Its
    // time-out counts from `now`, or from the next update without it.
    bool Start(int kind, std::optional<double> now);
    // Takes the tester's answers; the status each frame.
    int Update(double now);
    // One answer of the tester, as the update takes each.
    void HandlePacket(const NetKit::Packet& packet);
    void Request();
    // The tester reached the network peer from outside.
    void ReachedFromOutside();
    int GetStatus() const { return m_Status; }
    bool IsRunning() const { return m_TestKind != kNoTest; }
    // What the tests that ended tell a script asking for a test of that kind; undetermined while
    // none did. A NAT type also tells how this peer is reached; the public-address test tells no NAT type.
    int AnswerTo(int kind) const;
    const NetKit::Address& GetAddress() const { return m_TesterAddress; }
    NetKit::Peer& GetPeer() { return *m_Peer; }

private:
    static int ResultSlot(int kind) { return kind == kNatTypeTest ? 0 : 1; }
    void Finish(int status);
    NetworkManager& Owner() const;

    int m_Status = kUndetermined;
    int m_TestKind = kNoTest;
    int m_Results[2] = {kUndetermined, kUndetermined};
    bool m_RequestWaiting = false;  // the public-address test, asked before the network peer ran
    std::unique_ptr<NetKit::Peer> m_Peer;
    NetKit::NatTypeDetectionClient m_Detection;
    NetKit::Address m_TesterAddress;
    std::optional<double> m_StartTime;
    int m_DebugLevel = 0;
    NetworkManager* m_Owner = nullptr;
};
