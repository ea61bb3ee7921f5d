// A set of shader keywords: bit k for keyword index k, 64 in all. Index 64 (a keyword the registry
// had no room for) is outside every set: setting or testing it does nothing.
#pragma once
#include <cstdint>

struct ShaderKeywordSet {
    uint32_t words[2] = {0, 0};

    void Enable(int index) {
        if (index >= 0 && index < 64) words[index >> 5] |= 1u << (index & 31);
    }
    void Disable(int index) {
        if (index >= 0 && index < 64) words[index >> 5] &= ~(1u << (index & 31));
    }
    bool IsEnabled(int index) const { return index >= 0 && index < 64 && ((words[index >> 5] >> (index & 31)) & 1u); }
    uint64_t Bits() const { return (uint64_t)words[0] | ((uint64_t)words[1] << 32); }
    static ShaderKeywordSet FromBits(uint64_t bits) {
        ShaderKeywordSet set;
        set.words[0] = (uint32_t)bits;
        set.words[1] = (uint32_t)(bits >> 32);
        return set;
    }
    bool operator==(const ShaderKeywordSet& other) const { return Bits() == other.Bits(); }
    bool operator!=(const ShaderKeywordSet& other) const { return Bits() != other.Bits(); }
};
