// Every packet a peer sends reaches the manager's dispatch, and every call's bits its call
// receiver: whatever the bytes, they are refused or handled, never read past their end. The
// same bytes reach a server from a player and a client from its server.
#include <cstdarg>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/Packet.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"

namespace { namespace ORVEX_FILE_ID {

void Drop(const char*, std::string&, std::string&, int, std::string&, int&, int, int) {}
int Silence(int, const char*, va_list) { return 0; }

const NetKit::Address kSender = NetKit::Address::FromOctets(127, 0, 0, 2, 5000);

NetKit::PeerSettings ManualPeer() {
    NetKit::PeerSettings settings;
    settings.ownThread = false;
    return settings;
}

NetworkManager& Server() {
    static NetworkManager* manager = [] {
        ThreadInitializeMemory();
        SetLogPreprocessHook(&Drop);
        SetConsolePrintHook(&Silence);
        auto* server = new NetworkManager(kMemNetwork, ManualPeer());
        server->InitializeServer(4, 0, "127.0.0.1");
        server->RegisterRemoteCall("Hit");
        return server;
    }();
    return *manager;
}

// A client that the sender let in as player 1 with batches 2 and 3.
NetworkManager& Client() {
    static NetworkManager* manager = [] {
        Server();
        auto* client = new NetworkManager(kMemNetwork, ManualPeer());
        client->Connect("127.0.0.2", kSender.port, nullptr, "127.0.0.3");
        NetKit::Packet accepted;
        accepted.data = {NetKit::kMessageConnectionAccepted};
        accepted.sender = kSender;
        client->Dispatch(accepted);
        NetKit::BitStream init;
        NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
        NetKit::Packet initPacket;
        initPacket.data.assign(init.GetData(), init.GetData() + init.GetNumberOfBytesUsed());
        initPacket.sender = kSender;
        initPacket.fromPeer = true;
        client->Dispatch(initPacket);
        if (!client->IsClient()) std::abort();
        client->RegisterRemoteCall("Hit");
        return client;
    }();
    return *manager;
}

void Deliver(NetworkManager& manager, const NetKit::Packet& packet, const uint8_t* data, size_t size) {
    if (!packet.data.empty()) manager.Dispatch(packet);
    NetKit::RemoteCallInfo call;
    call.name = "Hit";
    call.bits = data;
    call.bitCount = uint32_t(size * 8);
    call.sender = packet.sender;
    manager.ReceiveCall(call);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    NetKit::Packet packet;
    packet.data.assign(data, data + size);
    packet.sender = kSender;
    Deliver(Server(), packet, data, size);
    // What the server writes itself: the kit's own reports would end the client's session.
    packet.fromPeer = true;
    Deliver(Client(), packet, data, size);
    return 0;
}
