/*
 * Picks one prefab per attack from a wrapping index into the cycle and fires it straight, while
 * hits from one kind of shot, told by its object's name, never reach the base class.
 */
#include "Managed/Game/EnemyBehavior_CyclingShooter.h"

#include <string>

#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyBehavior_CyclingShooter::OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) {
    if (IsLive(other) && other->get_gameObject()->get_name()->ToUtf8().find(Names::kCyclingIgnoredShot) != std::string::npos) return;
    EnemyBehavior_Shooter::OnHitBy(other);
}

Enumerator EnemyBehavior_CyclingShooter::FireRoutine() {
    QueueAttackClip();
    const int32_t count = projectileCycle ? projectileCycle->get_Count() : 0;
    if (count == 0) {
        LogWarningLine("A cycling shooter has no shots to cycle: " + ToUtf8(get_gameObject()->get_name()));
    } else {
        // The double remainder keeps the slot in range for a negative index too: with 3 prefabs,
        // index -1 gives -1, then 2, then slot 2, and index 4 gives slot 1.
        const int32_t slot = (cycleIndex % count + count) % count;
        FireStraightShot(projectileCycle->get_Item(slot), SpawnPoint(), Roll());
        // The index moves on only after a shot, so an empty cycle leaves it alone.
        cycleIndex += 1;
    }
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_CyclingShooter, Game::kGameImage, "", "EnemyBehavior_CyclingShooter") {
    c.field(ORVEX_FIELD(Public, projectileCycle)).field(ORVEX_FIELD(Public, cycleIndex))
     .method(ORVEX_METHOD(Public, OnHitBy), {"other"}).method(ORVEX_METHOD(Public, FireRoutine));
}
