/*
 * Packs and unpacks values at bit granularity over one growing byte vector. Writes append at
 * m_BitsUsed and reads advance m_ReadBit, so both can go on in the same stream independently. Most
 * typed calls end in WriteBits or ReadBits, which copy whole bytes when their position is
 * byte-aligned and go bit by bit otherwise. The read position never passes the written end, which
 * keeps the unread count from wrapping below zero.
 */
#include "Platform/NetKit/BitStream.h"

#include <cstring>

namespace NetKit {

BitStream::BitStream(const uint8_t* data, size_t length) : m_Bytes(data, data + length), m_BitsUsed(uint32_t(length * 8)) {}

// Rounds up to whole bytes: 13 bits copy 2 bytes, and the last 3 bits lie beyond m_BitsUsed, out
// of reach of reads.
BitStream::BitStream(const uint8_t* data, uint32_t bitCount, bool)
    : m_Bytes(data, data + (size_t(bitCount) + 7) / 8), m_BitsUsed(bitCount) {}

void BitStream::Reset() {
    m_Bytes.clear();
    m_BitsUsed = 0;
    m_ReadBit = 0;
}

void BitStream::Reserve(uint32_t extraBits) {
    // Widened to size_t so that the sum cannot wrap in 32 bits.
    const size_t bytes = (size_t(m_BitsUsed) + extraBits + 7) / 8;
    if (bytes > m_Bytes.size()) m_Bytes.resize(bytes, 0);
}

void BitStream::WriteBit(bool value) {
    Reserve(1);
    uint8_t& byte = m_Bytes[m_BitsUsed / 8];
    const uint8_t mask = uint8_t(0x80u >> (m_BitsUsed % 8));
    // A zero is cleared explicitly, because a stream built from a bit count can hold leftover bits
    // past its end.
    byte = value ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
    ++m_BitsUsed;
}

void BitStream::WriteBits(const uint8_t* source, uint32_t bitCount) {
    Reserve(bitCount);
    if (m_BitsUsed % 8 == 0) {
        const uint32_t whole = bitCount / 8;
        std::memcpy(m_Bytes.data() + m_BitsUsed / 8, source, whole);
        m_BitsUsed += whole * 8;
        // At most seven bits remain; they come from the top of the next source byte.
        for (uint32_t i = whole * 8; i < bitCount; ++i) WriteBit((source[i / 8] >> (7 - i % 8)) & 1);
        return;
    }
    for (uint32_t i = 0; i < bitCount; ++i) WriteBit((source[i / 8] >> (7 - i % 8)) & 1);
}

void BitStream::WriteBytes(const void* source, size_t length) {
    WriteBits(static_cast<const uint8_t*>(source), uint32_t(length * 8));
}

void BitStream::WriteNumber(uint64_t value, int byteCount) {
    uint8_t bytes[8];
    // Puts the lowest byteCount bytes in big-endian order; the local buffer limits byteCount to 8.
    for (int i = 0; i < byteCount; ++i) bytes[i] = uint8_t(value >> (8 * (byteCount - 1 - i)));
    WriteBits(bytes, uint32_t(byteCount * 8));
}

void BitStream::WriteFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    WriteU32(bits);
}

void BitStream::WriteField(uint64_t value, int bitCount) {
    // For 10 bits of 0x2A5 this writes 0xA5 and leaves 0x2, whose two low bits then go out as 1,
    // 0.
    for (; bitCount >= 8; bitCount -= 8, value >>= 8) WriteU8(uint8_t(value));
    for (int bit = bitCount - 1; bit >= 0; --bit) WriteBit((value >> bit) & 1);
}

void BitStream::WriteAddress(const Address& address) {
    for (int i = 0; i < 4; ++i) WriteU8(uint8_t(~address.Octet(i)));
    WriteU16(address.port);
}

void BitStream::WriteUnread(const BitStream& other) {
    // Walks the other stream by index, so its read position stays where it was.
    for (uint32_t bit = other.m_ReadBit; bit < other.m_BitsUsed; ++bit)
        WriteBit((other.m_Bytes[bit / 8] >> (7 - bit % 8)) & 1);
}

void BitStream::AlignWriteToByte() {
    // The outer remainder gives no padding when already aligned: 13 bits used need 3, 16 need 0.
    const uint32_t pad = (8 - m_BitsUsed % 8) % 8;
    for (uint32_t i = 0; i < pad; ++i) WriteBit(false);
}

