#include "Managed/OrvexEngine/AudioSource.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::AudioSource, kEngineImage, "OrvexEngine", "AudioSource") {}
