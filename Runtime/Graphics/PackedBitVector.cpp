/*
 * Stores floats, integers and unit quaternions in fewer bits by writing them back to back into a
 * byte array. WriteBits and ReadBits do this for all three classes, lowest bit first and across
 * byte borders. Floats become steps between the smallest and largest value, integers take the
 * width of the largest one, and quaternions take 32 bits with one component left out. Unpacking
 * depends on the item count and sizes stored beside the bytes, so IsValid compares them with the
 * data before anything is read. Transfer serializes those same fields.
 */
#include "Runtime/Graphics/PackedBitVector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// The 64-bit shift keeps 32 bits valid: 10 gives 1023 and 32 gives 4294967295.
uint64_t MaxValue(int bits) { return (uint64_t(1) << bits) - 1; }

// Rounds up to whole bytes: 5 items of 3 bits are 15 bits, so 2 bytes.
size_t ByteCount(uint64_t items, int bits) { return size_t((items * uint64_t(bits) + 7) / 8); }

// Bits are ORed in, so the target must be zeroed first, as the pack methods do. Value 5 in 3 bits
// at position 7 puts its low 1 in the top bit of byte 0, then the remaining binary 10 in the low
// bits of byte 1.
void WriteBits(uint8_t* data, uint64_t bitPosition, uint32_t value, int bits) {
    for (int done = 0; done < bits;) {
        const uint64_t position = bitPosition + uint64_t(done);
        const int inByte = int(position & 7);
        const int take = std::min(bits - done, 8 - inByte);
        const uint32_t part = (value >> done) & ((1u << take) - 1u);
        data[position >> 3] |= uint8_t(part << inByte);
        done += take;
    }
}

uint32_t ReadBits(const uint8_t* data, uint64_t bitPosition, int bits) {
    uint32_t value = 0;
    for (int done = 0; done < bits;) {
        const uint64_t position = bitPosition + uint64_t(done);
        const int inByte = int(position & 7);
        const int take = std::min(bits - done, 8 - inByte);
        const uint32_t part = (uint32_t(data[position >> 3]) >> inByte) & ((1u << take) - 1u);
        value |= part << done;
        done += take;
    }
    return value;
}

// 0 needs 0 bits, 5 needs 3 and 256 needs 9.
int BitsNeeded(uint32_t largest) {
    int bits = 0;
    while (bits < 32 && (uint64_t(largest) >> bits) != 0) ++bits;
    return bits;
}

// Component bit sizes of a packed quaternion: the one after the largest gets 9, the others 10.
int QuatComponentBits(int largest, int component) { return component == (largest + 1) % 4 ? 9 : 10; }

}}  // namespace ::ORVEX_FILE_ID

// ---- floats

void PackedFloatVector::Clear() {
    m_NumItems = 0;
    m_Range = 0.0f;
    m_Start = 0.0f;
    m_Data.clear();
    m_BitSize = 0;
}

void PackedFloatVector::PackFloats(const float* values, int valuesPerChunk, size_t chunkStride, size_t chunkCount,
                                   int bitSize, bool adjustBitSize) {
    using namespace ORVEX_FILE_ID;
    // Strides are in bytes and may leave a float unaligned, so values are copied out with memcpy.
    auto valueAt = [&](size_t chunk, int i) {
        float v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(values) + chunk * chunkStride + size_t(i) * 4, 4);
        return v;
    };
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
    for (size_t c = 0; c < chunkCount; ++c) {
        for (int i = 0; i < valuesPerChunk; ++i) {
            // A NaN fails both comparisons and leaves the bounds as they are; it is packed as 0
            // below and so unpacks as the smallest value.
            lo = std::min(lo, valueAt(c, i));
            hi = std::max(hi, valueAt(c, i));
        }
    }
    m_Start = lo;
    m_Range = hi - lo;
    // Only a positive finite range adjusts the size; the size stays between 1 and 32 bits, the
    // same rule the reader's check applies.
    if (adjustBitSize && m_Range > 0.0f && std::isfinite(m_Range)) bitSize += int(std::ceil(std::log2(m_Range)));
    bitSize = std::clamp(bitSize, 1, 32);
    m_BitSize = uint8_t(bitSize);
    m_NumItems = uint32_t(size_t(valuesPerChunk) * chunkCount);
    m_Data.clear();
    m_Data.resize(ByteCount(m_NumItems, bitSize), 0);
    const double maxValue = double(MaxValue(bitSize));
    // When all values are equal the scale is infinite and each product is 0 times infinity, a NaN,
    // which is packed as 0. The reader then divides 0 by infinity and gets the start value back.
    const float scale = 1.0f / m_Range;
    uint64_t position = 0;
    for (size_t c = 0; c < chunkCount; ++c) {
        for (int i = 0; i < valuesPerChunk; ++i) {
            float q = (valueAt(c, i) - m_Start) * scale;
            q = std::isnan(q) ? 0.0f : std::clamp(q, 0.0f, 1.0f);
            // The product is taken in double because a float would round the 32-bit maximum up to
            // 2^32, which no longer fits. The fraction is cut off: with values from 0 to 10 in 8
            // bits, 5 becomes 127.5, is stored as 127 and reads back as about 4.98.
            WriteBits(m_Data.data(), position, uint32_t(double(q) * maxValue), bitSize);
            position += uint64_t(bitSize);
        }
    }
}

