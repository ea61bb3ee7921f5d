/*
 * Drives the owner by the change in a point's position since the last run, not by the position
 * itself. The inherited start angle and radius serve as memory between runs.
 */
#include "Managed/Game/FollowPointModule.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FollowPointModule::ctor() {
    followEnabled = true;
    AimModule::ctor();
}

void FollowPointModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "FollowPointModule"_s); }

void FollowPointModule::Run() { Follow(true); }

// The point's last values are kept in the start angle and radius.
void FollowPointModule::Follow(bool withAngle) {
    // Leaving here keeps the remembered values, so the owner stays put until there is a point to
    // follow.
    if (!IsLive(followPoint)) {
        LogLine("Follow module has no point to follow: " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    const OrvexEngine::Vector3 point = followPoint->get_position();
    // A point going from (1, 4) to (1.5, 3) gives an angle step of 1 and a radius step of -1.
    const float angleStep = withAngle ? (point.x - startAngle) * 2.0f : 0.0f;
    const float radiusStep = point.y - startRadius;
    // Stored only after both steps are taken; any earlier and the differences would be zero.
    startAngle = point.x;
    startRadius = point.y;
    MoveOwner(angleStep, radiusStep);
    PlaceOwner();
}

}  // namespace Game

ORVEX_REGISTER(Game::FollowPointModule, Game::kGameImage, "", "FollowPointModule") {
    c.field(ORVEX_FIELD(Public, followPoint)).field(ORVEX_FIELD(Public, followEnabled)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run));
}
