#include "Managed/OrvexEngine/Network.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

NetworkPlayer Network::get_player() { return NetworkPlayer{Internal_GetPlayer()}; }
int32_t Network::Internal_GetPlayer() { return ORVEX_ICALL("OrvexEngine.Network::Internal_GetPlayer", int32_t())(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Network, kEngineImage, "OrvexEngine", "Network") {
    c.property("player", ORVEX_STATIC_METHOD(Public, get_player), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetPlayer));
}
