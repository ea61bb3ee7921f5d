// A shooter that fires the prefabs of its cycle in turn, one shot per attack, and lets the shots
// marked as its own ricochets pass through it.
#pragma once
#include "Managed/Game/EnemyBehavior_Shooter.h"

namespace Game {

class EnemyBehavior_CyclingShooter final : public EnemyBehavior_Shooter {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_CyclingShooter);
public:
    using PrefabList = System::List<ScriptRef<OrvexEngine::Transform>>;

    ScriptRef<PrefabList> projectileCycle;
    int32_t cycleIndex;

    void OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) override;
    Enumerator FireRoutine() override;
};

}  // namespace Game
