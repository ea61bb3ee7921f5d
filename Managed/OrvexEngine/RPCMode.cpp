/*
 * Registers the enum's constants with the script runtime; names and values are repeated by hand
 * and must match the enum.
 */
#include "Managed/OrvexEngine/RPCMode.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::RPCMode, kEngineImage, "OrvexEngine", "RPCMode") {
    c.constant("Server", 0).constant("Others", 1).constant("OthersBuffered", 5).constant("All", 2).constant("AllBuffered", 6);
}
