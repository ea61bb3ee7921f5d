// The player's projectile in its least form: what an enemy's hit reads of it (its shot number and
// re-hit interval, the damage it deals) and its reaction once it has hit. The weapons' issue
// gives it its flight and pool.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class EnemyBehavior;

class AddoProjectile : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AddoProjectile);
public:
    int32_t shotId;
    float rehitInterval;
    float damage;

    void ctor();
    virtual float DamageTo(const ScriptRef<EnemyBehavior>& enemy);
    // What the projectile does after hitting; the kinds replace it.
    virtual void OnHitTarget(const ScriptRef<EnemyBehavior>& enemy);
};

}  // namespace Game
