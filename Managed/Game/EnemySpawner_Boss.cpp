/*
 * Adds a one-shot callback to the base spawn: the next spawn after SetBossCallback uses it up.
 */
#include "Managed/Game/EnemySpawner_Boss.h"

#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The base call comes first so that the new enemy is on the live list. The callback gets null if
// that list is empty or its first entry is no boss.
void EnemySpawner_Boss::SpawnOne() {
    EnemySpawner::SpawnOne();
    if (!bossCallback) return;
    ScriptRef<System::Action<ScriptRef<EnemyBehavior_Boss>>> callback = bossCallback;
    // Cleared before the call, so a handler may set a new callback without losing it.
    bossCallback = nullptr;
    ScriptRef<EnemyBehavior_Boss> boss = liveEnemies->get_Count() > 0 ? as_cast<EnemyBehavior_Boss>(liveEnemies->get_Item(0)) : nullptr;
    callback->Invoke(boss);
}

void EnemySpawner_Boss::SetBossCallback(const ScriptRef<System::Action<ScriptRef<EnemyBehavior_Boss>>>& handler) {
    bossCallback = handler;
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemySpawner_Boss, Game::kGameImage, "", "EnemySpawner_Boss") {
    c.field(ORVEX_FIELD(Public, bossCallback))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SpawnOne)).method(ORVEX_METHOD(Public, SetBossCallback), {"handler"});
}
