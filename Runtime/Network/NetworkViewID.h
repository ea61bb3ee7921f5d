// A network view's identity across peers: the level prefix, the ID and whether it is a scene ID or
// one allocated from the server's batches. On the wire it takes 16 or 32 bits, chosen by range.
#pragma once
#include <cstdint>
#include <string>

namespace NetKit {
class BitStream;
}

struct NetworkViewID {
    enum Type : uint32_t { kAllocated = 0, kScene = 1 };
    // The widest prefix a scene ID carries on the wire (15 bits).
    static constexpr uint32_t kMaxLevelPrefix = 32767;

    uint32_t levelPrefix = 0;
    uint32_t id = 0;
    uint32_t type = kAllocated;

    static NetworkViewID Scene(uint32_t levelPrefix, uint32_t id) { return {levelPrefix, id, kScene}; }
    static NetworkViewID Allocated(uint32_t id) { return {0, id, kAllocated}; }

    bool IsSceneID() const { return type == kScene; }
    bool IsZero() const { return levelPrefix == 0 && id == 0 && type == 0; }
    std::string ToString() const;

    // Serialized as the ID and the type; the level prefix comes from the level's load.
    static const char* GetTypeString() { return "NetworkViewID"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(id, "m_ID");
        transfer.Transfer(type, "m_Type");
    }

    bool operator==(const NetworkViewID& other) const {
        return levelPrefix == other.levelPrefix && id == other.id && type == other.type;
    }
    bool operator!=(const NetworkViewID& other) const { return !(*this == other); }
};

// Writes nothing for an ID outside the encodable ranges.
void WriteNetworkViewID(NetKit::BitStream& stream, const NetworkViewID& viewID);
// False, with the all-zero ID, on a short stream or the unused 64-bit form.
bool ReadNetworkViewID(NetKit::BitStream& stream, NetworkViewID& viewID);
