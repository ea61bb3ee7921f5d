// The device's network reachability for an address, as the platform's flags. The simulated
// device is reachable through a local network unless a test or the player says otherwise.
#pragma once
#include <cstdint>

enum DeviceReachabilityFlag : uint32_t {
    kReachabilityReachable = 2,
    kReachabilityConnectionRequired = 4,
    kReachabilityIsWWAN = 0x40000,
};

// `readable` false makes every read fail, as an unanswerable query would. Posts
// kDeviceReachabilityDidChangeNotification.
void SetDeviceReachability(uint32_t flags, bool readable);
extern const char* const kDeviceReachabilityDidChangeNotification;
// The flags for an IPv4 socket address (family, port and address as given); false when they
// cannot be read.
bool ReadDeviceReachabilityFlags(const void* socketAddress, uint32_t addressLength, uint32_t& flags);
