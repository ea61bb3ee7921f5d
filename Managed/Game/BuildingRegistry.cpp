/*
 * Offers a static Rebuild that can be called without an instance; its body is empty, so calling it
 * changes nothing.
 */
#include "Managed/Game/BuildingRegistry.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void BuildingRegistry::Rebuild() {}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingRegistry, Game::kGameImage, "", "BuildingRegistry") {
    c.method(ORVEX_STATIC_METHOD(Public, Rebuild));
}
