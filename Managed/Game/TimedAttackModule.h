// The base of the attack modules of module-driven enemies: a shot counter, a shot interval, an
// overlap switch, and the readiness test that paces the shots.
#pragma once
#include "Managed/Game/EnemyModule.h"

#include <cstdint>

namespace Game {

class TimedAttackModule : public EnemyModule {
    ORVEX_SCRIPT_CLASS(TimedAttackModule);
public:
    int32_t shotsLeft;
    int32_t shotCount;
    float lastShotTime;
    float shotInterval;
    bool allowOverlap;
    bool armed;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    virtual bool IsReady();
    virtual void Fire();

protected:
    // `Init` of the timed base with the kind's own name.
    void InitNamed(const ScriptRef<EnemyBehavior>& enemy, ScriptString* name);
    // The transform that the attack kinds keep as their target: the battle controller's.
    static ScriptRef<OrvexEngine::Transform> BattleTransform();
};

}  // namespace Game
