#include "Runtime/Network/NetworkViewID.h"

#include "Platform/NetKit/BitStream.h"

std::string NetworkViewID::ToString() const {
    if (IsSceneID()) return "SceneID: " + std::to_string(id) + " Level Prefix: " + std::to_string(levelPrefix);
    return "AllocatedID: " + std::to_string(id);
}

void WriteNetworkViewID(NetKit::BitStream& stream, const NetworkViewID& viewID) {
    const bool scene = viewID.IsSceneID();
    if (scene && viewID.id < 1024 && viewID.levelPrefix <= 15) {
        stream.WriteField(0b00, 2);
        stream.WriteField(viewID.levelPrefix, 4);
        stream.WriteField(viewID.id, 10);
    } else if (scene && viewID.id <= 16383 && viewID.levelPrefix <= NetworkViewID::kMaxLevelPrefix) {
        stream.WriteField(0b100, 3);
        stream.WriteField(viewID.levelPrefix, 15);
        stream.WriteField(viewID.id, 14);
    } else if (!scene && viewID.id <= 16383) {
        stream.WriteField(0b01, 2);
        stream.WriteField(viewID.id, 14);
    } else if (!scene && viewID.id <= 536870911) {
        stream.WriteField(0b101, 3);
        stream.WriteField(viewID.id, 29);
    }
}

bool ReadNetworkViewID(NetKit::BitStream& stream, NetworkViewID& viewID) {
    viewID = NetworkViewID();
    if (stream.GetNumberOfUnreadBits() < 16) return false;
    const uint32_t start = stream.GetReadOffset();
    bool wide = false;
    stream.ReadBit(wide);
    if (wide) {
        bool sixtyFour = false;
        stream.ReadBit(sixtyFour);
        // The 64-bit form carries no fields anyone defined: refuse it rather than guess.
        if (sixtyFour || stream.GetNumberOfUnreadBits() < 30) {
            stream.SetReadOffset(start);
            return false;
        }
    }
    bool allocated = false;
    stream.ReadBit(allocated);
    uint64_t prefix = 0, id = 0;
    if (!wide && !allocated) {
        stream.ReadField(prefix, 4);
        stream.ReadField(id, 10);
    } else if (!wide) {
        stream.ReadField(id, 14);
    } else if (!allocated) {
        stream.ReadField(prefix, 15);
        stream.ReadField(id, 14);
    } else {
        stream.ReadField(id, 29);
    }
    viewID = {uint32_t(prefix), uint32_t(id), allocated ? NetworkViewID::kAllocated : NetworkViewID::kScene};
    return true;
}
