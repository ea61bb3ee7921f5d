/*
 * Makes GUITexture known to the script runtime, with no members listed here.
 */
#include "Managed/OrvexEngine/GUITexture.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::GUITexture, kEngineImage, "OrvexEngine", "GUITexture") {}
