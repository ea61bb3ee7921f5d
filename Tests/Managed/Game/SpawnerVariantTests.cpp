// The spawner variants spawn as their bases do.
#include <gtest/gtest.h>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/EnemySpawner_BossVariant.h"
#include "Managed/Game/EnemySpawner_PlainVariant.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/WaveListener.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyBehavior;
using OrvexTest::WaveListener;

// Each variant is built in one battle world, activated, and checked with no frame run in between,
// so the spawning has to happen inside Activate. A single listener hears both spawners, and its
// counts are not taken again between them, so the last total spans both.
TEST(SpawnerVariants, ThePlainAndBossVariantsSpawnAsTheirBases) {
    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world(scene);
    ScriptRef<WaveListener> listener = New<WaveListener>();
    listener->Listen();
    WaveListener::Take();

    ScriptRef<Game::EnemySpawner_PlainVariant> plain =
        world.Spawner<Game::EnemySpawner_PlainVariant>("Variant", world.EnemyPrefab("Drone"), 3, 0.0f);
    plain->Activate(0, 1);
    EXPECT_EQ(plain->liveEnemies->get_Count(), 3);
    EXPECT_TRUE(plain->finishedSpawning);

    ScriptRef<Game::EnemyBehavior_Boss> bossPrefab = world.Add<Game::EnemyBehavior_Boss>(scene.Make("Warden"));
    ScriptRef<Game::EnemySpawner_BossVariant> boss =
        world.Spawner<Game::EnemySpawner_BossVariant>("BossVariant", ScriptRef<EnemyBehavior>(bossPrefab), 1, 0.0f);
    // The callback has to be in place before Activate, because the boss appears during that call.
    boss->SetBossCallback(BindDelegate<System::Action<ScriptRef<Game::EnemyBehavior_Boss>>>(listener, "OnBoss"));
    boss->Activate(0, 2);
    EXPECT_EQ(boss->spawned, 1);
    EXPECT_EQ(WaveListener::Count("Boss"), 1);
    // Three drones from the plain variant plus one boss make 4.
    EXPECT_EQ(WaveListener::Count("EnemySpawned"), 4);
    listener->Stop();
}

}}  // namespace ::ORVEX_FILE_ID
