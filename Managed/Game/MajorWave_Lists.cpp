/*
 * Runs a major wave as a chain of minor wave lists, one at a time. StartWave resets the timer and
 * begins the first list; TickWave polls the current one, and its Finished event leads to
 * OnListFinished, which stops it and begins the next. After the last list FinishWave records the
 * times and tells the objectives, and then the completion event is raised. A missing list sets
 * listsRunOut, which makes TickWave end the wave instead.
 */
#include "Managed/Game/MajorWave_Lists.h"

#include <string>

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void MajorWave_Lists::ctor() {
    MajorWaveBase::ctor();
    minorLists = New<Lists>();
    listIndex = -1;
}

void MajorWave_Lists::Start() { AnnounceLists(); }

void MajorWave_Lists::StartWave(int32_t index) {
    waveIndex = index;
    ResetTimer();
    StartCurrentList();
    ObjectiveManager::Instance()->ResetWaveCounters();
}

void MajorWave_Lists::ResetTimer() {
    listIndex = 0;
    // Taken once for the wave and not again for each list, so the elapsed time covers the lists
    // together.
    listStartTime = OrvexEngine::Time::get_time();
}

void MajorWave_Lists::StartCurrentList() {
    const ScriptRef<System::Action<>> advance = BindDelegate<System::Action<>>(this, "OnListFinished");
    // Begun again by a script, the wave listens to one list, once: else one finish skipped a list.
    if (currentList) currentList->remove_Finished(advance);
    // A wave of no lists, or a missing entry, ends there: on the next tick, so that the wave's
    // own start is over before its end is told.
    currentList = minorLists && listIndex < minorLists->get_Count() ? minorLists->get_Item(listIndex) : nullptr;
    // Written on both paths, so that a list found on a restart also clears a flag left from
    // before.
    listsRunOut = !currentList;
    if (listsRunOut) {
        LogWarningLine("MajorWave_Lists " + ToUtf8(get_gameObject()->get_name()) + ": no minor wave list at " +
                       std::to_string(listIndex) + "; the wave ends there");
        return;
    }
    // Subscribed before the list begins, so that a list which finishes during Begin is still
    // heard.
    currentList->add_Finished(advance);
    currentList->Begin(listIndex);
}

ScriptRef<MinorWaveList> MajorWave_Lists::CurrentList() { return currentList; }

bool MajorWave_Lists::TickWave() {
    // Polled before the flag is tested: if the poll finishes a list and the next entry is missing,
    // the wave ends within this same tick.
    if (currentList) currentList->Poll();
    if (listsRunOut) {
        // Cleared first, so that the wave ends once, and a listener that starts it again does not
        // have its new flag wiped.
        listsRunOut = false;
        FinishWave();
        RaiseCompleted();
    }
    RaiseEvent(WaveTimer, OrvexEngine::Time::get_time() - listStartTime, parTime);
    // The end of the wave is told by the completion event, not by this result, which stays true.
    return true;
}

void MajorWave_Lists::OnListFinished() {
    // Unsubscribed here, so that a list begun again later ends only the wave that began it.
    currentList->remove_Finished(BindDelegate<System::Action<>>(this, "OnListFinished"));
    currentList->Stop();
    ++listIndex;
    // With three lists the index goes 0, 1, 2, and at 3 the wave finishes.
    if (listIndex < minorLists->get_Count()) {
        StartCurrentList();
        return;
    }
    // The times are recorded before the event, so that listeners read this wave's elapsed and
    // spare time.
    FinishWave();
    RaiseCompleted();
}

void MajorWave_Lists::FinishWave() {
    elapsed = OrvexEngine::Time::get_time() - listStartTime;
    // No planet is current outside a level started from the map: nothing to report then.
    if (ScriptRef<PlanetDataVO> planet = PlanetTable::get_CurrentPlanet())
        AnalyticsManager::LogEvent("WaveTime"_s, planet->name, System::Single::ToString(elapsed));
    // Negative when the wave took longer than its par: a par of 10 leaves 2.5 after 7.5 seconds
    // and -2 after 12.
    spareTime = parTime - elapsed;
    if (ScriptRef<ObjectiveManager::Objectives> active = ObjectiveManager::ActiveObjectives)
        for (int32_t i = 0; i < active->get_Count(); ++i) active->get_Item(i)->OnWaveEnd();
}

// Only restarts the timer and the index; it records no times and leaves the current list
// subscribed.
void MajorWave_Lists::EndWave() { ResetTimer(); }

int32_t MajorWave_Lists::CurrentListSpawnerCount() {
    // Gives 0 before the first list begins, after a missing entry, or when the list has no
    // spawners.
    return currentList && currentList->spawners ? currentList->spawners->get_Count() : 0;
}

void MajorWave_Lists::AnnounceLists() { RaiseEvent(ListsAnnounced, minorLists); }

}  // namespace Game

ORVEX_REGISTER(Game::MajorWave_Lists, Game::kGameImage, "", "MajorWave_Lists") {
    c.field(ORVEX_FIELD(Public, minorLists)).field(ORVEX_FIELD(Public, currentList))
     .field(ORVEX_FIELD(Public, listIndex)).field(ORVEX_FIELD(Public, listStartTime))
     .field(ORVEX_FIELD(Private, listsRunOut))
     .event(ORVEX_STATIC_EVENT_OF(Public, WaveTimer)).event(ORVEX_STATIC_EVENT_OF(Public, ListsAnnounced))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, StartWave), {"index"}).method(ORVEX_METHOD(Public, TickWave))
     .method(ORVEX_METHOD(Public, EndWave)).method(ORVEX_METHOD(Public, ResetTimer))
     .method(ORVEX_METHOD(Public, StartCurrentList)).method(ORVEX_METHOD(Public, CurrentList))
     .method(ORVEX_METHOD(Public, OnListFinished)).method(ORVEX_METHOD(Public, FinishWave))
     .method(ORVEX_METHOD(Public, CurrentListSpawnerCount)).method(ORVEX_METHOD(Public, AnnounceLists));
}
