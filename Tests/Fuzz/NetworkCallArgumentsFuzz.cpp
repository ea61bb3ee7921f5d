// Peers send the arguments of remote calls: decoding by any list of declared types stays inside
// the call's bits, an array is made only for a count the bits left can hold, and a failure is a
// clean answer. The first byte gives the number of types, the next ones the types.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Network/NetworkCallArguments.h"
#include "Runtime/Network/NetworkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t typeCount = std::min<size_t>(data[0] % 16, size - 1);
    std::vector<CallArgumentType> types;
    for (size_t i = 0; i < typeCount; ++i)
        types.push_back(CallArgumentType(data[1 + i] % (uint8_t(CallArgumentType::kUnsupported) + 1)));
    NetKit::BitStream stream(data + 1 + typeCount, size - 1 - typeCount);
    const uint32_t bits = stream.GetNumberOfBitsUsed();
    CallArgumentScratch scratch;
    std::vector<DecodedCallArgument> decoded(typeCount);
    NetworkMessageInfo info;
    if (DecodeCallArguments(types.data(), int(typeCount), stream, info, scratch, decoded.data())) {
        for (const DecodedCallArgument& argument : decoded) {
            const int elementSize = CallArrayElementSize(argument.type);
            if (argument.count < 0 || (elementSize > 0 && uint64_t(argument.count) * uint64_t(elementSize) * 8u > bits)) std::abort();
            if (argument.type == CallArgumentType::kString && argument.value != nullptr &&
                static_cast<const char*>(argument.value)[argument.count] != '\0')
                std::abort();
        }
    }
    if (stream.GetReadOffset() > bits) std::abort();
    return 0;
}
