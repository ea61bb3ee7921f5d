// Fires single shots from the shared pool at the owner's position, one whenever the shot interval
// has passed.
#pragma once
#include "Managed/Game/TimedAttackModule.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class PooledShotModule : public TimedAttackModule {
    ORVEX_SCRIPT_CLASS(PooledShotModule);
public:
    ScriptRef<OrvexEngine::Transform> targetTransform;
    ScriptRef<OrvexEngine::GameObject> shotPrefab;

    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;
    void Fire() override;
    void Stop(bool release) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;

protected:
    // One shot out of the pool, turned about, and counted; none when no shot is left.
    ScriptRef<OrvexEngine::Transform> FireShot();
};

}  // namespace Game
