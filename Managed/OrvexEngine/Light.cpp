#include "Managed/OrvexEngine/Light.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Light, kEngineImage, "OrvexEngine", "Light") {}
