/*
 * Steps through the list of waves with waveIndex and currentWave, and turns enemy events into
 * pooled effects and coins. Advancing selects the next wave; the first begins at once, while a
 * later one stays selected until BeginCurrentWave is called. A completed wave is ended, its
 * successor is selected, and only then do listeners hear WaveEnded. The event handlers are
 * connected only while the component is enabled, and the effects and coins come from the game
 * pool, so a missing pool or prefab means that nothing is spawned.
 */
#include "Managed/Game/WaveDirector.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabDictionary.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Vector3;

void WaveDirector::ctor() {
    waves = New<Waves>();
    // One before the first entry, since AdvanceWave increments before it looks: the first call
    // lands on 0.
    waveIndex = -1;
}

void WaveDirector::Start() {
    // The coin is looked up once, here. Without the pool or the entry coinPrefab is left as it
    // was, and OnEnemyKilled returns early while it is null.
    ScriptRef<Plugins::SpawnPool> pickups = FindPool(Name<Names::kPickupPool>());
    if (!pickups) return;
    ScriptRef<OrvexEngine::Transform> coin;
    if (pickups->prefabsByName->TryGetValue(ScriptRef<ScriptString>(Name<Names::kCoinPrefab>()), coin)) coinPrefab = coin;
    else LogWarningLine("WaveDirector: the pickups pool has no coin prefab; kills drop no coins");
}

void WaveDirector::OnEnable() { Wire(true); }
void WaveDirector::OnDisable() { Wire(false); }

// Subscribing and unsubscribing walk the same list.
void WaveDirector::Wire(bool subscribe) {
    ScriptRef<WaveDirector> self(this);
    // Handlers are bound by name, so renaming a method means changing its string too. Removal
    // builds a fresh delegate, and so relies on delegates matching by target and method rather
    // than by identity.
    const auto enemyHandler = [&](const char* method) { return BindDelegate<EnemyBehavior::EnemyHandler>(self, method); };
    Toggle(subscribe, &MajorWaveBase::add_WaveCompleted, &MajorWaveBase::remove_WaveCompleted,
           BindDelegate<System::Action<>>(self, "OnWaveCompleted"));
    Toggle(subscribe, &EnemyBehavior::add_EnemyHurt, &EnemyBehavior::remove_EnemyHurt, enemyHandler("OnEnemyHurt"));
    Toggle(subscribe, &EnemyBehavior::add_Recycled, &EnemyBehavior::remove_Recycled, enemyHandler("OnEnemyRecycled"));
    Toggle(subscribe, &EnemyBehavior::add_EnemyKilled, &EnemyBehavior::remove_EnemyKilled, enemyHandler("OnEnemyKilled"));
}

// Only wave 0 begins inside this call; a later wave is merely selected and still needs
// BeginCurrentWave.
void WaveDirector::StartNextWave() {
    if (!AdvanceWave()) LogErrorLine("WaveDirector: there is no further wave to start");
}

bool WaveDirector::AdvanceWave() {
    // The index moves even when nothing follows. With two waves it goes 0, 1, 2, and at 2 the call
    // clears currentWave and returns false.
    ++waveIndex;
    // A missing entry ends the sequence there.
    if (waves && waveIndex < waves->get_Count() && waves->get_Item(waveIndex)) {
        currentWave = waves->get_Item(waveIndex);
        if (waveIndex == 0) BeginCurrentWave();
        return true;
    }
    LogLine("WaveDirector: no wave follows");
    currentWave = nullptr;
    return false;
}

void WaveDirector::BeginCurrentWave() {
    // Asked for after the last wave ended: no wave is selected to begin.
    if (!currentWave) {
        LogWarningLine("WaveDirector: no wave is selected to begin");
        return;
    }
    currentWave->StartWave(waveIndex);
    // The start time is set before WaveStarted is raised, so a listener reads this wave's time and
    // not the last one's.
    waveStartTime = OrvexEngine::Time::get_time();
    // The level's clocks run from its first wave on.
    if (waveIndex == 0) ObjectiveManager::Instance()->StartTimers();
    RaiseEvent(WaveStarted, currentWave);
}

