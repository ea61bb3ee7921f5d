/*
 * Registers the holder of the three renderers with the script runtime and publishes them as public
 * fields.
 */
#include "Managed/Game/LightingSurfaces.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LightingSurfaces, Game::kGameImage, "", "LightingSurfaces") {
    c.field(ORVEX_FIELD(Public, first)).field(ORVEX_FIELD(Public, second)).field(ORVEX_FIELD(Public, third));
}
