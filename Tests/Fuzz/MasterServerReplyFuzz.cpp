// Any packet from the master server through the interface's packet handler: host-list replies,
// identifiers, redirects and texts are read within what arrived or refused with a log line.
#include <memory>

#include "Platform/NetKit/Packet.h"
#include "Runtime/Network/MasterServerInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uint64_t clockMs = 1000;
    static MasterServerInterface* master = [] {
        NetKit::PeerSettings settings;
        settings.ownThread = false;
        settings.clock = [] { return clockMs; };
        return new MasterServerInterface(kMemNetwork, settings);
    }();
    NetKit::Packet packet;
    packet.data.assign(data, data + size);
    // Mostly host-list replies, the message that carries most.
    if (!packet.data.empty() && packet.data[0] < 128) packet.data[0] = 78;
    master->HandlePacket(packet);
    return 0;
}
