/*
 * Narrows a script's port to 16 bits only after its range check; a refused port is reported and
 * leaves the output untouched.
 */
#include "Runtime/Network/NetworkScriptPort.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

bool ScriptPort(int32_t port, bool anyPortAllowed, uint16_t& out) {
    if (port < (anyPortAllowed ? 0 : 1) || port > 65535) {
        ErrorString(FormatString("Port %d is not a port number (%d-65535).", int(port), anyPortAllowed ? 0 : 1));
        return false;
    }
    out = uint16_t(port);
    return true;
}
