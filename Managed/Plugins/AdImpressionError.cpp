/*
 * Publishes the reasons an ad impression can fail to scripts, numbered 0 to 10 without gaps. Zero
 * is Internal, a real error, so a zeroed value does not mean success.
 */
#include "Managed/Plugins/AdImpressionError.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Plugins::AdNetworkSDK::AdImpressionError, Plugins::kPluginsImage, "AdNetworkSDK", "AdImpressionError") {
    c.constant("Internal", 0).constant("InternetUnavailable", 1).constant("TooManyConnections", 2).constant("WrongOrientation", 3)
     .constant("FirstSessionInterstitialsDisabled", 4).constant("NetworkFailure", 5).constant("NoAdFound", 6)
     .constant("SessionNotStarted", 7).constant("ImpressionAlreadyVisible", 8).constant("NoHostActivity", 9)
     .constant("UserCancellation", 10);
}