void WaveDirector::ContinueWave() {
    // A wave whose own index is -1 is not ticked, nor is anything once the sequence has ended.
    if (currentWave && currentWave->waveIndex != -1) currentWave->TickWave();
}

void WaveDirector::OnWaveCompleted() {
    // The ending wave must be closed before AdvanceWave replaces currentWave. WaveEnded comes
    // last, so a listener can call BeginCurrentWave straight away and get the next wave.
    if (currentWave) currentWave->EndWave();
    const bool last = !AdvanceWave();
    if (last) LogLine("WaveDirector: the last wave ended");
    RaiseEvent(WaveEnded, last);
}

void WaveDirector::OnEnemyHurt(const ScriptRef<EnemyBehavior>& enemy) {
    ScriptRef<OrvexEngine::Transform> at = enemy->get_transform();
    const Vector3 position = at->get_position();
    // A capped pool answers none: there is nothing to play then.
    if (ScriptRef<OrvexEngine::ParticleSystem> effect = SpawnEffect(hitEffectPrefab, {position.x, position.y, position.z + 4.0f}, at))
        effect->Play(true);
}

void WaveDirector::OnEnemyRecycled(const ScriptRef<EnemyBehavior>& enemy) {
    // An enemy that escaped is recycled without a death effect.
    if (!enemy->escaped) SpawnEffect(deathEffectPrefab, enemy->get_transform()->get_position(), enemy->get_transform());
}

void WaveDirector::OnEnemyKilled(const ScriptRef<EnemyBehavior>& enemy) {
    if (!coinPrefab) return;
    ScriptRef<Plugins::SpawnPool> pool = GamePool();
    if (!pool) return;
    ScriptRef<OrvexEngine::Transform> at = enemy->get_transform();
    // An enemy with 3 coinDrops under a multiplier of 2 yields 6 coins, all spawned at its
    // position; a product of 0 or less yields none.
    const int32_t coins = enemy->coinDrops * LevelManager::SpawnMultiplier;
    for (int32_t i = 0; i < coins; ++i) pool->Spawn(coinPrefab, at->get_position(), at->get_rotation());
}

ScriptRef<OrvexEngine::ParticleSystem> WaveDirector::SpawnEffect(const ScriptRef<OrvexEngine::ParticleSystem>& prefab,
                                                                 Vector3 position, const ScriptRef<OrvexEngine::Transform>& at) {
    // The result is null for a missing prefab, a missing pool or a pool that gives nothing, so a
    // caller must test it before use.
    if (!prefab) return nullptr;
    ScriptRef<Plugins::SpawnPool> pool = GamePool();
    return pool ? pool->SpawnEmitter(prefab, position, at->get_rotation()) : nullptr;
}

void WaveDirector::RaiseSignal() { RaiseEvent(DirectorSignal); }

}  // namespace Game

ORVEX_REGISTER(Game::WaveDirector, Game::kGameImage, "", "WaveDirector") {
    c.field(ORVEX_FIELD(Public, waves)).field(ORVEX_FIELD(Public, currentWave))
     .field(ORVEX_FIELD(Public, deathEffectPrefab)).field(ORVEX_FIELD(Public, hitEffectPrefab))
     .field(ORVEX_FIELD(Public, coinPrefab)).field(ORVEX_FIELD(Public, waveIndex)).field(ORVEX_FIELD(Public, waveStartTime))
     .event(ORVEX_STATIC_EVENT_OF(Public, WaveStarted)).event(ORVEX_STATIC_EVENT_OF(Public, WaveEnded))
     .event(ORVEX_STATIC_EVENT_OF(Public, DirectorSignal))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, StartNextWave)).method(ORVEX_METHOD(Public, AdvanceWave))
     .method(ORVEX_METHOD(Public, BeginCurrentWave)).method(ORVEX_METHOD(Public, ContinueWave))
     .method(ORVEX_METHOD(Public, OnWaveCompleted)).method(ORVEX_METHOD(Public, OnEnemyHurt), {"enemy"})
     .method(ORVEX_METHOD(Public, OnEnemyRecycled), {"enemy"}).method(ORVEX_METHOD(Public, OnEnemyKilled), {"enemy"})
     .method(ORVEX_STATIC_METHOD(Public, RaiseSignal));
}
