/*
 * Publishes AssetBundle to the script runtime, with its empty constructor as the only registered
 * member.
 */
#include "Managed/OrvexEngine/AssetBundle.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::AssetBundle, kEngineImage, "OrvexEngine", "AssetBundle") { c.ctor(ORVEX_METHOD(Public, ctor)); }
