// Any packet from the master server through the interface's packet handler: host-list replies,
// identifiers, redirects and texts are read within what arrived or refused with a log line.
#include <cstdarg>
#include <memory>

#include "Platform/NetKit/Packet.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Network/MasterServerInterface.h"

namespace { namespace ORVEX_FILE_ID {

// The refusals' log lines would only slow the run.
void Drop(const char*, std::string&, std::string&, int, std::string&, int&, int, int) {}
int Silence(int, const char*, va_list) { return 0; }

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uint64_t clockMs = 1000;
    static MasterServerInterface* master = [] {
        ThreadInitializeMemory();
        SetLogPreprocessHook(&ORVEX_FILE_ID::Drop);
        SetConsolePrintHook(&ORVEX_FILE_ID::Silence);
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