bool PackedFloatVector::IsValid() const {
    // More than 32 bits would not fit the result of ReadBits. The array may be longer than needed,
    // but not shorter.
    return m_BitSize <= 32 && m_Data.size() >= ORVEX_FILE_ID::ByteCount(m_NumItems, m_BitSize);
}

bool PackedFloatVector::UnpackFloats(float* destination, int valuesPerChunk, size_t chunkStride, size_t firstValue,
                                     int64_t chunkCount) const {
    using namespace ORVEX_FILE_ID;
    if (!IsValid() || valuesPerChunk <= 0 || firstValue > m_NumItems) return false;
    // Only whole chunks count: 10 items read from value 1 in chunks of 3 give 3 chunks. A negative
    // chunkCount takes them all, and asking for more fails before anything is written.
    const uint64_t available = (m_NumItems - firstValue) / uint64_t(valuesPerChunk);
    const uint64_t chunks = chunkCount < 0 ? available : uint64_t(chunkCount);
    if (chunks > available) return false;
    const float denominator = (1.0f / m_Range) * float(MaxValue(m_BitSize));
    // firstValue counts single values, not chunks, so it converts straight to a bit position.
    uint64_t position = uint64_t(firstValue) * m_BitSize;
    for (uint64_t c = 0; c < chunks; ++c) {
        uint8_t* out = reinterpret_cast<uint8_t*>(destination) + c * chunkStride;
        for (int i = 0; i < valuesPerChunk; ++i) {
            const float value = float(ReadBits(m_Data.data(), position, m_BitSize)) / denominator + m_Start;
            std::memcpy(out + size_t(i) * 4, &value, 4);
            position += m_BitSize;
        }
    }
    return true;
}

template <class TransferFunction>
void PackedFloatVector::Transfer(TransferFunction& transfer) {
    // The order of these calls is the serialized layout, and reading and writing share it.
    // Aligning after the byte array and after the single byte puts the next field back on a
    // boundary.
    TRANSFER(m_NumItems);
    TRANSFER(m_Range);
    TRANSFER(m_Start);
    TRANSFER(m_Data);
    transfer.Align();
    TRANSFER(m_BitSize);
    transfer.Align();
}

// ---- integers

void PackedIntVector::Clear() {
    m_NumItems = 0;
    m_Data.clear();
    m_BitSize = 0;
}

template <class T>
void PackedIntVector::Pack(const T* values, size_t count) {
    using namespace ORVEX_FILE_ID;
    uint32_t largest = 0;
    for (size_t i = 0; i < count; ++i) largest = std::max<uint32_t>(largest, values[i]);
    // The largest value sets the width for all: 3, 9 and 4 take 4 bits each, 12 bits in 2 bytes.
    // If all are zero the width is 0 and no bytes are stored; the count alone restores them.
    const int bits = BitsNeeded(largest);
    m_BitSize = uint8_t(bits);
    m_NumItems = uint32_t(count);
    m_Data.clear();
    m_Data.resize(ByteCount(count, bits), 0);
    for (size_t i = 0; i < count && bits != 0; ++i) WriteBits(m_Data.data(), uint64_t(i) * bits, values[i], bits);
}

void PackedIntVector::PackInts(const uint32_t* values, size_t count) { Pack(values, count); }
void PackedIntVector::PackInts(const uint16_t* values, size_t count) { Pack(values, count); }

bool PackedIntVector::IsValid() const {
    return m_BitSize <= 32 && m_Data.size() >= ORVEX_FILE_ID::ByteCount(m_NumItems, m_BitSize);
}

template <class T>
void PackedIntVector::Unpack(T* destination) const {
    // An invalid vector unpacks as zeros rather than reading past its bytes.
    const bool valid = IsValid();
    // The destination needs room for m_NumItems elements, even when the vector is invalid and
    // zeros are written.
    for (uint32_t i = 0; i < m_NumItems; ++i) {
        const uint32_t value =
            valid && m_BitSize != 0 ? ORVEX_FILE_ID::ReadBits(m_Data.data(), uint64_t(i) * m_BitSize, m_BitSize) : 0;
        // Values packed from 32-bit integers lose their high bits when unpacked into 16-bit ones.
        destination[i] = T(value);
    }
}

