#include "Managed/Game/MajorWave_Boss.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MajorWave_Boss::ctor() {
    MajorWaveBase::ctor();
    bossRadius = 40.0f;
}

void MajorWave_Boss::StartWave(int32_t index) {
    waveIndex = index;
    startTime = OrvexEngine::Time::get_time();
    ScriptRef<OrvexEngine::GameObject> made = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(
        ScriptRef<OrvexEngine::Object>(bossPrefab), OrvexEngine::Vector3{}, OrvexEngine::Quaternion::get_identity()));
    boss = made ? made->GetComponent<EnemyBehavior>() : nullptr;
    if (!boss) {
        LogErrorLine("MajorWave_Boss " + ToUtf8(get_gameObject()->get_name()) + ": the boss prefab carries no enemy");
        return;
    }
    boss->Spawn(0, nullptr, bossAngle, bossRadius, 0, 0, "BossWave"_s, true);
}

bool MajorWave_Boss::TickWave() {
    if (!boss) return true;
    // Destroyed by a script, the boss has left play: ticked, it raised on every frame and held the wave open.
    const bool destroyed = !IsLive(boss);
    const bool leaving = destroyed || boss->get_Dying();
    const bool inPlay = !destroyed && boss->Tick();
    // The tick that recycles a removed boss is its last: nothing else ends a boss wave. The wave
    // made the boss, so it takes it away.
    if (!inPlay && leaving) {
        if (!destroyed) Destroy(ScriptRef<OrvexEngine::Object>(boss->get_gameObject()));
        boss = nullptr;
        // The level's tally reads the last wave's time: the fight's own, as a wave of lists keeps its.
        elapsed = OrvexEngine::Time::get_time() - startTime;
        spareTime = parTime - elapsed;
        RaiseCompleted();
    }
    return inPlay;
}

}  // namespace Game

ORVEX_REGISTER(Game::MajorWave_Boss, Game::kGameImage, "", "MajorWave_Boss") {
    c.field(ORVEX_FIELD(Public, bossPrefab)).field(ORVEX_FIELD(Public, boss))
     .field(ORVEX_FIELD(Public, bossAngle)).field(ORVEX_FIELD(Public, bossRadius))
     .field(ORVEX_FIELD(Private, startTime))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, StartWave), {"index"}).method(ORVEX_METHOD(Public, TickWave));
}
