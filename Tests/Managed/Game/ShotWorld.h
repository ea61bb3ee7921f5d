// The player's side of a shot in a scene: the game's tags, the projectile pool, shot prefabs of
// any projectile class, enemies to hit, and a listener of the shots' events.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/ShotListener.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

class GameObject;
namespace Game { class AddoProjectile; class EnemyBehavior; }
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
    // A standing enemy of that health at `at`.
    ScriptRef<Game::EnemyBehavior> Enemy(const char* name, float health, OrvexEngine::Vector3 at = {});
    bool InPool(const ScriptRef<OrvexEngine::Transform>& instance);
    void Frames(int count);
    float Now();

    BehaviourScene& scene;
    ScriptRef<Plugins::SpawnPool> pool;
    ScriptRef<ShotListener> listener;

private:
    ScriptRef<Game::AddoProjectile> SpawnShot(const ScriptRef<Game::AddoProjectile>& prefab, OrvexEngine::Vector3 at);
};

}  // namespace OrvexTest
