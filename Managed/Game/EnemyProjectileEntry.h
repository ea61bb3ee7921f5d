// One recent hit of a projectile on an enemy: the projectile, and when it may hit again.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class AddoProjectile;

class EnemyProjectileEntry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EnemyProjectileEntry);
public:
    ScriptRef<AddoProjectile> projectile;
    float expiry;

    // Expires the projectile's re-hit interval after `time`.
    void ctor(float time, const ScriptRef<AddoProjectile>& shot);
    bool IsExpired(float now);
};

}  // namespace Game
