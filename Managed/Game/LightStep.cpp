/*
 * Registers the lighting step as a serializable script type and publishes its colour, intensity
 * and lighting value as public fields.
 */
#include "Managed/Game/LightStep.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LightStep, Game::kGameImage, "", "LightStep") {
    c.field(ORVEX_FIELD(Public, ambient)).field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, value))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
