// Peers send view IDs and packed state: every read stays inside the packet, and a failed view-ID
// read leaves the all-zero ID. The input chooses the kinds read and whether delta state is used.
#include <cstdlib>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Network/StatePacker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t kinds = data[0];
    const size_t previousSize = data[1] % 64 < size - 2 ? data[1] % 64 : size - 2;
    const uint8_t* previous = data + 2;
    NetKit::BitStream stream(data + 2 + previousSize, size - 2 - previousSize);
    std::vector<uint8_t> next;
    const bool delta = (kinds & 0x80) != 0;
    StatePacker packer = delta ? StatePacker(stream, &next, previous, int(previousSize), true) : StatePacker(stream, true);
    for (int step = 0; step < 256 && stream.GetNumberOfUnreadBits() > 0; ++step) {
        switch ((kinds + step) % 7) {
            case 0: { bool b = false; packer.Serialize(b); break; }
            case 1: { char c = 0; packer.Serialize(c); break; }
            case 2: { int32_t i = 0; packer.Serialize(i); break; }
            case 3: { float f = 0; packer.Serialize(f, 0.01f); break; }
            case 4: { Quaternionf q; packer.Serialize(q, 0.01f); break; }
            case 5: {
                NetworkViewID id = NetworkViewID::Allocated(9);
                const bool before = packer.ReadSucceeded();
                packer.Serialize(id);
                if (!delta && before && !packer.ReadSucceeded() && !id.IsZero()) std::abort();
                break;
            }
            default: { uint8_t block[5]; packer.Serialize(block, 5); break; }
        }
        if (stream.GetReadOffset() > stream.GetNumberOfBitsUsed()) std::abort();
    }
    return 0;
}
