/*
 * Registers a state class that has no fields, only an empty constructor.
 */
#include "Managed/OrvexEngine/SliderState.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"

ORVEX_REGISTER(OrvexEngine::SliderState, kEngineImage, "OrvexEngine", "SliderState") { c.ctor(ORVEX_METHOD(Public, ctor)); }
