// Bit-packed vectors of the compressed mesh: floats quantised over their range, unsigned
// integers, unit quaternions. Values follow one another with no gaps, each least significant bit
// first, filling every byte from bit 0 upward.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"

class PackedFloatVector {
public:
    static const char* GetTypeString() { return "PackedBitVector"; }

    // Quantises chunkCount chunks of valuesPerChunk floats, chunkStride bytes apart. With
    // adjustBitSize the size grows by ceil(log2(range)) (shrinks for ranges below 1).
    void PackFloats(const float* values, int valuesPerChunk, size_t chunkStride, size_t chunkCount, int bitSize,
                    bool adjustBitSize);
    // Writes chunkCount chunks (-1 = all) of valuesPerChunk floats from value firstValue on;
    // false, writing nothing, when they do not lie inside the vector.
    bool UnpackFloats(float* destination, int valuesPerChunk, size_t chunkStride, size_t firstValue,
                      int64_t chunkCount) const;

    uint32_t GetNumItems() const { return m_NumItems; }
    int GetBitSize() const { return m_BitSize; }
    float GetRange() const { return m_Range; }
    float GetStart() const { return m_Start; }
    const dynamic_array<uint8_t>& GetData() const { return m_Data; }
    // The bit size is at most 32 and the bytes hold every item.
    bool IsValid() const;
    void Clear();

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    uint32_t m_NumItems = 0;
    float m_Range = 0.0f;
    float m_Start = 0.0f;
    dynamic_array<uint8_t> m_Data{kMemGeometry};
    uint8_t m_BitSize = 0;
};

class PackedIntVector {
public:
    static const char* GetTypeString() { return "PackedBitVector"; }

    // The bit size is the bits the largest value needs (0 when all are 0: no bytes).
    void PackInts(const uint32_t* values, size_t count);
    void PackInts(const uint16_t* values, size_t count);
    // Every value, masked to the bit size; the destination holds GetNumItems() values.
    void UnpackInts(uint32_t* destination) const;
    void UnpackInts(uint16_t* destination) const;

    uint32_t GetNumItems() const { return m_NumItems; }
    int GetBitSize() const { return m_BitSize; }
    const dynamic_array<uint8_t>& GetData() const { return m_Data; }
    bool IsValid() const;
    void Clear();

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    template <class T>
    void Pack(const T* values, size_t count);
    template <class T>
    void Unpack(T* destination) const;

    uint32_t m_NumItems = 0;
    dynamic_array<uint8_t> m_Data{kMemGeometry};
    uint8_t m_BitSize = 0;
};

class PackedQuatVector {
public:
    static const char* GetTypeString() { return "PackedBitVector"; }

    // Quaternions as 4 floats (x, y, z, w) each; 32 bits per quaternion.
    void PackQuats(const float* quaternions, size_t count);
    // False, writing nothing, when the bytes do not hold every quaternion.
    bool UnpackQuats(float* destination) const;

    uint32_t GetNumItems() const { return m_NumItems; }
    const dynamic_array<uint8_t>& GetData() const { return m_Data; }
    bool IsValid() const;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    uint32_t m_NumItems = 0;
    dynamic_array<uint8_t> m_Data{kMemGeometry};
};
