/*
 * Holds one set of flags for the whole device and answers each valid IPv4 query with it, whatever
 * the address or port.
 */
#include "Platform/Device/DeviceReachability.h"

#include <netinet/in.h>

#include "Platform/Device/NotificationCenter.h"

const char* const kDeviceReachabilityDidChangeNotification = "DeviceReachabilityDidChange";

namespace { namespace ORVEX_FILE_ID {

uint32_t s_Flags = kReachabilityReachable;
bool s_Readable = true;

}}  // namespace ::ORVEX_FILE_ID

void SetDeviceReachability(uint32_t flags, bool readable) {
    ORVEX_FILE_ID::s_Flags = flags;
    ORVEX_FILE_ID::s_Readable = readable;
    // Posted after both values are stored, so a listener that reads the flags gets the new ones.
    GetNotificationCenter().Post(kDeviceReachabilityDidChangeNotification);
}

bool ReadDeviceReachabilityFlags(const void* socketAddress, uint32_t addressLength, uint32_t& flags) {
    using namespace ORVEX_FILE_ID;
    flags = 0;
    // The length is checked before the cast below reads the family field.
    if (socketAddress == nullptr || addressLength < sizeof(sockaddr_in) || !s_Readable) return false;
    if (static_cast<const sockaddr_in*>(socketAddress)->sin_family != AF_INET) return false;
    flags = s_Flags;
    return true;
}
