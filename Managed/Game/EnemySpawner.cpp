/*
 * Runs one group's spawn schedule and follows the enemies it puts out. Activate stores the indices
 * and calls Prepare, which reads the enemy kind and path and then has BeginSpawning pick at-once,
 * delayed or repeating spawns. Spawns go through SpawnOne, whose counter places each enemy and
 * ends the schedule. Update ticks the enemies on liveEnemies and recycles the finished ones, while
 * OnEnemyRemoved handles those that raise their removal event. Both change that one list, so a
 * loop over it must allow for entries leaving midway.
 */
#include "Managed/Game/EnemySpawner.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/RepeatInterval.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kFirstSpawnSound = 10;
constexpr float kDespawnDelay = 0.3f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void EnemySpawner::ctor() {
    liveEnemies = New<Enemies>();
    spawnerName = ""_s;
    minorWaveIndex = -1;
    spawnerIndex = -1;
    count = 1;
    interval = 1.0f;
    baseRadius = 60.0f;
}

// The indices go in first because Prepare may spawn at once, and SpawnOne hands them to each
// enemy.
void EnemySpawner::Activate(int32_t listIndex, int32_t index) {
    SetIndices(listIndex, index);
    Prepare();
    spawnerName = get_gameObject()->get_name();
}

void EnemySpawner::SetIndices(int32_t listIndex, int32_t index) {
    minorWaveIndex = listIndex;
    spawnerIndex = index;
}

// The kind must be read before KindIsNew looks it up, and the flag and path must be set before
// BeginSpawning, which may spawn within this call. The counter is not reset: with count 5 and 3
// already spawned, a new activation adds only 2.
void EnemySpawner::Prepare() {
    cleared = false;
    ScriptRef<EnemyBehavior> prefabEnemy = enemyPrefab ? enemyPrefab->GetComponent<EnemyBehavior>() : nullptr;
    if (prefabEnemy) enemyType = prefabEnemy->enemyType;
    else LogErrorLine("EnemySpawner " + ToUtf8(get_gameObject()->get_name()) + ": the enemy prefab carries no enemy");
    introPending = KindIsNew();
    pathSource = GetComponent<StepDriver>();
    BeginSpawning();
}

// Without a record of the kinds met (none made at start-up) every kind is new.
bool EnemySpawner::KindIsNew() {
    const ScriptRef<EncounteredEnemyRecord> record = EncounteredEnemyRecord::Instance;
    return !record || record->IsNew(enemyType);
}

// An interval the engine would refuse (damaged data: under 0, of no number, or too short) spawns
// once a frame: refused, it raised out of the list's start and the list's later spawners never began.
void EnemySpawner::RepeatSpawnOne(float first) {
    // This must be the name SpawnOne passes to CancelInvoke, or the repeats would go on past
    // count.
    InvokeRepeating(Name<Names::kSpawnOneMethod>(), first, RepeatableInterval(interval));
}

// Picks the schedule from startDelay and interval, where exactly 0 means no wait. With count 5, no
// delay and a usable interval of 1 second, one enemy comes now and four more at 1, 2, 3 and 4
// seconds; with interval 0 all five come together, after the delay if there is one.
void EnemySpawner::BeginSpawning() {
    // Else the spawner, and its list, never ended.
    startDelay = DueDelay(startDelay, [&] { return "EnemySpawner " + ToUtf8(get_gameObject()->get_name()) + ": its start delay"; });
    if (spawned >= count) {
        // Nothing to spawn is spawning finished: else the spawner, and its list, would never end.
        // A spent spawner activated again spawns no more than its count.
        if (count > 0) LogSpent();
        finishedSpawning = true;
    } else if (startDelay == 0.0f && interval == 0.0f) {
        SpawnAll();
    } else if (startDelay == 0.0f) {
        SpawnOne();
        if (count > 1) RepeatSpawnOne(RepeatableInterval(interval));
    } else if (interval == 0.0f) {
        Invoke(Name<Names::kSpawnAllMethod>(), startDelay);
    } else {
        RepeatSpawnOne(startDelay);
    }
    running = true;
}

// Ends only because SpawnOne raises the counter on every call, even when the pool gives nothing;
// an override that skipped the base call would loop here for ever.
void EnemySpawner::SpawnAll() {
    while (spawned < count) SpawnOne();
}

