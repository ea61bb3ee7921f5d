/*
 * Turns the owner through the inherited TurnOwner, at a rate that does not depend on the frame
 * rate.
 */
#include "Managed/Game/OrbitingAimModule.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void OrbitingAimModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "OrbitingAimModule"_s); }

// Speed counts per second: 90 over a frame of 0.02 s turns by 1.8.
void OrbitingAimModule::Step(float speed) { TurnOwner(speed * OrvexEngine::Time::get_deltaTime()); }

}  // namespace Game

ORVEX_REGISTER(Game::OrbitingAimModule, Game::kGameImage, "", "OrbitingAimModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"});
}
