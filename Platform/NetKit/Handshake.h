// Offline datagrams: the three-step connect handshake and unconnected pings. The password never
// travels: the connecting side answers the acceptor's challenge with a keyed hash of both nonces,
// and the acceptor's challenge is itself derived from a secret of its own, so it keeps no state for
// strangers.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/Datagram.h"

namespace NetKit {

constexpr uint8_t kProtocolVersion = 2;

using Proof = std::array<uint8_t, 32>;

struct OfflineMessage {
    DatagramKind kind = kDatagramConnectRequest;
    uint8_t code = 0;  // protocol version, reply outcome, or the ping's only-if-accepting flag
    uint64_t id = 0;   // the sender's system identifier
    uint64_t clientNonce = 0;
    uint64_t serverNonce = 0;
    uint64_t time = 0;  // the sender's clock: pings, and the proof and reply of a connect
    Proof proof{};
};

std::vector<uint8_t> WriteOffline(const OfflineMessage& message);
// False for a datagram of another kind, a wrong marker or a wrong length.
bool ParseOffline(const uint8_t* data, size_t length, OfflineMessage& message);

uint64_t ChallengeFor(const std::array<uint8_t, 32>& secret, const Address& from, uint64_t clientNonce);
Proof PasswordProof(const std::string& password, uint64_t clientNonce, uint64_t serverNonce, uint64_t clientId);
// Compares in constant time.
bool ProofsMatch(const Proof& a, const Proof& b);
// Random bytes from the system.
void FillRandom(void* target, size_t length);

}  // namespace NetKit
