// The area shot: an explosion that stays where it is, damages every enemy it touches less from a
// share of its sphere's radius on, and tells a weapon of each damage it deals.
#pragma once
#include "Managed/Game/AddoProjectile.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Animation; class Component; }

namespace Game {

class BoomsicleExplosionProjectile final : public AddoProjectile {
    ORVEX_SCRIPT_CLASS(BoomsicleExplosionProjectile);
public:
    // The explosion, the enemy it damaged and the explosion's hit value.
    class DamageHandler final
        : public System::TypedDelegate<void, ScriptRef<BoomsicleExplosionProjectile>, ScriptRef<EnemyBehavior>, int32_t> {
        ORVEX_SCRIPT_CLASS(DamageHandler);
    };

    ScriptRef<OrvexEngine::Animation> Animation;
    ScriptRef<OrvexEngine::Component> ExplosionRoot;
    float FalloffThreshold;
    float FalloffFactor;
    int32_t HitValue;

    ORVEX_STATIC_EVENT(EnemyDamaged, DamageHandler);

    void ctor();
    void Despawn() override;
    // Counts the hit; the explosion stays.
    void OnHitTarget(const ScriptRef<EnemyBehavior>& target) override;
    // The explosion ends by its despawn, never by expiring.
    void Expire() override;
    float GetDamage(const ScriptRef<EnemyBehavior>& target) override;
    void MakeNameUnique() override;
    float ExplosionRadius();
    float DamageBetween(OrvexEngine::Vector3 from, OrvexEngine::Vector3 to);
    float DamageAtDistance(float distance);
};

}  // namespace Game
