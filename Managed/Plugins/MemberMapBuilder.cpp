/*
 * Registers the delegate type that receives a type and the member table to fill, nested in
 * CacheResolver.
 */
#include "Managed/Plugins/MemberMapBuilder.h"

#include "Managed/Plugins/CacheResolver.h"
#include "Managed/Plugins/MemberMap.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

ORVEX_REGISTER(Plugins::MemberMapBuilder, Plugins::kPluginsImage, "", "MemberMapBuilder") { c.nestedIn<Plugins::CacheResolver>(); }
