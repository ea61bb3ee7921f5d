/*
 * Registers the enum without named constants, so its values are plain numbers to scripts.
 */
#include "Managed/OrvexEngine/KeyboardKind.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::KeyboardKind, kEngineImage, "OrvexEngine", "KeyboardKind") {}
