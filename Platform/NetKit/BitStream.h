// The bit stream every wire format is written with: bits go from the most significant bit of
// each byte down, fields are not aligned, multi-byte numbers are big-endian. Every read is
// bounded by what was written (or received) and fails past the end, leaving the target as it was.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/NetKit/Address.h"

namespace NetKit {

class BitStream {
public:
    BitStream() = default;
    // A stream that reads the given bytes (copied).
    BitStream(const uint8_t* data, size_t length);
    BitStream(const uint8_t* data, uint32_t bitCount, bool /*bitExact*/);

    void Reset();

    // Writing.
    void WriteBit(bool value);
    // The first `bitCount` bits of `source`, most significant first.
    void WriteBits(const uint8_t* source, uint32_t bitCount);
    void WriteBytes(const void* source, size_t length);
    void WriteU8(uint8_t value) { WriteNumber(value, 1); }
    void WriteU16(uint16_t value) { WriteNumber(value, 2); }
    void WriteU32(uint32_t value) { WriteNumber(value, 4); }
    void WriteU64(uint64_t value) { WriteNumber(value, 8); }
    void WriteI32(int32_t value) { WriteNumber(uint32_t(value), 4); }
    void WriteFloat(float value);
    void WriteBool(bool value) { WriteBit(value); }
    // An n-bit field: the value's bytes from the least significant upward, each whole byte as 8
    // bits, then the n mod 8 low bits of the next byte, most significant of those first.
    void WriteField(uint64_t value, int bitCount);
    // Inverted address bytes in dotted order, then the port: 48 bits.
    void WriteAddress(const Address& address);
    // Everything another stream holds from its read position on.
    void WriteUnread(const BitStream& other);
    void AlignWriteToByte();

    // Reading: false past the end, with the target untouched.
    bool ReadBit(bool& value);
    bool ReadBits(uint8_t* target, uint32_t bitCount);
    bool ReadBytes(void* target, size_t length);
    bool ReadU8(uint8_t& value) { return ReadNumber(value); }
    bool ReadU16(uint16_t& value) { return ReadNumber(value); }
    bool ReadU32(uint32_t& value) { return ReadNumber(value); }
    bool ReadU64(uint64_t& value) { return ReadNumber(value); }
    bool ReadI32(int32_t& value);
    bool ReadFloat(float& value);
    bool ReadBool(bool& value) { return ReadBit(value); }
    bool ReadField(uint64_t& value, int bitCount);
    bool ReadAddress(Address& address);
    bool SkipBits(uint32_t bitCount);
    void AlignReadToByte();

    const uint8_t* GetData() const { return m_Bytes.data(); }
    uint32_t GetNumberOfBitsUsed() const { return m_BitsUsed; }
    uint32_t GetNumberOfBytesUsed() const { return (m_BitsUsed + 7) / 8; }
    uint32_t GetReadOffset() const { return m_ReadBit; }
    // Moves the read position; false beyond the written bits.
    bool SetReadOffset(uint32_t bit);
    uint32_t GetNumberOfUnreadBits() const { return m_BitsUsed - m_ReadBit; }

private:
    void WriteNumber(uint64_t value, int byteCount);
    template <typename T>
    bool ReadNumber(T& value) {
        uint8_t bytes[sizeof(T)];
        if (!ReadBits(bytes, sizeof(T) * 8)) return false;
        T result = 0;
        for (uint8_t byte : bytes) result = T((uint64_t(result) << 8) | byte);
        value = result;
        return true;
    }
    void Reserve(uint32_t extraBits);

    std::vector<uint8_t> m_Bytes;
    uint32_t m_BitsUsed = 0;
    uint32_t m_ReadBit = 0;
};

}  // namespace NetKit
