// The engine messages a peer sends: numbers, join requests, client inits and instantiate calls are
// read only within the packet, and no count sizes more than the packet holds.
#include <cstdlib>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Network/NetworkMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)NetworkMessages::MessageNumber(data, size);
    uint32_t version = 0;
    (void)NetworkMessages::ReadJoinRequest(data, size, version);
    NetworkMessages::ClientInitMessage init;
    if (NetworkMessages::ReadClientInit(data, size, init)) {
        if (init.batchSize == 0 || init.batches.size() * 4 > size) std::abort();
    }
    NetKit::BitStream stream(data, size);
    NetworkMessages::InstantiateMessage instantiate;
    if (NetworkMessages::ReadInstantiate(stream, instantiate)) {
        if (instantiate.viewIDs.size() * 16 > size * 8) std::abort();
    }
    return 0;
}