// Takes one enemy from the pool, wires it to this spawner and counts it. Until the increment, the
// counter is the enemy's own number, starting from 0.
void EnemySpawner::SpawnOne() {
    ScriptRef<Plugins::SpawnPool> pool = GamePool();
    ScriptRef<OrvexEngine::Transform> instance = pool ? pool->Spawn(enemyPrefab, Vector3{}, Quaternion::get_identity()) : nullptr;
    ScriptRef<EnemyBehavior> enemy = instance ? instance->GetComponent<EnemyBehavior>() : nullptr;
    if (!enemy) {
        // Counted all the same, so that the schedule still ends.
        ++refusedSpawns;
        LogErrorLine("EnemySpawner " + ToUtf8(spawnerName) + ": the game pool gave no enemy for spawn " + std::to_string(spawned));
    } else {
        ScriptRef<EnemySpawner> self(this);
        enemy->add_Removed(BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyRemoved"));
        // With baseAngle 0, angleStep 30, baseRadius 60 and radiusStep 2, the third enemy (number
        // 2) starts at angle 60 and radius 64.
        const float angle = baseAngle + float(spawned) * angleStep;
        const float radius = baseRadius + float(spawned) * radiusStep;
        ScriptRef<StepDriver> driver = pathSource ? pathSource->CopyTo(enemy->get_gameObject()) : nullptr;
        enemy->Spawn(spawned, driver, angle, radius, minorWaveIndex, spawnerIndex, spawnerName, introPending);
        enemy->SetAuxSignal(BindDelegate<System::Action<>>(self, "OnAuxSignal"));
        enemy->add_IntroCue(BindDelegate<System::Action<>>(self, "OnIntroCue"));
        liveEnemies->Add(enemy);
        // Only number 0 sounds; if the pool refuses that one, the group starts without this sound.
        if (spawned == 0) SoundManager::PlayIndexedSound(kFirstSpawnSound, int32_t(enemy->enemyType), enemy->get_gameObject()->get_name());
    }
    ++spawned;
    if (enemy) {
        // Just one of the two events is raised: a tagged enemy goes to the scripted event if that
        // has listeners, otherwise it is reported as an ordinary spawn.
        if (ScriptedEnemySpawned && enemy->get_gameObject()->CompareTag(Name<Names::kScriptedEnemyTag>())) RaiseEvent(ScriptedEnemySpawned, enemy);
        else RaiseEvent(EnemySpawned, enemy);
    }
    if (spawned >= count) {
        CancelInvoke(Name<Names::kSpawnOneMethod>());
        finishedSpawning = true;
    }
}

// An enemy whose Tick returns false is set aside and recycled only after the loop has ticked the
// rest.
bool EnemySpawner::Update() {
    // Destroyed by a script, its timed spawns went with it: its list waits only for the enemies it has out.
    if (!finishedSpawning && !IsLive(ScriptRef<EnemySpawner>(this))) finishedSpawning = true;
    // A copy: an enemy that escapes during its tick leaves the live list from its removal handler.
    ScriptRef<Enemies> ticked = New<Enemies>(liveEnemies);
    ScriptRef<Enemies> done = New<Enemies>();
    bool anyInPlay = false;
    for (int32_t i = 0; i < ticked->get_Count(); ++i) {
        ScriptRef<EnemyBehavior> enemy = ticked->get_Item(i);
        if (!liveEnemies->Contains(enemy)) continue;
        // Destroyed by a script, it has left play: ticked, it would raise on every frame and hold
        // its list open for ever.
        if (!IsLive(enemy)) {
            liveEnemies->Remove(enemy);
            continue;
        }
        if (enemy->Tick()) anyInPlay = true;
        else done->Add(enemy);
    }
    for (int32_t i = 0; i < done->get_Count(); ++i) {
        ScriptRef<EnemyBehavior> enemy = done->get_Item(i);
        liveEnemies->Remove(enemy);
        enemy->Recycle();
    }
    return !(finishedSpawning && !anyInPlay);
}

// Undoes what SpawnOne set up. The handler must come off, or an instance the pool hands out again
// would report its removal twice. The cleared flag means that this handler emptied the live list;
// timed spawns may still be due.
void EnemySpawner::OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy) {
    if (enemy->driver) enemy->driver->DestroyAll();
    enemy->remove_Removed(BindDelegate<EnemyBehavior::EnemyHandler>(this, "OnEnemyRemoved"));
    Release(enemy);
    if (liveEnemies->Remove(enemy) && liveEnemies->get_Count() == 0) cleared = true;
}

