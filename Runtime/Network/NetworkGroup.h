// Network groups are the bits of the players' 32-bit send and receive group masks.
#pragma once
#include <string>

#include "Runtime/Network/NetworkLog.h"

// A number that is no group would match no mask: every peer drops what carries it. Refuses it with
// an error that names it after `refused`, which says what was left undone; true for a group.
inline bool CheckNetworkGroup(int group, const std::string& refused) {
    if (group >= 0 && group < 32) return true;
    NetworkLogLine(0, 0, kLogModeError, FormatString("%s: %d is not a network group (0 to 31).", refused.c_str(), group));
    return false;
}
