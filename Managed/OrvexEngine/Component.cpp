#include "Managed/OrvexEngine/Component.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Component, kEngineImage, "OrvexEngine", "Component") {}
