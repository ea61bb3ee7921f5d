// The engine messages a peer sends at join: numbers, join requests and client inits are read
// only within the packet, and a batch count never sizes more than the packet holds.
#include <cstdlib>

#include "Runtime/Network/NetworkMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)NetworkMessages::MessageNumber(data, size);
    uint32_t version = 0;
    (void)NetworkMessages::ReadJoinRequest(data, size, version);
    NetworkMessages::ClientInitMessage init;
    if (NetworkMessages::ReadClientInit(data, size, init)) {
        if (init.batchSize == 0 || init.batches.size() * 4 > size) std::abort();
    }
    return 0;
}
