/*
 * Registers CharacterController with the script runtime, adding no members to it.
 */
#include "Managed/OrvexEngine/CharacterController.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::CharacterController, kEngineImage, "OrvexEngine", "CharacterController") {}
