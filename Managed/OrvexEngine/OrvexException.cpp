#include "Managed/OrvexEngine/OrvexException.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::OrvexException, kEngineImage, "OrvexEngine", "OrvexException") {}
