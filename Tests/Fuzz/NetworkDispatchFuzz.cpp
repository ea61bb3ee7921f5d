// Every packet a peer sends reaches the manager's dispatch, and every call's bits its call
// receiver: whatever the bytes, they are refused or handled, never read past their end.
#include <cstdarg>

#include "Platform/NetKit/Packet.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Network/NetworkManager.h"

namespace { namespace ORVEX_FILE_ID {

void Drop(const char*, std::string&, std::string&, int, std::string&, int&, int, int) {}
int Silence(int, const char*, va_list) { return 0; }

NetworkManager& Server() {
    static NetworkManager* manager = [] {
        ThreadInitializeMemory();
        SetLogPreprocessHook(&Drop);
        SetConsolePrintHook(&Silence);
        NetKit::PeerSettings settings;
        settings.ownThread = false;
        auto* server = new NetworkManager(kMemNetwork, settings);
        server->InitializeServer(4, 0, "127.0.0.1");
        server->RegisterRemoteCall("Hit");
        return server;
    }();
    return *manager;
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NetworkManager& server = ORVEX_FILE_ID::Server();
    NetKit::Packet packet;
    packet.data.assign(data, data + size);
    packet.sender = NetKit::Address::FromOctets(127, 0, 0, 2, 5000);
    if (!packet.data.empty()) server.Dispatch(packet);

    NetKit::RemoteCallInfo call;
    call.name = "Hit";
    call.bits = data;
    call.bitCount = uint32_t(size * 8);
    call.sender = packet.sender;
    server.ReceiveCall(call);
    return 0;
}
