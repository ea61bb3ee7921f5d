#include "Managed/Game/WaveDirector.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabDictionary.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void WaveDirector::ctor() {
    waves = New<Waves>();
    waveIndex = -1;
}

void WaveDirector::Start() {
    ScriptRef<Plugins::SpawnPool> pickups = FindPool(Name<Names::kPickupPool>());
    if (!pickups) return;
    ScriptRef<OrvexEngine::Transform> coin;
    if (pickups->prefabsByName->TryGetValue(ScriptRef<ScriptString>(Name<Names::kCoinPrefab>()), coin)) coinPrefab = coin;
    else LogWarningLine("WaveDirector: the pickups pool has no coin prefab; kills drop no coins");
}

void WaveDirector::OnEnable() {
    MajorWaveBase::add_WaveCompleted(BindDelegate<System::Action<>>(ScriptRef<WaveDirector>(this), "OnWaveCompleted"));
}

void WaveDirector::OnDisable() {
    MajorWaveBase::remove_WaveCompleted(BindDelegate<System::Action<>>(ScriptRef<WaveDirector>(this), "OnWaveCompleted"));
}

void WaveDirector::StartNextWave() {
    if (!AdvanceWave()) LogErrorLine("WaveDirector: there is no further wave to start");
}

bool WaveDirector::AdvanceWave() {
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
    currentWave->StartWave(waveIndex);
    waveStartTime = OrvexEngine::Time::get_time();
    RaiseEvent(WaveStarted, currentWave);
}

void WaveDirector::ContinueWave() {
    if (currentWave && currentWave->waveIndex != -1) currentWave->TickWave();
}

void WaveDirector::OnWaveCompleted() {
    if (currentWave) currentWave->EndWave();
    const bool last = !AdvanceWave();
    if (last) LogLine("WaveDirector: the last wave ended");
    RaiseEvent(WaveEnded, last);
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
     .method(ORVEX_METHOD(Public, OnWaveCompleted))
     .method(ORVEX_STATIC_METHOD(Public, RaiseSignal));
}
