/*
 * Gives the script runtime its record of the two gradient key structures, naming each one's public
 * fields so that scripts can reach them directly.
 */
#include "Managed/OrvexEngine/GradientKeys.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::GradientColorKey, kEngineImage, "OrvexEngine", "GradientColorKey") {
    c.field(ORVEX_FIELD(Public, color)).field(ORVEX_FIELD(Public, time));
}
ORVEX_REGISTER(OrvexEngine::GradientAlphaKey, kEngineImage, "OrvexEngine", "GradientAlphaKey") {
    c.field(ORVEX_FIELD(Public, alpha)).field(ORVEX_FIELD(Public, time));
}
