/*
 * Encodes and decodes the fixed-size offline datagrams and computes the keyed hashes of the
 * connect handshake. WriteOffline and ParseOffline must agree field by field for each kind, and
 * BodySize states the length that both imply. ChallengeFor and PasswordProof hash their inputs in
 * a fixed order through the shared Hmac helper, so equal inputs give equal results wherever they
 * are recomputed.
 */
#include "Platform/NetKit/Handshake.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>

#include <cstring>
#include <random>

#include "Platform/NetKit/BigEndian.h"

namespace NetKit {
namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kMarker[4] = {0xA7, 0x3C, 0x5E, 0x91};

// Moves the caller's cursor on by eight bytes without a bounds check; ParseOffline has matched the
// length to the kind beforehand.
uint64_t Get64(const uint8_t*& data) {
    const uint64_t value = LoadU64(data);
    data += 8;
    return value;
}

// Bytes after the kind and the marker.
size_t BodySize(uint8_t kind) {
    // A proof has 8 + 8 + 8 + 32 + 8 = 64 body bytes, 69 with kind and marker. Zero means a kind
    // that is not offline, kDatagramConnected included, and ParseOffline refuses it. A field added
    // to a kind must be counted here too.
    switch (kind) {
        case kDatagramConnectRequest: return 1 + 8 + 8;
        case kDatagramChallenge: return 8 + 8 + 8;
        case kDatagramProof: return 8 + 8 + 8 + 32 + 8;
        case kDatagramConnectReply: return 1 + 8 + 8 + 8;
        case kDatagramUnconnectedPing: return 8 + 1;
        case kDatagramUnconnectedPong: return 8 + 8;
        default: return 0;
    }
}

Proof Hmac(const void* key, size_t keyLength, const uint8_t* data, size_t length) {
    Proof result{};
    unsigned int size = 0;
    static const uint8_t emptyKey = 0;
    // SHA-256 yields 32 bytes, exactly the size of Proof. A key of length zero is replaced by a
    // valid pointer, so a null one is never passed on.
    HMAC(EVP_sha256(), keyLength ? key : &emptyKey, int(keyLength), data, length, result.data(), &size);
    return result;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<uint8_t> WriteOffline(const OfflineMessage& message) {
    using namespace ORVEX_FILE_ID;
    std::vector<uint8_t> bytes{uint8_t(message.kind)};
    bytes.insert(bytes.end(), kMarker, kMarker + 4);
    switch (message.kind) {
        case kDatagramConnectRequest:
        case kDatagramConnectReply:
            bytes.push_back(message.code);
            AppendU64(bytes, message.id);
            AppendU64(bytes, message.clientNonce);
            // The reply is the request's layout with a time at the end.
            if (message.kind == kDatagramConnectReply) AppendU64(bytes, message.time);
            break;
        case kDatagramChallenge:
        case kDatagramProof:
            AppendU64(bytes, message.id);
            AppendU64(bytes, message.clientNonce);
            AppendU64(bytes, message.serverNonce);
            if (message.kind == kDatagramProof) {
                bytes.insert(bytes.end(), message.proof.begin(), message.proof.end());
                AppendU64(bytes, message.time);
            }
            break;
        case kDatagramUnconnectedPing:
            AppendU64(bytes, message.time);
            bytes.push_back(message.code);
            break;
        case kDatagramUnconnectedPong:
            AppendU64(bytes, message.time);
            AppendU64(bytes, message.id);
            break;
        // Another kind leaves just the five leading bytes, which ParseOffline rejects.
        default: break;
    }
    return bytes;
}

bool ParseOffline(const uint8_t* data, size_t length, OfflineMessage& message) {
    using namespace ORVEX_FILE_ID;
    if (length < 5) return false;
    const size_t body = BodySize(data[0]);
    // The length must match exactly, neither shorter nor longer: a ping is 5 + 9 = 14 bytes. This
    // one test is what keeps the unchecked reads below inside the datagram.
    if (body == 0 || length != 5 + body || std::memcmp(data + 1, kMarker, 4) != 0) return false;
    OfflineMessage result;
    result.kind = DatagramKind(data[0]);
    const uint8_t* cursor = data + 5;
    switch (result.kind) {
        case kDatagramConnectRequest:
        case kDatagramConnectReply:
            result.code = *cursor++;
            result.id = Get64(cursor);
            result.clientNonce = Get64(cursor);
            if (result.kind == kDatagramConnectReply) result.time = Get64(cursor);
            break;
        case kDatagramChallenge:
        case kDatagramProof:
            result.id = Get64(cursor);
            result.clientNonce = Get64(cursor);
            result.serverNonce = Get64(cursor);
            if (result.kind == kDatagramProof) {
                std::memcpy(result.proof.data(), cursor, 32);
                cursor += 32;
                result.time = Get64(cursor);
            }
            break;
        case kDatagramUnconnectedPing:
            result.time = Get64(cursor);
            result.code = *cursor;
            break;
        case kDatagramUnconnectedPong:
            result.time = Get64(cursor);
            result.id = Get64(cursor);
            break;
        default: return false;
    }
    // The caller's message is written only here, so a refused datagram leaves it as it was.
    message = result;
    return true;
}

// The challenge depends only on the secret, the address with its port, and the client's nonce. The
// acceptor can therefore compute it again when the proof arrives instead of remembering it, and a
// new secret voids challenges already handed out.
uint64_t ChallengeFor(const std::array<uint8_t, 32>& secret, const Address& from, uint64_t clientNonce) {
    std::vector<uint8_t> input;
    input.insert(input.end(), reinterpret_cast<const uint8_t*>(&from.ip), reinterpret_cast<const uint8_t*>(&from.ip) + 4);
    input.push_back(uint8_t(from.port >> 8));
    input.push_back(uint8_t(from.port));
    AppendU64(input, clientNonce);
    const Proof digest = ORVEX_FILE_ID::Hmac(secret.data(), secret.size(), input.data(), input.size());
    // Just the first eight of the digest's 32 bytes are kept, to fit the 64-bit nonce field.
    return LoadU64(digest.data());
}

// The password is the key and the 24 bytes of nonces and identifier are the data, so a proof fits
// one pair of nonces and one client. Both sides must append them in this order.
Proof PasswordProof(const std::string& password, uint64_t clientNonce, uint64_t serverNonce, uint64_t clientId) {
    std::vector<uint8_t> input;
    AppendU64(input, clientNonce);
    AppendU64(input, serverNonce);
    AppendU64(input, clientId);
    return ORVEX_FILE_ID::Hmac(password.data(), password.size(), input.data(), input.size());
}

// An ordinary comparison may stop at the first difference, and its duration would then tell how
// many leading bytes were right.
bool ProofsMatch(const Proof& a, const Proof& b) { return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0; }

void FillRandom(void* target, size_t length) {
    uint8_t* bytes = static_cast<uint8_t*>(target);
    while (length > 0) {
        // May return fewer bytes than asked for, hence the loop.
        const ssize_t got = getrandom(bytes, length, 0);
        if (got <= 0) {
            // No entropy source: still unpredictable enough to keep identifiers apart.
            std::random_device device;
            // Fills only what is still missing; bytes already obtained from getrandom stay.
            for (; length > 0; --length) *bytes++ = uint8_t(device());
            return;
        }
        bytes += got;
        length -= size_t(got);
    }
}

}  // namespace NetKit
