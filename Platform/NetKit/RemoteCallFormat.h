// A remote call as one message: kMessageRemoteCall, a flags byte (bit 0: timestamped), the
// sender's clock as a u64 (rewritten into the receiver's clock on arrival), the name's length as a
// u16 and its bytes, the parameter bit count as a u32, then the parameter bits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace NetKit {

constexpr size_t kMaxRemoteCallName = 255;
constexpr size_t kRemoteCallTimeOffset = 2;

struct RemoteCallView {
    std::string_view name;
    const uint8_t* bits = nullptr;
    uint32_t bitCount = 0;
    bool hasTimestamp = false;
    uint64_t timestampMs = 0;
};

// The bytes of the message for a call of that name length and parameter bit count.
size_t RemoteCallBytes(size_t nameLength, uint32_t bitCount);
// Empty for a name that is empty or too long.
std::vector<uint8_t> WriteRemoteCall(std::string_view name, const uint8_t* bits, uint32_t bitCount, const uint64_t* timestampMs);
// False unless the message is a whole remote call; the view points into `data`.
bool ParseRemoteCall(const uint8_t* data, size_t length, RemoteCallView& call);

}  // namespace NetKit
