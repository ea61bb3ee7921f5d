// The punch-through plugin's reports, the proxy's handshake and relayed messages (from the proxy
// in use) and the connection tester's answers over any bytes: each is read within what arrived
// or refused with a log line.
#include <iterator>

#include "Platform/NetKit/Packet.h"
#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/NetworkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const uint8_t kNumbers[] = {69, 71, 73, 74, 135, 136};
    static const NetKit::Address proxy = NetKit::Address::FromOctets(127, 0, 0, 3, 10746);
    static ConnectionTester* tester = [] {
        NetKit::PeerSettings settings;
        settings.ownThread = false;
        return new ConnectionTester(NetKit::Address::FromOctets(127, 0, 0, 4, 10737), settings);
    }();
    if (size < 1) return 0;
    NetworkManager& manager = GetNetworkManager();
    manager.SetUseProxy(true);
    manager.SetProxyAddress(proxy);
    NetKit::Packet packet;
    packet.data.assign(data + 1, data + size);
    packet.sender = proxy;
    const size_t choice = data[0] % (std::size(kNumbers) + 1);
    if (choice == std::size(kNumbers)) {
        tester->HandlePacket(packet);
        return 0;
    }
    if (packet.data.empty()) packet.data.push_back(0);
    packet.data[0] = kNumbers[choice];
    manager.Dispatch(packet);
    return 0;
}
