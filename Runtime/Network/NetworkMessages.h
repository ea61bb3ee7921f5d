// The engine's own messages inside the kit's packets: numbers 127 and up, their layouts, and
// the bounded reads of each. A read answers false for a packet that does not hold its fields.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Network/NetworkAssetGUID.h"
#include "Runtime/Network/NetworkViewID.h"

namespace NetKit {
class BitStream;
struct Address;
}

namespace NetworkMessages {

enum Number : uint8_t {
    kPublicKeyMismatch = 21,
    // From the NAT punch-through plugin.
    kNatTargetNotConnected = 69,
    kNatTargetConnectionLost = 71,
    kNatPunchthroughFailed = 73,
    kNatPunchthroughSucceeded = 74,
    kStateUpdate = 127,
    kInitialState = 128,
    kClientInit = 129,
    kRemoveCalls = 130,
    kJoinRequest = 131,
    kProxiedJoinRequest = 132,
    kProxyStateMarker = 133,
    kRelayEnvelope = 134,
    kRelayed = 135,
    kProxyInit = 136,
};

struct RemoveCallsMessage {
    int32_t playerID = -1;
    NetworkViewID viewID;
    uint32_t groupMask = 0;
};

struct ClientInitMessage {
    uint32_t protocolVersion = 1;
    uint32_t serverPlayerID = 0;
    uint32_t clientPlayerID = 0;
    uint32_t batchSize = 0;
    std::vector<uint32_t> batches;
};

// The bits of the instantiate call: a prefab by asset GUID, one of its components or the whole
// prefab (255), the place, and an ID for each network view in it.
struct InstantiateMessage {
    static constexpr uint8_t kWholePrefab = 255;
    uint32_t group = 0;
    NetworkAssetGUID guid;
    uint8_t componentIndex = kWholePrefab;
    Vector3f position{0.0f, 0.0f, 0.0f};
    Quaternionf rotation;
    std::vector<NetworkViewID> viewIDs;
};

// The first byte, or the byte after the timestamp prefix when the packet is longer than it.
uint8_t MessageNumber(const uint8_t* data, size_t length);
// Reads the number in the same way, leaving the stream at the message's first field; a prefix's
// time goes to `timestamp` in seconds, which is left as it was without one.
bool ReadMessageNumber(NetKit::BitStream& stream, uint8_t& number, double* timestamp = nullptr);
// The numbers the kit reports of its own accord: its connection events, pongs and the
// punch-through plug-in's results. A peer's message carrying one is forged.
bool IsKitReport(uint8_t number);
// Enough batches that a new peer holds at least `minimumIDs` IDs.
uint32_t BatchCountFor(int minimumIDs, uint32_t batchSize);
// How many batches the view-ID encoding can carry (its largest ID is 536870911).
uint32_t BatchesThatFitViewIDs(uint32_t batchSize);
// Every ID of the batch is one the view-ID encoding can carry.
bool BatchFitsViewIDs(uint32_t batch, uint32_t batchSize);

void WriteJoinRequest(NetKit::BitStream& stream);
// A join request the proxy relays carries, behind the version, the password its client gave in its
// proxied join request, in the same form: a flag, then the length (u32) and the bytes.
bool ReadJoinRequest(const uint8_t* data, size_t length, uint32_t& protocolVersion, std::string* password = nullptr);
void WritePassword(NetKit::BitStream& stream, const std::string& password);
bool ReadPassword(NetKit::BitStream& stream, std::string& password);
// 132 to the proxy: the game server's address, the password when there is one, the use-NAT flag.
void WriteProxiedJoinRequest(NetKit::BitStream& stream, const NetKit::Address& server, const std::string& password, bool useNat);
// The number of a relay envelope or a relayed message, then the client's address (48 bits).
constexpr size_t kRelayHeaderBytes = 7;
// 134 and the proxied client's address, which the proxy strips before passing on what follows.
void WriteRelayEnvelope(NetKit::BitStream& stream, const NetKit::Address& client);
void WriteClientInit(NetKit::BitStream& stream, const ClientInitMessage& message);
bool ReadClientInit(const uint8_t* data, size_t length, ClientInitMessage& message);
void WriteRemoveCalls(NetKit::BitStream& stream, const RemoveCallsMessage& message);
bool ReadRemoveCalls(const uint8_t* data, size_t length, RemoveCallsMessage& message);
void WriteInstantiate(NetKit::BitStream& stream, const InstantiateMessage& message);
// The view-ID count is bounded by the bits left before it sizes anything; a place that is no
// number is refused.
bool ReadInstantiate(NetKit::BitStream& stream, InstantiateMessage& message);
// Every component a number: what a peer sends is refused otherwise.
bool IsFinite(const Quaternionf& q);

}  // namespace NetworkMessages
