// A group of spawners that attack together: Begin activates them all, Poll ticks the active ones
// once a frame, and the list is finished when none of them has anything left in play.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class EnemySpawner;

class MinorWaveList : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MinorWaveList);
public:
    using Spawners = System::List<ScriptRef<EnemySpawner>>;

    ORVEX_STATIC_EVENT(ListStarted, System::Action<>);
    ORVEX_STATIC_EVENT(ListFinished, System::Action<>);

    ScriptRef<Spawners> spawners;
    ScriptRef<Spawners> activeSpawners;
    ORVEX_EVENT(Finished, System::Action<>);
    bool silent;
    int32_t listIndex;

    void ctor();
    virtual void Stop();
    virtual void Poll();
    virtual int32_t TotalEnemyCount();
    virtual void Begin(int32_t index);
    void RaiseFinished();
    static void RaiseListFinished();

protected:
    // Updates the active spawners and drops the dry ones; true in the poll in which the last
    // of them ran out, once each time they run out.
    bool PollSpawners();
    // Set once the spawners that last ran out were reported; a Begin clears it.
    bool finishRaised;
};

}  // namespace Game
