#include "Runtime/Network/NetworkMessages.h"

#include <algorithm>
#include <cmath>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/StatePacker.h"

namespace { namespace ORVEX_FILE_ID {

// The shortest view-ID form: a count needing more bits than are left cannot be real.
constexpr uint32_t kShortestViewIDBits = 16;

// Both directions through one packer, as the call's bits are read as they were written.
bool SerializeInstantiate(StatePacker& packer, NetworkMessages::InstantiateMessage& message) {
    int32_t words[5] = {int32_t(message.group), int32_t(message.guid.data[0]), int32_t(message.guid.data[1]), int32_t(message.guid.data[2]),
                        int32_t(message.guid.data[3])};
    for (int32_t& word : words) packer.Serialize(word);
    char index = char(message.componentIndex);
    packer.Serialize(index);
    packer.Serialize(message.position, 0.0f);
    packer.Serialize(message.rotation, 0.0f);
    int32_t count = int32_t(message.viewIDs.size());
    packer.Serialize(count);
    if (!packer.ReadSucceeded()) return false;
    if (packer.IsReading()) {
        message.group = uint32_t(words[0]);
        for (int i = 0; i < 4; ++i) message.guid.data[i] = uint32_t(words[i + 1]);
        message.componentIndex = uint8_t(index);
        if (uint64_t(uint32_t(count)) * kShortestViewIDBits > packer.GetStream().GetNumberOfUnreadBits()) return false;
        message.viewIDs.resize(uint32_t(count));
    }
    for (NetworkViewID& viewID : message.viewIDs) packer.Serialize(viewID);
    return packer.ReadSucceeded();
}

}}  // namespace ::ORVEX_FILE_ID

namespace NetworkMessages {

void WriteInstantiate(NetKit::BitStream& stream, const InstantiateMessage& message) {
    StatePacker packer(stream, false);
    InstantiateMessage copy = message;
    ORVEX_FILE_ID::SerializeInstantiate(packer, copy);
}

bool ReadInstantiate(NetKit::BitStream& stream, InstantiateMessage& message) {
    StatePacker packer(stream, true);
    // A clone placed at no number would carry it to its children, renderers and bodies.
    return ORVEX_FILE_ID::SerializeInstantiate(packer, message) && ::IsFinite(message.position) && IsFinite(message.rotation);
}

bool IsFinite(const Quaternionf& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

uint8_t MessageNumber(const uint8_t* data, size_t length) { return NetKit::MessageNumberOf(data, length); }

bool ReadMessageNumber(NetKit::BitStream& stream, uint8_t& number, double* timestamp) {
    if (!stream.ReadU8(number)) return false;
    if (number != NetKit::kMessageTimestamp || stream.GetNumberOfUnreadBits() < NetKit::kTimestampPrefixBytes * 8) return true;
    uint64_t timeMs = 0;
    if (!stream.ReadU64(timeMs) || !stream.ReadU8(number)) return false;
    if (timestamp != nullptr) *timestamp = double(timeMs) / 1000.0;
    return true;
}

bool IsKitReport(uint8_t number) {
    return number == NetKit::kMessageConnectedPing || (number >= NetKit::kMessageConnectionAccepted && number <= NetKit::kMessageTampered) ||
           number == NetKit::kMessagePong || number == kNatPunchthroughFailed || number == kNatPunchthroughSucceeded;
}

uint32_t BatchCountFor(int minimumIDs, uint32_t batchSize) {
    if (batchSize == 0) return 0;
    return uint32_t(std::max(minimumIDs - 1, 0)) / batchSize + 1;
}

uint32_t BatchesThatFitViewIDs(uint32_t batchSize) { return batchSize == 0 ? 0 : 536870912u / batchSize; }

bool BatchFitsViewIDs(uint32_t batch, uint32_t batchSize) { return batch < BatchesThatFitViewIDs(batchSize); }

void WriteJoinRequest(NetKit::BitStream& stream) {
    stream.WriteU8(kJoinRequest);
    stream.WriteU32(NetworkManager::kProtocolVersion);
}

void WritePassword(NetKit::BitStream& stream, const std::string& password) {
    stream.WriteBool(!password.empty());
    if (!password.empty()) {
        stream.WriteU32(uint32_t(password.size()));
        stream.WriteBytes(password.data(), password.size());
    }
}

bool ReadPassword(NetKit::BitStream& stream, std::string& password) {
    bool present = false;
    uint32_t length = 0;
    password.clear();
    if (!stream.ReadBool(present)) return false;
    if (!present) return true;
    if (!stream.ReadU32(length) || length > stream.GetNumberOfUnreadBits() / 8) return false;
    password.resize(length);
    return stream.ReadBytes(password.data(), length);
}

void WriteProxiedJoinRequest(NetKit::BitStream& stream, const NetKit::Address& server, const std::string& password, bool useNat) {
    stream.WriteU8(kProxiedJoinRequest);
    stream.WriteU32(1);
    stream.WriteAddress(server);
    WritePassword(stream, password);
    stream.WriteBool(useNat);
    stream.WriteU32(1);
}

void WriteRelayEnvelope(NetKit::BitStream& stream, const NetKit::Address& client) {
    stream.WriteU8(kRelayEnvelope);
    stream.WriteAddress(client);
}

bool ReadJoinRequest(const uint8_t* data, size_t length, uint32_t& protocolVersion, std::string* password) {
    NetKit::BitStream stream(data, length);
    uint8_t number = 0;
    if (!ReadMessageNumber(stream, number) || number != kJoinRequest || !stream.ReadU32(protocolVersion)) return false;
    if (password == nullptr) return true;
    // A relayed join without the password field is one without a password.
    password->clear();
    return stream.GetNumberOfUnreadBits() < 8 || ReadPassword(stream, *password);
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
    if (!ReadMessageNumber(stream, number) || number != kClientInit || !stream.ReadU32(message.protocolVersion) ||
        !stream.ReadU32(message.serverPlayerID) || !stream.ReadU32(message.clientPlayerID) || !stream.ReadU32(message.batchSize) ||
        !stream.ReadU32(count))
        return false;
    // A batch size of 0 would make every owner lookup divide by zero.
    if (message.batchSize == 0 || count > stream.GetNumberOfUnreadBits() / 32) return false;
    message.batches.resize(count);
    for (uint32_t& batch : message.batches) stream.ReadU32(batch);
    return std::all_of(message.batches.begin(), message.batches.end(),
                       [&](uint32_t batch) { return BatchFitsViewIDs(batch, message.batchSize); });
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
    return ReadMessageNumber(stream, number) && number == kRemoveCalls && stream.ReadI32(message.playerID) &&
           ReadNetworkViewID(stream, message.viewID) && stream.ReadU32(message.groupMask);
}

}  // namespace NetworkMessages
