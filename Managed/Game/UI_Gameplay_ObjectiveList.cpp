/*
 * Runs the objective list at a level's end as a sequence driven by row events. Open schedules
 * ShowNext, whose Next fills the slots; rows then show one after another, each ElementReady
 * starting the following one. Next also plays completed rows one at a time: ElementDone frees the
 * slot, CloseUp moves the lower rows up, and Next fills the gap or goes on. The phase field
 * records how far this has come, completingRow the row being completed. Filled slots must stay
 * together from slot 0, since searches stop at an empty slot and Rebuild matches slots to
 * objectives by index.
 */
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

constexpr float kShowNextDelay = 0.1f;
constexpr float kClosedDelay = 0.5f;
constexpr float kCloseUpSeconds = 0.15f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Vector3;

void UI_Gameplay_ObjectiveList::ctor() {
    createdElements = New<System::List<Row>>();
    slots = ScriptArrayOf<Row>::Create(kSlotCount);
    shownObjectives = New<Objectives>();
    completedObjectives = New<Objectives>();
    currentObjectives = New<Objectives>();
    settled = true;
    firstBuild = true;
}

// The events are static and reach every subscribed list, so the subscription lasts only while this
// list is enabled.
void UI_Gameplay_ObjectiveList::OnEnable() {
    ScriptRef<UI_Gameplay_ObjectiveList> self(this);
    UI_Gameplay_ObjectiveElement::add_ElementReady(BindDelegate<System::Action<>>(self, "OnElementReady"));
    UI_Gameplay_ObjectiveElement::add_ElementDone(BindDelegate<System::Action<Row>>(self, "OnElementDone"));
    if (allDoneNotice) allDoneNotice->SetActive(false);
}

// The delegates built here are new objects, and removal finds the old ones by equal target and
// method. Both names must therefore match those in OnEnable.
void UI_Gameplay_ObjectiveList::OnDisable() {
    ScriptRef<UI_Gameplay_ObjectiveList> self(this);
    UI_Gameplay_ObjectiveElement::remove_ElementReady(BindDelegate<System::Action<>>(self, "OnElementReady"));
    UI_Gameplay_ObjectiveElement::remove_ElementDone(BindDelegate<System::Action<Row>>(self, "OnElementDone"));
}

void UI_Gameplay_ObjectiveList::PlayPanelClip(const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    if (panel) AnimationHelper::PlayOnRealTime(panel->get_animation(), clip, nullptr);
}

// Rows hang downwards from the anchor: with a spacing of 80, slot 0 is at y 0 and slot 2 at y
// -160.
Vector3 UI_Gameplay_ObjectiveList::SlotPosition(int32_t slot) { return Vector3(0.0f, -static_cast<float>(slot) * rowSpacing, 0.0f); }

// Keeps the manager's static copy in step with the field, so changes should go through here. The
// constructor sets the field alone.
void UI_Gameplay_ObjectiveList::SetSettled(bool value) {
    settled = value;
    ObjectiveManager::ListSettled = value;
}

void UI_Gameplay_ObjectiveList::Open() {
    phase = kOpening;
    // The objectives are evaluated before any row is built, because a row copies its objective's
    // state when it is attached.
    ObjectiveManager::Instance()->EvaluateAll();
    get_gameObject()->SetActive(true);
    PlayPanelClip(openClip);
    RealTimeWait::CallLater(*this, Names::kObjectiveListShowNextMethod, ORVEX_FILE_ID::kShowNextDelay);
}

void UI_Gameplay_ObjectiveList::ShowNext() {
    LogLine("Objective list: showing the next rows");
    Next();
}

// PlayHide raises no ElementReady, so hiding the rows does not drive the sequence on. Closed is
// raised only after the delay, which gives the clips time to play.
void UI_Gameplay_ObjectiveList::Close() {
    phase = kClosing;
    PlayPanelClip(closeClip);
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (const Row row = slots->Get(i)) row->PlayHide();
    if (allDoneNotice) allDoneNotice->SetActive(false);
    RealTimeWait::CallLater(*this, Names::kObjectiveListClosedMethod, ORVEX_FILE_ID::kClosedDelay);
}

void UI_Gameplay_ObjectiveList::RaiseClosed() { RaiseEvent(Closed); }

void UI_Gameplay_ObjectiveList::TakeCurrentObjectives() {
    ObjectiveManager::InitializeClass();
    if (firstBuild) {
        // This shares the manager's own list instead of copying it. Later builds start a new list,
        // or their additions would land in the manager's list as well.
        currentObjectives = ObjectiveManager::LevelObjectives;
        firstBuild = false;
        return;
    }
    // Rows still in slots come first and newly drawn objectives after them. With A and B in the
    // slots and C drawn, the list is A, B, C, and C belongs to the empty slot 2. A gap between
    // filled slots would break this match and place an objective twice.
    currentObjectives = New<Objectives>();
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (const Row row = slots->Get(i)) currentObjectives->Add(row->objective);
    const ScriptRef<Objectives> drawn =
        ObjectiveManager::Instance()->SelectMore(shownObjectives, kSlotCount - currentObjectives->get_Count());
    for (const ScriptRef<Objective>& objective : *drawn) {
        currentObjectives->Add(objective);
        ObjectiveManager::LevelObjectives->Add(objective);
        objective->Selectable = false;
        // Drawn at the level's end: it is shown, but no longer played for.
        objective->state = Objective::Closed;
    }
}

