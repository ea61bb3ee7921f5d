/*
 * Fills the weapon slots from the player's equipped weapons and keeps one of them chosen. `Setup`
 * reads the weapons from the progress manager, hides the slots left over and highlights the first.
 * The button methods lead to `Choose`, which moves the highlight, shows the weapon's name for a
 * while and raises `ItemChosen`. `chosenIndex` is the state they share, and slots are reached
 * through `SlotAt`, which turns a bad index into null.
 */
#include "Managed/Game/UI_Gameplay_ItemSelector.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr int32_t kChooseSound = 29;
// Bounds the slots that `Setup` fills. `Choose` is not bound by it and goes by the length of the
// slot list.
constexpr int32_t kSlotCount = 3;
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Vector3;

void UI_Gameplay_ItemSelector::ctor() {
    namePopScale = Vector3(1.1f, 1.1f, 1.1f);
    namePopTime = 10.0f;
    nameFadeTime = 1.0f;
}

void UI_Gameplay_ItemSelector::Awake() {
    // Taken before the first `PopName`, which changes the label's scale; every later pop starts
    // from this value.
    if (IsLive(nameLabel)) nameBaseScale = nameLabel->get_transform()->get_localScale();
    PopName();
}

// Gives null for a missing list, an index out of range and a slot that is no longer live, so
// callers can pass an index such as -1 and need just one test.
ScriptRef<UI_Gameplay_ItemSlot> UI_Gameplay_ItemSelector::SlotAt(int32_t index) {
    if (!itemSlots || index < 0 || index >= itemSlots->get_Count()) return nullptr;
    ScriptRef<UI_Gameplay_ItemSlot> slot = itemSlots->get_Item(index);
    return IsLive(slot) ? slot : nullptr;
}

void UI_Gameplay_ItemSelector::ShowName(const ScriptRef<UI_Gameplay_ItemSlot>& slot) {
    if (IsLive(nameLabel)) nameLabel->set_text(slot->GetName());
}

// With two weapons, slot 0 is filled and selected, slot 1 is filled and deselected, and slot 2 is
// hidden. The cover of the second slot is then off and that of the third on.
void UI_Gameplay_ItemSelector::Setup() {
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    ScriptRef<ProgressManager::Records> equipped = progress->get_EquippedWeapons();
    if (!equipped || equipped->get_Count() == 0) {
        // An empty loadout is given the default weapon and read again. If it is still empty, the
        // slots and covers are left untouched.
        progress->EquipDefault();
        equipped = progress->get_EquippedWeapons();
    }
    if (!equipped || equipped->get_Count() == 0) {
        LogErrorLine("ItemSelector: nothing is equipped");
        return;
    }
    const int32_t count = equipped->get_Count();
    for (int32_t i = 0; i < ORVEX_FILE_ID::kSlotCount; ++i) {
        ScriptRef<UI_Gameplay_ItemSlot> slot = SlotAt(i);
        if (!slot) continue;
        if (i < count) {
            LogLine("ItemSelector: filling slot " + std::to_string(i));
            ScriptRef<WeaponDataVO> weapon = equipped->get_Item(i);
            slot->Setup(weapon->id, weapon->PreviewPath());
            // The first slot is highlighted directly, not through `Choose`, so there is no sound,
            // no event and no change to `chosenIndex`.
            if (i == 0) {
                slot->Select();
                ShowName(slot);
            } else {
                slot->Deselect();
            }
        } else {
            LogLine("ItemSelector: slot " + std::to_string(i) + " stays empty: " + ToUtf8(slot->get_name()));
            slot->get_gameObject()->SetActive(false);
            slot->set_enabled(true);
        }
    }
    if (IsLive(secondSlotCover)) secondSlotCover->SetActive(count < 2);
    if (IsLive(thirdSlotCover)) thirdSlotCover->SetActive(count < 3);
}

