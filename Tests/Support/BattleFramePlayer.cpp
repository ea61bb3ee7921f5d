#include "Tests/Support/BattleFramePlayer.h"

#include <vector>

#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameNames.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/TagSearch.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvoke.h"
#include "Tests/Support/InProcessPlayer.h"

namespace { namespace ORVEX_FILE_ID {

// Enough walkers, spawned quickly and spread round the planet so that a shot meets one at a time,
// that the wave stays above 30 live while the blaster kills through the measured frames. The frames
// start once the wave has spawned them all, so the scripted frames see no more enemies than the
// engine's frames after them.
constexpr int32_t kWalkers = 48;
constexpr float kWalkerInterval = 0.05f;
constexpr float kWalkerAngleStep = 360.0f / kWalkers;  // degrees
// Taps on the fire area of the battle's upright display, every `kTapEvery` ticks from the
// countdown's end for the whole run, while a second finger holds the right turn target: the vehicle
// drives round under the walkers, so kills (and their coins) keep coming.
constexpr int64_t kFirstTap = 200, kTapEvery = 20, kLastTap = 20000;
constexpr float kFireX = 160, kFireY = 200;
constexpr float kTurnX = 280, kTurnY = 440;
// Ticks the battle may take to reach mid-wave before the start gives up.
constexpr int64_t kMidWaveTickLimit = 3000;

std::vector<MonoBehaviour*> Behaviours() {
    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(kClassMonoBehaviour, &objects, false);
    std::vector<MonoBehaviour*> behaviours;
    for (Object* object : objects) behaviours.push_back(static_cast<MonoBehaviour*>(object));
    return behaviours;
}

std::vector<Game::EnemySpawner*> PlainSpawners() {
    std::vector<Game::EnemySpawner*> spawners;
    for (MonoBehaviour* behaviour : Behaviours())
        if (behaviour->HasScriptInstance() && behaviour->GetScriptClassName() == "EnemySpawner_Plain")
            spawners.push_back(static_cast<Game::EnemySpawner*>(behaviour->GetInstance()));
    return spawners;
}

// True once the battle's plain spawners were found and raised (before the first wave starts).
bool RaiseSpawners() {
    const std::vector<Game::EnemySpawner*> spawners = PlainSpawners();
    for (Game::EnemySpawner* spawner : spawners) {
        spawner->count = kWalkers;
        spawner->interval = kWalkerInterval;
        spawner->angleStep = kWalkerAngleStep;
        spawner->radiusStep = 0.0f;
    }
    return !spawners.empty();
}

bool WaveSpawned() {
    for (Game::EnemySpawner* spawner : PlainSpawners())
        if (spawner->finishedSpawning) return true;
    return false;
}

std::string BattleInput() {
    std::string text = FormatString("%lld touch began 1 %g %g\n", (long long)kFirstTap, kTurnX, kTurnY);
    for (int64_t tick = kFirstTap; tick <= kLastTap; tick += kTapEvery)
        text += FormatString("%lld touch began 0 %g %g\n%lld touch ended 0 %g %g\n", (long long)tick, kFireX, kFireY,
                             (long long)(tick + 2), kFireX, kFireY);
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

BattleCounts CountBattle() {
    BattleCounts counts;
    std::vector<GameObject*> enemies;
    FindGameObjectsWithTag(StringToTag(Game::Names::kEnemyTag), enemies);
    counts.enemies = int(enemies.size());
    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(kClassGameObject, &objects, false);
    for (Object* object : objects) {
        GameObject& gameObject = *static_cast<GameObject*>(object);
        if (!gameObject.IsActive()) continue;
        const char* name = gameObject.GetName();
        counts.shots += StringStartsWith(name, "BlasterShot");
        counts.coins += StringStartsWith(name, Game::Names::kCoinPrefab);
    }
    return counts;
}

void PlayBattleFrame() { PlayPlayerFrame(); }

// The player started on the battle, played until its wave is in full swing.
bool StartBattleFrames(OrvexAppController& controller, const std::string& dataFolder, const std::string& fontsFolder, int gles) {
    using namespace ORVEX_FILE_ID;
    if (!StartPlayerInProcess(controller, dataFolder, fontsFolder, gles, BattleInput())) return false;
    HeadlessDevice& device = GetDevice();
    bool raised = false;
    while (device.TickCount() < kMidWaveTickLimit) {
        PlayBattleFrame();
        raised = raised || RaiseSpawners();
        const BattleCounts counts = CountBattle();
        if (raised && counts.enemies >= kBattleLiveEnemies && counts.shots > 0 && counts.coins > 0 && WaveSpawned()) return true;
    }
    return false;
}

void StopBattleScripts() {
    for (MonoBehaviour* behaviour : ORVEX_FILE_ID::Behaviours()) {
        if (behaviour->GetEnabled()) behaviour->SetEnabled(false);
        CancelAllInvokes(*behaviour);
        behaviour->StopAllCoroutines();
    }
}

}  // namespace OrvexTest
