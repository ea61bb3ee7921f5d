/*
 * Makes GUIText known to the script runtime, with no members listed here.
 */
#include "Managed/OrvexEngine/GUIText.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::GUIText, kEngineImage, "OrvexEngine", "GUIText") {}
