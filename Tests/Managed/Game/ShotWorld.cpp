/*
 * Sets up the tags, pool and event listener that shot tests share, and undoes the process-wide
 * parts when it goes. Tags, the shot registry and the listener's lines are static state, so the
 * constructor clears them before use and the destructor leaves none of its tags or lines to the
 * next test. Shots come from the pool, while weapons and enemies start on inactive objects so
 * their fields can be set before they wake.
 */
#include "Tests/Managed/Game/ShotWorld.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Tests/Managed/Game/TrailEmitterReset.h"

namespace OrvexTest {

ShotWorld::ShotWorld(BehaviourScene& shotScene) : scene(shotScene) {
    // Cleared first, so the three registrations below start from an empty table whatever ran
    // before.
    ResetTagsAndLayers();
    RegisterTag(kFirstUserTag, Game::Names::kEnemyTag);
    RegisterTag(kFirstUserTag + 1, Game::Names::kScriptedEnemyTag);
    RegisterTag(kFirstUserTag + 2, Game::Names::kProjectileTag);
    pool = Add<Plugins::SpawnPool>(scene.Make(Game::Names::kProjectilePool));
    Game::AddoProjectile::ResetShotRegistry();
    listener = New<ShotListener>();
    listener->Listen();
    // Drops lines an earlier test may have left in the shared list.
    ShotListener::Take();
}

ShotWorld::~ShotWorld() {
    // Unsubscribes before the list is emptied, so nothing raised during the rest of the teardown
    // adds a line.
    listener->Stop();
    ShotListener::Take();
    ResetTrailEmitter();   // the one the weapons' start made
    ResetTagsAndLayers();
}

ScriptRef<Game::AddoProjectile> ShotWorld::SpawnShot(const ScriptRef<Game::AddoProjectile>& prefab, OrvexEngine::Vector3 at) {
    const ScriptRef<OrvexEngine::Transform> made = pool->Spawn(prefab->get_transform(), at, OrvexEngine::Quaternion::get_identity());
    scene.RunFrame();
    return made->GetComponent<Game::AddoProjectile>();
}

void ShotWorld::Arm(const ScriptRef<Game::WeaponBehaviour>& weapon, const ScriptRef<Game::AddoProjectile>& shots, int32_t charges) {
    weapon->ProjectilePrefab = shots;
    weapon->MaxCharges = charges;
    weapon->TapFire = true;
}

void ShotWorld::Equip(const ScriptRef<Game::WeaponBehaviour>& weapon) {
    // Activation comes first because it is what wakes the component, and Equip then acts on an
    // awake weapon.
    weapon->get_gameObject()->SetActive(true);
    weapon->Equip();
    scene.RunFrame();
}

// The object is made inactive and is not activated here, so health and position are in place
// before any waking.
ScriptRef<Game::EnemyBehavior> ShotWorld::Enemy(const char* name, float health, OrvexEngine::Vector3 at) {
    ScriptRef<Game::EnemyBehavior> enemy = Add<Game::EnemyBehavior>(scene.Make(name, false));
    enemy->health = health;
    enemy->get_transform()->set_position(at);
    return enemy;
}

// Goes by the pool's own record of spawned instances, not by whether the object is active.
bool ShotWorld::InPool(const ScriptRef<OrvexEngine::Transform>& instance) { return !pool->IsSpawned(instance); }

void ShotWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame();
}

float ShotWorld::Now() { return OrvexEngine::Time::get_time(); }

}  // namespace OrvexTest
