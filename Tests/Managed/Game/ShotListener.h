// Hears the shots' class-level events and writes each as a line ("finished 3", "hit 3 x2",
// "launched 3": the shot number and, for a hit, the shot's hits so far; "damaged enemy 2": an
// explosion's damage with its hit value; "charge Blaster", "first Spread": a weapon's charge used, by
// its object's name, and its first shot, by its id) to a list the tests read.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game { class AddoProjectile; class BoomsicleExplosionProjectile; class EnemyBehavior; }

namespace OrvexTest {

class ShotListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ShotListener);
public:
    static std::vector<std::string>& Heard();
    // Empties the list and returns what it held.
    static std::vector<std::string> Take();
    void Listen();
    void Stop();

    void OnLaunched(const ScriptRef<Game::AddoProjectile>& shot);
    void OnFinished(const ScriptRef<Game::AddoProjectile>& shot);
    void OnShotHit(int32_t hits, const ScriptRef<Game::AddoProjectile>& shot);
    void OnChargeUsed(const ScriptRef<ScriptString>& weapon);
    void OnFirstShotFired(const ScriptRef<ScriptString>& weaponId);
    void OnEnemyDamaged(const ScriptRef<Game::BoomsicleExplosionProjectile>& explosion,
                        const ScriptRef<Game::EnemyBehavior>& enemy, int32_t value);
};

}  // namespace OrvexTest
