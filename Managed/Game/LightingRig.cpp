/*
 * Registers the lighting rig with the script runtime and publishes its light as a public field.
 */
#include "Managed/Game/LightingRig.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Light.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LightingRig, Game::kGameImage, "", "LightingRig") {
    c.field(ORVEX_FIELD(Public, light));
}
