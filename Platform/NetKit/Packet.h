// What the kit hands its caller: one whole message with its sender.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/NetKit/Address.h"

namespace NetKit {

struct Packet {
    std::vector<uint8_t> data;
    Address sender;
    uint64_t senderId = 0;  // the sender's system identifier, 0 when it never told us
    // The sender wrote these bytes; false for the kit's own reports (connection events, pongs,
    // plug-in results), whose numbers a sender's message may carry as well.
    bool fromPeer = false;

    const uint8_t* Data() const { return data.data(); }
    size_t Length() const { return data.size(); }
    uint32_t BitSize() const { return uint32_t(data.size() * 8); }
};

using PacketPtr = std::unique_ptr<Packet>;

}  // namespace NetKit
