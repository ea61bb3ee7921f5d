/*
 * Stores the constructor's object in reference and sets number to 0; both are registered as
 * private fields although they are public in C++.
 */
#include "Managed/OrvexEngine/MarkerAttribute.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::MarkerAttribute::ctor(const ScriptRef<ScriptObject>& value) {
    reference = value;
    number = 0;
}

ORVEX_REGISTER(OrvexEngine::MarkerAttribute, kEngineImage, "OrvexEngine", "MarkerAttribute") {
    c.field(ORVEX_FIELD(Private, reference)).field(ORVEX_FIELD(Private, number)).ctor(ORVEX_METHOD(Public, ctor), {"value"});
}
