// This device's own IPv4 address: the source address a UDP socket would use towards an outside
// address (a UDP connect sends nothing), else the first interface address that is not loopback.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkSettings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxAddresses = 10;

// Up to ten dotted addresses of the interfaces that are up, loopback left out.
int ListLocalAddresses(char (&addresses)[kMaxAddresses][16]) {
    std::memset(addresses, 0, sizeof(addresses));
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        PrintConsole("Error getting interface addresses: %s\n", std::strerror(errno));
        return 0;
    }
    int count = 0;
    for (const ifaddrs* entry = interfaces; entry != nullptr && count < kMaxAddresses; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the null check has to come before the
        // family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_UP) == 0) continue;
        const auto* inet = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &inet->sin_addr, addresses[count], 16) == nullptr) {
            PrintConsole("%s: inet_ntop failed!\n", entry->ifa_name);
            continue;
        }
        if (std::strcmp(addresses[count], "127.0.0.1") != 0) ++count;
    }
    // The entries are released only after the loop, and the results outlive them because they were
    // copied out as text.
    freeifaddrs(interfaces);
    return count;
}

std::string FirstListedAddress() {
    char addresses[kMaxAddresses][16];
    return ListLocalAddresses(addresses) > 0 ? std::string(addresses[0]) : std::string("0.0.0.0");
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<std::string> GetLocalAddresses() {
    char addresses[ORVEX_FILE_ID::kMaxAddresses][16];
    const int count = ORVEX_FILE_ID::ListLocalAddresses(addresses);
    return std::vector<std::string>(addresses, addresses + count);
}

// Connecting the UDP socket makes the system choose a route and with it a source address, which
// getsockname then reads back. Any step that fails after the socket is open falls back to the
// interface list.
std::string GetLocalIP() {
    const int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
    if (socketFd < 0) {
        PrintConsole("GetLocalIP: Error setting socket: %s\n", std::strerror(errno));
        return "0.0.0.0";
    }
    std::string answer;
    sockaddr_in outside{};
    outside.sin_family = AF_INET;
    outside.sin_port = htons(80);
    // Without a configured outside address the interface list answers alone.
    const std::string& probe = GetNetworkSettings().localAddressProbe;
    // The order matters: inet_pton fills in the address that connect uses, and an empty probe
    // skips both.
    if (probe.empty() || inet_pton(AF_INET, probe.c_str(), &outside.sin_addr) != 1 ||
        connect(socketFd, reinterpret_cast<const sockaddr*>(&outside), sizeof(outside)) != 0) {
        if (!probe.empty()) PrintConsole("GetLocalIP: Error during connect: %s\n", std::strerror(errno));
        answer = ORVEX_FILE_ID::FirstListedAddress();
    } else {
        sockaddr_in own{};
        socklen_t size = sizeof(own);
        char text[INET_ADDRSTRLEN] = {};
        if (getsockname(socketFd, reinterpret_cast<sockaddr*>(&own), &size) != 0 ||
            inet_ntop(AF_INET, &own.sin_addr, text, sizeof(text)) == nullptr) {
            PrintConsole("GetLocalIP: Error using getsockname: %s\n", std::strerror(errno));
            answer = ORVEX_FILE_ID::FirstListedAddress();
        } else {
            answer = text;
        }
    }
    // Every path after the socket was opened comes through here, so the descriptor is closed on
    // the fallbacks too.
    close(socketFd);
    return answer;
}

// One instance for the whole process, created on the first call and handed out by reference, so a
// changed probe address takes effect at the next GetLocalIP.
NetworkSettings& GetNetworkSettings() {
    static NetworkSettings settings;
    return settings;
}
