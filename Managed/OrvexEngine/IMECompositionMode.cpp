/*
 * Gives scripts the two mode names; the numbers repeat the enum's and must stay equal to them.
 */
#include "Managed/OrvexEngine/IMECompositionMode.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::IMECompositionMode, kEngineImage, "OrvexEngine", "IMECompositionMode") {
    c.constant("On", 1).constant("Off", 2);
}