// The sound comes before the test for a repeat, so pressing the chosen button again is still heard
// though nothing else happens. Going from 0 to 2 deselects slot 0, selects slot 2 and raises the
// event with 2. An index without a slot is still recorded and announced.
void UI_Gameplay_ItemSelector::Choose(int32_t index) {
    SoundManager::PlaySound(ORVEX_FILE_ID::kChooseSound, get_name());
    if (index == chosenIndex) return;
    ScriptRef<UI_Gameplay_ItemSlot> previous = SlotAt(chosenIndex);
    if (previous) previous->Deselect();
    chosenIndex = index;
    ScriptRef<UI_Gameplay_ItemSlot> chosen = SlotAt(chosenIndex);
    if (chosen) {
        chosen->Select();
        ShowName(chosen);
    }
    PopName();
    if (IsLive(nameLabel)) {
        // The label jumps to the flash colour and then fades to white, so each choice is marked
        // even when two weapons share a name.
        nameLabel->set_color(nameFlashColor);
        UIToolkit::TweenColor::Begin(nameLabel->get_gameObject(), nameFadeTime, OrvexEngine::Color::get_white());
    }
    // Raised last, so listeners find the highlight and `chosenIndex` already updated. An index of
    // -1 clears the choice without an event.
    if (chosenIndex != -1) RaiseEvent(ItemChosen, chosenIndex);
}

// The buttons pass no argument, so each has its own method with a fixed index counted from 0.
void UI_Gameplay_ItemSelector::ChooseFirst() { Choose(0); }
void UI_Gameplay_ItemSelector::ChooseSecond() {
    LogLine("ItemSelector: second button");
    Choose(1);
}
void UI_Gameplay_ItemSelector::ChooseThird() { Choose(2); }
void UI_Gameplay_ItemSelector::ChooseFourth() { Choose(3); }
void UI_Gameplay_ItemSelector::ChooseFifth() { Choose(4); }

// Sets every slot's highlight again from `chosenIndex`, over the whole list and without sound or
// event. Slots that are missing are passed over.
void UI_Gameplay_ItemSelector::ApplyChosen() {
    for (int32_t i = 0; itemSlots && i < itemSlots->get_Count(); ++i) {
        ScriptRef<UI_Gameplay_ItemSlot> slot = SlotAt(i);
        if (!slot) continue;
        if (i == chosenIndex) slot->Select();
        else slot->Deselect();
    }
    lastChosenIndex = chosenIndex;
}

void UI_Gameplay_ItemSelector::LogChosen() {
    ScriptRef<UI_Gameplay_ItemSlot> slot = SlotAt(chosenIndex);
    // A slot without a key is logged as "nothing", the same as no slot at all.
    LogLine("ItemSelector: chosen " + (slot && slot->itemKey ? ToUtf8(slot->itemKey) : std::string("nothing")));
}

void UI_Gameplay_ItemSelector::PopName() {
    if (!IsLive(nameLabel)) return;
    nameLabel->get_transform()->set_localScale(Vector3::Scale(nameBaseScale, namePopScale));
    ScriptRef<UIToolkit::TweenScale> shrink = UIToolkit::TweenScale::Begin(nameLabel->get_gameObject(), namePopTime, Vector3::get_zero());
    if (shrink) shrink->easing = UIToolkit::UITweener::Easing::EaseIn;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_ItemSelector, Game::kGameImage, "", "UI_Gameplay_ItemSelector") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, ItemChosen)).event(ORVEX_STATIC_EVENT_OF(Public, SelectorEvent))
     .field(ORVEX_FIELD(Public, itemSlots)).field(ORVEX_FIELD(Public, secondSlotCover)).field(ORVEX_FIELD(Public, thirdSlotCover))
     .field(ORVEX_FIELD(Public, nameLabel)).field(ORVEX_FIELD(Public, nameBaseScale)).field(ORVEX_FIELD(Public, namePopScale))
     .field(ORVEX_FIELD(Public, namePopTime)).field(ORVEX_FIELD(Public, chosenIndex)).field(ORVEX_FIELD(Public, nameFlashColor))
     .field(ORVEX_FIELD(Public, nameFadeTime)).field(ORVEX_FIELD(Public, lastChosenIndex))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Public, Setup))
     .method(ORVEX_METHOD(Public, Choose), {"index"}).method(ORVEX_METHOD(Public, ChooseFirst))
     .method(ORVEX_METHOD(Public, ChooseSecond)).method(ORVEX_METHOD(Public, ChooseThird))
     .method(ORVEX_METHOD(Public, ChooseFourth)).method(ORVEX_METHOD(Public, ChooseFifth))
     .method(ORVEX_METHOD(Public, ApplyChosen)).method(ORVEX_METHOD(Public, LogChosen)).method(ORVEX_METHOD(Public, PopName));
}
