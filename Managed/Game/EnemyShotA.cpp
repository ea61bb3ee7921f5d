/*
 * Adds to the base shell a launch that also picks the direction round the planet.
 */
#include "Managed/Game/EnemyShotA.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyShotA::Launch(bool mirrored, float angle) {
    Launch(angle);
    // The flip follows the base launch and acts on the speed that launch leaves: unless mirrored,
    // 20 becomes -20.
    if (!mirrored) AngularSpeed = -AngularSpeed;
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyShotA, Game::kGameImage, "", "EnemyShotA") {
    c.method(ORVEX_OVERLOAD(Public, Launch, void(bool, float)), {"mirrored", "angle"});
}
