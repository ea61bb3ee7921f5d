/*
 * Builds a row of step slots and keeps a map from delivery name to the slot that shows it. Build
 * replaces the slots and starts an intro coroutine that reveals them one by one. While the bar is
 * enabled, delivery events arrive by name: a start takes a slot through TimedSlotRow, and an
 * arrival or a cancellation releases it. The slots list, slotsByName and busySlots are shared by
 * these paths, so a slot that is taken or released has to be updated in both the map and the busy
 * list.
 */
#include "Managed/Game/UI_Gameplay_StepSlotBar.h"

#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/TimedSlotRow.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// A taken slot counts down the player unit's recovery delay.
constexpr float kUnitRecoveryDelay = 8.0f;
constexpr float kSlotDepth = 3.0f;
constexpr float kFirstEmptyCheck = 5.0f;
constexpr float kEmptyCheckPeriod = 3.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector3;

void UI_Gameplay_StepSlotBar::ctor() {
    slots = New<Slots>();
    slotsByName = New<SlotsByName>();
    busySlots = New<Slots>();
    slotGap = 10.0f;
    introInterval = 1.0f;
    // Only a starting value: Build overwrites it with the count it is given.
    requestedCount = 3;
    takenTweenTime = 1.0f;
}

void UI_Gameplay_StepSlotBar::OnEnable() { SubscribeSteps(true); }
void UI_Gameplay_StepSlotBar::OnDisable() { SubscribeSteps(false); }

// A cancelled delivery ends its slot as an arrived one does, or the slot would stay busy.
void UI_Gameplay_StepSlotBar::SubscribeSteps(bool subscribe) {
    // Subscribing and unsubscribing run through the same three calls, so the two sets of handlers
    // cannot drift apart. Each call binds a new delegate, so removal has to match on object and
    // method name, not on the delegate instance.
    Toggle(subscribe, &DeliveryStep::add_DeliveryStarted, &DeliveryStep::remove_DeliveryStarted,
           BindDelegate<DeliveryStep::Named>(this, "OnStepStarted"));
    Toggle(subscribe, &DeliveryStep::add_DeliveryArrived, &DeliveryStep::remove_DeliveryArrived,
           BindDelegate<DeliveryStep::Named>(this, "OnStepEnded"));
    Toggle(subscribe, &DeliveryStep::add_DeliveryCancelled, &DeliveryStep::remove_DeliveryCancelled,
           BindDelegate<DeliveryStep::Named>(this, "OnStepEnded"));
}

void UI_Gameplay_StepSlotBar::Build(int32_t count) {
    slotCount = requestedCount = count;
    for (int32_t i = 0; i < slots->get_Count(); ++i) {
        ScriptRef<UI_Gameplay_StepSlot> old = slots->get_Item(i);
        // A listed slot may already have been destroyed along with its object, hence the check
        // before destroying it.
        if (IsLive(old)) Destroy(old->get_gameObject());
    }
    slots = New<Slots>();
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<OrvexEngine::GameObject> made = UIToolkit::UITools::AddChild(slotParent->get_gameObject(), slotPrefab);
        ScriptRef<UI_Gameplay_StepSlot> slot = made->GetComponent<UI_Gameplay_StepSlot>();
        if (i == 0) firstSlotWidth = slot->SlotWidth();
        slot->ZeroScale();
        slotWidth = slot->SlotWidth();
        // The row runs rightwards from the parent. With a slot width of 40 and a gap of 10, three
        // slots stand at x 0, 50 and 100.
        slot->get_transform()->set_localPosition(Vector3(i * slotWidth + i * slotGap, 0.0f, kSlotDepth));
        slots->Add(slot);
    }
    // Stopped before it is started again, so that a rebuild during an intro does not leave two
    // sequences running over the new slots.
    StopCoroutine(Name<Names::kStepBarIntroCoroutine>());
    int32_t first = 0;
    StartCoroutine(Name<Names::kStepBarIntroCoroutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &first));
}

Enumerator UI_Gameplay_StepSlotBar::PipIntroSequence(int32_t start) {
    for (int32_t i = start; i < slotCount; ++i) {
        // The wait comes before each slot, the first included: at the default interval of 1
        // second, three slots appear after about 1, 2 and 3 seconds.
        auto wait = New<OrvexEngine::WaitForSeconds>(introInterval);
        co_yield wait;
        // Checked after the wait, because the list can be replaced or a slot destroyed while the
        // coroutine sleeps.
        if (i < slots->get_Count() && IsLive(slots->get_Item(i))) slots->get_Item(i)->PlayIntro();
    }
}

Enumerator UI_Gameplay_StepSlotBar::WaitUntilEmpty() {
    auto first = New<OrvexEngine::WaitForSeconds>(kFirstEmptyCheck);
    co_yield first;
    // Looks at the count about 5, 8, 11 seconds after the start, so an emptied row can go
    // unnoticed for up to one period.
    while (slotCount > 0) {
        auto wait = New<OrvexEngine::WaitForSeconds>(kEmptyCheckPeriod);
        co_yield wait;
    }
}

void UI_Gameplay_StepSlotBar::OnStepStarted(const ScriptRef<ScriptString>& name) {
    // A name that still holds a slot lets it go first, or that slot would stay busy for good.
    OnStepEnded(name);
    // An extra condition for Take: a slot still in busySlots is passed over.
    const auto notListedBusy = [this](const ScriptRef<UI_Gameplay_StepSlot>& slot) { return !busySlots->Contains(slot); };
    const int32_t taken = TimedSlotRow::Take(*slots, *slotsByName, name, kUnitRecoveryDelay, takenTweenTime, takenColour, notListedBusy);
    // A negative index means that no slot was taken, and the step then runs without one.
    if (taken >= 0) busySlots->Add(slots->get_Item(taken));
}

void UI_Gameplay_StepSlotBar::OnStepEnded(const ScriptRef<ScriptString>& name) {
    ScriptRef<UI_Gameplay_StepSlot> slot;
    // The busy list changes only if the name held a slot, so an end event for a step that got none
    // leaves it alone.
    if (TimedSlotRow::Release(*slotsByName, name, slot)) busySlots->Remove(slot);
}

}  // namespace Game

// OnStepStarted and OnStepEnded are bound by their text names in SubscribeSteps, so a rename has
// to be made in both places.
ORVEX_REGISTER(Game::UI_Gameplay_StepSlotBar, Game::kGameImage, "", "UI_Gameplay_StepSlotBar") {
    c.field(ORVEX_FIELD(Public, slotParent)).field(ORVEX_FIELD(Public, slotPrefab)).field(ORVEX_FIELD(Public, slots))
     .field(ORVEX_FIELD(Public, slotsByName)).field(ORVEX_FIELD(Public, busySlots)).field(ORVEX_FIELD(Public, firstSlotWidth))
     .field(ORVEX_FIELD(Public, slotGap)).field(ORVEX_FIELD(Public, introInterval)).field(ORVEX_FIELD(Public, requestedCount))
     .field(ORVEX_FIELD(Public, slotCount)).field(ORVEX_FIELD(Public, takenTweenTime)).field(ORVEX_FIELD(Public, takenColour))
     .field(ORVEX_FIELD(Public, slotWidth))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Build), {"count"})
     .method(ORVEX_METHOD(Public, OnStepStarted), {"name"}).method(ORVEX_METHOD(Public, OnStepEnded), {"name"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, PipIntroSequence), {"start"}).method(ORVEX_METHOD(Public, WaitUntilEmpty));
}
