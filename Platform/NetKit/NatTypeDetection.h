// NAT-type detection against a connection tester: the client asks over its connection and the
// tester answers with its finding in the byte after the number.
#pragma once
#include <cstdint>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/PeerPlugin.h"

namespace NetKit {

enum NatTypeMessage : uint8_t {
    kMessageNatTypeDetectionRequest = 107,
    kMessageNatTypeDetectionResult = 108,
};

// The tester's findings, in the result byte.
enum NatType : uint8_t { kNatTypeNone = 0, kNatTypeFullCone, kNatTypeAddressRestricted, kNatTypePortRestricted, kNatTypeSymmetric };

class NatTypeDetectionClient final : public PeerPlugin {
public:
    void OnAttach(Peer& peer) override { m_Peer = &peer; }
    void OnDetach(Peer&) override { m_Peer = nullptr; }
    // Sends the request to the tester, which the peer must be connected to.
    bool DetectNatType(const Address& tester);

private:
    Peer* m_Peer = nullptr;
};

}  // namespace NetKit
