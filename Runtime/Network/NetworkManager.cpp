#include "Runtime/Network/NetworkManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace { namespace ORVEX_FILE_ID {

NetworkManager s_Manager;

}}  // namespace ::ORVEX_FILE_ID

NetworkManager& GetNetworkManager() { return ORVEX_FILE_ID::s_Manager; }

std::string NetworkManager::GetIPAddress(int) const { return std::string(); }

std::string GetLocalIP() {
    std::string address = "127.0.0.1";
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return address;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* inet = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &inet->sin_addr, text, sizeof(text)) != nullptr) {
            address = text;
            break;
        }
    }
    freeifaddrs(interfaces);
    return address;
}
