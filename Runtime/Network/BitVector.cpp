/*
 * Resizes the bit vector and writes single bits, keeping the unused bits of the last word zero so
 * that whole words can be read as they are.
 */
#include "Runtime/Network/BitVector.h"

void BitVector::Resize(uint32_t bitCount, bool fill) {
    if (bitCount == m_BitCount) return;
    if (bitCount == 0) {
        m_Words.clear();
        m_BitCount = 0;
        return;
    }
    if (bitCount > m_BitCount && m_BitCount % 32 != 0) {
        // The old last word's unused bits take the fill too.
        const uint32_t tail = ~0u << (m_BitCount % 32);
        uint32_t& last = m_Words.back();
        last = fill ? last | tail : last & ~tail;
    }
    m_Words.resize((bitCount + 31) / 32, fill ? ~0u : 0u);
    m_BitCount = bitCount;
    // Growing from 5 to 40 bits with fill sets bits 5 to 31 of word 0, adds word 1 as all ones,
    // then clears its bits 8 to 31 here.
    if (bitCount % 32 != 0) m_Words.back() &= ~(~0u << (bitCount % 32));
}

void BitVector::Set(uint32_t bit, bool value) {
    if (bit >= m_BitCount) return;
    const uint32_t mask = 1u << (bit % 32);
    m_Words[bit / 32] = value ? m_Words[bit / 32] | mask : m_Words[bit / 32] & ~mask;
}
