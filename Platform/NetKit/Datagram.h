// The kit's own datagram layouts. A connected datagram carries acknowledgements and messages
// between two connected peers; offline datagrams carry the handshake and unconnected pings. Every
// parser is bounded by the bytes that arrived and refuses the whole datagram on any inconsistency.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/NetKit/SendOptions.h"

namespace NetKit {

constexpr size_t kMaxDatagramBytes = 1400;
// A message longer than this travels as fragments of this size (the last may be shorter).
constexpr uint32_t kFragmentBytes = 1200;
constexpr size_t kMaxAcksPerDatagram = 32;

enum DatagramKind : uint8_t {
    kDatagramConnectRequest = 0x10,
    kDatagramChallenge = 0x11,
    kDatagramProof = 0x12,
    kDatagramConnectReply = 0x13,
    kDatagramUnconnectedPing = 0x14,
    kDatagramUnconnectedPong = 0x15,
    kDatagramConnected = 0x40,
};

// Messages the kit sends itself inside a connected datagram.
enum InternalKind : uint8_t { kInternalPing = 1, kInternalPong = 2, kInternalDisconnect = 3 };

struct MessageHeader {
    Reliability reliability = Reliability::kUnreliable;
    bool internal = false;
    bool split = false;
    uint8_t channel = 0;
    uint32_t reliableNumber = 0;  // reliable kinds and fragments
    uint32_t orderIndex = 0;      // sequenced and ordered kinds
    uint32_t splitId = 0, fragmentIndex = 0, fragmentCount = 0, totalLength = 0;

    bool Acknowledged() const { return split || reliability == Reliability::kReliable || reliability == Reliability::kReliableOrdered; }
    bool Indexed() const { return reliability == Reliability::kUnreliableSequenced || reliability == Reliability::kReliableOrdered; }
};

struct MessageView {
    MessageHeader header;
    const uint8_t* payload = nullptr;
    uint32_t length = 0;
};

struct ConnectedDatagram {
    uint32_t number = 0;  // counts up per connection and direction
    std::vector<uint32_t> acks;
    std::vector<MessageView> messages;
};

// Room one message takes in a datagram.
size_t MessageRecordSize(const MessageHeader& header, size_t payloadLength);

class DatagramWriter {
public:
    void Begin(uint32_t number, const std::vector<uint32_t>& acks, size_t firstAck, size_t ackCount);
    size_t Size() const { return m_Bytes.size(); }
    bool HasMessages() const { return m_MessageCount > 0; }
    void Add(const MessageHeader& header, const uint8_t* payload, size_t length);
    // Seals the checksum; the bytes stay valid until the next Begin.
    const std::vector<uint8_t>& Finish();

private:
    std::vector<uint8_t> m_Bytes;
    size_t m_MessageCount = 0;
};

// False for anything that is not a whole, consistent connected datagram.
bool ParseConnectedDatagram(const uint8_t* data, size_t length, ConnectedDatagram& result);

uint32_t Checksum(const uint8_t* data, size_t length);

}  // namespace NetKit
