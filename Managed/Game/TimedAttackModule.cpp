/*
 * Keeps the settings and the pacing that attack modules share. ReadParameters loads the settings
 * from a table, Init turns them into running state, and IsReady then compares the time since the
 * last shot with the interval. Fire is empty here, so a kind overrides it to attack. The
 * parameters have to be read before Init, since shotsLeft and lastShotTime are worked out from
 * them there.
 */
#include "Managed/Game/TimedAttackModule.h"

#include <string>

#include "Managed/Game/BattleController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Writing and reading share these keys, so a table filled by one is understood by the other.
ScriptString* ShotCountKey() { return "shotCount"_s; }
ScriptString* ShotIntervalKey() { return "shotInterval"_s; }
ScriptString* AllowOverlapKey() { return "allowOverlap"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void TimedAttackModule::ctor() {
    shotInterval = 1.0f;
    EnemyModule::ctor();
}

void TimedAttackModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "TimedAttackModule"_s); }

void TimedAttackModule::InitNamed(const ScriptRef<EnemyBehavior>& enemy, ScriptString* name) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>(name);
    shotsLeft = shotCount;
    // Backdated by one interval so that the first shot need not wait it out: at time 10 with an
    // interval of 2 this is 8, and IsReady turns true at the first moment past 10.
    lastShotTime = Now() - shotInterval;
    armed = true;
}

// Null when no battle controller is live, so callers have to allow for it.
ScriptRef<OrvexEngine::Transform> TimedAttackModule::BattleTransform() {
    return IsLive(BattleController::instance) ? BattleController::instance->get_transform() : nullptr;
}

// Asking does not restart the interval, and shotsLeft, armed and allowOverlap play no part in the
// answer. Each refusal writes a log line.
bool TimedAttackModule::IsReady() {
    const float elapsed = Now() - lastShotTime;
    if (elapsed > shotInterval) return true;
    LogLine("Attack module waits: " + std::to_string(elapsed) + " of " + std::to_string(shotInterval) + " s");
    return false;
}

void TimedAttackModule::Fire() {}

void TimedAttackModule::WriteParameters() {
    WriteParameter(parameters, ORVEX_FILE_ID::ShotCountKey(), shotCount);
    WriteParameter(parameters, ORVEX_FILE_ID::ShotIntervalKey(), shotInterval);
    WriteParameter(parameters, ORVEX_FILE_ID::AllowOverlapKey(), allowOverlap);
}

void TimedAttackModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    shotCount = ReadParameter<int32_t>(table, ORVEX_FILE_ID::ShotCountKey());
    shotInterval = ReadParameter<float>(table, ORVEX_FILE_ID::ShotIntervalKey());
    allowOverlap = ReadParameter<bool>(table, ORVEX_FILE_ID::AllowOverlapKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::TimedAttackModule, Game::kGameImage, "", "TimedAttackModule") {
    c.field(ORVEX_FIELD(Public, shotsLeft)).field(ORVEX_FIELD(Public, shotCount)).field(ORVEX_FIELD(Public, lastShotTime))
     .field(ORVEX_FIELD(Public, shotInterval)).field(ORVEX_FIELD(Public, allowOverlap)).field(ORVEX_FIELD(Public, armed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"})
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"})
     .method(ORVEX_METHOD(Public, IsReady)).method(ORVEX_METHOD(Public, Fire));
}
