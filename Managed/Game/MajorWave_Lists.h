// A major wave that plays its minor wave lists one after another, each begun when the previous
// one finished, and times the whole wave against its par time.
#pragma once
#include "Managed/Game/MajorWaveBase.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class MinorWaveList;

class MajorWave_Lists final : public MajorWaveBase {
    ORVEX_SCRIPT_CLASS(MajorWave_Lists);
public:
    using Lists = System::List<ScriptRef<MinorWaveList>>;

    // Elapsed seconds of the wave and its par time.
    ORVEX_STATIC_EVENT(WaveTimer, System::Action<float, float>);
    ORVEX_STATIC_EVENT(ListsAnnounced, System::Action<ScriptRef<Lists>>);

    ScriptRef<Lists> minorLists;
    ScriptRef<MinorWaveList> currentList;
    int32_t listIndex;
    float listStartTime;

    void ctor();
    void StartWave(int32_t index) override;
    bool TickWave() override;
    void EndWave() override;
    void ResetTimer();
    void StartCurrentList();
    ScriptRef<MinorWaveList> CurrentList();
    void OnListFinished();
    void FinishWave();
    int32_t CurrentListSpawnerCount();
    void AnnounceLists();

private:
    void Start();

    // The wave has no list left to start and ends on its next tick.
    bool listsRunOut;
};

}  // namespace Game
