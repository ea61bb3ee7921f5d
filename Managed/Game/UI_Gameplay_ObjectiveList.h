// The level-complete panel's list of up to three objective rows: it fills free rows with
// objectives drawn from the objective manager and shows them one after another, plays the
// completion of completed objectives one at a time, closes the rows up after one leaves, and
// opens and closes with its panel's clips. Its delays and clips follow real time, since the game
// is paused while the panel shows.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine { class AnimationClip; class GameObject; class Transform; }

namespace Game {

class Objective;
class UI_Gameplay_ObjectiveElement;

class UI_Gameplay_ObjectiveList final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ObjectiveList);
public:
    using Row = ScriptRef<UI_Gameplay_ObjectiveElement>;
    using Objectives = System::List<ScriptRef<Objective>>;

    static constexpr int32_t kSlotCount = 3;
    // A row is taken from the pool once this many exist.
    static constexpr int32_t kPoolSize = 4;
    // The phases.
    static constexpr int32_t kOpening = 0;
    static constexpr int32_t kCompletionsPending = 1;
    static constexpr int32_t kPlayingCompletion = 2;
    static constexpr int32_t kNothingLeft = 3;
    static constexpr int32_t kClosing = 4;

    ScriptRef<System::List<Row>> createdElements;
    ScriptRef<ScriptArrayOf<Row>> slots;
    ScriptRef<Objectives> shownObjectives;
    ScriptRef<OrvexEngine::GameObject> allDoneNotice;
    ScriptRef<OrvexEngine::Transform> anchor;
    ScriptRef<OrvexEngine::Transform> elementPrefab;
    ScriptRef<OrvexEngine::GameObject> panel;
    ScriptRef<OrvexEngine::AnimationClip> openClip;
    ScriptRef<OrvexEngine::AnimationClip> closeClip;
    ScriptRef<Objectives> completedObjectives;
    ScriptRef<Objectives> currentObjectives;
    float rowSpacing;
    bool settled;
    int32_t phase;
    bool firstBuild;
    // The row whose completion plays: the list goes on at its end.
    Row completingRow;

    ORVEX_STATIC_EVENT(Closed, System::Action<>);

    void ctor();
    void OnEnable();
    void OnDisable();
    void Open();
    void Close();
    // The list's next step: the count of rows placed, else the new phase.
    int32_t Next();
    void ShowNext();
    void RaiseClosed();
    void OnElementReady();
    void OnElementDone(const Row& row);

private:
    int32_t Rebuild();
    void TakeCurrentObjectives();
    bool PlaceRow(int32_t slot, const ScriptRef<Objective>& objective);
    Row CreateRow(const ScriptRef<Objective>& objective);
    Row FreePooledRow();
    void Attach(const Row& row, int32_t slot, const ScriptRef<Objective>& objective);
    // The show chain: the first row from the top that is not ready plays its show clip; an empty
    // slot ends the search. Answers whether a row began to show.
    bool ShowFirstNotReady();
    bool AnyRowComplete();
    bool AnySlotFilled();
    void CloseUp();
    void SetSettled(bool value);
    void PlayPanelClip(const ScriptRef<OrvexEngine::AnimationClip>& clip);
    OrvexEngine::Vector3 SlotPosition(int32_t slot);
};

}  // namespace Game
