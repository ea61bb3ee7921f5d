/*
 * Registers the component and its one public field with the script runtime; it defines no methods.
 */
#include "Managed/Game/InertComponent.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::InertComponent, Game::kGameImage, "", "InertComponent") {
    c.field(ORVEX_FIELD(Public, linkedObject));
}
