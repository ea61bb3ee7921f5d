/*
 * Builds and reads connected datagrams, laid out as a kind byte, a four-byte checksum, the
 * datagram number, a 16-bit acknowledgement count with its numbers, and then message records up to
 * the end. DatagramWriter goes through Begin, then Add for each message, then Finish, which can
 * fill in the checksum only once the rest is in place. ParseConnectedDatagram checks the same
 * checksum before it believes any count, then walks the bytes with Reader. Add, MessageRecordSize
 * and the parser each spell out the record layout, so a change to one must be made in all three.
 */
#include "Platform/NetKit/Datagram.h"

#include <array>

#include "Platform/NetKit/BigEndian.h"

namespace NetKit {
namespace { namespace ORVEX_FILE_ID {

// The checksum covers the bytes from this offset on, so it covers neither the kind byte nor
// itself.
constexpr size_t kHeaderBytes = 5;  // kind, checksum

// The low two bits hold the reliability, so the parser's cast can only yield 0 to 3.
enum FlagBits : uint8_t { kFlagReliabilityMask = 0x03, kFlagSplit = 0x04, kFlagInternal = 0x08, kFlagsKnown = 0x0F };

// A cursor over borrowed bytes. A read that does not fit returns false and moves nothing, and
// Bytes hands out a pointer into the caller's buffer instead of a copy.
class Reader {
public:
    Reader(const uint8_t* data, size_t length) : m_Data(data), m_Left(length) {}
    bool Byte(uint8_t& value) {
        if (m_Left < 1) return false;
        value = *m_Data++;
        --m_Left;
        return true;
    }
    bool U16(uint32_t& value) {
        if (m_Left < 2) return false;
        value = uint32_t(m_Data[0]) << 8 | m_Data[1];
        m_Data += 2;
        m_Left -= 2;
        return true;
    }
    bool U32(uint32_t& value) {
        if (m_Left < 4) return false;
        value = LoadU32(m_Data);
        m_Data += 4;
        m_Left -= 4;
        return true;
    }
    bool Bytes(uint32_t length, const uint8_t*& start) {
        if (m_Left < length) return false;
        start = m_Data;
        m_Data += length;
        m_Left -= length;
        return true;
    }
    size_t Left() const { return m_Left; }

private:
    const uint8_t* m_Data;
    size_t m_Left;
};

bool ValidFragment(const MessageHeader& header, uint32_t length) {
    if (header.totalLength == 0 || header.totalLength > kMaxMessageBytes) return false;
    // Rounds up: 2500 bytes give (2500 + 1199) / 1200 = 3 fragments of 1200, 1200 and 100 bytes.
    // The count and each length must match this exactly, so a fragment's place in the message
    // follows from its index alone.
    const uint32_t count = (header.totalLength + kFragmentBytes - 1) / kFragmentBytes;
    if (header.fragmentCount != count || header.fragmentIndex >= count) return false;
    const uint32_t expected = header.fragmentIndex + 1 < count ? kFragmentBytes : header.totalLength - (count - 1) * kFragmentBytes;
    return length == expected;
}

}}  // namespace ::ORVEX_FILE_ID

// Standard reflected CRC-32, with a table built on the first call. Empty input gives 0.
uint32_t Checksum(const uint8_t* data, size_t length) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            entries[i] = value;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

size_t MessageRecordSize(const MessageHeader& header, size_t payloadLength) {
    // A reliable ordered, unsplit message of 100 bytes takes 1 + 5 + 4 + 2 + 100 = 112 bytes.
    return 1 + (header.Indexed() ? 5 : 0) + (header.Acknowledged() ? 4 : 0) + (header.split ? 16 : 0) + 2 + payloadLength;
}

void DatagramWriter::Begin(uint32_t number, const std::vector<uint32_t>& acks, size_t firstAck, size_t ackCount) {
    m_Bytes.clear();
    m_MessageCount = 0;
    m_Bytes.push_back(kDatagramConnected);
    // Holds the checksum's place at offset 1 until Finish overwrites it.
    m_Bytes.insert(m_Bytes.end(), 4, 0);
    AppendU32(m_Bytes, number);
    m_Bytes.push_back(uint8_t(ackCount >> 8));
    m_Bytes.push_back(uint8_t(ackCount));
    // The caller must keep firstAck + ackCount within acks.
    for (size_t i = 0; i < ackCount; ++i) AppendU32(m_Bytes, acks[firstAck + i]);
}

void DatagramWriter::Add(const MessageHeader& header, const uint8_t* payload, size_t length) {
    using namespace ORVEX_FILE_ID;
    m_Bytes.push_back(uint8_t(uint8_t(header.reliability) | (header.split ? kFlagSplit : 0) | (header.internal ? kFlagInternal : 0)));
    if (header.Indexed()) {
        m_Bytes.push_back(header.channel);
        AppendU32(m_Bytes, header.orderIndex);
    }
    if (header.Acknowledged()) AppendU32(m_Bytes, header.reliableNumber);
    if (header.split) {
        AppendU32(m_Bytes, header.splitId);
        AppendU32(m_Bytes, header.fragmentIndex);
        AppendU32(m_Bytes, header.fragmentCount);
        AppendU32(m_Bytes, header.totalLength);
    }
    // The length travels in 16 bits, ample for a payload of at most kFragmentBytes.
    m_Bytes.push_back(uint8_t(length >> 8));
    m_Bytes.push_back(uint8_t(length));
    m_Bytes.insert(m_Bytes.end(), payload, payload + length);
    ++m_MessageCount;
}

const std::vector<uint8_t>& DatagramWriter::Finish() {
    // Needs a preceding Begin, since both the offset and the subtraction count on the header being
    // there.
    StoreU32(&m_Bytes[1], Checksum(m_Bytes.data() + ORVEX_FILE_ID::kHeaderBytes, m_Bytes.size() - ORVEX_FILE_ID::kHeaderBytes));
    return m_Bytes;
}

bool ParseConnectedDatagram(const uint8_t* data, size_t length, ConnectedDatagram& result) {
    using namespace ORVEX_FILE_ID;
    result.acks.clear();
    result.messages.clear();
    // The six bytes are the number and the acknowledgement count, so the shortest datagram has 11
    // bytes and the U32 read of the number cannot fail.
    if (length < kHeaderBytes + 6 || length > kMaxDatagramBytes || data[0] != kDatagramConnected) return false;
    if (Checksum(data + kHeaderBytes, length - kHeaderBytes) != LoadU32(data + 1)) return false;
    Reader reader(data + kHeaderBytes, length - kHeaderBytes);
    reader.U32(result.number);
    uint32_t ackCount = 0;
    // Comparing the count with what is left lets the loop below read without checks.
    if (!reader.U16(ackCount) || ackCount > kMaxAcksPerDatagram || ackCount * 4u > reader.Left()) return false;
    for (uint32_t i = 0; i < ackCount; ++i) {
        uint32_t number = 0;
        reader.U32(number);
        result.acks.push_back(number);
    }
    // No message count is sent: records run to the last byte, and a stray trailing byte is read as
    // the start of another record.
    while (reader.Left() > 0) {
        MessageView message;
        MessageHeader& header = message.header;
        uint8_t flags = 0;
        reader.Byte(flags);
        if (flags & ~kFlagsKnown) return false;
        header.reliability = Reliability(flags & kFlagReliabilityMask);
        header.split = flags & kFlagSplit;
        header.internal = flags & kFlagInternal;
        if (header.Indexed()) {
            if (!reader.Byte(header.channel) || header.channel >= kChannelCount || !reader.U32(header.orderIndex)) return false;
        }
        if (header.Acknowledged() && !reader.U32(header.reliableNumber)) return false;
        if (header.split && !(reader.U32(header.splitId) && reader.U32(header.fragmentIndex) && reader.U32(header.fragmentCount) &&
                              reader.U32(header.totalLength)))
            return false;
        if (!reader.U16(message.length) || !reader.Bytes(message.length, message.payload)) return false;
        if (header.split ? !ValidFragment(header, message.length) : (message.length == 0 || message.length > kFragmentBytes)) return false;
        // The kit's own messages are never split.
        if (header.internal && header.split) return false;
        // The payload still points into data, which must outlive result. A later bad record
        // returns false with earlier ones already stored, so result counts only when the call
        // returns true.
        result.messages.push_back(message);
    }
    return true;
}

}  // namespace NetKit
