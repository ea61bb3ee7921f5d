/*
 * Turns the device's reachability flags into one of three states and passes the device's change
 * notification on under its own name. Flags are read afresh for each query, with nothing cached.
 * An object's only state is its observer id, where 0 means not observing.
 */
#include "Libraries/Reachability.h"

#include <netinet/in.h>

#include <cstring>

#include "Platform/Device/DeviceReachability.h"
#include "Platform/Device/NotificationCenter.h"

const char* const kReachabilityChangedNotification = "kNetworkReachabilityChangedNotification";

namespace { namespace ORVEX_FILE_ID {

// Asks about the zero IPv4 address: "any route to the internet".
bool ReadInternetFlags(uint32_t& flags) {
    sockaddr_in zero;
    // Clearing the whole structure also zeroes the port and padding, so the family must be set
    // afterwards.
    std::memset(&zero, 0, sizeof(zero));
    zero.sin_family = AF_INET;
    return ReadDeviceReachabilityFlags(&zero, sizeof(zero), flags);
}

}}  // namespace ::ORVEX_FILE_ID

int ReachabilityFromFlags(bool flagsRead, unsigned flags) {
    if (!flagsRead || (flags & kReachabilityReachable) == 0) return kNotReachable;
    // A connection still to be established counts as unreachable, except on the carrier network.
    // Reachable plus ConnectionRequired gives 0; with IsWWAN added it gives 1.
    if ((flags & kReachabilityConnectionRequired) != 0 && (flags & kReachabilityIsWWAN) == 0) return kNotReachable;
    return (flags & kReachabilityIsWWAN) != 0 ? kReachableViaCarrierDataNetwork : kReachableViaLocalAreaNetwork;
}

int InternetReachability() {
    uint32_t flags = 0;
    const bool read = ORVEX_FILE_ID::ReadInternetFlags(flags);
    return ReachabilityFromFlags(read, flags);
}

std::unique_ptr<Reachability> Reachability::ReachabilityForInternetConnection() {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Reachability>(new Reachability());
}

// The observer's callback captures this object, so it must be removed before the object goes.
Reachability::~Reachability() { StopNotifier(); }

bool Reachability::StartNotifier() {
    // A repeated start keeps the existing observer, so each change is posted once.
    if (m_Observer == 0)
        m_Observer = GetNotificationCenter().AddObserver(kDeviceReachabilityDidChangeNotification, [this](const std::string&, const void*) {
            GetNotificationCenter().Post(kReachabilityChangedNotification, this);
        });
    return true;
}

void Reachability::StopNotifier() {
    if (m_Observer != 0) GetNotificationCenter().RemoveObserver(m_Observer);
    m_Observer = 0;
}

int Reachability::CurrentReachabilityStatus() const { return InternetReachability(); }

bool Reachability::ConnectionRequired() const {
    uint32_t flags = 0;
    // A failed read answers false.
    return ORVEX_FILE_ID::ReadInternetFlags(flags) && (flags & kReachabilityConnectionRequired) != 0;
}
