// Whether the internet can be reached, and how: 0 not reachable, 1 through the carrier's data
// network, 2 through a local network.
#pragma once

enum InternetReachabilityState { kNotReachable = 0, kReachableViaCarrierDataNetwork = 1, kReachableViaLocalAreaNetwork = 2 };

int InternetReachability();
// The answer for a set of reachability flags (false when they could not be read).
int ReachabilityFromFlags(bool flagsRead, unsigned flags);
