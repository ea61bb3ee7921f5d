// The first byte of every packet the kit hands to its caller: the kit's own numbers are below
// kFirstUserMessage; a caller's messages start with a number of its own from there on.
#pragma once
#include <cstddef>
#include <cstdint>

namespace NetKit {

enum MessageId : uint8_t {
    kMessageConnectedPing = 1,
    kMessageRemoteCall = 11,
    kMessageConnectionAccepted = 14,
    kMessageConnectionAttemptFailed = 15,
    kMessageAlreadyConnected = 16,
    kMessageNewIncomingConnection = 17,
    kMessageNoFreeIncomingConnections = 18,
    kMessageDisconnection = 19,
    kMessageConnectionLost = 20,
    kMessageBanned = 22,
    kMessageWrongPassword = 23,
    kMessageTampered = 26,
    kMessageTimestamp = 27,
    kMessagePong = 28,
    kFirstUserMessage = 127,
};

// Byte 27 and the sender's clock as a big-endian u64.
constexpr uint32_t kTimestampPrefixBytes = 9;

// The first byte, or the byte after the timestamp prefix when the packet is longer than it; 0
// for no bytes.
inline uint8_t MessageNumberOf(const uint8_t* data, size_t length) {
    if (length == 0) return 0;
    if (data[0] == kMessageTimestamp && length > kTimestampPrefixBytes) return data[kTimestampPrefixBytes];
    return data[0];
}

}  // namespace NetKit
