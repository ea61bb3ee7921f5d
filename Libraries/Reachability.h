// Whether the internet can be reached, and how: 0 not reachable, 1 through the carrier's data
// network, 2 through a local network.
#pragma once
#include <cstdint>
#include <memory>

enum InternetReachabilityState { kNotReachable = 0, kReachableViaCarrierDataNetwork = 1, kReachableViaLocalAreaNetwork = 2 };

int InternetReachability();
// The answer for a set of reachability flags (false when they could not be read).
int ReachabilityFromFlags(bool flagsRead, unsigned flags);

// Posted, with the reachability object, when a notifying object's answer may have changed.
extern const char* const kReachabilityChangedNotification;

// A reachability object for the general internet connection. Main thread only.
class Reachability {
public:
    static std::unique_ptr<Reachability> ReachabilityForInternetConnection();
    ~Reachability();

    // Starts posting kReachabilityChangedNotification on the device's changes; true once started.
    bool StartNotifier();
    void StopNotifier();
    int CurrentReachabilityStatus() const;
    // True when the route must first be established (an on-demand connection).
    bool ConnectionRequired() const;

private:
    Reachability() = default;
    uint64_t m_Observer = 0;
};
