/*
 * Data only: the three references are registered as public fields, and nothing here switches the
 * renderer between the two materials.
 */
#include "Managed/Game/MaterialSet.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::MaterialSet, Game::kGameImage, "", "MaterialSet") {
    c.field(ORVEX_FIELD(Public, targetRenderer)).field(ORVEX_FIELD(Public, ownedMaterial))
     .field(ORVEX_FIELD(Public, lockedMaterial));
}
