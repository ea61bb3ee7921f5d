/*
 * Forwards the generation query to the engine through an internal call and shows it to scripts as
 * a static property without a setter.
 */
#include "Managed/OrvexEngine/iPhone.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

int32_t OrvexEngine::iPhone::get_generation() { return ORVEX_ICALL("OrvexEngine.iPhone::get_generation", int32_t())(); }

ORVEX_REGISTER(OrvexEngine::iPhone, kEngineImage, "OrvexEngine", "iPhone") {
    c.property("generation", ORVEX_STATIC_METHOD(Public, get_generation), kNoAccessor);
}
