/*
 * Registers GUIElement with the script runtime under its managed name and adds no members.
 */
#include "Managed/OrvexEngine/GUIElement.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::GUIElement, kEngineImage, "OrvexEngine", "GUIElement") {}
