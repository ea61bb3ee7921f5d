// The player's side of a shot in a scene: the game's tags, the projectile pool, shot prefabs of
// any projectile class, weapons that fire them, enemies to hit, and a listener of the shots' and
// weapons' events.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/ShotListener.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

class GameObject;
namespace Game { class AddoProjectile; class EnemyBehavior; class WeaponBehaviour; }
namespace OrvexEngine { class Transform; }
namespace Plugins { class SpawnPool; }

namespace OrvexTest {

class ShotWorld {
public:
    explicit ShotWorld(BehaviourScene& scene);
    ~ShotWorld();
    ShotWorld(const ShotWorld&) = delete;
    ShotWorld& operator=(const ShotWorld&) = delete;

    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // An inactive prefab object of that name carrying a T, as a prefab asset is kept.
    template <class T> ScriptRef<T> Prefab(const char* name) { return Add<T>(scene.Make(name, false)); }
    // An instance of the prefab from the projectile pool at `at`, a frame run for its start.
    template <class T> ScriptRef<T> Spawn(const ScriptRef<T>& prefab, OrvexEngine::Vector3 at = {}) {
        return ScriptRef<T>::FromObject(SpawnShot(ScriptRef<Game::AddoProjectile>(prefab), at).Object());
    }
    // A weapon of class T on an inactive object, not yet awake, its shots from the prefab.
    template <class T> ScriptRef<T> Weapon(const char* name, const ScriptRef<Game::AddoProjectile>& shots, int32_t charges) {
        ScriptRef<T> weapon = Add<T>(scene.Make(name, false));
        Arm(ScriptRef<Game::WeaponBehaviour>(weapon), shots, charges);
        return weapon;
    }
    // Wakes the weapon, equips it and runs a frame for its start.
    void Equip(const ScriptRef<Game::WeaponBehaviour>& weapon);
    // A standing enemy of that health at `at`.
    ScriptRef<Game::EnemyBehavior> Enemy(const char* name, float health, OrvexEngine::Vector3 at = {});
    bool InPool(const ScriptRef<OrvexEngine::Transform>& instance);
    void Frames(int count);
    float Now();

    BehaviourScene& scene;
    ScriptRef<Plugins::SpawnPool> pool;
    ScriptRef<ShotListener> listener;

private:
    static void Arm(const ScriptRef<Game::WeaponBehaviour>& weapon, const ScriptRef<Game::AddoProjectile>& shots, int32_t charges);
    ScriptRef<Game::AddoProjectile> SpawnShot(const ScriptRef<Game::AddoProjectile>& prefab, OrvexEngine::Vector3 at);
};

}  // namespace OrvexTest
