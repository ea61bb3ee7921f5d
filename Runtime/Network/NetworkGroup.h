// Network groups are the bits of the players' 32-bit send and receive group masks.
#pragma once
#include <string>

#include "Runtime/Network/NetworkLog.h"

// A number that is no group would match no mask: every peer drops what carries it. Refuses it with
// an error that names it after the text `refused` gives, which says what was left undone (asked for
// only then); true for a group.
template <class Refused> bool CheckNetworkGroup(int group, Refused&& refused) {
    if (group >= 0 && group < 32) return true;
    const std::string undone = refused();
    NetworkLogLine(0, 0, kLogModeError, FormatString("%s: %d is not a network group (0 to 31).", undone.c_str(), group));
    return false;
}
