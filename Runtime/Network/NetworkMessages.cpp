#include "Runtime/Network/NetworkMessages.h"

#include <algorithm>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Network/NetworkManager.h"

namespace NetworkMessages {

uint8_t MessageNumber(const uint8_t* data, size_t length) {
    if (length == 0) return 0;
    if (data[0] == NetKit::kMessageTimestamp && length > NetKit::kTimestampPrefixBytes) return data[NetKit::kTimestampPrefixBytes];
    return data[0];
}

uint32_t BatchCountFor(int minimumIDs, uint32_t batchSize) {
    if (batchSize == 0) return 0;
    return uint32_t(std::max(minimumIDs - 1, 0)) / batchSize + 1;
}

void WriteJoinRequest(NetKit::BitStream& stream) {
    stream.WriteU8(kJoinRequest);
    stream.WriteU32(NetworkManager::kProtocolVersion);
}

bool ReadJoinRequest(const uint8_t* data, size_t length, uint32_t& protocolVersion) {
    NetKit::BitStream stream(data, length);
    uint8_t number = 0;
    return stream.ReadU8(number) && number == kJoinRequest && stream.ReadU32(protocolVersion);
}

void WriteClientInit(NetKit::BitStream& stream, const ClientInitMessage& message) {
    stream.WriteU8(kClientInit);
    stream.WriteU32(message.protocolVersion);
    stream.WriteU32(message.serverPlayerID);
    stream.WriteU32(message.clientPlayerID);
    stream.WriteU32(message.batchSize);
    stream.WriteU32(uint32_t(message.batches.size()));
    for (uint32_t batch : message.batches) stream.WriteU32(batch);
}

bool ReadClientInit(const uint8_t* data, size_t length, ClientInitMessage& message) {
    NetKit::BitStream stream(data, length);
    uint8_t number = 0;
    uint32_t count = 0;
    if (!stream.ReadU8(number) || number != kClientInit || !stream.ReadU32(message.protocolVersion) ||
        !stream.ReadU32(message.serverPlayerID) || !stream.ReadU32(message.clientPlayerID) || !stream.ReadU32(message.batchSize) ||
        !stream.ReadU32(count))
        return false;
    // A batch size of 0 would make every owner lookup divide by zero.
    if (message.batchSize == 0 || count > stream.GetNumberOfUnreadBits() / 32) return false;
    message.batches.resize(count);
    for (uint32_t& batch : message.batches) stream.ReadU32(batch);
    return true;
}

void WriteRemoveCalls(NetKit::BitStream& stream, const RemoveCallsMessage& message) {
    stream.WriteU8(kRemoveCalls);
    stream.WriteI32(message.playerID);
    WriteNetworkViewID(stream, message.viewID);
    stream.WriteU32(message.groupMask);
}

bool ReadRemoveCalls(const uint8_t* data, size_t length, RemoveCallsMessage& message) {
    NetKit::BitStream stream(data, length);
    uint8_t number = 0;
    return stream.ReadU8(number) && number == kRemoveCalls && stream.ReadI32(message.playerID) &&
           ReadNetworkViewID(stream, message.viewID) && stream.ReadU32(message.groupMask);
}

}  // namespace NetworkMessages
