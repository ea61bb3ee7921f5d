/*
 * Subscribes to the static kill event while enabled and answers a kill by spawning a score object
 * from the reward pool, standing it at the enemy and showing the reward on it. When the pool, the
 * spawned object or its score component is missing, the handler stops at that point and the kill
 * goes on without a popup.
 */
#include "Managed/Game/EnemyRewardPopupSpawner.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/UI_Gameplay_FloatingScore.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void EnemyRewardPopupSpawner::OnEnable() {
    // The handler is named by string, so this text and the one in OnDisable have to follow if the
    // method is renamed.
    EnemyBehavior::add_EnemyKilled(BindDelegate<EnemyBehavior::EnemyHandler>(this, "OnEnemyReward"));
}

void EnemyRewardPopupSpawner::OnDisable() {
    EnemyBehavior::remove_EnemyKilled(
        BindDelegate<EnemyBehavior::EnemyHandler>(this, "OnEnemyReward"));
}

void EnemyRewardPopupSpawner::OnEnemyReward(const ScriptRef<EnemyBehavior>& enemy) {
    ScriptRef<Plugins::SpawnPool> pool = FindPool(Name<Names::kRewardPopupPool>());
    if (!pool) return;
    const Vector3 place = enemy->get_transform()->get_position();
    // The up direction is the line from the world's origin to the enemy: an enemy at (0, 50, 0)
    // gives an upright popup, one at (50, 0, 0) a popup lying on its side.
    const Quaternion facing = Quaternion::LookRotation(Vector3::get_forward(), place - Vector3::get_zero());
    ScriptRef<OrvexEngine::Transform> spawned = pool->Spawn(scorePrefab->get_transform(), place, facing);
    if (!spawned) return;
    // A half turn about y leaves the y axis where it was, so the lift by popupHeight still goes
    // straight away from the planet.
    spawned->Rotate(Vector3(0.0f, 180.0f, 0.0f));
    spawned->Translate(Vector3(0.0f, enemy->popupHeight, 0.0f));
    ScriptRef<UI_Gameplay_FloatingScore> score = spawned->GetComponent<UI_Gameplay_FloatingScore>();
    if (score) score->Show(enemy->reward, Name<Names::kRewardPopupPool>());
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyRewardPopupSpawner, Game::kGameImage, "", "EnemyRewardPopupSpawner") {
    c.field(ORVEX_FIELD(Public, scorePrefab))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnEnemyReward), {"enemy"});
}
