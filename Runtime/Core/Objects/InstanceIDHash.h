// Robert Jenkins' 32-bit integer mix, the hash of every map keyed by instance ID.
#pragma once
#include <cstddef>
#include <cstdint>

struct InstanceIDHash {
    size_t operator()(int id) const { return Mix(static_cast<uint32_t>(id)); }

    // The mix of one 32-bit word, or of each lane of a vector of them.
    template <typename Word>
    static Word Mix(Word a) {
        a = (a + 0x7ed55d16u) + (a << 12);
        a = (a ^ 0xc761c23cu) ^ (a >> 19);
        a = (a + 0x165667b1u) + (a << 5);
        a = (a + 0xd3a2646cu) ^ (a << 9);
        a = (a + 0xfd7046c5u) + (a << 3);
        a = (a ^ 0xb55a4f09u) ^ (a >> 16);
        return a;
    }
};
