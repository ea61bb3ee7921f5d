#include "Managed/Game/LevelValueDistributor.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Hook: handing the value on to the elements of the level's list arrives with those elements.
void LevelValueDistributor::Distribute(float value) { receivedValue = value; }

}  // namespace Game

ORVEX_REGISTER(Game::LevelValueDistributor, Game::kGameImage, "", "LevelValueDistributor") {
    c.field(ORVEX_FIELD(Public, receivedValue)).method(ORVEX_METHOD(Public, Distribute), {"value"});
}
