// The punch-through plugin's reports and the facilitator's introductions, the proxy's handshake
// and relayed messages (from the proxy in use) and the connection tester's answers over any bytes:
// each is read within what arrived or refused with a log line.
#include <cstdarg>
#include <iterator>

#include "Platform/NetKit/NatPunchthrough.h"
#include "Platform/NetKit/Packet.h"
#include "Platform/NetKit/Peer.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/NetworkManager.h"

namespace { namespace ORVEX_FILE_ID {

// The refusals' log lines would only slow the run.
void Drop(const char*, std::string&, std::string&, int, std::string&, int&, int, int) {}
int Silence(int, const char*, va_list) { return 0; }

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const uint8_t kNumbers[] = {69, 71, 73, 74, 135, 136};
    static const NetKit::Address proxy = NetKit::Address::FromOctets(127, 0, 0, 3, 10746);
    static ConnectionTester* tester = [] {
        ThreadInitializeMemory();
        SetLogPreprocessHook(&ORVEX_FILE_ID::Drop);
        SetConsolePrintHook(&ORVEX_FILE_ID::Silence);
        NetKit::PeerSettings settings;
        settings.ownThread = false;
        return new ConnectionTester(NetKit::Address::FromOctets(127, 0, 0, 4, 10737), settings);
    }();
    static NetKit::NatPunchthroughClient punchthrough;
    static NetKit::Peer* punchthroughPeer = [] {
        NetKit::PeerSettings settings;
        settings.ownThread = false;
        auto* peer = new NetKit::Peer(settings);
        peer->AttachPlugin(&punchthrough);
        punchthrough.SetFacilitator(proxy);
        return peer;
    }();
    if (size < 1) return 0;
    NetworkManager& manager = GetNetworkManager();
    manager.SetUseProxy(true);
    manager.SetProxyAddress(proxy);
    NetKit::Packet packet;
    packet.data.assign(data + 1, data + size);
    packet.sender = proxy;
    const size_t choice = data[0] % (std::size(kNumbers) + 2);
    if (choice == std::size(kNumbers)) {
        tester->HandlePacket(packet);
        return 0;
    }
    if (packet.data.empty()) packet.data.push_back(0);
    if (choice == std::size(kNumbers) + 1) {
        packet.data[0] = NetKit::kMessageNatConnectAt;
        punchthrough.OnIncoming(*punchthroughPeer, packet);
        return 0;
    }
    packet.data[0] = kNumbers[choice];
    manager.Dispatch(packet);
    return 0;
}
