/*
 * Follows just the point's y: Run passes false to Follow, so the angle step is 0 while the radius
 * still takes every change.
 */
#include "Managed/Game/FollowRadiusModule.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FollowRadiusModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "FollowRadiusModule"_s); }

void FollowRadiusModule::Run() { Follow(false); }

}  // namespace Game

ORVEX_REGISTER(Game::FollowRadiusModule, Game::kGameImage, "", "FollowRadiusModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run));
}
