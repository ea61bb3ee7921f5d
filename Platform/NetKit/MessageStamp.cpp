/*
 * Rewrites a timestamp in place within the message bytes, behind the prefix number or inside a
 * remote call that parses.
 */
#include "Platform/NetKit/MessageStamp.h"

#include "Platform/NetKit/BigEndian.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/RemoteCallFormat.h"

namespace NetKit {

void ShiftMessageStamp(uint8_t* data, size_t length, int64_t deltaMs) {
    if (length >= kTimestampPrefixBytes && data[0] == kMessageTimestamp) {
        // Unsigned addition wraps, so negative shifts work: 5000 plus uint64_t(-200) stores 4800.
        StoreU64(data + 1, LoadU64(data + 1) + uint64_t(deltaMs));
        return;
    }
    RemoteCallView call;
    if (length > 0 && data[0] == kMessageRemoteCall && ParseRemoteCall(data, length, call) && call.hasTimestamp)
        StoreU64(data + kRemoteCallTimeOffset, call.timestampMs + uint64_t(deltaMs));
}

}  // namespace NetKit
