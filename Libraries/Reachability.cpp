#include "Libraries/Reachability.h"

#include <netinet/in.h>

#include <cstring>

#include "Platform/Device/DeviceReachability.h"

int ReachabilityFromFlags(bool flagsRead, unsigned flags) {
    if (!flagsRead || (flags & kReachabilityReachable) == 0) return kNotReachable;
    if ((flags & kReachabilityConnectionRequired) != 0 && (flags & kReachabilityIsWWAN) == 0) return kNotReachable;
    return (flags & kReachabilityIsWWAN) != 0 ? kReachableViaCarrierDataNetwork : kReachableViaLocalAreaNetwork;
}

// Asks about the zero IPv4 address: "any route to the internet".
int InternetReachability() {
    sockaddr_in zero;
    std::memset(&zero, 0, sizeof(zero));
    zero.sin_family = AF_INET;
    uint32_t flags = 0;
    const bool read = ReadDeviceReachabilityFlags(&zero, sizeof(zero), flags);
    return ReachabilityFromFlags(read, flags);
}
