// Process-wide network settings that reach outside the machine; empty by default, so nothing
// leaves it unless configured.
#pragma once
#include <string>

struct NetworkSettings {
    // Any routable outside IPv4 address: the local address is the one a route to it would use.
    std::string localAddressProbe;
    // The master server's host name, resolved while its address is unset.
    std::string masterServerHost;
    // The proxy server's host name, resolved while its address is unset.
    std::string proxyServerHost;
};

NetworkSettings& GetNetworkSettings();
