// Reads of every kind from a bit stream over the input, chosen by the input itself: a failed read
// leaves the position where it was, and no read goes past the bits there are.
#include <cstdlib>

#include "Platform/NetKit/BitStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace NetKit;
    BitStream stream(data, size);
    uint8_t bytes[9];
    for (int step = 0; step < 4096 && stream.GetNumberOfUnreadBits() > 0; ++step) {
        uint64_t op = 0, count = 0;
        if (!stream.ReadField(op, 3) || !stream.ReadField(count, 7)) break;
        const uint32_t before = stream.GetReadOffset();
        bool ok = false;
        bool bit = false;
        uint16_t u16 = 0;
        uint32_t u32 = 0;
        uint64_t u64 = 0;
        float f = 0;
        Address address;
        switch (op) {
            case 0: ok = stream.ReadBit(bit); break;
            case 1: ok = stream.ReadU16(u16); break;
            case 2: ok = count % 2 ? stream.ReadU32(u32) : stream.ReadFloat(f); break;
            case 3: ok = stream.ReadU64(u64); break;
            case 4: ok = stream.ReadField(u64, int(count % 65)); break;
            case 5: ok = stream.ReadAddress(address); break;
            case 6: ok = stream.ReadBits(bytes, uint32_t(count % 72)); break;
            default: ok = stream.SkipBits(uint32_t(count)); break;
        }
        if (!ok && stream.GetReadOffset() != before) std::abort();
        if (stream.GetReadOffset() > stream.GetNumberOfBitsUsed()) std::abort();
    }
    return 0;
}