bool BitStream::ReadBit(bool& value) {
    if (m_ReadBit >= m_BitsUsed) return false;
    value = (m_Bytes[m_ReadBit / 8] >> (7 - m_ReadBit % 8)) & 1;
    ++m_ReadBit;
    return true;
}

bool BitStream::ReadBits(uint8_t* target, uint32_t bitCount) {
    // Checking the whole length first means a failed read neither moves the position nor touches
    // the target, and the ReadBit calls below cannot fail.
    if (bitCount > GetNumberOfUnreadBits()) return false;
    if (m_ReadBit % 8 == 0) {
        const uint32_t whole = bitCount / 8;
        std::memcpy(target, m_Bytes.data() + m_ReadBit / 8, whole);
        m_ReadBit += whole * 8;
        if (bitCount % 8 == 0) return true;
        // Bits are only OR-ed in, so the last byte starts at zero and its unused low bits stay
        // zero.
        target[whole] = 0;
        for (uint32_t i = whole * 8; i < bitCount; ++i) {
            bool bit = false;
            ReadBit(bit);
            if (bit) target[i / 8] |= uint8_t(0x80u >> (i % 8));
        }
        return true;
    }
    std::memset(target, 0, (size_t(bitCount) + 7) / 8);
    for (uint32_t i = 0; i < bitCount; ++i) {
        bool bit = false;
        ReadBit(bit);
        if (bit) target[i / 8] |= uint8_t(0x80u >> (i % 8));
    }
    return true;
}

bool BitStream::ReadBytes(void* target, size_t length) {
    // Compares in bytes before the multiplication and narrowing below, so a huge length cannot
    // wrap into a small one.
    if (length > GetNumberOfUnreadBits() / 8) return false;
    return ReadBits(static_cast<uint8_t*>(target), uint32_t(length * 8));
}

bool BitStream::ReadI32(int32_t& value) {
    uint32_t bits;
    if (!ReadU32(bits)) return false;
    value = int32_t(bits);
    return true;
}

bool BitStream::ReadFloat(float& value) {
    uint32_t bits;
    if (!ReadU32(bits)) return false;
    std::memcpy(&value, &bits, 4);
    return true;
}

bool BitStream::ReadField(uint64_t& value, int bitCount) {
    if (bitCount < 0 || bitCount > 64 || uint32_t(bitCount) > GetNumberOfUnreadBits()) return false;
    uint64_t result = 0;
    int shift = 0;
    for (; bitCount >= 8; bitCount -= 8, shift += 8) {
        uint8_t byte = 0;
        ReadU8(byte);
        result |= uint64_t(byte) << shift;
    }
    uint64_t tail = 0;
    for (int i = 0; i < bitCount; ++i) {
        bool bit = false;
        ReadBit(bit);
        tail = (tail << 1) | uint64_t(bit);
    }
    // With no tail the shift is skipped: after a 64-bit field it would be 64, which is undefined
    // for this type.
    if (bitCount > 0) result |= tail << shift;
    value = result;
    return true;
}

bool BitStream::ReadAddress(Address& address) {
    uint8_t bytes[6];
    if (!ReadBits(bytes, 48)) return false;
    Address result = Address::FromOctets(uint8_t(~bytes[0]), uint8_t(~bytes[1]), uint8_t(~bytes[2]), uint8_t(~bytes[3]),
                                         uint16_t(bytes[4] << 8 | bytes[5]));
    // Copies only these two fields, so the caller's systemIndex survives.
    address.ip = result.ip;
    address.port = result.port;
    return true;
}

bool BitStream::SkipBits(uint32_t bitCount) {
    if (bitCount > GetNumberOfUnreadBits()) return false;
    m_ReadBit += bitCount;
    return true;
}

void BitStream::AlignReadToByte() {
    const uint32_t aligned = (m_ReadBit + 7) / 8 * 8;
    // Rounding up may pass the end: at bit 9 of 14 it gives 16, so the position stops at 14.
    m_ReadBit = aligned < m_BitsUsed ? aligned : m_BitsUsed;
}

bool BitStream::SetReadOffset(uint32_t bit) {
    // The end itself is allowed and leaves nothing unread.
    if (bit > m_BitsUsed) return false;
    m_ReadBit = bit;
    return true;
}

}  // namespace NetKit