// Returns how many rows were newly placed. Next stops on a count above 0, since the new rows must
// be shown before the sequence can go on.
int32_t UI_Gameplay_ObjectiveList::Rebuild() {
    TakeCurrentObjectives();
    if (currentObjectives->get_Count() == 0) {
        phase = kNothingLeft;
        if (!AnySlotFilled() && allDoneNotice) {
            LogLine("Objective list: no objective left to show");
            allDoneNotice->SetActive(true);
        }
        return 0;
    }
    int32_t placed = 0;
    if (elementPrefab) {
        // No slot past the third is written, however many objectives the manager holds.
        const int32_t count = currentObjectives->get_Count() < kSlotCount ? currentObjectives->get_Count() : kSlotCount;
        for (int32_t i = 0; i < count; ++i)
            if (!slots->Get(i) && PlaceRow(i, currentObjectives->get_Item(i))) ++placed;
    }
    ShowFirstNotReady();
    return placed;
}

// Rows are created until the pool is full, then one outside the slots is reused. Without a row the
// slot stays empty and is not counted as placed.
bool UI_Gameplay_ObjectiveList::PlaceRow(int32_t slot, const ScriptRef<Objective>& objective) {
    const Row row = createdElements->get_Count() < kPoolSize ? CreateRow(objective) : FreePooledRow();
    if (!row) return false;
    Attach(row, slot, objective);
    return true;
}

UI_Gameplay_ObjectiveList::Row UI_Gameplay_ObjectiveList::CreateRow(const ScriptRef<Objective>& objective) {
    const Vector3 position = anchor ? anchor->get_position() : Vector3(0.0f, 0.0f, 0.0f);
    const OrvexEngine::Quaternion rotation = anchor ? anchor->get_rotation() : OrvexEngine::Quaternion::get_identity();
    const ScriptRef<OrvexEngine::Transform> made =
        as_cast<OrvexEngine::Transform>(Instantiate(ScriptRef<OrvexEngine::Object>(elementPrefab), position, rotation));
    // Shown at the level's end without having been completed: it failed in this level.
    if (objective->state == Objective::InProgress) objective->state = Objective::Failed;
    // A prefab without the row component is destroyed again below and does not enter the pool, so
    // createdElements holds usable rows only.
    const Row row = made ? made->GetComponent<UI_Gameplay_ObjectiveElement>() : nullptr;
    if (!row) {
        LogErrorLine("Objective list: the row prefab carries no objective row, the slot stays empty");
        if (made) Destroy(ScriptRef<OrvexEngine::Object>(made->get_gameObject()));
        return nullptr;
    }
    createdElements->Add(row);
    return row;
}

// A row is free when no slot refers to it, so clearing its slot in OnElementDone is all that
// returns it to the pool. Null means every created row is in a slot.
UI_Gameplay_ObjectiveList::Row UI_Gameplay_ObjectiveList::FreePooledRow() {
    for (const Row& row : *createdElements) {
        bool inSlot = false;
        for (int32_t i = 0; i < kSlotCount && !inSlot; ++i) inSlot = slots->Get(i) == row;
        if (!inSlot) return row;
    }
    return nullptr;
}

void UI_Gameplay_ObjectiveList::Attach(const Row& row, int32_t slot, const ScriptRef<Objective>& objective) {
    const ScriptRef<OrvexEngine::Transform> t = row->get_transform();
    // The parent is set first, because the scale and position below are relative to it.
    if (anchor) t->set_parent(anchor);
    t->set_localScale(Vector3(1.0f, 1.0f, 1.0f));
    t->set_localPosition(SlotPosition(slot));
    slots->Set(slot, row);
    // Clears the row's ready flag, which makes ShowFirstNotReady play its show clip.
    row->SetObjective(objective);
    if (!shownObjectives->Contains(objective)) shownObjectives->Add(objective);
}

// Starts at most one row, from the top down, so the rows appear in turn. True means a row is still
// on its way and its ElementReady will come; false means all filled slots are ready.
bool UI_Gameplay_ObjectiveList::ShowFirstNotReady() {
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const Row row = slots->Get(i);
        if (!row) return false;
        if (!row->ready) {
            // Already on its way (a row above bought as it shows): played again, it would start over.
            if (!row->IsShowing()) row->PlayShow();
            return true;
        }
    }
    return false;
}

// Reads the objective's present state, not the row's isComplete, which is only as recent as its
// last Refresh.
bool UI_Gameplay_ObjectiveList::AnyRowComplete() {
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const Row row = slots->Get(i);
        if (row && row->objective && row->objective->state == Objective::Complete) return true;
    }
    return false;
}

bool UI_Gameplay_ObjectiveList::AnySlotFilled() {
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (slots->Get(i)) return true;
    return false;
}

