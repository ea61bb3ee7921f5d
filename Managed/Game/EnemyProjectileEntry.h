// One recent hit of a projectile on an enemy: the projectile, and when it may hit again.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class AddoProjectile;

class EnemyProjectileEntry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EnemyProjectileEntry);
public:
    ScriptRef<AddoProjectile> Projectile;
    float ExpiresAt;

    // Expires the projectile's re-hit delay after `time`.
    void ctor(float time, const ScriptRef<AddoProjectile>& projectile);
    // False while either time is not a number.
    bool IsExpired(float now);
};

}  // namespace Game
