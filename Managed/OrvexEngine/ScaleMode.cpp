/*
 * Registers the three scale modes with the script runtime by name; the numbers must equal the
 * enum's own.
 */
#include "Managed/OrvexEngine/ScaleMode.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::ScaleMode, kEngineImage, "OrvexEngine", "ScaleMode") {
    c.constant("StretchToFill", 0).constant("ScaleAndCrop", 1).constant("ScaleToFit", 2);
}