void UI_Gameplay_ObjectiveList::OnElementReady() {
    LogLine("Objective list: a row is shown");
    if (ShowFirstNotReady()) return;
    // The first time all rows are ready, the opening ends. With a completed row the phase becomes
    // kCompletionsPending and this handler goes no further, so Next has to be called from
    // elsewhere; without one it calls Next itself below.
    if (phase == kOpening) phase = AnyRowComplete() ? kCompletionsPending : kNothingLeft;
    // A row bought while another's completion plays waits for its end, which goes on to the next.
    if (phase == kPlayingCompletion && completingRow) {
        LogLine("Objective list: a completion still plays, the list goes on at its end");
        return;
    }
    if (phase == kPlayingCompletion || phase == kNothingLeft) {
        LogLine("Objective list: every row is shown, going on");
        Next();
    }
}

// Takes one step: it either places new rows or starts the first completed row's clip, or else ends
// in kNothingLeft. The events of those rows call for the next step.
int32_t UI_Gameplay_ObjectiveList::Next() {
    LogLine("Objective list: next step");
    const int32_t placed = Rebuild();
    if (placed > 0) return placed;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const Row row = slots->Get(i);
        // Filled slots are contiguous, so no row follows an empty one.
        if (!row) break;
        if (!row->isComplete) continue;
        // Set before the clip, whose end may come at once and go on to the next step.
        completingRow = row;
        SetSettled(false);
        completedObjectives->Add(row->objective);
        phase = kPlayingCompletion;
        row->PlayComplete();
        return kPlayingCompletion;
    }
    LogLine("Objective list: no completion left to play");
    phase = kNothingLeft;
    return phase;
}

// Moves the rows below a gap up, keeping their order. From empty, B, C the inner loop puts B into
// slot 0 and C into slot 1, leaving slot 2 empty.
void UI_Gameplay_ObjectiveList::CloseUp() {
    for (int32_t i = 0; i < kSlotCount; ++i) {
        if (slots->Get(i)) continue;
        int32_t moved = 0;
        for (int32_t j = i + 1; j < kSlotCount; ++j) {
            const Row row = slots->Get(j);
            if (!row) continue;
            const int32_t target = i + moved;
            // The slots change at once while the tween is still moving the row, so Next can fill
            // the freed slot without waiting. The target is always above j, so clearing j cannot
            // remove the row just set.
            slots->Set(target, row);
            slots->Set(j, nullptr);
            ScriptRef<UIToolkit::TweenPosition> tween =
                UIToolkit::TweenPosition::Begin(row->get_gameObject(), ORVEX_FILE_ID::kCloseUpSeconds, SlotPosition(target));
            tween->easing = UIToolkit::UITweener::Easing::EaseIn;
            ++moved;
        }
    }
}

// With A, B, C in the slots and B done, the slots become A, C, empty, and Next can draw a new
// objective for slot 2.
void UI_Gameplay_ObjectiveList::OnElementDone(const Row& row) {
    if (row == completingRow) completingRow = nullptr;
    if (row)
        for (int32_t i = 0; i < kSlotCount; ++i)
            if (slots->Get(i) == row) slots->Set(i, nullptr);
    // The gap must be closed before Next, whose Rebuild matches objectives to slots by index.
    CloseUp();
    Next();
    SetSettled(true);
}

}  // namespace Game

// The row events and the delayed calls find their methods by name, so OnElementReady,
// OnElementDone, ShowNext and RaiseClosed must stay registered under the names used above.
ORVEX_REGISTER(Game::UI_Gameplay_ObjectiveList, Game::kGameImage, "", "UI_Gameplay_ObjectiveList") {
    c.field(ORVEX_FIELD(Public, createdElements)).field(ORVEX_FIELD(Public, slots)).field(ORVEX_FIELD(Public, shownObjectives))
     .field(ORVEX_FIELD(Public, allDoneNotice)).field(ORVEX_FIELD(Public, anchor)).field(ORVEX_FIELD(Public, elementPrefab))
     .field(ORVEX_FIELD(Public, panel)).field(ORVEX_FIELD(Public, openClip)).field(ORVEX_FIELD(Public, closeClip))
     .field(ORVEX_FIELD(Public, completedObjectives)).field(ORVEX_FIELD(Public, currentObjectives))
     .field(ORVEX_FIELD(Public, rowSpacing)).field(ORVEX_FIELD(Public, settled)).field(ORVEX_FIELD(Public, phase))
     .field(ORVEX_FIELD(Public, firstBuild))
     .field(ORVEX_FIELD(Private, completingRow)).event(ORVEX_STATIC_EVENT_OF(Public, Closed))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Public, Open)).method(ORVEX_METHOD(Public, Close)).method(ORVEX_METHOD(Public, Next))
     .method(ORVEX_METHOD(Public, ShowNext)).method(ORVEX_METHOD(Public, RaiseClosed))
     .method(ORVEX_METHOD(Public, OnElementReady)).method(ORVEX_METHOD(Public, OnElementDone), {"row"});
}
