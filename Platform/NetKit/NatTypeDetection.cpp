/*
 * Sends the tester a one-byte request over an existing connection, answering false when no peer is
 * attached or the send is refused.
 */
#include "Platform/NetKit/NatTypeDetection.h"

#include "Platform/NetKit/Peer.h"

namespace NetKit {

bool NatTypeDetectionClient::DetectNatType(const Address& tester) {
    const uint8_t request = kMessageNatTypeDetectionRequest;
    return m_Peer != nullptr && m_Peer->Send(&request, 1, Priority::kHigh, Reliability::kReliable, 0, tester, false);
}

}  // namespace NetKit
