/*
 * Keeps the one shared PoolDictionary in a static field and hands it out; the first call creates
 * it, so nothing has to be set up beforehand.
 */
#include "Managed/Plugins/PoolRegistry.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

ScriptRef<PoolDictionary> PoolRegistry::get_Pools() {
    if (!Pools) Pools = New<PoolDictionary>();
    return Pools;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PoolRegistry, Plugins::kPluginsImage, "", "PoolRegistry") {
    c.field(ORVEX_FIELD(Private, Pools)).method(ORVEX_STATIC_METHOD(Public, get_Pools));
}
