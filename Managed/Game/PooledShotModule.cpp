/*
 * Fires one pooled enemy shot per run, using the shot count as a credit: Run adds one and FireShot
 * spends it. A run that fires therefore leaves the count as it was, for example 0 to 1 and back to
 * 0. The spawn prefab travels through the parameter table with the base module's own values.
 */
#include "Managed/Game/PooledShotModule.h"

#include "Managed/Game/AttackModuleShots.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Writing and reading share this one key, so the saved prefab is found again under the same name.
ScriptString* ShotPrefabKey() { return "shotPrefab"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void PooledShotModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    InitNamed(enemy, "PooledShotModule"_s);
    targetTransform = BattleTransform();
}

void PooledShotModule::Run() {
    LogLine("Pooled shot module runs");
    // The check comes before the credit is added; otherwise runs that come too early would pile up
    // shots to be fired later.
    if (!IsReady()) return;
    shotsLeft += 1;
    Fire();
}

void PooledShotModule::Fire() { FireShot(); }

// Hands the spawned shot back so that a derived module can work on it further; Fire ignores the
// result. With a count of 0 it returns null and leaves both the count and the last shot time
// alone.
ScriptRef<OrvexEngine::Transform> PooledShotModule::FireShot() {
    if (shotsLeft == 0) return nullptr;
    ScriptRef<OrvexEngine::Transform> shot =
        SpawnEnemyShot(shotPrefab, ownerTransform->get_position(), OrvexEngine::Quaternion::get_identity());
    TurnAround(shot);
    shotsLeft -= 1;
    lastShotTime = Now();
    LogLine("Pooled shot module fired");
    return shot;
}

void PooledShotModule::Stop(bool release) { TimedAttackModule::Stop(release); }

void PooledShotModule::WriteParameters() {
    TimedAttackModule::WriteParameters();
    WriteParameter(parameters, ORVEX_FILE_ID::ShotPrefabKey(), shotPrefab);
}

void PooledShotModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    TimedAttackModule::ReadParameters(table);
    shotPrefab = ReadParameter<ScriptRef<OrvexEngine::GameObject>>(table, ORVEX_FILE_ID::ShotPrefabKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::PooledShotModule, Game::kGameImage, "", "PooledShotModule") {
    c.field(ORVEX_FIELD(Public, targetTransform)).field(ORVEX_FIELD(Public, shotPrefab))
     .method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run))
     .method(ORVEX_METHOD(Public, Fire)).method(ORVEX_METHOD(Public, Stop), {"release"})
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"});
}
