/*
 * Turns a named call with its parameter bits into one flat message and back. The writer and the
 * parser share the fixed size and the same rounding of bits to bytes, so a change to the layout
 * has to be made in both. The parser copies nothing: its result is valid only as long as the
 * message buffer.
 */
#include "Platform/NetKit/RemoteCallFormat.h"

#include "Platform/NetKit/BigEndian.h"
#include "Platform/NetKit/MessageIds.h"

namespace NetKit {

namespace { namespace ORVEX_FILE_ID {

// The message number, the flags, the clock and the name's length.
constexpr size_t kFixedBytes = 1 + 1 + 8 + 2;

}}  // namespace ::ORVEX_FILE_ID

// A name of 5 characters with 9 bits takes 12 + 5 + 4 + 2 = 23 bytes.
size_t RemoteCallBytes(size_t nameLength, uint32_t bitCount) { return ORVEX_FILE_ID::kFixedBytes + nameLength + 4 + (size_t(bitCount) + 7) / 8; }

std::vector<uint8_t> WriteRemoteCall(std::string_view name, const uint8_t* bits, uint32_t bitCount, const uint64_t* timestampMs) {
    if (name.empty() || name.size() > kMaxRemoteCallName) return {};
    std::vector<uint8_t> bytes{kMessageRemoteCall, uint8_t(timestampMs ? 1 : 0)};
    bytes.reserve(RemoteCallBytes(name.size(), bitCount));
    AppendU64(bytes, timestampMs ? *timestampMs : 0);
    bytes.push_back(uint8_t(name.size() >> 8));
    bytes.push_back(uint8_t(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    AppendU32(bytes, bitCount);
    const size_t byteCount = (size_t(bitCount) + 7) / 8;
    if (byteCount) bytes.insert(bytes.end(), bits, bits + byteCount);
    return bytes;
}

bool ParseRemoteCall(const uint8_t* data, size_t length, RemoteCallView& call) {
    constexpr size_t kFixed = ORVEX_FILE_ID::kFixedBytes;
    // Flag bits other than bit 0 are refused. The length check comes first, so the fixed fields
    // can be read without running past the end.
    if (length < kFixed + 4 || data[0] != kMessageRemoteCall || (data[1] & ~1u) != 0) return false;
    const size_t nameLength = size_t(data[10]) << 8 | data[11];
    if (nameLength == 0 || nameLength > kMaxRemoteCallName || length < kFixed + nameLength + 4) return false;
    const uint8_t* count = data + kFixed + nameLength;
    const uint32_t bitCount = LoadU32(count);
    const size_t bitBytes = (size_t(bitCount) + 7) / 8;
    // The subtraction cannot wrap, since the length was checked above. Spare bytes at the end are
    // refused as well as missing ones.
    if (length - (kFixed + nameLength + 4) != bitBytes) return false;
    RemoteCallView result;
    result.name = std::string_view(reinterpret_cast<const char*>(data + kFixed), nameLength);
    result.bits = count + 4;
    result.bitCount = bitCount;
    result.hasTimestamp = data[1] & 1;
    result.timestampMs = LoadU64(data + kRemoteCallTimeOffset);
    // Assigned only here, so a failed parse leaves the caller's view as it was.
    call = result;
    return true;
}

}  // namespace NetKit
