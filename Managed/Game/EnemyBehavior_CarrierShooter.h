// A shooter that carries a beam on its body from its launch on, projects it when it attacks, and
// tells the game when it dies while charging. The beam goes back to the shot pool when its life ends.
#pragma once
#include "Managed/Game/EnemyBehavior_Shooter.h"

namespace Game {

class EnemyBeam;

class EnemyBehavior_CarrierShooter final : public EnemyBehavior_Shooter {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_CarrierShooter);
public:
    ScriptRef<EnemyBeam> carriedObject;
    bool carrying;
    bool charging;

    ORVEX_STATIC_EVENT(CarrierDestroyed, System::Action<>);

    void Launch(const ScriptRef<StepDriver>& path, float angle, float distance) override;
    void Die() override;
    void Recycle() override;
    Enumerator FireRoutine() override;
    void StopAttack() override;

private:
    void ReturnCarried();
};

}  // namespace Game
