// A shooter whose prefab carries two pace settings; it plays its clips as any enemy does.
#pragma once
#include "Managed/Game/EnemyBehavior_Shooter.h"

namespace Game {

class EnemyBehavior_PacedShooter final : public EnemyBehavior_Shooter {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_PacedShooter);
public:
    // Set on the prefab; nothing reads them.
    float paceA;
    float paceB;

    void ctor();
    void PlayClip(const ScriptRef<ScriptString>& name) override;
};

}  // namespace Game
