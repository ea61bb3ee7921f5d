// A growable vector of bits in 32-bit words; bits past the count stay clear.
#pragma once
#include <cstdint>
#include <vector>

class BitVector {
public:
    void Resize(uint32_t bitCount, bool fill);
    uint32_t Size() const { return m_BitCount; }
    uint32_t WordCount() const { return uint32_t(m_Words.size()); }
    uint32_t Word(uint32_t index) const { return m_Words[index]; }
    bool Test(uint32_t bit) const { return bit < m_BitCount && (m_Words[bit / 32] >> (bit % 32) & 1u) != 0; }
    void Set(uint32_t bit, bool value);

private:
    std::vector<uint32_t> m_Words;
    uint32_t m_BitCount = 0;
};