void PackedIntVector::UnpackInts(uint32_t* destination) const { Unpack(destination); }
void PackedIntVector::UnpackInts(uint16_t* destination) const { Unpack(destination); }

template <class TransferFunction>
void PackedIntVector::Transfer(TransferFunction& transfer) {
    TRANSFER(m_NumItems);
    TRANSFER(m_Data);
    transfer.Align();
    TRANSFER(m_BitSize);
    transfer.Align();
}

// ---- quaternions

void PackedQuatVector::PackQuats(const float* quaternions, size_t count) {
    using namespace ORVEX_FILE_ID;
    m_NumItems = uint32_t(count);
    m_Data.clear();
    // Each quaternion takes 3 + 9 + 10 + 10 = 32 bits, exactly 4 bytes.
    m_Data.resize(count * 4, 0);
    uint64_t position = 0;
    for (size_t q = 0; q < count; ++q) {
        const float* c = quaternions + q * 4;
        int largest = 0;
        for (int i = 1; i < 4; ++i) {
            if (std::fabs(c[i]) > std::fabs(c[largest])) largest = i;
        }
        // The head holds the index of the largest component in its low two bits and its sign in
        // the third: a negative component 2 gives 6. The component itself is not stored, as the
        // unit length gives its size back.
        WriteBits(m_Data.data(), position, uint32_t(largest + (c[largest] < 0.0f ? 4 : 0)), 3);
        position += 3;
        for (int i = 0; i < 4; ++i) {
            if (i == largest) continue;
            const int bits = QuatComponentBits(largest, i);
            // Maps -1..1 to 0..1. A 0 in 10 bits becomes 511.5, is stored as 511 and reads back as
            // about -0.001.
            float unit = (c[i] + 1.0f) * 0.5f;
            unit = std::isnan(unit) ? 0.0f : std::clamp(unit, 0.0f, 1.0f);
            WriteBits(m_Data.data(), position, uint32_t(unit * float(MaxValue(bits))), bits);
            position += uint64_t(bits);
        }
    }
}

bool PackedQuatVector::IsValid() const { return m_Data.size() >= size_t(m_NumItems) * 4; }

bool PackedQuatVector::UnpackQuats(float* destination) const {
    using namespace ORVEX_FILE_ID;
    if (!IsValid()) return false;
    uint64_t position = 0;
    for (uint32_t q = 0; q < m_NumItems; ++q) {
        float* out = destination + size_t(q) * 4;
        const uint32_t head = ReadBits(m_Data.data(), position, 3);
        position += 3;
        const int largest = int(head & 3);
        double squares = 0.0;
        // The components must be visited in the order PackQuats wrote them, since their widths
        // depend on their place: with component 1 left out, 0 has 10 bits, 2 has 9 and 3 has 10.
        for (int i = 0; i < 4; ++i) {
            if (i == largest) continue;
            const int bits = QuatComponentBits(largest, i);
            const double stored = ReadBits(m_Data.data(), position, bits);
            position += uint64_t(bits);
            const double value = stored / (double(MaxValue(bits)) * 0.5) - 1.0;
            out[i] = float(value);
            squares += value * value;
        }
        // Rounded or damaged components can have squares adding up to more than 1; the limit at 0
        // keeps the root from becoming NaN.
        const float w = float(std::sqrt(std::max(0.0, 1.0 - squares)));
        out[largest] = (head & 4) ? -w : w;
    }
    return true;
}

template <class TransferFunction>
void PackedQuatVector::Transfer(TransferFunction& transfer) {
    TRANSFER(m_NumItems);
    TRANSFER(m_Data);
    transfer.Align();
}

// The Transfer templates are defined in this source file, so each transfer class that other
// sources use with them has to be instantiated here, or linking fails.
#define ORVEX_INSTANTIATE_TRANSFERS(Type)                     \
    template void Type::Transfer(BinaryWriteTransfer&);       \
    template void Type::Transfer(BinaryReadTransfer&);        \
    template void Type::Transfer(ReferenceRemapTransfer&);    \
    template void Type::Transfer(TypeTreeTransfer&);
ORVEX_INSTANTIATE_TRANSFERS(PackedFloatVector)
ORVEX_INSTANTIATE_TRANSFERS(PackedIntVector)
ORVEX_INSTANTIATE_TRANSFERS(PackedQuatVector)
#undef ORVEX_INSTANTIATE_TRANSFERS