// Moves the enemy to the origin at once and has the pool take it back 0.3 seconds later. Returns
// false, after stopping the coroutines, when spawning is finished and the live list is empty;
// otherwise true.
bool EnemySpawner::Release(const ScriptRef<EnemyBehavior>& enemy) {
    enemy->get_transform()->set_position(Vector3{});
    if (ScriptRef<Plugins::SpawnPool> pool = GamePool()) pool->DespawnAfterDelay(enemy->get_transform(), kDespawnDelay);
    if (finishedSpawning && liveEnemies->get_Count() == 0) {
        running = false;
        StopAllCoroutines();
        return false;
    }
    return true;
}

// Clearing the spawner's flag keeps later spawns from carrying the intro; the loop takes it from
// the enemies already out.
void EnemySpawner::OnIntroCue() {
    introPending = false;
    RaiseEvent(KindIntroduced, enemyType);
    for (int32_t i = 0; i < liveEnemies->get_Count(); ++i) liveEnemies->get_Item(i)->introPending = false;
}

void EnemySpawner::OnAuxSignal() { LogLine("EnemySpawner " + ToUtf8(spawnerName) + ": auxiliary signal"); }

// Arms the next spawn, not the enemies already out, whose flag is cleared; a spawner of another
// kind ignores the call.
void EnemySpawner::RearmIntro(EnemyBehavior::EnemyType kind) {
    if (kind != enemyType) return;
    introPending = true;
    for (int32_t i = 0; i < liveEnemies->get_Count(); ++i) liveEnemies->get_Item(i)->introPending = false;
}

void EnemySpawner::LogSpent() { LogErrorLine("EnemySpawner: every enemy of this spawner was already spawned"); }

void EnemySpawner::Resume() {
    if (spawned < count) RepeatSpawnOne(startDelay);
    else LogSpent();
    running = true;
}

Enumerator EnemySpawner::SpawnRoutine() {
    if (startDelay != 0.0f) {
        auto delay = New<OrvexEngine::WaitForSeconds>(startDelay);
        co_yield delay;
    }
    while (spawned < count) {
        SpawnOne();
        auto wait = New<OrvexEngine::WaitForSeconds>(interval);
        co_yield wait;
    }
    running = true;
}

}  // namespace Game

// SpawnOne binds OnEnemyRemoved, OnIntroCue and OnAuxSignal by string, so the names there and here
// must agree.
ORVEX_REGISTER(Game::EnemySpawner, Game::kGameImage, "", "EnemySpawner") {
    c.field(ORVEX_FIELD(Public, pathSource)).field(ORVEX_FIELD(Public, enemyPrefab)).field(ORVEX_FIELD(Public, liveEnemies))
     .field(ORVEX_FIELD(Public, spawnerName)).field(ORVEX_FIELD(Public, cleared)).field(ORVEX_FIELD(Public, minorWaveIndex))
     .field(ORVEX_FIELD(Public, spawnerIndex)).field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, spawned))
     .field(ORVEX_FIELD(Public, finishedSpawning)).field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, baseRadius))
     .field(ORVEX_FIELD(Public, baseAngle)).field(ORVEX_FIELD(Public, angleStep)).field(ORVEX_FIELD(Public, radiusStep))
     .field(ORVEX_FIELD(Public, startDelay)).field(ORVEX_FIELD(Public, running)).field(ORVEX_FIELD(Public, introPending))
     .field(ORVEX_FIELD(Public, enemyType)).field(ORVEX_FIELD(Public, refusedSpawns))
     .event(ORVEX_STATIC_EVENT_OF(Public, EnemySpawned)).event(ORVEX_STATIC_EVENT_OF(Public, ScriptedEnemySpawned))
     .event(ORVEX_STATIC_EVENT_OF(Public, KindIntroduced))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Release), {"enemy"}).method(ORVEX_METHOD(Public, SpawnOne))
     .method(ORVEX_METHOD(Public, SetIndices), {"minorWaveIndex", "spawnerIndex"}).method(ORVEX_METHOD(Public, Prepare))
     .method(ORVEX_METHOD(Public, Activate), {"minorWaveIndex", "spawnerIndex"})
     .method(ORVEX_METHOD(Public, BeginSpawning)).method(ORVEX_METHOD(Public, SpawnAll)).method(ORVEX_METHOD(Public, Resume))
     .method(ORVEX_METHOD(Public, SpawnRoutine))
     .method(ORVEX_METHOD(Public, OnEnemyRemoved), {"enemy"}).method(ORVEX_METHOD(Public, OnIntroCue))
     .method(ORVEX_METHOD(Public, OnAuxSignal)).method(ORVEX_METHOD(Public, RearmIntro), {"kind"});
}
