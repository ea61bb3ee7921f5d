// Why an ad failed, as the failure events carry it; 0 is the generic failure that every
// unrecognised native code maps to.
#pragma once
#include <cstdint>

namespace Plugins::AdNetworkSDK {

enum class AdImpressionError : int32_t {
    Internal = 0,
    InternetUnavailable = 1,
    TooManyConnections = 2,
    WrongOrientation = 3,
    FirstSessionInterstitialsDisabled = 4,
    NetworkFailure = 5,
    NoAdFound = 6,
    SessionNotStarted = 7,
    ImpressionAlreadyVisible = 8,
    NoHostActivity = 9,
    UserCancellation = 10,
};

}  // namespace Plugins::AdNetworkSDK
