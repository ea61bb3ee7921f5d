#include "Managed/OrvexEngine/NetworkView.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::NetworkView, kEngineImage, "OrvexEngine", "NetworkView") {}
