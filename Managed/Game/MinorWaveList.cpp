#include "Managed/Game/MinorWaveList.h"

#include <string>

#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void MinorWaveList::ctor() {
    spawners = New<Spawners>(5);
    activeSpawners = New<Spawners>();
}

void MinorWaveList::Begin(int32_t index) {
    listIndex = index;
    if (!silent) RaiseEvent(ListStarted);
    finishRaised = false;
    activeSpawners = New<Spawners>();
    for (int32_t i = 0; i < spawners->get_Count(); ++i) {
        ScriptRef<EnemySpawner> spawner = spawners->get_Item(i);
        // Destroyed by a script (or missing) it has nothing to spawn: activated, it raised out of
        // this start and the spawners after it never began.
        if (!IsLive(spawner)) {
            LogErrorLine("MinorWaveList: spawner " + std::to_string(i) + " is missing or destroyed; the list goes on without it");
            continue;
        }
        spawner->Activate(index, i);
        activeSpawners->Add(spawner);
    }
}

bool MinorWaveList::PollSpawners() {
    const ScriptRef<Spawners> polled = activeSpawners;
    if (!polled) return false;
    ScriptRef<Spawners> dry = New<Spawners>();
    for (int32_t i = 0; i < polled->get_Count(); ++i) {
        ScriptRef<EnemySpawner> spawner = polled->get_Item(i);
        if (!spawner->Update()) dry->Add(spawner);
    }
    // A spawner's enemies can end the wave, which stops (or begins anew) this list mid-poll.
    if (activeSpawners != polled) return false;
    for (int32_t i = 0; i < dry->get_Count(); ++i) activeSpawners->Remove(dry->get_Item(i));
    // Once each time the spawners run out, not on every poll after.
    if (activeSpawners->get_Count() > 0 || finishRaised) return false;
    finishRaised = true;
    return true;
}

void MinorWaveList::Poll() {
    if (!PollSpawners()) return;
    RaiseFinished();
    RaiseListFinished();
}

void MinorWaveList::Stop() {
    if (!activeSpawners) return;
    activeSpawners->Clear();
    activeSpawners = nullptr;
}

// The enemies the list will spawn: a missing or destroyed spawner is left out, as `Begin` leaves it.
int32_t MinorWaveList::TotalEnemyCount() {
    int32_t total = 0;
    if (spawners)
        for (int32_t i = 0; i < spawners->get_Count(); ++i)
            if (const ScriptRef<EnemySpawner> spawner = spawners->get_Item(i); IsLive(spawner)) total += spawner->count;
    return total;
}

void MinorWaveList::RaiseFinished() {
    // Destroyed by a script, it has no object to name: its spawners still run dry and end its wave.
    const bool live = IsLive(ScriptRef<MinorWaveList>(this));
    LogLine("MinorWaveList " + (live ? ToUtf8(get_gameObject()->get_name()) : std::string("(destroyed)")) + ": finished");
    RaiseEvent(Finished);
}

void MinorWaveList::RaiseListFinished() { RaiseEvent(ListFinished); }

}  // namespace Game

ORVEX_REGISTER(Game::MinorWaveList, Game::kGameImage, "", "MinorWaveList") {
    c.field(ORVEX_FIELD(Public, spawners)).field(ORVEX_FIELD(Public, activeSpawners))
     .event(ORVEX_EVENT_OF(Public, Finished))
     .field(ORVEX_FIELD(Public, silent)).field(ORVEX_FIELD(Public, listIndex)).field(ORVEX_FIELD(Protected, finishRaised))
     .event(ORVEX_STATIC_EVENT_OF(Public, ListStarted)).event(ORVEX_STATIC_EVENT_OF(Public, ListFinished))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Stop)).method(ORVEX_METHOD(Public, Poll)).method(ORVEX_METHOD(Public, TotalEnemyCount))
     .method(ORVEX_METHOD(Public, Begin), {"index"}).method(ORVEX_METHOD(Public, RaiseFinished))
     .method(ORVEX_STATIC_METHOD(Public, RaiseListFinished));
}
